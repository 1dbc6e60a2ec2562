#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "simulator/equations/solvers.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/sim.h"
#include "simulator/model/solver_tables.h"
#include "tests/simulator/support/packed_plan.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using test::make_tiny_sim;

constexpr int4 kFlagSweepDirection = 143;
constexpr int4 kFlagSearchDirections = 144;

// Node offsets of slots 1..6: k-1, j-1, i-1, i+1, j+1, k+1.
struct Offset {
  int di, dj, dk;
};
constexpr Offset kSlot[7] = {{0, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void set_specified_values(Sim& s, const std::vector<int4>& cells) {
  s.mcb.nsbc = static_cast<int4>(cells.size());
  s.mcb.msbc.allocate(s.mcb.nsbc);
  for (int4 l = 1; l <= s.mcb.nsbc; ++l) s.mcb.msbc(l) = cells[l - 1];
}

// A 4x3x2 grid with one inactive cell and three specified-value cells, two of
// them neighbours. Every entry is checked against the rule from first
// principles: the neighbour's number where it lies in the grid and both cells
// are active, negative exactly toward a specified-value cell.
TEST(Init2SolverTables, NeighbourTableOnAGridWithInactiveAndSpecifiedValueCells) {
  auto t = make_tiny_sim({4, 3, 2});
  Sim& s = t->s;
  const auto& g = s.mcg;
  const int4 inactive = g.cellno(2, 2, 1);
  s.mcb.ibc(inactive) = -1;
  const std::set<int4> sv = {g.cellno(3, 2, 1), g.cellno(4, 2, 1), g.cellno(1, 1, 2)};
  set_specified_values(s, {g.cellno(4, 2, 1), g.cellno(1, 1, 2), g.cellno(3, 2, 1)});
  for (int4 m : sv) s.mcb.ibc(m) = 100000000;
  init2_solver_tables(s);

  const auto& cin = s.mcs.cin;
  ASSERT_TRUE(cin.allocated());
  EXPECT_EQ(cin.extent(1), 6);
  EXPECT_EQ(cin.extent(2), g.nxyz);
  for (int4 k = 1; k <= g.nz; ++k)
    for (int4 j = 1; j <= g.ny; ++j)
      for (int4 i = 1; i <= g.nx; ++i) {
        const int4 m = g.cellno(i, j, k);
        for (int4 slot = 1; slot <= 6; ++slot) {
          const int4 ni = i + kSlot[slot].di, nj = j + kSlot[slot].dj, nk = k + kSlot[slot].dk;
          const bool inside = ni >= 1 && ni <= g.nx && nj >= 1 && nj <= g.ny && nk >= 1 && nk <= g.nz;
          int4 want = 0;
          if (inside && m != inactive) {
            const int4 n = g.cellno(ni, nj, nk);
            if (n != inactive) want = sv.contains(n) ? -n : n;
          }
          EXPECT_EQ(cin(slot, m), want) << "cell " << m << " slot " << slot;
        }
      }
  // A corner has 0 in the three slots that point outside.
  const int4 corner = g.cellno(1, 1, 1);
  EXPECT_EQ(cin(1, corner), 0);
  EXPECT_EQ(cin(2, corner), 0);
  EXPECT_EQ(cin(3, corner), 0);
  // The two neighbouring specified-value cells: negative in both columns.
  EXPECT_EQ(cin(4, g.cellno(3, 2, 1)), -g.cellno(4, 2, 1));
  EXPECT_EQ(cin(3, g.cellno(4, 2, 1)), -g.cellno(3, 2, 1));
  // A specified-value cell's own link to an ordinary cell stays positive.
  EXPECT_EQ(cin(5, g.cellno(1, 1, 2)), g.cellno(1, 2, 2));
}

// Links are symmetric: |cin(s, m)| = n exactly when |cin(7 - s, n)| = m.
TEST(Init2SolverTables, NeighbourLinksAreMirrorSymmetric) {
  auto t = make_tiny_sim({3, 4, 3});
  Sim& s = t->s;
  const auto& g = s.mcg;
  for (int4 m : {g.cellno(2, 2, 2), g.cellno(3, 4, 3), g.cellno(1, 3, 1)}) s.mcb.ibc(m) = -1;
  set_specified_values(s, {g.cellno(2, 3, 2), g.cellno(2, 1, 2)});
  init2_solver_tables(s);
  const auto& cin = s.mcs.cin;
  int4 links = 0;
  for (int4 m = 1; m <= g.nxyz; ++m)
    for (int4 slot = 1; slot <= 6; ++slot) {
      const int4 n = std::abs(cin(slot, m));
      if (n == 0) continue;
      ++links;
      EXPECT_EQ(std::abs(cin(7 - slot, n)), m) << m << " " << slot;
    }
  EXPECT_GT(links, 0);
}

TEST(Init2SolverTables, DensityTolerances) {
  struct Case {
    real8 tolden, want;
  };
  for (const Case& c : {Case{0, 0.001}, Case{-1, 0.001}, Case{0.004, 0.004}}) {
    auto t = make_tiny_sim();
    Sim& s = t->s;
    s.mcc.tolden = c.tolden;
    s.mcc.toldnt = s.mcc.toldnc = 7;
    init2_solver_tables(s);
    EXPECT_EQ(s.mcc.tolden, c.want);
    EXPECT_EQ(s.mcc.toldnt, 0.5 * c.want);
    EXPECT_EQ(s.mcc.toldnc, 0.5 * c.want);
  }
}

// The groups that the closing stage releases: the neighbour table, the
// ordering tables and work of the method in use, the matrix arrays.
// The tiny state comes with the elimination's coupling copies: gone, so
// that what the solver set-up allocates shows.
void without_coupling_copies(Sim& s) {
  for (Array1<real8>* a : {&s.mcm.cc24, &s.mcm.cc34, &s.mcm.cc35}) a->deallocate();
}

bool direct_groups_allocated(Sim& s) {
  auto& mcs = s.mcs;
  auto& mcs2 = s.mcs2;
  auto& mcm = s.mcm;
  // Neither the 19-point rows of the iterative solvers nor, without heat
  // and solute, the elimination's coupling copies.
  return release(mcs.cin) && release(mcs.ind, mcs.mrno, mcs.mord, mcs.ci, mcs.ip1, mcs.ip1r, mcs.ipenv) &&
         release(mcs2.diagra, mcs2.envlra, mcs2.envura) && release(mcm.va, mcm.rhs) && !mcs.cir.allocated() &&
         !mcs.cirh.allocated() && !mcs.cirl.allocated() && !mcm.cc34.allocated();
}

// 2x2x2 worked by hand: red rows (1,1,1), (2,2,1), (2,1,2), (1,2,2); black
// rows 5..8 are (1,1,2), (1,2,1), (2,1,1), (2,2,2), whose envelopes reach back
// 0, 1, 2 and 3 columns: ipenv = 1, 1, 2, 4, 7.
TEST(Init2SolverTables, DirectSolverStructuresAndStorage) {
  auto t = make_tiny_sim({2, 2, 2});
  Sim& s = t->s;
  s.mcc.slmeth = 1;
  s.mcs.idir = 4;  // chosen afresh for the direct solver
  without_coupling_copies(s);
  init2_solver_tables(s);
  const auto& mcs = s.mcs;
  EXPECT_EQ(mcs.idir, 1);
  EXPECT_EQ(mcs.nrn, 4);
  EXPECT_EQ(mcs.nbn, 4);
  ASSERT_EQ(mcs.ipenv.extent(), s.mcg.nxyzh + 2);
  const int4 ipenv[] = {1, 1, 2, 4, 7};
  for (int4 ib = 1; ib <= 5; ++ib) EXPECT_EQ(mcs.ipenv(ib), ipenv[ib - 1]) << ib;
  EXPECT_EQ(mcs.ipenv(6), 0);  // beyond nbn + 1: the zero fill
  EXPECT_EQ(s.mcs2.diagra.extent(), 4);
  EXPECT_EQ(s.mcs2.envlra.extent(), 7);
  EXPECT_EQ(s.mcs2.envura.extent(), 7);
  for (const Array1<int4>* a : {&mcs.ip1, &mcs.ip1r}) {
    EXPECT_EQ(a->extent(), 4);
    for (int4 v : *a) EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(mcs.nprist, 4 + 2 * 7);
  EXPECT_EQ(mcs.nohst, 9 * 8 + 4 + 1);
  EXPECT_EQ(mcs.nstslv, 18 + 77);
  EXPECT_FALSE(s.mcs2.ap.allocated());
  // With heat (or solute) the elimination's coupling copies exist, at 0.
  auto h = make_tiny_sim({2, 2, 2});
  h->s.mcc.slmeth = 1;
  h->s.mcc.heat = true;
  without_coupling_copies(h->s);
  init2_solver_tables(h->s);
  for (const Array1<real8>* a : {&h->s.mcm.cc24, &h->s.mcm.cc34, &h->s.mcm.cc35}) {
    ASSERT_EQ(a->extent(), 8);
    for (real8 v : *a) EXPECT_EQ(v, 0.0);
  }
  EXPECT_EQ(s.mcm.va.extent(1), 7);
  EXPECT_EQ(s.mcm.va.extent(2), 8);
  EXPECT_TRUE(direct_groups_allocated(s));
}

bool iterative_groups_allocated(Sim& s) {
  auto& mcs = s.mcs;
  auto& mcs2 = s.mcs2;
  auto& mcm = s.mcm;
  // The pattern of the reduced rows goes after the plan of the factors.
  return release(mcs.cin) && release(mcs.ind, mcs.mrno, mcs.mord, mcs.ci) && !mcs.cir.allocated() &&
         !mcs.cirh.allocated() && !mcs.cirl.allocated() &&
         release(mcs2.ap, mcs2.bbp, mcs2.rr, mcs2.sss, mcs2.xx, mcs2.ww, mcs2.zz, mcs2.sumfil) &&
         release(mcm.va, mcm.rhs) && !mcm.cc34.allocated();
}

TEST(Init2SolverTables, IterativeSolverStructuresAndStorage) {
  for (int4 method : {3, 5}) {
    auto t = make_tiny_sim({4, 3, 2});
    Sim& s = t->s;
    s.mcc.slmeth = method;
    s.mcs.idir = 2;
    s.mcs.nsdr = 5;
    without_coupling_copies(s);
    init2_solver_tables(s);
    const auto& mcs = s.mcs;
    const auto& mcs2 = s.mcs2;
    EXPECT_EQ(mcs.idir, 2) << method;  // as read
    EXPECT_EQ(mcs.nrn, 12);
    EXPECT_EQ(mcs.nbn, 12);
    EXPECT_EQ(mcs2.ap.extent(1), 12);
    // Directions 0 to nsdr - 1 of a cycle.
    EXPECT_EQ(mcs2.ap.lbound(2), 0);
    EXPECT_EQ(mcs2.ap.ubound(2), 4);
    EXPECT_EQ(mcs2.bbp.extent(1), 12);
    EXPECT_EQ(mcs2.bbp.ubound(2), 4);
    EXPECT_EQ(mcs2.xx.extent(), 12);  // the black rows' solution
    for (const Array1<real8>* a : {&mcs2.rr, &mcs2.ww}) EXPECT_EQ(a->extent(), 12);
    for (const Array1<real8>* a : {&mcs2.sss, &mcs2.zz, &mcs2.sumfil}) EXPECT_EQ(a->extent(), 12);
    EXPECT_EQ(mcs.nprist, 19 * 12);
    EXPECT_EQ(mcs.nohst, 74 * 12 + 10 * 24 + 424);
    EXPECT_EQ(mcs.nstslv, mcs.nprist + mcs.nohst);
    EXPECT_FALSE(s.mcs.ipenv.allocated());
    EXPECT_FALSE(s.mcs2.diagra.allocated());
    for (int4 n = 1; n <= 200; ++n) EXPECT_FALSE(s.mcc.ierr(n)) << n;
    EXPECT_TRUE(iterative_groups_allocated(s)) << method;
  }
}

// The factors' order, planes and columns are planned with the orderings,
// before the first solve, as the pattern of the grid's ordering gives them.
TEST(Init2SolverTables, TheIterativeSolversFactorsArePlannedWithTheOrderings) {
  struct Case {
    int4 method, idir;
    test::TinyGrid grid;
  };
  const Case cases[] = {{3, 1, {4, 3, 2}}, {3, 4, {3, 3, 3}}, {5, 2, {4, 3, 2}}, {5, 6, {3, 3, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << ", sweep " << c.idir);
    auto t = make_tiny_sim(c.grid);
    Sim& s = t->s;
    s.mcc.slmeth = c.method;
    s.mcs.idir = c.idir;
    s.mcs.nsdr = 5;
    init2_solver_tables(s);

    auto r = make_tiny_sim(c.grid);
    Sim& fresh = r->s;
    fresh.mcs.idir = c.idir;
    allocate_new_run(fresh, ArrayGroup::IterativeOrderings);
    allocate_new_run(fresh, ArrayGroup::ReducedPattern);
    reordr(fresh, c.method);
    PackedFactors want;
    plan_factors(fresh, want);
    ASSERT_TRUE(s.mcs2.packed.planned);
    ASSERT_GT(want.lower.col.size(), 0u);
    EXPECT_EQ(test::plan_difference(s.mcs2.packed, want), "");
  }
  // The direct solver has none.
  auto t = make_tiny_sim({4, 3, 2});
  t->s.mcc.slmeth = 1;
  init2_solver_tables(t->s);
  EXPECT_FALSE(t->s.mcs2.packed.planned);
  EXPECT_TRUE(t->s.mcs2.packed.lower.start.empty());
}

// Parameters the orderings cannot use are input errors; a sweep direction
// outside 1..6 builds no ordering at all, and the matrix arrays still exist.
TEST(Init2SolverTables, UnusableIterativeParametersAreInputErrors) {
  struct Case {
    int4 idir, nsdr;
    bool direction_flag, directions_flag;
  };
  const Case cases[] = {
      {0, 5, true, false}, {7, 5, true, false}, {-3, 5, true, false},
      {3, 0, false, true}, {3, -2, false, true}, {9, 0, true, true},
  };
  for (const Case& c : cases) {
    auto t = make_tiny_sim();
    Sim& s = t->s;
    s.mcc.slmeth = 3;
    s.mcs.idir = c.idir;
    s.mcs.nsdr = c.nsdr;
    init2_solver_tables(s);
    EXPECT_TRUE(s.mcc.errexi) << c.idir << " " << c.nsdr;
    EXPECT_EQ(s.mcc.ierr(kFlagSweepDirection), c.direction_flag) << c.idir;
    EXPECT_EQ(s.mcc.ierr(kFlagSearchDirections), c.directions_flag) << c.nsdr;
    EXPECT_EQ(s.mcs.ind.allocated(), !c.direction_flag);
    EXPECT_TRUE(s.mcm.va.allocated());
    if (!c.direction_flag) {
      // A restart count below 1 still gets its arrays, of no direction.
      EXPECT_EQ(s.mcs2.ap.extent(2), 0);
    }
  }
}

TEST(Init2SolverTables, AGridOfOneCellHasNoBlackRows) {
  auto t = make_tiny_sim({1, 1, 1});
  Sim& s = t->s;
  init2_solver_tables(s);
  EXPECT_EQ(s.mcs.nrn, 1);
  EXPECT_EQ(s.mcs.nbn, 0);
  EXPECT_EQ(s.mcs.ipenv(1), 1);
  EXPECT_EQ(s.mcs2.diagra.extent(), 0);
  EXPECT_EQ(s.mcs2.envlra.extent(), 1);
  EXPECT_EQ(s.mcs.nprist, 2);
  EXPECT_EQ(s.mcs.nohst, 10);
  for (int4 slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.mcs.cin(slot, 1), 0);
}

}  // namespace
}  // namespace vorax
