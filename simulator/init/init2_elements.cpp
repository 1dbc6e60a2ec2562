// init2_elements: conductances, storage and face areas summed element by element over the zones.
#include "simulator/init/init2.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Properties of one zone as its elements hand them out.
struct ZoneProps {
  real8 kxx, kyy, kzz, poros, abpm, dbkd, rcppm;
};

// The five storage sums of a node for a share V of an element's volume.
void add_storage(Sim& s, int4 m, real8 v, const ZoneProps& z) {
  auto& mcp = s.mcp;
  mcp.pv(m) += z.poros * v;
  mcp.pmcv(m) += z.abpm * v;
  if (s.mcc.solute) mcp.pvk(m) += z.dbkd * v;
  if (s.mcc.heat) {
    mcp.pmhv(m) += (1 - z.poros) * z.rcppm * v;
    mcp.pmchv(m) += z.abpm * z.rcppm * v;
  }
}

// Element (i, j, k) to (i+1, j+1, k+1): each of its four edges along an axis
// gets a quarter of the element's face across that axis, each corner an
// eighth of its volume.
void cartesian_element(Sim& s, Init2Work& w, int4 i, int4 j, int4 k, const ZoneProps& z) {
  auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  const real8 dx = mcn.x(i + 1) - mcn.x(i);
  const real8 dy = mcn.y(j + 1) - mcn.y(j);
  const real8 dz = mcn.z(k + 1) - mcn.z(k);
  // Coincident planes were reported in the set-up; such an element has no
  // volume, and its faces no distance to divide by.
  if (dx == 0 || dy == 0 || dz == 0) return;

  const int4 mm[8] = {mcg.cellno(i, j, k),         mcg.cellno(i + 1, j, k),     mcg.cellno(i, j + 1, k),
                      mcg.cellno(i + 1, j + 1, k), mcg.cellno(i, j, k + 1),     mcg.cellno(i + 1, j, k + 1),
                      mcg.cellno(i, j + 1, k + 1), mcg.cellno(i + 1, j + 1, k + 1)};
  // Low node of each edge: x edges start at i, y edges at j, z edges at k.
  const int4 xlow[4] = {mm[0], mm[2], mm[6], mm[4]};
  const int4 ylow[4] = {mm[0], mm[1], mm[5], mm[4]};
  const int4 zlow[4] = {mm[0], mm[1], mm[3], mm[2]};

  const real8 ax = dy * dz / 4;
  for (int4 m : xlow) {
    mcp.tx(m) += z.kxx * ax / dx;
    mcg.arx(m) += z.poros * ax;
    w.arxsum(m) += ax;
  }
  const real8 ay = dx * dz / 4;
  for (int4 m : ylow) {
    mcp.ty(m) += z.kyy * ay / dy;
    mcg.ary(m) += z.poros * ay;
    w.arysum(m) += ay;
  }
  const real8 az = dx * dy / 4;
  for (int4 m : zlow) {
    mcp.tz(m) += z.kzz * az / dz;
    mcg.arz(m) += z.poros * az;
    w.arzsum(m) += az;
  }
  const real8 v = dx * dy * dz / 8;
  for (int4 m : mm) {
    add_storage(s, m, v, z);
    s.mcb.isd(m) += 1;
  }
}

// Annular element between radii x(i), x(i+1) and heights z(k), z(k+1): the
// radial face at the log-mean radius rm(i) is shared by its two inner
// corners; the part inside rm(i) belongs to the inner corners, the rest to the
// outer ones.
void cylindrical_element(Sim& s, Init2Work& w, int4 i, int4 k, const ZoneProps& z) {
  auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  constexpr real8 kPi = phys_const::kPi;
  const real8 xi = mcn.x(i), xo = mcn.x(i + 1);
  const real8 dr = xo - xi;
  const real8 dz = mcn.z(k + 1) - mcn.z(k);
  if (dr == 0 || dz == 0) return;  // coincident planes, reported in the set-up
  const real8 rm = mcn.rm(i);

  const int4 in_lo = mcg.cellno(i, 1, k), in_hi = mcg.cellno(i, 1, k + 1);
  const int4 out_lo = mcg.cellno(i + 1, 1, k), out_hi = mcg.cellno(i + 1, 1, k + 1);

  const real8 ar = kPi * rm * dz;
  const real8 arsum = kPi * xi * dz;  // at the node's radius, not at rm
  for (int4 m : {in_lo, in_hi}) {
    mcp.tx(m) += z.kxx * ar / dr;
    mcg.arx(m) += z.poros * ar;
    w.arxsum(m) += arsum;
  }
  const real8 ain = kPi * (rm * rm - xi * xi);
  mcp.tz(in_lo) += z.kzz * ain / dz;
  mcg.arz(in_lo) += z.poros * ain;
  w.arzsum(in_lo) += ain;
  const real8 aout = kPi * (xo * xo - rm * rm);
  mcp.tz(out_lo) += z.kzz * aout / dz;
  mcg.arz(out_lo) += z.poros * aout;
  w.arzsum(out_lo) += aout;

  const real8 vin = ain * dz / 2;
  const real8 vout = aout * dz / 2;
  for (int4 m : {in_lo, in_hi}) add_storage(s, m, vin, z);
  for (int4 m : {out_lo, out_hi}) add_storage(s, m, vout, z);
  for (int4 m : {in_lo, in_hi, out_lo, out_hi}) s.mcb.isd(m) += 1;
}

}  // namespace

void init2_elements(Sim& s, Init2Work& w) {
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;

  allocate_new_run(s, ArrayGroup::Elements);
  // The face-area sums start from 0 like the arrays of the group.
  for (Array1<real8>* a : {&w.arxsum, &w.arysum, &w.arzsum}) a->fill(0);

  for (int4 iz = 1; iz <= mcg.npmz; ++iz) {
    ZoneBox b;
    if (!zone_box(mcg, iz, b)) break;
    const ZoneProps z{mcp.kxx(iz),  mcp.kyy(iz),  mcp.kzz(iz),  mcp.poros(iz),
                      mcp.abpm(iz), mcp.dbkd(iz), mcp.rcppm(iz)};
    if (s.mcc.cylind) {
      for (int4 k = b.k1; k < b.k2; ++k)
        for (int4 i = b.i1; i < b.i2; ++i) cylindrical_element(s, w, i, k, z);
    } else {
      for (int4 k = b.k1; k < b.k2; ++k)
        for (int4 j = b.j1; j < b.j2; ++j)
          for (int4 i = b.i1; i < b.i2; ++i) cartesian_element(s, w, i, j, k, z);
    }
  }
}

}  // namespace vorax
