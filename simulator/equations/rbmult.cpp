// rbmult: the reduced black matrix times a vector in one pass, from the red product abmult gave.
#include "simulator/equations/product_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void rbmult(const Sim& s, Slice<real8> y, Slice<const real8> x, Slice<const real8> red) {
  const ProductRows rows(s);
  const int4 nbn = s.mcs.nbn;
#pragma omp parallel for schedule(static) if (nbn >= kParallelRows)
  for (int4 ib = 1; ib <= nbn; ++ib) {
    const int4 b = rows.nrn + ib;
    y(ib) = rows.diagonal(b) * x(ib) - rows.sum(b, red, 0);
  }
}

}  // namespace vorax
