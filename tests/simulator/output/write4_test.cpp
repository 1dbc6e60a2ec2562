/*
 * Runs write4 on a tiny grid and compares what it writes to two in-memory units: a velocity
 * listing in Unit::Ovel and a vector map in Unit::Vmap. The tests bring a Sim into a quiet state
 * with prepare, switch on the output they want, call write4 and read the units back. The later
 * ones look at what the call leaves behind in mcc: the due times, the mask lprnt1 and the earliest
 * due time timprtnxt.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// Far beyond the times used here, at most 86400, so a due time holding this value is not reached.
constexpr real8 kNoChange = 1e30;

// Has to run before write4, since it opens the units that take the text. With the due times out of
// reach, a test forces an output through a negative interval such as privel = -1.
void prepare(Sim& s) {
  open_memory_units(s);
  auto& mcc = s.mcc;
  mcc.orenpr = 2;
  s.mcch.rxlbl = "X";
  s.mcv.itime = 1;
  s.mcv.time = 86400;
  s.mcv.deltim = 86400;
  mcc.timchg = kNoChange;
  for (real8* next : {&mcc.timprslm, &mcc.timprptc, &mcc.timprdv, &mcc.timprgfb, &mcc.timprbcf, &mcc.timprwel,
                      &mcc.timprkd, &mcc.timprvel, &mcc.timprpmap, &mcc.timprvmap, &mcc.timprcpd})
    *next = kNoChange;
}

struct Write4 : ::testing::Test {
  // s refers into the object that t owns, so t must stay declared first; members are initialised
  // in declaration order.
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Write4() { prepare(s); }
};

TEST_F(Write4, VelocityListingWithoutInactiveCellsAndLastFaces) {
  // The cell's own entry goes blank in the three components, but the X velocity from cell 1
  // towards it still prints, as 1 x 0.5 = 0.5000.
  s.mcb.ibc(2) = -1;
  s.mcp.cnvvli = 0.5;
  // Each printed number can be traced to its component and cell: vyy(3) = 30 shows as 30 x 0.5 =
  // 15.00. The last cell in a direction has no neighbour beyond it, so X stops at column 2, Y at
  // row 1 and Z at layer 1.
  for (int4 m = 1; m <= 12; ++m) {
    s.mcv.vxx(m) = m;
    s.mcv.vyy(m) = 10.0 * m;
    s.mcv.vzz(m) = 100.0 * m;
  }
  s.mcc.privel = -1;
  write4(s);
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "                         Time .......................................................   8.640E+04  (s)",
      "",
      "                         X-direction - interstitial pore velocity between X(I) and X(I+1) (m/s)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2",
      "  2   2.000       2.500",
      "  1  0.5000",
      "",
      "                                                            K =  2",
      "",
      "           1           2",
      "  2   5.000       5.500",
      "  1   3.500       4.000",
      "",
      "",
      "",
      "                         Y-direction - interstitial pore velocity between Y(J) and Y(J+1) (m/s)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  1   5.000                   15.00",
      "",
      "                                                            K =  2",
      "",
      "           1           2           3",
      "  1   35.00       40.00       45.00",
      "",
      "",
      "",
      "                         Z-direction - interstitial pore velocity between Z(K) and Z(K+1) (m/s)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  2   200.0       250.0       300.0",
      "  1   50.00                   150.0",
      "",
      "",
  };
  EXPECT_EQ(memory_lines(s, Unit::Ovel), want);
  EXPECT_EQ(s.io.memory_text(Unit::Vmap), "");
}

TEST_F(Write4, VectorMapHoldsEveryCellUnmasked) {
  // Blanks nothing in the map: cell 2 still prints as 2.000E-06. Eleven values go on a line, which
  // leaves cell 12 alone on the second.
  s.mcb.ibc(2) = -1;
  for (int4 m = 1; m <= 11; ++m) {
    s.mcv.vxx(m) = 1.0 * m * 1e-6;
    s.mcv.vyy(m) = 10.0 * m * 1e-6;
    s.mcv.vzz(m) = 100.0 * m * 1e-6;
  }
  // Three exponent digits take the place of the E.
  s.mcv.vxx(12) = s.mcv.vyy(12) = s.mcv.vzz(12) = 1.5e-100;
  s.mcc.vecmap = true;
  s.mcc.primap = -1;
  write4(s);
  const Lines want = {
      " Time Step No.     1 Time    8.640E+04 (s)",
      "                                            X-direction - interstitial pore velocity",
      "  1.000E-06  2.000E-06  3.000E-06  4.000E-06  5.000E-06  6.000E-06  7.000E-06  8.000E-06  9.000E-06  1.000E-05  1.100E-05",
      "  1.500-100",
      "                                            Y-direction - interstitial pore velocity",
      "  1.000E-05  2.000E-05  3.000E-05  4.000E-05  5.000E-05  6.000E-05  7.000E-05  8.000E-05  9.000E-05  1.000E-04  1.100E-04",
      "  1.500-100",
      "                                            Z-direction - interstitial pore velocity",
      "  1.000E-04  2.000E-04  3.000E-04  4.000E-04  5.000E-04  6.000E-04  7.000E-04  8.000E-04  9.000E-04  1.000E-03  1.100E-03",
      "  1.500-100",
  };
  EXPECT_EQ(memory_lines(s, Unit::Vmap), want);
  EXPECT_EQ(s.io.memory_text(Unit::Ovel), "");
  // The name is right-justified in 80 columns after 5 blanks: 44 blanks, then 41 characters.
  const std::string text = s.io.memory_text(Unit::Vmap);
  // Searches the raw text because the name ends in a blank, which the lines compared above do not
  // show.
  EXPECT_NE(text.find("\n" + std::string(44, ' ') + "X-direction - interstitial pore velocity \n"), std::string::npos);
}

TEST(Write4Cylindrical, NoYComponentAndRadialLabels) {
  auto t = make_tiny_sim(TinyGrid{3, 1, 2});
  Sim& s = t->s;
  prepare(s);
  s.mcc.cylind = true;
  s.mcch.rxlbl = "R";
  s.mcc.privel = -1;
  s.mcc.vecmap = true;
  s.mcc.primap = -1;
  write4(s);
  const std::string listing = s.io.memory_text(Unit::Ovel);
  EXPECT_NE(listing.find("R-direction - interstitial pore velocity between R(I) and R(I+1) (m/s)"), std::string::npos);
  EXPECT_NE(listing.find("Z-direction - interstitial pore velocity between Z(K) and Z(K+1) (m/s)"), std::string::npos);
  EXPECT_EQ(listing.find("Y-direction"), std::string::npos);
  const Lines map = memory_lines(s, Unit::Vmap);
  ASSERT_EQ(map.size(), 5u);  // time, R name, 6 values, Z name, 6 values
  EXPECT_EQ(map[1], std::string(44, ' ') + "R-direction - interstitial pore velocity");
  EXPECT_EQ(map[3], std::string(44, ' ') + "Z-direction - interstitial pore velocity");
}

TEST_F(Write4, ZeroIntervalsAndNoVectorMapWriteNothing) {
  struct Row {
    real8 privel, primap;
    bool vecmap;
    bool listing, map;
  };
  const Row rows[] = {
      {0, -1, true, false, true},
      {-1, 0, true, true, false},  // a vector map needs an interval too
      {-1, -1, false, true, false},
      {0, 0, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.privel << " " << r.primap << " " << r.vecmap);
    // A fresh Sim for each row keeps the text of one case out of the emptiness checks of the next.
    auto t2 = make_tiny_sim();
    Sim& s2 = t2->s;
    prepare(s2);
    s2.mcc.timchg = 0;  // even at a change time
    s2.mcc.privel = r.privel;
    s2.mcc.primap = r.primap;
    s2.mcc.vecmap = r.vecmap;
    write4(s2);
    EXPECT_EQ(s2.io.memory_text(Unit::Ovel).empty(), !r.listing);
    EXPECT_EQ(s2.io.memory_text(Unit::Vmap).empty(), !r.map);
  }
}

TEST_F(Write4, EachOutputAdvancesItsOwnNextTime) {
  auto& mcc = s.mcc;
  s.mcv.deltim = 1;
  s.mcv.time = 10;
  mcc.privel = 10;
  mcc.timprvel = 10;
  mcc.primap = 5;
  mcc.vecmap = true;
  mcc.timprvmap = 10;
  mcc.timprpmap = 10;  // the contour maps' time is not this routine's
  write4(s);
  EXPECT_EQ(mcc.timprvel, 20);
  EXPECT_EQ(mcc.timprvmap, 15);
  EXPECT_EQ(mcc.timprpmap, 10);
  // The smallest due time after the update: timprpmap is still 10, below 15 and 20.
  EXPECT_EQ(mcc.timprtnxt, 10);
}

TEST_F(Write4, VectorMapTimeMovesWhenTheMapsAreOff) {
  auto& mcc = s.mcc;
  s.mcv.deltim = 1;
  s.mcv.time = 10;
  mcc.primap = 5;
  mcc.vecmap = false;
  // Stepped by primap to 10 + 5 = 15 although vecmap is false. Left at 10, it would be the minimum
  // that goes into timprtnxt.
  mcc.timprvmap = 10;
  mcc.timprpmap = 15;
  write4(s);
  EXPECT_EQ(s.io.memory_text(Unit::Vmap), "");
  EXPECT_EQ(mcc.timprvmap, 15);
  EXPECT_EQ(mcc.timprtnxt, 15);  // not the time just passed
}

TEST_F(Write4, MaskResetAndEarliestDueTimeFromTheFirstStepOn) {
  auto& mcc = s.mcc;
  mcc.timprgfb = 300;
  // Neither 1 nor -1, so a cell that the mask reset skipped would show.
  mcc.lprnt1.fill(7);
  s.mcb.ibc(4) = -1;
  mcc.timprtnxt = 42;
  // At step 0 the mask is rebuilt but timprtnxt keeps its 42. At step 1 it becomes the minimum of
  // the due times, 300 from timprgfb, whatever the current time is.
  s.mcv.itime = 0;
  write4(s);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(mcc.lprnt1(m), m == 4 ? -1 : 1) << m;
  EXPECT_EQ(mcc.timprtnxt, 42);
  s.mcv.itime = 1;
  write4(s);
  EXPECT_EQ(mcc.timprtnxt, 300);
}

}  // namespace
}  // namespace vorax::test
