/*
 * Runs the region reader rewi1 on short input texts and compares the three things it leaves
 * behind: the node array, the echo on Unit::Rde and the error flags. A region is a line with its
 * box and a line with a value and a modification code, and codes 4 and 5 take further numbers
 * after that. The array is filled with a preset first, so a node that was wrongly touched or
 * missed shows up. Several inputs continue after an awkward region, since a reader that took too
 * few or too many numbers would misread what follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/rewi.h"
#include "simulator/model/machine_constants.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;
using test::sp;

constexpr real8 kNotGiven = machine_constants::kNotGiven;
const std::string kRule = " " + std::string(95, '-');
const std::string kCoords = "X1         X2         Y1         Y2         Z1         Z2";
const std::string kLegend =
    "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate";
// G11.3 fields of the record lines.
const std::string k0 = "   0.00    ", k5 = "   5.00    ", k10 = "   10.0    ", k20 = "   20.0    ";

// Sized from the simulator's own grid, so it serves the 12 nodes of the default grid and the 24 of
// the 12 x 1 x 2 one. v is the value that untouched nodes must still hold at the end.
Array1<real8> filled(const Sim& s, real8 v) {
  Array1<real8> a;
  a.allocate(s.mcg.nxyz, v);
  return a;
}

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5; node m = i + 3 (j - 1) + 6 (k - 1).

TEST(Rewi1, HeadingLegendAndRecordLine) {
  auto t = sim_reading("0. 20. 0. 10. 0. 5.\n1.5 1\nEND\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, 0);
  rewi1(s, a, 101, 93);
  // The record line starts with the box, six fields of 11 columns, then the value in 12 columns
  // and the code. The whole echo is compared, so an extra or missing blank line fails too.
  const std::vector<std::string> want = {
      "",
      "     ** Aquifer Initial Conditions ** (read echo,[2.21.X])",
      sp(35) + "Region" + sp(10) + "m.c. - modification code" + sp(10) + "B.C. Code",
      sp(6) + kCoords + sp(8) + "Pressure        " + sp(3) + "m.c.",
      kRule,
      kLegend,
      sp(5) + k0 + k20 + k0 + k10 + k0 + k5 + sp(2) + "   1.500    " + sp(5) + "1",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), 1.5) << m;
  EXPECT_TRUE(set_flags(s).empty());
  // Holds only if the END line has been consumed along with the region.
  EXPECT_TRUE(s.scratch.at_end());
}

// A kind and the lines its echo must start with. The list is empty for kind 7, where the legend is
// expected to stand alone.
struct HeadingCase {
  int4 kind;
  std::vector<std::string> lines;  // the heading, before the legend
};

class Rewi1Heading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Rewi1Heading, IsWrittenExactly) {
  const HeadingCase& c = GetParam();
  // With END as the first line no region is read, so the echo must stop right after the legend.
  auto t = sim_reading("END\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, 0);
  rewi1(s, a, c.kind, 93);
  std::vector<std::string> want = c.lines;
  want.push_back(kLegend);
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
}

// The headings follow no single layout, so a change to one has to be checked against its own row.
// Kind 333 starts without an empty line, kinds 304, 313, 325 and 71 indent the coordinates by 10
// instead of 6, and kind 344 has two lines with Region.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Rewi1Heading,
    ::testing::Values(
        HeadingCase{41,
                    {"", "     ** Aquifer Influence Functions ** (read echo,[2.18.2])",
                     sp(35) + "Region" + sp(13) + "Face Factor" + sp(5) + "Modification Code", sp(6) + kCoords, kRule}},
        HeadingCase{51,
                    {"",
                     "     ** Thermal Diffusivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.3])",
                     sp(35) + "Region" + sp(30) + "B.C. Code",
                     sp(6) + kCoords + sp(5) + "UDTHHC" + sp(10) + "Modification Code", kRule}},
        HeadingCase{52,
                    {"",
                     "     ** Thermal Conductivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.4])",
                     sp(35) + "Region", sp(6) + kCoords + sp(5) + "UKHCBC" + sp(10) + "Modification Code", kRule}},
        HeadingCase{103,
                    {"", "     ** Aquifer Initial Conditions ** (read echo,[2.21.X])",
                     sp(35) + "Region" + sp(10) + "m.c. - modification code" + sp(10) + "B.C. Code",
                     sp(6) + kCoords + sp(8) + "Temperature     " + sp(3) + "m.c.", kRule}},
        HeadingCase{304,
                    {"", "     ** Specified Mass Fraction    B.C. **  (read echo,[3.3.X])",
                     sp(35) + "Region" + sp(20) + "m.c. - modification code",
                     sp(10) + kCoords + sp(10) + "Mass Fraction   m.c.", kRule}},
        HeadingCase{313,
                    {"", "     ** Temperature      for Inflow at Specified Pressure B.C. **  (read echo,[3.3.X])",
                     sp(35) + "Region", sp(10) + kCoords + sp(6) + "Temperature     " + sp(2) + "m.c.", kRule}},
        HeadingCase{325,
                    {"", "     ** Density          for Inflow at Specified Fluid Flux B.C. **  (read echo,[3.4.X])",
                     sp(35) + "Region" + sp(25) + "m.c. - modification code",
                     sp(10) + kCoords + sp(8) + "Density         " + sp(2) + "m.c.", kRule}},
        HeadingCase{333,
                    {"     ** Aquifer Leakage Parameters ** (read echo,[3.5.X])",
                     sp(35) + "Region" + sp(13) + "Temperature     " + sp(10) + "Modification Code", sp(6) + kCoords,
                     kRule}},
        HeadingCase{344,
                    {"", "     ** Mass Fraction    for Inflow at A.I.F. B.C. **  (read echo,[3.7.X])",
                     sp(5) + "Region" + sp(40) + "m.c. - modification code", sp(41) + "Region" + sp(30) + "B.C. Code",
                     sp(6) + kCoords + sp(5) + "Mass Fraction   " + sp(2) + "m.c.", kRule}},
        HeadingCase{71,
                    {"", "     ** Flux for Evapotranspiration B.C. **  (read echo,[3.6.X])",
                     sp(35) + "Region" + sp(25) + "m.c. - modification code",
                     sp(10) + kCoords + sp(8) + "QETBC" + sp(2) + "m.c.", kRule}},
        HeadingCase{7, {}}));

TEST(Rewi1, OverlappingRegionsActInListOrderAndSpareNotGivenValues) {
  auto t = sim_reading(
      "0 10 0 10 0 5\n2 1\n"   // i = 1, 2: replace by 2
      "10 20 0 10 0 5\n3 2\n"  // i = 2, 3: multiply by 3
      "0 20 0 10 5 5\n1 3\n"   // k = 2: add 1
      "END\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, 1);
  // Nodes 3 and 9 lie at i = 3, outside the replacing region, so only the multiply and the add
  // reach them and both must leave the marker alone.
  a(3) = kNotGiven;
  a(9) = kNotGiven;
  a(4) = -kNotGiven;  // replaced like any value
  rewi1(s, a, 301, 106);
  // Node 8 (i = 2, j = 1, k = 2) goes through all three regions: 1 is replaced by 2, times 3 is 6,
  // plus 1 is 7. Adding before multiplying would give 9 instead. Node 6 is only multiplied and
  // ends as 3.
  const std::vector<real8> want = {2, 6, kNotGiven, 2, 6, 3, 3, 7, kNotGiven, 3, 7, 4};
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), want[m - 1]) << "node " << m;
  EXPECT_TRUE(set_flags(s).empty());
}

struct LineCase {
  const char* value;  // VALUE of the region: selects the axis
  std::vector<real8> by_i, by_j, by_k;  // expected value of node (i, j, k) = by_i[i] + by_j[j] + by_k[k]
};

class Rewi1Line : public ::testing::TestWithParam<LineCase> {};

TEST_P(Rewi1Line, InterpolatesAlongTheChosenAxis) {
  const LineCase& c = GetParam();
  // The line runs through (0, 10) and (100, 20), so it rises by 0.1 per unit of length. Along x
  // the nodes at 0, 50 and 150 get 10, 15 and 25, the last by extrapolation.
  auto t = sim_reading(std::string("0 150 0 10 0 5\n") + c.value + " 5\n0 10 100 20\nEND\n");
  Sim& s = t->s;
  s.mcn.x(1) = 0;
  s.mcn.x(2) = 50;
  s.mcn.x(3) = 150;
  Array1<real8> a = filled(s, -1);
  rewi1(s, a, 101, 93);
  // Just one of the three lists is non-zero in a row, so the sum picks out the chosen axis. Where
  // nothing may change, by_i carries the preset -1.
  for (int4 k = 1; k <= 2; ++k)
    for (int4 j = 1; j <= 2; ++j)
      for (int4 i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(a(s.mcg.cellno(i, j, k)), c.by_i[i - 1] + c.by_j[j - 1] + c.by_k[k - 1])
            << i << "," << j << "," << k;
  EXPECT_TRUE(set_flags(s).empty());
  // The two points are echoed in the rows with axis 4 and -1 as well, so they are read even when
  // no node is set.
  EXPECT_EQ(lines_of(s, Unit::Rde).back(), sp(5) + k0 + k10 + "   100.    " + k20);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, Rewi1Line,
    ::testing::Values(LineCase{"1", {10, 15, 25}, {0, 0}, {0, 0}},      // the line extends beyond its points
                      LineCase{"2.4", {0, 0, 0}, {10, 11}, {0, 0}},     // y at 0 and 10
                      LineCase{"3", {0, 0, 0}, {0, 0}, {10, 10.5}},     // z at 0 and 5
                      LineCase{"4", {-1, -1, -1}, {0, 0}, {0, 0}},      // no such axis: unchanged
                      LineCase{"-1", {-1, -1, -1}, {0, 0}, {0, 0}}));

TEST(Rewi1, LineThroughOnePositionIsAFaultyRegion) {
  // Both points sit at x = 10, so the slope would divide by 10 - 10 = 0. The region must be
  // flagged and the preset kept.
  auto t = sim_reading("0 20 0 10 0 5\n1 5\n10 1 10 2\nEND\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, -1);
  rewi1(s, a, 101, 93);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), -1);
  EXPECT_EQ(set_flags(s), std::vector<int4>{93});
  EXPECT_TRUE(s.mcc.errexi);
}

TEST(Rewi1, NodeByNodeReadsTheBoxXFastestOverTwoLinesAndStaysInStep) {
  // The first box holds 3 x 2 x 1 = 6 nodes, and its values are collected across two lines. The
  // second region then sets node 7 to 9, which works only if exactly six values were taken.
  auto t = sim_reading(
      "0 20 0 10 0 0\n0 4\n"
      "1 2 3 4\n5 6\n"
      "0 0 0 0 5 5\n9 1\n"
      "END\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, 0);
  rewi1(s, a, 103, 95);
  const std::vector<real8> want = {1, 2, 3, 4, 5, 6, 9, 0, 0, 0, 0, 0};
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), want[m - 1]) << m;
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_GE(lines.size(), 12u);
  const std::vector<std::string> rows(lines.begin() + 7, lines.begin() + 11);
  const std::vector<std::string> want_rows = {
      "      1 -     3",
      "   1.000       2.000       3.000    ",
      "      4 -     6",
      "   4.000       5.000       6.000    ",
  };
  EXPECT_EQ(rows, want_rows);
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Rewi1, NodeByNodeRowsLongerThanTenWrap) {
  auto t = sim_reading("0 110 0 0 0 0\n0 4\n1 2 3 4 5 6 7 8 9 10 11 12\nEND\n", test::TinyGrid{12, 1, 2});
  Sim& s = t->s;
  // The spacing of 10 puts the twelve nodes at 0 to 110, so the box in the input covers the whole
  // row.
  for (int4 i = 1; i <= 12; ++i) s.mcn.x(i) = 10.0 * (i - 1);
  Array1<real8> a = filled(s, 0);
  rewi1(s, a, 103, 95);
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[7], "      1 -    12");
  // Ten values of 12 columns fill a line, and values 11 and 12 go to the next one under the same
  // node range.
  EXPECT_EQ(lines[8].size(), 120u);
  EXPECT_EQ(lines[9], "   11.00       12.00    ");
  EXPECT_EQ(a(12), 12);
}

TEST(Rewi1, FaultyRegionsRaiseTheFlagTouchNoNodeAndKeepTheReaderInStep) {
  auto t = sim_reading(
      "100 200 0 10 0 0\n0 4\n7 8\n"  // off the grid in x: reads 1 x 2 x 1 values
      "100 200 0 10 0 5\n5 1\n"       // off the grid: replaces nothing
      "0 20 0 10 0 5\n5 0\n"          // no such code
      "0 20 0 10 0 5\n5 6\n"
      "0 0 0 0 0 0\n5 1\n"            // in step: node 1
      "END\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, 0);
  rewi1(s, a, 104, 96);
  // Node 1 gets its 5 only if the two values 7 and 8 of the first region were read and dropped.
  // Otherwise they would be taken for the start of the next box.
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), m == 1 ? 5 : 0) << m;
  EXPECT_EQ(set_flags(s), std::vector<int4>{96});
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Rewi1, RangeBetweenTwoNodesIsFlagged) {
  // The box from x = 2 to 8 falls between the nodes at 0 and 10, so it holds no node although it
  // lies inside the grid.
  auto t = sim_reading("2 8 0 10 0 5\n5 1\nEND\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, 0);
  rewi1(s, a, 101, 93);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), 0);
  EXPECT_EQ(set_flags(s), std::vector<int4>{93});
}

TEST(Rewi1, ListEndsAtEndInAnyCaseWithinTwentyColumns) {
  auto t = sim_reading("           end\nNEXT\n");
  Sim& s = t->s;
  Array1<real8> a = filled(s, 3);
  rewi1(s, a, 101, 93);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), 3);
  // One line has been consumed. NEXT must stay unread for whichever reader comes after this list.
  EXPECT_EQ(s.scratch.position(), 1u);
  EXPECT_TRUE(set_flags(s).empty());
}

TEST(Rewi1, BoxInFeetSelectsNodesInMetres) {
  auto t = sim_reading("0 40 0 40 0 10\n2 1\nEND\n");
  Sim& s = t->s;
  s.mcp.cnvl = 0.3048;  // 40 ft = 12.19 m: nodes x 0, 10 and y 0, 10; 10 ft = 3.05 m: z 0
  Array1<real8> a = filled(s, 0);
  rewi1(s, a, 101, 93);
  // Only nodes 1, 2, 4 and 5 are inside. Without the conversion 40 would take in x = 20 and 10
  // would take in z = 5, and all twelve nodes would become 2.
  const std::vector<real8> want = {2, 2, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0};
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(a(m), want[m - 1]) << m;
}

}  // namespace
}  // namespace vorax
