#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/driver/read3.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::allocate_period;
using test::kMarker;
using test::lines_of;
using test::set_flags;
using test::sim_reading;
using test::sp;

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5; node m = i + 3 (j - 1) + 6 (k - 1).
// Cell plan edges: x 0-5, 5-15, 15-20; y 0-5, 5-10. An ordinary leakage cell
// at node 10 (column 1,2) and river cells at node 8 (column 2,1; two
// segments) and node 12 (column 3,2).
std::unique_ptr<test::TestSim> river_sim(const std::string& segments) {
  auto t = sim_reading(segments + "NEXT\n");
  Sim& s = t->s;
  s.mcc.heat = s.mcc.solute = true;
  test::set_leakage_cells(s, {10}, {8, 12}, {2, 1}, 3000000, 0);
  allocate_period(s, {&s.mg3.uphilb, &s.mg3.udenlb, &s.mg3.uvislb});
  return t;
}

// Two segments through the cell of node 8, along y = 2 and y = 3.
constexpr const char* kTwoSegments =
    "8. 2. 12. 2. 10. 1000. 0.001 50. 0.1\n6. 3. 14. 3. 20. 1010. 0.002 70. 0.3\nEND\n";

TEST(Read3Rivers, SegmentsThroughOneCellAddTheirValuesFromZero) {
  auto t = river_sim(kTwoSegments);
  Sim& s = t->s;
  ASSERT_TRUE(read3_rivers(s));
  const auto& mg3 = s.mg3;
  const real8 g = s.mcp.gz;
  EXPECT_DOUBLE_EQ(mg3.uphilb(8), g * 10 + g * 20);
  EXPECT_DOUBLE_EQ(mg3.udenlb(8), 2010);
  EXPECT_DOUBLE_EQ(mg3.uvislb(8), 0.003);
  EXPECT_DOUBLE_EQ(mg3.utbc(8), 120);
  EXPECT_DOUBLE_EQ(mg3.ucbc(8), 0.4);
  // No other cell received anything.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    if (m == 8) continue;
    for (const Array1<real8>* a : {&mg3.uphilb, &mg3.udenlb, &mg3.uvislb, &mg3.utbc, &mg3.ucbc})
      EXPECT_EQ((*a)(m), kMarker) << m;
  }
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_EQ(*s.scratch.next(), "NEXT");
}

TEST(Read3Rivers, ACellGivenByTheZoneBlocksStartsFromThoseValues) {
  auto t = river_sim("8. 2. 12. 2. 10. 1000. 0.001 50. 0.1\nEND\n");
  Sim& s = t->s;
  auto& mg3 = s.mg3;
  mg3.uphilb(8) = 5;
  mg3.udenlb(8) = 1;
  mg3.uvislb(8) = 0.5;
  mg3.utbc(8) = 2;
  read3_rivers(s);
  EXPECT_DOUBLE_EQ(mg3.uphilb(8), 5 + s.mcp.gz * 10);
  EXPECT_DOUBLE_EQ(mg3.udenlb(8), 1001);
  EXPECT_DOUBLE_EQ(mg3.uvislb(8), 0.501);
  EXPECT_DOUBLE_EQ(mg3.utbc(8), 52);
  EXPECT_DOUBLE_EQ(mg3.ucbc(8), 0.1);
}

TEST(Read3Rivers, HeaderAndSegmentEchoInTheReadEcho) {
  auto t = river_sim("8. 2. 12. 2. 10. 1000. 0.001 50. 0.1\nEND\n");
  Sim& s = t->s;
  read3_rivers(s);
  const std::vector<std::string> want = {
      "     ** River Leakage Parameters **  (read echo[3.5.5])",
      "      XR0     YR0     XR1     YR1",
      sp(10) + "     UHRBC       UDNRBC       UVSRBC   UTRBC    UCRBC",
      "    8.00       2.00       12.0       2.00    ",
      sp(10) + "   10.0      1.000E+03  1.000E-03   50.0      0.100    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
}

TEST(Read3Rivers, AnEmptyListWritesNoHeader) {
  auto t = river_sim("END\n");
  Sim& s = t->s;
  EXPECT_TRUE(read3_rivers(s));
  EXPECT_TRUE(lines_of(s, Unit::Rde).empty());
  EXPECT_EQ(*s.scratch.next(), "NEXT");
}

// Column (1,2) holds an ordinary leakage cell but no river cell: the segment
// is passed over with a warning, and the ordinary cell keeps its values.
TEST(Read3Rivers, ASegmentOverAColumnWithoutARiverCellIsPassedOver) {
  auto t = river_sim("2. 8. 3. 8. 10. 1000. 0.001 50. 0.1\n8. 2. 12. 2. 10. 1000. 0.001 50. 0.1\nEND\n");
  Sim& s = t->s;
  EXPECT_TRUE(read3_rivers(s));
  EXPECT_EQ(lines_of(s, Unit::Clog),
            std::vector<std::string>{
                sp(10) + "River segment passed over in READ3, its column has no river cell: I,J =    1    2"});
  EXPECT_EQ(s.mg3.uphilb(10), kMarker);
  EXPECT_EQ(s.mg3.udenlb(8), 1000);  // the next segment still counts
  EXPECT_TRUE(set_flags(s).empty());
}

TEST(Read3Rivers, WithoutRiverCellsEverySegmentIsPassedOver) {
  auto t = sim_reading("8. 2. 12. 2. 10. 1000. 0.001 50. 0.1\nEND\n");
  Sim& s = t->s;
  test::set_leakage_cells(s, {8}, {}, {}, 3000000, 0);
  allocate_period(s, {&s.mg3.uphilb, &s.mg3.udenlb, &s.mg3.uvislb});
  EXPECT_TRUE(read3_rivers(s));
  EXPECT_EQ(lines_of(s, Unit::Clog).size(), 1u);
  EXPECT_EQ(s.mg3.uphilb(8), kMarker);
}

TEST(Read3Rivers, ASegmentOffTheGridEndsTheBlockWithAnExecutionFault) {
  auto t = river_sim("100. 2. 120. 2. 10. 1000. 0.001 50. 0.1\n8. 2. 12. 2. 10. 1000. 0.001 50. 0.1\nEND\n");
  Sim& s = t->s;
  EXPECT_FALSE(read3_rivers(s));
  EXPECT_EQ(set_flags(s), std::vector<int4>{145});
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_TRUE(period_cut_short(s.mcc));
  const std::vector<std::string> want = {
      sp(10) + "NINTRP interpolation error in READ3:River locations",
      sp(5) + "    100.0    " + "    2.000    " + "    120.0    " + "    2.000    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Clog), want);
  EXPECT_EQ(s.mg3.udenlb(8), kMarker);
  // The rest of the list is not read.
  EXPECT_EQ(*s.scratch.next(), "8. 2. 12. 2. 10. 1000. 0.001 50. 0.1");
}

TEST(Read3Rivers, AGridWithOneNodeInYHasNoRoomForRivers) {
  auto t = sim_reading("1. 0. 12. 0. 10. 1000. 0.001 50. 0.1\nEND\n", {3, 1, 2});
  Sim& s = t->s;
  test::set_leakage_cells(s, {}, {5}, {1}, 3000000, 0);
  allocate_period(s, {&s.mg3.uphilb, &s.mg3.udenlb, &s.mg3.uvislb});
  EXPECT_FALSE(read3_rivers(s));
  EXPECT_TRUE(s.mcc.ierr(145));
}

// A block cut short by a river fault reads nothing after the segment.
TEST(Read3Rivers, Read3ReturnsAtOnceAfterTheFault) {
  auto t = sim_reading("F\nT\nEND\nEND\nEND\n100. 2. 120. 2. 10. 1000. 0.001 50. 0.1\nEND\nF\n30.\n");
  Sim& s = t->s;
  s.mcc.heat = s.mcc.solute = true;
  test::set_leakage_cells(s, {}, {8}, {1}, 3000000, 0);
  s.mcc.timchg = 12;
  read3(s);
  EXPECT_TRUE(s.mcc.ierr(145));
  EXPECT_EQ(s.mcc.timchg, 12);
  EXPECT_EQ(*s.scratch.next(), "END");
  EXPECT_EQ(*s.scratch.next(), "F");
}

// A segment of group 3 reaches the river cells that group 2 made of the same
// segment, also when it lies on the edge between two cells (the edge belongs
// to the cell of lower index) or is drawn backwards. Group 2 puts a bed bottom
// of 3.5 in layer 2; group 3 has a river cell in every column of that layer.
struct SameCells {
  const char* ends;  // XR0 YR0 XR1 YR1
  std::vector<int4> nodes;
};

void PrintTo(const SameCells& c, std::ostream* os) { *os << c.ends; }

class Read3RiverCells : public ::testing::TestWithParam<SameCells> {};

TEST_P(Read3RiverCells, AreTheCellsGroupTwoMadeOfTheSameSegment) {
  const SameCells& c = GetParam();

  auto t2 = sim_reading(std::string(c.ends) + " 1.E-13 0.5 4.\nEND\n");
  Sim& s2 = t2->s;
  const int4 n = s2.mcg.nxyz;
  for (Array1<real8>* a : {&s2.mg2.uklb, &s2.mg2.ubblb, &s2.mg2.uzelb}) a->allocate(n, 0.0);
  s2.mg2.unrseg.allocate(n, 0);
  ASSERT_TRUE(read2_rivers(s2));
  std::vector<int4> marked;
  for (int4 m = 1; m <= n; ++m)
    if (s2.mg2.unrseg(m) > 0) marked.push_back(m);
  EXPECT_EQ(marked, c.nodes) << "group 2";

  auto t3 = sim_reading(std::string(c.ends) + " 10. 1000. 0.001 50. 0.1\nEND\n");
  Sim& s3 = t3->s;
  test::set_leakage_cells(s3, {}, {7, 8, 9, 10, 11, 12}, {1, 1, 1, 1, 1, 1}, 3000000, 0);
  allocate_period(s3, {&s3.mg3.uphilb, &s3.mg3.udenlb, &s3.mg3.uvislb});
  ASSERT_TRUE(read3_rivers(s3));
  std::vector<int4> reached;
  for (int4 m = 1; m <= n; ++m)
    if (s3.mg3.udenlb(m) != kMarker) {
      reached.push_back(m);
      EXPECT_DOUBLE_EQ(s3.mg3.uphilb(m), s3.mcp.gz * 10) << m;
      EXPECT_EQ(s3.mg3.udenlb(m), 1000) << m;
    }
  EXPECT_EQ(reached, c.nodes) << "group 3";
  EXPECT_TRUE(lines_of(s3, Unit::Clog).empty());
}

INSTANTIATE_TEST_SUITE_P(Segments, Read3RiverCells,
                         ::testing::Values(SameCells{"5. 1. 5. 4.", {7}},       // on x = 5, between columns 1 and 2
                                           SameCells{"6. 5. 14. 5.", {8}},      // on y = 5, between rows 1 and 2
                                           SameCells{"15. 6. 15. 9.", {11}},    // on x = 15, between columns 2 and 3
                                           SameCells{"1. 1. 9. 1.", {7, 8}},    // across x = 5
                                           SameCells{"14. 9. 6. 1.", {8, 11}},  // backwards across y = 5
                                           SameCells{"19. 8. 2. 8.", {10, 11, 12}}));

}  // namespace
}  // namespace vorax
