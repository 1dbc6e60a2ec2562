// init2_solver_tables: the neighbour table, density tolerance, solver orderings and matrix arrays.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "common/grid/grid.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/solver_tables.h"

namespace vorax {

namespace {

constexpr real8 kDefaultTolden = 0.001;

constexpr int4 kDirect = 1;
constexpr int4 kRedBlackCg = 3;
constexpr int4 kD4ZigZagCg = 5;

constexpr const char* kGroupNeighbours = "init2, number 15";
constexpr const char* kGroupDirectTables = "init2, number 16";
constexpr const char* kGroupDirectMatrix = "init2, number 17";
constexpr const char* kGroupIterativeTables = "init2, number 18";
constexpr const char* kGroupIterativeWork = "init2, number 19";
constexpr const char* kGroupMatrix = "init2, number 20.5";

// A storage count that the 32-bit fields of the listing and the checkpoint
// cannot hold could not have been allocated either.
int4 storage_count(std::int64_t n, const char* group) {
  if (n > std::numeric_limits<int4>::max()) stop_allocation_failed(group);
  return static_cast<int4>(n);
}

// Slots k-1, j-1, i-1, i+1, j+1, k+1; an entry stays 0 where the neighbour is
// outside the grid or inactive, and an inactive cell has no links at all.
void build_neighbours(Sim& s) {
  auto& mcs = s.mcs;
  const auto& mcg = s.mcg;
  const auto& ibc = s.mcb.ibc;
  const int4 nx = mcg.nx, ny = mcg.ny, nz = mcg.nz, nxy = mcg.nxy, nxyz = mcg.nxyz;
  AllocationGroup{kGroupNeighbours}(mcs.cin, 6, nxyz, 0);
  if (!ibc.allocated() || ibc.ubound() < nxyz) return;
  auto active = [&ibc](int4 n) { return ibc(n) != -1; };
  for (int4 m = 1; m <= nxyz; ++m) {
    if (!active(m)) continue;
    int4 i, j, k;
    mtoijk(m, i, j, k, nx, ny);
    if (i > 1 && active(m - 1)) mcs.cin(3, m) = m - 1;
    if (i < nx && active(m + 1)) mcs.cin(4, m) = m + 1;
    if (j > 1 && active(m - nx)) mcs.cin(2, m) = m - nx;
    if (j < ny && active(m + nx)) mcs.cin(5, m) = m + nx;
    if (k > 1 && active(m - nxy)) mcs.cin(1, m) = m - nxy;
    if (k < nz && active(m + nxy)) mcs.cin(6, m) = m + nxy;
  }
}

// Every link into a specified-value cell is negated once, from that cell's
// side, so a link between two such cells ends negative in both columns.
void mark_specified_values(Sim& s) {
  auto& cin = s.mcs.cin;
  const auto& mcb = s.mcb;
  const int4 nxyz = s.mcg.nxyz;
  if (!mcb.msbc.allocated()) return;
  const int4 n = std::min<int4>(mcb.nsbc, mcb.msbc.ubound());
  for (int4 l = 1; l <= n; ++l) {
    const int4 m = mcb.msbc(l);
    if (m < 1 || m > nxyz) continue;
    for (int4 slot = 1; slot <= 6; ++slot) {
      const int4 nb = std::abs(cin(slot, m));
      if (nb != 0) cin(7 - slot, nb) = -cin(7 - slot, nb);
    }
  }
}

void build_direct_solver(Sim& s) {
  auto& mcs = s.mcs;
  auto& mcs2 = s.mcs2;
  const int4 nxyz = s.mcg.nxyz, nxyzh = s.mcg.nxyzh;
  AllocationGroup{kGroupDirectTables}(mcs.ind, nxyz)(mcs.mrno, nxyz)(mcs.mord, nxyz)(mcs.ci, 6, nxyz)(
      mcs.cir, 19, nxyzh, 0)(mcs.cirh, 10, nxyzh, 0)(mcs.cirl, 10, nxyzh, 0)(mcs.ip1, nxyzh, 0)(mcs.ip1r, nxyzh, 0)(
      mcs.ipenv, nxyzh + 2, 0);
  reordr(s, kDirect);
  const int4 nbn = mcs.nbn;
  const int4 envelope = std::max<int4>(mcs.ipenv(nbn + 1), 0);
  AllocationGroup{kGroupDirectMatrix}(mcs2.diagra, nbn)(mcs2.envlra, envelope)(mcs2.envura, envelope);
  mcs.nprist = storage_count(std::int64_t{nbn} + 2 * std::int64_t{envelope}, kGroupDirectMatrix);
  mcs.nohst = storage_count(9 * std::int64_t{nxyz} + nbn + 1, kGroupDirectMatrix);
  mcs.nstslv = storage_count(std::int64_t{mcs.nprist} + mcs.nohst, kGroupDirectMatrix);
}

void build_iterative_solver(Sim& s, int4 slmeth) {
  auto& mcs = s.mcs;
  auto& mcs2 = s.mcs2;
  const int4 nxyz = s.mcg.nxyz, nxyzh = s.mcg.nxyzh;
  AllocationGroup{kGroupIterativeTables}(mcs.ind, nxyz)(mcs.mrno, nxyz)(mcs.mord, nxyz)(mcs.ci, 6, nxyz)(
      mcs.cir, 19, nxyzh, 0)(mcs.cirh, 10, nxyzh, 0)(mcs.cirl, 10, nxyzh, 0);
  reordr(s, slmeth);
  const int4 nrn = mcs.nrn, nbn = mcs.nbn;
  AllocationGroup{kGroupIterativeWork}(mcs2.ap, nrn, {0, mcs.nsdr})(mcs2.bbp, nbn, {0, mcs.nsdr})(mcs2.ra, 19, nbn)(
      mcs2.rr, nrn)(mcs2.sss, nbn)(mcs2.xx, nxyz)(mcs2.ww, nrn)(mcs2.zz, nbn)(mcs2.sumfil, nbn);
  mcs.nprist = storage_count(19 * std::int64_t{nbn}, kGroupIterativeWork);
  mcs.nohst = storage_count(74 * std::int64_t{nbn} + 10 * std::int64_t{nxyz} + 424, kGroupIterativeWork);
  mcs.nstslv = storage_count(std::int64_t{mcs.nprist} + mcs.nohst, kGroupIterativeWork);
}

}  // namespace

void init2_solver_tables(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcm = s.mcm;
  const int4 nxyz = s.mcg.nxyz;

  build_neighbours(s);
  mark_specified_values(s);

  if (mcc.tolden <= 0) mcc.tolden = kDefaultTolden;
  mcc.toldnt = 0.5 * mcc.tolden;
  mcc.toldnc = mcc.toldnt;

  // The orderings exist for the six sweep directions only, and the iterative
  // solver needs at least one stored direction before it restarts.
  if (mcc.slmeth == kDirect) {
    build_direct_solver(s);
  } else if (mcc.slmeth == kRedBlackCg || mcc.slmeth == kD4ZigZagCg) {
    const bool direction_known = s.mcs.idir >= 1 && s.mcs.idir <= 6;
    if (!direction_known) flag_input_error(mcc, kFlagSweepDirection);
    if (s.mcs.nsdr < 1) flag_input_error(mcc, kFlagSearchDirections);
    if (direction_known) build_iterative_solver(s, mcc.slmeth);
  }

  AllocationGroup{kGroupMatrix}(mcm.va, 7, nxyz)(mcm.rhs, nxyz)(mcm.cc24, nxyz, 0.0)(mcm.cc34, nxyz, 0.0)(
      mcm.cc35, nxyz, 0.0);
}

}  // namespace vorax
