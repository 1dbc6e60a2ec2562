#include <cstdint>
#include <limits>

#include "simulator/driver/driver.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// The solver-method code withdrawn.
constexpr int4 kSolverSor = 2;

// Positive counts whose node count does not fit a 32-bit count. (Counts below 1
// are too small, flag 1.)
bool grid_too_large(int4 nx, int4 ny, int4 nz) {
  if (nx < 1 || ny < 1 || nz < 1) return false;
  const std::int64_t nxy = std::int64_t{nx} * ny;
  constexpr std::int64_t kMax = std::numeric_limits<int4>::max();
  return nxy > kMax || nxy * nz > kMax;
}

}  // namespace

void error1(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcg = s.mcg;

  for (int4 n = 1; n <= kNumFlags; ++n) mcc.ierr(n) = false;

  if (mcg.nx < 2 || mcg.ny < 1 || mcg.nz < 2) mcc.ierr(1) = true;
  if (grid_too_large(mcg.nx, mcg.ny, mcg.nz)) mcc.ierr(kFlagGridCount) = true;
  if (!time_unit_code_known(mcc.tmunit)) mcc.ierr(kFlagTimeUnit) = true;
  const auto& mcb = s.mcb;
  if (mcb.nhcn > kMostHeatConductionNodes) mcc.ierr(5) = true;
  if (mcb.nhcn < 0) mcc.ierr(kFlagNegativeNhcn) = true;
  // A cell's outer grid starts at the cell itself: with fewer than two nodes
  // the conduction has no gradient and the outer arrays have no room for it.
  if (mcc.heat && mcb.nhcbc > 0 && mcb.nhcn >= 0 && mcb.nhcn < kFewestHeatConductionNodes) mcc.ierr(kFlagHeatConductionGrid) = true;
  // Wells are numbered by their column: a larger count would size well
  // arrays no well can fill.
  if (s.mcw.nwel > std::int64_t{mcg.nx} * mcg.ny && mcg.nx >= 1 && mcg.ny >= 1) mcc.ierr(kFlagWellCount) = true;
  if (mcc.slmeth == kSolverSor)
    mcc.ierr(9) = true;
  else if (!solver_method_known(mcc.slmeth))
    mcc.ierr(7) = true;

  mcc.errexi = any_error_flag(mcc);
  if (mcc.errexi) errprt(s, 1, kNumFlags);
}

}  // namespace vorax
