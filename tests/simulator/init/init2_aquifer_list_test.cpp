#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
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

constexpr real8 kTwoPi = 6.2831853071796;

struct Aquifer : ListBox {
  explicit Aquifer(const test::Box& box = {}, const std::vector<test::ZoneSpec>& zones = {}) : ListBox(box, zones) {
    s().mcb.naifc = 1;
  }
  real8 weight(int4 i, int4 j, int4 k) const { return t->s.mg2.uvaifc(node(i, j, k)); }
  std::vector<real8> coefficients() const { return first(t->s.mcb.vaifc, t->s.mcb.naifc); }
};

real8 sum(const std::vector<real8>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

TEST(Init2AquiferList, TheAngleBecomesAFractionOfTheCircle) {
  struct Case {
    real8 degrees, fraction;
  };
  for (const Case& c : {Case{0, 1}, Case{-30, 1}, Case{90, 0.25}, Case{360, 1}, Case{180, 0.5}}) {
    Aquifer b;
    b.s().mcb.angoar = c.degrees;
    b.build();
    EXPECT_EQ(b.s().mcb.angoar, c.fraction) << c.degrees;
  }
}

// 3 x 3 x 3 box at 1 m spacing, kxx 1e-12 and kzz 2e-12. The low x plane
// gets the low faces of the first elements, 0.25 m^2 per corner: (1, 2, 2)
// collects 1 m^2, the edge node (1, 1, 2) 0.5 m^2. The top plane gets the
// high faces of the last elements: (1, 2, 3) collects 0.5 m^2 in x and
// 0.5 m^2 in z. With apportionment factors 1, 1 and 2 the weights are 0.5, 1
// and 2 (0.5 + 0.5 * 2), 4.5 in all, times 1e-12.
TEST(Init2AquiferList, WeightsOfPermeabilityTimesFaceAreaNormalisedToOne) {
  Aquifer b;
  auto& mcb = b.s().mcb;
  b.s().mcp.kzz(1) = 2e-12;
  b.code(1, 2, 2, 400000000);
  b.code(1, 1, 2, 400000000);
  b.code(1, 2, 3, 404000000);
  b.s().mg2.uvaifc(b.node(1, 2, 3)) = 2;
  mcb.iaif = 1;
  mcb.aboar = 1e-9;
  mcb.poroar = 0.2;
  mcb.voar = 1e6;
  b.build();
  ASSERT_EQ(mcb.naifc, 3);
  EXPECT_EQ(first(mcb.maifc, 3), (std::vector<int4>{b.node(1, 1, 2), b.node(1, 2, 2), b.node(1, 2, 3)}));
  EXPECT_DOUBLE_EQ(b.weight(1, 1, 2), 0.5 / 4.5);
  EXPECT_DOUBLE_EQ(b.weight(1, 2, 2), 1 / 4.5);
  EXPECT_DOUBLE_EQ(b.weight(1, 2, 3), 3 / 4.5);
  EXPECT_DOUBLE_EQ(b.weight(1, 1, 2) + b.weight(1, 2, 2) + b.weight(1, 2, 3), 1);
  EXPECT_EQ(b.weight(2, 2, 2), 1.0);  // not a cell of the list: the factor as read
  // The pot aquifer's capacity (poroar bp + aboar) voar, shared by the weights.
  const real8 capacity = (0.2 * 4.4e-10 + 1e-9) * 1e6;
  EXPECT_DOUBLE_EQ(sum(b.coefficients()), capacity);
  EXPECT_DOUBLE_EQ(mcb.vaifc(1), capacity * 0.5 / 4.5);
  for (const Array1<real8>* a : {&mcb.qfaif, &mcb.qhaif, &mcb.qsaif, &mcb.sfaif, &mcb.sfvaif, &mcb.shaif,
                                 &mcb.ssaif, &mcb.caif, &mcb.paif, &mcb.taif, &mcb.wcaif, &mcb.ccfaif, &mcb.ccfvaif,
                                 &mcb.cchaif, &mcb.ccsaif})
    EXPECT_EQ(first(*a, 3), (std::vector<real8>{0, 0, 0}));
  EXPECT_FALSE(b.s().mg2.uvka.allocated());
  EXPECT_TRUE(b.s().mg2.uvaifc.allocated());
}

// Two zones one element wide in x, with kxx 1e-12 and 3e-12: each gives only
// its high x face. Node i = 1 gets nothing, i = 2 the first zone's face and
// i = 3 the second's.
TEST(Init2AquiferList, AZoneOneElementWideGivesOnlyItsHighFace) {
  Aquifer b({}, {{1, 2, 1, 3, 1, 3, 0.2, 1e-12}, {2, 3, 1, 3, 1, 3, 0.2, 3e-12}});
  for (int4 i = 1; i <= 3; ++i) b.code(i, 2, 2, 400000000);
  b.build();
  ASSERT_EQ(b.s().mcb.naifc, 3);
  EXPECT_EQ(b.weight(1, 2, 2), 0.0);
  EXPECT_DOUBLE_EQ(b.weight(2, 2, 2), 0.25);
  EXPECT_DOUBLE_EQ(b.weight(3, 2, 2), 0.75);
}

TEST(Init2AquiferList, TransientFunctionConstantsAndCoefficientsSumToTheAngle) {
  Aquifer b;
  auto& mcb = b.s().mcb;
  b.code(1, 2, 2, 400000000);
  b.code(1, 1, 2, 400000000);
  mcb.iaif = 2;
  mcb.koar = 1e-12;
  mcb.boar = 10;
  mcb.visoar = 1e-3;
  mcb.poroar = 0.2;
  mcb.aboar = 1e-9;
  mcb.rioar = 1000;
  mcb.angoar = 90;
  b.build();
  const real8 storage = 0.2 * 4.4e-10 + 1e-9;
  EXPECT_DOUBLE_EQ(mcb.f1aif, kTwoPi * 1e-12 * 10 / 1e-3);
  EXPECT_DOUBLE_EQ(mcb.ftdaif, 1e-12 / (storage * 1e-3 * 1e6));
  EXPECT_DOUBLE_EQ(mcb.f2aif, 1 / (storage * kTwoPi * 1e6 * 10));
  EXPECT_DOUBLE_EQ(sum(b.coefficients()), 0.25);
  EXPECT_DOUBLE_EQ(mcb.vaifc(1), 0.25 * 0.5 / 1.5);
}

// No face share or no apportionment: the cells take no part, with a warning,
// instead of 0 / 0.
TEST(Init2AquiferList, AZeroSumOfWeightsGivesZeroCoefficientsAndAWarning) {
  Aquifer b;
  b.code(1, 2, 2, 400000000);
  b.code(3, 2, 2, 400000000);
  b.s().mg2.uvaifc.fill(0);
  b.s().mcb.iaif = 2;
  b.build();
  const auto& mcb = b.s().mcb;
  ASSERT_EQ(mcb.naifc, 2);
  EXPECT_EQ(b.coefficients(), (std::vector<real8>{0, 0}));
  EXPECT_EQ(b.weight(1, 2, 2), 0.0);
  EXPECT_EQ(b.weight(3, 2, 2), 0.0);
  EXPECT_FALSE(b.s().mcc.errexi);
  EXPECT_EQ(clog_lines(b.s()), std::vector<std::string>{"          INIT2 - Aquifer-influence weights sum to zero; "
                                                        "every aquifer-influence coefficient is set to zero"});
}

TEST(Init2AquiferList, NoWarningWithoutCells) {
  Aquifer b;
  b.build();
  EXPECT_EQ(b.s().mcb.naifc, 0);
  EXPECT_TRUE(clog_lines(b.s()).empty());
}

// Radii 0.5, 1, 2 m, heights 0, 1, 2 m. The radial faces of the first element
// lie at its inner radius, those of the last element at its outer one, each
// split between the two nodes of the face: (1, 1, 2) collects 2 pi 0.5 kxx,
// (3, 1, 2) 2 pi 2 kxx, and (2, 1, 2), inside the zone, nothing.
TEST(Init2AquiferList, CylindricalRadialSharesAtTheInnerAndOuterRadius) {
  Aquifer b({.nx = 3, .ny = 1, .nz = 3, .cylind = true});
  b.s().mcn.x(1) = 0.5;
  b.s().mcn.x(3) = 2;
  for (int4 i = 1; i <= 3; ++i) b.code(i, 1, 2, 400000000);
  b.build();
  ASSERT_EQ(b.s().mcb.naifc, 3);
  EXPECT_DOUBLE_EQ(b.weight(1, 1, 2), 0.5 / 2.5);
  EXPECT_EQ(b.weight(2, 1, 2), 0.0);
  EXPECT_DOUBLE_EQ(b.weight(3, 1, 2), 2 / 2.5);
}

// The top faces of the last layer of elements, split at the mean radius
// rm(i): (1, 1, 3) takes pi (rm(1)^2 - x(1)^2), (2, 1, 3) the outer ring of
// the first element and the inner ring of the second.
TEST(Init2AquiferList, CylindricalZFacesSplitAtTheMeanRadius) {
  Aquifer b({.nx = 3, .ny = 1, .nz = 3, .cylind = true});
  b.s().mcn.x(1) = 0.5;
  b.s().mcn.x(3) = 2;
  b.code(1, 1, 3, 4000000);
  b.code(2, 1, 3, 4000000);
  b.build();
  const auto& rm = b.s().mcn.rm;
  const real8 inner = rm(1) * rm(1) - 0.25;
  const real8 ring = (1 - rm(1) * rm(1)) + (rm(2) * rm(2) - 1);
  EXPECT_DOUBLE_EQ(b.weight(1, 1, 3), inner / (inner + ring));
  EXPECT_DOUBLE_EQ(b.weight(2, 1, 3), ring / (inner + ring));
}

}  // namespace
}  // namespace vorax
