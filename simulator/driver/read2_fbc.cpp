#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

void read2_fbc(Sim& s) { irewi(s, s.mcb.ibc, kBcFlux, kFlagRangeFlux); }

}  // namespace vorax
