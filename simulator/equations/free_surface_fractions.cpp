// free_surface_fractions: saturated fraction of each column's free-surface cell after a step.
#include <algorithm>
#include <limits>

#include "simulator/equations/sumcal.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// A water table that the column's pressures do not place above the node
// below: the cell is dry and passes no water to the cell below.
constexpr real8 kNoWaterTable = -std::numeric_limits<real8>::infinity();

struct Column {
  Sim& s;
  int4 m;   // the free-surface cell
  int4 k;   // its layer
  int4 nxy;
  real8 g;

  real8 z(int4 layer) const { return s.mcn.z(layer); }
  bool active(int4 n) const { return s.mcb.ibc(n) != -1; }

  void dry(int4 n) const {
    s.mcv.frac(n) = 0;
    if (s.mcc.solute) s.mcv.c(n) = 0;
  }

  // Elevation of the water table in or below the cell: where the pressure
  // line through this node and the one below crosses zero, the level whose
  // change the equations' storage of the cell stands for, also when the
  // table is above the node. Hydrostatic from the node when its pressure is
  // positive and there is no such line (no active cell below, or a pressure
  // that does not fall upwards).
  real8 water_table() const {
    const real8 p = s.mcv.p(m);
    const real8 pb = active(m - nxy) ? s.mcv.p(m - nxy) : p;
    if (pb > p) return (z(k) * pb - z(k - 1) * p) / (pb - p);
    return p > 0 ? z(k) + p / (s.mcv.den(m) * g) : kNoWaterTable;
  }

  // The bottom-layer rule for the cell below from its own pressure.
  void bottom_rule_below() const {
    const int4 n = m - nxy;
    const real8 pb = s.mcv.p(n);
    s.mcv.frac(n) = pb >= 0 ? std::max(0.0, 2 * (pb / (s.mcv.den(n) * g)) / (z(2) - z(1))) : 0.0;
  }

  // The water table lies below this cell: it runs dry and the cell below,
  // a full cell from layer 2 up, takes the water table.
  void drop(real8 wt) const {
    dry(m);
    if (!active(m - nxy)) return;
    if (k >= 3) {
      s.mcv.frac(m - nxy) = std::max(0.0, (2 * wt - z(k - 1) - z(k - 2)) / (z(k) - z(k - 2)));
    } else {
      bottom_rule_below();
    }
  }

  void update() const {
    auto& frac = s.mcv.frac;
    const int4 nz = s.mcg.nz;
    const real8 p = s.mcv.p(m);
    const real8 rho = s.mcv.den(m);
    if (nz == 1) {
      // A single layer has no height to place the water table in: full or dry.
      if (p > 0) {
        frac(m) = 1;
      } else {
        dry(m);
      }
    } else if (k == 1) {
      if (p > 0) {
        frac(m) = 2 * (p / (rho * g)) / (z(2) - z(1));
      } else {
        dry(m);
      }
    } else if (k == nz) {
      const real8 wt = water_table();
      const real8 f = (2 * wt - z(k) - z(k - 1)) / (z(k) - z(k - 1));
      if (f < 0) {
        drop(wt);
      } else {
        frac(m) = f;
      }
    } else if (!active(m - nxy)) {
      if (p > 0) {
        frac(m) = 2 * (p / (rho * g)) / (z(k + 1) - z(k));
      } else {
        dry(m);
      }
    } else if (!active(m + nxy)) {
      real8 f = (2 * water_table() - z(k) - z(k - 1)) / (z(k) - z(k - 1));
      if (p <= 0) f = std::max(f, 0.0);
      frac(m) = f;
    } else {
      const real8 wt = water_table();
      const real8 f = (2 * wt - z(k) - z(k - 1)) / (z(k + 1) - z(k - 1));
      if (f < 0) {
        drop(wt);
      } else {
        frac(m) = f;
      }
    }
    if (frac(m) <= s.mcc.epsfs) frac(m) = 0;
  }
};

}  // namespace

void free_surface_fractions(Sim& s) {
  const int4 nxy = s.mcg.nxy;
  for (int4 l = 1; l <= nxy; ++l) {
    const int4 m = s.mcb.mfsbc(l);
    if (m == 0) continue;
    Column{s, m, (m - 1) / nxy + 1, nxy, s.mcp.gz}.update();
  }
}

}  // namespace vorax
