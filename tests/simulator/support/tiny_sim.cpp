/*
 * Builds a simulation state in memory for tests, with a small uniform grid and a single zone. Grid
 * counts and coordinates come first, then units and fluid properties, and last the per-cell
 * arrays, whose starting values are computed from both. The order matters because the initial
 * temperature, viscosity, pressure and density read the properties set just before.
 */
#include "tests/simulator/support/tiny_sim.h"

#include <memory>
#include <string>
#include <utility>

#include "simulator/model/phys_const.h"

namespace vorax::test {

TestSim::TestSim(std::string terminal_input)
    : terminal_in(std::move(terminal_input)), s(Terminal{terminal_in, terminal_out}) {}

namespace {

void set_metric_seconds(Mcp& mcp, Mcch& mcch) {
  mcch.unittm = "s";
  mcch.utulbl = "seconds";
  mcch.unitm = "kg";
  mcch.unitl = "m";
  mcch.unitt = "C";
  mcch.unith = "J";
  mcch.unithf = "W";
  mcch.unitp = "Pa";
  mcch.unitep = "J/kg";
  mcch.unitvs = "Pa-s";
  // Factors and their inverses are listed together; setting both to 1 keeps each pair consistent,
  // so converted values equal the metric ones.
  for (real8* f : {&mcp.cnvtm,  &mcp.cnvtmi,  &mcp.cnvl,   &mcp.cnvli,  &mcp.cnvl2,  &mcp.cnvl2i, &mcp.cnvl3,
                   &mcp.cnvl3i, &mcp.cnvm,    &mcp.cnvmi,  &mcp.cnvp,   &mcp.cnvpi,  &mcp.cnvd,   &mcp.cnvdi,
                   &mcp.cnvvs,  &mcp.cnvvsi,  &mcp.cnvvf,  &mcp.cnvvfi, &mcp.cnvff,  &mcp.cnvffi, &mcp.cnvmf,
                   &mcp.cnvmfi, &mcp.cnvsf,   &mcp.cnvsfi, &mcp.cnvdf,  &mcp.cnvdfi, &mcp.cnvvl,  &mcp.cnvvli,
                   &mcp.cnvcn,  &mcp.cnvcni,  &mcp.cnvhe,  &mcp.cnvhei, &mcp.cnvhc,  &mcp.cnvhci, &mcp.cnvme,
                   &mcp.cnvmei, &mcp.cnvt1,   &mcp.cnvt1i, &mcp.cnvthc, &mcp.cnvthci, &mcp.cnvhtc, &mcp.cnvhtci,
                   &mcp.cnvhf,  &mcp.cnvhfi}) {
    *f = 1;
  }
  mcp.cnvt2 = 0;
  mcp.cnvt2i = 0;
}

// Density depends on pressure alone here: the temperature and solute slopes are 0, and denp = 1000
// * 4.4e-10 = 4.4e-7 kg/m3 per Pa. It is derived from den0 and bp, so a test that changes either
// afterwards must update denp too.
void set_fluid_and_zone(Mcp& mcp) {
  mcp.bp = 4.4e-10;
  mcp.p0 = 0;
  mcp.t0 = 15;
  mcp.w0 = 0;
  mcp.denf0 = 1000;
  mcp.w1 = 0;
  mcp.denf1 = 1000;
  // Stored negative; the initial viscosity array is filled with its negation, 0.001.
  mcp.visfac = -0.001;
  mcp.paatm = 101325;
  mcp.t0h = 15;
  mcp.fdsmth = 0;
  mcp.fdtmth = 1;
  mcp.den0 = mcp.denf0;
  mcp.denp = mcp.den0 * mcp.bp;
  mcp.dent = 0;
  mcp.denc = 0;
  mcp.gx = 0;
  mcp.gy = 0;
  mcp.gz = phys_const::kGravity;

  for (Array1<real8>* a : {&mcp.kxx, &mcp.kyy, &mcp.kzz}) a->allocate(1, 1e-12);
  mcp.poros.allocate(1, 0.2);
  mcp.abpm.allocate(1, 1e-9);
  for (Array1<real8>* a : {&mcp.rcppm, &mcp.kthxpm, &mcp.kthypm, &mcp.kthzpm, &mcp.alphl, &mcp.alpht, &mcp.dbkd,
                           &mcp.kthx, &mcp.kthy, &mcp.kthz}) {
    a->allocate(1);
  }
}

}  // namespace

std::unique_ptr<TestSim> make_tiny_sim(TinyGrid g) {
  auto t = std::make_unique<TestSim>();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcn = s.mcn;
  auto& mcb = s.mcb;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  auto& mct = s.mct;

  mcc.tmunit = 1;
  mcc.slmeth = 1;
  mcc.gausel = true;
  mcc.maxitn = 5;
  mcc.tolden = 0.001;
  mcc.toldnt = 0.0005;
  mcc.toldnc = 0.0005;
  s.mcch.title = "Tiny test grid";

  mcg.nx = g.nx;
  mcg.ny = g.ny;
  mcg.nz = g.nz;
  mcg.nxy = g.nx * g.ny;
  mcg.nxyz = mcg.nxy * g.nz;
  // Half the cell count, rounded up: 12 cells give 6, 27 give 14.
  mcg.nxyzh = (mcg.nxyz + mcg.nxyz % 2) / 2;
  const int4 n = mcg.nxyz;

  mcn.x.allocate(g.nx);
  mcn.y.allocate(g.ny);
  mcn.z.allocate(g.nz);
  mcn.rm.allocate(g.nx);
  for (int4 i = 1; i <= g.nx; ++i) mcn.x(i) = kDx * (i - 1);
  for (int4 j = 1; j <= g.ny; ++j) mcn.y(j) = kDy * (j - 1);
  for (int4 k = 1; k <= g.nz; ++k) mcn.z(k) = kDz * (k - 1);

  mcg.npmz = 1;
  mcg.i1z.allocate(1, 1);
  mcg.i2z.allocate(1, g.nx);
  mcg.j1z.allocate(1, 1);
  mcg.j2z.allocate(1, g.ny);
  mcg.k1z.allocate(1, 1);
  mcg.k2z.allocate(1, g.nz);
  // The mask reaches one node beyond the grid on every side, and that border stays false, so a
  // neighbour lookup from an edge cell stays in range and finds no active cell.
  mcg.xd_mask.allocate({0, g.nx + 1}, {0, g.ny + 1}, {0, g.nz + 1}, false);
  for (int4 k = 1; k <= g.nz; ++k)
    for (int4 j = 1; j <= g.ny; ++j)
      for (int4 i = 1; i <= g.nx; ++i) mcg.xd_mask(i, j, k) = true;
  mcg.ktr.allocate(mcg.nxy, g.nz);

  mcb.ibc.allocate(n, 0);
  mcb.mfsbc.allocate(mcg.nxy, 0);

  set_metric_seconds(mcp, s.mcch);
  set_fluid_and_zone(mcp);

  for (Array1<int4>* a : {&mcc.lprnt1, &mcc.lprnt2, &mcc.lprnt3}) a->allocate(n);
  for (Array1<real8>* a : {&mct.aprnt1, &mct.aprnt2, &mct.aprnt3, &mct.aprnt4, &mct.aprnt5}) a->allocate(n);

  for (Array1<real8>* a : {&mcv.dp, &mcv.dt, &mcv.dc}) a->allocate({0, n});
  for (Array1<real8>* a : {&mcv.sxx, &mcv.syy, &mcv.szz, &mcv.vxx, &mcv.vyy, &mcv.vzz}) a->allocate(n);
  mcv.p.allocate(n);
  mcv.t.allocate(n, mcp.t0);
  mcv.c.allocate(n, 0.0);
  mcv.den.allocate(n);
  mcv.vis.allocate(n, -mcp.visfac);
  mcv.eh.allocate(n);
  mcv.frac.allocate(n, 1.0);
  const real8 ztop = mcn.z(g.nz);
  for (int4 k = 1; k <= g.nz; ++k) {
    for (int4 j = 1; j <= g.ny; ++j) {
      for (int4 i = 1; i <= g.nx; ++i) {
        const int4 m = mcg.cellno(i, j, k);
        // Pressure uses the constant den0, so each layer follows directly from its depth without
        // summing over the layers above. Density then takes the compressibility into account: 5 m
        // below the top, p is 5000 gz and den is 1000 + 0.0022 gz. The pressure must be stored
        // first, because the density line reads it back.
        mcv.p(m) = mcp.den0 * mcp.gz * (ztop - mcn.z(k));
        mcv.den(m) = mcp.den0 + mcp.denp * (mcv.p(m) - mcp.p0);
      }
    }
  }

  for (Array1<real8>* a : {&mcm.rf, &mcm.rh, &mcm.rh1, &mcm.rs, &mcm.rs1, &mcm.rhs, &mcm.cc24, &mcm.cc34, &mcm.cc35})
    a->allocate(n);
  mcm.va.allocate(7, n);
  s.mg2.hdprnt.allocate(n);
  return t;
}

}  // namespace vorax::test
