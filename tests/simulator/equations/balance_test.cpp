#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "simulator/equations/equations.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/unit.h"
#include "tests/simulator/equations/assembly_fixture.h"
#include "tests/simulator/support/bc_lists.h"
#include "tests/simulator/support/face_data.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr int4 kFlagEnthalpy = 134;

std::string clog(const Sim& s) { return s.io.memory_text(Unit::Clog); }

// The step rates and cumulative amounts of the specified-value list, which
// the assembly builder leaves out.
void allocate_specified_amounts(Sim& s) {
  auto& b = s.mcb;
  for (Array1<real8>* a : {&b.sfsb, &b.sfvsb, &b.shsb, &b.sssb, &b.ccfsb, &b.ccfvsb, &b.cchsb, &b.ccssb})
    a->allocate(b.nsbc, 0.0);
}

// Amounts in the region as the initialisation leaves them.
void set_initial_amounts(Sim& s) {
  auto& v = s.mcv;
  const auto& p = s.mcp;
  v.fir = v.firv = v.sir = 0;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    v.fir += p.pv(m) * v.den(m);
    v.firv += p.pv(m);
    v.sir += v.den(m) * v.c(m) * (p.pv(m) + p.pvk(m));
  }
  v.fir0 = v.fir;
  v.sir0 = v.sir;
}

// The 3x2x2 box of the outer-iteration tests with conductances on every
// face: fluid flows in through a flux cell (node 1) and a leakage cell (node
// 12, exterior 2e5 Pa above the cell) and leaves through a specified
// pressure (node 6). The pore volumes are rigid, so that the stored amounts
// are linear in the changes the equations solve for, and the leakage stays
// an inflow, whose density is the exterior one in the equations and in the
// balance alike.
struct Box {
  real8 theta = 1;
  real8 denp = 0;  // compressible fluid
  bool solute = false;
};

std::unique_ptr<test::TestSim> flowing_box(const Box& box) {
  auto t = test::make_assembly_sim({.g = {}, .heat = false, .solute = box.solute});
  Sim& s = t->s;
  s.mcp.fdtmth = box.theta;
  s.mcp.denp = box.denp;
  s.mcp.pmcv.fill(0);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) s.mcv.den(m) = s.mcp.den0 + box.denp * (s.mcv.p(m) - s.mcp.p0);
  test::set_specified_cells(s, {{6, 100000000}});
  allocate_specified_amounts(s);
  test::set_conductances(s, 2e-7, 3e-7, 5e-7, 0, 1e-6);
  test::set_flux_cells(s, {1});
  s.mg2.qfbcv(1) = 1e-5;
  s.mcb.denfbc(1) = 1010;
  s.mcb.cflx(1) = 0.1;
  test::set_leakage_cells(s, {12});
  auto& b = s.mcb;
  b.klbc(1) = 1e-12;
  b.vislbc(1) = 0.001;
  b.denlbc(1) = s.mcv.den(12);
  b.zelbc(1) = s.mcn.z(2);
  b.philbc(1) = (s.mcv.p(12) + 2e5) / b.denlbc(1) + s.mcp.gz * s.mcn.z(2);
  b.clbc(1) = 0.2;
  set_initial_amounts(s);
  return t;
}

void one_step(Sim& s) {
  rhsn(s);
  aplbce(s);
  iter(s);
  ASSERT_FALSE(s.mcc.errexe);
  sumcal(s);
  ASSERT_FALSE(s.mcc.tsfail);
}

// What the boundaries book equals what the solved equations store: the
// residuals of the step and of the run vanish to the rounding of the
// region's amounts.
TEST(Balance, FluidAndSoluteCloseWithTheSolvedEquations) {
  for (const Box box : {Box{1, 0, true}, Box{0.5, 0, true}, Box{1, 4.4e-7, false}, Box{0.5, 4.4e-7, false}}) {
    auto t = flowing_box(box);
    Sim& s = t->s;
    const auto& v = s.mcv;
    for (int step = 1; step <= 4; ++step) {
      one_step(s);
      const std::string what = "theta " + std::to_string(box.theta) + " step " + std::to_string(step);
      EXPECT_GT(v.stotfi, 0) << what;
      EXPECT_GT(v.stotfp, 0) << what;
      EXPECT_LT(std::abs(v.sfres), 1e-14 * v.fir) << what << ": " << v.sfres;
      EXPECT_LT(std::abs(v.tfres), 1e-14 * v.fir) << what << ": " << v.tfres;
      if (box.solute) {
        EXPECT_GT(v.stotsi, 0) << what;
        EXPECT_LT(std::abs(v.ssresf), 1e-10) << what << ": " << v.ssres;
        EXPECT_LT(std::abs(v.tsresf), 1e-10) << what << ": " << v.tsres;
      }
    }
    // The type totals add up to the region's net inflow.
    EXPECT_NEAR(v.tcfsbc + v.tcffbc + v.tcflbc, v.totfi - v.totfp, 1e-12 * v.totfi);
  }
}

// The box of the flow test with heat, a compressible fluid and every type of
// boundary on a cell of its own, each moving heat: fluid at 40 deg C flows in
// through a flux (node 1) and at 30 deg C from a leakage (node 12); a flux
// takes fluid out and conducts 50 W in (node 3); an aquifer at 25 deg C
// (node 7), a conduction profile at 5 deg C below (node 4), a temperature
// held at 35 deg C (node 8), evapotranspiration at its largest rate (node 9)
// and the specified pressure (node 6, temperature free). The enthalpies of
// the tables differ from cpf t and grow with the pressure, and the
// temperatures change: a flow booked with the enthalpy or the density of
// another level, or a region heat other than the one the heat equation
// stores, leaves a residual far above the rounding.
struct HeatBox {
  real8 theta = 1;
};

std::unique_ptr<test::TestSim> heating_box(const HeatBox& box) {
  auto t = test::make_assembly_sim({.g = {}, .heat = true, .solute = false});
  Sim& s = t->s;
  auto& mcp = s.mcp;
  auto& v = s.mcv;
  auto& b = s.mcb;
  mcp.fdtmth = box.theta;
  mcp.denp = 4.4e-7;
  mcp.pmcv.fill(0);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    v.t(m) = 20;
    v.den(m) = mcp.den0 + mcp.denp * (v.p(m) - mcp.p0);
    bool flag = false;
    v.eh(m) = ehoftp(s, v.t(m), v.p(m), flag);
  }
  test::set_specified_cells(s, {{6, 100000000}, {8, 100000}});
  allocate_specified_amounts(s);
  b.tsbc(1) = 20;
  b.tsbc(2) = 35;
  test::set_conductances(s, 2e-7, 3e-7, 5e-7, 2, 0);
  test::set_flux_cells(s, {1, 3});
  s.mg2.qfbcv(1) = 1e-5;
  b.denfbc(1) = 1010;
  b.tflx(1) = 40;
  s.mg2.qfbcv(2) = -2e-6;
  b.qhfbc(2) = 50;
  test::set_leakage_cells(s, {12});
  b.klbc(1) = 1e-12;
  b.vislbc(1) = 0.001;
  b.denlbc(1) = v.den(12);
  b.zelbc(1) = s.mcn.z(2);
  b.philbc(1) = (v.p(12) + 2e5) / b.denlbc(1) + mcp.gz * s.mcn.z(2);
  b.tlbc(1) = 30;
  test::set_aquifer_cells(s, {7});
  b.iaif = 1;
  b.vaifc(1) = 1e-4;
  b.denoar(1) = 1000;
  b.taif(1) = 25;
  test::set_heat_conduction_cells(s, {4}, {0, 1, 5});
  b.karhc(1) = 2;
  b.dthhc(1) = 1e-6;
  for (int4 j = 1; j <= b.nhcn; ++j) b.thcbc(j) = 5;
  test::set_et_cells(s, {9});
  for (int4 l = 1; l <= s.mcg.nxy; ++l) b.mfsbc(l) = l + s.mcg.nxy;
  b.zlsetb(1) = -100;  // the water table far above the land surface: the largest rate
  b.betbc(1) = 1;
  b.qetbc(1) = -1e-7;
  // The codes of the cells' faces: fluid flux, leakage, aquifer influence
  // and evapotranspiration in the flow digits, conduction in the heat ones.
  for (const auto& [m, code] : {std::pair{1, 200000000}, {3, 200000000}, {12, 3000000}, {7, 4000000},
                                {9, 7000000}, {4, 4000}})
    b.ibc(m) = code;
  set_initial_amounts(s);
  v.ehir = 0;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m)
    v.ehir += cell_heat(mcp, mcp.pmhv(m), v.den(m) * mcp.pv(m), v.t(m));
  v.ehir0 = v.ehir;
  return t;
}

TEST(Balance, HeatClosesWithTheSolvedEquationsAtEveryBoundaryType) {
  for (const HeatBox box : {HeatBox{1}, HeatBox{0.5}}) {
    auto t = heating_box(box);
    Sim& s = t->s;
    const auto& v = s.mcv;
    for (int step = 1; step <= 3; ++step) {
      one_step(s);
      const std::string what = "theta " + std::to_string(box.theta) + " step " + std::to_string(step);
      for (const real8 total : {v.sthsbc, v.sthfbc, v.sthlbc, v.sthetb, v.sthaif, v.sthhcb})
        EXPECT_NE(total, 0) << what;
      // To the rounding of the region's amounts.
      EXPECT_LT(std::abs(v.shres), 1e-14 * v.ehir) << what << ": " << v.shres << " of " << v.stothi;
      EXPECT_LT(std::abs(v.thres), 1e-14 * v.ehir) << what << ": " << v.thres;
      EXPECT_LT(std::abs(v.sfres), 1e-14 * v.fir) << what << ": " << v.sfres;
      EXPECT_LT(std::abs(v.tfres), 1e-14 * v.fir) << what << ": " << v.tfres;
    }
  }
}

// A constant flux q books dt q per step at theta 1; at theta 0.5 with the
// rate q_n at the start of the step and q_n+1 at its end, dt (q_n + q_n+1) / 2.
TEST(Balance, FluxStepAmountsAreTimeWeighted) {
  struct Row {
    real8 theta;
    real8 q_start, q_end;  // m^3/s
    real8 per_step;        // kg
  };
  // Inflow of density 1000 over 100 s.
  for (const Row r : {Row{1, 1e-6, 1e-6, 0.1}, Row{0.5, 1e-6, 3e-6, 0.2}, Row{0.5, 2e-6, 2e-6, 0.2}}) {
    auto t = test::make_tiny_sim();
    Sim& s = t->s;
    test::set_face_data(s);
    s.io.open_memory(Unit::Clog);
    s.mcp.fdtmth = r.theta;
    s.mcv.deltim = 100;
    test::set_flux_cells(s, {5});
    s.mcb.denfbc(1) = 1000;
    for (int step = 1; step <= 2; ++step) {
      s.mg2.qfbcv(1) = r.q_start;
      rhsn(s);
      s.mg2.qfbcv(1) = r.q_end;
      sumcal(s);
      EXPECT_NEAR(s.mcv.stffbc, r.per_step, 1e-15) << r.theta << " step " << step;
      EXPECT_NEAR(s.mcv.stotfi, r.per_step, 1e-15) << r.theta << " step " << step;
      EXPECT_NEAR(s.mcb.ccffb(1), step * r.per_step, 1e-15) << r.theta << " step " << step;
      EXPECT_NEAR(s.mcv.tcffbc, step * r.per_step, 1e-15) << r.theta << " step " << step;
      EXPECT_NEAR(s.mcv.totfi, step * r.per_step, 1e-15) << r.theta << " step " << step;
      // The step rate is the weighted one; the volume follows the same rule.
      EXPECT_NEAR(s.mcb.sffb(1), r.per_step / 100, 1e-17) << r.theta;
      EXPECT_NEAR(s.mcb.sfvfb(1), r.per_step / 100 / 1000, 1e-20) << r.theta;
    }
  }
}

// Nothing moved, nothing changed: no residual, and its fraction is 0.
TEST(Balance, AllZeroDenominatorsGiveAFractionOfZero) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  s.mcc.heat = s.mcc.solute = true;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  s.mcv.deltim = 100;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    bool flag = false;
    s.mcv.eh(m) = ehoftp(s, s.mcv.t(m), s.mcv.p(m), flag);
  }
  // A first step puts the amounts of the region in place.
  sumcal(s);
  auto& v = s.mcv;
  v.fir0 = v.fir;
  v.ehir0 = v.ehir;
  v.sir0 = v.sir;
  rhsn(s);
  sumcal(s);
  EXPECT_EQ(v.sfres, 0);
  EXPECT_EQ(v.sfresf, 0);
  EXPECT_EQ(v.shresf, 0);
  EXPECT_EQ(v.ssresf, 0);
  EXPECT_EQ(v.tfresf, 0);
  EXPECT_EQ(v.thresf, 0);
  EXPECT_EQ(v.tsresf, 0);
}

// Amounts count the saturated part of the active cells only; the residual
// is the change less the net inflow, plus the decay.
TEST(Balance, RegionAmountsDecayAndResiduals) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  s.mcc.solute = true;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  auto& v = s.mcv;
  auto& p = s.mcp;
  p.fdtmth = 0.5;
  p.declam = 1e-6;
  p.pvk.fill(0.5);
  v.deltim = 100;
  v.c.fill(0.02);
  s.mcb.ibc(3) = -1;
  v.frac(4) = 0;
  v.frac(5) = 0.25;
  v.firn = 7;
  v.sirn = 3;
  v.stotfi = 0.01;  // rates left by the explicit part of the step
  v.stotfp = 0.03;
  v.stotsi = 1e-3;
  v.totfi = 2;
  v.fir0 = 5;
  sumcal(s);
  real8 fir = 0, sir = 0;
  for (int4 m = 1; m <= 12; ++m) {
    if (m == 3 || m == 4) continue;
    const real8 f = m == 5 ? 0.25 : 1.0;
    fir += f * p.pv(m) * v.den(m);
    sir += v.den(m) * 0.02 * (f * p.pv(m) + f * 0.5);
  }
  EXPECT_NEAR(v.fir, fir, 1e-9 * fir);
  EXPECT_NEAR(v.sir, sir, 1e-9 * sir);
  EXPECT_NEAR(v.dfir, fir - 7, 1e-9 * fir);
  EXPECT_DOUBLE_EQ(v.stotfi, 1);
  EXPECT_DOUBLE_EQ(v.stotfp, 3);
  EXPECT_DOUBLE_EQ(v.totfi, 3);
  EXPECT_DOUBLE_EQ(v.sfres, v.dfir - 1 + 3);
  EXPECT_DOUBLE_EQ(v.sfresf, v.sfres / std::max(std::abs(v.dfir), 3.0));
  EXPECT_DOUBLE_EQ(v.tfres, (v.fir - 5) - 3 + 3);
  const real8 decay = 100 * 1e-6 * (0.5 * v.sir + 0.5 * 3);
  EXPECT_DOUBLE_EQ(v.sdecay, decay);
  EXPECT_DOUBLE_EQ(v.totsd, decay);
  EXPECT_DOUBLE_EQ(v.ssres, v.dsir - 0.1 + 0 + decay);
}

TEST(Balance, HeadsAndDensityVariationOnlyWhenThePressureListingShowsHeads) {
  for (const int4 iprptc : {100, 200}) {
    auto t = test::make_tiny_sim();
    Sim& s = t->s;
    test::set_face_data(s);
    s.io.open_memory(Unit::Clog);
    s.mcv.deltim = 100;
    s.mcc.iprptc = iprptc;
    s.mcv.dp(12) = 2e5;  // the densest cell
    s.mcv.frac(2) = 0;
    sumcal(s);
    const auto& v = s.mcv;
    if (iprptc < 200) {
      EXPECT_EQ(v.ddnmax, 0);
      for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(s.mg2.hdprnt(m), 0) << m;
    } else {
      // Node 7 is (0, 0, 5); with the axis angles of an untilted grid the head is z + p / (rho g).
      EXPECT_NEAR(s.mg2.hdprnt(7), 5 + v.p(7) / (v.den(7) * 9.80665), 1e-12);
      EXPECT_EQ(s.mg2.hdprnt(2), 0);  // dry
      real8 least = v.den(1);
      for (int4 m = 1; m <= 12; ++m)
        if (m != 2) least = std::min(least, v.den(m));
      EXPECT_DOUBLE_EQ(v.ddnmax, v.den(12) - least);
    }
  }
}

// A dry entry takes no part in the step, whatever it did before.
TEST(Balance, DryFluxAndLeakageEntriesBookNothing) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  s.mcv.deltim = 100;
  test::set_flux_cells(s, {2});
  test::set_leakage_cells(s, {3});
  s.mg2.qfbcv(1) = 1e-6;
  s.mcb.denfbc(1) = 1000;
  s.mcb.albc(1) = 5e-7;
  s.mcb.denlbc(1) = 1000;
  s.mcb.ccffb(1) = 4;  // from earlier steps
  s.mcb.ccflb(1) = 6;
  s.mcb.sffb(1) = 9;   // a level-n share the step no longer has
  s.mcv.frac(2) = 0;
  s.mcv.frac(3) = 0;
  sumcal(s);
  EXPECT_EQ(s.mcb.ccffb(1), 4);
  EXPECT_EQ(s.mcb.ccflb(1), 6);
  EXPECT_EQ(s.mcb.sffb(1), 0);
  EXPECT_EQ(s.mcv.stffbc, 0);
  EXPECT_EQ(s.mcv.stflbc, 0);
  EXPECT_EQ(s.mcv.stotfi, 0);
}

// A river entry of a free-surface run acts on its column's free-surface
// cell, but only while its own cell is wet: the equations leave it out when
// the listed cell is dry, so the balance must book nothing either, even
// with water lower down in the column.
TEST(Balance, ARiverEntryOfADryCellBooksNothingUnderAFreeSurface) {
  struct Row {
    const char* what;
    real8 listed_frac;  // of the listed top cell, node 9
    int4 surface;       // free-surface cell of its column
    bool booked;
  };
  for (const Row r : {Row{"listed cell wet", 0.6, 9, true}, Row{"listed cell dry, water below", 0, 3, false}}) {
    auto t = test::make_tiny_sim();
    Sim& s = t->s;
    test::set_face_data(s);
    s.io.open_memory(Unit::Clog);
    s.mcv.deltim = 100;
    s.mcb.fresur = true;
    test::set_leakage_cells(s, {9});
    auto& b = s.mcb;
    b.lnz3 = 1;  // a river entry
    b.albc(1) = 5e-7;
    b.blbc(1) = 1e-12;
    b.philbc(1) = 1e9;  // a cap far above the rate
    b.denlbc(1) = 1000;
    b.ccflb(1) = 6;  // from earlier steps
    b.sflb(1) = 0.5;  // a level-n rate the step no longer has
    b.mfsbc(3) = r.surface;
    s.mcv.frac(9) = r.listed_frac;
    s.mcv.frac(3) = r.booked ? 1.0 : 0.5;
    keep_level_n(s);
    ASSERT_TRUE(sumcal_boundary_flows(s));
    const real8 rate = r.booked ? 5e-7 * 1000 : 0;  // kg/s at theta 1
    EXPECT_DOUBLE_EQ(b.qflbc(1), rate) << r.what;
    EXPECT_DOUBLE_EQ(b.sflb(1), rate) << r.what;
    EXPECT_DOUBLE_EQ(b.ccflb(1), 6 + 100 * rate) << r.what;
    EXPECT_DOUBLE_EQ(s.mcv.stflbc, 100 * rate) << r.what;
    EXPECT_DOUBLE_EQ(s.mcv.stotfi, rate) << r.what;
  }
}

TEST(Balance, EvapotranspirationIsCutToNoInflowAndTheLargestRate) {
  struct Row {
    real8 a1, a2, dp;
    real8 expected;  // m^3/s
  };
  for (const Row r : {Row{1e-6, 0, 0, 0}, Row{-2e-6, -1e-9, 1000, -3e-6}, Row{-5e-6, 0, 0, -4e-6},
                      Row{-1e-6, 0, 0, -1e-6}}) {
    auto t = test::make_tiny_sim();
    Sim& s = t->s;
    test::set_face_data(s);
    s.io.open_memory(Unit::Clog);
    s.mcv.deltim = 100;
    test::set_et_cells(s, {9});
    for (int4 l = 1; l <= s.mcg.nxy; ++l) s.mcb.mfsbc(l) = l + s.mcg.nxy;
    auto& b = s.mcb;
    b.a1etbc(1) = r.a1;
    b.a2etbc(1) = r.a2;
    b.qetbc(1) = -4e-6;
    s.mcv.dp(9) = r.dp;
    const real8 den_n = s.mcv.den(9);
    sumcal(s);
    // The new level's rate for the next step; the step's outflow at the
    // density the equations took.
    EXPECT_DOUBLE_EQ(b.qfetbc(1), r.expected * s.mcv.den(9)) << r.a1;
    EXPECT_DOUBLE_EQ(s.mcv.stotfp, -r.expected * den_n * 100) << r.a1;
    EXPECT_DOUBLE_EQ(b.ccfvetb(1), r.expected * 100) << r.a1;
  }
}

// A leakage rate of exactly 0 is an inflow: it looks up the enthalpy of the
// exterior fluid, which here lies outside the table.
TEST(Balance, LeakageOfNoFlowTakesTheInflowBranch) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  s.mcc.heat = true;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  s.mcv.deltim = 100;
  for (int4 m = 1; m <= 12; ++m) {
    bool flag = false;
    s.mcv.eh(m) = ehoftp(s, s.mcv.t(m), s.mcv.p(m), flag);
  }
  test::set_leakage_cells(s, {3});
  s.mcb.tlbc(1) = 400;
  const real8 fir = s.mcv.fir;
  sumcal(s);
  EXPECT_TRUE(s.mcc.ierr(kFlagEnthalpy));
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_NE(clog(s).find("          EHOFTP interpolation error in SUMCAL; Associated heat flux: River leakage b.c.\n"),
            std::string::npos);
  // The amounts of the region are left as they were.
  EXPECT_EQ(s.mcv.fir, fir);
}

// A specified-pressure cell without flow counts as an outflow of zero: its
// heat is the cell's, so the enthalpy of the inflow temperature (outside
// the table here) is never looked up.
TEST(Balance, SpecifiedPressureWithoutFlowIsAnOutflowOfZero) {
  auto t = test::make_assembly_sim({.g = {}, .heat = true, .solute = false});
  Sim& s = t->s;
  test::set_specified_cells(s, {{4, 100000000}});
  allocate_specified_amounts(s);
  s.mcb.tsbc(1) = 400;
  s.mcb.qfsbc(1) = 0;
  sumcal(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_EQ(s.mcb.qhsbc(1), 0);
  EXPECT_EQ(s.mcv.stothi, 0);
  EXPECT_EQ(s.mcv.stothp, 0);
}

TEST(Balance, SpecifiedPressureFlowsAreBookedInFull) {
  auto t = test::make_assembly_sim({.g = {}, .heat = true, .solute = true});
  Sim& s = t->s;
  s.mcp.fdtmth = 0.5;
  test::set_specified_cells(s, {{4, 100000000}, {5, 100000000}});
  allocate_specified_amounts(s);
  s.mcb.qfsbc(1) = 2;   // in, at the specified inflow temperature and mass fraction
  s.mcb.qfsbc(2) = -3;  // out, with the cell's weighted enthalpy and mass fraction
  s.mcb.tsbc(1) = 30;
  s.mcb.csbc(1) = 0.05;
  s.mcv.c(5) = 0.02;
  s.mcv.dt(5) = 2;
  s.mcv.dc(5) = 0.004;
  const real8 eh_n = s.mcv.eh(5);
  sumcal(s);
  const auto& v = s.mcv;
  bool flag = false;
  const real8 h_in = ehoftp(s, 30.0, v.p(4), flag);
  EXPECT_DOUBLE_EQ(v.stotfi, 2 * 100);
  EXPECT_DOUBLE_EQ(v.stotfp, 3 * 100);
  EXPECT_DOUBLE_EQ(v.stfsbc, -1 * 100.0);
  EXPECT_DOUBLE_EQ(s.mcb.qhsbc(1), 2 * h_in);
  // Out with the enthalpy of level n and the heat equation's share of the
  // temperature change.
  EXPECT_DOUBLE_EQ(s.mcb.qhsbc(2), -3 * (eh_n + 4180 * 0.5 * 2));
  EXPECT_DOUBLE_EQ(s.mcb.qssbc(2), -3 * (v.c(5) - 0.5 * 0.004));
  EXPECT_DOUBLE_EQ(v.stotsi, 2 * 0.05 * 100);
  EXPECT_DOUBLE_EQ(s.mcb.ccfvsb(2), -3 / v.den(5) * 100);
  EXPECT_DOUBLE_EQ(v.tcfsbc, -100);
}

TEST(Balance, WellsWithoutAMethodAreLeftOut) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  s.mcv.deltim = 100;
  test::set_wells(s, 2);
  auto& w = s.mcw;
  for (Array1<real8>* a : {&w.wficum, &w.wfpcum, &w.whicum, &w.whpcum, &w.wsicum, &w.wspcum}) a->allocate(2, 0.0);
  w.wqmeth(1) = 0;
  w.wqmeth(2) = 10;
  w.qwm(1) = 5;
  w.qwm(2) = -2;
  w.wficum(1) = 11;
  sumcal(s);
  EXPECT_EQ(w.wficum(1), 11);
  EXPECT_EQ(w.totwfi, 0);
  EXPECT_EQ(w.tqwfp, 2);
  EXPECT_EQ(w.wfpcum(2), 200);
  EXPECT_EQ(w.totwfp, 200);
  EXPECT_EQ(s.mcv.stotfp, 200);
  EXPECT_EQ(s.mcv.stfwel, -200);
}

}  // namespace
}  // namespace vorax
