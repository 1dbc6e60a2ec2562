/*
 * Checks how read2_grid turns its records into node coordinates for Cartesian and cylindrical
 * grids. Each axis is either generated from its end values or listed node by node, and a logical
 * value in the input chooses the form. The tests compare the coordinates, the echo lines and the
 * input flags, and several confirm that the scratch input is used up. Grid sizes come from
 * TinyGrid, so the number of values in an input string must agree with the sizes passed beside it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;
using test::TinyGrid;

// Metres in a foot, used as the length conversion factor.
constexpr real8 kFoot = 0.3048;

// A cylindrical grid has one node in y, hence the fixed 1. The cylindrical switch has to be on
// before read2_grid runs, because it selects the records with radii in place of those for x and y.
std::unique_ptr<test::TestSim> cylindrical_reading(std::string_view input, int4 nr, int4 nz = 2) {
  auto t = sim_reading(input, TinyGrid{nr, 1, nz});
  t->s.mcc.cylind = true;
  return t;
}

TEST(Read2Grid, UniformCartesianAxesEchoTheEndsAndGenerateTheNodes) {
  auto t = sim_reading("T T T\n0. 100.\n0. 10.\n0. 5.\n", TinyGrid{5, 2, 2});
  Sim& s = t->s;
  read2_grid(s);
  const std::vector<std::string> want = {
      "     UNIGRX,UNIGRY,UNIGRZ,[2.2A.1]", "         T    T    T",
      "     X(1),X(NX),[2.2A.2A]",        "    0.0000      100.00    ",
      "     Y(1),Y(NY),[2.2A.3A]",        "    0.0000      10.000    ",
      "     Z(1),Z(NZ),[2.2A.4A]",        "    0.0000      5.0000    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  // Five nodes make four intervals, so the spacing is (100 - 0) / 4 = 25.
  const std::vector<real8> x = {0, 25, 50, 75, 100};
  for (int4 i = 1; i <= 5; ++i) EXPECT_EQ(s.mcn.x(i), x[i - 1]) << i;
  EXPECT_EQ(s.mcn.y(2), 10);
  EXPECT_EQ(s.mcn.z(2), 5);
  EXPECT_TRUE(s.mcg.unigrx && s.mcg.unigry && s.mcg.unigrz);
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_TRUE(s.scratch.at_end());
}

// The second node is generated at 25 feet and becomes 25 x 0.3048 = 7.62 metres, while the echo
// still shows 100.00 as typed. The comparison allows a small tolerance because the products are
// not exact in binary.
TEST(Read2Grid, FeetAreConvertedAfterGenerationWhileTheEchoShowsTheInput) {
  auto t = sim_reading("T T T\n0. 100.\n0. 10.\n0. 5.\n", TinyGrid{5, 2, 2});
  Sim& s = t->s;
  s.mcp.cnvl = kFoot;
  s.mcp.cnvli = 1 / kFoot;
  read2_grid(s);
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[3], "    0.0000      100.00    ");
  const std::vector<real8> x = {0, 7.62, 15.24, 22.86, 30.48};
  for (int4 i = 1; i <= 5; ++i) EXPECT_NEAR(s.mcn.x(i), x[i - 1], 1e-12) << i;
  EXPECT_NEAR(s.mcn.z(2), 1.524, 1e-12);
}

// Eight x values fill one line of seven and leave one for the next. That extra line moves the Y
// label to index 5 and brings the total to nine lines.
TEST(Read2Grid, ListedCoordinatesWrapAfterSevenValues) {
  auto t = sim_reading("F F F\n0 1 2 3 4 5 6 7\n0 10\n0 5\n", TinyGrid{8, 2, 2});
  Sim& s = t->s;
  read2_grid(s);
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[2], "     (X(I),I=1,NX),[2.2A.2B]");
  EXPECT_EQ(lines[3], "    0.0000      1.0000      2.0000      3.0000      4.0000      5.0000      6.0000    ");
  EXPECT_EQ(lines[4], "    7.0000    ");
  EXPECT_EQ(lines[5], "     (Y(I),I=1,NY),[2.2A.3B]");
  EXPECT_EQ(lines[7], "     (Z(I),I=1,NZ),[2.2A.4B]");
  for (int4 i = 1; i <= 8; ++i) EXPECT_EQ(s.mcn.x(i), i - 1);
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Read2Grid, GeneratedRadiiFormAGeometricProgression) {
  // The ratio between neighbouring radii is (1000 / 1) to the power 1/3 = 10, because four nodes
  // make three steps. This gives 1, 10, 100 and 1000.
  auto t = cylindrical_reading("1. 1000. T\nT\n0. 5.\n", 4);
  Sim& s = t->s;
  // A leftover value: the reader must put the single y node of a cylindrical grid back to 0.
  s.mcn.y(1) = 7;
  read2_grid(s);
  const std::vector<std::string> want = {
      "     X(1),X(NR),ARGRID,[2.2B.1A]", "       1.00     1.000E+03    T",
      "     UNIGRZ,[2.2B.2]",             "         T",
      "     Z(1),Z(NZ),[2.2B.3A]",        "    0.0000      5.0000    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  const std::vector<real8> r = {1, 10, 100, 1000};
  for (int4 i = 1; i <= 4; ++i) EXPECT_NEAR(s.mcn.x(i), r[i - 1], 1e-12 * r[i - 1]) << i;
  EXPECT_TRUE(s.mcc.argrid);
  EXPECT_EQ(s.mcg.ny, 1);
  EXPECT_EQ(s.mcn.y(1), 0);
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_TRUE(s.scratch.at_end());
}

// ARGRID F makes the reader expect a full list of NR radii after the record with the two ends.
// That list adds a label and a value line to the echo, so the Z label stands at index 6.
TEST(Read2Grid, ListedRadiiReplaceTheEndValues) {
  auto t = cylindrical_reading("0. 100. F\n0. 1. 10. 100.\nF\n0. 2.\n", 4);
  Sim& s = t->s;
  read2_grid(s);
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[2], "     (X(I),I=1,NR),[2.2B.1B]");
  EXPECT_EQ(lines[6], "     (Z(I),I=1,NZ),[2.2B.3B]");
  const std::vector<real8> r = {0, 1, 10, 100};
  for (int4 i = 1; i <= 4; ++i) EXPECT_EQ(s.mcn.x(i), r[i - 1]);
  // A first radius of 0 is the axis, a valid grid.
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_TRUE(s.scratch.at_end());
}

// With NY = 1 the first and the last node are the same element, so the 4 overwrites the 3. The
// echo is written from the stored values and therefore shows 4 twice.
TEST(Read2Grid, OneNodeUniformAxisTakesTheSecondValue) {
  auto t = sim_reading("T T T\n0. 10.\n3. 4.\n0. 5.\n", TinyGrid{2, 1, 2});
  Sim& s = t->s;
  read2_grid(s);
  EXPECT_EQ(s.mcn.y(1), 4);
  EXPECT_EQ(lines_of(s, Unit::Rde)[5], "    4.0000      4.0000    ");
}

// An empty flag list marks a valid grid.
struct OrderCase {
  const char* name;
  bool cylind;
  const char* input;  // 3 x 2 x 2 Cartesian or 3 x 1 x 2 cylindrical
  std::vector<int4> flags;
};

class Read2GridFaults : public ::testing::TestWithParam<OrderCase> {};

TEST_P(Read2GridFaults, AreInputErrors) {
  const OrderCase& c = GetParam();
  // Three nodes along the first axis in both branches, which the loop over x below relies on.
  auto t = c.cylind ? cylindrical_reading(c.input, 3) : sim_reading(c.input);
  Sim& s = t->s;
  read2_grid(s);
  EXPECT_EQ(set_flags(s), c.flags);
  EXPECT_EQ(s.mcc.errexi, !c.flags.empty());
  // A generated grid needs a ratio of end radii and a root of it. From 0 to 100 the ratio would be
  // infinite, and from -1 to 100 the square root of -100 is not a number; neither may reach x,
  // even though the input is flagged.
  for (int4 i = 1; i <= 3; ++i) EXPECT_TRUE(std::isfinite(s.mcn.x(i))) << i;
  // A flagged axis does not end the reading; the records after it are still taken.
  EXPECT_TRUE(s.scratch.at_end());
}

// A listed first radius may be 0 but not negative, while a generated one must be above 0, and the
// two errors have separate flags. Going from 1 to -100 starts from a valid radius, so it counts as
// a wrong order. The last row is valid: 0.1 to 100 over two steps puts the middle radius near
// 3.162.
INSTANTIATE_TEST_SUITE_P(
    Cases, Read2GridFaults,
    ::testing::Values(
        OrderCase{"increasing", false, "F F F\n0 10 20\n0 10\n0 5\n", {}},
        OrderCase{"equal_x", false, "F F F\n0 10 10\n0 10\n0 5\n", {kFlagCoordinateOrder}},
        OrderCase{"equal_ends_uniform_y", false, "F T F\n0 10 20\n5 5\n0 5\n", {kFlagCoordinateOrder}},
        OrderCase{"descending_z", false, "F F F\n0 10 20\n0 10\n5 0\n", {kFlagCoordinateOrder}},
        OrderCase{"listed_radii", true, "0 1 F\n0 1 2\nF\n0 5\n", {}},
        OrderCase{"negative_first_radius", true, "0 1 F\n-1 1 2\nF\n0 5\n", {kFlagNegativeRadius}},
        OrderCase{"generated_from_zero", true, "0 100 T\nF\n0 5\n", {kFlagGeneratedRadius}},
        OrderCase{"generated_from_negative", true, "-1 100 T\nF\n0 5\n", {kFlagGeneratedRadius}},
        OrderCase{"generated_to_negative", true, "1 -100 T\nF\n0 5\n", {kFlagCoordinateOrder}},
        OrderCase{"generated", true, "0.1 100 T\nF\n0 5\n", {}}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace vorax
