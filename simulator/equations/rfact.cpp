// rfact: incomplete LU factorisation of the reduced black matrix on its 19-point pattern.
#include "simulator/equations/factor_rows.h"
#include "simulator/equations/plane_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

// Elimination restricted to the 19-point pattern: each pivot row i updates
// every later row t that holds column i, and only at positions the pattern
// of t has. Row by row, plane by plane on the threads.
void rfact(const Sim& s, PackedFactors& f) {
  in_planes(f.lower, [&](int4 lo, int4 hi) {
    for (int4 t = lo; t < hi; ++t) factor_row<false>(s.mcs, f, t);
  });
}

}  // namespace vorax
