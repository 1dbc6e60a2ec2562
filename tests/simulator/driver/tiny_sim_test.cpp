/*
 * Checks the small simulator state that make_tiny_sim builds, so that a wrong default shows up
 * here and not only in the tests that rely on it. Each test builds its own instance and reads back
 * its cell counts, zone mask, initial fields or captured terminal text.
 */
#include <gtest/gtest.h>

#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {
namespace {

TEST(TinySim, CountsForOddAndEvenNodeCounts) {
  struct Row {
    TinyGrid g;
    // nxyzh is half the cell count rounded up: 27 cells give 14, 7 give 4.
    int4 nxy, nxyz, nxyzh;
  };
  const Row rows[] = {
      {{3, 2, 2}, 6, 12, 6},
      {{3, 3, 3}, 9, 27, 14},
      {{7, 1, 1}, 7, 7, 4},
      {{8, 1, 1}, 8, 8, 4},
  };
  for (const Row& r : rows) {
    const auto t = make_tiny_sim(r.g);
    const Mcg& mcg = t->s.mcg;
    EXPECT_EQ(mcg.nxy, r.nxy);
    EXPECT_EQ(mcg.nxyz, r.nxyz);
    EXPECT_EQ(mcg.nxyzh, r.nxyzh) << r.nxyz;
    // Numbering starts at 1, so the far corner cell carries the total count.
    EXPECT_EQ(mcg.cellno(r.g.nx, r.g.ny, r.g.nz), r.nxyz);
  }
}

TEST(TinySim, ZoneMaskHasAFalseBorder) {
  const auto t = make_tiny_sim();
  const Mcg& mcg = t->s.mcg;
  ASSERT_EQ(mcg.xd_mask.lbound(1), 0);
  ASSERT_EQ(mcg.xd_mask.ubound(3), mcg.nz + 1);
  int4 inside = 0;
  // The mask reaches one index beyond the grid on both sides, hence 0 to n + 1.
  for (int4 k = 0; k <= mcg.nz + 1; ++k)
    for (int4 j = 0; j <= mcg.ny + 1; ++j)
      for (int4 i = 0; i <= mcg.nx + 1; ++i) {
        const bool border = i == 0 || j == 0 || k == 0 || i == mcg.nx + 1 || j == mcg.ny + 1 || k == mcg.nz + 1;
        EXPECT_EQ(mcg.xd_mask(i, j, k), !border) << i << j << k;
        inside += mcg.xd_mask(i, j, k) ? 1 : 0;
      }
  EXPECT_EQ(inside, mcg.nxyz);
  EXPECT_EQ(mcg.i2z(1), mcg.nx);
  EXPECT_EQ(mcg.k2z(1), mcg.nz);
}

TEST(TinySim, StateIsHydrostaticAndConsistent) {
  const auto t = make_tiny_sim();
  const Sim& s = t->s;
  const int4 top = s.mcg.cellno(2, 1, s.mcg.nz);
  const int4 bottom = s.mcg.cellno(2, 1, 1);
  EXPECT_EQ(s.mcv.p(top), 0);
  // With zero pressure at the top node, this product holds only while the default grid has two
  // layers, one spacing apart.
  EXPECT_DOUBLE_EQ(s.mcv.p(bottom), 1000 * 9.80665 * kDz);
  EXPECT_GT(s.mcv.den(bottom), s.mcv.den(top));
  EXPECT_EQ(s.mcv.dp.lbound(), 0);
  EXPECT_EQ(s.mcv.dp(0), 0);
  EXPECT_EQ(s.mcv.frac(bottom), 1);
  EXPECT_EQ(s.mcb.ibc.size(), s.mcg.nxyz);
  // Node 1 lies at x = 0, so nx nodes span nx - 1 spacings.
  EXPECT_EQ(s.mcn.x(s.mcg.nx), kDx * (s.mcg.nx - 1));
  EXPECT_EQ(s.mcp.cnvt2, 0);
  EXPECT_EQ(s.mcp.cnvpi, 1);
  EXPECT_EQ(s.mcch.unitl.view(), "m ");
  EXPECT_FALSE(s.mg3.pnp.allocated());
  EXPECT_FALSE(s.mcs.cin.allocated());
}

TEST(TinySim, TerminalIsInjected) {
  const auto t = make_tiny_sim();
  t->s.term.list("hello");
  // Terminal output gains a leading blank and a newline.
  EXPECT_EQ(t->terminal_out.str(), " hello\n");
}

}  // namespace
}  // namespace vorax::test
