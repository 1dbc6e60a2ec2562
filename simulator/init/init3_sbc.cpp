// init3_sbc: the period's specified pressures, temperatures and mass fractions.
#include "simulator/init/init3.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

void init3_sbc(Sim& s) {
  const auto& mcc = s.mcc;
  auto& mcb = s.mcb;
  const auto& mg3 = s.mg3;
  for (int4 i = 1; i <= mcb.nsbc; ++i) {
    const int4 m = mcb.msbc(i);
    const int4 code = mcb.ibc(m);
    if (bc_digit(code, 1) == 1) {
      // A specified pressure, and what flows in through the cell.
      if (mcc.rdspbc && given(mg3.pnp, m)) mcb.psbc(i) = mg3.pnp(m);
      if (mcc.heat && given(mg3.utbc, m)) mcb.tsbc(i) = mg3.utbc(m);
      if (mcc.solute && given(mg3.ucbc, m)) mcb.csbc(i) = mg3.ucbc(m);
    }
    if (mcc.heat && bc_digit(code, 4) == 1 && given(mg3.utbc, m)) mcb.tsbc(i) = mg3.utbc(m);
    if (mcc.solute && bc_digit(code, 7) == 1 && given(mg3.ucbc, m)) mcb.csbc(i) = mg3.ucbc(m);
  }
}

}  // namespace vorax
