// usolv: back solve with the upper incomplete factor in ra.
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void usolv(const Sim& s, Slice<real8> x, const Array2<real8>& ra, Slice<const real8> y) {
  const auto& cir = s.mcs.cir;
  const auto& cirh = s.mcs.cirh;
  const int4 nbn = s.mcs.nbn;

  for (int4 i = nbn; i >= 1; --i) {
    // Row i of the factor, its columns and its list of upper positions.
    const real8* a = &ra(1, i);
    const int4* col = &cir(1, i);
    const int4* upper = &cirh(1, i);
    real8 sum = y(i);
    for (int4 m = 1; m <= upper[0]; ++m) {
      const int4 q = upper[m];
      sum -= a[q - 1] * x(col[q - 1]);
    }
    x(i) = sum / a[9];
  }
}

}  // namespace vorax
