// wellsr: the Cartesian wells: each one's rate or datum pressure, layer flows, riser, bore profile.
#include <algorithm>
#include <cassert>
#include <cmath>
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

// Method codes.
constexpr int4 kInactive = 0;
constexpr int4 kRate = 10;
constexpr int4 kRateByMobility = 11;
constexpr int4 kRateLimitedFraction = 12;
constexpr int4 kRateByMobilityLimitedFraction = 13;
constexpr int4 kDatumPressure = 20;
constexpr int4 kRateLimitedDatum = 30;
constexpr int4 kHeadPressure = 40;
constexpr int4 kRateLimitedHead = 50;

// Rates below this (m^3/s; the single-precision 1e-8) give no flow.
constexpr real8 kNoRate = 9.99999993922529e-09;
// Flow left at the bottom beyond this share of the datum rate (single-precision 0.01).
constexpr real8 kResidualShare = 0.009999999776482582;
constexpr real8 kRadiansPerDegree = 6.2831853071796 / 360;

const Format kFmtUnitWords{"(10X,A,I3,2A,I5)"};
constexpr std::string_view kWellNo = "Well no. ";
constexpr std::string_view kNoMobility1 = " has all zero mobility ";
constexpr std::string_view kNoMobility2 = "factors; WELLSR, ITIME =";
constexpr std::string_view kWellNoCap = "Well No. ";
constexpr std::string_view kRiserFailed1 = " riser calculation failed in WELLSR,";
constexpr std::string_view kDensityFailed1 = " did not converge on density in WELLSR";
constexpr std::string_view kItime = "; ITIME =";
const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};
constexpr std::string_view kEnthalpyFailure = "EHOFTP interpolation error in WELLSR, ";
constexpr std::string_view kInjectionWell = "Injection well no. ";
const Format kFmtResidual{"(10X,A,I4,A,A,I4,/,15X,A,1P,G10.2)"};
constexpr std::string_view kResidualWell = "Injection Well No. ";
constexpr std::string_view kResidualText = " has excess residual flow  ";
constexpr std::string_view kTimePlane = "; Time plane N =";
constexpr std::string_view kMassRate = " Mass flow rate =";
const Format kFmtPoor{"(10X,2A)"};
constexpr std::string_view kPoor1 = "Well density, enthalpy, and solute concentration ";
constexpr std::string_view kPoor2 = "may be poor approximations (WELLSR)";

enum class Dir { None, Injection, Production };

// Where the computation of a well goes on.
enum class At { Start, Rate, Layers, Store, Unstored, Stop };

bool rate_method(int4 m) {
  return m == kRate || m == kRateByMobility || m == kRateLimitedFraction || m == kRateByMobilityLimitedFraction ||
         m == kRateLimitedDatum || m == kRateLimitedHead;
}
bool shared_by_mobility(int4 m) { return m == kRateByMobility || m == kRateByMobilityLimitedFraction; }
bool pressure_method(int4 m) { return m == kDatumPressure || m == kHeadPressure; }

// The next datum pressure for a riser that missed its target: a secant on
// the miss r(pd) from the last two passes, the slope `slope0` (the miss's
// change with the datum pressure when the rate stays) at the first pass or
// when the secant points the wrong way.
struct Secant {
  bool have = false;
  real8 pd = 0, miss = 0;
  real8 next(real8 pd_now, real8 miss_now, real8 slope0) {
    real8 slope = slope0;
    if (have && pd_now != pd) {
      const real8 sec = (miss_now - miss) / (pd_now - pd);
      if (std::isfinite(sec) && sec * slope0 > 0 && std::abs(sec) >= 1e-3 * std::abs(slope0)) slope = sec;
    }
    have = true;
    pd = pd_now;
    miss = miss_now;
    return pd_now - miss_now / slope;
  }
};

class WellComputation {
 public:
  WellComputation(Sim& s, Array1<real8>& mob, Array1<int4>& shut) : s_(s), mob_(mob), shut_(shut) {}

  // False when the routine must end (the remaining wells are not computed).
  bool compute(int4 i);

 private:
  int4 layer(int4 k) const { return (i_ - 1) * s_.mcg.nz + k; }
  int4 cell(int4 k) const { return s_.mcg.cellno(s_.mcw.iw(i_), s_.mcw.jw(i_), k); }
  void set_up();
  void start_values();
  void select_datum_fluid();
  void datum_from_rate();
  void layer_flows();
  At profile();
  At density_pass();
  At surface_iteration();
  At production_riser();
  At head_pressure_riser();
  void store();
  void shut_in();
  bool fail_riser_count();
  void fail(int4 flag, std::string_view text);
  bool riser(int4 idir, real8 w, bool production_head);

  Sim& s_;
  Array1<real8>& mob_;
  Array1<int4>& shut_;

  int4 i_ = 0;
  int4 kb_ = 0, kt_ = 0;
  int4 meth_ = 0;          // the method this step; 50 may become 40
  bool switched_ = false;  // 50 has become 40 in this call
  real8 r_ = 0;            // volumetric rate, injection positive
  real8 rspec_ = 0;        // the specified rate
  real8 mobility_ = 0;     // sum of the positive layer mobilities
  real8 pd_ = 0, td_ = 0, cd_ = 0, hd_ = 0, rhod_ = 0;
  real8 ptop_ = 0;  // bore pressure of the top layer left by the last step
  real8 head_ = 0;  // well-head pressure
  bool have_head_ = false;
  Dir dir_ = Dir::None;
  int4 npass_ = 1, nriser_ = 1;
  bool limited_ = false;
  BorePass b_;
  Secant secant_;
};

void WellComputation::set_up() {
  auto& mcw = s_.mcw;
  const int4 code = mcw.wqmeth(i_);
  mcw.wrcalc = std::abs(code) >= kHeadPressure;
  for (int4 k = 1; k <= s_.mcg.nz; ++k) {
    const int4 l = layer(k);
    mcw.qwlyr(l) = 0;
    mcw.qflyr(l) = 0;
    mcw.dqwdpl(l) = 0;
    if (s_.mcc.heat) mcw.qhlyr(l) = 0;
    if (s_.mcc.solute) mcw.qslyr(l) = 0;
  }
}

void WellComputation::start_values() {
  auto& mcw = s_.mcw;
  const bool first_step = s_.mcv.itime == 0;
  ptop_ = mcw.pwk(layer(kt_));
  npass_ = 1;
  nriser_ = 1;
  limited_ = false;
  have_head_ = false;
  secant_ = {};
  rspec_ = mcw.qwv(i_);
  if (rate_method(meth_)) {
    r_ = rspec_;
    pd_ = ptop_;
    if (meth_ == kRateLimitedHead) mcw.twsur(i_) = mcw.twsrkt(i_);
  } else if (meth_ == kDatumPressure) {
    pd_ = mcw.pwkt(i_);
  } else {
    assert(meth_ == kHeadPressure);
    mcw.twsur(i_) = mcw.twsrkt(i_);
    if (first_step) {
      const real8 column =
          s_.mcp.gz * mcw.denwk(layer(kt_)) * mcw.wrisl(i_) * std::cos(mcw.wrangl(i_) * kRadiansPerDegree);
      mcw.dengl = column;
      pd_ = mcw.pwsurs(i_) + column;
    } else {
      pd_ = mcw.pwkt(i_);
    }
    head_ = mcw.pwsurs(i_);
    have_head_ = true;
  }
  if (pressure_method(meth_)) {
    if (pd_ > ptop_)
      dir_ = Dir::Injection;
    else if (pd_ < ptop_)
      dir_ = Dir::Production;
    else
      // No difference to go by: the way the well flowed last.
      dir_ = mcw.qwm(i_) > 0 ? Dir::Injection : Dir::Production;
  } else {
    dir_ = std::abs(r_) < kNoRate ? Dir::None : (r_ > 0 ? Dir::Injection : Dir::Production);
  }
  select_datum_fluid();
}

// The datum's fluid: the injected fluid when injecting, else the bore's at the top layer.
void WellComputation::select_datum_fluid() {
  const auto& mcw = s_.mcw;
  const int4 lt = layer(kt_);
  if (dir_ == Dir::Injection) {
    td_ = mcw.twsrkt(i_);
    cd_ = mcw.cwkt(i_);
  } else {
    td_ = mcw.twk(lt);
    cd_ = mcw.cwk(lt);
    hd_ = mcw.ehwk(lt);
  }
  if (!s_.mcc.heat) td_ = mcw.twk(lt);
  if (!s_.mcc.solute) cd_ = mcw.cwk(lt);
  rhod_ = fluid_density(s_.mcp, pd_, td_, cd_);
}

// The datum pressure at which the pressure-driven layer flows add up to the rate.
void WellComputation::datum_from_rate() {
  const auto& mcw = s_.mcw;
  const auto& z = s_.mcn.z;
  const real8 g = s_.mcp.gz;
  real8 sum = 0;
  real8 column = 0;  // A(k): twice the mean bore density times the height, from kt down
  for (int4 k = kt_; k >= kb_; --k) {
    if (k < kt_) column += (mcw.denwk(layer(k)) + mcw.denwk(layer(k + 1))) * (z(k + 1) - z(k));
    if (mob_(k) > 0) sum += mob_(k) * (s_.mcv.p(cell(k)) - g / 2 * column);
  }
  pd_ = (sum + r_) / mobility_;
  if (meth_ == kRateLimitedDatum) {
    const real8 limit = mcw.pwkts(i_);
    if (dir_ == Dir::Injection && pd_ >= limit) pd_ = limit;
    if (dir_ == Dir::Production && pd_ <= limit) pd_ = limit;
    limited_ = pd_ == limit;
  }
}

void WellComputation::layer_flows() {
  auto& mcw = s_.mcw;
  const auto& z = s_.mcn.z;
  const real8 g = s_.mcp.gz;
  const bool share = shared_by_mobility(meth_) || (s_.mcv.itime == 0 && rate_method(meth_));
  mcw.pwk(layer(kt_)) = pd_;
  for (int4 k = kt_ - 1; k >= kb_; --k)
    mcw.pwk(layer(k)) =
        mcw.pwk(layer(k + 1)) + (z(k + 1) - z(k)) * g / 2 * (mcw.denwk(layer(k + 1)) + mcw.denwk(layer(k)));
  real8 sum = 0;
  for (int4 k = kb_; k <= kt_; ++k) {
    const int4 l = layer(k);
    mcw.qwlyr(l) = 0;
    mcw.dqwdpl(l) = 0;
    if (!(mob_(k) > 0)) continue;
    if (share) {
      mcw.qwlyr(l) = r_ * mob_(k) / mobility_;
    } else {
      mcw.qwlyr(l) = mob_(k) * (mcw.pwk(l) - s_.mcv.p(cell(k)));
      mcw.dqwdpl(l) = -mob_(k);
    }
    sum += mcw.qwlyr(l);
  }
  if (pressure_method(meth_)) {
    r_ = sum;
    const Dir before = dir_;
    dir_ = std::abs(r_) < kNoRate ? Dir::None : (r_ > 0 ? Dir::Injection : Dir::Production);
    if (dir_ != before && dir_ != Dir::None) select_datum_fluid();
  }
}

// The bore profile in the direction of flow.
At WellComputation::profile() {
  auto& mcw = s_.mcw;
  auto& mcc = s_.mcc;
  b_ = BorePass{};
  b_.well = i_;
  b_.pd = pd_;
  b_.td = td_;
  b_.cd = cd_;
  if (dir_ == Dir::Injection) {
    if (mcc.heat) {
      bool flag = false;
      hd_ = ehoftp(s_, td_, pd_, flag);
      if (flag) {
        write(s_.io[Unit::Clog], kFmtEnthalpyFailure, kEnthalpyFailure, kInjectionWell, i_);
        flag_execution_error(mcc, kFlagEnthalpy);
        return At::Stop;
      }
    }
    rhod_ = fluid_density(s_.mcp, pd_, td_, cd_);
    b_.hd = hd_;
    b_.s0 = -rhod_ * r_;
    b_.s = b_.s0;
    b_.h = b_.s0 * hd_;
    b_.c = b_.s0 * cd_;
    if (!bore_injection_pass(s_, b_, BoreCaller::Wellsr)) return At::Stop;
    if (!limited_ && std::abs(b_.s / b_.s0) > kResidualShare) {
      write(s_.io[Unit::Owel], kFmtResidual, kResidualWell, i_, kResidualText, kTimePlane, s_.mcv.itime, kMassRate,
            b_.s);
      b_.approx = true;
    }
  } else if (dir_ == Dir::Production) {
    if (!bore_production_pass(s_, b_, BoreCaller::Wellsr)) return At::Stop;
    const int4 lt = layer(kt_);
    rhod_ = mcw.denwk(lt);
    if (mcc.heat) {
      td_ = mcw.twk(lt);
      hd_ = mcw.ehwk(lt);
    }
    if (mcc.solute) cd_ = mcw.cwk(lt);
  }
  if (b_.approx) {
    write(s_.io[Unit::Owel], kFmtPoor, kPoor1, kPoor2);
    flag_warning(mcc, kFlagPoorProfile);
  }
  // Only method 11 takes its one pass; 13 shares the rate too, but its bore
  // densities settle like those of the other rate methods.
  if (meth_ == kRateByMobility) return At::Store;
  if (dir_ == Dir::Production && b_.s < 0) {
    shut_in();
    return At::Store;
  }
  return density_pass();
}

At WellComputation::density_pass() {
  auto& mcw = s_.mcw;
  if (dir_ != Dir::None) {
    bool changed = false;
    for (int4 k = kb_; k <= kt_; ++k) {
      const int4 l = layer(k);
      if (std::abs(mcw.udenw(k) - mcw.denwk(l)) > s_.mcc.tolden * std::abs(mcw.denwk(l))) changed = true;
      mcw.denwk(l) = mcw.udenw(k);
    }
    if (changed) {
      npass_ += 1;
      if (npass_ >= mcw.mxitqw) {
        fail(kFlagDensity, kDensityFailed1);
        return At::Unstored;
      }
      return pressure_method(meth_) ? At::Layers : At::Rate;
    }
  }
  if (dir_ == Dir::None) return At::Store;
  if (meth_ == kRateLimitedHead) return dir_ == Dir::Production ? production_riser() : At::Store;
  if (meth_ == kHeadPressure) return head_pressure_riser();
  return At::Store;
}

// False when the integration failed. An execution error met before (by an
// earlier well) must not hide it: the well would go on with the end values
// of another riser.
bool WellComputation::riser(int4 idir, real8 w, bool production_head) {
  auto& mcc = s_.mcc;
  const bool failed_before = mcc.errexe;
  mcc.errexe = false;
  welris(s_, i_, idir, w);
  const bool failed = mcc.errexe;
  mcc.errexe = failed_before || failed;
  riser_iteration_rows(s_, i_, npass_, nriser_, w, production_head);
  return !failed;
}

// Inlet temperature and mass fraction of a riser in runs without heat or solute.
real8 riser_temperature(const Sim& s, real8 t) { return s.mcc.heat ? t : s.mcp.t0h; }
real8 riser_fraction(const Sim& s, real8 c) { return s.mcc.solute ? c : s.mcp.w0; }

// A rate-limited well that injects: the well-head pressure at which the
// riser, carrying the specified rate of well-head fluid down, arrives at
// the datum pressure of that rate.
At WellComputation::surface_iteration() {
  auto& mcw = s_.mcw;
  const real8 length = mcw.wrisl(i_);
  real8 ps = pd_ - s_.mcp.gz * mcw.denwk(layer(kt_)) * length * std::cos(mcw.wrangl(i_) * kRadiansPerDegree);
  real8 w = 0;
  for (;;) {
    mcw.p00 = ps;
    mcw.t00 = riser_temperature(s_, mcw.twsur(i_));
    mcw.c00 = riser_fraction(s_, mcw.cwkt(i_));
    w = -fluid_density(s_.mcp, ps, mcw.t00, mcw.c00) * rspec_;
    if (!riser(-1, w, false)) return At::Unstored;
    if (riser_settled(mcw, pd_ - mcw.pwrend, pd_)) break;
    nriser_ += 1;
    if (fail_riser_count()) return At::Unstored;
    ps += pd_ - mcw.pwrend;
  }
  hd_ = mcw.ehwend;
  rhod_ = fluid_density(s_.mcp, mcw.pwrend, mcw.twrend, mcw.c00);
  r_ = -w / rhod_;
  head_ = ps;
  have_head_ = true;
  if (mcw.pwsurs(i_) <= ps && !switched_) {
    // The well head would have to exceed its limit: the limit holds instead.
    switched_ = true;
    meth_ = kHeadPressure;
    return At::Start;
  }
  pd_ = mcw.pwrend;
  if (s_.mcc.heat) td_ = mcw.twrend;
  return At::Layers;
}

// A rate-limited well that produces: up the riser at the rate; the well head
// at or below its limit makes the limit hold instead. The rate is kept at
// the well head: the datum rate follows the densities.
At WellComputation::production_riser() {
  auto& mcw = s_.mcw;
  const real8 w = b_.s;
  mcw.p00 = pd_;
  mcw.t00 = riser_temperature(s_, td_);
  mcw.c00 = riser_fraction(s_, cd_);
  if (!riser(1, w, true)) return At::Unstored;
  head_ = mcw.pwrend;
  have_head_ = true;
  if (mcw.pwsurs(i_) >= mcw.pwrend && !switched_) {
    switched_ = true;
    meth_ = kHeadPressure;
    return At::Start;
  }
  const real8 at_head = -w / fluid_density(s_.mcp, mcw.pwrend, mcw.twrend, mcw.c00);
  if (std::abs(at_head - rspec_) <= mcw.tolqw * std::abs(rspec_)) return At::Store;
  nriser_ += 1;
  if (fail_riser_count()) return At::Unstored;
  r_ *= rspec_ / at_head;
  return At::Rate;
}

// A well driven by its well-head pressure: the riser between the well head
// and the datum at the rate of the layers, the datum pressure moved until
// both ends agree.
At WellComputation::head_pressure_riser() {
  auto& mcw = s_.mcw;
  real8 w = 0;
  if (dir_ == Dir::Injection) w = b_.s0;
  if (dir_ == Dir::Production) w = b_.s;
  if (dir_ == Dir::None || std::abs(w) < kNoRate) return At::Store;
  head_ = mcw.pwsurs(i_);
  have_head_ = true;
  if (dir_ == Dir::Injection) {
    mcw.p00 = mcw.pwsurs(i_);
    mcw.t00 = riser_temperature(s_, mcw.twsur(i_));
    mcw.c00 = riser_fraction(s_, mcw.cwkt(i_));
    if (!riser(-1, w, false)) return At::Unstored;
    const real8 miss = mcw.pwrend - pd_;
    if (s_.mcc.heat) td_ = mcw.twrend;
    if (riser_settled(mcw, miss, pd_)) {
      if (s_.mcc.heat) hd_ = mcw.ehwend;
      pd_ = mcw.pwrend;
      return At::Store;
    }
    nriser_ += 1;
    if (fail_riser_count()) return At::Unstored;
    // The datum the riser arrives at, or the secant through the last two when
    // the layers' rate pulls it back and forth.
    pd_ = secant_.next(pd_, miss, -1);
    return At::Layers;
  }
  mcw.p00 = pd_;
  mcw.t00 = riser_temperature(s_, td_);
  mcw.c00 = riser_fraction(s_, cd_);
  if (!riser(1, w, false)) return At::Unstored;
  const real8 miss = mcw.pwrend - mcw.pwsurs(i_);
  if (riser_settled(mcw, miss, mcw.pwsurs(i_))) return At::Store;
  nriser_ += 1;
  if (fail_riser_count()) return At::Unstored;
  // The well head follows the datum one for one while the rate stays.
  pd_ = secant_.next(pd_, miss, 1);
  return At::Layers;
}

bool WellComputation::fail_riser_count() {
  if (nriser_ <= s_.mcw.mxitqw) return false;
  fail(kFlagRiser, kRiserFailed1);
  return true;
}

void WellComputation::fail(int4 flag, std::string_view text) {
  for (Unit u : {Unit::Owel, Unit::Clog}) write(s_.io[u], kFmtUnitWords, kWellNoCap, i_, text, kItime, s_.mcv.itime);
  flag_execution_error(s_.mcc, flag);
}

void WellComputation::shut_in() {
  shut_in_well(s_, i_, shut_);
  b_.s = 0;
}

void WellComputation::store() {
  auto& mcw = s_.mcw;
  real8 sum = 0;
  for (int4 k = kb_; k <= kt_; ++k) sum += mcw.qflyr(layer(k));
  mcw.qwm(i_) = sum;
  mcw.pwkt(i_) = pd_;
  const int4 lt = layer(kt_);
  if (s_.mcc.heat) {
    mcw.ehwkt(i_) = hd_;
    mcw.ehwk(lt) = hd_;
    mcw.twkt(i_) = td_;
    mcw.twk(lt) = td_;
  }
  if (s_.mcc.solute) {
    mcw.cwkt(i_) = cd_;
    mcw.cwk(lt) = cd_;
  }
  if (have_head_) mcw.pwsur(i_) = head_;
}

bool WellComputation::compute(int4 i) {
  auto& mcw = s_.mcw;
  const auto& mcv = s_.mcv;
  i_ = i;
  kb_ = mcw.lcbw(i);
  kt_ = mcw.lctw(i);
  switched_ = false;
  bool watched = false;
  for (;;) {
    set_up();
    const int4 code = std::abs(mcw.wqmeth(i));
    if (code == kInactive) {
      mcw.cwatch = false;
      return true;
    }
    assert(rate_method(code) || pressure_method(code));
    meth_ = code;

    // Mobilities of the completion layers.
    mobility_ = 0;
    for (int4 k = 1; k <= s_.mcg.nz; ++k) mob_(k) = 0;
    for (int4 k = kb_; k <= kt_; ++k) {
      const int4 m = cell(k);
      mob_(k) = mcw.wi(layer(k)) / mcv.vis(m);
      if (s_.mcb.fresur) mob_(k) *= mcv.frac(m);
      if (mob_(k) > 0) mobility_ += mob_(k);
    }
    if (mcv.itime == 0) {
      // The bore starts from its cells.
      for (int4 k = kb_; k <= kt_; ++k) {
        const int4 l = layer(k);
        const int4 m = cell(k);
        mcw.denwk(l) = mcv.den(m);
        mcw.udenw(k) = mcv.den(m);
        mcw.pwk(l) = mcv.p(m);
        if (s_.mcc.heat) {
          mcw.twk(l) = mcv.t(m);
          mcw.ehwk(l) = mcv.eh(m);
        }
        if (s_.mcc.solute) mcw.cwk(l) = mcv.c(m);
      }
    }
    if (!(mobility_ > 0)) {
      for (Unit u : {Unit::Owel, Unit::Clog})
        write(s_.io[u], kFmtUnitWords, kWellNo, i, kNoMobility1, kNoMobility2, mcv.itime);
      flag_execution_error(s_.mcc, kFlagNoMobility);
      return false;
    }

    At at = At::Start;
    for (;;) {
      if (at == At::Start) {
        start_values();
        at = rate_method(meth_) ? At::Rate : At::Layers;
      }
      if (at == At::Rate) {
        datum_from_rate();
        if (meth_ == kRateLimitedHead && dir_ == Dir::Injection) {
          at = surface_iteration();
          if (at != At::Layers) continue;
        }
        at = At::Layers;
      }
      if (at == At::Layers) {
        layer_flows();
        at = profile();
        continue;
      }
      break;
    }
    if (at == At::Stop) return false;
    if (at == At::Unstored) {
      mcw.cwatch = false;
      return true;
    }
    store();

    // The produced mass fraction against its limit.
    if (mass_fraction_watch(s_, i, dir_ == Dir::Production, shut_) && !watched) {
      watched = true;
      continue;
    }
    return true;
  }
}

}  // namespace

void wellsr(Sim& s) {
  auto& mcw = s.mcw;
  mcw.nshut = 0;
  mcw.cwatch = false;
  Array1<real8> mob;
  Array1<int4> shut;
  AllocationGroup{"wellsr"}(mob, s.mcg.nz)(shut, std::max<int4>(mcw.nwel, 1));
  WellComputation wc(s, mob, shut);
  for (int4 i = 1; i <= mcw.nwel; ++i)
    if (!wc.compute(i)) return;

  shut_in_report(s, shut);
}

}  // namespace vorax
