// lsolv: forward solve with the unit lower incomplete factor in ra.
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void lsolv(const Sim& s, const Array2<real8>& ra, Slice<const real8> v, Slice<real8> y) {
  const auto& cir = s.mcs.cir;
  const auto& cirl = s.mcs.cirl;
  const int4 nbn = s.mcs.nbn;

  for (int4 i = 1; i <= nbn; ++i) {
    // Row i of the factor, its columns and its list of lower positions.
    const real8* a = &ra(1, i);
    const int4* col = &cir(1, i);
    const int4* lower = &cirl(1, i);
    real8 x = v(i);
    for (int4 m = 1; m <= lower[0]; ++m) {
      const int4 q = lower[m];
      x -= a[q - 1] * y(col[q - 1]);
    }
    y(i) = x;
  }
}

}  // namespace vorax
