#include <gtest/gtest.h>

#include <vector>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/bc_cells.h"

namespace vorax {
namespace {

using test::first;
using test::ListBox;

TEST(Init2EtList, OnlyASevenInTheFlowZPositionMakesAnEvapotranspirationCell) {
  int4 code = 700000000;
  for (int p = 1; p <= 9; ++p, code /= 10) {
    ListBox b;
    b.code(2, 2, 3, code);
    b.s().mcb.netbc = 1;
    b.build();
    EXPECT_EQ(b.s().mcb.netbc, p == 3 ? 1 : 0) << p;
  }
}

// The bottom cell (2, 2, 1) of the 3 x 3 x 3 box at 1 m spacing exposes
// -1 m^2 downward; the top cell (1, 1, 3) +0.25 m^2 upward.
TEST(Init2EtList, DepthElevationAndTheSignedTopAreaPerCell) {
  ListBox b;
  auto& mg2 = b.s().mg2;
  b.code(1, 1, 3, 207000000);  // also a flux cell in x
  b.code(2, 2, 1, 7000000);
  mg2.ubetb(b.node(1, 1, 3)) = 1.5;
  mg2.ulsetb(b.node(1, 1, 3)) = 2.5;
  mg2.ubetb(b.node(2, 2, 1)) = 3;
  mg2.ulsetb(b.node(2, 2, 1)) = 4;
  b.s().mcb.netbc = 9;
  b.s().mcb.nfbc = 1;
  b.build();
  const auto& mcb = b.s().mcb;
  ASSERT_EQ(mcb.netbc, 2);
  EXPECT_EQ(first(mcb.metbc, 2), (std::vector<int4>{b.node(2, 2, 1), b.node(1, 1, 3)}));
  EXPECT_EQ(first(mcb.betbc, 2), (std::vector<real8>{3, 1.5}));
  EXPECT_EQ(first(mcb.zlsetb, 2), (std::vector<real8>{4, 2.5}));
  EXPECT_EQ(first(b.s().mcg.arzetb, 2), (std::vector<real8>{-1, 0.25}));
  EXPECT_EQ(first(mcb.mfbc, mcb.nfbc), (std::vector<int4>{b.node(1, 1, 3)}));
  for (const Array1<real8>* a : {&mcb.qfetbc, &mcb.qhetbc, &mcb.qsetbc, &mcb.sfetb, &mcb.sfvetb, &mcb.shetb,
                                 &mcb.ssetb, &mcb.qetbc, &mcb.ccfetb, &mcb.ccfvetb, &mcb.cchetb, &mcb.ccsetb})
    EXPECT_EQ(first(*a, 2), (std::vector<real8>{0, 0}));
  // The parameters stay for the closing stage to release.
  EXPECT_TRUE(b.s().mg2.ubetb.allocated());
  EXPECT_TRUE(b.s().mg2.ulsetb.allocated());
}

}  // namespace
}  // namespace vorax
