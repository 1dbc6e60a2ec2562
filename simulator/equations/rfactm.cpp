// rfactm: modified incomplete LU of the reduced black matrix, the dropped fill on the diagonal.
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

// As rfact, but the fill that falls outside the pattern is summed per row and
// added to the row's diagonal before it becomes a pivot, so that L U keeps the
// row sums of R.
void rfactm(const Sim& s, Array2<real8>& ra, Array1<real8>& sumfil) {
  const auto& cir = s.mcs.cir;
  const auto& cirh = s.mcs.cirh;
  const auto& mar1 = s.mcs.mar1;
  const int4 nbn = s.mcs.nbn;

  for (int4 i = 1; i <= nbn - 1; ++i) {
    ra(10, i) += sumfil(i);
    const int4 nh = cirh(1, i);
    for (int4 m = 2; m <= nh + 1; ++m) {
      const int4 r = cirh(m, i);
      const int4 t = cir(r, i);
      const real8 l = ra(20 - r, t) / ra(10, i);
      ra(20 - r, t) = l;
      for (int4 mu = 2; mu <= nh + 1; ++mu) {
        const int4 u = cirh(mu, i);
        const int4 v = mar1(r, u);
        if (v > 0)
          ra(v, t) -= l * ra(u, i);
        else
          sumfil(t) -= l * ra(u, i);
      }
    }
  }
  if (nbn >= 1) ra(10, nbn) += sumfil(nbn);
}

}  // namespace vorax
