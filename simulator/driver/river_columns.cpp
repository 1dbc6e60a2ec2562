// river_columns: the plan-view columns a river segment crosses, each cell clipped against it.
#include "simulator/driver/river_columns.h"

#include <algorithm>

#include "common/grid/grid.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Plan-view edges of node i's cell along one axis of n nodes.
void cell_edges(const Array1<real8>& v, int4 n, int4 i, real8& lo, real8& hi) {
  lo = i == 1 ? v(1) : (v(i - 1) + v(i)) / 2;
  hi = i == n ? v(n) : (v(i) + v(i + 1)) / 2;
}

}  // namespace

bool river_columns(const Sim& s, real8 x0, real8 y0, real8 x1, real8 y1, std::vector<std::pair<int4, int4>>& columns) {
  const auto& mcn = s.mcn;
  const int4 nx = s.mcg.nx;
  const int4 ny = s.mcg.ny;
  columns.clear();
  bool miss = false;
  const int4 i0 = nintrp(x0, nx, mcn.x.flat(), miss);
  const int4 i1 = nintrp(x1, nx, mcn.x.flat(), miss);
  const int4 j0 = nintrp(y0, ny, mcn.y.flat(), miss);
  const int4 j1 = nintrp(y1, ny, mcn.y.flat(), miss);
  if (miss) return false;

  // Only the lower edges move inward, so that a segment on the edge shared by
  // two cells reaches the one of lower index alone.
  const real8 tolx = (mcn.x(nx) - mcn.x(1)) * 1e-7 + 1e-6;
  const real8 toly = (mcn.y(ny) - mcn.y(1)) * 1e-7 + 1e-6;
  // A segment drawn either way reaches the same cells. The nearest node of a
  // point on the edge between two cells is the upper one, while the edge
  // belongs to the lower cell: one more cell each side is tried, and the
  // clipping decides.
  const int4 ilo = std::max(std::min(i0, i1) - 1, 1), ihi = std::min(std::max(i0, i1) + 1, nx);
  const int4 jlo = std::max(std::min(j0, j1) - 1, 1), jhi = std::min(std::max(j0, j1) + 1, ny);
  for (int4 j = jlo; j <= jhi; ++j)
    for (int4 i = ilo; i <= ihi; ++i) {
      real8 xlo, xhi, ylo, yhi;
      cell_edges(mcn.x, nx, i, xlo, xhi);
      cell_edges(mcn.y, ny, j, ylo, yhi);
      bool hit = false;
      clip2d(x0, y0, x1, y1, xlo + tolx, xhi, ylo + toly, yhi, hit);
      if (hit) columns.emplace_back(i, j);
    }
  return true;
}

}  // namespace vorax
