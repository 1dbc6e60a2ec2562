// interp1d: piecewise-linear interpolation in a table, the end intervals extended.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "common/grid/grid.h"

namespace vorax {

real8 interp1d(real8 x, int4 n, std::span<const real8> xt, std::span<const real8> yt) {
#if defined(VORAX_CHECK_BOUNDS)
  if (n < 1 || static_cast<std::size_t>(n) > xt.size() || static_cast<std::size_t>(n) > yt.size())
    throw std::out_of_range("interp1d: " + std::to_string(n) + " entries of tables of " +
                            std::to_string(xt.size()) + " and " + std::to_string(yt.size()));
#endif
  auto xa = [&](int4 m) { return xt[static_cast<std::size_t>(m - 1)]; };
  auto ya = [&](int4 m) { return yt[static_cast<std::size_t>(m - 1)]; };
  // One point has no interval to extend: its value holds everywhere, and
  // nothing past entry n is read.
  if (n <= 1) return n == 1 ? ya(1) : 0.0;
  int4 i = 1;
  while (i < n && !(xa(i) > x)) ++i;
  if (i < 2) i = 2;
  const real8 f = (x - xa(i - 1)) / (xa(i) - xa(i - 1));
  return (1.0 - f) * ya(i - 1) + f * ya(i);
}

}  // namespace vorax
