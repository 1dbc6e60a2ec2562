#include "simulator/driver/sim.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void armult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;

  for (int4 ib = 1; ib <= nbn; ++ib) {
    const real8* a = &va(1, nrn + ib);
    const int4* c = &ci(1, nrn + ib);
    real8 sum = 0;
    for (int d = 0; d < 6; ++d)
      if (c[d] >= 1) sum += a[d] * x(c[d]);
    y(ib) = sum;
  }
}

}  // namespace vorax
