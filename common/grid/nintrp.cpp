// nintrp: the table entry nearest to a point; a point just beyond an end counts as that end.
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "common/grid/grid.h"

namespace vorax {

int4 nintrp(real8 x, int4 n, std::span<const real8> xx, bool& flag) {
#if defined(VORAX_CHECK_BOUNDS)
  if (n < 1 || static_cast<std::size_t>(n) > xx.size())
    throw std::out_of_range("nintrp: " + std::to_string(n) + " entries of a table of " +
                            std::to_string(xx.size()));
#endif
  auto at = [&](int4 m) { return xx[static_cast<std::size_t>(m - 1)]; };
  // Nudge the point toward the middle so that one just outside an end node
  // still counts as that node.
  const real8 c = (at(1) + at(n)) * 0.5;
  const real8 s = 1e-6 + 1e-6 * std::abs(at(n) - at(1));
  real8 xp = x;
  if (x < c)
    xp = x + s;
  else if (x > c)
    xp = x - s;

  if (n == 1) {
    flag = true;
    return 0;
  }
  if (xp < at(1)) {
    flag = true;
    return 1;
  }
  if (xp > at(n)) {
    flag = true;
    return n;
  }
  int4 i = 2;
  while (i < n && !(at(i) > xp)) ++i;
  const real8 f = (xp - at(i - 1)) / (at(i) - at(i - 1));
  return f < 0.5 ? i - 1 : i;
}

}  // namespace vorax
