// formr: the reduced black matrix by 19-point positions; scale_red_rows divides the red rows.
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void scale_red_rows(Sim& s) {
  auto& va = s.mcm.va;
  const int4 nrn = s.mcs.nrn;
  for (int4 i = 1; i <= nrn; ++i) {
    const real8 d = va(7, i);
    for (int k = 1; k <= 6; ++k) va(k, i) /= d;
  }
}

// R = D_b - A_br D_r^-1 A_rb, built red row by red row: red cell i couples each
// pair of its black neighbours k and l at the position of l in the row of k.
void formr(Sim& s, Array2<real8>& ra) {
  auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const auto& mar = s.mcs.mar;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;

  for (int4 ib = 1; ib <= nbn; ++ib) ra(10, ib) = va(7, nrn + ib);
  scale_red_rows(s);
  for (int4 i = 1; i <= nrn; ++i) {
    for (int k = 1; k <= 6; ++k) {
      const int4 bk = ci(k, i);
      if (bk < 1) continue;
      const real8 c = va(7 - k, bk);
      for (int l = 1; l <= 6; ++l) {
        const int4 bl = ci(l, i);
        if (bl < 1) continue;
        ra(mar(k, l), bk - nrn) -= c * va(l, i);
      }
    }
  }
}

}  // namespace vorax
