#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr real8 kPatm = 101325;
const std::string kNotConverged =
    "     TOFEP Did Not Converge. Current Values of T_calc  E_calc Arguments:Enthalpy,Pressure";

struct TofepTest : ::testing::Test {
  void SetUp() override {
    t.s.mcp.paatm = kPatm;
    t.s.mcc.eps = 1e-5;
    t.s.io.open_memory(Unit::Clog);
  }
  std::vector<std::string> clog_lines() {
    std::istringstream in(t.s.io.memory_text(Unit::Clog));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  test::TestSim t;
};

TEST_F(TofepTest, RoundTripAtFiveMegapascals) {
  const real8 p = 5e6;
  for (real8 temp : {20.0, 87.3, 150.0, 255.0, 333.0}) {
    bool flag = true;
    const real8 h = ehoftp(t.s, temp, p, flag);
    ASSERT_FALSE(flag);
    const real8 back = tofep(t.s, h, p, flag);
    EXPECT_FALSE(flag) << temp;
    const real8 e = ehoftp(t.s, back, p, flag);
    EXPECT_LT(std::abs(e - h) / h, 1e-5) << temp;
    EXPECT_NEAR(back, temp, 0.01) << temp;
  }
  EXPECT_TRUE(clog_lines().empty());
}

TEST_F(TofepTest, EnthalpiesBeyondTheBracketGiveItsEndsWithoutIterating) {
  bool flag = true;
  // At one atmosphere h(0 C) is about 72.5 J/kg.
  EXPECT_EQ(tofep(t.s, 50.0, 0.0, flag), 0.0);
  EXPECT_FALSE(flag);
  EXPECT_EQ(tofep(t.s, -1e3, 5e6, flag), 0.0);
  EXPECT_EQ(tofep(t.s, 1.7e6, 1e6, flag), 350.0);
  EXPECT_FALSE(flag);
  EXPECT_TRUE(clog_lines().empty());
}

TEST_F(TofepTest, TableNodeEnthalpyGivesTheNodeTemperature) {
  // At 260 C and 5 MPa absolute the enthalpy is 1134400 - 70 exactly.
  bool flag = true;
  const real8 back = tofep(t.s, 1134330.0, 5e6 - kPatm, flag);
  EXPECT_FALSE(flag);
  EXPECT_NEAR(back, 260.0, 0.01);
}

TEST_F(TofepTest, PressureOutsideTheTableSetsTheFlagAndReports) {
  bool flag = false;
  tofep(t.s, 4e5, 3e7, flag);
  EXPECT_TRUE(flag);
  const auto lines = clog_lines();
  // The two failed bracket lookups, then the report with a zero enthalpy.
  ASSERT_GE(lines.size(), 2u);
  int reports = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (lines[n] != kNotConverged) continue;
    ++reports;
    ASSERT_LT(n + 1, lines.size());
    // T_calc and E_calc 0, then h and the gauge pressure as passed.
    EXPECT_EQ(lines[n + 1], std::string(30, ' ') + "      0.          0.         4.0E+05     3.0E+07");
  }
  EXPECT_EQ(reports, 1);
}

TEST_F(TofepTest, NoConvergenceAfterTwentyEstimatesReportsWithFlagClear) {
  t.s.mcc.eps = 0;  // nothing meets a zero tolerance
  bool flag = true;
  const real8 back = tofep(t.s, 5e5, 5e6, flag);
  EXPECT_FALSE(flag);
  EXPECT_GT(back, 100.0);
  EXPECT_LT(back, 130.0);
  const auto lines = clog_lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], kNotConverged);
  EXPECT_EQ(lines[1].substr(0, 30), std::string(30, ' '));
}

TEST_F(TofepTest, NegativeEnthalpyIsNotTakenAsConvergedAtTheFirstEstimate) {
  // Near vacuum the enthalpy at 0 C is negative (-30 J/kg at 0 Pa absolute);
  // an enthalpy just above it must still be searched for.
  const real8 p = -kPatm;
  bool flag = false;
  const real8 h = ehoftp(t.s, 0.005, p, flag);
  ASSERT_LT(h, 0.0);
  const real8 back = tofep(t.s, h, p, flag);
  EXPECT_FALSE(flag);
  const real8 e = ehoftp(t.s, back, p, flag);
  EXPECT_LT(std::abs(e - h), 1e-5 * std::abs(h));
}

}  // namespace
}  // namespace vorax
