#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/driver/read2.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/driver/reader_fixture.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::TinyGrid;

// A tiny model as read2 leaves it, with the calculation log in memory.
std::unique_ptr<test::TestSim> checked_sim(TinyGrid g = {}) {
  auto t = test::make_tiny_sim(g);
  t->s.io.open_memory(Unit::Clog);
  return t;
}

struct CodeCase {
  int4 code;
  std::vector<int4> flags;
};

class Error2Codes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(Error2Codes, BoundaryConditionCodeOfOneNode) {
  const CodeCase& c = GetParam();
  auto t = checked_sim();
  Sim& s = t->s;
  s.mcb.ibc(5) = c.code;
  error2(s);
  EXPECT_EQ(set_flags(s), c.flags);
  EXPECT_EQ(s.mcc.errexi, !c.flags.empty());
}

// Codes as three triples: flow, heat, solute; positions x, y, z in each.
INSTANTIATE_TEST_SUITE_P(
    Codes, Error2Codes,
    ::testing::Values(CodeCase{100000000, {}},     // specified pressure
                      CodeCase{110000000, {33}},   // ... and another flow condition in y
                      CodeCase{103000000, {33}},   // ... and leakage in z
                      CodeCase{100000, {}},        // specified temperature
                      CodeCase{120000, {33}},      // ... and a heat flux in y
                      CodeCase{104, {33}},         // specified mass fraction, solute in z
                      CodeCase{111111111, {33}},   // every equation at once: one flag
                      CodeCase{200000200, {38}},   // fluid flux in x and solute flux in x
                      CodeCase{200000020, {}},     // ... solute flux in y only
                      CodeCase{520020000, {38}},   // flux with leakage in x, fluxes in y
                      CodeCase{500200000, {38}},   // flux with leakage and heat flux in x
                      CodeCase{520200000, {38}},   //
                      CodeCase{2000002, {38}},     // fluid and solute fluxes in z
                      CodeCase{3000200, {}},       // leakage in z, solute flux in x
                      CodeCase{300300300, {}},     // leakage everywhere: no flux rule applies
                      CodeCase{-1, {}}));          // inactive: never examined

struct GridCase {
  const char* name;
  bool cylind;
  real8 x1, xn;
  real8 thetxz, thetyz, thetzz;
  std::vector<int4> flags;
};

class Error2Grid : public ::testing::TestWithParam<GridCase> {};

TEST_P(Error2Grid, RadiiAndTilt) {
  const GridCase& c = GetParam();
  auto t = checked_sim(c.cylind ? TinyGrid{3, 1, 2} : TinyGrid{});
  Sim& s = t->s;
  s.mcc.cylind = c.cylind;
  s.mcn.x(1) = c.x1;
  s.mcn.x(3) = c.xn;
  s.mcg.thetxz = c.thetxz;
  s.mcg.thetyz = c.thetyz;
  s.mcg.thetzz = c.thetzz;
  error2(s);
  EXPECT_EQ(set_flags(s), c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Error2Grid,
    ::testing::Values(GridCase{"radii_ascending", true, 0.1, 100, 90, 90, 0, {}},
                      GridCase{"radii_equal", true, 100, 100, 90, 90, 0, {21}},
                      GridCase{"radii_descending", true, 200, 100, 90, 90, 0, {21}},
                      GridCase{"cartesian_x_not_a_radius", false, 200, 100, 90, 90, 0, {}},
                      GridCase{"tilt_at_the_limits", false, 0, 20, 135, 135, 45, {}},
                      GridCase{"tilt_xz", false, 0, 20, 135.0001, 90, 0, {27}},
                      GridCase{"tilt_yz", false, 0, 20, 90, 135.0001, 0, {27}},
                      GridCase{"tilt_zz", false, 0, 20, 90, 90, 45.0001, {27}}),
    [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

struct OptionCase {
  const char* name;
  bool fresur, tilt, heat, solute, ichydp, ichwt;
  real8 w1;  // w0 is 0
  std::vector<int4> flags;
};

class Error2Options : public ::testing::TestWithParam<OptionCase> {};

TEST_P(Error2Options, FreeSurfaceInitialConditionAndDensityLaw) {
  const OptionCase& c = GetParam();
  auto t = checked_sim();
  Sim& s = t->s;
  s.mcb.fresur = c.fresur;
  s.mcg.tilt = c.tilt;
  s.mcc.heat = c.heat;
  s.mcc.solute = c.solute;
  s.mcc.ichydp = c.ichydp;
  s.mcc.ichwt = c.ichwt;
  s.mcp.w0 = 0;
  s.mcp.w1 = c.w1;
  error2(s);
  EXPECT_EQ(set_flags(s), c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Error2Options,
    ::testing::Values(OptionCase{"free_surface_water_table", true, false, false, false, false, true, 0, {}},
                      OptionCase{"free_surface_tilted", true, true, false, false, false, false, 0, {31}},
                      OptionCase{"free_surface_heat", true, false, true, false, false, false, 0, {32}},
                      OptionCase{"both_initial_forms", true, false, false, false, true, true, 0, {43}},
                      OptionCase{"water_table_no_free_surface", false, false, false, false, false, true, 0, {44}},
                      OptionCase{"both_without_free_surface", false, false, false, false, true, true, 0, {43, 44}},
                      OptionCase{"solute_w1_above_w0", false, false, false, true, false, false, 0.05, {}},
                      OptionCase{"solute_w1_equal_w0", false, false, false, true, false, false, 0, {48}},
                      OptionCase{"no_solute_w1_equal_w0", false, false, false, false, false, false, 0, {}}),
    [](const ::testing::TestParamInfo<OptionCase>& i) { return std::string(i.param.name); });

TEST(Error2, NothingFoundWritesNoReportAndLeavesTheSummaryClear) {
  auto t = checked_sim();
  Sim& s = t->s;
  error2(s);
  EXPECT_FALSE(s.mcc.errexi);
  EXPECT_TRUE(s.io.memory_text(Unit::Clog).empty());
  EXPECT_TRUE(t->terminal_out.str().empty());
}

TEST(Error2, AnEarlierInputErrorIsReportedAgainAndKept) {
  auto t = checked_sim();
  Sim& s = t->s;
  s.mcc.ierr(1) = true;  // from error1
  s.mcc.errexi = true;
  error2(s);
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_EQ(t->terminal_out.str(), "     1   - READ1 -  NX or NY or NZ is too small\n");
}

TEST(Error2, ASummaryWithoutAnyFlagPrintsNothing) {
  // errexi without any flag: the report has nothing to print.
  auto t = checked_sim();
  Sim& s = t->s;
  s.mcc.errexi = true;
  error2(s);
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_TRUE(s.io.memory_text(Unit::Clog).empty());
}

// The faults that group 2's readers flag become input errors here, reported
// with their texts in the calculation log and on the terminal.
TEST(Error2, FlagsOfTheReadersAreReportedWithTheirTexts) {
  auto t = checked_sim();
  Sim& s = t->s;
  for (int4 n : {kFlagRiverCode, kFlagProfilePoints, kFlagWellColumn, kFlagRiverLocation}) s.mcc.ierr(n) = true;
  s.mcc.errexe = true;  // the river location is an execution fault
  error2(s);
  EXPECT_TRUE(s.mcc.errexi);
  const std::vector<std::string> texts = {
      "     46  - READ2 - River segment crosses a cell whose flow b.c. in the z direction cannot be combined "
      "with leakage",
      "     47  - READ2 - Number of points of the initial temperature profile for heat conduction b.c., NZTPHC, "
      "is not from 2 to 10",
      "     51  - READ2 - Well x or y location outside the simulation region",
      "     145 - READ2 - Interpolation failure for river location",
  };
  std::vector<std::string> clog = lines_of(s, Unit::Clog);
  ASSERT_EQ(clog.size(), 3 + texts.size());
  EXPECT_EQ(clog[2], "                                        **** The Following Errors Were Detected ****");
  EXPECT_EQ(std::vector<std::string>(clog.begin() + 3, clog.end()), texts);
  std::string terminal;
  for (const std::string& l : texts) terminal += l + "\n";
  EXPECT_EQ(t->terminal_out.str(), terminal);
}

TEST(Error2, TheDensityLawFlagHasItsText) {
  auto t = checked_sim();
  Sim& s = t->s;
  s.mcc.solute = true;
  s.mcp.w0 = s.mcp.w1 = 0.1;
  error2(s);
  EXPECT_EQ(t->terminal_out.str(),
            "     48  - READ2 - Mass fractions W0 and W1 of the density function are equal\n");
}

}  // namespace
}  // namespace vorax
