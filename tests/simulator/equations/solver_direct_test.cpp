/*
 * Checks the direct solver at three levels: tfrds on whole grid systems, efact on small envelope
 * matrices, and the triangular substitutions el1slv, elslv and euslv alone. A grid case loads a
 * random system in the solver's row order, runs tfrds and compares the result, put back in node
 * order, with dense elimination. The envelope cases keep a dense copy beside the packed arrays,
 * because efact overwrites its input with the factors. Failure cases expect a pivot that is not
 * positive to set kFlagSolverPivot and errexe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "simulator/equations/solvers.h"
#include "simulator/model/errors.h"
#include "simulator/model/unit.h"
#include "tests/simulator/equations/solver_fixture.h"

namespace vorax {
namespace {

using test::Grid3;
using test::Kind;
using test::Ordering;

struct DirectCase {
  Grid3 g;
  Kind kind;
  Ordering ordering;
  int4 idir;  // the direction the automatic choice must give, 0 when not checked
  bool cylindrical = false;
  bool some_inactive = false;
};

std::string kind_name(Kind k) {
  switch (k) {
    case Kind::Symmetric: return "spd";
    case Kind::Upstream: return "upstream";
    case Kind::Random: return "random";
  }
  return "";
}

// GoogleTest needs unique names of letters, digits and underscores. A symmetric 5x4x3 case in
// Reordr order becomes 5x4x3_spd_d4; idir is left out, so two cases that differ only there would
// clash.
std::string case_name(const testing::TestParamInfo<DirectCase>& p) {
  const DirectCase& c = p.param;
  std::string n = std::to_string(c.g.nx) + "x" + std::to_string(c.g.ny) + "x" + std::to_string(c.g.nz) + "_" +
                  kind_name(c.kind) + (c.ordering == Ordering::Reordr ? "_d4" : "_natural");
  if (c.cylindrical) n += "_cyl";
  if (c.some_inactive) n += "_inactive";
  return n;
}

// Every third cell inactive, but never all of them.
std::vector<bool> inactive_pattern(Grid3 g) {
  std::vector<bool> v(g.nxyz());
  for (int4 m = 0; m < g.nxyz(); ++m) v[m] = m % 3 == 1;
  return v;
}

class DirectVsDense : public testing::TestWithParam<DirectCase> {};

TEST_P(DirectVsDense, MatchesDenseEliminationAndLeavesRedRowsDivided) {
  const DirectCase& c = GetParam();
  test::SystemSpec spec;
  spec.kind = c.kind;
  // The seed depends on the shape alone, so all kinds and orderings of one grid start from the
  // same random stream; 5x4x3 gives 7 + 155 + 68 + 3 = 233.
  spec.seed = 7 + c.g.nx * 31 + c.g.ny * 17 + c.g.nz;
  spec.cylindrical = c.cylindrical;
  if (c.some_inactive) spec.inactive = inactive_pattern(c.g);
  const test::NodeSystem sys = test::make_system(c.g, spec);
  const std::vector<real8> want = test::dense_solution(sys);

  test::SolverSetup setup;
  setup.g = c.g;
  setup.method = 1;
  setup.ordering = c.ordering;
  auto t = test::make_solver_sim(setup);
  Sim& s = t->s;
  if (c.idir != 0) {
    ASSERT_EQ(s.mcs.idir, c.idir);
  }
  test::load(s, sys);
  // Saved before the solve because tfrds divides the red rows of va in place and the checks below
  // need the loaded values.
  const Array2<real8> va0 = s.mcm.va;

  tfrds(s, s.mcs2.diagra, s.mcs2.envlra, s.mcs2.envura);

  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_LE(test::relative_error(test::solution_by_node(s), want), 1e-12);
  for (int4 r = 1; r <= s.mcg.nxyz; ++r) {
    const bool red = r <= s.mcs.nrn;
    for (int d = 1; d <= 6; ++d) {
      // The comparison is exact, so a red entry must be the rounded quotient itself; multiplying
      // by a stored reciprocal could miss it in the last bit.
      const real8 expect = red ? va0(d, r) / va0(7, r) : va0(d, r);
      EXPECT_EQ(s.mcm.va(d, r), expect) << "row " << r << " entry " << d;
    }
    EXPECT_EQ(s.mcm.va(7, r), va0(7, r)) << "row " << r;
  }
}

std::vector<DirectCase> direct_cases() {
  std::vector<DirectCase> v;
  // Shapes that make the automatic sweep direction take each of its six values.
  const std::pair<Grid3, int4> shapes[] = {{{5, 4, 3}, 1}, {{5, 3, 4}, 2}, {{4, 5, 3}, 3},
                                           {{3, 5, 4}, 4}, {{4, 3, 5}, 5}, {{3, 4, 5}, 6}};
  for (const auto& [g, idir] : shapes)
    for (Kind k : {Kind::Symmetric, Kind::Upstream, Kind::Random}) v.push_back({g, k, Ordering::Reordr, idir});
  for (Kind k : {Kind::Symmetric, Kind::Upstream, Kind::Random}) {
    v.push_back({{4, 3, 2}, k, Ordering::Reordr, 0});
    v.push_back({{4, 3, 2}, k, Ordering::Natural, 0});
    v.push_back({{1, 1, 1}, k, Ordering::Reordr, 0});
    v.push_back({{2, 1, 1}, k, Ordering::Reordr, 0});
    v.push_back({{9, 1, 1}, k, Ordering::Reordr, 0});    // 1-D
    v.push_back({{1, 1, 8}, k, Ordering::Natural, 0});   // 1-D along z
    v.push_back({{6, 5, 1}, k, Ordering::Reordr, 0});    // 2-D
    v.push_back({{6, 5, 1}, k, Ordering::Natural, 0});
    v.push_back({{7, 1, 5}, k, Ordering::Reordr, 0, true});   // cylindrical, ny = 1
    v.push_back({{7, 1, 5}, k, Ordering::Natural, 0, true});
    v.push_back({{5, 4, 3}, k, Ordering::Reordr, 0, false, true});
    v.push_back({{6, 1, 4}, k, Ordering::Natural, 0, true, true});
  }
  v.push_back({{8, 7, 6}, Kind::Upstream, Ordering::Reordr, 0});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Grids, DirectVsDense, testing::ValuesIn(direct_cases()), case_name);

// With i + j + k = 3 the only cell is red, so there is no reduced system and the answer is 3 / 4 =
// 0.75, exact in binary.
TEST(Tfrds, OneCellIsSolvedByTheRedRowAlone) {
  test::SolverSetup setup;
  setup.g = {1, 1, 1};
  auto t = test::make_solver_sim(setup);
  Sim& s = t->s;
  ASSERT_EQ(s.mcs.nrn, 1);
  ASSERT_EQ(s.mcs.nbn, 0);
  s.mcm.va(7, 1) = 4;
  s.mcm.rhs(1) = 3;
  tfrds(s, s.mcs2.diagra, s.mcs2.envlra, s.mcs2.envura);
  EXPECT_EQ(s.mcm.rhs(1), 0.75);
  EXPECT_FALSE(s.mcc.errexe);
}

// A chain of four cells: red 1 and 3, black 2 and 4. The reduced pivots are
// set by the black diagonals.
struct PivotCase {
  const char* name;
  real8 d2, d4;  // diagonals of cells 2 and 4
  bool fails;
};

class TfrdsPivot : public testing::TestWithParam<PivotCase> {};

TEST_P(TfrdsPivot, NonPositivePivotSetsFlag199) {
  const PivotCase& c = GetParam();
  test::SolverSetup setup;
  setup.g = {4, 1, 1};
  auto t = test::make_solver_sim(setup);
  Sim& s = t->s;
  test::NodeSystem sys;
  sys.g = setup.g;
  sys.coef.allocate(7, 4);
  sys.b.allocate(4, 1.0);
  const real8 diag[] = {2, c.d2, 2, c.d4};
  // Entries 3 and 4 couple a cell to its neighbours at i - 1 and i + 1. Eliminating a red cell
  // takes 0.5 * 0.5 / 2 = 0.125 from the diagonal of each black neighbour, so cell 2 loses 0.25
  // and cell 4 loses 0.125.
  for (int4 m = 1; m <= 4; ++m) {
    sys.coef(7, m) = diag[m - 1];
    if (m > 1) sys.coef(3, m) = -0.5;
    if (m < 4) sys.coef(4, m) = -0.5;
  }
  test::load(s, sys);
  tfrds(s, s.mcs2.diagra, s.mcs2.envlra, s.mcs2.envura);
  // The cases with a zero pivot use binary fractions, so the pivot is exactly zero: second_zero
  // gives 0.25 - 0.125 - 0.015625 / 0.125 = 0.
  EXPECT_EQ(s.mcc.ierr(kFlagSolverPivot), c.fails);
  EXPECT_EQ(s.mcc.errexe, c.fails);
  if (!c.fails) {
    EXPECT_LE(test::relative_error(test::solution_by_node(s), test::dense_solution(sys)), 1e-14);
  }
}

// Reduced matrix [[d2 - 0.25, -0.125], [-0.125, d4 - 0.125]] with cell 2 first:
// the second pivot is d4 - 0.125 - 0.015625 / (d2 - 0.25).
INSTANTIATE_TEST_SUITE_P(Cases, TfrdsPivot,
                         testing::Values(PivotCase{"positive", 2, 2, false},
                                         PivotCase{"first_zero", 0.25, 2, true},
                                         PivotCase{"first_negative", -1, 2, true},
                                         PivotCase{"second_zero", 0.375, 0.25, true},
                                         PivotCase{"second_negative", 2, 0.1, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Envelope storage of a dense n x n matrix with the given row widths; the
// envelope of column i is that of row i.
struct Envelope {
  int4 n;
  std::vector<int4> width;
  Array1<int4> ipenv;
  Array1<real8> envl, envu, diag;
  std::vector<real8> dense;  // row-major, zero outside the envelope

  // n is declared before width, so it takes the size of w before w is moved from, and dense comes
  // after n and can use it. Keep that member order.
  Envelope(std::vector<int4> w, unsigned seed) : n(static_cast<int4>(w.size())), width(std::move(w)), dense(n * n) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<real8> u(-1, 1);
    ipenv.allocate(n + 1);
    ipenv(1) = 1;
    // Row i owns slots ipenv(i) to ipenv(i + 1) - 1, and the last of them is column i - 1. Widths
    // 0, 1, 0, 2 give ipenv 1, 1, 2, 2, 4, so row 4 keeps columns 2 and 3 in slots 2 and 3.
    for (int4 i = 1; i <= n; ++i) ipenv(i + 1) = ipenv(i) + width[i - 1];
    envl.allocate(ipenv(n + 1));
    envu.allocate(ipenv(n + 1));
    diag.allocate(n);
    for (int4 i = 1; i <= n; ++i) {
      for (int4 jc = i - width[i - 1]; jc < i; ++jc) {
        const int4 at = ipenv(i + 1) - (i - jc);
        envl(at) = u(rng);
        envu(at) = u(rng);
        a(i, jc) = envl(at);
        a(jc, i) = envu(at);
      }
    }
    for (int4 i = 1; i <= n; ++i) {
      real8 off = 0;
      for (int4 jc = 1; jc <= n; ++jc)
        if (jc != i) off += std::abs(a(i, jc));
      // The diagonal exceeds the sum of the other magnitudes in its row by at least 0.5.
      // Elimination without row exchanges then meets only positive pivots, which efact and
      // dense_solve both depend on.
      diag(i) = off + 0.5 + std::abs(u(rng));
      a(i, i) = diag(i);
    }
  }
  real8& a(int4 i, int4 j) { return dense[(i - 1) * n + (j - 1)]; }
};

// Plain elimination without row exchanges, fit for a dominant diagonal such as Envelope builds; a
// zero pivot would divide by zero. Both arguments are taken by value and serve as workspace, so
// the caller's data survive.
std::vector<real8> dense_solve(std::vector<real8> a, std::vector<real8> b) {
  const int n = static_cast<int>(b.size());
  for (int p = 0; p < n; ++p)
    for (int r = p + 1; r < n; ++r) {
      const real8 f = a[r * n + p] / a[p * n + p];
      for (int c = p; c < n; ++c) a[r * n + c] -= f * a[p * n + c];
      b[r] -= f * b[p];
    }
  for (int p = n - 1; p >= 0; --p) {
    for (int c = p + 1; c < n; ++c) b[p] -= a[p * n + c] * b[c];
    b[p] /= a[p * n + p];
  }
  return b;
}

TEST(Efact, FactorsAnEnvelopeWithEmptyAndFullRows) {
  // Row 3 and row 7 have empty envelopes; row 6 reaches back to column 1.
  Envelope e({0, 1, 0, 2, 1, 5, 0, 3, 7}, 3);
  test::TestSim t;
  Sim& s = t.s;
  ASSERT_TRUE(efact(s, e.n, slice(e.ipenv), slice(e.envl), slice(e.envu), slice(e.diag)));
  EXPECT_FALSE(s.mcc.errexe);
  std::vector<real8> b(e.n);
  for (int4 i = 0; i < e.n; ++i) b[i] = 1.0 + i;
  Array1<real8> x;
  x.allocate(e.n);
  for (int4 i = 1; i <= e.n; ++i) x(i) = b[i - 1];
  // After efact, envl holds a lower factor with unit diagonal, and envu and diag hold the upper
  // one. The forward sweep has to come first, since both work in place on x and euslv expects the
  // result of el1slv.
  el1slv(e.n, slice(e.ipenv), slice(e.envl), slice(x));
  euslv(e.n, slice(e.ipenv), slice(e.envu), slice(e.diag), slice(x));
  const std::vector<real8> want = dense_solve(e.dense, b);
  for (int4 i = 1; i <= e.n; ++i) EXPECT_NEAR(x(i), want[i - 1], 1e-13 * std::abs(want[i - 1]) + 1e-15) << i;
}

struct EfactFailure {
  const char* name;
  real8 d1, d2, l21, u12;
};

class EfactPivot : public testing::TestWithParam<EfactFailure> {};

// ipenv 1, 1, 2 gives row 1 no entries and row 2 one entry in slot 1. The second pivot is d2 - l21
// * u12 / d1, so later_zero gives 2 - 2 * 1 / 1 = 0 and later_negative 2 - 3 * 1 / 1 = -1.
TEST_P(EfactPivot, StopsWithFlag199) {
  const EfactFailure& c = GetParam();
  test::TestSim t;
  Sim& s = t.s;
  Array1<int4> ipenv;
  ipenv.allocate(3);
  ipenv(1) = 1;
  ipenv(2) = 1;
  ipenv(3) = 2;
  Array1<real8> envl, envu, diag;
  envl.allocate(2);
  envu.allocate(2);
  diag.allocate(2);
  envl(1) = c.l21;
  envu(1) = c.u12;
  diag(1) = c.d1;
  diag(2) = c.d2;
  // In the NaN case a check for pivot <= 0 would let the value pass, because that comparison is
  // false; !(pivot > 0) stops it.
  EXPECT_FALSE(efact(s, 2, slice(ipenv), slice(envl), slice(envu), slice(diag)));
  EXPECT_TRUE(s.mcc.ierr(kFlagSolverPivot));
  EXPECT_TRUE(s.mcc.errexe);
}

INSTANTIATE_TEST_SUITE_P(Cases, EfactPivot,
                         testing::Values(EfactFailure{"first_zero", 0, 1, 0, 0},
                                         EfactFailure{"first_negative", -2, 1, 0, 0},
                                         EfactFailure{"first_nan", std::numeric_limits<real8>::quiet_NaN(), 1, 0, 0},
                                         EfactFailure{"later_zero", 1, 2, 2, 1},
                                         EfactFailure{"later_negative", 1, 2, 3, 1},
                                         EfactFailure{"later_uncoupled", 1, -1, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Efact, RowWithoutEnvelopeKeepsItsDiagonalAsPivot) {
  for (real8 d2 : {3.0, 0.0, -3.0}) {
    test::TestSim t;
    Array1<int4> ipenv;
    ipenv.allocate(3, 1);  // both rows without envelope entries
    Array1<real8> none, diag;
    none.allocate(1);
    diag.allocate(2);
    diag(1) = 2;
    diag(2) = d2;
    EXPECT_EQ(efact(t.s, 2, slice(ipenv), slice(none), slice(none), slice(diag)), d2 > 0) << d2;
    EXPECT_EQ(t.s.mcc.ierr(kFlagSolverPivot), !(d2 > 0)) << d2;
    EXPECT_EQ(diag(2), d2);
  }
}

// With n = 0 there is no pivot to reject, so efact must report success. ipenv still has one entry,
// since this storage keeps n + 1 row starts.
TEST(Efact, EmptyMatrixIsFactorised) {
  test::TestSim t;
  Array1<int4> ipenv;
  ipenv.allocate(1, 1);
  Array1<real8> none;
  none.allocate(1);
  EXPECT_TRUE(efact(t.s, 0, slice(ipenv), slice(none), slice(none), Slice<real8>{}));
  EXPECT_FALSE(t.s.mcc.errexe);
}

TEST(TriangularSolves, LeadingZerosStayZeroAndResultsMatchDenseSubstitution) {
  Envelope e({0, 1, 2, 3, 1, 4, 2}, 11);
  const int4 n = e.n;
  // Lower factor: unit diagonal (el1slv) or e.diag (elslv); upper: e.diag.
  for (int first_nonzero : {1, 3, 5}) {
    std::vector<real8> b(n, 0.0);
    // 0.5 * i - 1.25 is zero for no whole i (it is -0.25 at 2 and 0.25 at 3), so the first nonzero
    // entry sits exactly at first_nonzero.
    for (int4 i = first_nonzero; i <= n; ++i) b[i - 1] = 0.5 * i - 1.25;
    for (bool unit : {true, false}) {
      Array1<real8> x;
      x.allocate(n);
      for (int4 i = 1; i <= n; ++i) x(i) = b[i - 1];
      if (unit)
        el1slv(n, slice(e.ipenv), slice(e.envl), slice(x));
      else
        elslv(n, slice(e.ipenv), slice(e.envl), slice(e.diag), slice(x));
      std::vector<real8> y(n);
      for (int4 i = 1; i <= n; ++i) {
        real8 v = b[i - 1];
        for (int4 j = 1; j < i; ++j) v -= e.a(i, j) * y[j - 1];
        y[i - 1] = unit ? v : v / e.diag(i);
      }
      for (int4 i = 1; i <= n; ++i) {
        if (i < first_nonzero) {
          EXPECT_EQ(x(i), 0.0);
        }
        EXPECT_NEAR(x(i), y[i - 1], 1e-14 * (1 + std::abs(y[i - 1]))) << "row " << i << " unit " << unit;
      }
    }
    Array1<real8> x;
    x.allocate(n);
    for (int4 i = 1; i <= n; ++i) x(i) = b[i - 1];
    euslv(n, slice(e.ipenv), slice(e.envu), slice(e.diag), slice(x));
    std::vector<real8> y(n);
    // Back substitution runs from the last row up because row i needs the y values after it.
    // Leading zeros of b can fill in here, so no check for exact zeros follows.
    for (int4 i = n; i >= 1; --i) {
      real8 v = b[i - 1];
      for (int4 j = i + 1; j <= n; ++j) v -= e.a(i, j) * y[j - 1];
      y[i - 1] = v / e.diag(i);
    }
    for (int4 i = 1; i <= n; ++i) EXPECT_NEAR(x(i), y[i - 1], 1e-14 * (1 + std::abs(y[i - 1]))) << "row " << i;
  }
}

TEST(Tfrds, PivotFailureIsReportedWithItsText) {
  test::SolverSetup setup;
  setup.g = {2, 1, 1};
  auto t = test::make_solver_sim(setup);
  Sim& s = t->s;
  // Black cell 2: 1 - (1 * 1) / 1 = 0 after the red elimination.
  s.mcm.va(7, s.mcs.mrno(1)) = 1;
  s.mcm.va(4, s.mcs.mrno(1)) = 1;
  s.mcm.va(7, s.mcs.mrno(2)) = 1;
  s.mcm.va(3, s.mcs.mrno(2)) = 1;
  tfrds(s, s.mcs2.diagra, s.mcs2.envlra, s.mcs2.envura);
  ASSERT_TRUE(s.mcc.ierr(kFlagSolverPivot));
  ASSERT_NE(flag_text(kFlagSolverPivot), nullptr);
  // errprt gets the whole flag range, and the message must reach both the Clog unit, which
  // make_solver_sim keeps in memory, and the terminal stream.
  errprt(s, 1, kNumFlags);
  const std::string log = s.io.memory_text(Unit::Clog);
  EXPECT_NE(log.find("     199 - EFACT - "), std::string::npos) << log;
  EXPECT_NE(t->terminal_out.str().find("     199 - EFACT - "), std::string::npos);
}

}  // namespace
}  // namespace vorax
