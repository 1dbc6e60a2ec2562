#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/box_input.h"
#include "tests/simulator/support/init2_sections.h"

namespace vorax {
namespace {

using test::clog_lines;
using test::make_box_input;
using test::run_to_faces;
using test::set_zones;

// The circle constants of the well-index formula as the simulator stores them.
constexpr real8 kPi = 3.1415926535898;
constexpr real8 kTwoPi = 6.2831853071796;

// Steady radial-flow factor between a bore and the mean pressure of a circle
// of r times the bore's squared radius, reduced by the fraction f of the well
// inside the region.
real8 radial_factor(real8 r, real8 f) { return kTwoPi * f * (r - 1) / (0.5 * (1 - r + r * std::log(r))); }

// Squared ratio of the radius of a circle of area a to the radius of a bore
// of diameter d.
real8 radius_ratio(real8 a, real8 d) { return 4 * a / (kPi * d * d); }

struct WellSpec {
  real8 x = 10, y = 10;
  real8 zwb = 10, zwt = 30;  // node layers 2 to 4 at 10 m spacing
  real8 wbod = 0.2;
  int4 method = 10;
  std::vector<real8> wcf = {1, 1, 2, 1};  // element layers 1 to nz - 1
};

// Wells as group 2 leaves them, in SI.
void set_wells(Sim& s, const std::vector<WellSpec>& wells) {
  auto& mcw = s.mcw;
  const int4 n = static_cast<int4>(wells.size());
  const int4 nz = s.mcg.nz;
  mcw.nwel = n;
  for (Array1<real8>* a : {&mcw.xw, &mcw.yw, &mcw.zwb, &mcw.zwt, &mcw.wbod}) a->allocate(n);
  for (Array1<int4>* a : {&mcw.wqmeth, &mcw.lcbw, &mcw.lctw}) a->allocate(n, 0);
  s.mg2.wcf.allocate(nz * n, 0.0);
  for (int4 l = 1; l <= n; ++l) {
    const WellSpec& w = wells[l - 1];
    mcw.xw(l) = w.x;
    mcw.yw(l) = w.y;
    mcw.zwb(l) = w.zwb;
    mcw.zwt(l) = w.zwt;
    mcw.wbod(l) = w.wbod;
    mcw.wqmeth(l) = w.method;
    for (int4 k = 1; k < nz && k <= static_cast<int4>(w.wcf.size()); ++k) s.mg2.wcf((l - 1) * nz + k) = w.wcf[k - 1];
  }
}

// A 3 x 3 x 5 box at 10 m spacing: interior cells of 10 x 10 m in plan.
constexpr test::Box kBox{.nx = 3, .ny = 3, .nz = 5, .spacing = 10};

struct Wells {
  explicit Wells(const std::vector<WellSpec>& wells, const test::Box& box = kBox,
                 const std::vector<test::ZoneSpec>& zones = {})
      : t(make_box_input(box)) {
    if (!zones.empty()) set_zones(s(), zones);
    set_wells(s(), wells);
  }
  Sim& s() { return t->s; }
  void run() {
    w = run_to_faces(s());
    init2_wells(s(), *w);
  }
  real8 wi(int4 l, int4 k) const { return t->s.mcw.wi((l - 1) * t->s.mcg.nz + k); }
  real8 wcf(int4 l, int4 k) const { return t->s.mg2.wcf((l - 1) * t->s.mcg.nz + k); }
  std::unique_ptr<test::TestSim> t;
  std::unique_ptr<Init2Work> w;
};

TEST(Init2Wells, InteriorWellTakesTheRadialFactorOverItsScreen) {
  Wells c({WellSpec{}});
  c.s().mcp.kxx(1) = 4e-12;
  c.s().mcp.kyy(1) = 1e-12;
  c.run();
  const auto& mcw = c.s().mcw;
  EXPECT_EQ(mcw.iw(1), 2);
  EXPECT_EQ(mcw.jw(1), 2);
  EXPECT_EQ(mcw.lcbw(1), 2);
  EXPECT_EQ(mcw.lctw(1), 4);
  EXPECT_EQ(mcw.wfrac(1), 1.0);
  // Factors weighted by sqrt(kxx kyy) = 2e-12 over the screened layers 2 and 3.
  EXPECT_EQ(c.wcf(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(c.wcf(1, 2), 2e-12);
  EXPECT_DOUBLE_EQ(c.wcf(1, 3), 4e-12);
  EXPECT_EQ(c.wcf(1, 4), 1.0);
  const real8 g = radial_factor(radius_ratio(10 * 10, 0.2), 1);
  EXPECT_EQ(c.wi(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(c.wi(1, 2), 0.5 * g * 2e-12 * 10);
  EXPECT_DOUBLE_EQ(c.wi(1, 3), 0.5 * g * (10 * 2e-12 + 10 * 4e-12));
  EXPECT_DOUBLE_EQ(c.wi(1, 4), 0.5 * g * 4e-12 * 10);
  EXPECT_EQ(c.wi(1, 5), 0.0);
  EXPECT_FALSE(c.s().mcc.errexi);
  EXPECT_TRUE(clog_lines(c.s()).empty());
}

// Half or a quarter of the cell lies inside the region: its area is doubled
// or quadrupled, so the radius ratio is that of the interior cell, and the
// factor is scaled by the fraction inside.
TEST(Init2Wells, BoundaryWellsKeepTheRadiusRatioAndScaleTheFactor) {
  struct Case {
    real8 x, y, wfrac;
  };
  const Case cases[] = {{0, 10, 0.5}, {20, 10, 0.5}, {10, 0, 0.5}, {10, 20, 0.5}, {0, 0, 0.25}, {20, 20, 0.25}};
  Wells interior({WellSpec{}});
  interior.run();
  for (const Case& k : cases) {
    WellSpec w;
    w.x = k.x;
    w.y = k.y;
    Wells c({w});
    c.run();
    EXPECT_EQ(c.s().mcw.wfrac(1), k.wfrac) << k.x << " " << k.y;
    const real8 g = radial_factor(radius_ratio(10 * 10, 0.2), k.wfrac);
    EXPECT_DOUBLE_EQ(c.wi(1, 3), 0.5 * g * (10 * 1e-12 + 10 * 2e-12)) << k.x << " " << k.y;
    for (int4 l = 2; l <= 4; ++l) EXPECT_DOUBLE_EQ(c.wi(1, l), k.wfrac * interior.wi(1, l));
  }
}

TEST(Init2Wells, AWellNextToAnInactiveCellCountsAsOnTheBoundary) {
  Wells c({WellSpec{}}, kBox, {{1, 2, 1, 3, 1, 5}});
  c.run();
  ASSERT_EQ(c.s().mcb.ibc(c.s().mcg.cellno(3, 2, 2)), -1);
  EXPECT_EQ(c.s().mcw.wfrac(1), 0.5);
  const real8 g = radial_factor(radius_ratio(5 * 10 * 2, 0.2), 0.5);
  EXPECT_DOUBLE_EQ(c.wi(1, 2), 0.5 * g * 1e-12 * 10);
}

TEST(Init2Wells, MethodZeroIsLocatedButGetsNoIndex) {
  WellSpec w;
  w.method = 0;
  Wells c({w});
  c.run();
  const auto& mcw = c.s().mcw;
  EXPECT_EQ(mcw.iw(1), 2);
  EXPECT_EQ(mcw.jw(1), 2);
  EXPECT_EQ(mcw.lcbw(1), 2);
  EXPECT_EQ(mcw.lctw(1), 4);
  EXPECT_EQ(mcw.wfrac(1), 0.0);
  for (int4 k = 1; k <= 5; ++k) EXPECT_EQ(c.wi(1, k), 0.0) << k;
  EXPECT_EQ(c.wcf(1, 2), 1.0);
  EXPECT_EQ(c.wcf(1, 3), 2.0);
}

// G = 1 and wfrac = 1: each node layer gets half of kxx wcf dz of each
// screened element layer next to it.
TEST(Init2Wells, CylindricalWellHasFactorOne) {
  WellSpec w;
  w.x = 0;
  w.zwb = 0;
  w.zwt = 40;
  w.wcf = {1, 1, 1, 1};
  Wells c({w}, {.nx = 3, .ny = 1, .nz = 5, .spacing = 10, .cylind = true});
  c.s().mcn.x(1) = 0.1;
  c.s().mcp.kxx(1) = 3e-12;
  c.s().mcp.kyy(1) = 1;  // not used on a radial grid
  c.run();
  const auto& mcw = c.s().mcw;
  EXPECT_EQ(mcw.iw(1), 1);
  EXPECT_EQ(mcw.jw(1), 1);
  EXPECT_EQ(mcw.wfrac(1), 1.0);
  const std::vector<real8> want = {1.5e-11, 3e-11, 3e-11, 3e-11, 1.5e-11};
  for (int4 k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(c.wi(1, k), want[k - 1]) << k;
}

TEST(Init2Wells, UnlocatableWellIsFlaggedAndTheOthersStillProcessed) {
  struct Case {
    const char* what;
    real8 x, y, zwb, zwt;
  };
  const Case cases[] = {
      {"x beyond the grid", 1000, 10, 10, 30},     {"y beyond the grid", 10, -50, 10, 30},
      {"screen above the grid", 10, 10, 100, 200}, {"screen below the grid", 10, 10, -30, -10},
      {"bottom above top", 10, 10, 30, 10},
  };
  for (const Case& k : cases) {
    WellSpec bad;
    bad.x = k.x;
    bad.y = k.y;
    bad.zwb = k.zwb;
    bad.zwt = k.zwt;
    Wells c({bad, WellSpec{}});
    c.run();
    EXPECT_TRUE(c.s().mcc.ierr(137)) << k.what;
    EXPECT_TRUE(c.s().mcc.errexi) << k.what;
    EXPECT_EQ(c.s().mcw.wfrac(1), 0.0) << k.what;
    for (int4 l = 1; l <= 5; ++l) EXPECT_EQ(c.wi(1, l), 0.0) << k.what;
    EXPECT_EQ(c.wcf(1, 2), 1.0) << k.what;
    // The second well's entries start at nz.
    EXPECT_EQ(c.s().mcw.wfrac(2), 1.0) << k.what;
    EXPECT_GT(c.wi(2, 3), 0.0) << k.what;
  }
}

TEST(Init2Wells, ACartesianAxisOfOneNodeLocatesNoWell) {
  WellSpec w;
  w.y = 0;
  Wells c({w}, {.nx = 3, .ny = 1, .nz = 5, .spacing = 10});
  c.run();
  EXPECT_TRUE(c.s().mcc.ierr(137));
  for (int4 k = 1; k <= 5; ++k) EXPECT_EQ(c.wi(1, k), 0.0);
}

// No extent to divide by: index 0, the flag and a line in the calculation
// log, never an infinite or undefined index.
TEST(Init2Wells, DegenerateWellsGetIndexZeroAndTheirFlag) {
  struct Case {
    const char* what;
    real8 zwb, zwt, wbod;
    std::vector<test::ZoneSpec> zones;
  };
  const Case cases[] = {
      {"bore diameter zero or less", 10, 30, 0, {}},
      {"bore diameter zero or less", 10, 30, -0.2, {}},
      // Column (2, 2) lies in a zone of no elements: its cells have no area.
      {"bottom completion cell without horizontal area", 10, 30, 0.2,
       {{1, 1, 1, 3, 1, 5}, {3, 3, 1, 3, 1, 5}, {2, 2, 2, 2, 1, 5}}},
  };
  for (const Case& k : cases) {
    WellSpec w;
    w.zwb = k.zwb;
    w.zwt = k.zwt;
    w.wbod = k.wbod;
    Wells c({w}, kBox, k.zones);
    c.run();
    EXPECT_TRUE(c.s().mcc.ierr(kFlagDegenerateWell)) << k.what;
    // The checks after initialisation make it an input error once they have run.
    EXPECT_FALSE(c.s().mcc.errexi) << k.what;
    for (int4 l = 1; l <= 5; ++l) EXPECT_EQ(c.wi(1, l), 0.0) << k.what;
    const auto lines = clog_lines(c.s());
    ASSERT_FALSE(lines.empty()) << k.what;
    EXPECT_EQ(lines.back(), std::string("          INIT2 - Well     1: ") + k.what + "; its well index is set to zero");
  }
}

// A well that the checks after initialisation reject keeps index 0 without
// a flag or a message of its own, even with a bore of no diameter: the
// checks report its faults, all of them, with those of the other wells.
TEST(Init2Wells, WellsTheChecksRejectGetNoIndexAndNoFlag) {
  struct Case {
    const char* what;
    real8 zwb, zwt;
    int4 method;
    std::vector<real8> wcf;
    std::vector<test::ZoneSpec> zones;
  };
  const Case cases[] = {
      {"a screen of one node layer", 20, 20, 10, {1, 1, 2, 1}, {}},
      {"a method the well model lacks", 10, 30, 60, {1, 1, 2, 1}, {}},
      // Node layers 1 and 2 lie in no zone.
      {"an inactive bottom completion cell", 10, 30, 10, {1, 1, 2, 1}, {{1, 3, 1, 3, 3, 5}}},
      {"completion factors all zero", 10, 30, 10, {0, 0, 0, 0}, {}},
  };
  for (const Case& k : cases) {
    WellSpec w;
    w.zwb = k.zwb;
    w.zwt = k.zwt;
    w.method = k.method;
    w.wcf = k.wcf;
    w.wbod = 0;
    Wells c({w}, kBox, k.zones);
    c.run();
    ASSERT_FALSE(well_faults(c.s(), 1).empty()) << k.what;
    EXPECT_FALSE(c.s().mcc.ierr(kFlagDegenerateWell)) << k.what;
    EXPECT_FALSE(c.s().mcc.errexi) << k.what;
    for (int4 l = 1; l <= 5; ++l) EXPECT_EQ(c.wi(1, l), 0.0) << k.what;
    EXPECT_TRUE(clog_lines(c.s()).empty()) << k.what;
  }
}

TEST(Init2Wells, BoreWiderThanItsCellSetsFlag20AndKeepsItsNegativeIndex) {
  WellSpec w;
  w.wbod = 20;
  Wells c({w});
  c.run();
  EXPECT_TRUE(c.s().mcc.ierr(20));
  EXPECT_FALSE(c.s().mcc.errexi);  // the checks after initialisation report it
  const real8 g = radial_factor(radius_ratio(100, 20), 1);
  ASSERT_LT(g, 0.0);
  EXPECT_DOUBLE_EQ(c.wi(1, 2), 0.5 * g * 1e-12 * 10);
}

// Screens that name fewer than two node layers are reported by the checks
// after initialisation; here they keep index 0 and nothing outside the
// arrays is read.
TEST(Init2Wells, ScreenWithinOneLayerKeepsIndexZero) {
  struct Case {
    real8 zwb, zwt;
    int4 lcbw, lctw;
  };
  const Case cases[] = {{12, 18, 3, 2}, {40.000001, 40.000002, 5, 5}, {-1e-7, 5, 1, 1}, {20, 20, 3, 3}};
  for (const Case& k : cases) {
    WellSpec w;
    w.zwb = k.zwb;
    w.zwt = k.zwt;
    Wells c({w});
    c.run();
    EXPECT_EQ(c.s().mcw.lcbw(1), k.lcbw) << k.zwb;
    EXPECT_EQ(c.s().mcw.lctw(1), k.lctw) << k.zwb;
    for (int4 l = 1; l <= 5; ++l) EXPECT_EQ(c.wi(1, l), 0.0) << k.zwb;
    EXPECT_FALSE(c.s().mcc.ierr(kFlagDegenerateWell)) << k.zwb;
  }
}

TEST(Init2Wells, AScreenedLayerInNoZoneKeepsItsFactor) {
  WellSpec w;
  w.zwt = 40;
  // Node layer 3 lies in no zone.
  Wells c({w}, kBox, {{1, 3, 1, 3, 1, 2, 0.2, 1e-12}, {1, 3, 1, 3, 4, 5, 0.2, 3e-12}});
  c.run();
  EXPECT_DOUBLE_EQ(c.wcf(1, 2), 1e-12);
  EXPECT_EQ(c.wcf(1, 3), 2.0);
  EXPECT_DOUBLE_EQ(c.wcf(1, 4), 3e-12);
}

}  // namespace
}  // namespace vorax
