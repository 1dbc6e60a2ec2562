// read2_leakage: records 2.16.1 and 2.16.2, the leakage cells and their bed parameters.
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/allocation.h"
#include "simulator/model/sim.h"

namespace vorax {

void read2_leakage(Sim& s) {
  auto& mg2 = s.mg2;
  const int4 nxyz = s.mcg.nxyz;
  // The river segments that follow add to these and count in unrseg.
  AllocationGroup{"read2"}(mg2.ubblb, nxyz, 0.0)(mg2.uklb, nxyz, 0.0)(mg2.uzelb, nxyz, 0.0)(mg2.unrseg, nxyz, 0);
  irewi(s, s.mcb.ibc, kBcLeakage, kFlagRangeLeakage);
  rewi3(s, mg2.uklb, mg2.ubblb, mg2.uzelb, 31, kFlagRangeLeakageBed);
}

}  // namespace vorax
