// init3: one period's transient data installed: river means, conversion, each type's values.
#include "simulator/init/init3.h"

#include "simulator/init/etom.h"
#include "simulator/init/init.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// River cells hold the sums of their segments' values. Temperatures and
// scaled mass fractions convert with an offset, so their sums are turned into
// means before any conversion: two segments at 50 F and 70 F make 60 F.
void river_means_before_offsets(Sim& s) {
  const auto& mcb = s.mcb;
  auto& mg3 = s.mg3;
  for (int4 i = 1; i <= mcb.nlbc; ++i) {
    const int4 n = mcb.nlseg(i);
    if (n <= 1) continue;
    const int4 m = mcb.mlbc(i);
    if (s.mcc.heat && given(mg3.utbc, m)) mg3.utbc(m) /= n;
    if (s.mcc.solute && given(mg3.ucbc, m)) mg3.ucbc(m) /= n;
  }
}

// Scaled mass fractions from 0..1 onto w0..w1.
void unscale_mass_fractions(Sim& s) {
  const auto& mcp = s.mcp;
  auto& ucbc = s.mg3.ucbc;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m)
    if (given(ucbc, m)) ucbc(m) = mcp.w0 + (mcp.w1 - mcp.w0) * ucbc(m);
}

}  // namespace

void init3(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcb = s.mcb;
  if (period_cut_short(mcc)) return;

  if (mcc.rdlbc && mcb.nlbc >= 1) river_means_before_offsets(s);
  if (mcc.solute && mcc.scalmf) unscale_mass_fractions(s);
  if (mcc.eeunit || mcc.tmunit > 1) etom2(s);

  if (mcc.rdwtd && s.mcw.nwel > 0) init3_wells(s);
  if ((mcc.rdspbc || mcc.rdstbc || mcc.rdscbc) && mcb.nsbc >= 1) init3_sbc(s);
  if ((mcc.rdflxq || mcc.rdflxh || mcc.rdflxs) && mcb.nfbc >= 1) init3_flux(s);
  if (mcc.rdlbc && mcb.nlbc >= 1) init3_leakage(s);
  if (mcc.rdetbc && mcb.netbc >= 1) init3_evapotranspiration(s);
  if (mcc.rdaif && mcb.naifc >= 1) init3_aquifer_influence(s);
  init3_schedule(s);
}

}  // namespace vorax
