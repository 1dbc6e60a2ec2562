// init2: the cell-boundary radii of a cylindrical grid and the print orientation.
#include <cmath>

#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
constexpr int4 kArealLayers = 12;
constexpr int4 kVerticalSlices = 13;
}  // namespace

void init2(State& s) {
  auto& mcg = s.mcg;
  auto& mcn = s.mcn;
  if (s.mcc.cylind) {
    mcn.y(1) = 0;
    for (int4 i = 1; i <= mcg.nx - 1; ++i) mcn.rm(i) = (mcn.x(i + 1) - mcn.x(i)) / std::log(mcn.x(i + 1) / mcn.x(i));
  }
  s.mcc.orenpr = mcg.ny < mcg.nz ? kVerticalSlices : kArealLayers;
}

}  // namespace talven
