// error1: the checks of group 1: grid counts, time unit, heat-conduction nodes, wells, solver.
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

  if (mcg.nx < 2 || mcg.ny < 1 || mcg.nz < 2) flag_check(mcc, kFlagGridTooSmall);
  if (grid_too_large(mcg.nx, mcg.ny, mcg.nz)) flag_check(mcc, kFlagGridCount);
  if (!time_unit_code_known(mcc.tmunit)) flag_check(mcc, kFlagTimeUnit);
  const auto& mcb = s.mcb;
  if (mcb.nhcn > kMostHeatConductionNodes) flag_check(mcc, kFlagHeatConductionOutside);
  if (mcb.nhcn < 0) flag_check(mcc, kFlagNegativeNhcn);
  // A cell's outer grid starts at the cell itself: with fewer than two nodes
  // the conduction has no gradient and the outer arrays have no room for it.
  if (mcc.heat && mcb.nhcbc > 0 && mcb.nhcn >= 0 && mcb.nhcn < kFewestHeatConductionNodes)
    flag_check(mcc, kFlagHeatConductionGrid);
  // Wells are numbered by their column: a larger count would size well
  // arrays no well can fill.
  if (s.mcw.nwel > std::int64_t{mcg.nx} * mcg.ny && mcg.nx >= 1 && mcg.ny >= 1) flag_check(mcc, kFlagWellCount);
  if (mcc.slmeth == kSolverSor)
    flag_check(mcc, kFlagSorMethod);
  else if (!solver_method_known(mcc.slmeth))
    flag_check(mcc, kFlagSolverMethod);

  mcc.errexi = any_error_flag(mcc);
  if (mcc.errexi) errprt(s, 1, kNumFlags);
}

}  // namespace vorax
