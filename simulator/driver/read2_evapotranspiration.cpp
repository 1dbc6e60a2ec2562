// read2_evapotranspiration: records 2.17, the evapotranspiration cells and their parameters.
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/sim.h"

namespace vorax {

// The cell codes go into ibc, which the other boundary sections also fill, before a single rewi3
// call reads the three parameter arrays together.
void read2_evapotranspiration(Sim& s) {
  auto& mg2 = s.mg2;
  allocate_new_run(s, ArrayGroup::EvapotranspirationInput);
  irewi(s, s.mcb.ibc, kBcEvapotranspiration, kFlagRangeEvapotranspiration);
  rewi3(s, mg2.ulsetb, mg2.ubetb, mg2.uxx, 71, kFlagRangeEvapotranspirationParameters);
}

}  // namespace vorax
