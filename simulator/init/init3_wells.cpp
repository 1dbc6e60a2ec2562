// init3_wells: the period's well values that depend on the method: limits and datum temperature.
#include "simulator/init/init3.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
constexpr int4 kDatumPressureLimit = 30;   // rate limited by a datum pressure
constexpr int4 kSurfacePressureLimit = 50; // rate limited by a well-head pressure
}  // namespace

void init3_wells(Sim& s) {
  auto& mcw = s.mcw;
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    const int4 wq = mcw.wqmeth(w);
    if (wq == kSurfacePressureLimit) mcw.pwsur(w) = mcw.pwsurs(w);
    if (wq == kDatumPressureLimit) mcw.pwkts(w) = mcw.pwkt(w);
    // The datum temperature starts at the injection temperature of the well
    // head. A production well's mass-fraction limit stays as its record gave it.
    if (s.mcc.heat && wq <= kDatumPressureLimit) mcw.twkt(w) = mcw.twsrkt(w);
  }
}

}  // namespace vorax
