// free_surface_cells: each column's top-most cell with a positive saturated fraction.
#include "simulator/driver/rstart.h"

namespace vorax {

void free_surface_cells(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& frac = s.mcv.frac;
  auto& mfsbc = s.mcb.mfsbc;
  for (int4 l = 1; l <= mcg.nxy; ++l) {
    mfsbc(l) = 0;
    for (int4 m = mcg.nxyz - mcg.nxy + l; m >= 1; m -= mcg.nxy) {
      if (frac(m) > 0) {
        mfsbc(l) = m;
        break;
      }
    }
  }
}

}  // namespace vorax
