/*
 * Checks the restarted conjugate-gradient solver gcgris and its factorisation steps against dense
 * linear algebra on small grids. A generated NodeSystem is loaded into a simulator, the solver
 * runs on the work arrays in mcs2, and the answer is read back by node and judged on the system as
 * it was built. Unknowns numbered up to nrn are red and are eliminated. The black ones that remain
 * form the reduced matrix R, which the factorisation tests compare as a dense array. Those tests
 * need plan_factors, then formr, then rfact or rfactm. The iteration tests steer the stop through
 * maxit2 and the tolerance, and read the step count from the printed report line.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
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

// The solver gets its work arrays from mcs2, so after the call a test can still read the
// directions, their products and the residual in bbp, ap and rr.
void run_gcgris(Sim& s) {
  auto& w = s.mcs2;
  gcgris(s, w.ap, w.bbp, w.rr, w.sss, w.xx, w.ww, w.zz, w.sumfil);
}

// Full-system residual ||A x - b|| by node, from the system as built.
real8 residual_norm(const test::NodeSystem& sys, const std::vector<real8>& x) {
  const Grid3& g = sys.g;
  real8 sum = 0;
  for (int4 k = 1; k <= g.nz; ++k)
    for (int4 j = 1; j <= g.ny; ++j)
      for (int4 i = 1; i <= g.nx; ++i) {
        // Node numbers count from 1 with i running fastest: in a 5x4x3 grid, i = 2, j = 3, k = 1
        // gives 2 + 5 * 2 + 0 = 12.
        const int4 m = i + g.nx * (j - 1) + g.nx * g.ny * (k - 1);
        // The vector x counts from 0, so x[m - 1] is the node itself, x[m] its i+1 neighbour and
        // x[m - 2] its i-1 neighbour. Coefficients 1 to 3 belong to the k-1, j-1 and i-1
        // neighbours, 4 to 6 to i+1, j+1 and k+1, and 7 to the diagonal. The tests on i, j and k
        // keep each index inside the grid.
        real8 v = sys.coef(7, m) * x[m - 1] - sys.b(m);
        if (k > 1) v += sys.coef(1, m) * x[m - g.nx * g.ny - 1];
        if (j > 1) v += sys.coef(2, m) * x[m - g.nx - 1];
        if (i > 1) v += sys.coef(3, m) * x[m - 2];
        if (i < g.nx) v += sys.coef(4, m) * x[m];
        if (j < g.ny) v += sys.coef(5, m) * x[m + g.nx - 1];
        if (k < g.nz) v += sys.coef(6, m) * x[m + g.nx * g.ny - 1];
        sum += v * v;
      }
  return std::sqrt(sum);
}

// Applied to a dense matrix stored as one flat vector, this is the Frobenius norm, which is how
// yardstick uses it for R.
real8 norm(const std::vector<real8>& v) {
  real8 s = 0;
  for (real8 x : v) s += x * x;
  return std::sqrt(s);
}

// The solver's own yardstick: ||x_black|| ||R||_F + ||b||.
real8 yardstick(const Sim& s, const test::NodeSystem& sys, const std::vector<real8>& x) {
  // Only black unknowns enter the solution norm, picked by a row number above nrn, because the
  // iteration runs on the reduced system. The right-hand side is taken over all nodes.
  const std::vector<real8> r = test::dense_reduced(s, sys);
  real8 xb = 0;
  for (int4 m = 1; m <= sys.g.nxyz(); ++m)
    if (s.mcs.mrno(m) > s.mcs.nrn) xb += x[m - 1] * x[m - 1];
  std::vector<real8> b(sys.g.nxyz());
  for (int4 m = 1; m <= sys.g.nxyz(); ++m) b[m - 1] = sys.b(m);
  return std::sqrt(xb) * norm(r) + norm(b);
}

// The two flags with defaults stand last so that most cases can leave them out. A case that sets
// only some_inactive still has to spell out cylindrical before it.
struct CgCase {
  Grid3 g;
  Kind kind;
  int4 method;
  Ordering ordering;
  int4 idir;
  bool milu;
  int4 nsdr;
  bool cylindrical = false;
  bool some_inactive = false;
};

// GoogleTest needs a distinct name for each instance, so every field that can differ between cases
// goes into it. A 5x4x3 upstream case with method 3, idir 1, no milu and nsdr 5 becomes
// "5x4x3_upstream_m3_idir1_ilu_nsdr5".
std::string case_name(const testing::TestParamInfo<CgCase>& p) {
  const CgCase& c = p.param;
  const char* kind = c.kind == Kind::Symmetric ? "spd" : c.kind == Kind::Upstream ? "upstream" : "random";
  std::string n = std::to_string(c.g.nx) + "x" + std::to_string(c.g.ny) + "x" + std::to_string(c.g.nz) + "_" + kind +
                  "_m" + std::to_string(c.method) + (c.ordering == Ordering::Natural ? "natural" : "") + "_idir" +
                  std::to_string(c.idir) + (c.milu ? "_milu" : "_ilu") + "_nsdr" + std::to_string(c.nsdr);
  if (c.cylindrical) n += "_cyl";
  if (c.some_inactive) n += "_inactive";
  return n;
}

class CgVsDense : public testing::TestWithParam<CgCase> {};

TEST_P(CgVsDense, ConvergesWithinTheToleranceToTheDenseSolution) {
  const CgCase& c = GetParam();
  test::SystemSpec spec;
  spec.kind = c.kind;
  // The seed depends on the grid and nsdr but not on method, ordering, idir or milu, so cases that
  // differ only in those solve the same system. A 5x4x3 grid with nsdr 5 gives 101 + 35 + 20 + 9 +
  // 5 = 170.
  spec.seed = 101 + c.g.nx * 7 + c.g.ny * 5 + c.g.nz * 3 + c.nsdr;
  spec.cylindrical = c.cylindrical;
  if (c.some_inactive) {
    spec.inactive.assign(c.g.nxyz(), false);
    // Every fourth entry from the first is marked, which is 15 of the 60 nodes in a 5x4x3 grid.
    for (int4 m = 0; m < c.g.nxyz(); m += 4) spec.inactive[m] = true;
  }
  const test::NodeSystem sys = test::make_system(c.g, spec);
  const std::vector<real8> want = test::dense_solution(sys);

  test::SolverSetup setup;
  setup.g = c.g;
  setup.method = c.method;
  setup.ordering = c.ordering;
  setup.idir = c.idir;
  setup.milu = c.milu;
  setup.nsdr = c.nsdr;
  setup.epsslv = 1e-12;
  setup.maxit2 = 1000;
  auto t = test::make_solver_sim(setup);
  Sim& s = t->s;
  test::load(s, sys);
  // The coefficients are copied before the run because the solver changes the red rows in place.
  const Array2<real8> va0 = s.mcm.va;

  run_gcgris(s);

  ASSERT_FALSE(s.mcc.errexe);
  const std::vector<real8> x = test::solution_by_node(s);
  // The reduced residual is the full residual of the black rows, and the red
  // rows are solved exactly, so the test of the solver holds for A x - b.
  EXPECT_LE(residual_norm(sys, x), 1.001 * setup.epsslv * yardstick(s, sys, x));
  // The error bound is far looser than the 1e-12 residual tolerance, since a small residual bounds
  // the error only up to the conditioning of the matrix.
  EXPECT_LE(test::relative_error(x, want), 1e-8);
  // Each red row must come back divided by its own diagonal. The comparison is exact, so the
  // scaling has to be a single division; multiplying by a reciprocal could round differently.
  for (int4 r = 1; r <= s.mcs.nrn; ++r)
    for (int d = 1; d <= 6; ++d) ASSERT_EQ(s.mcm.va(d, r), va0(d, r) / va0(7, r));
}

std::vector<CgCase> cg_cases() {
  std::vector<CgCase> v;
  const Grid3 g543{5, 4, 3};
  for (int4 method : {3, 5})
    for (bool milu : {false, true})
      for (int4 nsdr : {1, 5, 20}) v.push_back({g543, Kind::Upstream, method, Ordering::Reordr, 1, milu, nsdr});
  for (bool milu : {false, true})
    for (int4 nsdr : {1, 5, 20}) v.push_back({g543, Kind::Symmetric, 3, Ordering::Natural, 1, milu, nsdr});
  for (int4 method : {3, 5})
    for (int4 idir = 1; idir <= 6; ++idir)
      v.push_back({{4, 3, 2}, Kind::Random, method, Ordering::Reordr, idir, idir % 2 == 0, 5});
  for (int4 method : {3, 5})
    for (Kind k : {Kind::Symmetric, Kind::Upstream, Kind::Random}) {
      // Only the upstream systems use milu on these shapes, except the grid with inactive nodes,
      // which takes the opposite setting. The shapes include single lines along i and k, flat
      // planes, two nodes and one node, where some or all neighbour directions do not exist.
      const bool milu = k == Kind::Upstream;
      v.push_back({{9, 1, 1}, k, method, Ordering::Reordr, 1, milu, 5});
      v.push_back({{1, 1, 7}, k, method, Ordering::Reordr, 2, milu, 5});
      v.push_back({{6, 5, 1}, k, method, Ordering::Reordr, 1, milu, 5});
      v.push_back({{7, 1, 5}, k, method, Ordering::Reordr, 2, milu, 5, true});
      v.push_back({{5, 4, 3}, k, method, Ordering::Reordr, 1, !milu, 20, false, true});
      v.push_back({{2, 1, 1}, k, method, Ordering::Reordr, 1, milu, 1});
      v.push_back({{1, 1, 1}, k, method, Ordering::Reordr, 1, milu, 5});
    }
  v.push_back({{8, 7, 6}, Kind::Upstream, 5, Ordering::Reordr, 3, true, 10});
  v.push_back({{7, 1, 6}, Kind::Symmetric, 3, Ordering::Natural, 1, true, 5, true, true});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Grids, CgVsDense, testing::ValuesIn(cg_cases()), case_name);

// The factorisation tests work on R as formr leaves it in the planned
// triangles, compared with the dense reduced matrix of the system.
struct Factors {
  // The simulator is held by pointer, so it keeps its address when a Factors is returned and its
  // arrays stay in place. The member ra0 is a copy of R taken before any factorisation, because
  // rfact and rfactm overwrite the packed storage.
  std::unique_ptr<test::TestSim> t;
  test::NodeSystem sys;
  std::vector<real8> r;  // dense R by black index
  Array2<real8> ra0;     // R by 19-point positions
};

Factors formed(int4 method, Ordering ordering, Grid3 g, Kind kind) {
  Factors f;
  test::SystemSpec spec;
  spec.kind = kind;
  spec.seed = 5;
  f.sys = test::make_system(g, spec);
  test::SolverSetup setup;
  setup.g = g;
  setup.method = method;
  setup.ordering = ordering;
  f.t = test::make_solver_sim(setup);
  Sim& s = f.t->s;
  test::load(s, f.sys);
  f.r = test::dense_reduced(s, f.sys);
  // The plan must come before formr, which fills the triangles that plan_factors lays out. The
  // copy by positions follows at once, while the storage still holds R and not its factors.
  plan_factors(s, s.mcs2.packed);
  formr(s, s.mcs2.packed);
  f.ra0 = test::by_positions(s.mcs2.packed);
  return f;
}

struct Pattern {
  int4 method;
  Ordering ordering;
  Grid3 g;
};

class Reduced : public testing::TestWithParam<Pattern> {};

TEST_P(Reduced, FormrGivesTheDenseReducedMatrix) {
  const Pattern& p = GetParam();
  Factors f = formed(p.method, p.ordering, p.g, Kind::Random);
  const Sim& s = f.t->s;
  const int4 nbn = s.mcs.nbn;
  // The dense array starts at zero and receives only the 19-point entries, so comparing all of it
  // also proves that R has nothing outside those positions. Adding rather than assigning lets
  // positions that lead to the same column sum up.
  std::vector<real8> got(static_cast<std::size_t>(nbn) * nbn, 0.0);
  for (int4 ib = 1; ib <= nbn; ++ib)
    for (int q = 1; q <= 19; ++q) {
      // cir gives the black column that position q of row ib refers to, with 0 where there is
      // none.
      const int4 c = s.mcs.cir(q, ib);
      if (c == 0) continue;
      got[(ib - 1) * nbn + (c - 1)] += f.ra0(q, ib);
    }
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], f.r[i], 1e-13 * (1 + std::abs(f.r[i]))) << i;
}

// L U from the factors by 19-point positions: L unit lower at the lower positions, U the
// diagonal and the upper positions.
std::vector<real8> product_lu(const Sim& s, const Array2<real8>& ra) {
  const int4 nbn = s.mcs.nbn;
  std::vector<real8> l(static_cast<std::size_t>(nbn) * nbn, 0.0), u(l.size(), 0.0), lu(l.size(), 0.0);
  for (int4 i = 1; i <= nbn; ++i) {
    // The unit diagonal of L is supplied here, because position 10 in the factors holds the
    // diagonal of U.
    l[(i - 1) * nbn + (i - 1)] = 1;
    u[(i - 1) * nbn + (i - 1)] = ra(10, i);
    // The first entry of a cirl or cirh column is a count, and the positions follow it. With a
    // count of 3 the loop reads entries 2, 3 and 4.
    for (int4 m = 2; m <= s.mcs.cirl(1, i) + 1; ++m) {
      const int4 q = s.mcs.cirl(m, i);
      l[(i - 1) * nbn + (s.mcs.cir(q, i) - 1)] = ra(q, i);
    }
    for (int4 m = 2; m <= s.mcs.cirh(1, i) + 1; ++m) {
      const int4 q = s.mcs.cirh(m, i);
      u[(i - 1) * nbn + (s.mcs.cir(q, i) - 1)] = ra(q, i);
    }
  }
  for (int4 i = 0; i < nbn; ++i)
    for (int4 k = 0; k < nbn; ++k) {
      const real8 a = l[i * nbn + k];
      if (a == 0) continue;
      for (int4 j = 0; j < nbn; ++j) lu[i * nbn + j] += a * u[k * nbn + j];
    }
  return lu;
}

// An incomplete factorisation drops fill outside the pattern, so L U can differ from R there. Only
// pattern positions are compared, and at those the product has to match, the diagonal included.
TEST_P(Reduced, RfactReproducesRAtEveryPatternPosition) {
  const Pattern& p = GetParam();
  Factors f = formed(p.method, p.ordering, p.g, Kind::Upstream);
  Sim& s = f.t->s;
  rfact(s, s.mcs2.packed);
  const std::vector<real8> lu = product_lu(s, test::by_positions(s.mcs2.packed));
  const int4 nbn = s.mcs.nbn;
  for (int4 ib = 1; ib <= nbn; ++ib)
    for (int q = 1; q <= 19; ++q) {
      const int4 c = s.mcs.cir(q, ib);
      if (c == 0) continue;
      const std::size_t at = (ib - 1) * nbn + (c - 1);
      EXPECT_NEAR(lu[at], f.r[at], 1e-12 * (1 + std::abs(f.r[at]))) << "row " << ib << " position " << q;
    }
}

// The modified factorisation moves dropped fill onto the diagonal, so that each row of L U sums to
// the same value as the row of R. The diagonal itself may therefore differ from R, which is why
// the second loop skips position 10.
TEST_P(Reduced, RfactmKeepsTheRowSumsOfR) {
  const Pattern& p = GetParam();
  Factors f = formed(p.method, p.ordering, p.g, Kind::Upstream);
  Sim& s = f.t->s;
  rfactm(s, s.mcs2.packed, s.mcs2.sumfil);
  const std::vector<real8> lu = product_lu(s, test::by_positions(s.mcs2.packed));
  const int4 nbn = s.mcs.nbn;
  for (int4 i = 0; i < nbn; ++i) {
    real8 got = 0, want = 0, scale = 0;
    for (int4 j = 0; j < nbn; ++j) {
      got += lu[i * nbn + j];
      want += f.r[i * nbn + j];
      // Entries of a row largely cancel in its sum, so the tolerance is scaled by the sum of their
      // magnitudes and not by the sum itself.
      scale += std::abs(f.r[i * nbn + j]);
    }
    EXPECT_NEAR(got, want, 1e-12 * scale) << "row " << i + 1;
  }
  // Off the diagonal the pattern entries are those of R, as with rfact.
  for (int4 ib = 1; ib <= nbn; ++ib)
    for (int q = 1; q <= 19; ++q) {
      const int4 c = s.mcs.cir(q, ib);
      if (c == 0 || q == 10) continue;
      const std::size_t at = (ib - 1) * nbn + (c - 1);
      EXPECT_NEAR(lu[at], f.r[at], 1e-12 * (1 + std::abs(f.r[at]))) << "row " << ib << " position " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Orderings, Reduced,
                         testing::Values(Pattern{3, Ordering::Reordr, {5, 4, 3}}, Pattern{5, Ordering::Reordr, {5, 4, 3}},
                                         Pattern{3, Ordering::Natural, {5, 4, 3}},
                                         Pattern{5, Ordering::Reordr, {6, 5, 1}}, Pattern{3, Ordering::Reordr, {7, 1, 5}},
                                         Pattern{5, Ordering::Reordr, {2, 1, 1}}),
                         [](const auto& p) {
                           const Pattern& c = p.param;
                           return "m" + std::to_string(c.method) +
                                  (c.ordering == Ordering::Natural ? "natural_" : "_") + std::to_string(c.g.nx) + "x" +
                                  std::to_string(c.g.ny) + "x" + std::to_string(c.g.nz);
                         });

// A solver state over a 5x4x3 non-symmetric system, with the solver print due.
struct Solve {
  std::unique_ptr<test::TestSim> t;
  test::NodeSystem sys;
  Sim& s() { return t->s; }
};

// The grid, kind and seed are fixed, so two calls with the same rhs_scale build identical systems.
// Tests rely on this to rerun one iteration with another limit or tolerance and compare the
// results exactly.
Solve prepared(int4 method, int4 maxit2, real8 epsslv, real8 rhs_scale = 1, int4 nsdr = 5) {
  Solve run;
  test::SystemSpec spec;
  spec.kind = Kind::Upstream;
  spec.seed = 77;
  spec.rhs_scale = rhs_scale;
  run.sys = test::make_system({5, 4, 3}, spec);
  test::SolverSetup setup;
  setup.g = {5, 4, 3};
  setup.method = method;
  setup.maxit2 = maxit2;
  setup.epsslv = epsslv;
  setup.nsdr = nsdr;
  run.t = test::make_solver_sim(setup);
  Sim& s = run.t->s;
  test::load(s, run.sys);
  s.mcc.prislm = -1;  // every step
  // This puts the next change time out of reach, so the print is due through prislm alone.
  s.mcc.timchg = 1e30;
  return run;
}

// The report line (10X,A,I4,A,1P,E15.6) split into its count and residual
// fields; it must be the only line of `text`.
struct ReportLine {
  int4 count = -1;
  std::string residual;
};

ReportLine parse_report(const std::string& text) {
  const std::string head = "          No. of solver iterations:";
  const std::string middle = " Relative residual: ";
  ReportLine line;
  // The line has a fixed width: 35 characters of heading, 4 for the count, 20 of middle text, 15
  // for the residual and the newline, 75 in all. A second line or a missing one fails on length
  // alone.
  const std::size_t size = head.size() + 4 + middle.size() + 15 + 1;
  // The length is tested first, so the later comparisons and back() never run on a text that is
  // too short or empty.
  if (text.size() != size || text.compare(0, head.size(), head) != 0 ||
      text.compare(head.size() + 4, middle.size(), middle) != 0 || text.back() != '\n') {
    // ADD_FAILURE records the failure and goes on, which is needed because a fatal assertion
    // cannot be used in a function that returns a value. The count stays -1, which no real step
    // count equals.
    ADD_FAILURE() << "not one report line: [" << text << "]";
    return line;
  }
  line.count = std::stoi(text.substr(head.size(), 4));
  line.residual = text.substr(head.size() + 4 + middle.size(), 15);
  return line;
}

int4 reported_count(const std::string& text) { return parse_report(text).count; }

class CgLimit : public testing::TestWithParam<int4> {};

// A tolerance of 1e-300 is out of reach in practice, so the run has to end at the limit. With
// maxit2 = 5, five steps are allowed and the sixth raises the flag, which is why the message says
// 5 and the report says 6.
TEST_P(CgLimit, IterationLimitSetsFlag139AndBackSubstitutesTheLastIterate) {
  Solve run = prepared(GetParam(), 5, 1e-300);
  Sim& s = run.s();
  run_gcgris(s);

  EXPECT_TRUE(s.mcc.ierr(kFlagSolverLimit));
  EXPECT_TRUE(s.mcc.errexe);
  const std::string message = "\n          Restarted Conjugate-Gradient Solver Reached Maximum Iterations:     5\n";
  EXPECT_EQ(s.io.memory_text(Unit::Out), message);
  const std::string log = s.io.memory_text(Unit::Clog);
  ASSERT_EQ(log.substr(0, message.size()), message);
  // The sixth step is the one that fails.
  EXPECT_EQ(reported_count(log.substr(message.size())), 6);
  EXPECT_EQ(reported_count(run.t->terminal_out.str()), 6);

  // The red rows hold the back-substitution of the last black iterate: their
  // equations hold; the black ones are not yet met but much nearer than at 0.
  const std::vector<real8> x = test::solution_by_node(s);
  const Grid3 g = run.sys.g;
  real8 bnorm = 0;
  for (int4 m = 1; m <= g.nxyz(); ++m) bnorm += run.sys.b(m) * run.sys.b(m);
  bnorm = std::sqrt(bnorm);
  const real8 res = residual_norm(run.sys, x);
  // At x = 0 the residual would equal bnorm. The lower bound shows that the iteration really had
  // not converged, the upper one that the last iterate was kept and not thrown away.
  EXPECT_GT(res, 1e-10 * bnorm);
  EXPECT_LT(res, 0.5 * bnorm);
  // Zeroing a black row along with its right-hand side makes its residual exactly 0, so the norm
  // below measures the red equations alone.
  test::NodeSystem red_only = run.sys;
  for (int4 m = 1; m <= g.nxyz(); ++m)
    if (s.mcs.mrno(m) > s.mcs.nrn) {
      for (int d = 1; d <= 7; ++d) red_only.coef(d, m) = 0;
      red_only.b(m) = 0;
    }
  EXPECT_LE(residual_norm(red_only, x), 1e-13 * bnorm);
}

INSTANTIATE_TEST_SUITE_P(Methods, CgLimit, testing::Values(3, 5));

TEST(Gcgris, StepAfterTheLimitFailsEvenWhenItConverges) {
  for (int4 method : {3, 5}) {
    Solve free_run = prepared(method, 1000, 1e-10);
    run_gcgris(free_run.s());
    ASSERT_FALSE(free_run.s().mcc.errexe);
    // The unlimited run finds the step k at which the system converges. It has to exceed 1 so that
    // the limit k - 1 used below still allows at least one step.
    const int4 k = reported_count(free_run.t->terminal_out.str());
    ASSERT_GT(k, 1);
    const std::vector<real8> converged = test::solution_by_node(free_run.s());

    Solve at_limit = prepared(method, k, 1e-10);
    run_gcgris(at_limit.s());
    EXPECT_FALSE(at_limit.s().mcc.errexe) << method;
    EXPECT_EQ(test::solution_by_node(at_limit.s()), converged);

    // With k = 12, for example, a limit of 12 succeeds and a limit of 11 fails, although both runs
    // take step 12 and meet the tolerance there. The limit is thus judged before convergence.
    Solve below = prepared(method, k - 1, 1e-10);
    run_gcgris(below.s());
    EXPECT_TRUE(below.s().mcc.ierr(kFlagSolverLimit)) << method;
    // The same k steps were taken: the failing step's iterate is the converged one.
    EXPECT_EQ(test::solution_by_node(below.s()), converged);
  }
}

// The solver stops at the first step whose relative residual
// ||r|| / (||x_black|| ||R||_F + ||b||) meets the tolerance: measured here
// on the full system, the step before the stop does not meet it.
TEST(Gcgris, StopsAtTheFirstStepThatMeetsTheRelativeTest) {
  const real8 eps = 1e-8;
  for (int4 method : {3, 5}) {
    Solve free_run = prepared(method, 1000, eps);
    run_gcgris(free_run.s());
    ASSERT_FALSE(free_run.s().mcc.errexe);
    const ReportLine line = parse_report(free_run.t->terminal_out.str());
    // More than two steps are needed because the second run below uses count - 2 as its limit.
    ASSERT_GT(line.count, 2);
    const std::vector<real8> x = test::solution_by_node(free_run.s());
    const real8 rel = residual_norm(free_run.sys, x) / yardstick(free_run.s(), free_run.sys, x);
    EXPECT_LE(rel, eps * 1.001);
    // The printed residual carries six decimals, so it can match the recomputed ratio only to
    // about that precision.
    EXPECT_NEAR(std::stod(line.residual), rel, 1e-5 * rel);

    // A run stops one step past its limit. If convergence came at step 12, a limit of 10 ends at
    // step 11, and its iterate is the one just before the stop.
    Solve before = prepared(method, line.count - 2, eps);
    run_gcgris(before.s());
    ASSERT_TRUE(before.s().mcc.errexe);
    const std::vector<real8> y = test::solution_by_node(before.s());
    EXPECT_GT(residual_norm(before.sys, y) / yardstick(before.s(), before.sys, y), eps) << method;
  }
}

// One step and the limit: the first direction is the reduced right-hand side
// through the factors of the chosen factorisation.
class CgFirstDirection : public testing::TestWithParam<bool> {};

TEST_P(CgFirstDirection, IsThePreconditionedReducedRightHandSide) {
  const bool milu = GetParam();
  // A limit of 0 still lets one step be taken, and that step fails. Column 0 of bbp therefore
  // holds the first direction, untouched by later cycles.
  Solve run = prepared(3, 0, 1e-300);
  Sim& s = run.s();
  s.mcs.milu = milu;

  // b' by black index from the system by node, and the factors on a copy.
  const test::NodeSystem& sys = run.sys;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;
  std::vector<real8> reduced(nbn);
  for (int4 m = 1; m <= sys.g.nxyz(); ++m)
    if (s.mcs.mrno(m) > nrn) reduced[s.mcs.mrno(m) - nrn - 1] = sys.b(m);
  // Eliminating the red unknowns subtracts from each black right-hand side its coupling to a red
  // row times that row's right-hand side over its diagonal. This has to happen before the run,
  // which rescales the red rows.
  for (int4 r = 1; r <= nrn; ++r)
    for (int d = 1; d <= 6; ++d) {
      // Seen from the black row, the red node lies in the opposite direction, so position d
      // becomes 7 - d: a black neighbour at i+1 (4) couples back through its own i-1 entry (3).
      // Values below 1 are no unknown to correct and are skipped.
      const int4 b = s.mcs.ci(d, r);
      if (b >= 1) reduced[b - nrn - 1] -= s.mcm.va(7 - d, b) * s.mcm.rhs(r) / s.mcm.va(7, r);
    }
  // A second simulator with the same system is factorised here, so the work arrays that the tested
  // run uses stay untouched.
  Solve copy = prepared(3, 0, 1e-300);
  Sim& c = copy.s();
  auto& packed = c.mcs2.packed;
  plan_factors(c, packed);
  formr(c, packed);
  if (milu)
    rfactm(c, packed, c.mcs2.sumfil);
  else
    rfact(c, packed);
  Array1<real8> v, y, want;
  v.allocate(nbn);
  y.allocate(nbn);
  want.allocate(nbn);
  for (int4 i = 1; i <= nbn; ++i) v(i) = reduced[i - 1];
  // The vector y is the result of the lower solve and the input of the upper one; want comes first
  // in the second call because it receives the result.
  lsolv(packed, slice(v), slice(y));
  usolv(packed, slice(want), slice(y));

  run_gcgris(s);
  ASSERT_EQ(reported_count(run.t->terminal_out.str()), 1);
  for (int4 i = 1; i <= nbn; ++i) EXPECT_NEAR(s.mcs2.bbp(i, 0), want(i), 1e-12 * std::abs(want(i))) << i;
}

INSTANTIATE_TEST_SUITE_P(Factorisations, CgFirstDirection, testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "milu" : "ilu"); });

// After two full cycles the work arrays hold the second cycle: ap column l is
// R p_l, those products are mutually orthogonal, the residual is orthogonal
// to all of them (each step minimised it along its direction), and the column
// after the last direction is never used.
class CgCycle : public testing::TestWithParam<std::pair<int4, int4>> {};

TEST_P(CgCycle, DirectionsOfACycleAreOrthogonalUnderR) {
  const auto [method, nsdr] = GetParam();
  // The failing step completes the second cycle: with nsdr = 4 the limit is 7 and 8 steps are
  // taken. Stopping anywhere else would leave columns of two different cycles mixed in ap and bbp.
  Solve run = prepared(method, 2 * nsdr - 1, 1e-300, 1, nsdr);
  Sim& s = run.s();
  const std::vector<real8> r = test::dense_reduced(s, run.sys);
  run_gcgris(s);
  ASSERT_TRUE(s.mcc.ierr(kFlagSolverLimit));
  ASSERT_EQ(reported_count(run.t->terminal_out.str()), 2 * nsdr);
  const int4 nbn = s.mcs.nbn;
  const auto& ap = s.mcs2.ap;
  const auto& bbp = s.mcs2.bbp;
  auto dot = [&](auto f, auto g) {
    real8 sum = 0;
    for (int4 i = 1; i <= nbn; ++i) sum += f(i) * g(i);
    return sum;
  };
  // Returns a function of the row index for column l, the same shape as res, so that dot can
  // combine any two of them. The column number is captured by value because the returned function
  // outlives the call.
  auto col = [&](int4 l) { return [&ap, l](int4 i) { return ap(i, l); }; };
  auto res = [&](int4 i) { return s.mcs2.rr(i); };
  for (int4 l = 0; l < nsdr; ++l) {
    for (int4 i = 1; i <= nbn; ++i) {
      real8 rp = 0;
      real8 scale = 0;
      // The tolerance grows with the magnitudes summed into this row, so cancellation between
      // large terms does not count as an error.
      for (int4 j = 1; j <= nbn; ++j) {
        rp += r[(i - 1) * nbn + (j - 1)] * bbp(j, l);
        scale += std::abs(r[(i - 1) * nbn + (j - 1)] * bbp(j, l));
      }
      ASSERT_NEAR(ap(i, l), rp, 1e-12 * scale) << "direction " << l << " row " << i;
    }
    const real8 nl = std::sqrt(dot(col(l), col(l)));
    EXPECT_LE(std::abs(dot(res, col(l))), 1e-10 * std::sqrt(dot(res, res)) * nl) << "direction " << l;
    for (int4 k = 0; k < l; ++k)
      EXPECT_LE(std::abs(dot(col(k), col(l))), 1e-10 * std::sqrt(dot(col(k), col(k))) * nl) << k << " " << l;
  }
  for (int4 i = 1; i <= s.mcs.nrn; ++i) EXPECT_EQ(ap(i, nsdr), 0.0);
  for (int4 i = 1; i <= nbn; ++i) EXPECT_EQ(bbp(i, nsdr), 0.0);
}

// With nsdr = 1 every step starts a new cycle, so the check between pairs of directions has
// nothing to compare and only the residual check applies.
INSTANTIATE_TEST_SUITE_P(Cycles, CgCycle,
                         testing::Values(std::pair{3, 1}, std::pair{3, 2}, std::pair{3, 4}, std::pair{5, 3},
                                         std::pair{5, 6}),
                         [](const auto& p) {
                           return "m" + std::to_string(p.param.first) + "_nsdr" + std::to_string(p.param.second);
                         });

struct DueCase {
  const char* name;
  real8 prislm;
  real8 timprslm;
  real8 time;
  int4 itime;
  real8 timchg;
  bool due;
};

class CgReport : public testing::TestWithParam<DueCase> {};

// When the print is due, the same single line must reach both the terminal and the log; otherwise
// both stay empty. The Out unit receives nothing either way.
TEST_P(CgReport, LineIsWrittenOnlyWhenTheSolverPrintIsDue) {
  const DueCase& c = GetParam();
  Solve run = prepared(3, 1000, 1e-8);
  Sim& s = run.s();
  s.mcc.prislm = c.prislm;
  s.mcc.timprslm = c.timprslm;
  s.mcv.time = c.time;
  s.mcv.itime = c.itime;
  s.mcc.timchg = c.timchg;
  s.mcp.cnvtmi = 1.0 / 60;  // output in minutes
  run_gcgris(s);
  ASSERT_FALSE(s.mcc.errexe);
  const std::string term = run.t->terminal_out.str();
  const std::string log = s.io.memory_text(Unit::Clog);
  if (c.due) {
    EXPECT_GT(reported_count(term), 0);
    EXPECT_EQ(log, term);
  } else {
    EXPECT_EQ(term, "");
    EXPECT_EQ(log, "");
  }
  EXPECT_EQ(s.io.memory_text(Unit::Out), "");
}

// A positive prislm goes by time in output units: 600 / 60 = 10 matches a timprslm of 10 but not
// 20. A negative one counts steps, so at step 4 an interval of 2 is due and 3 is not, while half a
// step is due at step 7. Reaching timchg makes the print due off its schedule, but not when prislm
// is 0.
INSTANTIATE_TEST_SUITE_P(Cases, CgReport,
                         testing::Values(DueCase{"never", 0, 0, 600, 4, 6000, false},
                                         DueCase{"at_print_time", 10, 10, 600, 4, 6000, true},
                                         DueCase{"off_print_time", 10, 20, 600, 4, 6000, false},
                                         DueCase{"every_second_step", -2, 0, 600, 4, 6000, true},
                                         DueCase{"not_this_step", -3, 0, 600, 4, 6000, false},
                                         DueCase{"fraction_of_a_step", -0.5, 0, 600, 7, 6000, true},
                                         DueCase{"change_time", 10, 20, 6000, 4, 6000, true},
                                         DueCase{"change_time_print_off", 0, 20, 6000, 4, 6000, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Gcgris, ReportLineLayout) {
  Solve run = prepared(5, 2, 1e-300);
  run_gcgris(run.s());
  const std::string term = run.t->terminal_out.str();
  const ReportLine line = parse_report(term);
  ASSERT_EQ(line.count, 3);
  // 1P,E15.6: three blanks, one non-zero digit, the point, six digits, E and a
  // two-digit exponent.
  const std::string& e = line.residual;
  // The length is asserted first because the checks below index the field up to character 14.
  ASSERT_EQ(e.size(), 15u);
  EXPECT_EQ(e.substr(0, 3), "   ");
  EXPECT_TRUE(e[3] >= '1' && e[3] <= '9') << e;
  EXPECT_EQ(e[4], '.');
  for (int i = 5; i < 11; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(e[i]))) << e;
  // Characters 5 to 10 are the six decimals, so the exponent letter stands at 11, its sign at 12
  // and its two digits at 13 and 14.
  EXPECT_EQ(e[11], 'E');
  EXPECT_TRUE(e[12] == '-' || e[12] == '+') << e;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(e[13])) && std::isdigit(static_cast<unsigned char>(e[14]))) << e;
}

TEST(Gcgris, ZeroRightHandSideGivesZeroWithoutIterating) {
  Solve run = prepared(3, 1000, 1e-6);
  Sim& s = run.s();
  for (int4 r = 1; r <= s.mcg.nxyz; ++r) s.mcm.rhs(r) = 0;
  // Unchanged coefficients afterwards show that the solver returned before scaling the red rows.
  // No report appears either, even though prepared makes the print due at every step.
  const Array2<real8> va0 = s.mcm.va;
  run_gcgris(s);
  for (int4 r = 1; r <= s.mcg.nxyz; ++r) EXPECT_EQ(s.mcm.rhs(r), 0.0);
  EXPECT_EQ(run.t->terminal_out.str(), "");
  EXPECT_EQ(s.io.memory_text(Unit::Clog), "");
  EXPECT_FALSE(s.mcc.errexe);
  for (int4 r = 1; r <= s.mcg.nxyz; ++r)
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(s.mcm.va(d, r), va0(d, r));
}

TEST(Gcgris, TinyRightHandSideIsSolvedNotZeroed) {
  for (int4 method : {3, 5}) {
    // A rate of order 1e-12 is far below the default tolerance of 1e-6.
    Solve run = prepared(method, 1000, 1e-6, 1e-12);
    run_gcgris(run.s());
    ASSERT_FALSE(run.s().mcc.errexe);
    const std::vector<real8> x = test::solution_by_node(run.s());
    const std::vector<real8> want = test::dense_solution(run.sys);
    // A non-zero reference is confirmed first; with a zero one, the relative error below would say
    // nothing about whether the small solution had been lost.
    EXPECT_GT(norm(want), 0.0);
    EXPECT_LE(test::relative_error(x, want), 1e-4) << method;
    EXPECT_GT(reported_count(run.t->terminal_out.str()), 0);
  }
}

}  // namespace
}  // namespace vorax
