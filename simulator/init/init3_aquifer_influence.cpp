// init3_aquifer_influence: the period's inflow properties of the aquifer-influence cells.
#include "simulator/init/init3.h"
#include "simulator/model/sim.h"

namespace vorax {

void init3_aquifer_influence(Sim& s) {
  const auto& mcc = s.mcc;
  auto& mcb = s.mcb;
  const auto& mg3 = s.mg3;
  for (int4 i = 1; i <= mcb.naifc; ++i) {
    const int4 m = mcb.maifc(i);
    if (given(mg3.udenbc, m)) mcb.denoar(i) = mg3.udenbc(m);
    if (mcc.heat && given(mg3.utbc, m)) mcb.taif(i) = mg3.utbc(m);
    if (mcc.solute && given(mg3.ucbc, m)) mcb.caif(i) = mg3.ucbc(m);
  }
}

}  // namespace vorax
