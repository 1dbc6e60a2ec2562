#include "simulator/driver/sim.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void usolv(const Sim& s, Slice<real8> x, const Array2<real8>& ra, Slice<const real8> y) {
  const auto& cir = s.mcs.cir;
  const auto& cirh = s.mcs.cirh;
  const int4 nbn = s.mcs.nbn;

  for (int4 i = nbn; i >= 1; --i) {
    real8 sum = y(i);
    const int4 nh = cirh(1, i);
    for (int4 m = 2; m <= nh + 1; ++m) {
      const int4 q = cirh(m, i);
      sum -= ra(q, i) * x(cir(q, i));
    }
    x(i) = sum / ra(10, i);
  }
}

}  // namespace vorax
