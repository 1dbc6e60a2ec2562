// read2_fbc: record 2.15, the codes of the specified-flux cells.
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

void read2_fbc(Sim& s) { irewi(s, s.mcb.ibc, kBcFlux, kFlagRangeFlux); }

}  // namespace vorax
