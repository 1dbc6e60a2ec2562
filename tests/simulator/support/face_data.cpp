/*
 * Builds the static face and volume arrays of a small grid by adding up the shares of its
 * elements. One pass allocates the arrays, then walks the zones and hands each element to the
 * Cartesian or the radial routine, both of which pass their volume shares to one helper. Since
 * shares are only added, the arrays must start at zero, and the geometry, zone properties and
 * solute, heat and cylindrical flags must be set beforehand.
 */
#include "tests/simulator/support/face_data.h"

#include <cmath>
#include <memory>
#include <vector>

namespace vorax::test {

namespace {

constexpr real8 kPi = 3.1415926535898;

// Here v is bulk volume, pores and solid together. With solute or heat switched off, the matching
// arrays keep their zeros.
void add_volume(Sim& s, int iz, int4 m, real8 v) {
  auto& mcp = s.mcp;
  mcp.pv(m) += mcp.poros(iz) * v;
  mcp.pmcv(m) += mcp.abpm(iz) * v;
  if (s.mcc.solute) mcp.pvk(m) += mcp.dbkd(iz) * v;
  if (s.mcc.heat) {
    mcp.pmhv(m) += (1 - mcp.poros(iz)) * mcp.rcppm(iz) * v;
    mcp.pmchv(m) += mcp.abpm(iz) * mcp.rcppm(iz) * v;
  }
}

void cartesian(Sim& s, int iz, int4 i, int4 j, int4 k) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  auto& g = s.mcg;
  const real8 dx = mcn.x(i + 1) - mcn.x(i);
  const real8 dy = mcn.y(j + 1) - mcn.y(j);
  const real8 dz = mcn.z(k + 1) - mcn.z(k);
  const real8 phi = mcp.poros(iz);
  // Four parallel edges of the element run in each direction, and each takes a quarter of the
  // cross-section. With dx = dy = 10 and dz = 5, an x edge gets 12.5 of the 50, so 1.25 kxx; an
  // edge shared by four such elements reaches the full 50.
  for (int4 b = 0; b <= 1; ++b) {
    for (int4 a = 0; a <= 1; ++a) {
      const int4 mx = mcg.cellno(i, j + a, k + b);
      mcp.tx(mx) += mcp.kxx(iz) * dy * dz / 4 / dx;
      g.arx(mx) += phi * dy * dz / 4;
      const int4 my = mcg.cellno(i + a, j, k + b);
      mcp.ty(my) += mcp.kyy(iz) * dx * dz / 4 / dy;
      g.ary(my) += phi * dx * dz / 4;
      const int4 mz = mcg.cellno(i + a, j + b, k);
      mcp.tz(mz) += mcp.kzz(iz) * dx * dy / 4 / dz;
      g.arz(mz) += phi * dx * dy / 4;
    }
  }
  for (int4 c = 0; c <= 1; ++c)
    for (int4 b = 0; b <= 1; ++b)
      for (int4 a = 0; a <= 1; ++a) add_volume(s, iz, mcg.cellno(i + a, j + b, k + c), dx * dy * dz / 8);
}

void cylindrical(Sim& s, int iz, int4 i, int4 k) {
  const auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  auto& g = s.mcg;
  const real8 dr = mcn.x(i + 1) - mcn.x(i);
  const real8 dz = mcn.z(k + 1) - mcn.z(k);
  // The radius rm splits the ring into an inner part for node i and an outer one for i + 1. Half
  // the circumference times dz goes to each of the two layers, hence kPi and not 2 kPi.
  const real8 rm = mcn.rm(i);
  const real8 ar = kPi * rm * dz;
  const real8 ain = kPi * (rm * rm - mcn.x(i) * mcn.x(i));
  const real8 aout = kPi * (mcn.x(i + 1) * mcn.x(i + 1) - rm * rm);
  for (int4 kk = k; kk <= k + 1; ++kk) {
    const int4 m = g.cellno(i, 1, kk);
    mcp.tx(m) += mcp.kxx(iz) * ar / dr;
    g.arx(m) += mcp.poros(iz) * ar;
    add_volume(s, iz, m, ain * dz / 2);
    add_volume(s, iz, m + 1, aout * dz / 2);
  }
  const int4 m = g.cellno(i, 1, k);
  mcp.tz(m) += mcp.kzz(iz) * ain / dz;
  g.arz(m) += mcp.poros(iz) * ain;
  mcp.tz(m + 1) += mcp.kzz(iz) * aout / dz;
  g.arz(m + 1) += mcp.poros(iz) * aout;
}

}  // namespace

void set_face_data(Sim& s) {
  auto& mcp = s.mcp;
  auto& mcg = s.mcg;
  const int4 n = mcg.nxyz;
  for (Array1<real8>* a : {&mcp.tx, &mcp.ty, &mcp.tz, &mcg.arx, &mcg.ary, &mcg.arz, &mcp.pv, &mcp.pmcv, &mcp.pvk,
                           &mcp.pmhv, &mcp.pmchv, &mcp.tfx, &mcp.tfy, &mcp.tfz, &mcp.thx, &mcp.thy, &mcp.thz,
                           &mcp.thxy, &mcp.thxz, &mcp.thyx, &mcp.thyz, &mcp.thzx, &mcp.thzy, &mcp.tsx, &mcp.tsy,
                           &mcp.tsz, &mcp.tsxy, &mcp.tsxz, &mcp.tsyx, &mcp.tsyz, &mcp.tszx, &mcp.tszy}) {
    a->allocate(n);
  }
  // Zone bounds are node numbers, so the elements stop one short of the upper bound.
  for (int iz = 1; iz <= mcg.npmz; ++iz) {
    for (int4 k = mcg.k1z(iz); k < mcg.k2z(iz); ++k) {
      if (s.mcc.cylind) {
        for (int4 i = mcg.i1z(iz); i < mcg.i2z(iz); ++i) cylindrical(s, iz, i, k);
        continue;
      }
      for (int4 j = mcg.j1z(iz); j < mcg.j2z(iz); ++j)
        for (int4 i = mcg.i1z(iz); i < mcg.i2z(iz); ++i) cartesian(s, iz, i, j, k);
    }
  }
}

std::unique_ptr<TestSim> make_tiny_rz_sim(const std::vector<real8>& radii, int4 nz) {
  const int4 nx = static_cast<int4>(radii.size());
  auto t = make_tiny_sim({nx, 1, nz});
  Sim& s = t->s;
  s.mcc.cylind = true;
  for (int4 i = 1; i <= nx; ++i) s.mcn.x(i) = radii[static_cast<std::size_t>(i - 1)];
  s.mcn.y(1) = 0;
  // Neighbouring radii must differ, or this becomes 0/0. With this mean, ar / dr in the radial
  // conductance reduces to kPi dz / log(x2 / x1).
  for (int4 i = 1; i < nx; ++i) {
    const real8 x1 = s.mcn.x(i);
    const real8 x2 = s.mcn.x(i + 1);
    s.mcn.rm(i) = (x2 - x1) / std::log(x2 / x1);
  }
  return t;
}

}  // namespace vorax::test
