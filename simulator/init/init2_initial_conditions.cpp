// init2_initial_conditions: pressures, properties, saturated fractions and free surface at time 0.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "common/grid/grid.h"
#include "simulator/init/init2.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

constexpr int4 kPrintHeads = 200;             // iprptc from which heads are listed

// What the initial-condition steps read of the state, with the reference
// temperature and mass fraction standing in for the equations not simulated.
struct State {
  const Sim& s;
  bool heat, solute;
  real8 t(int4 m) const { return heat ? s.mcv.t(m) : s.mcp.t0; }
  real8 c(int4 m) const { return solute ? s.mcv.c(m) : s.mcp.w0; }
};

// Every heat-conduction grid starts with the one profile over distance from
// the boundary. A profile without points is never interpolated.
void heat_conduction_temperatures(Sim& s) {
  auto& mcb = s.mcb;
  if (mcb.nhcbc < 1 || mcb.nhcn < 1 || !mcb.thcbc.allocated() || !mcb.zhcbc.allocated()) return;
  if (!mcb.zthc.allocated() || !mcb.tvzhc.allocated()) return;
  const int4 points = std::min<int4>({mcb.nztphc, mcb.zthc.ubound(), mcb.tvzhc.ubound()});
  if (points < 1) return;
  const int4 nodes = std::min<int4>(mcb.nhcn, mcb.zhcbc.ubound());
  for (int4 l = 1; l <= mcb.nhcbc; ++l) {
    for (int4 n = 1; n <= nodes; ++n) {
      const std::int64_t at = std::int64_t{l - 1} * mcb.nhcn + n;
      if (at > mcb.thcbc.ubound()) return;
      mcb.thcbc(static_cast<int4>(at)) = interp1d(mcb.zhcbc(n), points, mcb.zthc.flat(), mcb.tvzhc.flat());
    }
  }
}

// From the node of layer k0 of a column, whose pressure is set, up to the top
// and down to the bottom, each node from the one before it with the mean
// density of the two; the equation of state is linear in pressure, so each
// step is solved exactly.
void integrate_column(Sim& s, const State& st, int4 i, int4 j, int4 k0) {
  const auto& mcp = s.mcp;
  const auto& z = s.mcn.z;
  auto& p = s.mcv.p;
  const auto& mcg = s.mcg;
  auto step = [&](int4 k, int4 kp) {
    const int4 m = mcg.cellno(i, j, k), mp = mcg.cellno(i, j, kp);
    const real8 d = (z(k) - z(kp)) * mcp.gz;
    const real8 ts = st.heat ? st.t(m) + st.t(mp) - 2 * mcp.t0 : 0.0;
    const real8 cs = st.solute ? st.c(m) + st.c(mp) - 2 * mcp.w0 : 0.0;
    p(m) = (p(mp) - d * (0.5 * (mcp.denp * (p(mp) - 2 * mcp.p0) + mcp.dent * ts + mcp.denc * cs) + mcp.den0)) /
           (1 + 0.5 * mcp.denp * d);
  };
  for (int4 k = k0 + 1; k <= mcg.nz; ++k) step(k, k - 1);
  for (int4 k = k0 - 1; k >= 1; --k) step(k, k + 1);
}

// Pressure pinit at elevation zpinit, hydrostatic in every column, active or not.
void hydrostatic_pressures(Sim& s, const State& st) {
  const auto& mcp = s.mcp;
  const auto& mcg = s.mcg;
  const auto& z = s.mcn.z;
  auto& p = s.mcv.p;
  bool outside = false;
  const int4 k0 = std::max<int4>(nintrp(mcp.zpinit, mcg.nz, z.flat(), outside), 1);
  if (outside) flag_input_error(s.mcc, kFlagReferenceElevation);
  const real8 a = (z(k0) - mcp.zpinit) * mcp.gz;
  for (int4 j = 1; j <= mcg.ny; ++j) {
    for (int4 i = 1; i <= mcg.nx; ++i) {
      const int4 m0 = mcg.cellno(i, j, k0);
      const real8 load = 0.5 * (mcp.denp * mcp.pinit + mcp.dent * (st.t(m0) - mcp.t0) +
                                mcp.denc * (st.c(m0) - mcp.w0)) +
                         mcp.den0 - mcp.denp * mcp.p0;
      p(m0) = (mcp.pinit - a * load) / (1 + 0.5 * mcp.denp * a);
      integrate_column(s, st, i, j, k0);
    }
  }
}

// Zero pressure at the water table of each column, stored at its top-layer
// cell; a water table beyond the nodes starts from the end layer.
void water_table_pressures(Sim& s, const State& st) {
  const auto& mcp = s.mcp;
  const auto& mcg = s.mcg;
  const auto& z = s.mcn.z;
  const auto& hwt = s.mg2.hwt;
  auto& p = s.mcv.p;
  if (!hwt.allocated() || hwt.ubound() < mcg.nxyz) return;
  for (int4 j = 1; j <= mcg.ny; ++j) {
    for (int4 i = 1; i <= mcg.nx; ++i) {
      const real8 hw = hwt(mcg.cellno(i, j, mcg.nz));
      bool outside = false;
      const int4 k0 = std::max<int4>(nintrp(hw, mcg.nz, z.flat(), outside), 1);
      const int4 m0 = mcg.cellno(i, j, k0);
      const real8 a = (z(k0) - hw) * mcp.gz;
      p(m0) = a * (0.5 * (mcp.dent * (st.t(m0) - mcp.t0) + mcp.denc * (st.c(m0) - mcp.w0)) + mcp.den0 -
                   mcp.denp * mcp.p0) /
              (-0.5 * mcp.denp * a - 1);
      integrate_column(s, st, i, j, k0);
    }
  }
}

// Density, viscosity, enthalpy and the printed head of every active cell;
// false when an enthalpy lies outside the tables.
bool cell_properties(Sim& s, const State& st) {
  const auto& mcp = s.mcp;
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const auto& ibc = s.mcb.ibc;
  auto& mcv = s.mcv;
  const bool heads = s.mcc.iprptc >= kPrintHeads;
  auto cosine = [](real8 degrees) { return std::cos(degrees * phys_const::kTwoPi / 360); };
  const real8 cx = cosine(mcg.thetxz), cy = cosine(mcg.thetyz), cz = cosine(mcg.thetzz);
  for (int4 m = 1; m <= mcg.nxyz; ++m) {
    if (ibc(m) == -1) continue;
    const real8 t = st.t(m), c = st.c(m);
    real8 p = mcv.p(m);
    mcv.den(m) = fluid_density(mcp, p, t, c);
    mcv.vis(m) = viscos(s, p, t, c);
    if (st.heat) {
      bool failed = false;
      mcv.eh(m) = ehoftp(s, t, p, failed);
      if (failed) {
        init2_enthalpy_failure(s, "for enthalpies of cells");
        return false;
      }
    }
    if (heads) {
      int4 i, j, k;
      mtoijk(m, i, j, k, mcg.nx, mcg.ny);
      s.mg2.hdprnt(m) = p / (mcv.den(m) * phys_const::kGravity) + mcn.x(i) * cx + mcn.y(j) * cy + mcn.z(k) * cz;
    }
  }
  return true;
}

// Elevation of zero pressure between nodes (za, pa) and (zb, pb); none when
// the pressure keeps its sign between them (equal pressures included).
std::optional<real8> zero_between(real8 za, real8 pa, real8 zb, real8 pb) {
  if ((pa > 0) == (pb > 0)) return std::nullopt;
  return (za * pb - zb * pa) / (pb - pa);
}

// The saturated fraction of one active cell of a free-surface run from its
// pressure and those of the cells above and below. Where the surface cannot
// be placed (no sign change, no height, no downward gravity) the cell is full
// when its pressure is positive and dry otherwise.
real8 saturated_fraction(const Sim& s, int4 m, int4 k) {
  const auto& z = s.mcn.z;
  const auto& p = s.mcv.p;
  const auto& ibc = s.mcb.ibc;
  const real8 epsfs = s.mcc.epsfs;
  const int4 nz = s.mcg.nz, nxy = s.mcg.nxy;
  const real8 pm = p(m);
  const real8 wet = pm > 0 ? 1.0 : 0.0;
  if (nz < 2) return wet;

  // Saturated height over cell height, from zfs when there is one.
  auto ratio = [wet](std::optional<real8> zfs, auto height_of) {
    if (!zfs) return wet;
    const auto [rise, height] = height_of(*zfs);
    return height > 0 ? rise / height : wet;
  };
  auto upward = [&]() -> std::optional<real8> {
    const real8 g = s.mcv.den(m) * s.mcp.gz;
    if (!(g > 0)) return std::nullopt;
    return z(k) + pm / g;
  };
  auto dry_test = [epsfs](real8 f) { return f <= epsfs ? 0.0 : f; };

  if (k == 1) {
    if (pm <= 0) return 0;
    const real8 f = ratio(zero_between(z(1), pm, z(2), p(m + nxy)),
                          [&](real8 zfs) { return std::pair{2 * (zfs - z(1)), z(2) - z(1)}; });
    return std::clamp(f, 0.0, 1.0);
  }
  // The cell from the midpoint below its node, or from its node, to the top.
  auto from_below = [&](real8 top) {
    return [&z, k, top](real8 zfs) { return std::pair{2 * zfs - z(k) - z(k - 1), top - z(k - 1)}; };
  };
  if (k == nz) {
    const real8 f = pm > 0 ? ratio(upward(), from_below(z(k)))
                           : ratio(zero_between(z(k - 1), p(m - nxy), z(k), pm), from_below(z(k)));
    return dry_test(std::max(f, 0.0));
  }
  real8 f;
  if (ibc(m - nxy) == -1) {
    f = pm > 0 ? ratio(zero_between(z(k), pm, z(k + 1), p(m + nxy)),
                       [&](real8 zfs) { return std::pair{2 * (zfs - z(k)), z(k + 1) - z(k)}; })
               : 0.0;
  } else if (ibc(m + nxy) == -1) {
    f = pm > 0 ? ratio(upward(), from_below(z(k)))
               : ratio(zero_between(z(k - 1), p(m - nxy), z(k), pm), from_below(z(k)));
  } else {
    f = pm > 0 ? ratio(zero_between(z(k), pm, z(k + 1), p(m + nxy)), from_below(z(k + 1)))
               : ratio(zero_between(z(k - 1), p(m - nxy), z(k), pm), from_below(z(k + 1)));
  }
  return dry_test(std::clamp(f, 0.0, 1.0));
}

void saturated_fractions(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& ibc = s.mcb.ibc;
  auto& frac = s.mcv.frac;
  // Inactive cells hold no fluid; the column scan below reads them too.
  for (int4 m = 1; m <= mcg.nxyz; ++m) frac(m) = ibc(m) == -1 ? 0.0 : 1.0;
  if (!s.mcb.fresur) return;
  // A cell reads only pressures, densities and elevations, so the order of
  // the cells does not matter.
  for (int4 m = 1; m <= mcg.nxyz; ++m) {
    if (ibc(m) == -1) continue;
    int4 i, j, k;
    mtoijk(m, i, j, k, mcg.nx, mcg.ny);
    frac(m) = saturated_fraction(s, m, k);
  }
}

// The top-most wet cell of every column, 0 for a dry column.
void free_surface_cells(Sim& s) {
  const auto& mcg = s.mcg;
  auto& mfsbc = s.mcb.mfsbc;
  for (int4 l = 1; l <= mcg.nxy; ++l) {
    mfsbc(l) = 0;
    for (int4 m = mcg.nxyz - mcg.nxy + l; m >= 1; m -= mcg.nxy) {
      if (s.mcv.frac(m) > 0) {
        mfsbc(l) = m;
        break;
      }
    }
  }
}

// A transient aquifer at its initial pressure delivers no flow.
void aquifer_reference_pressures(Sim& s) {
  auto& mcb = s.mcb;
  if (mcb.naifc < 1 || !mcb.paif.allocated() || !mcb.maifc.allocated()) return;
  const int4 n = std::min<int4>({mcb.naifc, mcb.paif.ubound(), mcb.maifc.ubound()});
  for (int4 l = 1; l <= n; ++l) {
    const int4 m = mcb.maifc(l);
    if (m >= 1 && m <= s.mcg.nxyz) mcb.paif(l) = s.mcv.p(m);
  }
}

}  // namespace

bool init2_initial_conditions(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcv = s.mcv;
  const State st{s, mcc.heat, mcc.solute};

  heat_conduction_temperatures(s);
  // The node elevations are needed to place the reference point; a grid
  // without them (its reading failed) keeps the pressures it has.
  const bool columns = mcg.nz >= 1 && s.mcn.z.allocated() && s.mcn.z.ubound() >= mcg.nz;
  if (mcc.ichydp && columns) hydrostatic_pressures(s, st);
  if (mcc.ichwt && columns) water_table_pressures(s, st);

  allocate_new_run(s, ArrayGroup::FreeSurface);
  mcv.den.fill(0);
  mcv.vis.fill(0);
  if (!cell_properties(s, st)) return false;
  saturated_fractions(s);
  free_surface_cells(s);
  aquifer_reference_pressures(s);
  return true;
}

}  // namespace vorax
