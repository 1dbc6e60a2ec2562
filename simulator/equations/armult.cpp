#include "simulator/driver/sim.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void armult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;

  for (int4 ib = 1; ib <= nbn; ++ib) {
    const int4 b = nrn + ib;
    real8 sum = 0;
    for (int d = 1; d <= 6; ++d) {
      const int4 c = ci(d, b);
      if (c >= 1) sum += va(d, b) * x(c);
    }
    y(ib) = sum;
  }
}

}  // namespace vorax
