// incidx: the range of nodes whose coordinates lie within a tolerance of [x1, x2].
#include <cstddef>
#include <stdexcept>
#include <string>

#include "common/grid/grid.h"

namespace vorax {

// Widens [x1, x2] by a small tolerance at both ends, then has hunt search the table for each
// widened end. The table must ascend. When the widened range misses the table, both indices become
// 0 and flag is set; flag is never cleared here.
void incidx(real8 x1, real8 x2, int4 n, std::span<const real8> xx, int4& i1, int4& i2, bool& flag,
            HuntDirection dir) {
#if defined(VORAX_CHECK_BOUNDS)
  if (n < 1 || static_cast<std::size_t>(n) > xx.size())
    throw std::out_of_range("incidx: " + std::to_string(n) + " entries of a table of " +
                            std::to_string(xx.size()));
#endif
  const real8 first = xx[0];
  const real8 last = xx[static_cast<std::size_t>(n - 1)];
  // A table from 0 to 100 gives 1e-5 + 1e-6 = 1.1e-5. The fixed part keeps the tolerance above
  // zero for a single entry.
  const real8 tol = (last - first) * 1e-7 + 1e-6;
  const real8 a = x1 - tol;
  const real8 b = x2 + tol;
  if (a > b || a > last || first > b) {
    i1 = 0;
    i2 = 0;
    flag = true;
    return;
  }
  i1 = 1;
  i2 = n;
  hunt(xx, n, a, i1, dir);
  hunt(xx, n, b, i2, dir);
  i1 = i1 + 1;
}

}  // namespace vorax
