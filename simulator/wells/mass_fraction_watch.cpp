// mass_fraction_watch: shuts in a producing well whose mass fraction passes its limit.
#include <cmath>

#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

bool mass_fraction_watch(Sim& s, int4 i, bool producing, Array1<int4>& shut) {
  auto& mcw = s.mcw;
  const int4 code = std::abs(mcw.wqmeth(i)) % 100;
  mcw.cwatch = false;
  if ((code != 12 && code != 13) || !producing || !s.mcc.solute) return false;
  mcw.cwatch = mcw.cwkt(i) > Mcw::kCwatchFraction * mcw.cwkts(i);
  if (!(mcw.cwkt(i) > mcw.cwkts(i))) return false;
  shut_in_well(s, i, shut);
  mcw.qwv(i) = 0;
  mcw.cwatch = false;
  return true;
}

}  // namespace vorax
