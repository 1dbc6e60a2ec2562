// aplbce: explicit boundary terms of a step: specified fluxes, leakage, evapotranspiration rates.
#include "common/format/format.h"
#include "simulator/equations/equations.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/free_surface_node.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};

real8 over(real8 num, real8 den) { return den != 0 ? num / den : 0; }

int4 layer_of(const Sim& s, int4 m) { return (m - 1) / s.mcg.nxy + 1; }

// Returns false when an enthalpy lookup failed.
bool specified_flux(Sim& s) {
  const auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  const real8 th = s.mcp.fdtmth;
  bool failed = false;
  for (int4 i = 1; i <= mcb.nfbc; ++i) {
    int4 m = mcb.mfbc(i);
    real8 w = mcv.frac(m);
    if (mcb.fresur && i >= mcb.lnz2) {
      m = free_surface_node(s, m);
      if (m == 0) continue;
      w = 1;
    }
    // A dry cell takes no flux; it needs no enthalpy either.
    if (w <= 0) continue;
    const real8 q = s.mg2.qfbcv(i);
    real8 g = 0;
    real8 gh = 0;
    real8 gs = 0;
    if (q > 0) {
      g = mcb.denfbc(i) * q * w;
      if (s.mcc.heat) {
        bool flag = false;
        gh = g * ehoftp(s, mcb.tflx(i), mcv.p(m), flag);
        failed = failed || flag;
      }
      if (s.mcc.solute) gs = g * mcb.cflx(i);
    } else {
      g = mcv.den(m) * q * w;
      gh = g * mcv.eh(m);
      gs = g * mcv.c(m);
    }
    mcm.rf(m) += th * g;
    if (s.mcc.heat) mcm.rh(m) += th * (w * mcb.qhfbc(i) + gh);
    if (s.mcc.solute) mcm.rs(m) += th * (w * mcb.qsfbc(i) + gs);
  }
  return !failed;
}

// Linearised leakage rate = albc - blbc dp, from the exterior pressure at the
// reference elevation and the cell's pressure carried there hydrostatically.
void leakage(Sim& s) {
  auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  const real8 gz = s.mcp.gz;
  for (int4 i = 1; i <= mcb.nlbc; ++i) {
    mcb.albc(i) = 0;
    mcb.blbc(i) = 0;
    const int4 listed = mcb.mlbc(i);
    if (listed == 0) continue;
    int4 m = listed;
    real8 w = mcv.frac(m);
    if (mcb.fresur && i >= mcb.lnz3) {
      m = free_surface_node(s, m);
      if (m == 0) continue;
      w = 1;
    }
    if (w <= 0) continue;
    real8 zb = mcb.zelbc(i);
    if (bc_digit(mcb.ibc(listed), 3) == 3) zb -= 0.5 * mcb.bblbc(i);
    const real8 rho = mcv.den(m);
    mcb.blbc(i) = over(w * mcb.klbc(i), (mcb.vislbc(i) + mcv.vis(m)) * 0.5);
    mcb.albc(i) = mcb.blbc(i) * (mcb.denlbc(i) * mcb.philbc(i) - (mcb.denlbc(i) - rho) * gz * zb - mcv.p(m) -
                                 rho * gz * s.mcn.z(layer_of(s, m)));
  }
}

// Rate a1etbc + a2etbc dp, from the depth of the water table below the land
// surface; the water table is where the pressure line crosses zero.
void evapotranspiration(Sim& s) {
  auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  const auto& z = s.mcn.z;
  for (int4 e = 1; e <= mcb.netbc; ++e) {
    const int4 m = free_surface_node(s, mcb.metbc(e));
    if (m == 0) continue;
    const int4 k = layer_of(s, m);
    const real8 p = mcv.p(m);
    const real8 rg = mcv.den(m) * s.mcp.gz;
    real8 zw = z(k);
    real8 slope = 0;
    const real8 pb = k > 1 ? mcv.p(m - s.mcg.nxy) : 0;
    if (k > 1 && pb != p) {
      zw = (z(k) * pb - z(k - 1) * p) / (pb - p);
      slope = (z(k) - z(k - 1)) * pb / ((pb - p) * (pb - p));
    } else if (p > 0) {
      // Bottom layer, or no pressure gradient to interpolate: hydrostatic
      // from the node.
      zw = z(k) + over(p, rg);
      slope = over(1, rg);
    }
    const real8 zl = mcb.zlsetb(e);
    const real8 de = mcb.betbc(e);
    const real8 qm = mcb.qetbc(e);
    real8 factor = 0;
    real8 deriv = 0;
    if (zw <= zl - de) {
      factor = 0;
    } else if (zw >= zl) {
      factor = 1;
    } else {
      factor = (zw - zl + de) / de;
      deriv = slope * qm / de;
    }
    mcb.a1etbc(e) = factor * qm;
    mcb.a2etbc(e) = deriv;
  }
}

}  // namespace

void aplbce(Sim& s) {
  if (!specified_flux(s)) {
    write(s.io[Unit::Clog], kFmtEnthalpyFailure, "EHOFTP interpolation error in APLBCE ",
          "Associated heat flux: Specified flux b.c.");
    flag_execution_error(s.mcc, kFlagEnthalpy);
    return;
  }
  leakage(s);
  evapotranspiration(s);
  if (s.mcc.heat) {
    // rhsn has taken the level-n conduction rate; from here qhcbc holds the
    // rate whose implicit share is in rh, none yet.
    for (int4 g = 1; g <= s.mcb.nhcbc; ++g) s.mcb.qhcbc(g) = 0;
  }
  aplbce_dt(s);
}

}  // namespace vorax
