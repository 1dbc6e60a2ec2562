// sumcal_boundary_flows: well and boundary rates at the new level, their amounts and type totals.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/format/format.h"
#include "simulator/equations/assembly.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/free_surface_node.h"
#include "simulator/model/sim.h"
#include "simulator/model/stage_calls.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};
constexpr std::string_view kEnthalpyFailure = "EHOFTP interpolation error in SUMCAL; ";

// Digits of the specified value of the flow, heat and solute equations.
constexpr int kFlowDigit = 1;
constexpr int kHeatDigit = 4;
constexpr int kSoluteDigit = 7;
constexpr int kSpecified = 1;

real8 over(real8 num, real8 den) { return den != 0 ? num / den : 0; }

// The weights of one step: theta on the new level, 1 - theta on level n.
struct Weights {
  real8 th;
  real8 om;
  real8 dt;
};

// A step rate from its level-n share (held on entry) and the new-level rate.
void weigh(real8& rate, const Weights& w, real8 rate_new) { rate = w.om * rate + w.th * rate_new; }

// A diffusive rate into the inflow accumulator when positive, else the outflow one.
void add_signed(real8 rate, real8& in, real8& out) {
  if (rate > 0) {
    in += rate;
  } else {
    out -= rate;
  }
}

// The type totals of the step become amounts and join the cumulative ones.
void close_totals(real8 dt, std::initializer_list<std::pair<real8*, real8*>> totals) {
  for (auto [step, cumulative] : totals) {
    *step *= dt;
    *cumulative += *step;
  }
}

void fail_enthalpy(Sim& s, std::string_view type) {
  write(s.io[Unit::Clog], kFmtEnthalpyFailure, kEnthalpyFailure, type);
  flag_execution_error(s.mcc, kFlagEnthalpy);
}

// The enthalpy of inflowing fluid; a failed lookup carries no heat, so the
// accumulators keep finite values for the output that follows the failure.
real8 inflow_enthalpy(Sim& s, real8 t, real8 p, bool& failed) {
  bool flag = false;
  const real8 h = ehoftp(s, t, p, flag);
  if (flag) failed = true;
  return flag ? 0 : h;
}

void wells(Sim& s, const Weights& w) {
  auto& mcw = s.mcw;
  auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  mcw.totwfi = mcw.totwfp = mcw.totwhi = mcw.totwhp = mcw.totwsi = mcw.totwsp = 0;
  if (mcw.nwel < 1) return;
  // The well rates of the new level are those the well balance leaves.
  mcw.tqwfi = mcw.tqwfp = mcw.tqwhi = mcw.tqwhp = mcw.tqwsi = mcw.tqwsp = 0;
  wbbal(s);
  for (int4 iw = 1; iw <= mcw.nwel; ++iw) {
    if (mcw.wqmeth(iw) == 0) continue;
    const real8 q = mcw.qwm(iw);
    if (q <= 0) {
      mcv.stotfp -= w.th * q;
      mcw.tqwfp -= q;
      mcw.stfwp(iw) -= w.th * q;
      if (heat) {
        mcw.tqwhp -= mcw.qhw(iw);
        mcv.stothp -= w.th * mcw.qhw(iw);
        mcw.sthwp(iw) -= w.th * mcw.qhw(iw);
      }
      if (solute) {
        mcw.tqwsp -= mcw.qsw(iw);
        mcv.stotsp -= w.th * mcw.qsw(iw);
        mcw.stswp(iw) -= w.th * mcw.qsw(iw);
      }
    } else {
      mcv.stotfi += w.th * q;
      mcw.tqwfi += q;
      mcw.stfwi(iw) += w.th * q;
      if (heat) {
        mcw.tqwhi += mcw.qhw(iw);
        mcv.stothi += w.th * mcw.qhw(iw);
        mcw.sthwi(iw) += w.th * mcw.qhw(iw);
      }
      if (solute) {
        mcw.tqwsi += mcw.qsw(iw);
        mcv.stotsi += w.th * mcw.qsw(iw);
        mcw.stswi(iw) += w.th * mcw.qsw(iw);
      }
    }
    mcw.wfpcum(iw) += w.dt * mcw.stfwp(iw);
    mcw.wficum(iw) += w.dt * mcw.stfwi(iw);
    mcv.stfwel += w.dt * (mcw.stfwi(iw) - mcw.stfwp(iw));
    mcv.sthwel += w.dt * (mcw.sthwi(iw) - mcw.sthwp(iw));
    mcv.stswel += w.dt * (mcw.stswi(iw) - mcw.stswp(iw));
    mcw.totwfp += mcw.wfpcum(iw);
    mcw.totwfi += mcw.wficum(iw);
    if (heat) {
      mcw.whpcum(iw) += w.dt * mcw.sthwp(iw);
      mcw.whicum(iw) += w.dt * mcw.sthwi(iw);
      mcw.totwhp += mcw.whpcum(iw);
      mcw.totwhi += mcw.whicum(iw);
    }
    if (solute) {
      mcw.wspcum(iw) += w.dt * mcw.stswp(iw);
      mcw.wsicum(iw) += w.dt * mcw.stswi(iw);
      mcw.totwsp += mcw.wspcum(iw);
      mcw.totwsi += mcw.wsicum(iw);
    }
  }
}

// A specified-temperature cell's heat row is saved without the heat that its
// fluid's change of density with the mass fraction stores at the cell's
// temperature, since a later solute solve changes the mass fraction: the row
// is completed here with the final change, at level n (the cells are updated).
void add_solute_storage_to_heat_rows(Sim& s) {
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  for (int4 i = 1; i <= mcb.nsbc; ++i) {
    const int4 m = mcb.msbc(i);
    if (bc_digit(mcb.ibc(m), kHeatDigit) != kSpecified) continue;
    const real8 pv = mcp.pv(m) - mcp.pmcv(m) * mcv.dp(m);
    const real8 t = mcv.t(m) - mcv.dt(m);
    s.mcm.rhhsbc(i) -= mcp.cpf * mcp.denc * pv * t * mcv.dc(m) / mcv.deltim;
  }
}

// Specified-value cells hold their values with the flows they need: the
// full new-level rates, not weighted.
bool specified_value(Sim& s, const Weights& w) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  if (mcb.nsbc < 1) return true;
  if (heat && solute) add_solute_storage_to_heat_rows(s);
  if (heat) sbcflo(s, 2, mcv.dt, mcb.qhsbc, s.mcm.rhhsbc, s.mcm.vahsbc);
  if (solute) sbcflo(s, 3, mcv.dc, mcb.qssbc, s.mcm.rhssbc, s.mcm.vassbc);
  for (int4 l = 1; l <= mcb.nsbc; ++l) {
    const int4 m = mcb.msbc(l);
    mcb.sfsb(l) = 0;
    mcb.sfvsb(l) = 0;
    if (heat) mcb.shsb(l) = 0;
    if (solute) mcb.sssb(l) = 0;
    if (mcv.frac(m) <= 0) continue;
    const int4 code = mcb.ibc(m);
    const bool heat_given = heat && bc_digit(code, kHeatDigit) == kSpecified;
    const bool solute_given = solute && bc_digit(code, kSoluteDigit) == kSpecified;
    bool failed = false;
    if (bc_digit(code, kFlowDigit) == kSpecified) {
      const real8 q = mcb.qfsbc(l);
      if (q <= 0) {
        mcv.stotfp -= q;
      } else {
        mcv.stotfi += q;
      }
      mcb.sfsb(l) = q;
      mcv.stfsbc += q;
      mcb.sfvsb(l) = over(q, mcv.den(m));
      if (heat && !heat_given) {
        if (q <= 0) {
          // Outflow carries the cell's enthalpy of level n and the weighted
          // share of the temperature change that the heat equation gives it.
          mcb.qhsbc(l) = q * (mcv.ehn(m) + mcp.cpf * w.th * mcv.dt(m));
          mcv.stothp -= mcb.qhsbc(l);
        } else {
          mcb.qhsbc(l) = inflow_enthalpy(s, mcb.tsbc(l), mcv.pn(m), failed) * q;
          mcv.stothi += mcb.qhsbc(l);
        }
        mcb.shsb(l) = mcb.qhsbc(l);
        mcv.sthsbc += mcb.qhsbc(l);
      }
      if (solute && !solute_given) {
        if (q <= 0) {
          mcb.qssbc(l) = q * (mcv.c(m) - w.om * mcv.dc(m));
          mcv.stotsp -= mcb.qssbc(l);
        } else {
          mcb.qssbc(l) = q * mcb.csbc(l);
          mcv.stotsi += mcb.qssbc(l);
        }
        mcb.sssb(l) = mcb.qssbc(l);
        mcv.stssbc += mcb.qssbc(l);
      }
    }
    if (failed) {
      fail_enthalpy(s, "Associated heat flux: Specified value b.c.");
      return false;
    }
    if (heat_given) {
      const real8 qh = mcb.qhsbc(l);
      add_signed(qh, mcv.stothi, mcv.stothp);
      mcb.shsb(l) = qh;
      mcv.sthsbc += qh;
    }
    if (solute_given) {
      const real8 qs = mcb.qssbc(l);
      add_signed(qs, mcv.stotsi, mcv.stotsp);
      mcb.sssb(l) = qs;
      mcv.stssbc += qs;
    }
  }
  for (int4 l = 1; l <= mcb.nsbc; ++l) {
    mcb.ccfsb(l) += w.dt * mcb.sfsb(l);
    mcb.ccfvsb(l) += w.dt * mcb.sfvsb(l);
    if (heat) mcb.cchsb(l) += w.dt * mcb.shsb(l);
    if (solute) mcb.ccssb(l) += w.dt * mcb.sssb(l);
  }
  close_totals(w.dt, {{&mcv.stfsbc, &mcv.tcfsbc}, {&mcv.sthsbc, &mcv.tchsbc}, {&mcv.stssbc, &mcv.tcssbc}});
  return true;
}

bool specified_flux(Sim& s, const Weights& w) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  if (mcb.nfbc < 1) return true;
  bool failed = false;
  for (int4 i = 1; i <= mcb.nfbc; ++i) {
    int4 m = mcb.mfbc(i);
    real8 e = mcv.frac(m);
    if (mcb.fresur && i >= mcb.lnz2) {
      m = free_surface_node(s, m);
      e = 1;
    }
    if (m == 0 || e <= 0) {
      // A dry cell or column takes no flux in this step.
      mcb.sffb(i) = mcb.sfvfb(i) = 0;
      if (heat) mcb.shfb(i) = 0;
      if (solute) mcb.ssfb(i) = 0;
      continue;
    }
    const real8 qv = s.mg2.qfbcv(i);
    real8 q = 0;
    real8 a = 0;
    real8 sol = 0;
    if (qv <= 0) {
      // The fluid leaves at the density and with the enthalpy of level n and
      // the change of temperature and mass fraction of the step.
      q = e * qv * mcv.denn(m);
      if (heat) a = q * (mcv.ehn(m) + s.mcp.cpf * mcv.dt(m));
      if (solute) sol = q * mcv.c(m);
      mcv.stotfp -= w.th * q;
      mcv.stothp -= w.th * a;
      mcv.stotsp -= w.th * sol;
    } else {
      q = e * qv * mcb.denfbc(i);
      if (heat) a = q * inflow_enthalpy(s, mcb.tflx(i), mcv.pn(m), failed);
      if (solute) sol = q * mcb.cflx(i);
      mcv.stotfi += w.th * q;
      mcv.stothi += w.th * a;
      mcv.stotsi += w.th * sol;
    }
    mcv.stffbc += w.th * q;
    weigh(mcb.sffb(i), w, q);
    weigh(mcb.sfvfb(i), w, e * qv);
    if (heat) {
      const real8 qh = e * mcb.qhfbc(i);
      add_signed(w.th * qh, mcv.stothi, mcv.stothp);
      weigh(mcb.shfb(i), w, a + qh);
      mcv.sthfbc += w.th * (a + qh);
    }
    if (solute) {
      const real8 qs = e * mcb.qsfbc(i);
      add_signed(w.th * qs, mcv.stotsi, mcv.stotsp);
      weigh(mcb.ssfb(i), w, sol + qs);
      mcv.stsfbc += w.th * (sol + qs);
    }
  }
  if (failed) {
    fail_enthalpy(s, "Associated heat flux: Specified fluid flux b.c.");
    return false;
  }
  for (int4 i = 1; i <= mcb.nfbc; ++i) {
    mcb.ccffb(i) += w.dt * mcb.sffb(i);
    mcb.ccfvfb(i) += w.dt * mcb.sfvfb(i);
    if (heat) mcb.cchfb(i) += w.dt * mcb.shfb(i);
    if (solute) mcb.ccsfb(i) += w.dt * mcb.ssfb(i);
  }
  close_totals(w.dt, {{&mcv.stffbc, &mcv.tcffbc}, {&mcv.sthfbc, &mcv.tchfbc}, {&mcv.stsfbc, &mcv.tcsfbc}});
  return true;
}

// The cell a leakage entry acts on, as the equations chose it: an entry
// whose own cell is dry is idle, also a river entry of a free-surface run
// whose column holds water lower down; a wet river entry acts on its
// column's free-surface cell. 0 when the entry is idle.
int4 leakage_cell(const Sim& s, int4 i) {
  const auto& mcb = s.mcb;
  const int4 m = mcb.mlbc(i);
  if (m == 0 || s.mcv.frac(m) <= 0) return 0;
  if (mcb.fresur && i >= mcb.lnz3) return free_surface_node(s, m);
  return m;
}

// What an outflow of fluid at rate q (kg/s) from cell m takes with it in the
// equations of the step: the enthalpy of level n with the temperature change
// of the step, and the new mass fraction.
struct Moved {
  real8 fluid = 0, heat = 0, solute = 0;
};

Moved outflow(const Sim& s, int4 m, real8 q) {
  const auto& mcv = s.mcv;
  return {q, q * (mcv.ehn(m) + s.mcp.cpf * mcv.dt(m)), q * mcv.c(m)};
}

// The step-rate arrays of a type (mass, volume, heat, solute; the heat and
// solute ones allocated only in runs that simulate them) and its type totals.
struct TypeRates {
  Array1<real8> *fluid, *volume, *heat, *solute;
};
struct TypeTotals {
  real8 &fluid, &heat, &solute;
};

// Entry i's step rates, the inflow and outflow shares and the type totals
// from what the equations moved through it at the new level.
void book(Sim& s, const Weights& w, const Moved& moved, real8 volume, int4 i, TypeRates rates, TypeTotals totals) {
  auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  const bool in = moved.fluid > 0;
  const real8 share = in ? w.th : -w.th;
  (in ? mcv.stotfi : mcv.stotfp) += share * moved.fluid;
  totals.fluid += w.th * moved.fluid;
  weigh((*rates.fluid)(i), w, moved.fluid);
  weigh((*rates.volume)(i), w, volume);
  if (heat) {
    (in ? mcv.stothi : mcv.stothp) += share * moved.heat;
    totals.heat += w.th * moved.heat;
    weigh((*rates.heat)(i), w, moved.heat);
  }
  if (solute) {
    (in ? mcv.stotsi : mcv.stotsp) += share * moved.solute;
    totals.solute += w.th * moved.solute;
    weigh((*rates.solute)(i), w, moved.solute);
  }
}

bool leakage(Sim& s, const Weights& w) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  const real8 gz = s.mcp.gz;
  if (mcb.nlbc < 1) return true;
  bool failed = false;
  for (int4 i = 1; i <= mcb.nlbc; ++i) {
    const int4 m = leakage_cell(s, i);
    if (m == 0) {
      // No rate: the next step's level-n share starts from none.
      mcb.qflbc(i) = mcb.sflb(i) = mcb.sfvlb(i) = 0;
      if (heat) mcb.qhlbc(i) = mcb.shlb(i) = 0;
      if (solute) mcb.qslbc(i) = mcb.sslb(i) = 0;
      continue;
    }
    const real8 linear = mcb.albc(i) - mcb.blbc(i) * mcv.dp(m);
    const bool river = i >= mcb.lnz3;
    // A river delivers no more than with atmospheric pressure at the bottom of its bed.
    auto cap = [&](real8 rho) { return mcb.blbc(i) * rho * (mcb.philbc(i) - gz * (mcb.zelbc(i) - mcb.bblbc(i))); };

    // The rate of the equations of the step, capped at the level-n density.
    const real8 rho = mcv.denn(m);
    real8 rate = linear;
    real8 a = mcb.albc(i);
    bool at_cap = false;
    if (river) {
      rate = std::min(rate, cap(rho));
      a = std::min(a, cap(rho));
      at_cap = rate == cap(rho);
    }
    Moved moved;
    if (rate <= 0) {
      moved = outflow(s, m, rate * rho);
      moved.fluid = (a - mcb.blbc(i) * mcv.dp(m)) * rho;
    } else {
      const real8 rb = mcb.denlbc(i);
      moved.fluid = (at_cap ? a : a - mcb.blbc(i) * mcv.dp(m)) * rb;
      if (heat) moved.heat = inflow_enthalpy(s, mcb.tlbc(i), mcv.pn(m), failed) * rate * rb;
      moved.solute = mcb.clbc(i) * rate * rb;
    }

    // The rate at the new level, the next step's level-n share.
    real8 qv = linear;
    if (qv < 0) {
      mcb.qflbc(i) = qv * mcv.den(m);
      if (heat) mcb.qhlbc(i) = mcb.qflbc(i) * mcv.eh(m);
      if (solute) mcb.qslbc(i) = mcb.qflbc(i) * mcv.c(m);
    } else {
      if (river) qv = std::min(qv, cap(mcv.den(m)));
      mcb.qflbc(i) = qv * mcb.denlbc(i);
      if (heat) mcb.qhlbc(i) = inflow_enthalpy(s, mcb.tlbc(i), mcv.p(m), failed) * mcb.qflbc(i);
      if (solute) mcb.qslbc(i) = mcb.qflbc(i) * mcb.clbc(i);
    }
    book(s, w, moved, rate, i, {&mcb.sflb, &mcb.sfvlb, &mcb.shlb, &mcb.sslb}, {mcv.stflbc, mcv.sthlbc, mcv.stslbc});
  }
  if (failed) {
    fail_enthalpy(s, "Associated heat flux: River leakage b.c.");
    return false;
  }
  for (int4 i = 1; i <= mcb.nlbc; ++i) {
    mcb.ccflb(i) += w.dt * mcb.sflb(i);
    mcb.ccfvlb(i) += w.dt * mcb.sfvlb(i);
    if (heat) mcb.cchlb(i) += w.dt * mcb.shlb(i);
    if (solute) mcb.ccslb(i) += w.dt * mcb.sslb(i);
  }
  close_totals(w.dt, {{&mcv.stflbc, &mcv.tcflbc}, {&mcv.sthlbc, &mcv.tchlbc}, {&mcv.stslbc, &mcv.tcslbc}});
  return true;
}

void evapotranspiration(Sim& s, const Weights& w) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  if (mcb.netbc < 1) return;
  for (int4 l = 1; l <= mcb.netbc; ++l) {
    const int4 m = free_surface_node(s, mcb.metbc(l));
    if (m == 0) {
      mcb.qfetbc(l) = mcb.sfetb(l) = mcb.sfvetb(l) = 0;
      if (heat) mcb.qhetbc(l) = mcb.shetb(l) = 0;
      if (solute) mcb.qsetbc(l) = mcb.ssetb(l) = 0;
      continue;
    }
    // Never an inflow, never beyond the largest rate.
    const real8 qv = std::min(0.0, std::max(mcb.a1etbc(l) + mcb.a2etbc(l) * mcv.dp(m), mcb.qetbc(l)));
    mcb.qfetbc(l) = qv * mcv.den(m);
    if (heat) mcb.qhetbc(l) = mcb.qfetbc(l) * mcv.eh(m);
    if (solute) mcb.qsetbc(l) = mcb.qfetbc(l) * mcv.c(m);
    book(s, w, outflow(s, m, qv * mcv.denn(m)), qv, l, {&mcb.sfetb, &mcb.sfvetb, &mcb.shetb, &mcb.ssetb},
         {mcv.stfetb, mcv.sthetb, mcv.stsetb});
  }
  for (int4 l = 1; l <= mcb.netbc; ++l) {
    mcb.ccfetb(l) += w.dt * mcb.sfetb(l);
    mcb.ccfvetb(l) += w.dt * mcb.sfvetb(l);
    if (heat) mcb.cchetb(l) += w.dt * mcb.shetb(l);
    if (solute) mcb.ccsetb(l) += w.dt * mcb.ssetb(l);
  }
  close_totals(w.dt, {{&mcv.stfetb, &mcv.tcfetb}, {&mcv.sthetb, &mcv.tchetb}, {&mcv.stsetb, &mcv.tcsetb}});
}

bool aquifer_influence(Sim& s, const Weights& w) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  if (mcb.naifc < 1) return true;
  bool failed = false;
  for (int4 l = 1; l <= mcb.naifc; ++l) {
    const int4 m = mcb.maifc(l);
    if (m == 0) {
      mcb.qfaif(l) = mcb.sfaif(l) = mcb.sfvaif(l) = 0;
      if (heat) mcb.qhaif(l) = mcb.shaif(l) = 0;
      if (solute) mcb.qsaif(l) = mcb.ssaif(l) = 0;
      continue;
    }
    const real8 qv = mcb.aaif(l) + mcb.baif(l) * mcv.dp(m);
    mcb.wcaif(l) += w.dt * qv;
    Moved moved;
    if (qv <= 0) {
      moved = outflow(s, m, qv * mcv.denn(m));
      mcb.qfaif(l) = qv * mcv.den(m);
      if (heat) mcb.qhaif(l) = mcb.qfaif(l) * mcv.eh(m);
      if (solute) mcb.qsaif(l) = mcb.qfaif(l) * mcv.c(m);
    } else {
      const real8 ro = mcb.denoar(l);
      moved.fluid = mcb.qfaif(l) = qv * ro;
      if (heat) {
        moved.heat = inflow_enthalpy(s, mcb.taif(l), mcv.pn(m), failed) * moved.fluid;
        mcb.qhaif(l) = inflow_enthalpy(s, mcb.taif(l), mcv.p(m), failed) * mcb.qfaif(l);
      }
      if (solute) moved.solute = mcb.qsaif(l) = mcb.qfaif(l) * mcb.caif(l);
    }
    book(s, w, moved, qv, l, {&mcb.sfaif, &mcb.sfvaif, &mcb.shaif, &mcb.ssaif}, {mcv.stfaif, mcv.sthaif, mcv.stsaif});
  }
  if (failed) {
    fail_enthalpy(s, "Associated heat flux: Aquifer influence function b.c.");
    return false;
  }
  for (int4 l = 1; l <= mcb.naifc; ++l) {
    mcb.ccfaif(l) += w.dt * mcb.sfaif(l);
    mcb.ccfvaif(l) += w.dt * mcb.sfvaif(l);
    if (heat) mcb.cchaif(l) += w.dt * mcb.shaif(l);
    if (solute) mcb.ccsaif(l) += w.dt * mcb.ssaif(l);
  }
  close_totals(w.dt, {{&mcv.stfaif, &mcv.tcfaif}, {&mcv.sthaif, &mcv.tchaif}, {&mcv.stsaif, &mcv.tcsaif}});
  return true;
}

void heat_conduction(Sim& s, const Weights& w) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  if (!s.mcc.heat || mcb.nhcbc < 1) return;
  for (int4 l = 1; l <= mcb.nhcbc; ++l) {
    mcb.qhcbc(l) += mcb.dqhcdt(l) * mcv.dt(mcb.mhcbc(l));
    add_signed(w.th * mcb.qhcbc(l), mcv.stothi, mcv.stothp);
    mcv.sthhcb += w.th * mcb.qhcbc(l);
    weigh(mcb.shhcb(l), w, mcb.qhcbc(l));
    mcb.cchhcb(l) += w.dt * mcb.shhcb(l);
  }
  close_totals(w.dt, {{&mcv.sthhcb, &mcv.tchhcb}});
}

}  // namespace

bool sumcal_boundary_flows(Sim& s) {
  const real8 th = s.mcp.fdtmth;
  const Weights w{th, 1 - th, s.mcv.deltim};
  wells(s, w);
  if (!specified_value(s, w)) return false;
  if (!specified_flux(s, w)) return false;
  if (!leakage(s, w)) return false;
  evapotranspiration(s, w);
  if (!aquifer_influence(s, w)) return false;
  heat_conduction(s, w);
  return true;
}

}  // namespace vorax
