// sumcal_update: new pressures, temperatures, mass fractions and fluid properties of active cells.
#include <algorithm>

#include "common/format/format.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {
const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};
}  // namespace

bool sumcal_update(Sim& s, real8& denmax) {
  auto& mcv = s.mcv;
  auto& mcp = s.mcp;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  denmax = 0;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    if (s.mcb.ibc(m) == -1) continue;
    mcv.p(m) += mcv.dp(m);
    mcp.pv(m) += mcp.pmcv(m) * mcv.dp(m);
    // Equations not simulated stand at the reference state.
    real8 tu = mcp.t0;
    if (heat) {
      mcv.t(m) += mcv.dt(m);
      // The pore volume a rise of pressure opens is taken from the rock: its
      // heat capacity falls, as the heat equation's storage of the change has it.
      mcp.pmhv(m) -= mcp.pmchv(m) * mcv.dp(m);
      tu = mcv.t(m);
    }
    real8 cu = mcp.w0;
    if (solute) {
      mcv.c(m) += mcv.dc(m);
      cu = mcv.c(m);
    }
    mcv.den(m) = fluid_density(mcp, mcv.p(m), tu, cu);
    denmax = std::max(denmax, mcv.den(m));
    mcv.vis(m) = viscos(s, mcv.p(m), tu, cu);
    if (heat) {
      bool failed = false;
      mcv.eh(m) = ehoftp(s, mcv.t(m), mcv.p(m), failed);
      if (failed) {
        write(s.io[Unit::Clog], kFmtEnthalpyFailure, "EHOFTP interpolation error in SUMCAL; ", "Enthalpy in cells");
        flag_execution_error(s.mcc, kFlagEnthalpy);
        return false;
      }
    }
  }
  return true;
}

}  // namespace vorax
