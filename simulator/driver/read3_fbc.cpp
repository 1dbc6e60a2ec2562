// read3_fbc: records 3.4, the period's specified fluxes and what flows in with them.
#include <string_view>

#include "simulator/driver/read3.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
constexpr std::string_view kLabelFlags = "RDFLXQ,RDFLXH,RDFLXS,[3.4.1]";
}  // namespace

void read3_fbc(Sim& s) {
  auto& mcc = s.mcc;
  auto& mg3 = s.mg3;

  read3_flag_record(s, kLabelFlags, mcc.rdflxq, mcc.rdflxh, mcc.rdflxs);
  if (mcc.rdflxq) {
    mcc.prtbc = true;
    allocate_not_given(s, mg3.qffx, mg3.qffy, mg3.qffz);
    rewi3(s, mg3.qffx, mg3.qffy, mg3.qffz, 3, kFlagRangeFluidFlux);
    // What flows in with the fluid.
    rewi1(s, mg3.udenbc, 325, kFlagRangeOuterDensity);
    if (mcc.heat) rewi1(s, mg3.utbc, 323, kFlagRangeFluxTemperature);
    if (mcc.solute) rewi1(s, mg3.ucbc, 324, kFlagRangeFluxMassFraction);
  }
  // Heat and solute fluxes are read whether or not their equation is solved.
  if (mcc.rdflxh) {
    allocate_not_given(s, mg3.qhfx, mg3.qhfy, mg3.qhfz);
    rewi3(s, mg3.qhfx, mg3.qhfy, mg3.qhfz, 4, kFlagRangeHeatFlux);
  }
  if (mcc.rdflxs) {
    allocate_not_given(s, mg3.qsfx, mg3.qsfy, mg3.qsfz);
    rewi3(s, mg3.qsfx, mg3.qsfy, mg3.qsfz, 5, kFlagRangeSoluteFlux);
  }
}

}  // namespace vorax
