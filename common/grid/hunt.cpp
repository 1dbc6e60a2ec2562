// hunt: the bracketing table search from a first guess, hunting outward, then bisecting.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "common/grid/grid.h"

namespace vorax {

// Starts from the caller's guess in jlo and doubles its step until x is enclosed, then bisects
// until jlo and jhi are neighbours. Positions 0 and n + 1 stand for the two outsides and are never
// read.
void hunt(std::span<const real8> xx, int4 n, real8 x, int4& jlo, HuntDirection dir) {
#if defined(VORAX_CHECK_BOUNDS)
  if (n < 1 || static_cast<std::size_t>(n) > xx.size())
    throw std::out_of_range("hunt: " + std::to_string(n) + " entries of a table of " +
                            std::to_string(xx.size()));
#endif
  auto at = [&](int4 m) { return xx[static_cast<std::size_t>(m - 1)]; };
  const bool ascnd = dir == HuntDirection::AscendingWhenLastNotBelowFirst ? at(n) >= at(1) : at(n) > at(1);
  // The hunting steps compare with >= and <, the bisection with >.
  auto above = [&](int4 m) { return (x >= at(m)) == ascnd; };
  auto below = [&](int4 m) { return (x < at(m)) == ascnd; };

  int4 jhi;
  if (jlo < 1 || jlo > n) {
    jlo = 0;
    jhi = n + 1;
  } else if (above(jlo)) {
    // With entries 10, 20, ..., 80, x = 55 and jlo = 1, the hunt moves jlo to 2 and 4, stops at
    // jhi = 8, and bisection ends at jlo = 5.
    int4 step = 1;
    jhi = jlo + 1;
    while (jhi <= n && above(jhi)) {
      jlo = jhi;
      step += step;
      jhi = jlo + step;
    }
    if (jhi > n) jhi = n + 1;
  } else {
    int4 step = 1;
    jhi = jlo;
    jlo = jhi - 1;
    while (jlo >= 1 && below(jlo)) {
      jhi = jlo;
      step += step;
      jlo = jhi - step;
    }
    if (jlo < 1) jlo = 0;
  }

  while (jhi - jlo > 1) {
    const int4 jm = (jhi + jlo) / 2;
    // jm lies strictly between jlo and jhi, so it stays within 1..n and the interval shrinks each
    // time.
    if ((x > at(jm)) == ascnd)
      jlo = jm;
    else
      jhi = jm;
  }
}

}  // namespace vorax
