// abmult: solver kernel, the red rows' couplings to black cells times a black vector.
#include "simulator/equations/product_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void abmult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const ProductRows rows(s);
  const int4 nrn = s.mcs.nrn;
#pragma omp parallel for schedule(static) if (nrn >= kParallelRows)
  for (int4 i = 1; i <= nrn; ++i) y(i) = rows.sum(i, x, nrn);
}

}  // namespace vorax
