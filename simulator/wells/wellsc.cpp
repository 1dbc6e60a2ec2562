// wellsc: the cylindrical (axis) well: its rate, layer flows, riser and bore profile for the step.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/allocation.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

// Rates of smaller magnitude count as zero (1e-8 in single precision).
constexpr real8 kSmallWellRate = 9.99999993922529e-9;
constexpr real8 kRadiansPerDegree = 6.2831853071796 / 360;
// A top-cell pressure this close to a limit, relative, sits at it: a held
// cell ends the step at its datum pressure but for the round-off of p + dp.
constexpr real8 kAtLimit = 1e-12;

const Format kFmtFailure{"(10X,2A,I4)"};
constexpr std::string_view kEnthalpyFailure = "EHOFTP interpolation error in WELLSC ";
constexpr std::string_view kInjectionWell = "Injection well no. ";
const Format kFmtUnitWords{"(10X,A,I3,2A,I5)"};
constexpr std::string_view kWellNoCap = "Well No. ";
constexpr std::string_view kRiserFailed = " riser calculation failed in WELLSC,";
constexpr std::string_view kItime = "; ITIME =";
const Format kFmtPoor{"(10X,2A)"};
constexpr std::string_view kPoor1 = "Well density, enthalpy, and solute concentration ";
constexpr std::string_view kPoor2 = "may be poor approximations (WELLSC)";

// Codes whose layer flows are shares of the rate by mobility, without bore flow.
bool shared_by_mobility(int4 code) { return code == 11 || code == 13; }

enum class Dir { None, Injection, Production };
enum class Outcome { Stored, Unstored, Stop };

class AxisWell {
 public:
  AxisWell(Sim& s, Array1<real8>& mob, Array1<int4>& shut) : s_(s), mob_(mob), shut_(shut) {}

  // False when the routine must end.
  bool compute(int4 i);

 private:
  int4 layer(int4 k) const { return base_ + k; }
  int4 cell(int4 k) const { return s_.mcg.cellno(s_.mcw.iw(i_), 1, k); }
  Outcome compute_once();
  bool datum(real8& pd);
  bool head_pressure_datum(real8& pd);
  // nriser counts the riser integrations of the iteration it belongs to.
  bool riser(int4 idir, real8 w, int4 nriser = 1, bool production_head = false);
  real8 riser_temperature(real8 t) const { return s_.mcc.heat ? t : s_.mcp.t0h; }
  real8 riser_fraction(real8 c) const { return s_.mcc.solute ? c : s_.mcp.w0; }
  real8 riser_column() const {
    const auto& mcw = s_.mcw;
    return s_.mcp.gz * mcw.denwk(layer(kt_)) * mcw.wrisl(i_) * std::cos(mcw.wrangl(i_) * kRadiansPerDegree);
  }
  void layer_flows();
  void bore_conductances();
  void explicit_terms();

  Sim& s_;
  Array1<real8>& mob_;
  Array1<int4>& shut_;
  int4 i_ = 0, kb_ = 0, kt_ = 0, base_ = 0, code_ = 0;
  real8 qwm_old_ = 0;  // the rate of the last step, which rhsn has used
  real8 rate_ = 0;     // specified volumetric rate, injection positive
  real8 mobility_ = 0;
  real8 ptop_ = 0;     // the top cell's bore pressure left by the last step
  bool held_ = false;  // the top cell is held at the datum pressure
  Dir dir_ = Dir::None;
};

// The datum pressure of the step and whether the top cell is held at it;
// false after a riser failure.
bool AxisWell::datum(real8& pd) {
  auto& mcw = s_.mcw;
  pd = ptop_;
  held_ = false;
  const bool flowing = std::abs(rate_) >= kSmallWellRate;
  if (code_ == 20) {
    held_ = true;
    pd = mcw.pwkt(i_);
  } else if (code_ == 40) {
    held_ = true;
    mcw.twsur(i_) = mcw.twsrkt(i_);
    if (!head_pressure_datum(pd)) return false;
  } else if (code_ == 30 && flowing) {
    // Held when the top cell has reached the limit, and released once the
    // pressure it is held at drives more than the rate.
    const real8 limit = mcw.pwkts(i_);
    const bool injection = rate_ > 0;
    const bool at = std::abs(ptop_ - limit) <= kAtLimit * std::abs(limit);
    const bool beyond = !at && (injection ? ptop_ > limit : ptop_ < limit);
    const real8 full = std::abs(mcw.denwk(layer(kt_)) * rate_);
    held_ = beyond || (at && std::abs(qwm_old_) <= full);
    if (held_) {
      pd = limit;
    } else if (at || beyond) {
      // Inside the limit, so that the well counts as running at its rate.
      pd = std::nextafter(limit, injection ? -std::numeric_limits<real8>::infinity()
                                           : std::numeric_limits<real8>::infinity());
    }
  } else if (code_ == 50 && flowing) {
    mcw.twsur(i_) = mcw.twsrkt(i_);
    real8 head = 0;
    if (rate_ > 0) {
      // The well-head pressure at which the rate, carried down the riser,
      // arrives at the datum.
      real8 ps = ptop_ - riser_column();
      for (int4 n = 1;; ++n) {
        mcw.p00 = ps;
        mcw.t00 = riser_temperature(mcw.twsur(i_));
        mcw.c00 = riser_fraction(mcw.cwkt(i_));
        if (!riser(-1, -fluid_density(s_.mcp, ps, mcw.t00, mcw.c00) * rate_, n)) return false;
        if (riser_settled(mcw, ptop_ - mcw.pwrend, ptop_)) break;
        if (n >= mcw.mxitqw) return riser(0, 0);
        ps += ptop_ - mcw.pwrend;
      }
      head = ps;
      held_ = mcw.pwsurs(i_) <= head;
    } else {
      const int4 lt = layer(kt_);
      mcw.p00 = ptop_;
      mcw.t00 = riser_temperature(mcw.twk(lt));
      mcw.c00 = riser_fraction(mcw.cwk(lt));
      if (!riser(1, -mcw.denwk(lt) * rate_, 1, true)) return false;
      head = mcw.pwrend;
      held_ = mcw.pwsurs(i_) >= head;
    }
    if (held_) return head_pressure_datum(pd);
    mcw.pwsur(i_) = head;
  }
  return true;
}

// The datum pressure below the specified well-head pressure, through the
// riser at the last step's rate (hydrostatic without flow).
bool AxisWell::head_pressure_datum(real8& pd) {
  auto& mcw = s_.mcw;
  const real8 w = -qwm_old_;
  mcw.pwsur(i_) = mcw.pwsurs(i_);
  if (std::abs(w) < kSmallWellRate) {
    pd = mcw.pwsurs(i_) + riser_column();
    return true;
  }
  if (w < 0) {
    mcw.p00 = mcw.pwsurs(i_);
    mcw.t00 = riser_temperature(mcw.twsur(i_));
    mcw.c00 = riser_fraction(mcw.cwkt(i_));
    if (!riser(-1, w)) return false;
    pd = mcw.pwrend;
    return true;
  }
  // Up the riser: the datum moved until the well head arrives at its
  // pressure; the well head follows the datum nearly one for one.
  const int4 lt = layer(kt_);
  pd = ptop_;
  for (int4 n = 1;; ++n) {
    mcw.p00 = pd;
    mcw.t00 = riser_temperature(mcw.twk(lt));
    mcw.c00 = riser_fraction(mcw.cwk(lt));
    if (!riser(1, w, n)) return false;
    const real8 miss = mcw.pwrend - mcw.pwsurs(i_);
    if (riser_settled(mcw, miss, mcw.pwsurs(i_))) return true;
    if (n >= mcw.mxitqw) return riser(0, 0);
    pd -= miss;
  }
}

// One riser integration (idir 0: the iterations have run out); false after a
// failure. An execution error met earlier in the step must not hide one: the
// well would go on with the end values of a failed integration.
bool AxisWell::riser(int4 idir, real8 w, int4 nriser, bool production_head) {
  if (idir != 0) {
    auto& mcc = s_.mcc;
    const bool failed_before = mcc.errexe;
    mcc.errexe = false;
    welris(s_, i_, idir, w);
    const bool failed = mcc.errexe;
    mcc.errexe = failed_before || failed;
    if (!failed) {
      // No density iteration here: every integration is of the first pass.
      riser_iteration_rows(s_, i_, 1, nriser, w, production_head);
      return true;
    }
  }
  for (Unit u : {Unit::Owel, Unit::Clog}) write(s_.io[u], kFmtUnitWords, kWellNoCap, i_, kRiserFailed, kItime, s_.mcv.itime);
  flag_execution_error(s_.mcc, kFlagRiser);
  return false;
}

// The layer flows the bore profile and its conductances start from.
void AxisWell::layer_flows() {
  auto& mcw = s_.mcw;
  for (int4 k = kb_; k <= kt_; ++k) mcw.dqwdpl(layer(k)) = 0;
  if (shared_by_mobility(code_) || (!held_ && dir_ == Dir::Injection)) {
    for (int4 k = kb_; k <= kt_; ++k)
      mcw.qwlyr(layer(k)) = mob_(k) > 0 && mobility_ > 0 ? rate_ * mob_(k) / mobility_ : 0;
    return;
  }
  // Otherwise the flows of the last flow solve, those of a producing well
  // only while they still produce.
  real8 sum = 0;
  for (int4 k = kb_; k <= kt_; ++k) sum += mcw.qwlyr(layer(k));
  if (held_ || (dir_ == Dir::Production && sum < 0)) return;
  for (int4 k = kb_; k <= kt_; ++k) mcw.qwlyr(layer(k)) = mcw.qflyr(layer(k)) = 0;
}

void AxisWell::bore_conductances() {
  auto& mcw = s_.mcw;
  const auto& z = s_.mcn.z;
  // Mass flow up the bore through the section above layer k: what the
  // layers below it take from the formation.
  real8 up = 0;
  for (int4 k = kb_; k < kt_; ++k) {
    up -= mcw.qflyr(layer(k));
    const int4 a = layer(k);
    const int4 b = a + 1;
    mcw.tfw(k) = bore_conductance(s_, up, 0.5 * (mcw.pwk(a) + mcw.pwk(b)), 0.5 * (mcw.twk(a) + mcw.twk(b)),
                                  0.5 * (mcw.cwk(a) + mcw.cwk(b)), 0.5 * (mcw.denwk(a) + mcw.denwk(b)),
                                  z(k + 1) - z(k));
  }
}

Outcome AxisWell::compute_once() {
  auto& mcw = s_.mcw;
  auto& mcc = s_.mcc;
  const auto& mcv = s_.mcv;
  // Heat and solute go with the fluid: a layer that the passes below give no
  // flow (a well without a rate, an injecting one without volume) carries
  // none, whatever it carried at the last step.
  for (int4 k = 1; k <= s_.mcg.nz; ++k) {
    if (mcc.heat) mcw.qhlyr(layer(k)) = 0;
    if (mcc.solute) mcw.qslyr(layer(k)) = 0;
  }
  mobility_ = 0;
  for (int4 k = kb_; k <= kt_; ++k) {
    const int4 m = cell(k);
    mob_(k) = mcw.wi(layer(k)) / mcv.vis(m);
    if (s_.mcb.fresur) mob_(k) *= mcv.frac(m);
    if (mob_(k) > 0) mobility_ += mob_(k);
  }
  const bool rate_code = code_ != 20 && code_ != 40;
  rate_ = rate_code ? mcw.qwv(i_) : 0;
  ptop_ = mcw.pwk(layer(kt_));
  real8 pd = ptop_;
  if (!datum(pd)) return Outcome::Unstored;
  if (held_ && code_ != 30 && code_ != 50) {
    // The way the well flowed last, or from the pressures when it stood.
    if (std::abs(qwm_old_) >= kSmallWellRate)
      dir_ = qwm_old_ > 0 ? Dir::Injection : Dir::Production;
    else
      dir_ = pd > ptop_ ? Dir::Injection : (pd < ptop_ ? Dir::Production : Dir::None);
  } else {
    dir_ = std::abs(rate_) < kSmallWellRate ? Dir::None : (rate_ > 0 ? Dir::Injection : Dir::Production);
  }
  layer_flows();

  // The datum fluid and the bore profile.
  const int4 lt = layer(kt_);
  real8 td = mcw.twk(lt), cd = mcw.cwk(lt), hd = mcw.ehwk(lt), rhod = mcw.denwk(lt);
  BorePass b;
  b.well = i_;
  real8 volume = 0;
  for (int4 k = kb_; k <= kt_; ++k) volume += mcw.qwlyr(layer(k));
  if (dir_ == Dir::Injection) {
    if (mcc.heat) td = mcw.twsrkt(i_);
    if (mcc.solute) cd = mcw.cwkt(i_);
    if (mcc.heat) {
      bool flag = false;
      hd = ehoftp(s_, td, pd, flag);
      if (flag) {
        write(s_.io[Unit::Clog], kFmtFailure, kEnthalpyFailure, kInjectionWell, i_);
        flag_execution_error(mcc, kFlagEnthalpy);
        return Outcome::Stop;
      }
    }
    rhod = fluid_density(s_.mcp, pd, td, cd);
  }
  if (dir_ == Dir::Injection && volume > 0) {
    b.pd = pd;
    b.td = td;
    b.cd = cd;
    b.hd = hd;
    b.s0 = -rhod * volume;
    b.s = b.s0;
    b.h = b.s0 * hd;
    b.c = b.s0 * cd;
    if (!bore_injection_pass(s_, b, BoreCaller::Wellsc)) return Outcome::Stop;
  } else if (dir_ == Dir::Production) {
    if (!bore_production_pass(s_, b, BoreCaller::Wellsc)) return Outcome::Stop;
    rhod = mcw.denwk(lt);
    td = mcw.twk(lt);
    cd = mcw.cwk(lt);
    hd = mcw.ehwk(lt);
  } else {
    for (int4 k = kb_; k <= kt_; ++k) {
      const int4 l = layer(k);
      mcw.qflyr(l) = 0;
      mcw.denwk(l) = fluid_density(s_.mcp, mcw.pwk(l), mcw.twk(l), mcw.cwk(l));
    }
  }
  if (b.approx) {
    write(s_.io[Unit::Owel], kFmtPoor, kPoor1, kPoor2);
    flag_warning(mcc, kFlagPoorProfile);
  }
  // A producing well whose bore ends flowing down takes no part in the step.
  const bool reversed = dir_ == Dir::Production && b.s < 0 && !held_ && (code_ == 10 || code_ >= 20);
  if (reversed) shut_in_well(s_, i_, shut_);

  for (int4 k = 1; k <= s_.mcg.nz; ++k) mcw.tfw(k) = 0;
  if (!shared_by_mobility(code_)) bore_conductances();

  // Store. A held well's rate comes from the flow solve (wbcflo); until then
  // it keeps the last one.
  if (shared_by_mobility(code_)) {
    mcw.qwm(i_) = 0;
    for (int4 k = kb_; k <= kt_; ++k) mcw.qwm(i_) += mcw.qflyr(layer(k));
  } else if (held_) {
    mcw.qwm(i_) = qwm_old_;
  } else {
    mcw.qwm(i_) = dir_ == Dir::None || reversed ? 0 : rhod * rate_;
  }
  mcw.pwkt(i_) = pd;
  if (mcc.heat) {
    mcw.ehwkt(i_) = mcw.ehwk(lt) = hd;
    mcw.twkt(i_) = mcw.twk(lt) = td;
  }
  if (mcc.solute) mcw.cwkt(i_) = mcw.cwk(lt) = cd;
  return Outcome::Stored;
}

// The well's terms in the explicit side of the flow equation.
void AxisWell::explicit_terms() {
  auto& mcw = s_.mcw;
  auto& rf = s_.mcm.rf;
  const auto& mcv = s_.mcv;
  const auto& z = s_.mcn.z;
  const real8 theta = s_.mcp.fdtmth;
  if (shared_by_mobility(code_)) {
    for (int4 k = kb_; k <= kt_; ++k) rf(cell(k)) += theta * mcw.qflyr(layer(k));
    return;
  }
  // The bore flow at level n, at full weight like the flows between cells.
  for (int4 k = kb_; k < kt_; ++k) {
    const int4 m = cell(k);
    const int4 mu = cell(k + 1);
    const real8 f =
        -mcw.tfw(k) * ((mcv.p(mu) - mcv.p(m)) + s_.mcp.gz * mcw.denwk(layer(k)) * (z(k + 1) - z(k)));
    rf(mu) += f;
    rf(m) -= f;
  }
  // The rate at the top cell, time-weighted, unless the cell is held; rhsn
  // has put in the level-n part for some codes.
  const bool level_n_in = axis_rate_at_level_n(mcw.wqmeth(i_));
  const int4 top = cell(kt_);
  if (held_) {
    if (level_n_in) rf(top) -= (1 - theta) * qwm_old_;
  } else {
    rf(top) += theta * mcw.qwm(i_);
    if (!level_n_in) rf(top) += (1 - theta) * qwm_old_;
  }
}

bool AxisWell::compute(int4 i) {
  auto& mcw = s_.mcw;
  const auto& mcv = s_.mcv;
  i_ = i;
  kb_ = mcw.lcbw(i);
  kt_ = mcw.lctw(i);
  base_ = (i - 1) * s_.mcg.nz;
  code_ = std::abs(mcw.wqmeth(i)) % 100;
  qwm_old_ = mcw.qwm(i);
  held_ = false;
  if (code_ == 0) {
    for (int4 k = 1; k <= s_.mcg.nz; ++k) {
      const int4 l = layer(k);
      mcw.qwlyr(l) = mcw.qflyr(l) = mcw.dqwdpl(l) = 0;
      mcw.qhlyr(l) = mcw.qslyr(l) = 0;
    }
    mcw.cwatch = false;
    return true;
  }
  if (kt_ < kb_) return true;
  if (mcv.itime == 0) {
    // The bore starts from its cells.
    for (int4 k = kb_; k <= kt_; ++k) {
      const int4 l = layer(k);
      const int4 m = cell(k);
      mcw.pwk(l) = mcv.p(m);
      mcw.denwk(l) = mcv.den(m);
      if (s_.mcc.heat) {
        mcw.twk(l) = mcv.t(m);
        mcw.ehwk(l) = mcv.eh(m);
      }
      if (s_.mcc.solute) mcw.cwk(l) = mcv.c(m);
    }
  }
  bool watched = false;
  for (;;) {
    const Outcome outcome = compute_once();
    if (outcome == Outcome::Stop) return false;
    if (outcome == Outcome::Unstored) {
      mcw.cwatch = false;
      return true;
    }
    if (mass_fraction_watch(s_, i, dir_ == Dir::Production, shut_) && !watched) {
      watched = true;
      continue;
    }
    break;
  }
  explicit_terms();
  return true;
}

}  // namespace

void wellsc(Sim& s) {
  auto& mcw = s.mcw;
  mcw.nshut = 0;
  mcw.cwatch = false;
  Array1<real8> mob;
  Array1<int4> shut;
  AllocationGroup{"wellsc"}(mob, s.mcg.nz)(shut, std::max<int4>(mcw.nwel, 1));
  AxisWell well(s, mob, shut);
  for (int4 i = 1; i <= mcw.nwel; ++i)
    if (!well.compute(i)) return;
  shut_in_report(s, shut);
}

}  // namespace vorax
