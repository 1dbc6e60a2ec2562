// Test-side builder: the state of a new run as the group 2 reader leaves it
// for initialisation, on a box of equally spaced nodes with one porous-media
// zone covering it, before any of init2's work. Header only.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/array/types.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

struct Box {
  int4 nx = 3;
  int4 ny = 3;
  int4 nz = 3;
  real8 spacing = 1;     // m, on every axis
  real8 poros = 0.2;
  real8 perm = 1e-12;    // m^2, all three directions
  bool cylind = false;   // x radial from x(1) = 0 unless the test moves it; ny must be 1
};

// Cartesian (or r-z) box in metric units and seconds, isothermal, no solute,
// all codes 0, one zone over the whole grid; the calculation log is a memory
// unit. Values that init2 sets (equation of state, gravity, zone mask) are
// left as the tiny-grid builder puts them or cleared.
inline std::unique_ptr<TestSim> make_box_input(const Box& b = {}) {
  auto t = make_tiny_sim({b.nx, b.ny, b.nz});
  Sim& s = t->s;
  s.mcc.cylind = b.cylind;
  for (int4 i = 1; i <= b.nx; ++i) s.mcn.x(i) = b.spacing * (i - 1);
  for (int4 j = 1; j <= b.ny; ++j) s.mcn.y(j) = b.spacing * (j - 1);
  for (int4 k = 1; k <= b.nz; ++k) s.mcn.z(k) = b.spacing * (k - 1);
  s.mcn.rm.fill(0);
  s.mcp.poros(1) = b.poros;
  for (Array1<real8>* a : {&s.mcp.kxx, &s.mcp.kyy, &s.mcp.kzz}) (*a)(1) = b.perm;
  s.mcg.xd_mask.deallocate();
  s.mcg.ktr.deallocate();
  s.mcp.den0 = s.mcp.denp = s.mcp.dent = s.mcp.denc = 0;
  s.mcp.gx = s.mcp.gy = s.mcp.gz = 0;
  s.io.open_memory(Unit::Clog, "Clog.test");
  return t;
}

// Porous-media zones replacing the box's single zone: node index boxes and
// porosity and permeabilities (kxx = kyy = kzz) of each.
struct ZoneSpec {
  int4 i1, i2, j1, j2, k1, k2;
  real8 poros = 0.2;
  real8 perm = 1e-12;
};

inline void set_zones(Sim& s, const std::vector<ZoneSpec>& zones) {
  const int4 n = static_cast<int4>(zones.size());
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;
  mcg.npmz = n;
  for (Array1<int4>* a : {&mcg.i1z, &mcg.i2z, &mcg.j1z, &mcg.j2z, &mcg.k1z, &mcg.k2z}) a->allocate(n);
  for (Array1<real8>* a : {&mcp.kxx, &mcp.kyy, &mcp.kzz, &mcp.poros, &mcp.abpm, &mcp.rcppm, &mcp.kthxpm,
                           &mcp.kthypm, &mcp.kthzpm, &mcp.alphl, &mcp.alpht, &mcp.dbkd, &mcp.kthx, &mcp.kthy,
                           &mcp.kthz})
    a->allocate(n);
  for (int4 iz = 1; iz <= n; ++iz) {
    const ZoneSpec& z = zones[iz - 1];
    mcg.i1z(iz) = z.i1;
    mcg.i2z(iz) = z.i2;
    mcg.j1z(iz) = z.j1;
    mcg.j2z(iz) = z.j2;
    mcg.k1z(iz) = z.k1;
    mcg.k2z(iz) = z.k2;
    mcp.poros(iz) = z.poros;
    mcp.kxx(iz) = mcp.kyy(iz) = mcp.kzz(iz) = z.perm;
    mcp.abpm(iz) = 1e-9;
  }
}

// The lines written to the calculation log so far.
inline std::vector<std::string> clog_lines(Sim& s) {
  std::vector<std::string> lines;
  std::istringstream in(s.io.memory_text(Unit::Clog));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace vorax::test
