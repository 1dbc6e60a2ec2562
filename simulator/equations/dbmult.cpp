// dbmult: solver kernel, the black rows' diagonal times a black vector.
#include "simulator/equations/product_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void dbmult(const Sim& s, Slice<real8> y, Slice<const real8> x) {
  const ProductRows rows(s);
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;
#pragma omp parallel for schedule(static) if (nbn >= kParallelRows)
  for (int4 ib = 1; ib <= nbn; ++ib) y(ib) = rows.diagonal(nrn + ib) * x(ib);
}

}  // namespace vorax
