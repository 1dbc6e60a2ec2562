// armult: solver kernel, the black rows' couplings to red cells times a red vector.
#include "simulator/equations/product_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void armult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const ProductRows rows(s);
  const int4 nbn = s.mcs.nbn;
#pragma omp parallel for schedule(static) if (nbn >= kParallelRows)
  for (int4 ib = 1; ib <= nbn; ++ib) y(ib) = rows.sum(rows.nrn + ib, x, 0);
}

}  // namespace vorax
