// free_surface_move: rises into the cell above, each column's new free-surface cell, pressures.
#include <cstdlib>
#include <string_view>

#include "common/format/format.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtWarning{"(A)"};
constexpr std::string_view kMovedWarning =
    "WARNING: Free surface has moved more than one layer of cells in one or more cell columns";
constexpr int kFlowDigit = 1;
constexpr int kSpecified = 1;

int4 layer_of(const Sim& s, int4 m) { return (m - 1) / s.mcg.nxy + 1; }
bool active(const Sim& s, int4 m) { return s.mcb.ibc(m) != -1; }

// The water above a full free-surface cell fills the cell above by the same
// volume; its state is carried up, with the pressure falling linearly from
// the node to the new water table.
void rise(Sim& s, int4 m) {
  auto& mcv = s.mcv;
  const auto& z = s.mcn.z;
  const int4 nxy = s.mcg.nxy;
  const int4 nz = s.mcg.nz;
  const int4 k = layer_of(s, m);
  const int4 up = m + nxy;
  const real8 a = (mcv.frac(m) - 1) * s.mcp.pv(m) / s.mcp.pv(up);
  mcv.frac(up) = a;
  const bool full_above = k + 1 != nz && active(s, up + nxy);
  const real8 wt = full_above ? (z(k) + z(k + 1) + a * (z(k + 2) - z(k))) / 2
                              : (z(k) + z(k + 1) + a * (z(k + 1) - z(k))) / 2;
  mcv.p(up) = mcv.p(m) * (wt - z(k + 1)) / (wt - z(k));
  mcv.den(up) = mcv.den(m);
  s.mg2.hdprnt(up) = z(k + 1) + mcv.p(up) / (s.mcp.gz * mcv.den(m));
  mcv.vis(up) = mcv.vis(m);
  if (s.mcc.heat) {
    mcv.t(up) = mcv.t(m);
    mcv.eh(up) = mcv.eh(m);
  }
  if (s.mcc.solute) mcv.c(up) = mcv.c(m);
  mcv.frac(m) = 1;
}

bool rises(const Sim& s, int4 m) {
  const auto& frac = s.mcv.frac;
  const int4 up = m + s.mcg.nxy;
  // A cell without pore volume cannot take the excess.
  return frac(m) > 1 && layer_of(s, m) != s.mcg.nz && active(s, up) && frac(m) >= 1 + s.mcc.epsfs &&
         s.mcp.pv(up) > 0;
}

}  // namespace

void free_surface_move(Sim& s) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  const auto& z = s.mcn.z;
  const int4 nxy = s.mcg.nxy;
  const int4 nxyz = s.mcg.nxyz;
  const int4 nz = s.mcg.nz;

  for (int4 l = 1; l <= nxy; ++l) {
    const int4 m = mcb.mfsbc(l);
    if (m != 0 && rises(s, m)) rise(s, m);
  }

  // The top-most wet active cell of each column holds the free surface;
  // inactive cells hold no water and keep their fractions.
  bool moved = false;
  for (int4 l = 1; l <= nxy; ++l) {
    const int4 before = mcb.mfsbc(l);
    int4 found = 0;
    for (int4 m = nxyz - nxy + l; m >= 1; m -= nxy) {
      if (active(s, m) && mcv.frac(m) > 0) {
        found = m;
        break;
      }
    }
    mcb.mfsbc(l) = found;
    if (found == 0) continue;
    if (std::abs(found - before) > nxy) moved = true;
    for (int4 m = found - nxy; m >= 1; m -= nxy)
      if (active(s, m)) mcv.frac(m) = 1;
  }
  if (moved) write(s.io[Unit::Clog], kFmtWarning, kMovedWarning);

  // Hydrostatic pressures above the free surface, but for specified pressures.
  for (int4 l = 1; l <= nxy; ++l) {
    const int4 m = mcb.mfsbc(l);
    if (m == 0) continue;
    const int4 k = layer_of(s, m);
    for (int4 w = k + 1; w <= nz; ++w) {
      const int4 n = m + (w - k) * nxy;
      if (!active(s, n) || bc_digit(mcb.ibc(n), kFlowDigit) == kSpecified) continue;
      mcv.p(n) = mcv.p(m) - s.mcp.gz * mcv.den(m) * (z(w) - z(k));
    }
  }
}

}  // namespace vorax
