#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/bc_cells.h"

namespace vorax {
namespace {

using test::clog_lines;
using test::first;
using test::ListBox;

// Node (1, 2, 3) of the 3 x 3 x 3 box at 1 m spacing: its exposed faces are
// -0.5 m^2 in x and +0.5 m^2 in z.
struct Leakage : ListBox {
  Leakage() { s().mcb.nlbc = 1; }
  void bed(int4 i, int4 j, int4 k, real8 perm, real8 thick, real8 elev, int4 segments = 0) {
    auto& mg2 = s().mg2;
    const int4 m = node(i, j, k);
    mg2.uklb(m) = perm;
    mg2.ubblb(m) = thick;
    mg2.uzelb(m) = elev;
    mg2.unrseg(m) = segments;
  }
};

TEST(Init2LeakageList, FactorOfTheExposedFacesAndTheLayerElevationForSideLeakage) {
  struct Case {
    int4 code;
    real8 area, elev;
  };
  const Case cases[] = {
      {303000000, 0.5 + 0.5, 2},  // x and z: the node's layer elevation, not the value read
      {3000000, 0.5, 7},          // z only: the value read
      {503000000, 0.5 + 0.5, 2},  // a 5 counts as leakage
      {305000000, 0.5 + 0.5, 2},
      {300000000, 0.5, 2},
  };
  for (const Case& c : cases) {
    Leakage b;
    b.code(1, 2, 3, c.code);
    b.bed(1, 2, 3, 4e-12, 2, 7);
    b.build();
    const auto& mcb = b.s().mcb;
    ASSERT_EQ(mcb.nlbc, 1) << c.code;
    EXPECT_EQ(mcb.mlbc(1), b.node(1, 2, 3));
    EXPECT_DOUBLE_EQ(mcb.klbc(1), c.area * 4e-12 / 2) << c.code;
    EXPECT_EQ(mcb.bblbc(1), 2.0);
    EXPECT_EQ(mcb.zelbc(1), c.elev) << c.code;
    EXPECT_EQ(mcb.nlseg(1), 1);
    EXPECT_EQ(mcb.lnz3, 2);
  }
}

TEST(Init2LeakageList, LeakageDigitsOfHeatOrSoluteMakeNoLeakageCell) {
  for (int4 code : {300000, 30000, 3000, 300, 30, 3, 500000}) {
    Leakage b;
    b.code(1, 2, 3, code);
    b.build();
    EXPECT_EQ(b.s().mcb.nlbc, 0) << code;
  }
}

// Cells crossed by river segments hold the sums of their segments' beds.
TEST(Init2LeakageList, RiverCellsTakeTheMeansAndComeLastInAscendingOrder) {
  Leakage b;
  b.code(3, 3, 3, 3000000);
  b.bed(3, 3, 3, (1 + 2 + 3) * 1e-12, 1 + 2 + 3, 3 + 4 + 5, 3);
  b.code(2, 2, 3, 3000000);
  b.bed(2, 2, 3, 1e-12, 1, 4, 1);
  b.code(1, 1, 3, 3000000);
  b.bed(1, 1, 3, 1e-12, 1, 9);
  b.code(2, 2, 1, 3000000);
  b.bed(2, 2, 1, 1e-12, 1, 9);
  b.build();
  const auto& mcb = b.s().mcb;
  ASSERT_EQ(mcb.nlbc, 4);
  EXPECT_EQ(first(mcb.mlbc, 4), (std::vector<int4>{b.node(2, 2, 1), b.node(1, 1, 3), b.node(2, 2, 3),
                                                   b.node(3, 3, 3)}));
  EXPECT_EQ(mcb.lnz3, 3);
  EXPECT_EQ(first(mcb.nlseg, 4), (std::vector<int4>{1, 1, 1, 3}));
  // The corner's top face is 0.25 m^2: the mean permeability 2e-12 over the
  // mean thickness 2.
  EXPECT_DOUBLE_EQ(mcb.klbc(4), 0.25 * 2e-12 / 2);
  EXPECT_EQ(mcb.bblbc(4), 2.0);
  EXPECT_EQ(mcb.zelbc(4), 4.0);
  EXPECT_EQ(mcb.zelbc(3), 4.0);
}

// The layer elevation divided by a segment count would mean nothing: such a
// cell carries the mean of its river beds.
TEST(Init2LeakageList, ARiverCellThatAlsoLeaksSidewaysKeepsTheRiverBedElevation) {
  Leakage b;
  b.code(1, 2, 3, 303000000);
  b.bed(1, 2, 3, 2e-12, 4, 9 + 11, 2);
  b.build();
  const auto& mcb = b.s().mcb;
  ASSERT_EQ(mcb.nlbc, 1);
  EXPECT_EQ(mcb.lnz3, 1);
  EXPECT_EQ(mcb.zelbc(1), 10.0);
  EXPECT_DOUBLE_EQ(mcb.klbc(1), 1.0 * 1e-12 / 2);
}

TEST(Init2LeakageList, ABedWithoutThicknessIsAnInputErrorWithFactorZero) {
  struct Case {
    real8 thick;
    int4 segments;
  };
  for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{0, 2}}) {
    Leakage b;
    b.code(2, 2, 3, 3000000);
    b.bed(2, 2, 3, 1e-12, c.thick, 5, c.segments);
    b.code(3, 2, 3, 3000000);
    b.bed(3, 2, 3, 1e-12, 1, 5);
    b.build();
    const auto& mcb = b.s().mcb;
    ASSERT_EQ(mcb.nlbc, 2);
    const int4 bad = c.segments ? 2 : 1;
    EXPECT_EQ(mcb.klbc(bad), 0.0) << c.thick;
    EXPECT_TRUE(std::isfinite(mcb.klbc(3 - bad)));
    EXPECT_GT(mcb.klbc(3 - bad), 0.0);
    EXPECT_TRUE(b.s().mcc.ierr(kFlagBedThickness));
    EXPECT_TRUE(b.s().mcc.errexi);
    const auto lines = clog_lines(b.s());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 56), "          INIT2 - Bed thickness of leakage cell         ");
    EXPECT_NE(lines[0].find(std::to_string(b.node(2, 2, 3)) + " is zero or less:"), std::string::npos) << lines[0];
  }
}

TEST(Init2LeakageList, TheInputArraysAreReleased) {
  Leakage b;
  b.code(2, 2, 3, 3000000);
  b.bed(2, 2, 3, 1e-12, 1, 5);
  b.build();
  const auto& mg2 = b.s().mg2;
  EXPECT_FALSE(mg2.unrseg.allocated());
  EXPECT_FALSE(mg2.uklb.allocated());
  EXPECT_FALSE(mg2.ubblb.allocated());
  EXPECT_FALSE(mg2.uzelb.allocated());
  const auto& mcb = b.s().mcb;
  for (const Array1<real8>* a : {&mcb.qflbc, &mcb.qhlbc, &mcb.qslbc, &mcb.sflb, &mcb.sfvlb, &mcb.shlb, &mcb.sslb,
                                 &mcb.clbc, &mcb.tlbc, &mcb.ccflb, &mcb.ccfvlb, &mcb.cchlb, &mcb.ccslb})
    EXPECT_EQ((*a)(1), 0.0);
}

}  // namespace
}  // namespace vorax
