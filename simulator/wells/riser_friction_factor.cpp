// riser_friction_factor: Darcy friction factor: laminar, transition fit, Colebrook, fully rough.
#include <cmath>

#include "simulator/wells/wells.h"

namespace vorax {

namespace {

// Upper ends of the laminar and the transition range in log10 of the
// Reynolds number, and of the Colebrook range (single precision: 3.3, 3.6).
constexpr real8 kLaminarEnd = 3.299999952316284;
constexpr real8 kTransitionEnd = 3.5999999046325684;
constexpr real8 kColebrookEnd = 7;
// The transition fit's coefficient 6.3944, and the Colebrook constant 9.28, in single precision.
constexpr real8 kTransitionQuadratic = 6.394400119781494;
constexpr real8 kColebrookRe = 9.279999732971191;
constexpr int kColebrookPasses = 50;

}  // namespace

real8 riser_friction_factor(real8 re, real8 eod, real8 tolerance) {
  const real8 m = std::log10(re);
  if (m <= kLaminarEnd) return 64 / re;
  if (m <= kTransitionEnd) return std::pow(10.0, m * ((66.307 - kTransitionQuadratic * m) * m - 228.62) + 260.67);
  const real8 rough = 1.14 - 2 * std::log10(eod);
  if (m > kColebrookEnd) return 1 / (rough * rough);
  // On x = 1/sqrt(f) from the fully rough value; the last value stands when
  // the passes run out.
  real8 x = rough;
  for (int pass = 0; pass < kColebrookPasses; ++pass) {
    const real8 next = 1.14 - 2 * std::log10(eod + kColebrookRe * x / re);
    const bool settled = std::abs(next - x) <= tolerance * std::abs(next);
    x = next;
    if (settled) break;
  }
  return 1 / (x * x);
}

}  // namespace vorax
