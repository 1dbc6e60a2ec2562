#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "common/grid/grid.h"
#include "simulator/model/solver_tables.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

struct Grid {
  int4 nx, ny, nz;
};

// The grid counts and the solver tables in the shapes and fills of the
// initialisation, then the ordering.
void run_reordr(Sim& s, Grid g, int4 slmeth, int4 idir = 1) {
  auto& mcg = s.mcg;
  auto& mcs = s.mcs;
  mcg.nx = g.nx;
  mcg.ny = g.ny;
  mcg.nz = g.nz;
  mcg.nxy = g.nx * g.ny;
  mcg.nxyz = mcg.nxy * g.nz;
  mcg.nxyzh = (mcg.nxyz + mcg.nxyz % 2) / 2;
  mcs.ind.allocate(mcg.nxyz);
  mcs.mrno.allocate(mcg.nxyz);
  mcs.mord.allocate(mcg.nxyz);
  mcs.ci.allocate(6, mcg.nxyz);
  mcs.cir.allocate(19, mcg.nxyzh);
  mcs.cirh.allocate(10, mcg.nxyzh);
  mcs.cirl.allocate(10, mcg.nxyzh);
  if (slmeth == 1) {
    mcs.ip1.allocate(mcg.nxyzh);
    mcs.ip1r.allocate(mcg.nxyzh);
    mcs.ipenv.allocate(mcg.nxyzh + 2);
  }
  mcs.idir = idir;
  reordr(s, slmeth);
}

struct Cell {
  int4 i, j, k;
};

Cell cell_of(const Sim& s, int4 n) {
  Cell c{};
  mtoijk(n, c.i, c.j, c.k, s.mcg.nx, s.mcg.ny);
  return c;
}

bool red(const Cell& c) { return (c.i + c.j + c.k) % 2 == 1; }

// Natural node of each row.
std::vector<int4> node_of_row(const Sim& s) {
  std::vector<int4> node(s.mcg.nxyz + 1, 0);
  for (int4 n = 1; n <= s.mcg.nxyz; ++n) node[s.mcs.mrno(n)] = n;
  return node;
}

// Offsets of the 19 positions of a reduced row, as (di, dj, dk).
constexpr std::array<std::array<int, 3>, 20> kOffsets = {{
    {0, 0, 0},   {0, 0, -2}, {0, -1, -1}, {-1, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, -2, 0},
    {-1, -1, 0}, {1, -1, 0}, {-2, 0, 0},  {0, 0, 0},   {2, 0, 0},  {-1, 1, 0}, {1, 1, 0},
    {0, 2, 0},   {0, -1, 1}, {-1, 0, 1},  {1, 0, 1},   {0, 1, 1},  {0, 0, 2},
}};
constexpr std::array<std::array<int, 3>, 7> kDirections = {{
    {0, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
}};

// Row of the cell at an offset from natural node n, 0 outside the grid.
int4 row_at(const Sim& s, int4 n, const std::array<int, 3>& d) {
  const Cell c = cell_of(s, n);
  const int4 i = c.i + d[0], j = c.j + d[1], k = c.k + d[2];
  if (i < 1 || i > s.mcg.nx || j < 1 || j > s.mcg.ny || k < 1 || k > s.mcg.nz) return 0;
  return s.mcs.mrno(s.mcg.cellno(i, j, k));
}

const Grid kGrids[] = {{3, 2, 2}, {2, 2, 1}, {1, 1, 5}, {4, 1, 3}, {1, 1, 1}, {5, 4, 3},
                       {2, 3, 4}, {1, 6, 1}, {4, 3, 2}, {3, 3, 3}, {6, 1, 1}, {2, 5, 3}};

struct Method {
  int4 slmeth, idir;
};

std::vector<Method> all_setups() {
  std::vector<Method> v{{1, 0}};
  for (int4 m : {3, 5})
    for (int4 d = 1; d <= 6; ++d) v.push_back({m, d});
  return v;
}

// ---------------------------------------------------------------------------
// Worked orderings on a 4 x 3 x 2 grid, mord listed row by row (i = 1..4).

TEST(ReordrTest, D4OrderingOfTheWorkedGrid) {
  test::TestSim t;
  run_reordr(t.s, {4, 3, 2}, 1);
  EXPECT_EQ(t.s.mcs.idir, 1);
  const int4 want[] = {1, 15, 6, 21, 14, 5, 20, 11, 4, 19, 10, 24, 13, 3, 18, 9, 2, 17, 8, 23, 16, 7, 22, 12};
  for (int4 p = 1; p <= 24; ++p) EXPECT_EQ(t.s.mcs.mord(p), want[p - 1]) << p;
  EXPECT_EQ(t.s.mcs.nrn, 12);
  EXPECT_EQ(t.s.mcs.nbn, 12);
  EXPECT_EQ(t.s.mcs.nd4n, 24);
}

TEST(ReordrTest, ZigZagOrderingOfTheWorkedGrid) {
  test::TestSim t;
  run_reordr(t.s, {4, 3, 2}, 5, 1);
  const int4 want[] = {1, 14, 5, 20, 15, 4, 19, 8, 2, 16, 9, 23, 13, 6, 21, 7, 3, 18, 10, 22, 17, 11, 24, 12};
  for (int4 p = 1; p <= 24; ++p) EXPECT_EQ(t.s.mcs.mord(p), want[p - 1]) << p;
  EXPECT_EQ(t.s.mcs.nrn, 12);
  EXPECT_EQ(t.s.mcs.nbn, 12);
  EXPECT_EQ(t.s.mcs.nd4n, 24);
}

TEST(ReordrTest, RedBlackOrderingOfTheWorkedGrid) {
  test::TestSim t;
  t.s.mcs.nd4n = -7;  // not the red-black ordering's to set
  run_reordr(t.s, {4, 3, 2}, 3, 1);
  EXPECT_EQ(t.s.mcs.nrn, 12);
  EXPECT_EQ(t.s.mcs.nbn, 12);
  EXPECT_EQ(t.s.mcs.nd4n, -7);
  for (int4 p = 1; p <= 24; ++p) {
    const Cell c = cell_of(t.s, p);  // idir 1: the sweep is the natural order
    EXPECT_EQ(t.s.mcs.mord(p), (p + 1) / 2 + (red(c) ? 0 : 12)) << p;
  }
}

TEST(ReordrTest, SweepPositionsFollowTheDirection) {
  // idir 4 on 3 x 2 x 2: the sweep runs j fastest, then k, then i.
  test::TestSim t;
  run_reordr(t.s, {3, 2, 2}, 3, 4);
  const int4 want[] = {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12};
  for (int4 p = 1; p <= 12; ++p) EXPECT_EQ(t.s.mcs.ind(p), want[p - 1]) << p;
}

TEST(ReordrTest, DirectSolverChoosesTheLongestAxisFirst) {
  struct Case {
    Grid g;
    int4 idir;
  };
  const Case cases[] = {{{5, 5, 5}, 1},  {{10, 20, 5}, 3}, {{3, 4, 9}, 6}, {{5, 5, 9}, 5},
                        {{20, 5, 10}, 2}, {{3, 9, 4}, 4},  {{4, 9, 3}, 3}};
  for (const Case& c : cases) {
    test::TestSim t;
    run_reordr(t.s, c.g, 1, 6);  // the input value does not count for method 1
    EXPECT_EQ(t.s.mcs.idir, c.idir) << c.g.nx << "x" << c.g.ny << "x" << c.g.nz;
  }
}

TEST(ReordrTest, IterativeSolversKeepTheInputDirection) {
  for (int4 m : {3, 5})
    for (int4 d = 1; d <= 6; ++d) {
      test::TestSim t;
      run_reordr(t.s, {3, 2, 2}, m, d);
      EXPECT_EQ(t.s.mcs.idir, d);
    }
}

TEST(ReordrTest, DirectionOutsideItsRangeIsRefused) {
  for (int4 d : {0, 7}) {
    test::TestSim t;
    EXPECT_THROW(run_reordr(t.s, {3, 2, 2}, 3, d), std::invalid_argument);
  }
}

TEST(ReordrTest, OneCellHasOneRedRowAndNoBlackRow) {
  for (const Method& su : all_setups()) {
    test::TestSim t;
    run_reordr(t.s, {1, 1, 1}, su.slmeth, su.idir);
    EXPECT_EQ(t.s.mcs.nrn, 1);
    EXPECT_EQ(t.s.mcs.nbn, 0);
    EXPECT_EQ(t.s.mcs.mrno(1), 1);
    if (su.slmeth == 1) {
      EXPECT_EQ(t.s.mcs.ipenv(1), 1);
    }
  }
}

// ---------------------------------------------------------------------------
// Properties over many grids and every method and direction.

TEST(ReordrTest, OrderingsArePermutationsWithRedRowsFirst) {
  for (const Grid& g : kGrids)
    for (const Method& su : all_setups()) {
      test::TestSim t;
      run_reordr(t.s, g, su.slmeth, su.idir);
      const auto& mcs = t.s.mcs;
      const int4 n = t.s.mcg.nxyz;
      SCOPED_TRACE(::testing::Message() << g.nx << "x" << g.ny << "x" << g.nz << " method " << su.slmeth
                                        << " idir " << mcs.idir);
      std::set<int4> rows, nodes;
      int4 reds = 0;
      for (int4 p = 1; p <= n; ++p) {
        rows.insert(mcs.mord(p));
        nodes.insert(mcs.ind(p));
        EXPECT_EQ(mcs.mrno(mcs.ind(p)), mcs.mord(p));
      }
      for (int4 m = 1; m <= n; ++m) {
        const int4 r = mcs.mrno(m);
        ASSERT_TRUE(r >= 1 && r <= n);
        // Red rows first, then black.
        EXPECT_EQ(r <= mcs.nrn, red(cell_of(t.s, m))) << "node " << m;
        if (red(cell_of(t.s, m))) ++reds;
      }
      EXPECT_EQ(rows.size(), static_cast<std::size_t>(n));
      EXPECT_EQ(nodes.size(), static_cast<std::size_t>(n));
      EXPECT_EQ(*rows.begin(), 1);
      EXPECT_EQ(*rows.rbegin(), n);
      EXPECT_EQ(mcs.nrn, reds);
      EXPECT_EQ(mcs.nrn + mcs.nbn, n);
      if (su.slmeth != 3) {
        EXPECT_EQ(mcs.nd4n, n);
      }
    }
}

// The sweep coordinates of natural cell (i, j, k) for a direction.
std::array<int4, 3> sweep_of(int4 idir, const Cell& c) {
  switch (idir) {
    case 1: return {c.i, c.j, c.k};
    case 2: return {c.i, c.k, c.j};
    case 3: return {c.j, c.i, c.k};
    case 4: return {c.j, c.k, c.i};
    case 5: return {c.k, c.i, c.j};
    default: return {c.k, c.j, c.i};
  }
}

TEST(ReordrTest, D4OrderingsNumberByDiagonalPlanes) {
  for (const Grid& g : kGrids)
    for (const Method& su : all_setups()) {
      if (su.slmeth == 3) continue;
      test::TestSim t;
      run_reordr(t.s, g, su.slmeth, su.idir);
      const auto node = node_of_row(t.s);
      SCOPED_TRACE(::testing::Message() << g.nx << "x" << g.ny << "x" << g.nz << " method " << su.slmeth
                                        << " idir " << t.s.mcs.idir);
      // Within each colour the plane i1 + i2 + i3 never decreases with the row;
      // for the direct ordering a plane goes line by line, i3 descending, and
      // along a line i2 descends.
      for (int4 r = 2; r <= t.s.mcg.nxyz; ++r) {
        if (r == t.s.mcs.nrn + 1) continue;
        const auto a = sweep_of(t.s.mcs.idir, cell_of(t.s, node[r - 1]));
        const auto b = sweep_of(t.s.mcs.idir, cell_of(t.s, node[r]));
        const int4 sa = a[0] + a[1] + a[2], sb = b[0] + b[1] + b[2];
        EXPECT_LE(sa, sb) << "row " << r;
        if (su.slmeth == 1 && sa == sb) {
          EXPECT_GE(a[2], b[2]) << "row " << r;
          if (a[2] == b[2]) {
            EXPECT_EQ(b[1], a[1] - 1) << "row " << r;
          }
        }
      }
    }
}

TEST(ReordrTest, NeighbourRowsInNaturalDirections) {
  for (const Grid& g : kGrids)
    for (const Method& su : all_setups()) {
      test::TestSim t;
      run_reordr(t.s, g, su.slmeth, su.idir);
      const auto& mcs = t.s.mcs;
      const auto node = node_of_row(t.s);
      SCOPED_TRACE(::testing::Message() << g.nx << "x" << g.ny << "x" << g.nz << " method " << su.slmeth);
      for (int4 r = 1; r <= t.s.mcg.nxyz; ++r) {
        for (int d = 1; d <= 6; ++d) {
          const int4 c = mcs.ci(d, r);
          EXPECT_EQ(c, row_at(t.s, node[r], kDirections[d])) << "row " << r << " slot " << d;
          if (c == 0) continue;
          EXPECT_EQ(mcs.ci(7 - d, c), r) << "row " << r << " slot " << d;
          // No two face neighbours share a colour.
          EXPECT_NE(r <= mcs.nrn, c <= mcs.nrn) << "row " << r << " slot " << d;
        }
      }
    }
}

TEST(ReordrTest, FaceIOneHasNoIMinusNeighbourEvenWhenTheNodeBeforeExists) {
  test::TestSim t;
  run_reordr(t.s, {3, 2, 2}, 1);
  const int4 n = t.s.mcg.cellno(1, 2, 1);  // node 4; node 3 ends the line before
  EXPECT_EQ(t.s.mcs.ci(3, t.s.mcs.mrno(n)), 0);
  EXPECT_EQ(t.s.mcs.ci(4, t.s.mcs.mrno(n)), t.s.mcs.mrno(n + 1));
}

TEST(ReordrTest, InactiveCellsTakePartLikeAnyOther) {
  // The ordering works on the whole grid; activity is for the neighbour table.
  test::TestSim a, b;
  b.s.mcb.ibc.allocate(12, 0);
  for (int4 m : {2, 5, 11}) b.s.mcb.ibc(m) = -1;
  run_reordr(a.s, {3, 2, 2}, 5, 2);
  run_reordr(b.s, {3, 2, 2}, 5, 2);
  for (int4 m = 1; m <= 12; ++m) {
    EXPECT_EQ(a.s.mcs.mrno(m), b.s.mcs.mrno(m));
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(a.s.mcs.ci(d, m), b.s.mcs.ci(d, m));
  }
}

// ---------------------------------------------------------------------------
// The reduced black system, built densely from a random 7-point matrix.

using Dense = std::vector<std::vector<real8>>;

// R = D_b - A_br D_r^-1 A_rb over black indices, from va by rows; va has a
// random pattern: each coupling is zero with probability 1/4.
Dense reduced_matrix(const Sim& s, std::mt19937& rng) {
  const auto& mcs = s.mcs;
  const int4 n = s.mcg.nxyz;
  std::uniform_real_distribution<real8> off(-1.0, -0.1);
  std::bernoulli_distribution keep(0.75);
  Array2<real8> va;
  va.allocate(7, n);
  for (int4 r = 1; r <= n; ++r) {
    real8 sum = 0;
    for (int d = 1; d <= 6; ++d)
      if (mcs.ci(d, r) > 0 && keep(rng)) {
        va(d, r) = off(rng);
        sum += std::abs(va(d, r));
      }
    va(7, r) = sum + 1.0;
  }
  Dense rm(mcs.nbn + 1, std::vector<real8>(mcs.nbn + 1, 0.0));
  for (int4 ib = 1; ib <= mcs.nbn; ++ib) rm[ib][ib] = va(7, mcs.nrn + ib);
  for (int4 r = 1; r <= mcs.nrn; ++r)
    for (int k = 1; k <= 6; ++k) {
      const int4 bk = mcs.ci(k, r);
      if (bk <= 0) continue;
      for (int l = 1; l <= 6; ++l) {
        const int4 bl = mcs.ci(l, r);
        if (bl <= 0) continue;
        rm[bk - mcs.nrn][bl - mcs.nrn] -= va(7 - k, bk) * va(l, r) / va(7, r);
      }
    }
  return rm;
}

TEST(ReordrTest, EnvelopeHoldsTheReducedMatrixAndItsFactors) {
  std::mt19937 rng(20240611);
  for (const Grid& g : kGrids) {
    test::TestSim t;
    run_reordr(t.s, g, 1);
    const auto& mcs = t.s.mcs;
    const int4 nb = mcs.nbn;
    SCOPED_TRACE(::testing::Message() << g.nx << "x" << g.ny << "x" << g.nz);
    ASSERT_EQ(mcs.ipenv(1), 1);
    for (int4 ib = 1; ib <= nb; ++ib) EXPECT_LE(mcs.ipenv(ib), mcs.ipenv(ib + 1));
    if (nb >= 1) {
      EXPECT_EQ(mcs.ipenv(2), 1);  // the first black row has an empty envelope
    }
    auto width = [&](int4 ib) { return mcs.ipenv(ib + 1) - mcs.ipenv(ib); };

    // Structurally the envelope starts at the first column that couples.
    const auto node = node_of_row(t.s);
    for (int4 ib = 1; ib <= nb; ++ib) {
      int4 first = ib;
      for (int q = 1; q <= 19; ++q) {
        const int4 c = row_at(t.s, node[mcs.nrn + ib], kOffsets[q]);
        if (c > 0) first = std::min(first, c - mcs.nrn);
      }
      EXPECT_EQ(width(ib), ib - first) << "black row " << ib;
    }

    for (int trial = 0; trial < 5; ++trial) {
      Dense a = reduced_matrix(t.s, rng);
      for (int4 i = 1; i <= nb; ++i)
        for (int4 j = 1; j < i; ++j) {
          if (j >= i - width(i)) continue;
          EXPECT_EQ(a[i][j], 0.0) << "lower (" << i << "," << j << ")";
          EXPECT_EQ(a[j][i], 0.0) << "upper (" << j << "," << i << ")";
        }
      // Dense LU without pivoting: every fill entry stays inside the envelope.
      for (int4 kk = 1; kk <= nb; ++kk)
        for (int4 i = kk + 1; i <= nb; ++i) {
          if (a[i][kk] == 0.0) continue;
          a[i][kk] /= a[kk][kk];
          for (int4 j = kk + 1; j <= nb; ++j) a[i][j] -= a[i][kk] * a[kk][j];
        }
      for (int4 i = 1; i <= nb; ++i)
        for (int4 j = 1; j < i - width(i); ++j) {
          EXPECT_EQ(a[i][j], 0.0) << "L (" << i << "," << j << ")";
          EXPECT_EQ(a[j][i], 0.0) << "U (" << j << "," << i << ")";
        }
    }
  }
}

TEST(ReordrTest, NineteenPointListsMatchTheReducedCouplings) {
  std::mt19937 rng(7);
  for (const Grid& g : kGrids)
    for (const Method& su : all_setups()) {
      if (su.slmeth == 1) continue;
      test::TestSim t;
      run_reordr(t.s, g, su.slmeth, su.idir);
      const auto& mcs = t.s.mcs;
      const int4 nb = mcs.nbn;
      const auto node = node_of_row(t.s);
      SCOPED_TRACE(::testing::Message() << g.nx << "x" << g.ny << "x" << g.nz << " method " << su.slmeth
                                        << " idir " << su.idir);
      const Dense a = reduced_matrix(t.s, rng);
      for (int4 ib = 1; ib <= nb; ++ib) {
        std::vector<int> lower, upper;
        std::set<int4> columns;
        for (int q = 1; q <= 19; ++q) {
          const int4 c = mcs.cir(q, ib);
          // The column at the position's offset, by geometry.
          const int4 row = row_at(t.s, node[mcs.nrn + ib], kOffsets[q]);
          EXPECT_EQ(c, row > 0 ? row - mcs.nrn : 0) << "black row " << ib << " position " << q;
          if (c == 0) continue;
          EXPECT_TRUE(columns.insert(c).second);
          if (q == 10) continue;
          (c < ib ? lower : upper).push_back(q);
          EXPECT_EQ(mcs.cir(20 - q, c), ib) << "black row " << ib << " position " << q;
        }
        // Every non-zero of the reduced row is one of its 19 columns.
        for (int4 j = 1; j <= nb; ++j)
          if (a[ib][j] != 0.0) {
            EXPECT_TRUE(columns.count(j)) << "(" << ib << "," << j << ")";
          }
        ASSERT_LE(lower.size(), 9u);
        ASSERT_LE(upper.size(), 9u);
        ASSERT_EQ(mcs.cirl(1, ib), static_cast<int4>(lower.size()));
        ASSERT_EQ(mcs.cirh(1, ib), static_cast<int4>(upper.size()));
        for (std::size_t m = 0; m < lower.size(); ++m) EXPECT_EQ(mcs.cirl(m + 2, ib), lower[m]);
        for (std::size_t m = 0; m < upper.size(); ++m) EXPECT_EQ(mcs.cirh(m + 2, ib), upper[m]);
      }
      // mar places the coupling through a red cell at the position of its column.
      for (int4 r = 1; r <= mcs.nrn; ++r)
        for (int k = 1; k <= 6; ++k)
          for (int l = 1; l <= 6; ++l) {
            const int4 bk = mcs.ci(k, r), bl = mcs.ci(l, r);
            if (bk > 0 && bl > 0) {
              EXPECT_EQ(mcs.cir(mcs.mar(k, l), bk - mcs.nrn), bl - mcs.nrn);
            }
          }
      // mar1 finds, in the row of an upper column t of row i, the position of
      // another upper column of i.
      for (int4 i = 1; i <= nb; ++i)
        for (int4 a1 = 2; a1 <= mcs.cirh(1, i) + 1; ++a1)
          for (int4 a2 = 2; a2 <= mcs.cirh(1, i) + 1; ++a2) {
            const int4 r = mcs.cirh(a1, i), u = mcs.cirh(a2, i);
            const int4 v = mcs.mar1(r, u);
            if (v > 0) {
              EXPECT_EQ(mcs.cir(v, mcs.cir(r, i)), mcs.cir(u, i));
            }
          }
    }
}

TEST(ReordrTest, Mar1Table) {
  test::TestSim t;
  run_reordr(t.s, {3, 2, 2}, 3, 1);
  const auto& mar1 = t.s.mcs.mar1;
  const int4 row1[] = {10, 15, 16, 17, 18, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int4 row19[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 3, 4, 5, 10};
  for (int u = 1; u <= 19; ++u) {
    EXPECT_EQ(mar1(1, u), row1[u - 1]) << u;
    EXPECT_EQ(mar1(19, u), row19[u - 1]) << u;
    EXPECT_EQ(mar1(10, u), u);
    // The diagonal of the row at offset r is the cell itself.
    EXPECT_EQ(mar1(u, u), 10);
    // Mirror: going from r to u is the opposite of going from u to r.
    for (int r = 1; r <= 19; ++r) {
      const int4 v = mar1(r, u), w = mar1(u, r);
      EXPECT_EQ(v == 0, w == 0);
      if (v != 0) {
        EXPECT_EQ(w, 20 - v);
      }
    }
  }
}

}  // namespace
}  // namespace vorax
