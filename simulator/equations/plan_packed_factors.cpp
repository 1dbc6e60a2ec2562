// plan_packed_factors: the packed factors of the conjugate-gradient solver planned for the run's pattern.
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"
#include "simulator/model/stage_calls.h"

namespace vorax {

void plan_packed_factors(Sim& s) { plan_factors(s, s.mcs2.packed); }

}  // namespace vorax
