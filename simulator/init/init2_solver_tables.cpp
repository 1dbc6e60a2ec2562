// init2_solver_tables: the neighbour table, density tolerance, solver orderings and matrix arrays.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "common/grid/grid.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/solver_tables.h"
#include "simulator/model/stage_calls.h"

namespace vorax {

namespace {

constexpr real8 kDefaultTolden = 0.001;

constexpr int4 kDirect = 1;
constexpr int4 kRedBlackCg = 3;
constexpr int4 kD4ZigZagCg = 5;

// A storage count that the 32-bit fields of the listing and the checkpoint
// cannot hold could not have been allocated either.
int4 storage_count(std::int64_t n, ArrayGroup group) {
  if (n > std::numeric_limits<int4>::max()) stop_allocation_failed(array_group(group).new_run);
  return static_cast<int4>(n);
}

// Slots k-1, j-1, i-1, i+1, j+1, k+1; an entry stays 0 where the neighbour is
// outside the grid or inactive, and an inactive cell has no links at all.
void build_neighbours(Sim& s) {
  auto& mcs = s.mcs;
  const auto& mcg = s.mcg;
  const auto& ibc = s.mcb.ibc;
  const int4 nx = mcg.nx, ny = mcg.ny, nz = mcg.nz, nxy = mcg.nxy, nxyz = mcg.nxyz;
  allocate_new_run(s, ArrayGroup::Neighbours);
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
  const int4 nxyz = s.mcg.nxyz;
  allocate_new_run(s, ArrayGroup::DirectOrderings);
  reordr(s, kDirect);
  const int4 nbn = mcs.nbn;
  const int4 envelope = std::max<int4>(mcs.ipenv(nbn + 1), 0);
  allocate_new_run(s, ArrayGroup::DirectMatrix, envelope);
  mcs.nprist = storage_count(std::int64_t{nbn} + 2 * std::int64_t{envelope}, ArrayGroup::DirectMatrix);
  mcs.nohst = storage_count(9 * std::int64_t{nxyz} + nbn + 1, ArrayGroup::DirectMatrix);
  mcs.nstslv = storage_count(std::int64_t{mcs.nprist} + mcs.nohst, ArrayGroup::DirectMatrix);
}

void build_iterative_solver(Sim& s, int4 slmeth) {
  auto& mcs = s.mcs;
  const int4 nxyz = s.mcg.nxyz;
  allocate_new_run(s, ArrayGroup::IterativeOrderings);
  allocate_new_run(s, ArrayGroup::ReducedPattern);
  reordr(s, slmeth);
  // The order, planes and columns of the factors follow from the pattern,
  // which is the run's: planned before the solver's work and the matrix
  // take their room, and the pattern, which nothing else reads, let go.
  plan_packed_factors(s);
  release_group(s, ArrayGroup::ReducedPattern);
  const int4 nbn = mcs.nbn;
  allocate_new_run(s, ArrayGroup::IterativeWork);
  mcs.nprist = storage_count(19 * std::int64_t{nbn}, ArrayGroup::IterativeWork);
  mcs.nohst = storage_count(74 * std::int64_t{nbn} + 10 * std::int64_t{nxyz} + 424, ArrayGroup::IterativeWork);
  mcs.nstslv = storage_count(std::int64_t{mcs.nprist} + mcs.nohst, ArrayGroup::IterativeWork);
}

}  // namespace

void init2_solver_tables(Sim& s) {
  auto& mcc = s.mcc;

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

  allocate_new_run(s, ArrayGroup::Matrix);
}

}  // namespace vorax
