// welris: pressure and temperature along a well riser, up from the datum or down from the head.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

constexpr int4 kMostSteps = 200;
constexpr real8 kPi = 3.1415926535898;
constexpr real8 kRadiansPerDegree = 6.2831853071796 / 360;
// The smallest roughness a pipe is given, m.
constexpr real8 kLeastRoughness = 1.25e-5;
// The conduction function is taken at no earlier time than this, s.
constexpr real8 kEarliestTime = 0.1;
// A step that ends this share of the riser length short of its end has reached it.
constexpr real8 kEndReach = 1e-12;

const Format kFmtTitle{
    "(/,/,20X,'Integration of Pressure and Temperature in Well',' Riser  -- Well No. ',I3,/,20X,70('-'),/,25X,"
    "'Inlet Pressure (Pa)  ................................',1P,G10.3,/,25X,"
    "'Inlet Temperature (Deg.C) ...........................',0P,F10.1,/,25X,"
    "'Total Fluid Flow Rate (kg/s) (inj.(-)/prod.(+)) .....',1P,G10.2)"};
const Format kFmtColumns{"(/,20X,2A,/,20X,A,/,20X,A,/,20X,A60)"};
constexpr std::string_view kColumnsLog1 = "Distance    Well Riser    Well Riser";
constexpr std::string_view kColumnsLog2 = "    Porous Medium";
constexpr std::string_view kColumnsLog3 = "up Riser     Pressure     Temperature   Temperature";
constexpr std::string_view kColumnsLog4 = "(m)           (Pa)         (Deg.C)        (Deg.C)";
constexpr std::string_view kColumnsWel1 = "Distance    Well Riser    Well Riser  ";
constexpr std::string_view kColumnsWel2 = "Porous Medium";
constexpr std::string_view kColumnsWel3 = "up Riser     Pressure   Temperature   Temperature";
constexpr std::string_view kColumnsWel4 = "(m)           (Pa)       (Deg.C)        (Deg.C)";
const Format kFmtRow{"(15X,F10.2,1P,G15.3,2(0P,F13.1))"};

const Format kFmtMinimumStep{"(/,10X,2A)"};
constexpr std::string_view kMinimumStep1 = "Well Riser Integration Step Reached ";
constexpr std::string_view kMinimumStep2 = "Minimum DZ Without Reaching Desired Accuracy";
const Format kFmtStepLimit{"(2X,2A,I4,A)"};
constexpr std::string_view kStepLimit = "Failed to Complete the Well Riser Calculation";
const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};
constexpr std::string_view kEnthalpyFailure = "EHOFTP interpolation error in WELRIS ";
constexpr std::string_view kInjectionWell = "Injection well no. ";

// The heat exchanged per unit mass and length is qhfac (ambient - T): the
// wall film, the casing and the ground in series over the flow rate. A
// resistance that cannot be formed (a zero conductivity or coefficient)
// takes no heat; without flow nothing is exchanged along the flow.
real8 heat_factor(const Mcw& mcw, int4 w, real8 time) {
  const real8 d = mcw.wrid(w);
  const real8 od = mcw.wbod(w);
  if (mcw.qwr == 0 || mcw.htcwr(w) <= 0 || mcw.kthawr(w) <= 0 || od <= 0) return 0;
  const real8 td = std::max(time, kEarliestTime) * 4 * mcw.dthawr(w) / (od * od);
  const real8 fg = ground_heat_function(td);
  real8 resistance = 1 / mcw.htcwr(w) + 0.5 * d / (fg * mcw.kthawr(w));
  if (od > d) {
    if (mcw.kthwr(w) <= 0) return 0;
    resistance += 0.5 * (od - d) / mcw.kthwr(w);
  }
  if (!(resistance > 0) || !std::isfinite(resistance)) return 0;
  return kPi * d / (mcw.qwr * resistance);
}

}  // namespace

void welris(Sim& s, int4 iwel, int4 idir, real8 qw) {
  auto& mcw = s.mcw;
  auto& mcc = s.mcc;
  const bool heat = mcc.heat;
  const real8 length = mcw.wrisl(iwel);
  assert(mcw.wfrac(iwel) > 0 && length > 0);

  mcw.gcosth = s.mcp.gz * std::cos(mcw.wrangl(iwel) * kRadiansPerDegree);
  mcw.wridt = mcw.wrid(iwel);
  mcw.qwr = qw / mcw.wfrac(iwel);
  mcw.eod = std::max(mcw.wrruf(iwel), kLeastRoughness) / mcw.wridt;
  mcw.tambi = mcw.tabwr(iwel);
  mcw.dtadzw = (mcw.tatwr(iwel) - mcw.tabwr(iwel)) / length;
  if (mcw.dzmin <= 0) mcw.dzmin = Mcw::kDzminFraction * length;
  mcw.qhfac = heat ? heat_factor(mcw, iwel, s.mcv.time) : 0;

  real8 z = idir == -1 ? length : 0;
  real8 h = idir * length / 10;
  Riser2 y{mcw.p00, mcw.t00};
  Riser2 ymax{1, 1};
  Riser2 dydz{};
  Riser2 yerr{};
  auto ambient = [&](real8 at) { return heat ? mcw.tambi + mcw.dtadzw * at : 0.0; };

  const bool print = mcc.prtwel;
  if (print) {
    const std::string ruler(s.mcch.dash.view().substr(0, 60));
    for (Unit u : {Unit::Clog, Unit::Owel}) {
      write(s.io[u], kFmtTitle, iwel, mcw.p00, mcw.t00, mcw.qwr);
      if (u == Unit::Clog)
        write(s.io[u], kFmtColumns, kColumnsLog1, kColumnsLog2, kColumnsLog3, kColumnsLog4, ruler);
      else
        write(s.io[u], kFmtColumns, kColumnsWel1, kColumnsWel2, kColumnsWel3, kColumnsWel4, ruler);
      write(s.io[u], kFmtRow, z, y[0], y[1], ambient(z));
    }
  }

  BsodeState st;
  const RiserRhs rhs = [&s](real8 at, const Riser2& state, Riser2& d) { wfdydz(s, at, state, d); };
  const real8 end = idir == -1 ? 0 : length;
  const real8 reach = kEndReach * length;
  int steps = 0;
  bool inside = true;
  while (inside && steps < kMostSteps) {
    // The last step ends on the end of the riser: carried back along a
    // straight line from beyond it, a curved profile would lose the accuracy.
    if (idir * (z + h - end) > 0) h = end - z;
    int4 fail = 0;
    bsode(s, st, rhs, z, y, dydz, h, ymax, yerr, fail, 1);
    ++steps;
    if (fail != 0) {
      for (Unit u : {Unit::Clog, Unit::Owel}) write(s.io[u], kFmtMinimumStep, kMinimumStep1, kMinimumStep2);
      mcc.errexe = true;
      return;
    }
    if (print)
      for (Unit u : {Unit::Clog, Unit::Owel}) write(s.io[u], kFmtRow, z, y[0], y[1], ambient(z));
    inside = z < length - reach && z > reach;
  }
  if (inside)
    for (Unit u : {Unit::Owel, Unit::Clog}) write(s.io[u], kFmtStepLimit, kStepLimit, " in ", kMostSteps, " Steps");

  // Back (or on) along the derivatives of the last state to the end of the
  // riser; those the step left belong to a midpoint value, which on a stiff
  // riser is far from the state.
  wfdydz(s, z, y, dydz);
  const real8 beyond = idir == 1 ? z - length : z;
  const real8 p_end = y[0] - dydz[0] * beyond;
  const real8 t_end = y[1] - dydz[1] * beyond;
  bool flag = false;
  const real8 h_end = ehoftp(s, t_end, p_end, flag);
  if (flag) {
    write(s.io[Unit::Clog], kFmtEnthalpyFailure, kEnthalpyFailure, kInjectionWell, iwel);
    flag_execution_error(mcc, kFlagEnthalpy);
    return;
  }
  mcw.pwrend = p_end;
  mcw.twrend = t_end;
  mcw.ehwend = h_end;
}

}  // namespace vorax
