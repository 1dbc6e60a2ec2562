/*
 * Checks the enthalpy lookup of ehoftp, which takes a temperature and a gauge pressure and returns
 * a saturation value plus a deviation interpolated in temperature and pressure. The tests state
 * pressures as absolute and subtract the atmosphere, which ehoftp adds back from paatm. Its
 * outcome shows in three places: the returned value, the flag, and a line on the Clog unit, which
 * the fixture keeps in memory.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr real8 kPatm = 101325;

struct EhoftpTest : ::testing::Test {
  void SetUp() override {
    t.s.mcp.paatm = kPatm;
    t.s.io.open_memory(Unit::Clog);
  }
  std::string clog() { return t.s.io.memory_text(Unit::Clog); }
  test::TestSim t;
};

// The out-of-range test fills h with 0 and never reads it.
struct Point {
  real8 t;   // deg C
  real8 pa;  // absolute, Pa
  real8 h;   // J/kg
};

TEST_F(EhoftpTest, ValuesAtAndBetweenTableNodes) {
  // Worked third row: at 0 C the deviation runs from -30 at zero pressure to 2500 at 2500000 Pa,
  // and 101325 / 2500000 = 0.04053, so -30 + 2530 * 0.04053 = 72.5409.
  const Point cases[] = {
      {0, 0, -30},                          // both tables at their first entries
      {350, 22090000, 1635200},             // both at their last entries, still inside
      {0, kPatm, 72.5409},                  // deviation between the first two pressures
      {20, kPatm, 84045.2455},
      {100, 1e6 + kPatm, 419792.6017},
      {40, 2500000, 167570 + 2200},         // interior nodes: saturation + deviation
      {180, 17500000, 763220 + 8620},
      {260, 5000000, 1134400 - 70},
      {300, 10000000, 1344000 - 1700},
      {350, 20000000, 1670600 - 25000},
      {0, 22090000, 22080},
  };
  for (const Point& c : cases) {
    // Starts true, so that a lookup inside the table has to clear it.
    bool flag = true;
    const real8 h = ehoftp(t.s, c.t, c.pa - kPatm, flag);
    // The tolerance is half a unit in the fourth decimal, the precision of the expected values.
    EXPECT_NEAR(h, c.h, 5e-5) << c.t << " C, " << c.pa << " Pa";
    EXPECT_FALSE(flag) << c.t << " C, " << c.pa << " Pa";
  }
  EXPECT_EQ(clog(), "");
}

TEST_F(EhoftpTest, EveryDeviationNodeIsExact) {
  const auto& mcp = t.s.mcp;
  for (int4 it = 1; it <= mcp.ntehdt; ++it) {
    int4 is = 1;
    while (mcp.tehst(is) != mcp.tehdt(it)) ++is;  // every deviation temperature is a saturation node
    for (int4 ip = 1; ip <= mcp.npehdt; ++ip) {
      bool flag = false;
      const real8 h = ehoftp(t.s, mcp.tehdt(it), mcp.paehdt(ip) - kPatm, flag);
      // Exact equality: on a node the interpolation must return the table entries untouched. For
      // 300 C and 10000000 Pa that is 1344000 - 1700 = 1342300.
      EXPECT_EQ(h, mcp.ehst(is) + mcp.ehdt(it, ip)) << mcp.tehdt(it) << " C, " << mcp.paehdt(ip) << " Pa";
      EXPECT_FALSE(flag);
    }
  }
}

TEST_F(EhoftpTest, OutsideTheTableSetsTheFlagAndLogsTheLine) {
  // One point just beyond each edge: the temperature range 0 to 350 and the absolute pressure
  // range 0 to 22090000.
  const Point cases[] = {
      {350.001, 1e6, 0},
      {-0.001, 1e6, 0},
      {100, 22090001, 0},
      {100, -1, 0},
  };
  for (const Point& c : cases) {
    t.s.io.open_memory(Unit::Clog);
    bool flag = false;
    const real8 h = ehoftp(t.s, c.t, c.pa - kPatm, flag);
    EXPECT_TRUE(flag) << c.t << " C, " << c.pa << " Pa";
    EXPECT_EQ(h, std::numeric_limits<real8>::max());
    EXPECT_EQ(h, 1.7976931348623157e308);
    EXPECT_NE(clog().find(" or "), std::string::npos) << clog();
    EXPECT_NE(clog().find(" is outside table range in INTERP"), std::string::npos) << clog();
  }
}

TEST_F(EhoftpTest, FlagIsClearedOnEntry) {
  bool flag = false;
  ehoftp(t.s, 400.0, 0.0, flag);
  // Asserted, because the check below proves nothing unless the first call raised the flag.
  ASSERT_TRUE(flag);
  ehoftp(t.s, 20.0, 0.0, flag);
  EXPECT_FALSE(flag);
}

TEST_F(EhoftpTest, GaugePressureIsMadeAbsoluteWithTheRunsAtmosphere) {
  // The same absolute pressure reached from two atmospheres gives the same value.
  bool flag = false;
  const real8 h1 = ehoftp(t.s, 150.0, 2e6, flag);
  t.s.mcp.paatm = 0;
  // Both calls form 2101325 Pa absolute, so the results agree exactly.
  const real8 h2 = ehoftp(t.s, 150.0, 2e6 + kPatm, flag);
  EXPECT_EQ(h1, h2);
}

}  // namespace
}  // namespace vorax
