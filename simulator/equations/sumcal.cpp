// sumcal: the end-of-step update: largest changes, rejection of the step, then the update phases.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "simulator/equations/equations.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/allocation.h"
#include "simulator/model/captions.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

// A change above this many times its target rejects the step.
constexpr real8 kRejectionFactor = 1.5;
// Repeats of one step before the run gives up.
constexpr int4 kMostRepeats = 5;

const Format kFmtLengthLog{"(/,15X,A60,1P,G12.4,2X,A)"};
constexpr std::string_view kLengthLog = "Current time step length ";
const Format kFmtLengthTerminal{"(/,5X,A,1P,G12.4,2X,3A)"};
constexpr std::string_view kLengthTerminal = "Current time step length .....";
const Format kFmtChangeLog{"(tr5,a45,t47,1pe12.4,tr1,a7,t68,a,3(1pg10.3,a),2a)"};
const Format kFmtChangeTerminal{"(tr5,a43,1pe12.4,tr1,a7,tr1,a,3(1pg10.3,a),2a)"};
constexpr std::string_view kAtLocation = "at location (";

// The signed change of largest magnitude over the active wet cells; among
// equal magnitudes the last cell in node order. Its cell is node 1 when no
// cell takes part (the change is then 0).
void largest(Sim& s, const Array1<real8>& d, real8& dmax, int4& i, int4& j, int4& k) {
  const auto& mcg = s.mcg;
  real8 best = 0;
  int4 at = 0;
  for (int4 m = 1; m <= mcg.nxyz; ++m) {
    if (s.mcb.ibc(m) == -1 || s.mcv.frac(m) <= 0) continue;
    if (std::abs(d(m)) >= std::abs(best)) {
      best = d(m);
      at = m;
    }
  }
  dmax = best;
  i = j = k = 0;
  if (mcg.nxyz < 1) return;
  mtoijk(at == 0 ? 1 : at, i, j, k, mcg.nx, mcg.ny);
}

void largest_changes(Sim& s) {
  auto& mcv = s.mcv;
  mcv.dpmax = mcv.dtmax = mcv.dcmax = 0;
  largest(s, mcv.dp, mcv.dpmax, mcv.ipmax, mcv.jpmax, mcv.kpmax);
  if (s.mcc.heat) largest(s, mcv.dt, mcv.dtmax, mcv.itmax, mcv.jtmax, mcv.ktmax);
  if (s.mcc.solute) largest(s, mcv.dc, mcv.dcmax, mcv.icmax, mcv.jcmax, mcv.kcmax);
}

real8 coordinate(const Array1<real8>& axis, int4 n) {
  return axis.allocated() && n >= axis.lbound() && n <= axis.ubound() ? axis(n) : 0;
}

// One pair of change lines, to the log and to the terminal.
void write_change(Sim& s, std::string_view caption, real8 value, const std::string& unit, int4 i, int4 j,
                  int4 k) {
  const auto& mcn = s.mcn;
  const real8 f = s.mcp.cnvli;
  const real8 x = coordinate(mcn.x, i) * f;
  const real8 y = coordinate(mcn.y, j) * f;
  const real8 z = coordinate(mcn.z, k) * f;
  const std::string_view unitl = s.mcch.unitl.trimmed();
  const std::string text = dotted(s.mcch, caption, 45);
  write(s.io[Unit::Clog], kFmtChangeLog, text, value, unit, kAtLocation, x, ",", y, ",", z,
        ")(" + std::string(unitl) + ")");
  write(s.term.out(), kFmtChangeTerminal, text, value, unit, kAtLocation, x, ",", y, ",", z, ")(", unitl, ")");
}

void write_rejection(Sim& s) {
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const real8 length = mcv.deltim * mcp.cnvtmi;
  const std::string_view unittm = mcch.unittm.trimmed();
  write(s.io[Unit::Clog], kFmtLengthLog, dotted(mcch, kLengthLog, 60), length, time_unit_in_parentheses(mcch));
  write(s.term.out(), kFmtLengthTerminal, kLengthTerminal, length, "(", unittm, ")");
  write_change(s, "Maximum change in pressure ", mcv.dpmax * mcp.cnvpi,
               "(" + std::string(mcch.unitp.trimmed()) + ")", mcv.ipmax, mcv.jpmax, mcv.kpmax);
  if (s.mcc.heat) {
    // A change: the factor only, without the offset of the temperature scale.
    write_change(s, "Maximum change in temperature ", mcv.dtmax * mcp.cnvt1i,
                 "(Deg." + std::string(mcch.unitt.trimmed()) + ")", mcv.itmax, mcv.jtmax, mcv.ktmax);
  }
  if (s.mcc.solute) {
    // A change of a scaled mass fraction is the change over the range, without the offset w0.
    const real8 dc = s.mcc.scalmf ? mcv.dcmax / (mcp.w1 - mcp.w0) : mcv.dcmax;
    const std::string caption = "Maximum change in " + std::string(mcch.mflbl.trimmed()) + " fraction ";
    write_change(s, caption, dc, "(-)", mcv.icmax, mcv.jcmax, mcv.kcmax);
  }
}

// True when the attempt is rejected; the step is then repeated with its number.
bool rejected(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  if (!mcc.autots || mcc.jtime <= 2) return false;
  if (std::abs(mcv.dpmax) > kRejectionFactor * mcc.dptas || std::abs(mcv.dtmax) > kRejectionFactor * mcc.dttas ||
      std::abs(mcv.dcmax) > kRejectionFactor * mcc.dctas)
    mcc.tsfail = true;
  if (!mcc.tsfail) return false;
  mcv.itime -= 1;
  mcc.ntsfal += 1;
  if (mcc.ntsfal > kMostRepeats || mcv.deltim <= mcc.dtimmn) flag_execution_error(mcc, kFlagNoReduction);
  write_rejection(s);
  return true;
}

// The update phases of an accepted step, after its level n is kept.
void update(Sim& s) {
  real8 denmax = 0;
  if (!sumcal_update(s, denmax)) return;
  if (!sumcal_boundary_flows(s)) return;
  if (s.mcb.fresur) free_surface_fractions(s);
  sumcal_balances(s, denmax);
  if (s.mcb.fresur) free_surface_move(s);
}

}  // namespace

void keep_level_n(Sim& s) {
  auto& mcv = s.mcv;
  auto& va = s.mcm.va;
  const int4 n = s.mcg.nxyz;
  // The assembled matrix is idle from the end of the step's last solve to
  // the next assembly, which writes every entry again: its storage holds them.
  real8* at = nullptr;
  if (va.allocated() && va.size() >= 3 * std::int64_t{n}) {
    at = va.data();
  } else {
    allocate_or_stop("sumcal", [&] { mcv.level_n_own.resize(3 * static_cast<std::size_t>(n)); });
    at = mcv.level_n_own.data();
  }
  const std::pair<LevelN*, const Array1<real8>*> kept[] = {
      {&mcv.denn, &mcv.den}, {&mcv.ehn, &mcv.eh}, {&mcv.pn, &mcv.p}};
  for (auto [to, from] : kept) {
    to->attach(at, n);
    at += n;
    for (int4 m = 1; m <= n; ++m) (*to)(m) = (*from)(m);
  }
}

void drop_level_n(Sim& s) {
  auto& mcv = s.mcv;
  for (LevelN* v : {&mcv.denn, &mcv.ehn, &mcv.pn}) v->detach();
  mcv.level_n_own = {};
}

void sumcal(Sim& s) {
  s.mg2.hdprnt.fill(0);
  largest_changes(s);
  if (rejected(s)) return;
  s.mcv.time += s.mcv.deltim;
  // The conduction profiles outside the region advance over the accepted step only.
  aplbce_accept(s);
  keep_level_n(s);
  update(s);
  drop_level_n(s);
}

}  // namespace vorax
