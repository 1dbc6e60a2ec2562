// rfact: incomplete LU factorisation of the reduced black matrix on its 19-point pattern.
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

// Right-looking elimination restricted to the 19-point pattern: pivot row i
// updates every later row t that holds column i, and only at positions the
// pattern of t has.
void rfact(const Sim& s, Array2<real8>& ra) {
  const auto& cir = s.mcs.cir;
  const auto& cirh = s.mcs.cirh;
  const auto& mar1 = s.mcs.mar1;
  const int4 nbn = s.mcs.nbn;

  for (int4 i = 1; i <= nbn - 1; ++i) {
    const int4 nh = cirh(1, i);
    for (int4 m = 2; m <= nh + 1; ++m) {
      const int4 r = cirh(m, i);
      const int4 t = cir(r, i);
      const real8 l = ra(20 - r, t) / ra(10, i);
      ra(20 - r, t) = l;
      for (int4 mu = 2; mu <= nh + 1; ++mu) {
        const int4 u = cirh(mu, i);
        const int4 v = mar1(r, u);
        if (v > 0) ra(v, t) -= l * ra(u, i);
      }
    }
  }
}

}  // namespace vorax
