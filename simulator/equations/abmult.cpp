#include "simulator/driver/sim.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void abmult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const int4 nrn = s.mcs.nrn;

  for (int4 i = 1; i <= nrn; ++i) {
    const real8* a = &va(1, i);
    const int4* c = &ci(1, i);
    real8 sum = 0;
    for (int d = 0; d < 6; ++d)
      if (c[d] >= 1) sum += a[d] * x(c[d] - nrn);
    y(i) = sum;
  }
}

}  // namespace vorax
