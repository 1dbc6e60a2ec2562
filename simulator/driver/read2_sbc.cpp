// read2_sbc: record 2.14, the codes of the specified-value cells.
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

void read2_sbc(Sim& s) { irewi(s, s.mcb.ibc, kBcSpecified, kFlagRangeSpecifiedValue); }

}  // namespace vorax
