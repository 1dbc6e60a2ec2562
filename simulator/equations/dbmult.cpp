#include "simulator/driver/sim.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void dbmult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const auto& va = s.mcm.va;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;

  for (int4 ib = 1; ib <= nbn; ++ib) y(ib) = va(7, nrn + ib) * x(ib);
}

}  // namespace vorax
