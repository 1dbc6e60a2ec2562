// init3_leakage: the period's exterior values of the leakage cells, river sums turned to means.
#include "simulator/init/init3.h"
#include "simulator/model/sim.h"

namespace vorax {

void init3_leakage(Sim& s) {
  const auto& mcc = s.mcc;
  auto& mcb = s.mcb;
  const auto& mg3 = s.mg3;
  for (int4 i = 1; i <= mcb.nlbc; ++i) {
    const int4 m = mcb.mlbc(i);
    // Sums over the river segments of the cell become their means; the
    // temperatures and mass fractions became means before their conversion.
    const real8 n = mcb.nlseg(i);
    if (given(mg3.uphilb, m)) mcb.philbc(i) = mg3.uphilb(m) / n;
    if (given(mg3.udenlb, m)) mcb.denlbc(i) = mg3.udenlb(m) / n;
    if (given(mg3.uvislb, m)) mcb.vislbc(i) = mg3.uvislb(m) / n;
    if (mcc.heat && given(mg3.utbc, m)) mcb.tlbc(i) = mg3.utbc(m);
    if (mcc.solute && given(mg3.ucbc, m)) mcb.clbc(i) = mg3.ucbc(m);
  }
}

}  // namespace vorax
