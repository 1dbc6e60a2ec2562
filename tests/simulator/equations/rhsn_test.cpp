#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "simulator/equations/equations.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/bc_lists.h"
#include "tests/simulator/support/face_data.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr int4 kFlagEnthalpy = 134;

std::unique_ptr<test::TestSim> make(test::TinyGrid g, bool heat, bool solute) {
  auto t = test::make_tiny_sim(g);
  Sim& s = t->s;
  s.mcc.heat = heat;
  s.mcc.solute = solute;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  s.mcv.eh.fill(60000);
  return t;
}

std::string clog(const Sim& s) { return s.io.memory_text(Unit::Clog); }

TEST(Rhsn, InteriorTransportUpstreamWithDecay) {
  // A row of four nodes, the last inactive; upstream weighting.
  auto t = make({4, 1, 1}, true, true);
  Sim& s = t->s;
  auto& v = s.mcv;
  auto& p = s.mcp;
  s.mcb.ibc(4) = -1;
  p.fdsmth = 0;
  p.declam = 0.01;
  const real8 eh[] = {100, 200, 300, 900};
  const real8 tt[] = {10, 20, 40, 90};
  const real8 cc[] = {0.1, 0.2, 0.4, 1.0};
  const real8 pv[] = {1, 2, 3, 4};
  for (int4 m = 1; m <= 4; ++m) {
    v.eh(m) = eh[m - 1];
    v.t(m) = tt[m - 1];
    v.c(m) = cc[m - 1];
    v.den(m) = 1000;
    p.pv(m) = pv[m - 1];
    p.pvk(m) = m == 1 ? 0.5 : 0;
  }
  v.sxx(1) = 2;   // toward node 2: node 1 upstream
  v.sxx(2) = -1;  // toward node 2: node 3 upstream
  p.thx(1) = 0.5;
  p.thx(2) = 0.25;
  p.tsx(1) = 0.1;
  p.tsx(2) = 0.2;
  rhsn(s);
  const auto& m = s.mcm;
  // rf: -2; 2 + 1; -1.
  EXPECT_EQ(m.rf(1), -2);
  EXPECT_EQ(m.rf(2), 3);
  EXPECT_EQ(m.rf(3), -1);
  EXPECT_EQ(m.rf(4), 0);
  // heat: 100*2 - 0.5*10 = 195 into node 2; -300 - 0.25*20 = -305 into node 3.
  EXPECT_DOUBLE_EQ(m.rh(1), -195);
  EXPECT_DOUBLE_EQ(m.rh(2), 195 + 305);
  EXPECT_DOUBLE_EQ(m.rh(3), -305);
  EXPECT_EQ(m.rh(4), 0);
  // solute: 0.2 - 0.01 into node 2, -0.4 - 0.04 into node 3; decay
  // (pv + pvk) 0.01 * 1000 * c: 1.5, 4, 12; none at the inactive node.
  EXPECT_NEAR(m.rs(1), -0.19 - 1.5, 1e-13);
  EXPECT_NEAR(m.rs(2), 0.19 + 0.44 - 4, 1e-13);
  EXPECT_NEAR(m.rs(3), -0.44 - 12, 1e-13);
  EXPECT_EQ(m.rs(4), 0);
}

// A 3x2x2 grid with a flux, leakage, evapotranspiration, aquifer-influence
// and heat-conduction cell and a Cartesian well, all with rates.
void add_boundaries(Sim& s) {
  auto& b = s.mcb;
  for (int4 col = 1; col <= s.mcg.nxy; ++col) b.mfsbc(col) = col + s.mcg.nxy;  // saturated columns
  test::set_flux_cells(s, {2, 5});
  s.mg2.qfbcv(1) = 1e-3;
  s.mg2.qfbcv(2) = -2e-3;
  b.denfbc.fill(1010);
  b.tflx.fill(30);
  b.cflx.fill(0.2);
  b.qhfbc.fill(50);
  b.qsfbc.fill(1e-4);
  test::set_leakage_cells(s, {7});
  b.qflbc(1) = 0.3;
  b.qhlbc(1) = 2e4;
  b.qslbc(1) = 0.01;
  b.denlbc(1) = 1000;
  test::set_et_cells(s, {9});
  b.qfetbc(1) = -0.2;
  b.qhetbc(1) = -1e4;
  b.qsetbc(1) = -0.002;
  test::set_aquifer_cells(s, {10});
  b.qfaif(1) = -0.4;
  b.qhaif(1) = -3e4;
  b.qsaif(1) = -0.004;
  b.denoar(1) = 1000;
  test::set_heat_conduction_cells(s, {11}, {0, 1, 3});
  b.qhcbc(1) = 700;
  test::set_wells(s, 1);
  auto& w = s.mcw;
  w.wqmeth(1) = 10;
  w.iw(1) = 1;
  w.jw(1) = 2;
  w.lcbw(1) = 1;
  w.lctw(1) = 2;
  w.qwm(1) = 3;
  w.qhw(1) = 1.8e5;
  w.qsw(1) = 0.3;
  for (int4 k = 1; k <= 2; ++k) {
    w.qflyr(k) = 1.5;
    w.qhlyr(k) = 9e4;
    w.qslyr(k) = 0.15;
  }
}

void set_interior_flows(Sim& s) {
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    s.mcv.sxx(m) = 0.01 * m;
    s.mcv.syy(m) = -0.02 * m;
    s.mcv.szz(m) = 0.005 * m;
    s.mcp.thx(m) = 0.3;
    s.mcp.thy(m) = 0.2;
    s.mcp.thz(m) = 0.1;
    s.mcp.tsx(m) = 1e-3;
    s.mcp.tsy(m) = 2e-3;
    s.mcp.tsz(m) = 3e-3;
    s.mcv.t(m) = 10 + m;
    s.mcv.c(m) = 0.01 * m;
    s.mcv.eh(m) = 4.2e4 + 4200 * m;
  }
  s.mcp.declam = 1e-3;
  s.mcp.fdsmth = 0.5;
}

TEST(Rhsn, ThetaOneLeavesOnlyInteriorTransportAndDecay) {
  auto with = make({3, 2, 2}, true, true);
  auto without = make({3, 2, 2}, true, true);
  for (Sim* s : {&with->s, &without->s}) {
    set_interior_flows(*s);
    s->mcp.fdtmth = 1;
  }
  add_boundaries(with->s);
  rhsn(with->s);
  rhsn(without->s);
  const Sim& a = with->s;
  const Sim& b = without->s;
  for (int4 m = 1; m <= a.mcg.nxyz; ++m) {
    EXPECT_EQ(a.mcm.rf(m), b.mcm.rf(m)) << m;
    EXPECT_EQ(a.mcm.rh(m), b.mcm.rh(m)) << m;
    EXPECT_EQ(a.mcm.rs(m), b.mcm.rs(m)) << m;
  }
  const auto& v = a.mcv;
  for (real8 r : {v.stotfi, v.stothi, v.stotsi, v.stotfp, v.stothp, v.stotsp, v.stffbc, v.sthfbc, v.stsfbc,
                  v.stflbc, v.sthlbc, v.stslbc, v.stfetb, v.sthetb, v.stsetb, v.stfaif, v.sthaif, v.stsaif,
                  v.sthhcb}) {
    EXPECT_EQ(r, 0);
  }
  EXPECT_EQ(a.mcw.stfwi(1), 0);
  EXPECT_FALSE(a.mcc.errexe);
  // The per-entry rates are still the level-n rates.
  EXPECT_EQ(a.mcb.sflb(1), 0.3);
  EXPECT_EQ(a.mcb.shhcb(1), 700);
}

TEST(Rhsn, LevelNBoundaryAndWellRatesCarryOneMinusTheta) {
  auto t = make({3, 2, 2}, true, true);
  Sim& s = t->s;
  add_boundaries(s);
  s.mcp.fdtmth = 0.75;  // weight 0.25 on the level-n rates
  s.mcv.den.fill(1000);
  s.mcv.c.fill(0.05);
  rhsn(s);
  const auto& m = s.mcm;
  const auto& v = s.mcv;
  const auto& b = s.mcb;
  // Flux outflow at cell 5: 2e-3 m3/s of the cell's own fluid.
  EXPECT_DOUBLE_EQ(b.sffb(2), -2);
  EXPECT_DOUBLE_EQ(m.rf(5), 0.25 * -2);
  EXPECT_DOUBLE_EQ(m.rh(5), 0.25 * (-2 * 60000 + 50));
  EXPECT_DOUBLE_EQ(m.rs(5), 0.25 * (-2 * 0.05 + 1e-4));
  // Flux inflow at cell 2: 1e-3 m3/s at 1010 kg/m3.
  EXPECT_DOUBLE_EQ(b.sffb(1), 1.01);
  EXPECT_DOUBLE_EQ(m.rf(2), 0.25 * 1.01);
  EXPECT_DOUBLE_EQ(b.ssfb(1), 1.01 * 0.2 + 1e-4);
  // Leakage in, evapotranspiration and aquifer influence out; the well's
  // layers at cells 4 and 10.
  EXPECT_DOUBLE_EQ(m.rf(7), 0.25 * 0.3);
  EXPECT_DOUBLE_EQ(m.rf(9), 0.25 * -0.2);
  EXPECT_DOUBLE_EQ(m.rf(10), 0.25 * (-0.4 + 1.5));
  EXPECT_DOUBLE_EQ(m.rf(4), 0.25 * 1.5);
  EXPECT_DOUBLE_EQ(m.rh(11), 0.25 * 700);
  EXPECT_DOUBLE_EQ(b.sfvlb(1), 0.3 / 1000);
  EXPECT_DOUBLE_EQ(b.sfvaif(1), -0.4 / 1000);
  EXPECT_DOUBLE_EQ(b.sfvetb(1), -0.2 / 1000);
  EXPECT_NEAR(v.stffbc, 0.25 * (1.01 - 2), 1e-14);
  EXPECT_DOUBLE_EQ(v.stflbc, 0.25 * 0.3);
  EXPECT_DOUBLE_EQ(v.stfetb, 0.25 * -0.2);
  EXPECT_DOUBLE_EQ(v.stfaif, 0.25 * -0.4);
  EXPECT_DOUBLE_EQ(v.sthhcb, 0.25 * 700);
  // In: flux 1.01, leakage 0.3, well 3; out: flux 2, ET 0.2, aquifer 0.4.
  EXPECT_NEAR(v.stotfi, 0.25 * (1.01 + 0.3 + 3), 1e-14);
  EXPECT_NEAR(v.stotfp, 0.25 * (2 + 0.2 + 0.4), 1e-14);
  EXPECT_DOUBLE_EQ(s.mcw.stfwi(1), 0.25 * 3);
  EXPECT_EQ(s.mcw.stfwp(1), 0);
}

TEST(Rhsn, AnEvapotranspirationRateOfEitherSignCountsAsOutflow) {
  auto t = make({3, 2, 2}, false, false);
  Sim& s = t->s;
  s.mcp.fdtmth = 0.5;
  test::set_et_cells(s, {9, 10});
  s.mcb.mfsbc(3) = 9;
  s.mcb.mfsbc(4) = 10;
  s.mcb.qfetbc(1) = -0.2;
  s.mcb.qfetbc(2) = 0.1;
  rhsn(s);
  EXPECT_DOUBLE_EQ(s.mcv.stotfp, 0.5 * (0.2 - 0.1));
  EXPECT_EQ(s.mcv.stotfi, 0);
}

TEST(Rhsn, TinyWellRateCountsAsProductionOfNothing) {
  auto t = make({3, 2, 2}, false, false);
  Sim& s = t->s;
  s.mcp.fdtmth = 0.5;
  test::set_wells(s, 1);
  s.mcw.wqmeth(1) = 10;
  s.mcw.iw(1) = 1;
  s.mcw.jw(1) = 1;
  s.mcw.lcbw(1) = 1;
  s.mcw.lctw(1) = 1;
  s.mcw.qwm(1) = 5e-9;
  rhsn(s);
  EXPECT_EQ(s.mcw.stfwi(1), 0);
  EXPECT_DOUBLE_EQ(s.mcw.stfwp(1), -0.5 * 5e-9);
  EXPECT_EQ(s.mcv.stotfi, 0);
}

TEST(Rhsn, CylindricalWellRateEntersTheTopCellAndTheBoreFlowIsLeftToTheWellModel) {
  auto t = test::make_tiny_rz_sim({0.1, 1, 10}, 3);
  Sim& s = t->s;
  test::set_face_data(s);
  s.mcp.fdtmth = 0.5;
  test::set_wells(s, 1);
  auto& w = s.mcw;
  w.wqmeth(1) = 10;
  w.iw(1) = 1;
  w.jw(1) = 1;
  w.lcbw(1) = 1;
  w.lctw(1) = 3;
  w.qwm(1) = 2;
  w.tfw.fill(1e-6);
  w.denwk.fill(1000);
  s.mcp.gz = 10;
  // Between the bore's nodes 5 m apart the pressure falls 100 Pa short of
  // hydrostatic: a bore flow that the well model enters once, not rhsn.
  for (int4 k = 1; k <= 3; ++k) s.mcv.p(s.mcg.cellno(1, 1, k)) = 1e5 - (50000 - 100) * (k - 1);
  rhsn(s);
  const auto& rf = s.mcm.rf;
  EXPECT_NEAR(rf(s.mcg.cellno(1, 1, 1)), 0, 1e-18);
  EXPECT_NEAR(rf(s.mcg.cellno(1, 1, 2)), 0, 1e-18);
  // An injection rate is a source at the top completion.
  EXPECT_NEAR(rf(s.mcg.cellno(1, 1, 3)), 0.5 * 2, 1e-15);
  EXPECT_DOUBLE_EQ(w.stfwi(1), 1);
}

TEST(Rhsn, NoFluxTakesTheOutflowBranchWithoutAnEnthalpyLookup) {
  auto t = make({3, 2, 2}, true, false);
  Sim& s = t->s;
  s.mcp.fdtmth = 0.5;
  test::set_flux_cells(s, {3});
  s.mcb.tflx(1) = 1000;  // outside the enthalpy table
  s.mcb.qhfbc(1) = 40;
  s.mcv.frac(3) = 0.5;
  s.mg2.qfbcv(1) = 0;
  rhsn(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.ierr(kFlagEnthalpy));
  EXPECT_EQ(clog(s), "");
  EXPECT_EQ(s.mcb.sffb(1), 0);
  EXPECT_EQ(s.mcb.shfb(1), 20);  // the saturated share of the conductive flux
  EXPECT_DOUBLE_EQ(s.mcm.rh(3), 10);
  EXPECT_DOUBLE_EQ(s.mcv.stothi, 10);
}

TEST(Rhsn, EnthalpyFailureAtAFluxCellStopsTheRun) {
  auto t = make({3, 2, 2}, true, false);
  Sim& s = t->s;
  s.mcc.ntsfal = 3;
  s.mcv.fir = 123;
  test::set_flux_cells(s, {3});
  s.mcb.tflx(1) = 1000;
  s.mg2.qfbcv(1) = 1e-3;
  s.mcb.denfbc(1) = 1000;
  test::set_leakage_cells(s, {7});
  s.mcb.qflbc(1) = 0.3;
  rhsn(s);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_TRUE(s.mcc.ierr(kFlagEnthalpy));
  const std::string log = clog(s);
  const std::string line = "          EHOFTP interpolation error in RHSN Associated heat flux: Specified flux b.c.\n";
  ASSERT_GE(log.size(), line.size());
  EXPECT_EQ(log.substr(log.size() - line.size()), line);
  // The leakage list after the failure is not taken.
  EXPECT_EQ(s.mcb.sflb(1), 0);
  EXPECT_EQ(s.mcv.stflbc, 0);
  // The step's bookkeeping started before the failure.
  EXPECT_EQ(s.mcc.ntsfal, 0);
  EXPECT_EQ(s.mcv.firn, 123);
}

TEST(Rhsn, FreeSurfaceEntriesActAtTheFreeSurfaceCell) {
  // Columns of two layers; the top layer is dry, the free surface in layer 1.
  auto t = make({3, 2, 2}, false, false);
  Sim& s = t->s;
  auto& b = s.mcb;
  s.mcp.fdtmth = 0.5;
  b.fresur = true;
  for (int4 m = 7; m <= 12; ++m) s.mcv.frac(m) = 0;
  for (int4 col = 1; col <= 6; ++col) b.mfsbc(col) = col;
  b.mfsbc(6) = 0;  // a dry column
  // Flux: an ordinary entry at the dry top cell 8, then free-surface entries
  // listed at the top cells 9 (acting at 3) and 12 (dry column).
  test::set_flux_cells(s, {8, 9, 12});
  b.lnz2 = 2;
  s.mg2.qfbcv(1) = 1e-3;
  s.mg2.qfbcv(2) = 1e-3;
  s.mg2.qfbcv(3) = 1e-3;
  b.denfbc.fill(1000);
  // Leakage: a river entry listed at dry cell 10 is ignored, one listed at
  // wet cell 5 acts at the free-surface cell of its column, 5.
  test::set_leakage_cells(s, {5, 10});
  b.lnz3 = 1;
  b.qflbc.fill(0.3);
  b.denlbc.fill(1000);
  b.sfvfb.fill(7);  // left from an earlier step
  rhsn(s);
  EXPECT_EQ(b.sfvfb(1), 0);  // dry cell: no flux
  EXPECT_EQ(s.mcm.rf(8), 0);
  EXPECT_DOUBLE_EQ(b.sfvfb(2), 1e-3);
  EXPECT_DOUBLE_EQ(s.mcm.rf(3), 0.5 * 1);
  EXPECT_EQ(b.sfvfb(3), 0);  // dry column: passed over
  EXPECT_DOUBLE_EQ(s.mcm.rf(5), 0.5 * 0.3);
  EXPECT_EQ(s.mcm.rf(4), 0);
  EXPECT_EQ(b.sflb(2), 0);
  EXPECT_DOUBLE_EQ(s.mcv.stflbc, 0.5 * 0.3);
}

}  // namespace
}  // namespace vorax
