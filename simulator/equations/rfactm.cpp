// rfactm: modified incomplete LU of the reduced black matrix, the dropped fill on the diagonal.
#include "simulator/equations/factor_rows.h"
#include "simulator/equations/level_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

// As rfact, but the fill that falls outside the pattern is summed per row and
// added to the row's diagonal before it becomes a pivot, so that L U keeps the
// row sums of R.
void rfactm(const Sim& s, const PackedFactors& f, Array2<real8>& ra, Array1<real8>& sumfil) {
  by_levels(f.lower, [&](int4 i) {
    const int4 t = i + 1;
    const real8 fill = factor_row<true>(s.mcs, ra, t);
    ra(10, t) += fill;
    sumfil(t) = fill;
  });
}

}  // namespace vorax
