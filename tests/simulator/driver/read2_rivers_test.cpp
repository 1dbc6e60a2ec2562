#include <gtest/gtest.h>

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

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5. The plan cells of the nodes
// are x 0..5, 5..15, 15..20 and y 0..5, 5..10. A bed bottom at 3.5 lies in
// layer 2: node m = i + 3 (j - 1) + 6.

// The leakage arrays as the leakage cells and parameters leave them.
std::unique_ptr<test::TestSim> sim_with_rivers(const std::string& input, TinyGrid g = {}) {
  auto t = sim_reading(input, g);
  auto& mg2 = t->s.mg2;
  const int4 n = t->s.mcg.nxyz;
  mg2.uklb.allocate(n, 0.0);
  mg2.ubblb.allocate(n, 0.0);
  mg2.uzelb.allocate(n, 0.0);
  mg2.unrseg.allocate(n, 0);
  return t;
}

const std::string kRiverIncidx = "          NINTRP interpolation error in READ2: River locations";

TEST(Read2Rivers, AnEmptyListWritesNothingAndChangesNothing) {
  auto t = sim_with_rivers("  end\nNEXT\n");
  Sim& s = t->s;
  EXPECT_TRUE(read2_rivers(s));
  EXPECT_TRUE(lines_of(s, Unit::Rde).empty());
  EXPECT_EQ(s.scratch.position(), 1u);
  for (int4 m = 1; m <= 12; ++m) {
    EXPECT_EQ(s.mcb.ibc(m), 0);
    EXPECT_EQ(s.mg2.unrseg(m), 0);
  }
}

TEST(Read2Rivers, OneSegmentInACellCountsOnceAndTwoAreSummed) {
  auto t = sim_with_rivers(
      "1. 1. 4. 4. 1.E-13 0.5 4.\n"       // cell (1,1)
      "16. 6. 19. 9. 2.E-13 1. 4.5\n"     // cell (3,2)
      "17. 7. 18. 8. 3.E-13 1.5 4.\n"     // cell (3,2) again
      "END\n");
  Sim& s = t->s;
  s.mg2.uklb(12) = 1e-12;  // from the leakage parameters: the segments add to it
  EXPECT_TRUE(read2_rivers(s));
  const auto& mg2 = s.mg2;
  EXPECT_EQ(mg2.unrseg(7), 1);
  EXPECT_EQ(mg2.uklb(7), 1e-13);
  EXPECT_EQ(mg2.ubblb(7), 0.5);
  EXPECT_EQ(mg2.uzelb(7), 4.0);
  EXPECT_EQ(mg2.unrseg(12), 2);
  EXPECT_DOUBLE_EQ(mg2.uklb(12), 1e-12 + 2e-13 + 3e-13);
  EXPECT_EQ(mg2.ubblb(12), 2.5);
  EXPECT_EQ(mg2.uzelb(12), 8.5);
  // One mark each, whatever the number of segments.
  EXPECT_EQ(s.mcb.ibc(7), 3000000);
  EXPECT_EQ(s.mcb.ibc(12), 3000000);
  for (int4 m : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11}) {
    EXPECT_EQ(s.mcb.ibc(m), 0) << "node " << m;
    EXPECT_EQ(mg2.unrseg(m), 0) << "node " << m;
  }
  const std::vector<std::string> want = {
      "     ** River Leakage Parameters **  (read echo[2.16.3])",
      "      XR0     YR0     XR1     YR1",
      "               KRBC       BBRBC       ZERBC",
      "    1.00       1.00       4.00       4.00    ",
      "            1.000E-13  0.500       4.00    ",
      "    16.0       6.00       19.0       9.00    ",
      "            2.000E-13   1.00       4.50    ",
      "    17.0       7.00       18.0       8.00    ",
      "            3.000E-13   1.50       4.00    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_TRUE(s.scratch.at_end());
}

struct CodeCase {
  int4 before;
  int4 after;
  int4 count;  // segments counted in the cell
  bool flagged;
};

class Read2RiversCode : public ::testing::TestWithParam<CodeCase> {};

// The river raises the flow-z digit: 0 to 3, 2 to 5; 3 and 5 stay. Any other
// digit there would become another condition (4 to 7) or carry into the
// flow-y digit (7): flag 46, and the cell takes no river. An inactive cell
// takes none either.
TEST_P(Read2RiversCode, FlowZDigitRule) {
  const CodeCase& c = GetParam();
  auto t = sim_with_rivers("1. 1. 4. 4. 1.E-13 0.5 4.\nEND\n");
  Sim& s = t->s;
  s.mcb.ibc(7) = c.before;
  EXPECT_TRUE(read2_rivers(s));
  EXPECT_EQ(s.mcb.ibc(7), c.after);
  EXPECT_EQ(s.mg2.unrseg(7), c.count);
  EXPECT_EQ(s.mg2.uklb(7), c.count * 1e-13);
  EXPECT_EQ(set_flags(s), c.flagged ? std::vector<int4>{kFlagRiverCode} : std::vector<int4>{});
  EXPECT_EQ(s.mcc.errexi, c.flagged);
  EXPECT_FALSE(s.mcc.errexe);
}

INSTANTIATE_TEST_SUITE_P(Codes, Read2RiversCode,
                         ::testing::Values(CodeCase{0, 3000000, 1, false},                 //
                                           CodeCase{2000000, 5000000, 1, false},           // flux in z
                                           CodeCase{3000000, 3000000, 1, false},           // leakage already
                                           CodeCase{5000000, 5000000, 1, false},           // flux and leakage
                                           CodeCase{102000000, 105000000, 1, false},       // other digits kept
                                           CodeCase{4000000, 4000000, 0, true},            // aquifer influence
                                           CodeCase{7000000, 7000000, 0, true},            // evapotranspiration
                                           CodeCase{1000000, 1000000, 0, true},            // specified value
                                           CodeCase{-1, -1, 0, false}));                   // inactive

// Cells reached by a segment, as node numbers with their counts.
std::vector<int4> reached(const Sim& s) {
  std::vector<int4> v;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m)
    if (s.mg2.unrseg(m) > 0) v.push_back(m);
  return v;
}

struct DirectionCase {
  const char* name;
  const char* forward;
  const char* backward;
  std::vector<int4> cells;
};

class Read2RiversDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Read2RiversDirection, ASegmentDrawnBackwardsReachesTheSameCells) {
  const DirectionCase& c = GetParam();
  for (const char* seg : {c.forward, c.backward}) {
    auto t = sim_with_rivers(std::string(seg) + " 1.E-13 0.5 4.\nEND\n");
    Sim& s = t->s;
    EXPECT_TRUE(read2_rivers(s));
    EXPECT_EQ(reached(s), c.cells) << seg;
    for (int4 m : c.cells) EXPECT_EQ(s.mcb.ibc(m), 3000000) << seg << ", node " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Segments, Read2RiversDirection,
    ::testing::Values(DirectionCase{"rising", "1. 1. 19. 9.", "19. 9. 1. 1.", {7, 8, 11, 12}},
                      DirectionCase{"falling", "1. 9. 19. 1.", "19. 1. 1. 9.", {8, 9, 10, 11}},
                      DirectionCase{"along_x", "2. 2. 18. 2.", "18. 2. 2. 2.", {7, 8, 9}},
                      DirectionCase{"along_y", "12. 1. 12. 9.", "12. 9. 12. 1.", {8, 11}}),
    [](const ::testing::TestParamInfo<DirectionCase>& i) { return std::string(i.param.name); });

// Nearest nodes round such a segment's ends up to the upper cell (x = 5) or
// down to the lower one (x = 15); either way the lower cell takes it.
TEST(Read2Rivers, ASegmentOnASharedEdgeReachesTheCellOfLowerIndexOnly) {
  for (const char* seg : {"5. 1. 5. 4.", "15. 1. 15. 4.", "1. 5. 4. 5."}) {
    auto t = sim_with_rivers(std::string(seg) + " 1.E-13 0.5 4.\nEND\n");
    Sim& s = t->s;
    EXPECT_TRUE(read2_rivers(s));
    const int4 lower = seg[0] == '1' && seg[1] == '5' ? 8 : 7;
    EXPECT_EQ(reached(s), std::vector<int4>{lower}) << seg;
  }
}

TEST(Read2Rivers, ABedBottomBeyondTheGridTakesTheNearestEndLayer) {
  auto t = sim_with_rivers("1. 1. 4. 4. 1.E-13 10. 60.\n1. 6. 4. 9. 1.E-13 100. -50.\nEND\n");
  Sim& s = t->s;
  EXPECT_TRUE(read2_rivers(s));
  EXPECT_EQ(reached(s), (std::vector<int4>{4, 7}));
  EXPECT_TRUE(set_flags(s).empty());
}

TEST(Read2Rivers, USCustomaryPositionsAreComparedInMetresAndTheSumsStayInFeet) {
  // 30 to 40 ft lie in the middle cell of x; the bed bottom 10 - 2 = 8 ft is
  // 2.44 m, nearer the lower layer.
  auto t = sim_with_rivers("30. 1. 40. 4. 1.E-13 2. 10.\nEND\n");
  Sim& s = t->s;
  s.mcp.cnvl = 0.3048;
  s.mcp.cnvli = 1 / 0.3048;
  EXPECT_TRUE(read2_rivers(s));
  EXPECT_EQ(reached(s), std::vector<int4>{2});
  EXPECT_EQ(s.mg2.uzelb(2), 10.0);
  EXPECT_EQ(s.mg2.ubblb(2), 2.0);
}

TEST(Read2Rivers, AnEndPointOffTheGridEndsGroupTwoWithFlag145) {
  auto t = sim_with_rivers("1. 1. 70. 4. 1.E-13 0.5 4.\n1. 1. 4. 4. 1.E-13 0.5 4.\nEND\nNEXT\n");
  Sim& s = t->s;
  s.mcp.cnvl = 0.3048;
  s.mcp.cnvli = 1 / 0.3048;
  EXPECT_FALSE(read2_rivers(s));
  EXPECT_EQ(lines_of(s, Unit::Clog), std::vector<std::string>{kRiverIncidx});
  EXPECT_EQ(lines_of(s, Unit::Out),
            std::vector<std::string>{"         1.000        1.000        70.00        4.000    "});
  EXPECT_EQ(set_flags(s), std::vector<int4>{kFlagRiverLocation});
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.errexi);
  EXPECT_TRUE(reached(s).empty());
  // The segment is echoed; nothing after it is read.
  EXPECT_EQ(lines_of(s, Unit::Rde).size(), 5u);
  EXPECT_EQ(s.scratch.position(), 1u);
}

TEST(Read2Rivers, AGridWithOneNodeInYLocatesNoRiver) {
  auto t = sim_with_rivers("1. 0. 4. 0. 1.E-13 0.5 4.\nEND\n", TinyGrid{3, 1, 2});
  Sim& s = t->s;
  EXPECT_FALSE(read2_rivers(s));
  EXPECT_EQ(set_flags(s), std::vector<int4>{kFlagRiverLocation});
}

}  // namespace
}  // namespace vorax
