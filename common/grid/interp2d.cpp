// interp2d: bilinear interpolation in a two-way table; a point outside is flagged and logged.
#include <cstddef>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "common/format/format.h"
#include "common/grid/grid.h"

namespace vorax {

namespace {
const Format kFmtOutsideTable = echo_format("(/,30X,G11.4,A,G11.4,A)");
}  // namespace

// Finds the table cell that holds (x, y) and blends its four corner values, first along y, then
// along x. Both axes must ascend. flag is set for a point outside and otherwise left as it was.
real8 interp2d(real8 x, real8 y, int4 nx, int4 ny, std::span<const real8> xt, std::span<const real8> yt,
               const Array2<real8>& vt, bool& flag, std::ostream& clog) {
#if defined(VORAX_CHECK_BOUNDS)
  if (nx < 2 || ny < 2 || static_cast<std::size_t>(nx) > xt.size() || static_cast<std::size_t>(ny) > yt.size() ||
      vt.extent(1) < nx || vt.extent(2) < ny)
    throw std::out_of_range("interp2d: table of " + std::to_string(nx) + " by " + std::to_string(ny) +
                            " entries does not fit its axes or values");
#endif
  auto xa = [&](int4 m) { return xt[static_cast<std::size_t>(m - 1)]; };
  auto ya = [&](int4 m) { return yt[static_cast<std::size_t>(m - 1)]; };
  // Indices i and j count from 1 whatever lower bounds vt has.
  auto v = [&](int4 i, int4 j) { return vt(vt.lbound(1) + i - 1, vt.lbound(2) + j - 1); };

  if (x < xa(1) || x > xa(nx) || y < ya(1) || y > ya(ny)) {
    flag = true;
    write(clog, kFmtOutsideTable, x, " or ", y, " is outside table range in INTERP");
    return std::numeric_limits<real8>::max();
  }
  // The range test above ensures xa(1) <= x, so the scan passes entry 1 and i - 1 is a valid
  // entry. With an axis of 0, 10, 20, x = 12 stops at i = 3 and gives fx = 0.2; x = 20 also stops
  // at 3, with fx = 1.
  int4 i = 1;
  while (i < nx && !(xa(i) > x)) ++i;
  int4 j = 1;
  while (j < ny && !(ya(j) > y)) ++j;
  const real8 fx = (x - xa(i - 1)) / (xa(i) - xa(i - 1));
  const real8 fy = (y - ya(j - 1)) / (ya(j) - ya(j - 1));
  return (1.0 - fx) * ((1.0 - fy) * v(i - 1, j - 1) + fy * v(i - 1, j)) +
         fx * ((1.0 - fy) * v(i, j - 1) + fy * v(i, j));
}

}  // namespace vorax
