// formr: the reduced black matrix by 19-point positions, row by row; scale_red_rows: the red rows.
#include <cassert>

#include "simulator/equations/product_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void scale_red_rows(Sim& s) {
  auto& va = s.mcm.va;
  const int4 nrn = s.mcs.nrn;
#pragma omp parallel for schedule(static) if (nrn >= kParallelRows)
  for (int4 i = 1; i <= nrn; ++i) {
    const real8 d = va(7, i);
    for (int k = 1; k <= 6; ++k) va(k, i) /= d;
  }
}

// R = D_b - A_br D_r^-1 A_rb, black row by black row: each red neighbour i
// of black row b, by rising i, couples b with every black neighbour l of i
// at the position of l in the row of b. Every entry so takes its terms in
// the order of the red rows, whichever thread forms the row.
void formr(Sim& s, Array2<real8>& ra) {
  scale_red_rows(s);
  const auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const auto& mar = s.mcs.mar;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;
#pragma omp parallel for schedule(static) if (nbn >= kParallelRows)
  for (int4 ib = 1; ib <= nbn; ++ib) {
    const int4 b = nrn + ib;
    // The red neighbours of b by rising row, with the direction to each.
    int4 red[6];
    int dir[6];
    int n = 0;
    for (int d = 1; d <= 6; ++d) {
      const int4 i = ci(d, b);
      if (i < 1) continue;
      assert(i <= nrn);
      int j = n++;
      for (; j > 0 && red[j - 1] > i; --j) {
        red[j] = red[j - 1];
        dir[j] = dir[j - 1];
      }
      red[j] = i;
      dir[j] = d;
    }
    real8* const row = &ra(1, ib);
    for (int q = 0; q < 19; ++q) row[q] = 0;
    row[9] = va(7, b);
    for (int m = 0; m < n; ++m) {
      const int4 i = red[m];
      const int k = 7 - dir[m];  // the direction from i back to b
      assert(ci(k, i) == b);
      const real8 c = va(dir[m], b);
      for (int l = 1; l <= 6; ++l) {
        if (ci(l, i) < 1) continue;
        row[mar(k, l) - 1] -= c * va(l, i);
      }
    }
  }
}

}  // namespace vorax
