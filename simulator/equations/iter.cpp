// iter: the outer iteration of a step: flow, heat and solute solves until the density settles.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/equations/assembly.h"
#include "simulator/equations/equations.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/stage_calls.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtSolve{"(10X,A,I2,A,I2)"};
constexpr std::string_view kEquationNo = "Equation no.";
constexpr std::string_view kIterationNo = "; Iteration no.";
const Format kFmtDensityChange{"(15X,A,1P,G14.5)"};
constexpr std::string_view kDensityFromTemperature = "Maximum density change from temperature: DENCHT";
constexpr std::string_view kDensityFromSolute = "Maximum density change from solute: DENCHC";
const Format kFmtPassLimit{
    "(/,/,10X,'Maximum Number(',I4,') of Iterations Reached',' for P,T,C Loop',/,15X,"
    "'Calculating for time =',1P,G12.5,2X,'(',A,')',/,/)"};
const Format kFmtWellBoreLimit{
    "(/,/,10X,'Maximum No.(',I4,') of Iterations Reached',' for Well Bore Pressure Loop',/,15X,"
    "'Calculating for Time =',1P,G12.5,'  (',A,')',/)"};
const Format kFmtPrintout{"(/,10X,A)"};
constexpr std::string_view kPrintoutFollows = "A printout of current data follows";
constexpr std::string_view kPrintoutDone = "A printout of current data was done";

// With automatic steps, a change above this many times its target rejects
// the step at once.
constexpr real8 kEarlyRejectionFactor = 1.5;

void announce_solve(Sim& s) {
  const auto& mcc = s.mcc;
  const std::string text = ", " + std::string(s.mcch.eqlbl(mcc.ieq).trimmed()) + std::string(kIterationNo);
  write(s.term.out(), kFmtSolve, kEquationNo, mcc.ieq, text, mcc.itrn);
  write(s.io[Unit::Clog], kFmtSolve, kEquationNo, mcc.ieq, text, mcc.itrn);
}

void solve(Sim& s) {
  asembl(s);
  aplbci(s);
  if (s.mcc.errexe) return;  // a failed enthalpy lookup leaves nothing worth solving
  auto& w = s.mcs2;
  w.factored.serve(factorisation_reuse_can_serve(s));
  switch (s.mcc.slmeth) {
    case 1:
      tfrds(s, w.diagra, w.envlra, w.envura);
      break;
    case 3:
    case 5:
      gcgris(s, w.ap, w.bbp, w.rr, w.sss, w.xx, w.ww, w.zz, w.sumfil);
      break;
    default:
      break;
  }
}

// The solution of the last solve into the change array x. Returns the
// largest change between the previous and the new iterate over all cells;
// xmax becomes the largest change over the wet cells.
real8 unpack(Sim& s, Array1<real8>& x, real8& xmax) {
  const auto& rhs = s.mcm.rhs;
  const auto& mrno = s.mcs.mrno;
  const auto& frac = s.mcv.frac;
  real8 moved = 0;
  real8 largest = 0;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    const real8 v = rhs(mrno(m));
    moved = std::max(moved, std::abs(v - x(m)));
    x(m) = v;
    if (frac(m) > 0) largest = std::max(largest, std::abs(v));
  }
  xmax = largest;
  return moved;
}

bool reject_early(const Sim& s, real8 largest, real8 target) {
  const auto& mcc = s.mcc;
  return mcc.autots && mcc.jtime >= 3 && largest > kEarlyRejectionFactor * target;
}

void write_density_change(Sim& s, std::string_view text, real8 change) {
  write(s.term.out(), kFmtDensityChange, text, change);
  write(s.io[Unit::Clog], kFmtDensityChange, text, change);
}

void fail_pass_limit(Sim& s) {
  auto& mcc = s.mcc;
  mcc.tsfail = true;
  // Sub-passes count against the limit without advancing the pass number;
  // the step summary must still show the limit as exhausted.
  mcc.itrn = mcc.maxitn + 1;
  const real8 when = (s.mcv.time + s.mcv.deltim) * s.mcp.cnvtmi;
  const std::string_view unit = s.mcch.unittm.view();
  write(s.term.out(), kFmtPassLimit, mcc.maxitn, when, unit);
  write(s.io[Unit::Clog], kFmtPassLimit, mcc.maxitn, when, unit);
  write(s.io[Unit::Out], kFmtPassLimit, mcc.maxitn, when, unit);
  write(s.io[Unit::Out], kFmtPrintout, kPrintoutFollows);
  write(s.io[Unit::Clog], kFmtPrintout, kPrintoutDone);
  flag_execution_error(mcc, kFlagPassLimit);
}

void fail_well_bore_limit(Sim& s) {
  auto& mcc = s.mcc;
  const real8 when = (s.mcv.time + s.mcv.deltim) * s.mcp.cnvtmi;
  const std::string_view unit = s.mcch.unittm.view();
  write(s.term.out(), kFmtWellBoreLimit, mcc.maxitn, when, unit);
  write(s.io[Unit::Clog], kFmtWellBoreLimit, mcc.maxitn, when, unit);
  write(s.io[Unit::Out], kFmtWellBoreLimit, mcc.maxitn, when, unit);
  write(s.io[Unit::Clog], kFmtPrintout, kPrintoutDone);
  mcc.errexe = true;
}

}  // namespace

void iter(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  auto& mcw = s.mcw;
  const auto& mcp = s.mcp;

  mcc.errexe = false;
  mcv.dp.fill(0);
  mcv.dt.fill(0);
  mcv.dc.fill(0);
  for (int4 l = 1; l <= mcw.nwel; ++l) mcw.dpwkt(l) = 0;
  // The boundary terms that depend on the step length, now that it is known.
  aplbce_dt(s);
  real8 dencht = 0;
  real8 denchc = 0;
  mcc.itrn = 0;
  mcc.ieq = 1;

  // Per pass: equations converged, extra sub-passes, well-bore iterations.
  bool t_converged = false;
  bool c_converged = false;
  int4 extra = 0;
  int4 wellbore = 0;
  // Extra sub-passes of the whole call; they count against maxitn with the passes.
  int4 all_extra = 0;
  bool new_pass = true;

  for (;;) {
    if (new_pass) {
      mcc.itrn += 1;
      if (mcc.itrn + all_extra > mcc.maxitn) {
        fail_pass_limit(s);
        return;
      }
      t_converged = false;
      c_converged = false;
      extra = 0;
      wellbore = 0;
      new_pass = false;
    }

    announce_solve(s);
    solve(s);
    if (mcc.errexe) return;

    if (mcc.ieq == 1) {
      unpack(s, mcv.dp, mcv.dpmax);
      if (reject_early(s, mcv.dpmax, mcc.dptas)) {
        mcc.tsfail = true;
        return;
      }
      if (!mcc.cylind && mcw.nwel >= 1 && !correct_datum_pressures(s, wellbore)) {
        wellbore += 1;
        if (wellbore <= mcc.maxitn) continue;
        fail_well_bore_limit(s);
        return;
      }
      if (s.mcb.nsbc >= 1) sbcflo(s, 1, mcv.dp, s.mcb.qfsbc, s.mcm.rhfsbc, s.mcm.vafsbc);
      if (mcc.cylind && mcw.nwel >= 1 && mcw.wqmeth(1) != 11 && mcw.wqmeth(1) != 13) wbcflo(s);
      if (mcc.errexe) return;
      if (mcc.heat && !t_converged) {
        mcc.ieq = 2;
        continue;
      }
      if (mcc.solute && !c_converged) {
        mcc.ieq = 3;
        continue;
      }
      return;
    }

    if (mcc.ieq == 2) {
      dencht = unpack(s, mcv.dt, mcv.dtmax);
      if (reject_early(s, mcv.dtmax, mcc.dttas)) {
        mcc.tsfail = true;
        return;
      }
      dencht = dencht * mcp.dent / mcp.den0;
      write_density_change(s, kDensityFromTemperature, dencht);
      if (std::abs(dencht) <= mcc.toldnt) t_converged = true;
      if (mcc.solute && !c_converged) {
        mcc.ieq = 3;
        continue;
      }
    } else {
      assert(mcc.ieq == 3);
      denchc = unpack(s, mcv.dc, mcv.dcmax);
      if (reject_early(s, mcv.dcmax, mcc.dctas)) {
        mcc.tsfail = true;
        return;
      }
      denchc = denchc * mcp.denc / mcp.den0;
      write_density_change(s, kDensityFromSolute, denchc);
      if (std::abs(denchc) <= mcc.toldnc) c_converged = true;
    }

    // Density test after a heat or solute solve; cross-dispersion, taken at
    // the last iterate, needs a second pass before it can hold.
    if ((!mcc.crosd || mcc.itrn >= 2) && std::abs(dencht) + std::abs(denchc) <= mcc.tolden) {
      if (extra == 0) return;
      new_pass = true;  // the new pass starts with the equation solved last
      continue;
    }
    mcc.ieq = 1;
    if (!mcc.heat || !mcc.solute || t_converged == c_converged) {
      new_pass = true;
      continue;
    }
    // One of the two has converged: flow again, then only the other.
    extra += 1;
    all_extra += 1;
    wellbore = 1;
    if (mcc.itrn + all_extra > mcc.maxitn) {
      fail_pass_limit(s);
      return;
    }
  }
}

}  // namespace vorax
