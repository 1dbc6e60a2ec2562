// The well on the axis of a tiny r-z grid, routine by routine: the failure of
// the bore temperature in wbcflo, a bore without flow at its bottom, a well
// without a rate, the produced mass-fraction watch and shut-in of codes 12
// and 13, and the note that the bore profile is a poor approximation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"
#include "tests/simulator/wells/well_fixture.h"

namespace vorax {
namespace {

using test::layer;

// A 3x1x3 r-z grid with the bore radius 0.1 m; the well on the axis
// completed in all three layers with equal well indices, the bore at the
// cells' state, step 2.
std::unique_ptr<test::TestSim> make(int4 method, real8 rate, test::WellSetup setup = {}) {
  setup.g = {3, 1, 3};
  auto t = test::make_well_sim(setup);
  Sim& s = t->s;
  s.mcc.cylind = true;
  s.mcn.x(1) = 0.1;
  test::place_well(s, 1, 1, 1, 1, 3, method, 1e-12);
  s.mcw.qwv(1) = rate;
  s.mcv.itime = 2;
  for (int4 k = 1; k <= 3; ++k) {
    const int4 m = s.mcg.cellno(1, 1, k);
    const int4 l = layer(s, 1, k);
    s.mcw.pwk(l) = s.mcv.p(m);
    s.mcw.denwk(l) = s.mcv.den(m);
    s.mcw.twk(l) = s.mcv.t(m);
    s.mcw.ehwk(l) = s.mcv.eh(m);
  }
  return t;
}

// The layer flows of a last flow solve: each layer producing a third of the rate.
void producing_layers(Sim& s, real8 rate) {
  for (int4 k = 1; k <= 3; ++k) {
    const int4 l = layer(s, 1, k);
    s.mcw.qwlyr(l) = rate / 3;
    s.mcw.qflyr(l) = s.mcv.den(s.mcg.cellno(1, 1, k)) * rate / 3;
  }
  s.mcw.qwm(1) = s.mcw.qflyr(1) + s.mcw.qflyr(2) + s.mcw.qflyr(3);
}

// A bore temperature that cannot be found (a bore pressure beyond the
// enthalpy table) stops wbcflo with flag 129, the text naming the direction
// of flow; nothing is written to the well file.
TEST(WbcfloRoutine, TemperatureFailureTexts) {
  struct Case {
    real8 qwm;
    const char* line;
  };
  for (const Case& c : {Case{-1, "          TOFEP interpolation error in WBCFLOProduction well no.    1\n"},
                        Case{1, "          TOFEP Interpolation Error in WBCFLOInjection Well No.    1\n"}}) {
    test::WellSetup setup;
    setup.heat = true;
    auto t = make(10, 0, setup);
    Sim& s = t->s;
    s.mcw.qwm(1) = c.qwm;
    // The top layer, where a producing bore gets its temperature, or the
    // one below it, the first where an injecting one does.
    s.mcv.dp(s.mcg.cellno(1, 1, c.qwm < 0 ? 3 : 2)) = 1e12;
    wbcflo(s);
    EXPECT_TRUE(s.mcc.errexe) << c.line;
    EXPECT_TRUE(s.mcc.ierr(129));
    const std::string log = test::clog(s);
    ASSERT_GE(log.size(), std::string(c.line).size());
    EXPECT_EQ(log.substr(log.size() - std::string(c.line).size()), c.line) << log;
    EXPECT_EQ(test::owel(s), "");
  }
}

// Layers below the only one that produces carry no bore flow: their bore
// fluid stays what it was (no 0/0), and the top takes the cell's fluid.
TEST(WbcfloRoutine, BoreWithoutFlowBelowKeepsItsFluid) {
  test::WellSetup setup;
  setup.heat = true;
  setup.solute = true;
  auto t = make(10, 0, setup);
  Sim& s = t->s;
  s.mcv.c.fill(0.05);
  for (int4 k = 1; k <= 3; ++k) s.mcw.cwk(layer(s, 1, k)) = 0.02;
  s.mcw.qwm(1) = -1;
  wbcflo(s);
  ASSERT_FALSE(s.mcc.errexe) << test::clog(s);
  for (int4 k = 1; k <= 2; ++k) {
    const int4 l = layer(s, 1, k);
    EXPECT_EQ(s.mcw.qflyr(l), 0);
    EXPECT_EQ(s.mcw.cwk(l), 0.02) << k;
    EXPECT_DOUBLE_EQ(s.mcw.ehwk(l), s.mcv.eh(s.mcg.cellno(1, 1, k))) << k;
    EXPECT_TRUE(std::isfinite(s.mcw.denwk(l)));
  }
  const int4 top = layer(s, 1, 3);
  EXPECT_EQ(s.mcw.qflyr(top), -1);
  EXPECT_DOUBLE_EQ(s.mcw.cwk(top), 0.05);
  EXPECT_DOUBLE_EQ(s.mcw.ehwk(top), s.mcv.eh(s.mcg.cellno(1, 1, 3)));
  EXPECT_EQ(test::clog(s), "");
}

// A well that injected warm, salted water at the last step and has no rate
// now (0, or below the 1e-8 m^3/s that counts as none): no layer takes or
// gives fluid, so none takes or gives heat or solute either.
TEST(WellscRoutine, WellWithoutRateCarriesNoHeatOrSolute) {
  for (const int4 method : {10, 11, 13, 30}) {
    for (const real8 rate : {0.0, 5e-9}) {
      SCOPED_TRACE(testing::Message() << method << " " << rate);
      test::WellSetup setup;
      setup.heat = true;
      setup.solute = true;
      auto t = make(method, rate, setup);
      Sim& s = t->s;
      s.mcw.pwkts(1) = 1e9;
      test::injected_at_last_step(s);
      wellsc(s);
      ASSERT_FALSE(s.mcc.errexe) << test::clog(s);
      test::expect_no_layer_flows(s);
    }
  }
}

// Codes 12 and 13: a produced mass fraction above 80 % of the limit is
// watched; above the limit the well is shut in, computed again without a
// rate and reported.
TEST(WellscRoutine, MassFractionWatchAndShutIn) {
  for (const int4 method : {12, 13}) {
    for (const real8 limit : {0.11, 0.09}) {
      SCOPED_TRACE(testing::Message() << method << " " << limit);
      test::WellSetup setup;
      setup.solute = true;
      auto t = make(method, -1e-3, setup);
      Sim& s = t->s;
      s.mcv.c.fill(0.1);
      s.mcv.time = 7200;
      s.mcw.cwkts(1) = limit;
      producing_layers(s, -1e-3);
      wellsc(s);
      ASSERT_FALSE(s.mcc.errexe) << test::clog(s);
      test::expect_mass_fraction_watch(s, limit);
    }
  }
}

// A producing well whose bore would carry fluid down notes that the profile
// is a poor approximation; flag 142 is a warning that does not stop the run.
TEST(WellscRoutine, PoorProfileIsAWarning) {
  auto t = make(10, -1e-3);
  Sim& s = t->s;
  // The bottom layer takes bore fluid, the two above produce.
  const real8 flows[] = {0.5e-3, -1e-3, -0.5e-3};
  for (int4 k = 1; k <= 3; ++k) {
    s.mcw.qwlyr(layer(s, 1, k)) = flows[k - 1];
    s.mcw.qflyr(layer(s, 1, k)) = s.mcv.den(s.mcg.cellno(1, 1, k)) * flows[k - 1];
  }
  s.mcw.qwm(1) = -1e-3 * s.mcv.den(s.mcg.cellno(1, 1, 3));
  wellsc(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_TRUE(s.mcc.ierr(142));
  EXPECT_TRUE(warning_flag(142));
  EXPECT_NE(test::owel(s).find("          Well density, enthalpy, and solute concentration "
                               "may be poor approximations (WELLSC)\n"),
            std::string::npos)
      << test::owel(s);
}

// A riser integration that fails after an earlier fault of the step is
// still seen: the well is not iterated on from the failed integration's end
// values.
TEST(WellscRoutine, FailedRiserAfterAnEarlierFaultIsReported) {
  auto t = make(40, 0);
  Sim& s = t->s;
  // No step may be shorter than the riser, and none can meet a negative accuracy.
  test::set_riser(s, 1, 100, 0.1, 0, 0);
  s.mcw.dzmin = 100;
  s.mcw.epswr = -1;
  s.mcw.pwsurs(1) = 1e5;
  producing_layers(s, -1e-3);
  s.mcc.errexe = true;
  wellsc(s);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_TRUE(s.mcc.ierr(146));
  // The failed integration ends the well's riser passes at once.
  const std::string owel = test::owel(s);
  const std::string failed = "Reached Minimum DZ Without Reaching Desired Accuracy";
  ASSERT_NE(owel.find(failed), std::string::npos) << owel;
  EXPECT_EQ(owel.find(failed, owel.find(failed) + 1), std::string::npos) << owel;
  EXPECT_NE(owel.find("riser calculation failed in WELLSC,"), std::string::npos) << owel;
}

// An execution error met earlier in the step leaves the bore's conductances
// what they are without it: the layers stay joined for the rest of the step.
TEST(WellscRoutine, BoreConductancesDoNotDependOnAnEarlierFault) {
  real8 tfw[2][2] = {};
  for (const bool earlier : {false, true}) {
    auto t = make(10, -1e-3);
    Sim& s = t->s;
    producing_layers(s, -1e-3);
    s.mcc.errexe = earlier;
    wellsc(s);
    for (int4 k = 1; k <= 2; ++k) tfw[earlier][k - 1] = s.mcw.tfw(k);
  }
  for (int4 k = 0; k < 2; ++k) {
    EXPECT_GT(tfw[0][k], 0);
    EXPECT_EQ(tfw[1][k], tfw[0][k]);
  }
}

}  // namespace
}  // namespace vorax
