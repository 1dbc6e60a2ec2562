// read3_aquifer_influence: records 3.7, the period's inflow properties of aquifer-influence cells.
#include <string_view>

#include "simulator/driver/read3.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
constexpr std::string_view kLabelFlags = "RDAIF,[3.7.1]";
}  // namespace

void read3_aquifer_influence(Sim& s) {
  auto& mcc = s.mcc;
  auto& mg3 = s.mg3;
  read3_flag_record(s, kLabelFlags, mcc.rdaif);
  if (!mcc.rdaif) return;
  mcc.prtbc = true;
  // Into the shared arrays the block allocated at its start.
  rewi1(s, mg3.udenbc, 345, kFlagRangeOuterDensity);
  if (mcc.heat) rewi1(s, mg3.utbc, 343, kFlagRangeOuterTemperature);
  if (mcc.solute) rewi1(s, mg3.ucbc, 344, kFlagRangeOuterMassFraction);
}

}  // namespace vorax
