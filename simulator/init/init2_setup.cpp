// init2_setup: SI values, radii, gravity, zone mask, inactive and top cells, the density constants.
#include <algorithm>
#include <cmath>

#include "common/format/format.h"
#include "simulator/init/etom.h"
#include "simulator/init/init2.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr real8 kStandardAtmosphere = 101325;  // Pa, when the input gives none
// Dispersivities closer than this, m, give no cross-dispersion terms.
constexpr real8 kDispersivityDifference = 1e-6;

const Format kFmtPorosity{"(TR10,'INIT2 - Porosity of porous-media zone ',I5,' is zero or less:',1PE14.6)"};
const Format kFmtCoincident{"(TR10,'INIT2 - ',A,' node coordinates ',I6,' and ',I6,' coincide at',1PE14.6,"
                            "' m; the cells between them have no width')"};

// Tilt angles are in degrees; the stored 2 pi makes an angle of 90 degrees give
// a cosine of about -3.5e-15, not 0.
real8 gravity_along(real8 degrees) {
  return phys_const::kGravity * std::cos(degrees * phys_const::kTwoPi / 360);
}

// Zones without pore space would give no storage and infinite conductivities.
void check_porosities(Sim& s) {
  const auto& poros = s.mcp.poros;
  if (!poros.allocated()) return;
  const int4 n = std::min<int4>(s.mcg.npmz, poros.ubound());
  for (int4 iz = 1; iz <= n; ++iz) {
    if (poros(iz) > 0) continue;
    write(s.io[Unit::Clog], kFmtPorosity, iz, poros(iz));
    flag_input_error(s.mcc, kFlagPorosity);
  }
}

// A face between two coincident node planes has no distance to divide by.
void check_axis(Sim& s, const char* name, const Array1<real8>& x, int4 n) {
  if (!x.allocated()) return;
  n = std::min<int4>(n, x.ubound());
  for (int4 i = 1; i < n; ++i) {
    if (x(i + 1) != x(i)) continue;
    write(s.io[Unit::Clog], kFmtCoincident, name, i, i + 1, x(i));
    flag_input_error(s.mcc, kFlagCoincidentNodes);
  }
}

}  // namespace

bool init2_setup(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  const int4 nx = mcg.nx, ny = mcg.ny, nz = mcg.nz, nxy = mcg.nxy, nxyz = mcg.nxyz;

  // Scaled mass fractions back to mass fractions, every cell, before any
  // conversion.
  if (mcc.scalmf && mcv.c.allocated()) {
    const int4 hi = std::min<int4>(nxyz, mcv.c.ubound());
    for (int4 m = 1; m <= hi; ++m) mcv.c(m) = (mcp.w1 - mcp.w0) * mcv.c(m) + mcp.w0;
  }

  if (mcc.eeunit || mcc.tmunit >= 2) etom1(s);

  check_porosities(s);
  check_axis(s, "X", mcn.x, nx);
  if (!mcc.cylind) check_axis(s, "Y", mcn.y, ny);
  check_axis(s, "Z", mcn.z, nz);

  // Cylindrical grids: the radial face between nodes i and i + 1 lies at the
  // log-mean radius. A first radius of 0 gives 0 (the ratio is infinite); two
  // coincident radii, already reported, take their common radius.
  if (mcc.cylind) {
    mcg.thetxz = 90;
    mcg.thetyz = 90;
    mcg.thetzz = 0;
    if (mcn.y.allocated() && mcn.y.ubound() >= 1) mcn.y(1) = 0;
    if (mcn.x.allocated() && mcn.rm.allocated()) {
      const int4 hi = std::min({nx - 1, mcn.x.ubound() - 1, mcn.rm.ubound()});
      for (int4 i = 1; i <= hi; ++i) {
        const real8 x1 = mcn.x(i), x2 = mcn.x(i + 1);
        mcn.rm(i) = x2 == x1 ? x1 : (x2 - x1) / std::log(x2 / x1);
      }
    }
  }

  if (mcg.tilt) {
    mcp.gx = gravity_along(mcg.thetxz);
    mcp.gy = gravity_along(mcg.thetyz);
    mcp.gz = gravity_along(mcg.thetzz);
  } else {
    mcp.gx = 0;
    mcp.gy = 0;
    mcp.gz = phys_const::kGravity;
  }

  mcc.crosd = false;
  if (mcc.solute && mcp.alphl.allocated() && mcp.alpht.allocated()) {
    const int4 n = std::min({mcg.npmz, mcp.alphl.ubound(), mcp.alpht.ubound()});
    for (int4 iz = 1; iz <= n; ++iz)
      if (std::abs(mcp.alphl(iz) - mcp.alpht(iz)) > kDispersivityDifference) mcc.crosd = true;
  }

  allocate_new_run(s, ArrayGroup::ZoneMask);
  allocate_new_run(s, ArrayGroup::TopLayers);

  // Zone mask: the nodes of every zone, its bounding planes included; the
  // border planes 0 and n + 1 stay false.
  for (int4 iz = 1; iz <= mcg.npmz; ++iz) {
    ZoneBox b;
    if (!zone_box(mcg, iz, b)) break;
    for (int4 k = b.k1; k <= b.k2; ++k)
      for (int4 j = b.j1; j <= b.j2; ++j)
        for (int4 i = b.i1; i <= b.i2; ++i) mcg.xd_mask(i, j, k) = true;
  }

  // A node of no zone is inactive, whatever its code; a node that the input
  // marked inactive stays so.
  if (mcb.ibc.allocated()) {
    const int4 hi = std::min<int4>(nxyz, mcb.ibc.ubound());
    for (int4 m = 1; m <= hi; ++m) {
      int4 i, j, k;
      mtoijk(m, i, j, k, nx, ny);
      if (!mcg.xd_mask(i, j, k)) mcb.ibc(m) = -1;
    }
  }

  // Top active layer of each column, 0 when the column has no active cell.
  if (mcb.ibc.allocated() && mcb.ibc.ubound() >= nxyz) {
    for (int4 c = 1; c <= nxy; ++c) {
      for (int4 k = nz; k >= 1; --k) {
        if (mcb.ibc(c + nxy * (k - 1)) != -1) {
          mcg.ktr(c) = k;
          break;
        }
      }
    }
  }

  // Before the enthalpy lookup, which adds it to the pressure.
  if (mcp.paatm <= 0) mcp.paatm = kStandardAtmosphere;

  mcp.den0 = mcp.denf0;
  mcp.denp = mcp.denf0 * mcp.bp;
  mcp.dent = 0;
  mcp.denc = 0;
  if (mcc.heat) {
    bool failed = false;
    mcp.eh0 = ehoftp(s, mcp.t0h, mcp.p0h, failed);
    mcp.dent = -mcp.den0 * mcp.bt;
    if (failed) {
      init2_enthalpy_failure(s, "Reference enthalpy");
      return false;
    }
  }
  // Equal reference mass fractions give no slope; density then does not vary
  // with the mass fraction rather than becoming infinite.
  if (mcc.solute && mcp.w1 != mcp.w0) mcp.denc = (mcp.denf1 - mcp.denf0) / (mcp.w1 - mcp.w0);
  return true;
}

}  // namespace vorax
