#include "simulator/driver/sim.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void lsolv(const Sim& s, const Array2<real8>& ra, Slice<const real8> v, Slice<real8> y) {
  const auto& cir = s.mcs.cir;
  const auto& cirl = s.mcs.cirl;
  const int4 nbn = s.mcs.nbn;

  for (int4 i = 1; i <= nbn; ++i) {
    real8 x = v(i);
    const int4 nl = cirl(1, i);
    for (int4 m = 2; m <= nl + 1; ++m) {
      const int4 q = cirl(m, i);
      x -= ra(q, i) * y(cir(q, i));
    }
    y(i) = x;
  }
}

}  // namespace vorax
