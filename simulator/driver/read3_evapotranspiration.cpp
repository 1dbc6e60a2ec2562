// read3_evapotranspiration: records 3.6, the period's largest evapotranspiration fluxes.
#include <string_view>

#include "simulator/driver/read3.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
// Reads one flag and, when it is set, raises prtbc, allocates the flux array and lets rewi1 fill
// it region by region; a cleared flag leaves the array as it was.
constexpr std::string_view kLabelFlags = "RDETBC,[3.6.1]";
}  // namespace

void read3_evapotranspiration(Sim& s) {
  auto& mcc = s.mcc;
  read3_flag_record(s, kLabelFlags, mcc.rdetbc);
  if (!mcc.rdetbc) return;
  mcc.prtbc = true;
  allocate_not_given(s, s.mg3.uqetb);
  rewi1(s, s.mg3.uqetb, 71, kFlagRangeEvapotranspirationFlux);
}

}  // namespace vorax
