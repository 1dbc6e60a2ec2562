// The fast path of digit generation: one product or quotient, and one fused
// multiply-add whose single rounding keeps the sign of the exact distance to the
// half-way point, so the rounding is that of the exact binary value.
#include <cmath>

#include "common/format/edit.h"

namespace vorax::detail {

namespace {
constexpr double kTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kTwo52 = 4503599627370496.0;
}  // namespace

bool round_scaled(double a, int q, std::uint64_t& n) {
  if (q > 22 || q < -22 || !(a >= 0)) return false;
  const double p = kTen[q >= 0 ? q : -q];
  const double y = q >= 0 ? a * p : a / p;
  if (!(y < kTwo52)) return false;
  const double f = std::floor(y);
  const double half = f + 0.5;
  // Sign of the exact a * 10^q - half.
  const double e = q >= 0 ? std::fma(a, p, -half) : std::fma(-half, p, a);
  auto r = static_cast<std::uint64_t>(f);
  if (e > 0 || (e == 0 && (r & 1) != 0)) ++r;
  n = r;
  return true;
}

}  // namespace vorax::detail
