// write2_zone_file: the porous-media zones as coordinate boxes in the "Pzon." file.
#include <ostream>

#include "common/format/format.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

const Format kFmtZoneCount{"(I6)"};
const Format kFmtZone{"(1X,I5,2X,6(1P,G15.7))"};

}  // namespace

// Each zone as the box between the coordinates of its first and last nodes.
void write2_zone_file(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const real8 cnvli = s.mcp.cnvli;
  std::ostream& out = s.io.out(Unit::Pzon);
  write(out, kFmtZoneCount, mcg.npmz);
  for (int4 iz = 1; iz <= mcg.npmz; ++iz)
    write(out, kFmtZone, iz, node_coordinate(mcn.x, mcg.i1z(iz)) * cnvli, node_coordinate(mcn.x, mcg.i2z(iz)) * cnvli,
          node_coordinate(mcn.y, mcg.j1z(iz)) * cnvli, node_coordinate(mcn.y, mcg.j2z(iz)) * cnvli,
          node_coordinate(mcn.z, mcg.k1z(iz)) * cnvli, node_coordinate(mcn.z, mcg.k2z(iz)) * cnvli);
}

}  // namespace vorax
