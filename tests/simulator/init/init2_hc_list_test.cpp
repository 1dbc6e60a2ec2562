/*
 * Checks how init2 turns cell codes and one outer node grid into the heat-conduction list: the
 * difference coefficients a1hc to a3hc, the factor karhc, the diffusivity dthhc and the zeroed
 * sums. Each test fills a fresh ListBox, sets nhcbc, calls build() and reads the results back from
 * mcb, so all input has to be in place before build().
 */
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

// An outer grid of the given node distances.
void set_grid(Sim& s, const std::vector<real8>& z) {
  auto& mcb = s.mcb;
  // The allocation and the loop both take their length from nhcn, so it is set first; z counts
  // from 0, zhcbc from 1.
  mcb.nhcn = static_cast<int4>(z.size());
  mcb.zhcbc.allocate(mcb.nhcn);
  for (int4 j = 1; j <= mcb.nhcn; ++j) mcb.zhcbc(j) = z[j - 1];
}

TEST(Init2HcList, UniformSpacingGivesTheSecondDifferenceInTheMiddleRow) {
  ListBox b;
  set_grid(b.s(), {0, 0.5, 1});
  b.code(2, 2, 3, 4000);
  b.s().mcb.nhcbc = 1;
  b.build();
  const auto& mcb = b.s().mcb;
  // Both spacings are 0.5, so each outer coefficient is 2 / (0.5 * 1) = 4 and the middle one is
  // their sum, 8. The first and last rows have no neighbour on one side and stay 0.
  EXPECT_EQ(first(mcb.a1hc, 3), (std::vector<real8>{0, 4, 0}));
  EXPECT_EQ(first(mcb.a2hc, 3), (std::vector<real8>{0, 8, 0}));
  EXPECT_EQ(first(mcb.a3hc, 3), (std::vector<real8>{0, 4, 0}));
  EXPECT_EQ(mcb.thcbc.size(), 3);
  EXPECT_EQ(mcb.tphcbc.size(), 3);
}

TEST(Init2HcList, UnevenSpacing) {
  ListBox b;
  set_grid(b.s(), {0, 1, 3, 6});
  b.code(2, 2, 3, 4000);
  b.s().mcb.nhcbc = 1;
  b.build();
  const auto& mcb = b.s().mcb;
  // Row 2: 2 / (1 * 3) and 2 / (2 * 3); row 3: 2 / (2 * 5) and 2 / (3 * 5).
  const real8 want1[] = {0, 2.0 / 3, 0.2, 0}, want3[] = {0, 1.0 / 3, 2.0 / 15, 0};
  for (int4 j = 1; j <= 4; ++j) {
    EXPECT_DOUBLE_EQ(mcb.a1hc(j), want1[j - 1]) << j;
    EXPECT_DOUBLE_EQ(mcb.a3hc(j), want3[j - 1]) << j;
    EXPECT_DOUBLE_EQ(mcb.a2hc(j), want1[j - 1] + want3[j - 1]) << j;
  }
}

// Node (1, 2, 3) of the 3 x 3 x 3 box at 1 m spacing exposes -0.5 m^2 in x
// and 0.5 m^2 in z; in y its sides balance and it keeps its 0.25 m^2 sum.
// The areas add as magnitudes.
TEST(Init2HcList, CoefficientOfTheConductionFacesAndTheDiffusivityPerCell) {
  struct Case {
    int4 code;
    real8 area;
  };
  // In nine-digit form the fourth, fifth and sixth digits select x, y and z: 444000 gives 0.5 +
  // 0.25 + 0.5 = 1.25, where signed areas would give only 0.25.
  const Case cases[] = {{404000, 1.0}, {400000, 0.5}, {4000, 0.5}, {40000, 0.25}, {444000, 1.25}};
  for (const Case& c : cases) {
    ListBox b;
    b.code(1, 2, 3, c.code);
    b.s().mg2.ukhcbc(b.node(1, 2, 3)) = 2.5;
    b.s().mg2.udthhc(b.node(1, 2, 3)) = 1e-6;
    b.s().mcb.nhcbc = 1;
    b.build();
    const auto& mcb = b.s().mcb;
    ASSERT_EQ(mcb.nhcbc, 1) << c.code;
    EXPECT_EQ(mcb.karhc(1), c.area * 2.5) << c.code;
    EXPECT_EQ(mcb.dthhc(1), 1e-6);
    EXPECT_EQ(mcb.qhcbc(1), 0.0);
    EXPECT_EQ(mcb.cchhcb(1), 0.0);
    EXPECT_EQ(mcb.shhcb(1), 0.0);
  }
}

TEST(Init2HcList, AFourInAFlowOrSolutePositionIsNoConductionCell) {
  for (int4 code : {400000000, 40000000, 4000000, 400, 40, 4}) {
    ListBox b;
    b.code(1, 2, 3, code);
    b.s().mcb.nhcbc = 1;
    b.build();
    // The count given as 1 is replaced by the number of cells found.
    EXPECT_EQ(b.s().mcb.nhcbc, 0) << code;
  }
}

TEST(Init2HcList, CoincidentNodesAreAnInputErrorAndLeaveNoInfiniteRow) {
  ListBox b;
  // The zero spacing between nodes 2 and 3 is a divisor in both inner rows.
  set_grid(b.s(), {0, 1, 1, 2});
  b.code(2, 2, 3, 4000);
  b.s().mcb.nhcbc = 1;
  b.build();
  const auto& mcb = b.s().mcb;
  EXPECT_TRUE(b.s().mcc.ierr(kFlagHeatConductionNodes));
  EXPECT_TRUE(b.s().mcc.errexi);
  for (int4 j = 1; j <= 4; ++j) {
    EXPECT_TRUE(std::isfinite(mcb.a1hc(j))) << j;
    EXPECT_TRUE(std::isfinite(mcb.a2hc(j))) << j;
    EXPECT_TRUE(std::isfinite(mcb.a3hc(j))) << j;
  }
  EXPECT_EQ(clog_lines(b.s()),
            std::vector<std::string>{
                "          INIT2 - Heat-conduction grid nodes   2 and   3 coincide at  1.000000E+00 m from the boundary"});
}

}  // namespace
}  // namespace vorax
