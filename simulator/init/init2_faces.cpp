// init2_faces: pore areas at the active region's high side, exposed face areas, conductivities.
#include <cmath>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Sides whose areas differ by less than this fraction of the node's own sum
// count as balanced.
constexpr real8 kBalanceFraction = 1e-7;

// Low side minus high side of a face-area sum; the sum itself where the two
// sides balance.
real8 exposed(real8 low, real8 own) {
  const real8 d = low - own;
  return kBalanceFraction * own > std::abs(d) ? own : d;
}

}  // namespace

void init2_faces(Sim& s, Init2Work& w) {
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;
  const auto& ibc = s.mcb.ibc;
  const auto& isd = s.mcb.isd;
  const int4 nx = mcg.nx, ny = mcg.ny, nz = mcg.nz, nxy = mcg.nxy, nxyz = mcg.nxyz;
  const bool cartesian = !s.mcc.cylind;

  // A node whose +axis face leads out of the grid or into an inactive cell
  // carries the pore area of its face on the low side. Where no low-side
  // neighbour exists (a first plane, ny = 1) the node keeps its own area.
  for (int4 m = 1; m <= nxyz; ++m) {
    if (ibc(m) == -1) continue;
    int4 i, j, k;
    mtoijk(m, i, j, k, nx, ny);
    if (i == nx && i > 1) mcg.arx(m) = mcg.arx(m - 1);
    if (cartesian && j == ny && j > 1) mcg.ary(m) = mcg.ary(m - nx);
    if (k == nz && k > 1) mcg.arz(m) = mcg.arz(m - nxy);
    if (i < nx && ibc(m + 1) == -1 && i > 1) mcg.arx(m) = mcg.arx(m - 1);
    if (cartesian && j < ny && ibc(m + nx) == -1 && j > 1) mcg.ary(m) = mcg.ary(m - nx);
    if (k < nz && ibc(m + nxy) == -1 && k > 1) mcg.arz(m) = mcg.arz(m - nxy);
  }

  for (int4 m = 1; m <= nxyz; ++m) {
    w.arxbc(m) = w.arxsum(m);
    w.arybc(m) = w.arysum(m);
    w.arzbc(m) = w.arzsum(m);
  }

  // Nodes on the boundary of the zone elements (1 to 7 octants): the signed
  // area of the faces that look out of the region.
  for (int4 m = 1; m <= nxyz; ++m) {
    if (isd(m) < 1 || isd(m) > 7) continue;
    int4 i, j, k;
    mtoijk(m, i, j, k, nx, ny);
    w.arxbc(m) = exposed(i == 1 ? 0 : w.arxsum(m - 1), w.arxsum(m));
    w.arybc(m) = exposed(j == 1 ? 0 : w.arysum(m - nx), w.arysum(m));
    w.arzbc(m) = exposed(k == 1 ? 0 : w.arzsum(m - nxy), w.arzsum(m));
  }

  // Bulk thermal conductivity phi kthf + (1 - phi) kthpm, divided by phi. A zone
  // without pore space was reported in the set-up and keeps its input values.
  if (s.mcc.heat) {
    for (int4 iz = 1; iz <= mcg.npmz; ++iz) {
      const real8 phi = mcp.poros(iz);
      if (!(phi > 0)) continue;
      const real8 f = (1 - phi) / phi;
      mcp.kthx(iz) = f * mcp.kthxpm(iz) + mcp.kthf;
      if (cartesian) mcp.kthy(iz) = f * mcp.kthypm(iz) + mcp.kthf;
      mcp.kthz(iz) = f * mcp.kthzpm(iz) + mcp.kthf;
    }
  }
}

}  // namespace vorax
