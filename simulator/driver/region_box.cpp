// region_box: the node index ranges of a region box given in input length units.
#include "simulator/driver/rewi.h"

#include "common/grid/grid.h"
#include "simulator/model/sim.h"

namespace vorax {

RegionBox region_box(const Sim& s, const real8 (&box)[6]) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const real8 cnvl = s.mcp.cnvl;
  RegionBox r;
  bool miss = false;
  incidx(box[0] * cnvl, box[1] * cnvl, mcg.nx, mcn.x.flat(), r.i1, r.i2, miss);
  if (s.mcc.cylind) {
    r.j1 = 1;
    r.j2 = 1;
  } else {
    incidx(box[2] * cnvl, box[3] * cnvl, mcg.ny, mcn.y.flat(), r.j1, r.j2, miss);
  }
  incidx(box[4] * cnvl, box[5] * cnvl, mcg.nz, mcn.z.flat(), r.k1, r.k2, miss);
  r.miss = miss;
  return r;
}

}  // namespace vorax
