// The Cartesian well model by method: layer flows shared by mobility or
// driven by the bore and cell pressures, the datum pressure that makes them
// add up to the rate, its limit, the mass-fraction watch and shut-in, the
// mixing in the bore, the riser methods against the well-head pressure, and
// the bounded iterations with their messages.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"
#include "tests/simulator/wells/well_fixture.h"

namespace vorax {
namespace {

using test::layer;

constexpr real8 kG = phys_const::kGravity;

// One well in the middle column of the 3x3x3 grid (layers 5 m apart),
// completed in all three layers with well indices 1, 2, 3 e-12 m^3, so that
// the mobilities are 1, 2, 3 e-9 m^3/(Pa s); the step number `itime`, the
// bore at the cells' state.
std::unique_ptr<test::TestSim> make(int4 method, real8 rate, int4 itime = 2, test::WellSetup setup = {}) {
  auto t = test::make_well_sim(setup);
  Sim& s = t->s;
  test::place_well(s, 1, 2, 2, 1, 3, method, 0);
  for (int4 k = 1; k <= 3; ++k) s.mcw.wi(layer(s, 1, k)) = k * 1e-12;
  s.mcw.qwv(1) = rate;
  s.mcv.itime = itime;
  for (int4 k = 1; k <= 3; ++k) {
    const int4 m = s.mcg.cellno(2, 2, k);
    s.mcw.pwk(layer(s, 1, k)) = s.mcv.p(m);
    s.mcw.denwk(layer(s, 1, k)) = s.mcv.den(m);
    s.mcw.twk(layer(s, 1, k)) = s.mcv.t(m);
  }
  return t;
}

int4 cell(const Sim& s, int4 k) { return s.mcg.cellno(2, 2, k); }
real8 mob(int4 k) { return k * 1e-9; }

real8 layer_sum(const Sim& s, int4 w = 1) {
  real8 sum = 0;
  for (int4 k = s.mcw.lcbw(w); k <= s.mcw.lctw(w); ++k) sum += s.mcw.qwlyr(layer(s, w, k));
  return sum;
}

// Cell pressures off the hydrostatic profile, so that flows by pressure and
// shares by mobility differ.
void disturb(Sim& s) {
  s.mcv.p(cell(s, 1)) += 3e4;
  s.mcv.p(cell(s, 3)) -= 1e4;
}

TEST(Wellsr, FirstStepSharesTheRateByMobility) {
  for (const int4 method : {10, 30}) {
    for (const real8 rate : {-1e-3, 2e-3}) {
      auto t = make(method, rate, 0);
      Sim& s = t->s;
      disturb(s);
      s.mcw.pwkts(1) = rate > 0 ? 1e9 : -1e9;
      wellsr(s);
      ASSERT_FALSE(s.mcc.errexe);
      for (int4 k = 1; k <= 3; ++k) {
        EXPECT_NEAR(s.mcw.qwlyr(layer(s, 1, k)), rate * mob(k) / 6e-9, 1e-15) << method << " " << k;
        EXPECT_EQ(s.mcw.dqwdpl(layer(s, 1, k)), 0);
      }
    }
  }
}

// Later steps: the layer flows follow the bore and cell pressures, the datum
// pressure chosen so that they add up to the rate.
TEST(Wellsr, LaterStepsDriveTheLayersByPressureAtTheRate) {
  for (const int4 method : {10, 12, 30}) {
    for (const real8 rate : {-1e-3, 2e-3}) {
      auto t = make(method, rate);
      Sim& s = t->s;
      disturb(s);
      s.mcw.pwkts(1) = rate > 0 ? 1e9 : -1e9;
      wellsr(s);
      ASSERT_FALSE(s.mcc.errexe);
      const auto& w = s.mcw;
      EXPECT_NEAR(layer_sum(s) / rate, 1, 1e-12) << method << " " << rate;
      EXPECT_EQ(w.pwkt(1), w.pwk(layer(s, 1, 3)));
      for (int4 k = 1; k <= 3; ++k) {
        const int4 l = layer(s, 1, k);
        EXPECT_NEAR(w.qwlyr(l), mob(k) * (w.pwk(l) - s.mcv.p(cell(s, k))), 1e-12 * std::abs(rate));
        EXPECT_DOUBLE_EQ(w.dqwdpl(l), -mob(k));
        // Hydrostatic in the bore, at densities settled to mcc.tolden.
        if (k < 3) {
          const real8 column = kG / 2 * (w.denwk(l) + w.denwk(l + 1)) * 5;
          EXPECT_NEAR(w.pwk(l) - w.pwk(l + 1), column, s.mcc.tolden * column);
        }
      }
      // The mass rate of the well: formation fluid out, bore fluid in.
      real8 mass = 0;
      for (int4 k = 1; k <= 3; ++k) mass += w.qflyr(layer(s, 1, k));
      EXPECT_EQ(w.qwm(1), mass);
      EXPECT_GT(w.qwm(1) * rate, 0);
    }
  }
}

// Method 20: the datum pressure is given, the rate follows the pressures.
TEST(Wellsr, SpecifiedDatumPressureGivesTheRate) {
  for (const real8 above : {5e4, -5e4}) {
    auto t = make(20, 0);
    Sim& s = t->s;
    const real8 pd = s.mcv.p(cell(s, 3)) + above;
    s.mcw.pwkt(1) = pd;
    wellsr(s);
    ASSERT_FALSE(s.mcc.errexe);
    const auto& w = s.mcw;
    EXPECT_EQ(w.pwkt(1), pd);
    real8 expected = 0;
    for (int4 k = 1; k <= 3; ++k) {
      const int4 l = layer(s, 1, k);
      EXPECT_NEAR(w.qwlyr(l), mob(k) * (w.pwk(l) - s.mcv.p(cell(s, k))), 1e-18);
      expected += mob(k) * (w.pwk(l) - s.mcv.p(cell(s, k)));
    }
    EXPECT_NEAR(layer_sum(s), expected, 1e-18);
    EXPECT_GT(w.qwm(1) * above, 0) << "injection above the cells, production below";
    EXPECT_NEAR(std::abs(layer_sum(s)), 6e-9 * 5e4, 0.05 * 6e-9 * 5e4);
  }
}

// Method 30 at its limit: the datum pressure is the limit, and the flow the
// layers can take at it is less than the rate, without the residual message.
TEST(Wellsr, LimitedDatumPressureHoldsAtItsLimit) {
  for (const real8 rate : {1e-3, -1e-3}) {
    auto t = make(30, rate);
    Sim& s = t->s;
    const real8 limit = s.mcv.p(cell(s, 3)) + (rate > 0 ? 1e4 : -1e4);
    s.mcw.pwkts(1) = limit;
    wellsr(s);
    ASSERT_FALSE(s.mcc.errexe);
    EXPECT_EQ(s.mcw.pwkt(1), limit);
    EXPECT_LT(std::abs(layer_sum(s)), std::abs(rate));
    EXPECT_GT(layer_sum(s) * rate, 0);
    EXPECT_EQ(test::owel(s).find("residual"), std::string::npos);
  }
}

// Methods 11 and 13 share the rate by mobility at every step. Method 11
// takes one pass: its bore densities are not iterated. Methods 13 and 10
// iterate them to the equation of state of the bore.
TEST(Wellsr, SharedByMobilityInASinglePass) {
  struct Row {
    int4 method;
    bool shared;
    bool iterated;
  };
  for (const Row r : {Row{11, true, false}, Row{13, true, true}, Row{10, false, true}}) {
    test::WellSetup setup;
    setup.solute = true;
    auto t = make(r.method, -1e-3, 2, setup);
    Sim& s = t->s;
    disturb(s);
    s.mcw.cwkts(1) = 1;
    for (int4 k = 1; k <= 3; ++k) s.mcw.denwk(layer(s, 1, k)) = 990;
    wellsr(s);
    ASSERT_FALSE(s.mcc.errexe);
    const auto& w = s.mcw;
    for (int4 k = 1; k <= 3; ++k) {
      const int4 l = layer(s, 1, k);
      const real8 eos = s.mcp.den0 + s.mcp.denp * (w.pwk(l) - s.mcp.p0);
      if (r.iterated)
        EXPECT_NEAR(w.denwk(l), eos, 1e-9) << r.method << " " << k;
      else
        EXPECT_EQ(w.denwk(l), 990) << r.method << " " << k;
      if (r.shared) {
        EXPECT_NEAR(w.qwlyr(l), -1e-3 * mob(k) / 6e-9, 1e-15) << r.method << " " << k;
        EXPECT_EQ(w.dqwdpl(l), 0.0);
      }
    }
  }
}

// Methods 12 and 13: watched above 80 % of the limiting mass fraction,
// shut in above it and computed again without a rate.
TEST(Wellsr, MassFractionLimitWatchesAndShutsIn) {
  for (const int4 method : {12, 13}) {
    for (const real8 limit : {0.11, 0.09}) {
      SCOPED_TRACE(testing::Message() << method << " " << limit);
      test::WellSetup setup;
      setup.solute = true;
      auto t = make(method, -1e-3, 2, setup);
      Sim& s = t->s;
      s.mcv.c.fill(0.1);
      s.mcv.time = 7200;
      s.mcw.cwkts(1) = limit;
      wellsr(s);
      ASSERT_FALSE(s.mcc.errexe);
      test::expect_mass_fraction_watch(s, limit);
    }
  }
}

// A well whose completion layers have no well index stops the routine,
// whatever drives it: the wells after it are not computed.
TEST(Wellsr, AllZeroMobilitiesStopTheRoutine) {
  for (const int4 method : {10, 11, 13, 20, 30, 40, 50}) {
    SCOPED_TRACE(method);
    test::WellSetup setup;
    setup.nwel = 2;
    auto t = test::make_well_sim(setup);
    Sim& s = t->s;
    test::place_well(s, 1, 2, 2, 1, 3, method, 0);
    test::place_well(s, 2, 1, 1, 1, 3, 10, 1e-12);
    if (method >= 40) test::set_riser(s, 1, 100, 0.1, 0, 0);
    s.mcw.qwv(1) = s.mcw.qwv(2) = -1e-3;
    s.mcw.qwm(2) = 7;
    s.mcw.pwkt(1) = s.mcv.p(cell(s, 3)) + 1e5;
    s.mcw.pwsurs(1) = s.mcv.p(cell(s, 3));
    s.mcv.itime = 3;
    wellsr(s);
    EXPECT_TRUE(s.mcc.errexe);
    EXPECT_TRUE(s.mcc.ierr(140));
    EXPECT_EQ(s.mcw.qwm(2), 7);
    const std::string line = "          Well no.   1 has all zero mobility factors; WELLSR, ITIME =    3\n";
    EXPECT_EQ(test::owel(s), line);
    EXPECT_EQ(test::clog(s), line);
  }
}

// A producer in two layers of different temperature and mass fraction: the
// bore above them carries the mass-weighted enthalpy and mass fraction.
TEST(Wellsr, BoreMixesTheLayersByMassFlow) {
  test::WellSetup setup;
  setup.heat = true;
  setup.solute = true;
  auto t = make(10, -1e-3, 0, setup);
  Sim& s = t->s;
  auto& mcw = s.mcw;
  mcw.lcbw(1) = 2;
  mcw.wi(layer(s, 1, 1)) = 0;
  const int4 m2 = cell(s, 2), m3 = cell(s, 3);
  auto& v = s.mcv;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) v.p(m) += 1e6;
  v.t(m2) = 60;
  v.c(m2) = 0.05;
  v.den(m2) = 1030;
  v.t(m3) = 20;
  v.c(m3) = 0.01;
  v.den(m3) = 1005;
  bool flag = false;
  v.eh(m2) = ehoftp(s, v.t(m2), v.p(m2), flag);
  v.eh(m3) = ehoftp(s, v.t(m3), v.p(m3), flag);
  wellsr(s);
  ASSERT_FALSE(s.mcc.errexe);
  // First step: the rate shared 2 : 3 by mobility.
  const real8 f2 = 1030 * 1e-3 * 2 / 5, f3 = 1005 * 1e-3 * 3 / 5;
  const real8 h = (f2 * v.eh(m2) + f3 * v.eh(m3)) / (f2 + f3);
  const real8 c = (f2 * 0.05 + f3 * 0.01) / (f2 + f3);
  EXPECT_NEAR(mcw.ehwkt(1), h, 1e-9 * h);
  EXPECT_NEAR(mcw.cwkt(1), c, 1e-14);
  EXPECT_NEAR(mcw.cwk(layer(s, 1, 2)), 0.05, 1e-15);
  EXPECT_NEAR(mcw.ehwk(layer(s, 1, 2)), v.eh(m2), 1e-9 * v.eh(m2));
  // About the heat-capacity weighted temperature of the two.
  EXPECT_NEAR(mcw.twkt(1), (f2 * 60 + f3 * 20) / (f2 + f3), 0.3);
  flag = false;
  EXPECT_NEAR(ehoftp(s, mcw.twkt(1), mcw.pwk(layer(s, 1, 3)), flag), h, 1e-5 * h);
  EXPECT_NEAR(mcw.qwm(1), -(f2 + f3), 1e-15);
}

// A producer whose bore takes back more fluid than it gathers: net flow
// reversed, shut in and reported.
TEST(Wellsr, NetReversalOfAProducerShutsItIn) {
  auto t = make(20, 0);
  Sim& s = t->s;
  auto& w = s.mcw;
  // Bore fluid heavier than the formation's: the bottom layer takes 1e-6
  // m^3/s of it, the top layer delivers 1.02e-6 m^3/s of formation fluid.
  for (int4 k = 1; k <= 3; ++k) w.denwk(layer(s, 1, k)) = 1200;
  w.wi(layer(s, 1, 2)) = 0;
  const real8 pd = s.mcv.p(cell(s, 3)) - 340;
  w.pwkt(1) = pd;
  s.mcv.p(cell(s, 1)) = pd + kG * 1200 * 10 - 1000;
  wellsr(s);
  ASSERT_FALSE(s.mcc.errexe);
  EXPECT_EQ(w.nshut, 1);
  EXPECT_EQ(w.qwm(1), 0);
  for (int4 k = 1; k <= 3; ++k) EXPECT_EQ(w.qwlyr(layer(s, 1, k)), 0);
  EXPECT_NE(test::owel(s).find(
                "          Production Well No.    1 has down bore flow from level  2 to  1; Time plane N =   2\n"
                "               ; Mass flow rate = -1.20E-03\n"),
            std::string::npos)
      << test::owel(s);
  EXPECT_NE(test::owel(s).find("prodution (injection)\n                         or production concentration limit "
                               "reached\n                                 1\n"),
            std::string::npos);
}

// Riser wells in an artesian aquifer: cells 2 MPa above the hydrostatic
// profile, a vertical riser of 100 m.
std::unique_ptr<test::TestSim> make_riser_well(int4 method, real8 rate, real8 head, int4 itime = 2) {
  auto t = make(method, rate, itime);
  Sim& s = t->s;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    s.mcv.p(m) += 2e6;
    s.mcv.den(m) = s.mcp.den0 + s.mcp.denp * (s.mcv.p(m) - s.mcp.p0);
  }
  for (int4 k = 1; k <= 3; ++k) {
    s.mcw.pwk(layer(s, 1, k)) = s.mcv.p(cell(s, k));
    s.mcw.denwk(layer(s, 1, k)) = s.mcv.den(cell(s, k));
  }
  test::set_riser(s, 1, 100, 0.1, 0, 0);
  s.mcw.pwsurs(1) = head;
  s.mcw.pwkt(1) = s.mcv.p(cell(s, 3));
  s.mcw.dzmin = 0.01;
  return t;
}

// The well head a riser of the well reaches from its datum at its rate.
real8 head_of(Sim& s) {
  s.mcw.p00 = s.mcw.pwkt(1);
  s.mcw.t00 = s.mcp.t0h;
  s.mcw.c00 = 0;
  welris(s, 1, 1, -s.mcw.qwm(1));
  return s.mcw.pwrend;
}

// Method 40: the datum pressure at which the layers' rate carries the fluid
// up to the specified well-head pressure, also at a well head open to the
// air (gauge 0), where only the tolerance in pascals can be met.
TEST(Wellsr, WellHeadPressureDrivesTheRiserWell) {
  for (const real8 head : {0.0, 5e5}) {
    auto t = make_riser_well(40, 0, head);
    Sim& s = t->s;
    wellsr(s);
    ASSERT_FALSE(s.mcc.errexe) << head;
    EXPECT_FALSE(s.mcc.ierr(146));
    EXPECT_LT(s.mcw.qwm(1), -1) << "a producer of some kg/s";
    EXPECT_NEAR(head_of(s), head, std::max(s.mcw.toldpw, s.mcw.tolfpw * head) * 1.01) << head;
    EXPECT_EQ(s.mcw.pwsur(1), head);
  }
}

// Method 50 producing: the rate holds while the well head stays above its
// limit; below it the limit holds instead, at a smaller rate.
TEST(Wellsr, RateLimitedByTheWellHead) {
  struct Row {
    real8 limit;
    bool limited;
  };
  for (const Row r : {Row{1e5, false}, Row{6e5, true}}) {
    auto t = make_riser_well(50, -5e-3, r.limit);
    Sim& s = t->s;
    wellsr(s);
    ASSERT_FALSE(s.mcc.errexe) << r.limit;
    const real8 head = head_of(s);
    if (!r.limited) {
      const real8 at_head = s.mcw.qwm(1) / (s.mcp.den0 + s.mcp.denp * head);
      EXPECT_NEAR(at_head / -5e-3, 1, s.mcw.tolqw) << at_head;
      EXPECT_GT(head, r.limit);
    } else {
      EXPECT_NEAR(head, r.limit, s.mcw.tolfpw * r.limit * 1.01);
      EXPECT_LT(-s.mcw.qwm(1) / 1000, 5e-3);
      EXPECT_GT(-s.mcw.qwm(1), 0);
    }
  }
}

// Method 50 injecting: the well head found so that the riser, carrying the
// rate of well-head fluid down, arrives at the datum pressure of that rate.
TEST(Wellsr, InjectionAtRateFindsItsWellHead) {
  auto t = make_riser_well(50, 5e-3, 5e6);
  Sim& s = t->s;
  s.mcw.tolfpw = 1e-9;
  s.mcw.toldpw = 1;
  wellsr(s);
  ASSERT_FALSE(s.mcc.errexe);
  auto& w = s.mcw;
  EXPECT_LT(w.pwsur(1), 5e6);
  const real8 mass = (s.mcp.den0 + s.mcp.denp * w.pwsur(1)) * 5e-3;
  // The layers take the rate at the datum to the riser's tolerance (here
  // 1 Pa at 6e-9 m^3/(Pa s)), at the density of their bore fluid.
  EXPECT_NEAR(w.qwm(1) / mass, 1, 1e-3);
  w.p00 = w.pwsur(1);
  w.t00 = s.mcp.t0h;
  w.c00 = 0;
  welris(s, 1, -1, -w.qwm(1));
  EXPECT_NEAR(w.pwrend, w.pwkt(1), 1e-5 * w.pwkt(1));
}

// The riser passes are bounded by mxitqw, the density passes too.
TEST(Wellsr, IterationsAreBounded) {
  {
    auto t = make_riser_well(40, 0, 5e5);
    Sim& s = t->s;
    s.mcw.mxitqw = 1;
    wellsr(s);
    EXPECT_TRUE(s.mcc.errexe);
    EXPECT_TRUE(s.mcc.ierr(146));
    const std::string line = "          Well No.   1 riser calculation failed in WELLSR,; ITIME =    2\n";
    EXPECT_NE(test::owel(s).find(line), std::string::npos);
    EXPECT_NE(test::clog(s).find(line), std::string::npos);
  }
  {
    auto t = make(10, -1e-3);
    Sim& s = t->s;
    s.mcw.mxitqw = 2;
    for (int4 k = 1; k <= 3; ++k) s.mcw.denwk(layer(s, 1, k)) = 900;
    wellsr(s);
    EXPECT_TRUE(s.mcc.errexe);
    EXPECT_TRUE(s.mcc.ierr(147));
    const std::string line = "          Well No.   1 did not converge on density in WELLSR; ITIME =    2\n";
    EXPECT_NE(test::owel(s).find(line), std::string::npos);
    EXPECT_NE(test::clog(s).find(line), std::string::npos);
  }
}

// A riser integration that fails after an earlier well has already failed
// (on density): the riser well is left unstored, not settled on the end
// values another integration left behind.
TEST(Wellsr, FailedRiserAfterAnEarlierFaultLeavesTheWellUnstored) {
  test::WellSetup setup;
  setup.nwel = 2;
  auto t = test::make_well_sim(setup);
  Sim& s = t->s;
  auto& w = s.mcw;
  test::place_well(s, 1, 2, 2, 1, 3, 10, 1e-12);
  test::place_well(s, 2, 1, 1, 1, 3, 40, 1e-12);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) s.mcv.p(m) += 2e6;
  for (int4 i = 1; i <= 2; ++i)
    for (int4 k = 1; k <= 3; ++k) {
      const int4 m = s.mcg.cellno(3 - i, 3 - i, k);
      w.pwk(layer(s, i, k)) = s.mcv.p(m);
      w.denwk(layer(s, i, k)) = i == 1 ? 900 : s.mcv.den(m);
      w.twk(layer(s, i, k)) = s.mcv.t(m);
    }
  w.qwv(1) = -1e-3;
  w.mxitqw = 2;
  // A riser whose integration fails on its first step: no step may be
  // shorter than the riser, and none can meet a negative accuracy.
  test::set_riser(s, 2, 100, 0.1, 0, 0);
  w.dzmin = 100;
  w.epswr = -1;
  w.pwsurs(2) = 5e5;
  w.pwkt(2) = s.mcv.p(s.mcg.cellno(1, 1, 3)) - 1e4;
  w.qwm(2) = 7;
  // What a riser that reached the well head would have left.
  w.pwrend = 5e5;
  s.mcv.itime = 2;
  wellsr(s);
  EXPECT_TRUE(s.mcc.ierr(147));
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_NE(test::owel(s).find("Minimum DZ Without Reaching Desired Accuracy"), std::string::npos) << test::owel(s);
  EXPECT_EQ(w.qwm(2), 7);
}

TEST(Wellsr, IterationRowsAfterEveryRiserIntegration) {
  auto t = make_riser_well(40, 0, 5e5);
  Sim& s = t->s;
  s.mcc.prtwel = true;
  wellsr(s);
  ASSERT_FALSE(s.mcc.errexe);
  const std::string head =
      "\n     well iteration iteration  mass flow  riser inlet  riser inlet  riser outlet  riser outlet\n"
      "     no.   count#1   count#2     rate      pressure    temperature    pressure    temperature\n"
      "                                 (kg/s)       (Pa)        (Deg.C)        (Pa)        (Deg.C)\n"
      "     " +
      std::string(90, '-') + "\n       1     1         1";
  EXPECT_NE(test::owel(s).find(head), std::string::npos) << test::owel(s);
  EXPECT_NE(test::clog(s).find(head), std::string::npos);
  EXPECT_NE(test::owel(s).find("Integration of Pressure and Temperature in Well Riser  -- Well No.   1"),
            std::string::npos);
}

TEST(Wellsr, InactiveWellIsLeftAsItStood) {
  auto t = make(0, -1e-3);
  Sim& s = t->s;
  s.mcw.qwm(1) = 3;
  s.mcw.pwkt(1) = 4;
  wellsr(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_EQ(s.mcw.qwm(1), 3);
  EXPECT_EQ(s.mcw.pwkt(1), 4);
  EXPECT_EQ(layer_sum(s), 0);
}

// A rate below 1e-8 m^3/s is no flow: no profile, a zero mass rate.
TEST(Wellsr, TinyRateIsNoFlow) {
  auto t = make(10, 5e-9);
  Sim& s = t->s;
  s.mcw.qwm(1) = 3;
  wellsr(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_EQ(s.mcw.qwm(1), 0);
}

// A well that injected warm, salted water at the last step and has no rate
// now: its layers carry no fluid, and so no heat or solute.
TEST(Wellsr, WellWithoutRateCarriesNoHeatOrSolute) {
  for (const int4 method : {10, 11, 12, 30}) {
    for (const real8 rate : {0.0, 5e-9}) {
      SCOPED_TRACE(testing::Message() << method << " " << rate);
      test::WellSetup setup;
      setup.heat = true;
      setup.solute = true;
      auto t = make(method, rate, 2, setup);
      Sim& s = t->s;
      s.mcw.pwkts(1) = 1e9;
      test::injected_at_last_step(s);
      wellsr(s);
      ASSERT_FALSE(s.mcc.errexe) << test::clog(s);
      test::expect_no_layer_flows(s);
    }
  }
}

}  // namespace
}  // namespace vorax
