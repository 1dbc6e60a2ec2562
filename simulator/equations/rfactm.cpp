// rfactm: modified incomplete LU of the reduced black matrix, the dropped fill on the diagonal.
#include "simulator/equations/factor_rows.h"
#include "simulator/equations/plane_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

// As rfact, but the fill that falls outside the pattern is summed per row and
// added to the row's diagonal before it becomes a pivot, so that L U keeps the
// row sums of R.
void rfactm(const Sim& s, PackedFactors& f, Array1<real8>& sumfil) {
  in_planes(f.lower, [&](int4 lo, int4 hi) {
    for (int4 t = lo; t < hi; ++t) sumfil(t + 1) = factor_row<true>(s.mcs, f, t);
  });
}

}  // namespace vorax
