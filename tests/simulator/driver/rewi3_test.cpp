/*
 * Runs rewi3, which reads regions as rewi1 does but changes three arrays at once, with a value and
 * a code for each on the second line of a region. The tests compare the three arrays, the echo on
 * Unit::Rde and the flags after each input. They pin how the codes work together: a 4 in first
 * place turns the region into three blocks of node values, while otherwise each array follows its
 * own code.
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
const std::string kCoords3 = "X1       X2       Y1       Y2       Z1       Z2";
const std::string kLegend =
    "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate";

// The three target arrays of one call. Their presets usually differ or the values do, so arrays
// that were swapped would be noticed.
struct Three {
  Array1<real8> a1, a2, a3;
};

Three filled(const Sim& s, real8 v1, real8 v2, real8 v3) {
  Three t;
  t.a1.allocate(s.mcg.nxyz, v1);
  t.a2.allocate(s.mcg.nxyz, v2);
  t.a3.allocate(s.mcg.nxyz, v3);
  return t;
}

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5; node m = i + 3 (j - 1) + 6 (k - 1).

TEST(Rewi3, LeakageHeadingLegendAndRecordLines) {
  auto t = sim_reading("0. 20. 0. 10. 0. 5.\n1e-12 1 2.5 1 100 1\nEND\n");
  Sim& s = t->s;
  Three a = filled(s, 0, 0, 0);
  rewi3(s, a.a1, a.a2, a.a3, 31, 131);
  const std::string g0 = "   0.00    ", g5 = "   5.00    ", g10 = "   10.0    ", g20 = "   20.0    ";
  // Unlike the echo of rewi1, an empty line separates heading and legend, and a region takes two
  // record lines: the box, then three pairs of value and code.
  const std::vector<std::string> want = {
      "",
      "     ** Aquifer Leakage Parameters  **  (read echo,[2.16.2])",
      sp(30) + "Region" + sp(20) + "m.c. - modification code",
      sp(7) + kCoords3,
      sp(15) + "Aquitard" + sp(12) + "Thickness" + sp(12) + "Elevation of",
      sp(13) + "Permeability" + sp(8) + "of Aquitard" + sp(10) + "Outer Boundary",
      sp(14) + "(m ^2)" + sp(5) + "m.c." + sp(6) + "(m )" + sp(6) + "m.c." + sp(8) + "(m )" + sp(8) + "m.c.",
      kRule,
      "",
      kLegend,
      sp(5) + g0 + g20 + g0 + g10 + g0 + g5,
      sp(7) + sp(3) + "  1.00000E-12" + sp(3) + "  1" + sp(3) + "   2.5000    " + sp(3) + "  1" + sp(3) +
          "   100.00    " + sp(3) + "  1",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  for (int4 m = 1; m <= 12; ++m) {
    EXPECT_EQ(a.a1(m), 1e-12);
    EXPECT_EQ(a.a2(m), 2.5);
    EXPECT_EQ(a.a3(m), 100);
  }
  EXPECT_TRUE(set_flags(s).empty());
}

TEST(Rewi3, HeadingsOfThePeriodKinds) {
  struct Case {
    int4 kind;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {1,
       {"", "     ** Aquifer Leakage Parameters  **  (read echo,[3.5.X])",
        sp(30) + "Region" + sp(20) + "m.c.- modification code", sp(7) + kCoords3,
        sp(15) + "Potential" + sp(18) + "Density" + sp(18) + "Viscosity",
        sp(14) + "(J/kg      )" + sp(5) + "m.c." + sp(6) + "(kg/m ^3)" + sp(6) + "m.c." + sp(8) + "(Pa-s)" + sp(8) +
            "m.c.",
        kRule}},
      {4,
       {"", "     ** Specified Flux B.C.  **  (read echo,[3.4.X])   Heat  ",
        sp(35) + "Region" + sp(15) + "(Amt/m ^2-s  )" + sp(5) + "m.c. - modification code", sp(10) + kCoords3,
        sp(15) + "QFX" + sp(5) + "m.c." + sp(6) + "QFY" + sp(5) + "m.c." + sp(6) + "QFZ" + sp(5) + "m.c.", kRule}},
      {71,
       {"", "     ** Evapotranspiration Parameters  **(read echo,[2.17.2])",
        sp(30) + "Region" + sp(20) + "m.c. - modification code", sp(7) + kCoords3,
        sp(15) + "Land Surface" + sp(12) + "Depth to", sp(13) + "Elevation" + sp(8) + "Extinction",
        sp(14) + "(m )" + sp(5) + "m.c." + sp(6) + "(m )" + sp(6) + "m.c.", kRule}},
      {9, {}},
  };
  for (const Case& c : cases) {
    auto t = sim_reading("END\n");
    Sim& s = t->s;
    Three a = filled(s, 0, 0, 0);
    rewi3(s, a.a1, a.a2, a.a3, c.kind, 124);
    // The empty line and the legend are expected after each heading, and also for kind 9, which
    // has no heading at all.
    std::vector<std::string> want = c.lines;
    want.push_back("");
    want.push_back(kLegend);
    EXPECT_EQ(lines_of(s, Unit::Rde), want) << "kind " << c.kind;
  }
}

TEST(Rewi3, NodeByNodeReadsThreeBlocksWhateverTheOtherCodes) {
  // The first code is 4, so the codes 9 and -1 are not acted on and three blocks of 3 x 1 x 1
  // values follow, one per array. The second region lies at z = 5 and sets node 7, which shows
  // that exactly nine values were taken.
  auto t = sim_reading(
      "0 20 0 0 0 0\n0 4 0 9 0 -1\n"
      "1 2 3\n4 5 6\n7 8 9\n"
      "0 0 0 0 5 5\n1 1 2 1 3 1\n"
      "END\n");
  Sim& s = t->s;
  Three a = filled(s, 0, 0, 0);
  rewi3(s, a.a1, a.a2, a.a3, 3, 111);
  for (int4 i = 1; i <= 3; ++i) {
    EXPECT_EQ(a.a1(i), i);
    EXPECT_EQ(a.a2(i), i + 3);
    EXPECT_EQ(a.a3(i), i + 6);
  }
  EXPECT_EQ(a.a1(7), 1);
  EXPECT_EQ(a.a2(7), 2);
  EXPECT_EQ(a.a3(7), 3);
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_EQ(lines.size(), 18u);
  const std::vector<std::string> rows(lines.begin() + 10, lines.begin() + 16);
  const std::vector<std::string> want = {
      "      1 -     3", "   1.000       2.000       3.000    ",
      "      1 -     3", "   4.000       5.000       6.000    ",
      "      1 -     3", "   7.000       8.000       9.000    ",
  };
  EXPECT_EQ(rows, want);
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Rewi3, EachArrayTakesItsOwnCode) {
  struct Case {
    const char* values;
    real8 want1, want2, want3;
  };
  // Presets 1, 2, 3.
  const std::vector<Case> cases = {
      {"10 1 3 2 7 3", 10, 6, 10},
      {"10 0 3 4 7 5", 1, 2, 3},   // 0, 4 in second place and 5 change nothing
      {"10 6 3 -1 7 2", 1, 2, 21},
  };
  // In the first row the presets 1, 2, 3 become 10 by replacing, 2 x 3 = 6 by multiplying and 3 +
  // 7 = 10 by adding. In the last row only the third code is valid for its place, giving 3 x 7 =
  // 21.
  for (const Case& c : cases) {
    auto t = sim_reading(std::string("0 20 0 10 0 5\n") + c.values + "\nEND\n");
    Sim& s = t->s;
    Three a = filled(s, 1, 2, 3);
    rewi3(s, a.a1, a.a2, a.a3, 3, 111);
    for (int4 m = 1; m <= 12; ++m) {
      EXPECT_EQ(a.a1(m), c.want1) << c.values;
      EXPECT_EQ(a.a2(m), c.want2) << c.values;
      EXPECT_EQ(a.a3(m), c.want3) << c.values;
    }
    EXPECT_TRUE(set_flags(s).empty());
  }
}

TEST(Rewi3, MultiplyAndAddSpareNotGivenFluxesOfEitherSign) {
  auto t = sim_reading("0 20 0 10 0 5\n1 1 3 2 7 3\nEND\n");
  Sim& s = t->s;
  // The first array is replaced although it holds the marker. The second is multiplied and the
  // third added to, and both keep their marker, the negative one included.
  Three a = filled(s, kNotGiven, kNotGiven, -kNotGiven);
  rewi3(s, a.a1, a.a2, a.a3, 3, 111);
  for (int4 m = 1; m <= 12; ++m) {
    EXPECT_EQ(a.a1(m), 1);
    EXPECT_EQ(a.a2(m), kNotGiven);
    EXPECT_EQ(a.a3(m), -kNotGiven);
  }
}

TEST(Rewi3, BoxOffTheGridIsFlaggedAndNodeValuesStillRead) {
  // The miss counts one node in z, so each block is 3 x 2 x 1 = 6 values.
  auto t = sim_reading(
      "0 20 0 10 50 60\n0 4 0 1 0 1\n1 2 3 4 5 6\n1 2 3 4 5 6\n1 2 3 4 5 6\n"
      "0 20 0 10 50 60\n8 1 8 1 8 1\n"
      "END\n");
  Sim& s = t->s;
  Three a = filled(s, 0, 0, 0);
  // The three blocks of six values must be consumed although they go nowhere. If they were left,
  // the first block would be read as the box of the next region. That region is off the grid too
  // and replaces nothing.
  rewi3(s, a.a1, a.a2, a.a3, 31, 131);
  for (int4 m = 1; m <= 12; ++m) {
    EXPECT_EQ(a.a1(m), 0);
    EXPECT_EQ(a.a2(m), 0);
    EXPECT_EQ(a.a3(m), 0);
  }
  EXPECT_EQ(set_flags(s), std::vector<int4>{131});
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_TRUE(s.scratch.at_end());
}

}  // namespace
}  // namespace vorax
