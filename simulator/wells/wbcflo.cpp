// wbcflo: the cylindrical well's layer flows and bore fluid after each flow solve.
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

constexpr real8 kSmallWellRate = 9.99999993922529e-9;
// Running bore flows within this fraction of the well rate of zero are round-off.
constexpr real8 kRoundOff = 1e-10;
// A running bore flow below this share of the layer flows met so far carries
// no mixture of its own (a bore without flow up to there): the bore keeps the
// fluid it has.
constexpr real8 kEmptyShare = 1e-10;

const Format kFmtBoreFlow{"(10X,A,I4,A,I2,A,I2,A,I4,/,15X,A,1P,G10.2)"};
const Format kFmtTwo{"(10X,2A)"};
const Format kFmtFailure{"(10X,2A,I4)"};

constexpr std::string_view kProductionWell = "Production well no. ";
constexpr std::string_view kInjectionWell = "Injection Well No. ";
constexpr std::string_view kDownBore = " has down bore flow from level ";
constexpr std::string_view kUpBore = " has up bore flow from level ";
constexpr std::string_view kTo = " to ";
constexpr std::string_view kTimePlane = "; Time plane N =";
constexpr std::string_view kDownFlow = " Well flow =";
constexpr std::string_view kUpFlow = "Well flow =";
constexpr std::string_view kPoor1 = "Well density, enthalpy, and solute concentration may ";
constexpr std::string_view kPoor2 = "be poor approximations";
constexpr std::string_view kTofepProduction = "TOFEP interpolation error in WBCFLO";
constexpr std::string_view kTofepInjection = "TOFEP Interpolation Error in WBCFLO";

}  // namespace

void wbcflo(Sim& s) {
  auto& mcw = s.mcw;
  const auto& mcv = s.mcv;
  const auto& mcg = s.mcg;
  const auto& z = s.mcn.z;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  const int4 kb = mcw.lcbw(1);
  const int4 kt = mcw.lctw(1);
  if (kt < kb) return;
  auto cell = [&](int4 k) { return mcg.cellno(mcw.iw(1), 1, k); };
  auto pnew = [&](int4 k) { return mcv.p(cell(k)) + mcv.dp(cell(k)); };

  // A well whose top cell is held at its datum pressure takes the rate that
  // holds it: the top cell's row as assembled, applied to the changes.
  if (axis_datum_held(mcw)) {
    const int4 a = cell(kt);
    real8 q = mcw.vaw(7, kt) * mcv.dp(a) - mcw.rhsw(kt);
    for (int d = 1; d <= 6; ++d) q += mcw.vaw(d, kt) * mcv.dp(std::abs(s.mcs.cin(d, a)));
    mcw.qwm(1) = q;
  }

  // Layer flows from the well's sources at the new level: the rate at the
  // top completion and the bore flows, so that they add up to the rate.
  auto up_flow = [&](int4 k) {  // upward through the section above layer k
    return -mcw.tfw(k) * ((pnew(k + 1) - pnew(k)) + s.mcp.gz * mcw.denwk(k) * (z(k + 1) - z(k)));
  };
  for (int4 k = kb; k <= kt; ++k) {
    real8 q = k == kt ? mcw.qwm(1) : 0;
    if (k > kb) q += up_flow(k - 1);
    if (k < kt) q -= up_flow(k);
    mcw.qflyr(k) = q;
  }
  for (int4 k = kb; k <= kt; ++k) {
    mcw.qwlyr(k) = mcw.qflyr(k) / (mcw.qflyr(k) >= 0 ? mcw.denwk(k) : mcv.den(cell(k)));
    mcw.pwk(k) = pnew(k);
  }

  const real8 qwm = mcw.qwm(1);
  const real8 noise = kRoundOff * std::abs(qwm);
  const bool production = qwm <= 0 || std::abs(qwm) < kSmallWellRate;
  auto& log = s.io[Unit::Clog];
  auto& wel = s.io[Unit::Owel];
  bool poor = false;
  // Temperature of a layer's bore fluid; false after a failed lookup.
  auto temperature = [&](int4 k, std::string_view text, std::string_view well) {
    if (!heat) return true;
    bool failed = false;
    mcw.twk(k) = tofep(s, mcw.ehwk(k), mcw.pwk(k), failed);
    if (!failed) return true;
    write(log, kFmtFailure, text, well, 1);
    flag_execution_error(s.mcc, kFlagTemperatureLookup);
    return false;
  };
  real8 met = 0;  // magnitude of the layer flows met so far
  auto formation_fluid = [&](int4 k, real8& sum, real8& h, real8& c, bool up) {
    const int4 m = cell(k);
    const real8 sign = up ? -1 : 1;
    sum += sign * mcw.qflyr(k);
    met += std::abs(mcw.qflyr(k));
    const bool mixed = std::abs(sum) > kEmptyShare * met;
    if (heat) {
      mcw.qhlyr(k) = (mcv.eh(m) + s.mcp.cpf * mcv.dt(m)) * mcw.qflyr(k);
      h += sign * mcw.qhlyr(k);
      if (mixed) mcw.ehwk(k) = h / sum;
    }
    if (solute) {
      mcw.qslyr(k) = (mcv.c(m) + mcv.dc(m)) * mcw.qflyr(k);
      c += sign * mcw.qslyr(k);
      if (mixed) mcw.cwk(k) = c / sum;
    }
  };
  auto bore_fluid = [&](int4 k, int4 from, real8& sum, real8& h, real8& c, bool up) {
    const real8 sign = up ? -1 : 1;
    sum += sign * mcw.qflyr(k);
    met += std::abs(mcw.qflyr(k));
    if (heat) {
      if (from != k) mcw.ehwk(k) = mcw.ehwk(from);
      mcw.qhlyr(k) = mcw.ehwk(k) * mcw.qflyr(k);
      h += sign * mcw.qhlyr(k);
    }
    if (solute) {
      if (from != k) mcw.cwk(k) = mcw.cwk(from);
      mcw.qslyr(k) = mcw.cwk(k) * mcw.qflyr(k);
      c += sign * mcw.qslyr(k);
    }
  };
  if (production) {
    real8 sum = 0, h = 0, c = 0;
    for (int4 k = kb; k <= kt; ++k) {
      if (mcw.qflyr(k) > 0) {
        bore_fluid(k, k > kb ? k - 1 : k, sum, h, c, true);
      } else {
        formation_fluid(k, sum, h, c, true);
      }
      if (!temperature(k, kTofepProduction, kProductionWell)) return;
      mcw.denwk(k) = fluid_density(s.mcp, mcw.pwk(k), mcw.twk(k), mcw.cwk(k));
      if (sum < -noise) {
        poor = true;
        for (auto* u : {&log, &wel})
          write(*u, kFmtBoreFlow, kProductionWell, 1, kDownBore, k + 1, kTo, k, kTimePlane, mcv.itime - 1, kDownFlow,
                sum);
      }
    }
  } else {
    real8 sum = -qwm;
    real8 h = mcw.ehwkt(1) * sum;
    real8 c = mcw.cwkt(1) * sum;
    for (int4 k = kt; k >= kb; --k) {
      if (mcw.qflyr(k) <= 0) {
        formation_fluid(k, sum, h, c, false);
      } else {
        if (k == kt) {
          if (heat) mcw.ehwk(k) = mcw.ehwkt(1), mcw.twk(k) = mcw.twkt(1);
          if (solute) mcw.cwk(k) = mcw.cwkt(1);
        }
        bore_fluid(k, k < kt ? k + 1 : k, sum, h, c, false);
      }
      if (k < kt || mcw.qflyr(k) <= 0)
        if (!temperature(k, kTofepInjection, kInjectionWell)) return;
      mcw.denwk(k) = fluid_density(s.mcp, mcw.pwk(k), mcw.twk(k), mcw.cwk(k));
      if (sum > noise) {
        poor = true;
        for (auto* u : {&log, &wel})
          write(*u, kFmtBoreFlow, kInjectionWell, 1, kUpBore, k - 1, kTo, k, kTimePlane, mcv.itime - 1, kUpFlow, sum);
      }
    }
  }
  if (poor)
    for (auto* u : {&log, &wel}) write(*u, kFmtTwo, kPoor1, kPoor2);
}

}  // namespace vorax
