// rfact: incomplete LU factorisation of the reduced black matrix on its 19-point pattern.
#include "simulator/equations/factor_rows.h"
#include "simulator/equations/level_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

// Elimination restricted to the 19-point pattern: each pivot row i updates
// every later row t that holds column i, and only at positions the pattern
// of t has. Row by row, on the levels of the lower triangle.
void rfact(const Sim& s, const PackedFactors& f, Array2<real8>& ra) {
  by_levels(f.lower, [&](int4 i) { factor_row<false>(s.mcs, ra, i + 1); });
}

}  // namespace vorax
