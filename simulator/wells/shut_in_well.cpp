// shut_in_well: adds a well to the shut-in list once and zeroes its layer flows.
#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

void shut_in_well(Sim& s, int4 i, Array1<int4>& shut) {
  auto& mcw = s.mcw;
  bool listed = false;
  for (int4 n = 1; n <= mcw.nshut; ++n) listed = listed || shut(n) == i;
  if (!listed) {
    mcw.nshut += 1;
    shut(mcw.nshut) = i;
  }
  const int4 base = (i - 1) * s.mcg.nz;
  for (int4 k = mcw.lcbw(i); k <= mcw.lctw(i); ++k) {
    const int4 l = base + k;
    mcw.qwlyr(l) = 0;
    mcw.qflyr(l) = 0;
    mcw.dqwdpl(l) = 0;
    if (s.mcc.heat) mcw.qhlyr(l) = 0;
    if (s.mcc.solute) mcw.qslyr(l) = 0;
  }
}

}  // namespace vorax
