// wbbal: well balances of an accepted step: final layer flows, bore profiles, rates, riser values.
#include <cmath>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

constexpr int4 kRiserMethod = 40;
// Net mass rates below this (kg/s) give no flow.
constexpr real8 kNoRate = 1e-8;
// Flow left at the bottom beyond this share of the datum rate (single-precision 0.01).
constexpr real8 kResidualShare = 0.009999999776482582;

const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};
constexpr std::string_view kEnthalpyFailure = "EHOFTP interpolation error in WBBAL";
constexpr std::string_view kInjectionWell = "Injection well no. ";
const Format kFmtResidual{"(10X,A,I4,2A,I3,A,1P,G10.2)"};
constexpr std::string_view kResidual = " has >1% residual flow through well bottom";
constexpr std::string_view kTimePlane = "; Time plane N =";
constexpr std::string_view kFlowRate = " Flow rate =";
const Format kFmtPoor{"(10X,2A)"};
constexpr std::string_view kPoor1 = "Well density, enthalpy, and solute concentration ";
constexpr std::string_view kPoor2 = "may be poor approximations (WBBAL)";

// A held axis well takes the rate that holds its top cell in full over the
// step (wbcflo), not the level-n rate in part: the part of the step counted
// at level n is its new rate too, so that the well's amount over the step is
// the fluid the region gave or took.
void count_held_rate_in_full(Sim& s, int4 i) {
  auto& mcw = s.mcw;
  auto& mcv = s.mcv;
  const real8 om = 1 - s.mcp.fdtmth;
  mcv.stotfp -= mcw.stfwp(i);
  mcv.stotfi -= mcw.stfwi(i);
  mcw.stfwp(i) = mcw.stfwi(i) = 0;
  const real8 q = mcw.qwm(i);
  if (q <= 0) {
    mcw.stfwp(i) = -om * q;
    mcv.stotfp += mcw.stfwp(i);
  } else {
    mcw.stfwi(i) = om * q;
    mcv.stotfi += mcw.stfwi(i);
  }
}

// The fluid, heat and solute that the equations of the step moved through a
// well's completion layers, at the final pressure changes.
struct LayerFlows {
  Array1<real8> fluid, heat, solute;
};

// A Cartesian layer at its final rate: produced fluid at the cell's level-n
// density and enthalpy with the changes of the step, injected fluid as the
// bore held it when the well model ran. A well that took no part in the
// equations moved nothing.
void cartesian_layer_flows(Sim& s, int4 i, LayerFlows& f) {
  const auto& mcw = s.mcw;
  const auto& mcv = s.mcv;
  const auto& mcg = s.mcg;
  const real8 cpf = s.mcp.cpf;
  const bool took_part = std::abs(mcw.qwm(i)) > 0;
  for (int4 k = mcw.lcbw(i); k <= mcw.lctw(i); ++k) {
    const int4 l = (i - 1) * mcg.nz + k;
    const int4 m = mcg.cellno(mcw.iw(i), mcw.jw(i), k);
    const real8 q = took_part ? mcw.qwlyr(l) : 0;
    if (q <= 0) {
      f.fluid(k) = mcv.denn(m) * q;
      f.heat(k) = (mcv.ehn(m) + cpf * mcv.dt(m)) * f.fluid(k);
      f.solute(k) = mcv.c(m) * f.fluid(k);
    } else {
      f.fluid(k) = mcw.denwk(l) * q;
      f.heat(k) = mcw.ehwk(l) * f.fluid(k);
      f.solute(k) = mcw.cwk(l) * f.fluid(k);
    }
  }
}

// The axis well's layers: the mass flows of the last flow solve, which hold
// the well's rate; a layer that takes formation fluid takes the cell's
// level-n enthalpy and mass fraction with the changes of the step, a layer
// that takes bore fluid the heat and solute the iteration gave it.
void axis_layer_flows(Sim& s, int4 i, LayerFlows& f) {
  const auto& mcw = s.mcw;
  const auto& mcv = s.mcv;
  const auto& mcg = s.mcg;
  for (int4 k = mcw.lcbw(i); k <= mcw.lctw(i); ++k) {
    const int4 l = (i - 1) * mcg.nz + k;
    const int4 m = mcg.cellno(mcw.iw(i), mcw.jw(i), k);
    f.fluid(k) = mcw.qflyr(l);
    f.heat(k) = mcw.qhlyr(l);
    f.solute(k) = mcw.qslyr(l);
    if (f.fluid(k) <= 0) {
      f.heat(k) = (mcv.ehn(m) + s.mcp.cpf * mcv.dt(m)) * f.fluid(k);
      f.solute(k) = mcv.c(m) * f.fluid(k);
    }
  }
}

}  // namespace

void wbbal(Sim& s) {
  auto& mcw = s.mcw;
  auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcg = s.mcg;
  const bool heat = mcc.heat;
  const bool solute = mcc.solute;
  LayerFlows moved;
  for (Array1<real8>* a : {&moved.fluid, &moved.heat, &moved.solute}) a->allocate(mcg.nz);
  for (int4 i = 1; i <= mcw.nwel; ++i) {
    const int4 code = mcw.wqmeth(i);
    if (code == 0) continue;
    mcw.wrcalc = code >= kRiserMethod;
    const int4 kb = mcw.lcbw(i);
    const int4 kt = mcw.lctw(i);
    // A well without completion layers, which the input checks reject, is left as it stands.
    if (kb < 1 || kt < kb) continue;
    const int4 base = (i - 1) * mcg.nz;
    auto cell = [&](int4 k) { return mcg.cellno(mcw.iw(i), mcw.jw(i), k); };
    // A well without flow at the start of the step took no part in it.
    const bool none = std::abs(mcw.qwm(i)) < kNoRate;

    const bool held = mcc.cylind && i == 1 && axis_datum_held(mcw);
    // The layer flows and bore pressures at the end of the step.
    if (!mcc.cylind) {
      for (int4 k = kb; k <= kt; ++k) {
        const int4 l = base + k;
        mcw.qwlyr(l) += (mcv.dp(cell(k)) - mcw.dpwkt(i)) * mcw.dqwdpl(l);
        mcw.pwk(l) += mcw.dpwkt(i);
      }
      mcw.pwkt(i) = mcw.pwk(base + kt);
      cartesian_layer_flows(s, i, moved);
    } else {
      for (int4 k = kb; k <= kt; ++k) mcw.pwk(base + k) = mcv.p(cell(k));
      mcw.pwkt(i) = mcv.p(cell(kt));
      axis_layer_flows(s, i, moved);
    }
    // The bore is walked with the flows the layers take at the end of the
    // step: a rate that follows the pressures (a datum or well-head pressure,
    // a limited rate) has changed over the step, and the rate of its start
    // would leave that change as a residual at the bottom.
    real8 volume = 0;
    for (int4 k = kb; k <= kt; ++k) volume += mcw.qwlyr(base + k);
    const bool injection = !none && volume > 0;

    BorePass b;
    b.well = i;
    if (injection) {
      if (heat) {
        bool flag = false;
        mcw.ehwkt(i) = ehoftp(s, mcw.twkt(i), mcw.pwkt(i), flag);
        if (flag) {
          write(s.io[Unit::Clog], kFmtEnthalpyFailure, kEnthalpyFailure, kInjectionWell, i);
          flag_execution_error(mcc, kFlagEnthalpy);
          return;
        }
      }
      b.pd = mcw.pwkt(i);
      b.td = mcw.twkt(i);
      b.cd = mcw.cwkt(i);
      b.hd = mcw.ehwkt(i);
      const real8 td = heat ? mcw.twkt(i) : mcw.twk(base + kt);
      const real8 cd = solute ? mcw.cwkt(i) : mcw.cwk(base + kt);
      const auto& mcp = s.mcp;
      const real8 rho = fluid_density(mcp, mcw.pwkt(i), td, cd);
      b.s0 = -rho * volume;
      b.s = b.s0;
      b.h = b.hd * b.s0;
      b.c = b.cd * b.s0;
      if (!bore_injection_pass(s, b, BoreCaller::Wbbal)) return;
      if (std::abs(b.s / b.s0) > kResidualShare) {
        for (Unit u : {Unit::Clog, Unit::Owel})
          write(s.io[u], kFmtResidual, kInjectionWell, i, kResidual, kTimePlane, mcv.itime - 1, kFlowRate, b.s);
        b.approx = true;
      }
    } else if (!none) {
      if (!bore_production_pass(s, b, BoreCaller::Wbbal)) return;
    }
    if (b.approx) {
      for (Unit u : {Unit::Clog, Unit::Owel}) write(s.io[u], kFmtPoor, kPoor1, kPoor2);
      flag_execution_error(mcc, kFlagPoorProfile);
    }

    // The walk gave the bore its profile at the end of the step; the layers
    // are booked with what the equations moved through them.
    real8 qf = 0, qh = 0, qs = 0;
    for (int4 k = kb; k <= kt; ++k) {
      const int4 l = base + k;
      mcw.qflyr(l) = moved.fluid(k);
      qf += mcw.qflyr(l);
      if (heat) {
        mcw.qhlyr(l) = moved.heat(k);
        qh += mcw.qhlyr(l);
      }
      if (solute) {
        mcw.qslyr(l) = moved.solute(k);
        qs += mcw.qslyr(l);
      }
    }
    mcw.qwm(i) = qf;
    if (held) count_held_rate_in_full(s, i);
    if (heat) {
      mcw.qhw(i) = qh;
      mcw.twkt(i) = mcw.twk(base + kt);
    }
    if (solute) {
      mcw.qsw(i) = qs;
      mcw.cwkt(i) = mcw.cwk(base + kt);
    }

    // The riser at the final rate: up to the well head, or down to the datum.
    if (!mcw.wrcalc || none) continue;
    mcw.c00 = solute ? mcw.cwkt(i) : s.mcp.w0;
    // An execution error of an earlier well must not hide a failed
    // integration: the well would take the end values of another riser.
    auto integrated = [&](int4 idir) {
      const bool failed_before = mcc.errexe;
      mcc.errexe = false;
      welris(s, i, idir, -mcw.qwm(i));
      const bool failed = mcc.errexe;
      mcc.errexe = failed_before || failed;
      return !failed;
    };
    if (!injection) {
      mcw.p00 = mcw.pwkt(i);
      mcw.t00 = heat ? mcw.twkt(i) : s.mcp.t0h;
      if (!integrated(1)) continue;
      mcw.pwsur(i) = mcw.pwrend;
      mcw.ehwsur(i) = mcw.ehwend;
      mcw.twsur(i) = mcw.twrend;
    } else {
      mcw.p00 = mcw.pwsur(i);
      mcw.t00 = heat ? mcw.twsur(i) : s.mcp.t0h;
      if (!integrated(-1)) continue;
      mcw.pwkt(i) = mcw.pwrend;
      mcw.ehwkt(i) = mcw.ehwend;
      mcw.twkt(i) = mcw.twrend;
    }
  }
}

}  // namespace vorax
