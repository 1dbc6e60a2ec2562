#include <gtest/gtest.h>

#include <vector>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/bc_cells.h"

namespace vorax {
namespace {

using test::first;
using test::ListBox;

// Node (1, 3, 2) of the 3 x 3 x 3 box at 1 m spacing lies on the low x and
// the high y side: its exposed faces are -0.5 m^2 in x and +0.5 m^2 in y; in z
// the two halves balance and it keeps its 0.25 m^2 sum.
TEST(Init2FluxList, TheNamedDirectionsTakeTheExposedAreasWithTheirSigns) {
  struct Case {
    int4 code;
    bool x, y, z;
  };
  const Case cases[] = {
      {200020000, true, true, false},   // flow x, heat y
      {520000000, true, true, false},   // flux and leakage in x, flux in y
      {2000002, false, false, true},    // flow z and solute z: the same area once
      {222, true, true, true},          // solute in every direction
      {20000, false, true, false},      // heat y
  };
  for (const Case& c : cases) {
    ListBox b;
    b.code(1, 3, 2, c.code);
    const Init2Work& w = b.faces();
    const int4 m = b.node(1, 3, 2);
    ASSERT_EQ(w.arxbc(m), -0.5);
    ASSERT_EQ(w.arybc(m), 0.5);
    ASSERT_EQ(w.arzbc(m), 0.25);
    b.s().mcb.nfbc = 1;
    b.build();
    const auto& mcg = b.s().mcg;
    ASSERT_EQ(b.s().mcb.nfbc, 1) << c.code;
    EXPECT_EQ(b.s().mcb.mfbc(1), m);
    EXPECT_EQ(mcg.arxfbc(1), c.x ? -0.5 : 0.0) << c.code;
    EXPECT_EQ(mcg.aryfbc(1), c.y ? 0.5 : 0.0) << c.code;
    EXPECT_EQ(mcg.arzfbc(1), c.z ? 0.25 : 0.0) << c.code;
  }
}

// Column (3, 3) ends at layer 2: its cell (3, 3, 3) is inactive.
struct FreeSurfaceBox : ListBox {
  explicit FreeSurfaceBox(bool fresur) {
    s().mcb.fresur = fresur;
    s().mcb.ibc(node(3, 3, 3)) = -1;
    code(2, 2, 1, 2000000);    // flow z below the top: ordinary
    code(1, 1, 3, 2000000);    // flow z at the top: free surface
    code(1, 2, 3, 2000);       // heat z at the top: ordinary
    code(3, 3, 2, 2000000);    // flow z at the top of a shorter column: free surface
    code(2, 1, 3, 200000000);  // flow x at the top: ordinary
    code(3, 2, 3, 2002000);    // flow and heat z at the top: free surface
    s().mcb.nfbc = 1;
    build();
  }
};

TEST(Init2FluxList, FlowZFluxesAtTheTopOfTheirColumnsComeLastWithAFreeSurface) {
  FreeSurfaceBox b(true);
  const auto& mcb = b.s().mcb;
  const auto& mcg = b.s().mcg;
  const std::vector<int4> want = {b.node(2, 2, 1), b.node(2, 1, 3), b.node(1, 2, 3),
                                  b.node(3, 3, 2), b.node(1, 1, 3), b.node(3, 2, 3)};
  ASSERT_EQ(mcb.nfbc, 6);
  EXPECT_EQ(first(mcb.mfbc, 6), want);
  EXPECT_EQ(mcb.lnz2, 4);
  // The areas travel with their cells into the back part.
  const Init2Work& w = *b.w;
  for (int4 l = 1; l <= 6; ++l) {
    const int4 m = mcb.mfbc(l);
    const bool x = m == b.node(2, 1, 3);
    EXPECT_EQ(mcg.arxfbc(l), x ? w.arxbc(m) : 0.0) << l;
    EXPECT_EQ(mcg.arzfbc(l), x ? 0.0 : w.arzbc(m)) << l;
  }
}

TEST(Init2FluxList, WithoutAFreeSurfaceTheWholeListAscends) {
  FreeSurfaceBox b(false);
  const auto& mcb = b.s().mcb;
  ASSERT_EQ(mcb.nfbc, 6);
  EXPECT_EQ(first(mcb.mfbc, 6), (std::vector<int4>{5, 18, 19, 20, 22, 24}));
  EXPECT_EQ(mcb.lnz2, 7);
}

TEST(Init2FluxList, EveryCellAtTheFreeSurface) {
  ListBox b;
  b.s().mcb.fresur = true;
  b.code(3, 2, 3, 2000000);
  b.code(1, 1, 3, 2000000);
  b.s().mcb.nfbc = 1;
  b.build();
  EXPECT_EQ(first(b.s().mcb.mfbc, b.s().mcb.nfbc), (std::vector<int4>{19, 24}));
  EXPECT_EQ(b.s().mcb.lnz2, 1);
}

// The inflow density starts at the reference density, so that a period
// that gives none does not carry garbage into a mass balance; the volumetric
// rates start at 0 over their whole length.
TEST(Init2FluxList, InflowDensityAtTheReferenceAndRatesCleared) {
  ListBox b;
  b.code(1, 2, 2, 200000000);
  b.code(3, 2, 2, 200000000);
  b.faces();
  b.s().mg2.qfbcv.fill(7);
  b.s().mcb.nfbc = 1;
  b.build();
  const auto& mcb = b.s().mcb;
  ASSERT_EQ(mcb.nfbc, 2);
  for (int4 l = 1; l <= 2; ++l) {
    EXPECT_EQ(mcb.denfbc(l), 1000.0);
    for (const Array1<real8>* a : {&mcb.qffbc, &mcb.qhfbc, &mcb.qsfbc, &mcb.sffb, &mcb.sfvfb, &mcb.shfb, &mcb.ssfb,
                                   &mcb.tflx, &mcb.cflx, &mcb.ccffb, &mcb.ccfvfb, &mcb.cchfb, &mcb.ccsfb})
      EXPECT_EQ((*a)(l), 0.0);
  }
  for (real8 v : b.s().mg2.qfbcv) EXPECT_EQ(v, 0.0);
}

}  // namespace
}  // namespace vorax
