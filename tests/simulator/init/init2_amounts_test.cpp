#include <gtest/gtest.h>

#include <memory>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using test::make_tiny_sim;

// A 2x2x2 grid with hand-picked storage and state: pore volume 2 m^3 and
// pore-volume compressibility 1e-4 m^3/Pa everywhere, p0 = 0; layer 1 at
// 1000 Pa, 1000 kg/m^3, 20 deg C, 1e5 J/kg, mass fraction 0.01; layer 2 at
// 2000 Pa, 999 kg/m^3, 30 deg C, 2e5 J/kg, 0.02; solid heat capacity
// 10 J/deg C and sorption capacity 0.5 m^3 in every cell.
std::unique_ptr<test::TestSim> make_amounts_grid() {
  auto t = make_tiny_sim({2, 2, 2});
  Sim& s = t->s;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  mcp.p0 = 0;
  for (Array1<real8>* a : {&mcp.pv, &mcp.pmcv, &mcp.pmhv, &mcp.pvk}) a->allocate(8);
  mcp.pv.fill(2);
  mcp.pmcv.fill(1e-4);
  mcp.pmhv.fill(10);
  mcp.pvk.fill(0.5);
  for (int4 m = 1; m <= 8; ++m) {
    const bool low = m <= 4;
    mcv.p(m) = low ? 1000 : 2000;
    mcv.den(m) = low ? 1000 : 999;
    mcv.t(m) = low ? 20 : 30;
    mcv.eh(m) = low ? 1e5 : 2e5;
    mcv.c(m) = low ? 0.01 : 0.02;
    mcv.frac(m) = 1;
  }
  return t;
}

TEST(Init2Amounts, InitialAmountsWithoutFreeSurface) {
  auto t = make_amounts_grid();
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcc.solute = true;
  // An inactive cell with large values counts for nothing and keeps its volume.
  s.mcb.ibc(3) = -1;
  s.mcv.p(3) = 1e9;
  s.mcv.den(3) = 1e9;
  s.mcp.cpf = 4000;
  init2_amounts(s);
  const auto& mcv = s.mcv;
  // Active: three cells of layer 1 with v = 2.1, four of layer 2 with v = 2.2.
  EXPECT_NEAR(mcv.firv0, 15.1, 1e-12);
  EXPECT_NEAR(mcv.fir0, 15091.2, 1e-9);
  // The rock's heat and the fluid's at its specific heat, cpf rho v t, the
  // heat the heat equation stores (not the enthalpies of 1e5 and 2e5 J/kg).
  EXPECT_NEAR(mcv.ehir0, 1558945800.0, 1e-4);
  EXPECT_NEAR(mcv.sir0, 293.784, 1e-11);
  EXPECT_EQ(mcv.fir, mcv.fir0);
  EXPECT_EQ(mcv.ehir, mcv.ehir0);
  EXPECT_EQ(mcv.sir, mcv.sir0);
  for (int4 m = 1; m <= 8; ++m) {
    const real8 want = m == 3 ? 2 : (m <= 4 ? 2.1 : 2.2);
    EXPECT_DOUBLE_EQ(s.mcp.pv(m), want) << m;
  }
}

TEST(Init2Amounts, NoHeatOrSoluteLeavesTheirAmountsZero) {
  auto t = make_amounts_grid();
  Sim& s = t->s;
  s.mcv.ehir0 = s.mcv.ehir = 5;
  s.mcv.sir0 = s.mcv.sir = 6;
  init2_amounts(s);
  EXPECT_EQ(s.mcv.ehir0, 0);
  EXPECT_EQ(s.mcv.ehir, 0);
  EXPECT_EQ(s.mcv.sir0, 0);
  EXPECT_EQ(s.mcv.sir, 0);
  EXPECT_NEAR(s.mcv.fir0, 17191.2, 1e-9);
}

// On a free surface only full cells under a wet cell are compressed: not a
// full cell under a dry or inactive one, a partly saturated cell or a top cell.
TEST(Init2Amounts, FreeSurfaceCompressesOnlyFullCellsUnderWetCells) {
  auto t = make_amounts_grid();
  Sim& s = t->s;
  s.mcb.fresur = true;
  s.mcb.ibc(5) = -1;
  // m1 under the inactive m5, m2 partly saturated, m3 within epsfs of full
  // under the full m7, m4 full under the dry m8; m5 to m8 top cells.
  const real8 frac[] = {1, 0.6, 1 - 0.5e-5, 1, 0, 0.5, 1, 0};
  for (int4 m = 1; m <= 8; ++m) s.mcv.frac(m) = frac[m - 1];
  s.mcv.p.fill(1000);
  s.mcv.den.fill(1000);
  init2_amounts(s);
  const real8 pv[] = {2, 2, 2.1, 2, 2, 2, 2, 2};
  for (int4 m = 1; m <= 8; ++m) EXPECT_DOUBLE_EQ(s.mcp.pv(m), pv[m - 1]) << m;
  const real8 firv0 = 2 + 2 * 0.6 + 2.1 * (1 - 0.5e-5) + 2 + 2 * 0.5 + 2 + 0;
  EXPECT_NEAR(s.mcv.firv0, firv0, 1e-12);
  EXPECT_NEAR(s.mcv.fir0, 1000 * firv0, 1e-9);
}

TEST(Init2Amounts, TimeTotalsAndCountersCleared) {
  auto t = make_amounts_grid();
  Sim& s = t->s;
  auto& mcv = s.mcv;
  auto& mcw = s.mcw;
  mcv.itime = 4;
  mcv.nrsttp = 2;
  mcv.nmapr = 3;
  for (real8* v : {&mcv.time, &mcv.dtmsav, &mcv.totfp, &mcv.tothp, &mcv.totsp, &mcv.totfi, &mcv.tothi, &mcv.totsi,
                   &mcv.totsd, &mcw.totwfi, &mcw.totwfp, &mcw.totwhi, &mcw.totwhp, &mcw.totwsi, &mcw.totwsp,
                   &mcv.tcfsbc, &mcv.tcffbc, &mcv.tcflbc, &mcv.tcfetb, &mcv.tcfaif, &mcv.tchsbc, &mcv.tchfbc,
                   &mcv.tchlbc, &mcv.tchetb, &mcv.tchaif, &mcv.tchhcb, &mcv.tcssbc, &mcv.tcsfbc, &mcv.tcslbc,
                   &mcv.tcsetb, &mcv.tcsaif})
    *v = 9;
  mcw.nwel = 2;
  for (Array1<real8>* a : {&mcw.wficum, &mcw.wfpcum, &mcw.whicum, &mcw.whpcum, &mcw.wsicum, &mcw.wspcum})
    a->allocate(2, 9.0);
  s.mcc.timchg = 50;
  s.mcc.thru = true;
  init2_amounts(s);
  EXPECT_EQ(mcv.itime, 0);
  EXPECT_EQ(mcv.nrsttp, 0);
  EXPECT_EQ(mcv.nmapr, 0);
  for (real8 v : {mcv.time, mcv.dtmsav, mcv.totfp, mcv.tothp, mcv.totsp, mcv.totfi, mcv.tothi, mcv.totsi, mcv.totsd,
                  mcw.totwfi, mcw.totwfp, mcw.totwhi, mcw.totwhp, mcw.totwsi, mcw.totwsp, mcv.tcfsbc, mcv.tcffbc,
                  mcv.tcflbc, mcv.tcfetb, mcv.tcfaif, mcv.tchsbc, mcv.tchfbc, mcv.tchlbc, mcv.tchetb, mcv.tchaif,
                  mcv.tchhcb, mcv.tcssbc, mcv.tcsfbc, mcv.tcslbc, mcv.tcsetb, mcv.tcsaif})
    EXPECT_EQ(v, 0);
  for (const Array1<real8>* a : {&mcw.wficum, &mcw.wfpcum, &mcw.whicum, &mcw.whpcum, &mcw.wsicum, &mcw.wspcum})
    for (real8 v : *a) EXPECT_EQ(v, 0);
  EXPECT_EQ(s.mcc.timchg, 0);
  EXPECT_FALSE(s.mcc.thru);
}

TEST(Init2Amounts, OuterIterationDefaults) {
  struct Case {
    int4 maxitn, want;
  };
  for (const Case& c : {Case{0, 5}, Case{3, 5}, Case{-2, 5}, Case{5, 5}, Case{12, 12}}) {
    auto t = make_amounts_grid();
    Sim& s = t->s;
    s.mcc.maxitn = c.maxitn;
    init2_amounts(s);
    EXPECT_EQ(s.mcc.maxitn, c.want) << c.maxitn;
  }
}

TEST(Init2Amounts, IterativeSolverDefaults) {
  struct Case {
    int4 slmeth;
    real8 epsslv;
    int4 maxit2;
    real8 want_epsslv;
    int4 want_maxit2;
  };
  const Case cases[] = {
      {3, 0, 0, 1e-6, 100},     {5, -1, -1, 1e-6, -1},  {3, 1e-8, 7, 1e-8, 7},
      {1, 0, 0, 0, 0},          {1, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    auto t = make_amounts_grid();
    Sim& s = t->s;
    s.mcc.slmeth = c.slmeth;
    s.mcs.epsslv = c.epsslv;
    s.mcs.maxit2 = c.maxit2;
    init2_amounts(s);
    EXPECT_EQ(s.mcs.epsslv, c.want_epsslv) << c.slmeth << " " << c.epsslv;
    EXPECT_EQ(s.mcs.maxit2, c.want_maxit2) << c.slmeth << " " << c.maxit2;
  }
}

TEST(Init2Amounts, WellDefaultsOnlyWithWells) {
  {
    auto t = make_amounts_grid();
    Sim& s = t->s;
    init2_amounts(s);
    EXPECT_EQ(s.mcw.damwrc, 0);
    EXPECT_EQ(s.mcw.mxitqw, 0);
    EXPECT_EQ(s.mcw.tolfpw, 0);
    EXPECT_EQ(s.mcw.tolqw, 0);
    EXPECT_EQ(s.mcw.epswr, 0);
  }
  {
    auto t = make_amounts_grid();
    Sim& s = t->s;
    s.mcw.nwel = 1;
    s.mcw.damwrc = -1;
    s.mcw.tolqw = 0.5;  // a value given stays
    init2_amounts(s);
    EXPECT_EQ(s.mcw.damwrc, 2.0);
    EXPECT_EQ(s.mcw.mxitqw, 20);
    EXPECT_EQ(s.mcw.tolfpw, 0.001);
    EXPECT_EQ(s.mcw.tolqw, 0.5);
    EXPECT_EQ(s.mcw.epswr, 0.001);
  }
  {
    auto t = make_amounts_grid();
    Sim& s = t->s;
    s.mcw.nwel = 1;
    s.mcw.tolqw = 0;
    init2_amounts(s);
    EXPECT_EQ(s.mcw.tolqw, 0.1);
  }
}

TEST(Init2Amounts, EliminationAndPrintOrientation) {
  struct Case {
    bool fresur, cylind;
    int4 orenpr;
    bool want_gausel;
    int4 want_orenpr;
  };
  const Case cases[] = {
      {false, false, 12, true, 12},
      {true, false, 12, false, 12},
      {false, true, 12, true, 13},
      {true, true, 0, false, 13},
  };
  for (const Case& c : cases) {
    auto t = make_amounts_grid();
    Sim& s = t->s;
    s.mcb.fresur = c.fresur;
    s.mcc.cylind = c.cylind;
    s.mcc.orenpr = c.orenpr;
    s.mcc.gausel = !c.want_gausel;
    init2_amounts(s);
    EXPECT_EQ(s.mcc.gausel, c.want_gausel) << c.fresur << c.cylind;
    EXPECT_EQ(s.mcc.orenpr, c.want_orenpr) << c.fresur << c.cylind;
  }
}

}  // namespace
}  // namespace vorax
