// formr: the reduced black matrix into the packed triangles, row by row; its norm; scale_red_rows: the red rows.
#include <cassert>
#include <cmath>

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
// the order of the red rows, whichever thread forms the row. The row, formed
// by its 19 positions, goes to the triangles at the positions of its entries.
void formr(Sim& s, PackedFactors& f) {
  scale_red_rows(s);
  const auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const auto& mar = s.mcs.mar;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;
  PackedTriangle& lo = f.lower;
  PackedTriangle& up = f.upper;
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
    real8 row[19];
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
    const int4 t = ib - 1;
    for (int4 e = lo.start[t]; e < lo.start[t + 1]; ++e) lo.val[e] = row[lo.q[e] - 1];
    const int4 p = up.position(t);
    up.pivot[p] = row[9];
    for (int4 e = up.start[p]; e < up.start[p + 1]; ++e) up.val[e] = row[up.q[e] - 1];
  }
}

// One running sum, row by row, each row's entries by rising 19-point
// position: the lower and upper ones merged with the diagonal. The positions
// outside the pattern, +0, would add +0 to a sum that is not negative.
real8 reduced_norm(const PackedFactors& f) {
  const PackedTriangle& lo = f.lower;
  const PackedTriangle& up = f.upper;
  real8 sum = 0;
  for (int4 t = 0; t < lo.rows; ++t) {
    int4 e = lo.start[t];
    const int4 e1 = lo.start[t + 1];
    const int4 p = up.position(t);
    int4 g = up.start[p];
    const int4 g1 = up.start[p + 1];
    bool diagonal = true;
    for (;;) {
      const int ql = e < e1 ? lo.q[e] : 20;
      const int qu = g < g1 ? up.q[g] : 20;
      const int qd = diagonal ? 10 : 20;
      real8 a;
      if (ql < qu && ql < qd) {
        a = lo.val[e++];
      } else if (qu < qd) {
        a = up.val[g++];
      } else if (diagonal) {
        a = up.pivot[p];
        diagonal = false;
      } else {
        break;
      }
      sum += a * a;
    }
  }
  return std::sqrt(sum);
}

}  // namespace vorax
