// read3_sbc: records 3.3, the period's specified pressures, temperatures and mass fractions.
#include <string_view>

#include "simulator/driver/read3.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
constexpr std::string_view kLabelFlags = "RDSPBC,RDSTBC,RDSCBC,[3.3.1]";
}  // namespace

void read3_sbc(Sim& s) {
  auto& mcc = s.mcc;
  auto& mg3 = s.mg3;

  read3_flag_record(s, kLabelFlags, mcc.rdspbc, mcc.rdstbc, mcc.rdscbc);
  if (mcc.rdspbc || mcc.rdstbc || mcc.rdscbc) mcc.prtbc = true;
  if (mcc.rdspbc) {
    allocate_not_given(s, mg3.pnp);
    rewi1(s, mg3.pnp, 301, kFlagRangeSpecifiedPressure);
    // What flows in at the specified-pressure cells.
    if (mcc.heat) rewi1(s, mg3.utbc, 313, kFlagRangeAdvectiveHeatTemperature);
    if (mcc.solute) rewi1(s, mg3.ucbc, 314, kFlagRangeAdvectiveSoluteMassFraction);
  }
  if (mcc.rdstbc) rewi1(s, mg3.utbc, 303, kFlagRangeSpecifiedTemperature);
  if (mcc.rdscbc) rewi1(s, mg3.ucbc, 304, kFlagRangeSpecifiedMassFraction);
}

}  // namespace vorax
