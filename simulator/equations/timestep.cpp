// timestep: starts a time step: its number, its length (automatic or given) landed on due times.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/equations/equations.h"
#include "simulator/model/captions.h"
#include "simulator/model/print_control.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtBeginning{"(/,1X,A,I6)"};
constexpr std::string_view kBeginning = "Beginning time step no. ";
const Format kFmtLengthTerminal{"(/,5X,A,1P,G12.4,2X,A)"};
constexpr std::string_view kLengthTerminal = "Current time step length ..........";
const Format kFmtLengthLog{"(/,5X,A60,1P,G12.4,2X,A)"};
constexpr std::string_view kLengthLog = "Current time step length ";

// A largest change at or below this share of its target lengthens the step:
// the single-precision 0.9.
constexpr real8 kLengthenShare = 0.8999999761581421;
// Largest changes below this count as this, so that no change gives no division by zero.
constexpr real8 kLeastChange = 1e-10;
// The step at most doubles from one step to the next.
constexpr real8 kGrowth = 2;
// A step ending this share of its length short of the change time (output
// time) is moved onto it.
constexpr real8 kChangeReach = 0.2;
constexpr real8 kOutputReach = 0.1;
// The solution-method print time matches the time within this, in user units.
constexpr real8 kPrintMatch = 1e-6;
// 1 + 2^-52: the driver's test of a change time reached.
constexpr real8 kChangeTimeFactor = 1.0000000000000002;

// The step that brings the largest change `change` to its target.
real8 candidate(real8 deltim, real8 change, real8 target) {
  const real8 m = std::max(std::abs(change), kLeastChange);
  if (m > target || m <= kLengthenShare * target) return deltim * target / m;
  return deltim;
}

bool step_length_due(const Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  if (mcc.prislm == 0) return false;
  if (mcv.time >= mcc.timchg) return true;
  if (mcc.prislm > 0) return std::abs(mcc.timprslm - mcv.time * s.mcp.cnvtmi * kPrintTimeFactor) <= kPrintMatch;
  const real8 every = std::trunc(-mcc.prislm);
  // An interval of less than one step has no whole number of steps: every step.
  if (every < 1) return true;
  return std::fmod(static_cast<real8>(mcv.itime), every) == 0;
}

void automatic_length(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const real8 dp = candidate(mcv.deltim, mcv.dpmax, mcc.dptas);
  const real8 dt = mcc.heat ? candidate(mcv.deltim, mcv.dtmax, mcc.dttas) : mcc.dtimmx;
  const real8 dc = mcc.solute ? candidate(mcv.deltim, mcv.dcmax, mcc.dctas) : mcc.dtimmx;
  real8 length = std::max(mcc.dtimmn, std::min({dp, dt, dc, kGrowth * mcv.deltim, mcc.dtimmx}));
  if (s.mcw.nshut >= 1) {
    length = mcc.dtimmn;
    mcc.jtime = 1;
  } else {
    mcc.jtime += 1;
  }
  real8 units = length * mcp.cnvtmi;
  if (units > 1) units = std::round(units);
  mcv.deltim = units * mcp.cnvtm;
}

// Shortens the step to end on the change time or the earliest due output
// time. Only a time still ahead is a target: an output time already passed,
// or reached within rounding, would give a step of no or negative length.
void land(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const real8 a = mcc.timchg * mcp.cnvtmi;
  const real8 b = mcc.timprtnxt;
  const real8 e = (mcv.time + mcv.deltim) * mcp.cnvtmi;
  const real8 l = mcv.deltim * mcp.cnvtmi;
  const bool change_ahead = mcc.timchg > mcv.time * kChangeTimeFactor;
  const bool output_ahead = b > mcv.time * mcp.cnvtmi * kPrintTimeFactor;
  if (output_ahead && !(b > a && change_ahead)) {
    if (std::abs(e - b) <= kOutputReach * l || e > b) {
      mcv.dtmsav = mcv.deltim;
      mcv.deltim = b * mcp.cnvtm - mcv.time;
    }
  } else if (change_ahead) {
    if (std::abs(e - a) <= kChangeReach * l || e > a) {
      if (!mcc.autots) mcv.dtmsav = mcv.deltim;
      mcv.deltim = mcc.timchg - mcv.time;
    }
  }
}

}  // namespace

void timestep(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  mcv.itime += 1;
  const bool report = step_length_due(s);
  write(s.term.out(), kFmtBeginning, kBeginning, mcv.itime);
  write(s.io[Unit::Clog], kFmtBeginning, kBeginning, mcv.itime);

  // A repeat after a rejection starts from the length that failed, not from
  // a full length saved when that attempt was shortened to land on a time:
  // the repeat would otherwise land on the same time with the same length.
  if (mcc.ntsfal > 0) mcv.dtmsav = 0;
  if (mcv.dtmsav > 0) {
    mcv.deltim = mcv.dtmsav;
    mcv.dtmsav = 0;
  }
  mcc.tsfail = false;
  if (mcc.autots && mcc.jtime + 1 >= 3) {
    automatic_length(s);
  } else {
    mcc.jtime += 1;
  }
  land(s);

  if (report) {
    const real8 length = mcv.deltim * s.mcp.cnvtmi;
    const std::string unit = time_unit_in_parentheses(s.mcch);
    write(s.term.out(), kFmtLengthTerminal, kLengthTerminal, length, unit);
    write(s.io[Unit::Clog], kFmtLengthLog, dotted(s.mcch, kLengthLog, 60), length, unit);
  }
}

}  // namespace vorax
