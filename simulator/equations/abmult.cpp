#include "simulator/driver/sim.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void abmult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const int4 nrn = s.mcs.nrn;

  for (int4 i = 1; i <= nrn; ++i) {
    real8 sum = 0;
    for (int d = 1; d <= 6; ++d) {
      const int4 c = ci(d, i);
      if (c >= 1) sum += va(d, i) * x(c - nrn);
    }
    y(i) = sum;
  }
}

}  // namespace vorax
