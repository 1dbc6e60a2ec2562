// The well balances of an accepted step: layer flows and bore pressures
// brought to the step's final pressure changes, the profile walked once
// more with the rates of each well, the down-bore fault that ends the run,
// and the riser at the final rate.

#include <gtest/gtest.h>

#include <string>

#include "simulator/equations/sumcal.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"
#include "tests/simulator/wells/well_fixture.h"

namespace vorax {
namespace {

using test::layer;

int4 cell(const Sim& s, int4 k) { return s.mcg.cellno(2, 2, k); }

// The well balances of a step whose cells are still at level n, as the
// end-of-step update keeps them for its bookings.
void balance(Sim& s) {
  keep_level_n(s);
  wbbal(s);
}

// The well of the middle column in all three layers, flowing from the last
// well-model pass: layer flows q with weights -1e-9 m^3/(Pa s), bore at the
// cells' pressures and densities, step number 5.
std::unique_ptr<test::TestSim> make(int4 method, const real8 (&q)[3], test::WellSetup setup = {}) {
  auto t = test::make_well_sim(setup);
  Sim& s = t->s;
  test::place_well(s, 1, 2, 2, 1, 3, method, 1e-12);
  auto& w = s.mcw;
  real8 sum = 0;
  for (int4 k = 1; k <= 3; ++k) {
    const int4 l = layer(s, 1, k);
    const int4 m = cell(s, k);
    w.qwlyr(l) = q[k - 1];
    w.dqwdpl(l) = -1e-9;
    w.pwk(l) = s.mcv.p(m);
    w.denwk(l) = s.mcv.den(m);
    w.twk(l) = s.mcv.t(m);
    w.qflyr(l) = s.mcv.den(m) * q[k - 1];
    sum += w.qflyr(l);
  }
  w.qwm(1) = sum;
  s.mcv.itime = 5;
  return t;
}

TEST(Wbbal, LayerFlowsFollowTheFinalPressureChanges) {
  const real8 q[3] = {-1e-4, -2e-4, -3e-4};
  auto t = make(10, q);
  Sim& s = t->s;
  auto& w = s.mcw;
  w.dpwkt(1) = 50;
  const real8 dp[3] = {-100, -80, -20};
  real8 p[3];
  for (int4 k = 1; k <= 3; ++k) {
    s.mcv.dp(cell(s, k)) = dp[k - 1];
    p[k - 1] = w.pwk(layer(s, 1, k));
  }
  balance(s);
  ASSERT_FALSE(s.mcc.errexe);
  real8 mass = 0;
  for (int4 k = 1; k <= 3; ++k) {
    const int4 l = layer(s, 1, k);
    EXPECT_DOUBLE_EQ(w.qwlyr(l), q[k - 1] - 1e-9 * (dp[k - 1] - 50)) << k;
    EXPECT_DOUBLE_EQ(w.pwk(l), p[k - 1] + 50) << k;
    EXPECT_DOUBLE_EQ(w.qflyr(l), s.mcv.den(cell(s, k)) * w.qwlyr(l)) << k;
    mass += w.qflyr(l);
  }
  EXPECT_EQ(w.pwkt(1), w.pwk(layer(s, 1, 3)));
  EXPECT_DOUBLE_EQ(w.qwm(1), mass);
}

// A datum pressure that did not move leaves the flows changed only by the
// cells' pressure changes times the weights.
TEST(Wbbal, UnmovedDatumKeepsTheFlowsButForTheCells) {
  const real8 q[3] = {-1e-4, -2e-4, -3e-4};
  auto t = make(10, q);
  Sim& s = t->s;
  s.mcv.dp(cell(s, 2)) = -1000;
  balance(s);
  EXPECT_DOUBLE_EQ(s.mcw.qwlyr(layer(s, 1, 1)), -1e-4);
  EXPECT_DOUBLE_EQ(s.mcw.qwlyr(layer(s, 1, 2)), -2e-4 + 1e-6);
  EXPECT_DOUBLE_EQ(s.mcw.qwlyr(layer(s, 1, 3)), -3e-4);
}

// A producer whose bottom layer takes bore fluid: fluid flows down the bore,
// and the run cannot go on after the step.
TEST(Wbbal, DownBoreFlowOfAProducerEndsTheRun) {
  const real8 q[3] = {2e-4, 0, -6e-4};
  auto t = make(10, q);
  Sim& s = t->s;
  balance(s);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_TRUE(s.mcc.ierr(142));
  const real8 rho = s.mcw.denwk(layer(s, 1, 1));
  ASSERT_GT(rho, 1000);
  const std::string text =
      "          Production well no.    1 has down bore flow from level  2 to  1; Time plane N =   4\n"
      "                Flow rate = -0.20    \n";
  const std::string poor =
      "          Well density, enthalpy, and solute concentration may be poor approximations (WBBAL)\n";
  for (const std::string& file : {test::owel(s), test::clog(s)}) {
    EXPECT_NE(file.find(text), std::string::npos) << file;
    EXPECT_NE(file.find(poor), std::string::npos);
  }
  // Still summed: the step's output shows what the bore did.
  EXPECT_NEAR(s.mcw.qwm(1), rho * 2e-4 - s.mcv.den(cell(s, 3)) * 6e-4, 1e-12);
}

// An injection well whose rate followed the pressures: the cells rose over
// the step and the layers took less; the bore is walked with what they take.
TEST(Wbbal, InjectionRateThatFellOverTheStepLeavesNoResidual) {
  const real8 q[3] = {3e-4, 3e-4, 3e-4};
  auto t = make(20, q);
  Sim& s = t->s;
  for (int4 k = 1; k <= 3; ++k) s.mcv.dp(cell(s, k)) = 1e5;
  balance(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.ierr(142));
  EXPECT_EQ(test::owel(s), "");
  real8 mass = 0;
  for (int4 k = 1; k <= 3; ++k) {
    EXPECT_DOUBLE_EQ(s.mcw.qwlyr(layer(s, 1, k)), 2e-4);
    mass += s.mcw.qflyr(layer(s, 1, k));
  }
  EXPECT_DOUBLE_EQ(s.mcw.qwm(1), mass);
  EXPECT_NEAR(mass, 6e-4 * 1000, 1e-3);
}

TEST(Wbbal, InjectionCarriesTheDatumFluidDown) {
  test::WellSetup setup;
  setup.heat = true;
  setup.solute = true;
  const real8 q[3] = {1e-4, 2e-4, 3e-4};
  auto t = make(10, q, setup);
  Sim& s = t->s;
  auto& w = s.mcw;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) s.mcv.p(m) += 1e6;
  for (int4 k = 1; k <= 3; ++k) w.pwk(layer(s, 1, k)) = s.mcv.p(cell(s, k));
  w.twkt(1) = 40;
  w.cwkt(1) = 0.02;
  // The bore as the well model left it at the start of the step: the datum
  // fluid in every layer, with which the equations injected.
  bool flag = false;
  const real8 h = ehoftp(s, 40.0, w.pwk(layer(s, 1, 3)), flag);
  for (int4 k = 1; k <= 3; ++k) {
    const int4 l = layer(s, 1, k);
    w.ehwk(l) = h;
    w.cwk(l) = 0.02;
    w.twk(l) = tofep(s, h, w.pwk(l), flag);
    w.denwk(l) = fluid_density(s.mcp, w.pwk(l), w.twk(l), 0.02);
  }
  balance(s);
  ASSERT_FALSE(s.mcc.errexe) << test::clog(s);
  EXPECT_DOUBLE_EQ(w.ehwkt(1), h);
  real8 heat = 0, solute = 0;
  for (int4 k = 1; k <= 3; ++k) {
    const int4 l = layer(s, 1, k);
    // The same enthalpy deeper down, at a higher pressure: a little cooler.
    EXPECT_NEAR(w.twk(l), 40, k == 3 ? 1e-3 : 0.05) << k;
    EXPECT_DOUBLE_EQ(w.cwk(l), 0.02);
    EXPECT_DOUBLE_EQ(w.qhlyr(l), w.ehwk(l) * w.qflyr(l));
    EXPECT_DOUBLE_EQ(w.qslyr(l), 0.02 * w.qflyr(l));
    heat += w.qhlyr(l);
    solute += w.qslyr(l);
  }
  EXPECT_DOUBLE_EQ(w.qhw(1), heat);
  EXPECT_DOUBLE_EQ(w.qsw(1), solute);
  // What the bore carried down went into the layers.
  EXPECT_EQ(test::owel(s), "");
}

// The layers are booked with what the equations of the step moved through
// them, though the cells have since taken their new densities and
// enthalpies: a Cartesian layer that produces at its cell's level-n density
// and enthalpy with the temperature change, one that injects with the bore's
// fluid as the well model left it; the axis well of an r-z grid with the mass
// flows of its last flow solve, a producing layer's heat from its cell's
// level-n enthalpy, a layer that takes bore fluid with the heat the
// iteration gave it.
TEST(Wbbal, LayersAreBookedWithWhatTheEquationsMoved) {
  struct Row {
    const char* what;
    bool axis;
    real8 q[3];
  };
  for (const Row& r : {Row{"Cartesian production", false, {-1e-4, -2e-4, -3e-4}},
                       Row{"Cartesian injection", false, {1e-4, 2e-4, 3e-4}},
                       Row{"axis, producing below", true, {-3e-4, 1e-4, 1e-4}}}) {
    SCOPED_TRACE(r.what);
    test::WellSetup setup;
    setup.heat = true;
    auto t = make(10, r.q, setup);
    Sim& s = t->s;
    auto& w = s.mcw;
    auto& v = s.mcv;
    s.mcc.cylind = r.axis;
    real8 moved[3][2];  // fluid and heat the equations moved, by layer
    for (int4 k = 1; k <= 3; ++k) {
      const int4 l = layer(s, 1, k);
      w.ehwk(l) = 1.7e5;  // the bore's fluid
      w.qhlyr(l) = 1.6e5 * w.qflyr(l);
    }
    keep_level_n(s);
    for (int4 k = 1; k <= 3; ++k) {
      const int4 l = layer(s, 1, k);
      const int4 m = cell(s, k);
      v.dt(m) = 2;
      const real8 q = r.q[k - 1];
      const real8 fluid = r.axis ? w.qflyr(l) : (q <= 0 ? v.den(m) : w.denwk(l)) * q;
      const real8 taken_from_cell = r.axis ? fluid <= 0 : q <= 0;
      moved[k - 1][0] = fluid;
      moved[k - 1][1] = taken_from_cell ? (v.eh(m) + s.mcp.cpf * 2) * fluid : r.axis ? w.qhlyr(l) : 1.7e5 * fluid;
      // The cell at the end of the step.
      v.den(m) += 5;
      v.eh(m) += 1e4;
      v.t(m) += 2;
    }
    wbbal(s);
    ASSERT_FALSE(s.mcc.errexe) << test::clog(s);
    real8 fluid = 0, heat = 0;
    for (int4 k = 1; k <= 3; ++k) {
      const int4 l = layer(s, 1, k);
      EXPECT_DOUBLE_EQ(w.qflyr(l), moved[k - 1][0]) << k;
      EXPECT_DOUBLE_EQ(w.qhlyr(l), moved[k - 1][1]) << k;
      fluid += moved[k - 1][0];
      heat += moved[k - 1][1];
    }
    EXPECT_DOUBLE_EQ(w.qwm(1), fluid);
    EXPECT_DOUBLE_EQ(w.qhw(1), heat);
  }
}

// A riser well without flow gets no riser integration: its well-head and
// datum values stay.
TEST(Wbbal, RiserWellWithoutFlowIsNotIntegrated) {
  const real8 q[3] = {0, 0, 0};
  auto t = make(40, q);
  Sim& s = t->s;
  test::set_riser(s, 1, 100, 0.1, 0, 0);
  s.mcc.prtwel = true;
  s.mcw.pwsur(1) = 123;
  balance(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_EQ(s.mcw.pwsur(1), 123);
  EXPECT_EQ(test::owel(s).find("Integration of Pressure"), std::string::npos);
  EXPECT_EQ(s.mcw.qwm(1), 0);
}

// A producing riser well: the well head is where the riser from the final
// datum at the final rate arrives.
TEST(Wbbal, ProducerRiserGivesTheWellHead) {
  const real8 q[3] = {-1e-3, -1e-3, -1e-3};
  auto t = make(40, q);
  Sim& s = t->s;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) s.mcv.p(m) += 2e6;
  for (int4 k = 1; k <= 3; ++k) s.mcw.pwk(layer(s, 1, k)) = s.mcv.p(cell(s, k));
  test::set_riser(s, 1, 100, 0.1, 0, 0);
  s.mcw.dzmin = 0.01;
  balance(s);
  ASSERT_FALSE(s.mcc.errexe);
  const real8 head = s.mcw.pwsur(1);
  s.mcw.p00 = s.mcw.pwkt(1);
  s.mcw.t00 = s.mcp.t0h;
  s.mcw.c00 = 0;
  welris(s, 1, 1, -s.mcw.qwm(1));
  EXPECT_EQ(head, s.mcw.pwrend);
  // A column of water less a little friction.
  EXPECT_NEAR(head, s.mcw.pwkt(1) - 1000 * 9.80665 * 100, 5e3);
  EXPECT_LT(head, s.mcw.pwkt(1) - 1000 * 9.80665 * 100);
}

// A riser whose integration fails after an earlier well has already ended
// the run (here by its down-bore flow): the well keeps its well-head values
// instead of taking the end values left by another integration.
TEST(Wbbal, FailedRiserAfterAnEarlierFaultKeepsItsWellHead) {
  test::WellSetup setup;
  setup.nwel = 2;
  auto t = test::make_well_sim(setup);
  Sim& s = t->s;
  auto& w = s.mcw;
  test::place_well(s, 1, 2, 2, 1, 3, 10, 1e-12);
  test::place_well(s, 2, 1, 1, 1, 3, 40, 1e-12);
  const real8 q[2][3] = {{2e-4, 0, -6e-4}, {-1e-7, -1e-7, -1e-7}};
  const int4 column[2] = {2, 1};
  for (int4 i = 1; i <= 2; ++i) {
    real8 sum = 0;
    for (int4 k = 1; k <= 3; ++k) {
      const int4 l = layer(s, i, k);
      const int4 m = s.mcg.cellno(column[i - 1], column[i - 1], k);
      w.qwlyr(l) = q[i - 1][k - 1];
      w.pwk(l) = s.mcv.p(m) + 1e6;
      w.denwk(l) = s.mcv.den(m);
      w.twk(l) = s.mcv.t(m);
      w.qflyr(l) = s.mcv.den(m) * q[i - 1][k - 1];
      sum += w.qflyr(l);
    }
    w.qwm(i) = sum;
  }
  // A riser whose integration fails on its first step: no step may be
  // shorter than the riser, and none can meet a negative accuracy.
  test::set_riser(s, 2, 100, 0.1, 0, 0);
  w.dzmin = 100;
  w.epswr = -1;
  w.pwsur(2) = 123;
  w.twsur(2) = 45;
  w.pwrend = 777;
  w.twrend = 77;
  s.mcv.itime = 5;
  balance(s);
  EXPECT_TRUE(s.mcc.ierr(142));
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_NE(test::owel(s).find("Minimum DZ Without Reaching Desired Accuracy"), std::string::npos) << test::owel(s);
  EXPECT_EQ(w.pwsur(2), 123);
  EXPECT_EQ(w.twsur(2), 45);
}

TEST(Wbbal, InactiveWellIsLeftAlone) {
  const real8 q[3] = {-1e-4, -2e-4, -3e-4};
  auto t = make(0, q);
  Sim& s = t->s;
  s.mcw.dpwkt(1) = 50;
  const real8 before = s.mcw.pwk(layer(s, 1, 2));
  balance(s);
  EXPECT_EQ(s.mcw.pwk(layer(s, 1, 2)), before);
  EXPECT_EQ(s.mcw.qwlyr(layer(s, 1, 2)), -2e-4);
}

}  // namespace
}  // namespace vorax
