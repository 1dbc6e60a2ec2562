#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulator/init/init.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using test::allocate_period;
using test::kMarker;

// The tiny grid: 12 nodes, the top layer 7..12; metric units and seconds, all
// factors 1. A period that changes nothing: automatic steps off, a fixed step
// of 1 s, the change time at 100 s.
std::unique_ptr<test::TestSim> make_period() {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  s.mcc.tmunit = 1;
  s.mcc.rdcalc = true;
  s.mcv.deltim = 1;
  s.mcc.timchg = 100;
  allocate_period(s);
  return t;
}

constexpr int4 kSpecifiedPressure = 100000000;

TEST(Init3SpecifiedValue, APeriodChangesOnlyTheCellsItNames) {
  auto t = make_period();
  Sim& s = t->s;
  test::set_specified_cells(s, {1, 4, 7}, kSpecifiedPressure, 3e5);
  s.mcc.rdspbc = true;
  s.mg3.pnp.allocate(12, kMarker);
  s.mg3.pnp(1) = 1e5;
  s.mg3.pnp(4) = 2e5;
  init3(s);
  EXPECT_EQ(s.mcb.psbc(1), 1e5);
  EXPECT_EQ(s.mcb.psbc(2), 2e5);
  EXPECT_EQ(s.mcb.psbc(3), 3e5);
}

// Only positions 1, 4 and 7 carry specified values; temperatures re-read
// alone keep every pressure, and heat enters a specified-pressure cell at the
// inflow temperature the period gives.
TEST(Init3SpecifiedValue, ValuesGoWhereTheCodeSaysAndOnlyWhenGiven) {
  auto t = make_period();
  Sim& s = t->s;
  s.mcc.heat = s.mcc.solute = true;
  // Cells: pressure; temperature (position 4); pressure in position 2 only;
  // mass fraction (position 7).
  test::set_specified_cells(s, {1, 2, 3, 4}, 0, -1);
  s.mcb.ibc(1) = 100000000;
  s.mcb.ibc(2) = 100000;
  s.mcb.ibc(3) = 10000000;
  s.mcb.ibc(4) = 100;
  s.mcc.rdstbc = true;
  for (int4 m = 1; m <= 4; ++m) {
    s.mg3.utbc(m) = 20 + m;
    s.mg3.ucbc(m) = 0.1 * m;
  }
  init3(s);
  const auto& mcb = s.mcb;
  EXPECT_EQ(mcb.psbc(1), -1);  // no pressures this period
  EXPECT_EQ(mcb.tsbc(1), 21);  // inflow temperature of a pressure cell
  EXPECT_DOUBLE_EQ(mcb.csbc(1), 0.1);
  EXPECT_EQ(mcb.tsbc(2), 22);
  EXPECT_EQ(mcb.csbc(2), -1);
  EXPECT_EQ(mcb.tsbc(3), -1);  // a 1 in position 2 is not read
  EXPECT_EQ(mcb.csbc(3), -1);
  EXPECT_EQ(mcb.tsbc(4), -1);
  EXPECT_DOUBLE_EQ(mcb.csbc(4), 0.4);
}

// A specified temperature in U.S. customary units: (212 - 32) x 5/9, while a
// cell the period left out keeps its value, the marker never taken for a value.
TEST(Init3SpecifiedValue, TemperaturesConvertedOnlyWhereGiven) {
  auto t = make_period();
  Sim& s = t->s;
  s.mcc.heat = s.mcc.eeunit = true;
  s.mcp.cnvt1 = 5.0 / 9.0;
  s.mcp.cnvt2 = 32;
  test::set_specified_cells(s, {1, 2}, 100000, 15);
  s.mcc.rdstbc = true;
  s.mg3.utbc(1) = 212;
  init3(s);
  EXPECT_DOUBLE_EQ(s.mcb.tsbc(1), 100);
  EXPECT_EQ(s.mcb.tsbc(2), 15);
}

TEST(Init3Flux, VolumetricRateIsMinusFluxTimesExposedAreas) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mg3 = s.mg3;
  test::set_flux_cells(s, {2, 9}, 222000000, 0);
  s.mcg.arxfbc(1) = 2;
  s.mcg.aryfbc(1) = 3;
  s.mcg.arzfbc(1) = 5;
  s.mcg.arzfbc(2) = 100;  // a top face of 100 m^2
  s.mcc.rdflxq = true;
  for (Array1<real8>* a : {&mg3.qffx, &mg3.qffy, &mg3.qffz}) a->allocate(12, kMarker);
  mg3.qffx(2) = 1;
  mg3.qffy(2) = 10;
  mg3.qffz(2) = 100;
  mg3.qffx(9) = mg3.qffy(9) = 0;
  mg3.qffz(9) = -1e-8;  // recharge, downward
  init3(s);
  EXPECT_EQ(s.mg2.qfbcv(1), -(2 + 30 + 500));
  EXPECT_DOUBLE_EQ(s.mg2.qfbcv(2), 1e-6);  // into the region
}

// A flux cell given a flux but no inflow density keeps the density it had;
// a cell whose code has a flux only in a heat position gets no fluid rate.
TEST(Init3Flux, InflowPropertiesOnlyWhenGivenAndFluidRatesOnlyAtFluidFluxCells) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mg3 = s.mg3;
  s.mcc.heat = s.mcc.solute = true;
  test::set_flux_cells(s, {2, 3}, 2000000, 7);
  s.mcb.ibc(3) = 2000;  // heat flux in z only
  s.mcg.arzfbc(1) = s.mcg.arzfbc(2) = 1;
  s.mcc.rdflxq = true;
  for (Array1<real8>* a : {&mg3.qffx, &mg3.qffy, &mg3.qffz}) a->allocate(12, 0.0);
  mg3.qffz(2) = mg3.qffz(3) = -1;
  mg3.utbc(2) = 30;
  init3(s);
  EXPECT_EQ(s.mg2.qfbcv(1), 1);
  EXPECT_EQ(s.mcb.denfbc(1), 7);
  EXPECT_EQ(s.mcb.tflx(1), 30);
  EXPECT_EQ(s.mcb.cflx(1), 7);
  EXPECT_EQ(s.mg2.qfbcv(2), 7);
  EXPECT_EQ(s.mcb.tflx(2), 7);
}

// Cell 5 takes a fluid flux in x and exchanges with the outer aquifer in y;
// the period's aquifer data give its shared density, temperature and mass
// fraction. The flux cell takes them only when the period gives its flux too.
TEST(Init3Flux, InflowPropertiesOnlyWithTheFluxOfTheCell) {
  struct Row {
    bool flux_given;
    real8 rate, density, temperature, fraction;
  } rows[] = {{true, -2, 1020, 25, 0.2}, {false, -9, -9, -9, -9}};
  for (const Row& r : rows) {
    auto t = make_period();
    Sim& s = t->s;
    auto& mg3 = s.mg3;
    s.mcc.heat = s.mcc.solute = true;
    test::set_aquifer_influence_cells(s, {5}, -1);
    test::set_flux_cells(s, {5}, 240000000, -9);
    s.mcg.arxfbc(1) = 1;
    s.mcc.rdflxq = s.mcc.rdaif = true;
    for (Array1<real8>* a : {&mg3.qffx, &mg3.qffy, &mg3.qffz}) a->allocate(12, kMarker);
    if (r.flux_given) mg3.qffx(5) = 2;
    mg3.udenbc(5) = 1020;
    mg3.utbc(5) = 25;
    mg3.ucbc(5) = 0.2;
    init3(s);
    EXPECT_EQ(s.mg2.qfbcv(1), r.rate) << r.flux_given;
    EXPECT_EQ(s.mcb.denfbc(1), r.density) << r.flux_given;
    EXPECT_EQ(s.mcb.tflx(1), r.temperature) << r.flux_given;
    EXPECT_EQ(s.mcb.cflx(1), r.fraction) << r.flux_given;
    EXPECT_EQ(s.mcb.denoar(1), 1020) << r.flux_given;
  }
}

// A component not given on a face the cell exposes leaves the rate as it
// was, also on a face small enough for the marker times its area to pass for
// a value; on a face of no area it does not matter.
TEST(Init3Flux, ARateWithAComponentNotGivenOnAnExposedFaceIsNotInstalled) {
  struct Row {
    real8 ay;
    bool installed;
  } rows[] = {{0, true}, {2, false}, {0.5, false}, {1e-6, false}};
  for (const Row& r : rows) {
    auto t = make_period();
    Sim& s = t->s;
    auto& mg3 = s.mg3;
    s.mcc.heat = s.mcc.solute = true;
    test::set_flux_cells(s, {5}, 222222, -9);
    s.mcg.arxfbc(1) = 1;
    s.mcg.aryfbc(1) = r.ay;
    s.mcc.rdflxh = s.mcc.rdflxs = true;
    for (Array1<real8>* a : {&mg3.qhfx, &mg3.qhfy, &mg3.qhfz, &mg3.qsfx, &mg3.qsfy, &mg3.qsfz})
      a->allocate(12, kMarker);
    mg3.qhfx(5) = mg3.qhfz(5) = 4;
    mg3.qsfx(5) = mg3.qsfz(5) = 6;
    init3(s);
    EXPECT_EQ(s.mcb.qhfbc(1), r.installed ? -4 : -9) << r.ay;
    EXPECT_EQ(s.mcb.qsfbc(1), r.installed ? -6 : -9) << r.ay;
  }
}

TEST(Init3Wells, MethodDependentValuesAndTheLimitOfAProductionWell) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcw = s.mcw;
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.rdwtd = true;
  test::set_wells(s, {50, 30, 12, 40});
  for (int4 w = 1; w <= 4; ++w) {
    mcw.pwsurs(w) = 1e5 * w;
    mcw.pwkt(w) = 2e6 * w;
    mcw.twsrkt(w) = 10.0 * w;
  }
  // Well 3 produces with a mass-fraction limit from its record; its datum
  // mass fraction is what the well model computed.
  mcw.cwkts(3) = 0.03;
  mcw.cwkt(3) = 0.01;
  init3(s);
  EXPECT_EQ(mcw.pwsur(1), 1e5);
  EXPECT_EQ(mcw.pwsur(4), 0);
  EXPECT_EQ(mcw.pwkts(2), 4e6);
  EXPECT_EQ(mcw.pwkts(1), 0);
  EXPECT_EQ(mcw.cwkts(3), 0.03);
  // The datum temperature starts at the well-head temperature, methods up to 30.
  EXPECT_EQ(mcw.twkt(2), 20);
  EXPECT_EQ(mcw.twkt(3), 30);
  EXPECT_EQ(mcw.twkt(1), 0);
  EXPECT_EQ(mcw.twkt(4), 0);
}

TEST(Init3Leakage, RiverSumsBecomeMeansOverTheSegments) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mg3 = s.mg3;
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.rdlbc = true;
  test::set_leakage_cells(s, {2}, {8}, {3}, 3000000, -1);
  for (Array1<real8>* a : {&mg3.uphilb, &mg3.udenlb, &mg3.uvislb}) a->allocate(12, kMarker);
  for (Array1<real8>* a : {&mg3.uphilb, &mg3.udenlb, &mg3.uvislb, &mg3.utbc, &mg3.ucbc}) {
    (*a)(2) = 3;
    (*a)(8) = 3;
  }
  mg3.udenlb(2) = kMarker;
  init3(s);
  const auto& mcb = s.mcb;
  for (const Array1<real8>* a : {&mcb.philbc, &mcb.vislbc, &mcb.tlbc, &mcb.clbc}) {
    EXPECT_EQ((*a)(1), 3);
    EXPECT_EQ((*a)(2), 1);
  }
  EXPECT_EQ(mcb.denlbc(1), -1);  // not given
  EXPECT_EQ(mcb.denlbc(2), 1);
}

// Two segments at 50 F and 70 F: their mean is 60 F, 15.56 C; converting the
// sum first would make 24.4 C. Likewise scaled mass fractions 0.2 and 0.4
// make 0.3 of the range, not 0.3 of it plus half of w0.
TEST(Init3Leakage, TemperaturesAndScaledMassFractionsAreAveragedBeforeTheirOffsets) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mg3 = s.mg3;
  auto& mcp = s.mcp;
  s.mcc.heat = s.mcc.solute = s.mcc.scalmf = s.mcc.eeunit = true;
  mcp.cnvt1 = 5.0 / 9.0;
  mcp.cnvt2 = 32;
  mcp.w0 = 0.01;
  mcp.w1 = 0.05;
  s.mcc.rdlbc = true;
  test::set_leakage_cells(s, {}, {8}, {2}, 3000000, -1);
  for (Array1<real8>* a : {&mg3.uphilb, &mg3.udenlb, &mg3.uvislb}) a->allocate(12, kMarker);
  mg3.utbc(8) = 50 + 70;
  mg3.ucbc(8) = 0.2 + 0.4;
  init3(s);
  EXPECT_NEAR(s.mcb.tlbc(1), 15.5555555555556, 1e-12);
  EXPECT_NEAR(s.mcb.clbc(1), 0.022, 1e-15);
}

TEST(Init3Evapotranspiration, RateIsMinusFluxTimesArea) {
  auto t = make_period();
  Sim& s = t->s;
  s.mcc.rdetbc = true;
  test::set_evapotranspiration_cells(s, {7, 8}, 100, -5);
  s.mg3.uqetb.allocate(12, kMarker);
  s.mg3.uqetb(7) = 2e-8;
  init3(s);
  EXPECT_DOUBLE_EQ(s.mcb.qetbc(1), -2e-6);
  EXPECT_EQ(s.mcb.qetbc(2), -5);
}

TEST(Init3AquiferInfluence, OuterRegionValuesOnlyWhenGiven) {
  auto t = make_period();
  Sim& s = t->s;
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.rdaif = true;
  test::set_aquifer_influence_cells(s, {1, 2}, -1);
  s.mg3.udenbc(1) = 1020;
  s.mg3.utbc(2) = 25;
  init3(s);
  EXPECT_EQ(s.mcb.denoar(1), 1020);
  EXPECT_EQ(s.mcb.denoar(2), -1);
  EXPECT_EQ(s.mcb.taif(1), -1);
  EXPECT_EQ(s.mcb.taif(2), 25);
  EXPECT_EQ(s.mcb.caif(2), -1);
}

// Scaled mass fractions: 0 becomes w0, 1 becomes w1, a cell not given stays not given.
TEST(Init3, ScaledMassFractionsAreSpreadOntoTheirRange) {
  auto t = make_period();
  Sim& s = t->s;
  s.mcc.solute = s.mcc.scalmf = true;
  s.mcp.w0 = 0.01;
  s.mcp.w1 = 0.05;
  s.mcc.rdscbc = true;
  test::set_specified_cells(s, {1, 2, 3}, 100, -1);
  s.mg3.ucbc(1) = 0;
  s.mg3.ucbc(2) = 1;
  init3(s);
  EXPECT_EQ(s.mcb.csbc(1), 0.01);
  EXPECT_EQ(s.mcb.csbc(2), 0.05);
  EXPECT_EQ(s.mcb.csbc(3), -1);
  EXPECT_EQ(s.mg3.ucbc(3), kMarker);
}

// A block cut short by a river segment off the grid installs nothing.
TEST(Init3, ABlockCutShortIsNotInstalled) {
  auto t = make_period();
  Sim& s = t->s;
  test::set_specified_cells(s, {1}, kSpecifiedPressure, 3e5);
  s.mcc.rdspbc = true;
  s.mg3.pnp.allocate(12, 1e5);
  flag_execution_error(s.mcc, 145);
  init3(s);
  EXPECT_EQ(s.mcb.psbc(1), 3e5);
  EXPECT_EQ(s.mcc.timchg, 100);
}

// ---- Time-step limits, change time and due times.

// Due times from a period's start at time t (s, user unit seconds unless set).
struct DueCase {
  real8 time;        // s
  real8 cnvtm;       // seconds per user time unit
  real8 interval;    // user units
  real8 want;        // next due time, user units
};

TEST(Init3Schedule, NextDueTimeIsTheNextMultipleAfterTheTime) {
  const DueCase cases[] = {
      {0, 1, 10, 10},    {0, 1, 25, 25},  {20, 1, 10, 30}, {20, 1, 25, 25},
      {19.999, 1, 10, 20},
      // 8640 s is 0.1 d, whose quotient by 0.1 falls just short of 1 without
      // the lift: the step would end where it starts.
      {8640, 86400, 0.1, 0.2},
  };
  for (const DueCase& c : cases) {
    auto t = make_period();
    Sim& s = t->s;
    s.mcp.cnvtm = c.cnvtm;
    s.mcp.cnvtmi = 1 / c.cnvtm;
    s.mcv.time = c.time;
    s.mcc.timchg = 1000;
    s.mcc.prigfb = c.interval;
    init3(s);
    EXPECT_NEAR(s.mcc.timprgfb, c.want, 1e-12) << c.time << " " << c.interval;
    EXPECT_GT(s.mcc.timprgfb, s.mcv.time / c.cnvtm) << c.time << " " << c.interval;
  }
}

// Intervals counted in steps, and no interval, make a category due at the
// change time; so do categories without output; the earliest due time counts
// the change time too.
TEST(Init3Schedule, StepCountsAndNeverAreDueAtTheChangeTime) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  mcc.timchg = 100;
  mcc.prislm = -5;
  mcc.prikd = 0;
  mcc.priptc = 30;
  mcc.pridv = 1000;
  mcc.privel = 1000;
  mcc.prigfb = 1000;
  mcc.pribcf = 1000;
  mcc.priwel = 7;    // no wells
  mcc.pricpd = 8;    // no checkpoints
  mcc.primap = 9;    // no maps
  init3(s);
  EXPECT_EQ(mcc.timprslm, 100);
  EXPECT_EQ(mcc.timprkd, 100);
  EXPECT_EQ(mcc.timprptc, 30);
  EXPECT_EQ(mcc.priwel, 0);
  EXPECT_EQ(mcc.timprwel, 100);
  EXPECT_EQ(mcc.pricpd, 0);
  EXPECT_EQ(mcc.timprcpd, 100);
  EXPECT_EQ(mcc.primap, 0);
  EXPECT_EQ(mcc.timprpmap, 100);
  EXPECT_EQ(mcc.timprvmap, 100);
  EXPECT_EQ(mcc.timprtnxt, 30);
  mcc.priptc = 0;
  mcc.timchg = 50;
  init3(s);
  EXPECT_EQ(mcc.timprtnxt, 50);
}

TEST(Init3Schedule, OutputThatIsAskedForKeepsItsInterval) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  test::set_wells(s, {10});
  mcc.chkptd = true;
  mcc.vecmap = true;
  mcc.priwel = 7;
  mcc.pricpd = 8;
  mcc.primap = 9;
  init3(s);
  EXPECT_EQ(mcc.timprwel, 7);
  EXPECT_EQ(mcc.timprcpd, 8);
  EXPECT_EQ(mcc.timprpmap, 9);
  EXPECT_EQ(mcc.timprvmap, 9);
  EXPECT_EQ(mcc.timprtnxt, 7);
}

// Metric input with days: the change time goes to seconds, the due times stay in days.
TEST(Init3Schedule, ChangeTimeInSecondsDueTimesInUserUnits) {
  auto t = make_period();
  Sim& s = t->s;
  s.mcc.tmunit = 4;
  s.mcp.cnvtm = 86400;
  s.mcp.cnvtmi = 1 / 86400.0;
  s.mcc.timchg = 30;
  s.mcc.prigfb = 7;
  s.mcc.prislm = -1;
  init3(s);
  EXPECT_EQ(s.mcc.timchg, 2592000);
  EXPECT_EQ(s.mcc.timprgfb, 7);
  EXPECT_DOUBLE_EQ(s.mcc.timprslm, 30);
  EXPECT_DOUBLE_EQ(s.mcc.timprtnxt, 7);
  EXPECT_EQ(s.mcv.deltim, 86400);  // the fixed step of 1 d
}

TEST(Init3Schedule, AutomaticStepsTakeTheirDefaultsAndStartWithTheSmallestStep) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  mcc.autots = true;
  mcc.dptas = mcc.dttas = mcc.dctas = 0;
  mcc.dtimmn = mcc.dtimmx = 0;
  s.mcv.deltim = 3;
  s.mcv.dtmsav = 4;
  mcc.jtime = 9;
  init3(s);
  EXPECT_EQ(mcc.dptas, 50000);
  EXPECT_EQ(mcc.dttas, 5);
  EXPECT_EQ(mcc.dtimmn, 10000);
  EXPECT_EQ(mcc.dtimmx, 1e7);
  EXPECT_EQ(mcc.dtimu, 1e7);
  EXPECT_EQ(s.mcv.deltim, 10000);
  EXPECT_EQ(s.mcv.dtmsav, 0);
  EXPECT_EQ(mcc.jtime, 0);
}

TEST(Init3Schedule, AutomaticStepLimitsInUserTimeUnits) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  s.mcc.tmunit = 4;
  s.mcp.cnvtm = 86400;
  s.mcp.cnvtmi = 1 / 86400.0;
  mcc.autots = true;
  mcc.dptas = 1e4;
  mcc.dttas = 2;
  mcc.dtimmn = 0.5;
  mcc.dtimmx = 10;
  init3(s);
  EXPECT_EQ(mcc.dptas, 1e4);
  EXPECT_EQ(mcc.dttas, 2);
  EXPECT_EQ(mcc.dtimmn, 43200);
  EXPECT_EQ(mcc.dtimmx, 864000);
  EXPECT_EQ(s.mcv.deltim, 43200);
}

// A mass-fraction target is a change: scaled onto the range without its
// offset, so that w0 does not enter it. w0 = 0.01, w1 = 0.05.
TEST(Init3Schedule, ScaledMassFractionTargetIsAChangeWithoutOffset) {
  struct Row {
    bool scalmf;
    real8 dctas, want;
  } rows[] = {{true, 0.1, 0.004}, {true, 0, 0.01}, {false, 0.003, 0.003}, {false, 0, 0.01}};
  for (const Row& r : rows) {
    auto t = make_period();
    Sim& s = t->s;
    s.mcc.solute = true;
    s.mcc.scalmf = r.scalmf;
    s.mcp.w0 = 0.01;
    s.mcp.w1 = 0.05;
    s.mcc.autots = true;
    s.mcc.dctas = r.dctas;
    init3(s);
    EXPECT_NEAR(s.mcc.dctas, r.want, 1e-17) << r.scalmf << " " << r.dctas;
  }
}

TEST(Init3Schedule, FixedStepSetsTheLimitsAndClearsTheTargets) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  s.mcv.deltim = 250;
  mcc.dptas = mcc.dttas = mcc.dctas = 1;
  init3(s);
  EXPECT_EQ(mcc.dtimmn, 250);
  EXPECT_EQ(mcc.dtimmx, 250);
  EXPECT_EQ(mcc.dtimu, 250);
  EXPECT_EQ(s.mcv.deltim, 250);
  EXPECT_EQ(mcc.dptas + mcc.dttas + mcc.dctas, 0);
}

// A period without time-step data keeps the limits in seconds as they are,
// but under automatic control starts again from the smallest step.
TEST(Init3Schedule, APeriodWithoutTimeStepDataKeepsTheEarlierSettings) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  s.mcp.cnvtm = 60;
  s.mcp.cnvtmi = 1 / 60.0;
  mcc.rdcalc = false;
  mcc.autots = true;
  mcc.dtimmn = 120;
  mcc.dtimmx = 600;
  s.mcv.deltim = 480;
  s.mcv.dtmsav = 30;
  mcc.timchg = 10;
  init3(s);
  EXPECT_EQ(mcc.dtimmn, 120);
  EXPECT_EQ(mcc.dtimmx, 600);
  EXPECT_EQ(s.mcv.deltim, 120);
  EXPECT_EQ(s.mcv.dtmsav, 30);
  EXPECT_EQ(mcc.timchg, 600);
}

}  // namespace
}  // namespace vorax
