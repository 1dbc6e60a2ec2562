#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/equations/solvers.h"
#include "simulator/model/errors.h"
#include "tests/simulator/equations/solver_fixture.h"

namespace vorax {
namespace {

using test::Grid3;
using test::Kind;

struct ReuseCase {
  const char* name;
  int4 method;
  bool milu;
};

void PrintTo(const ReuseCase& c, std::ostream* os) { *os << c.name; }

void solve(Sim& s) {
  auto& w = s.mcs2;
  if (w.diagra.allocated())
    tfrds(s, w.diagra, w.envlra, w.envura);
  else
    gcgris(s, w.ap, w.bbp, w.rr, w.sss, w.xx, w.ww, w.zz, w.sumfil);
}

test::SolverSetup setup_of(const ReuseCase& c) {
  test::SolverSetup setup;
  setup.g = {5, 4, 3};
  setup.method = c.method;
  setup.milu = c.milu;
  setup.nsdr = 4;
  return setup;
}

test::NodeSystem system_of(Grid3 g, unsigned seed) {
  test::SystemSpec spec;
  spec.kind = Kind::Upstream;
  spec.seed = seed;
  return test::make_system(g, spec);
}

bool same_bits(const Array1<real8>& a, const Array1<real8>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(real8)) == 0;
}
bool same_bits(const Array2<real8>& a, const Array2<real8>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(real8)) == 0;
}

class Reuse : public testing::TestWithParam<ReuseCase> {};

// A second solve in the same state, after a first one that may leave its
// factors behind, against the same solve in a fresh state: the solution and
// the scaled matrix must agree to the bit, whatever the second matrix is.
TEST_P(Reuse, SecondSolveEqualsAFreshSolveToTheBit) {
  const ReuseCase& c = GetParam();
  const Grid3 g = setup_of(c).g;
  const test::NodeSystem first = system_of(g, 7);
  const test::NodeSystem other = system_of(g, 8);
  // One coefficient one unit in the last place away from the first matrix.
  test::NodeSystem nudged = first;
  nudged.coef(7, 9) = std::nextafter(nudged.coef(7, 9), 1e300);
  // The first matrix with another right-hand side.
  test::NodeSystem new_rhs = first;
  for (int4 m = 1; m <= g.nxyz(); ++m) new_rhs.b(m) = other.b(m);

  const struct {
    const char* what;
    const test::NodeSystem* second;
  } seconds[] = {{"same matrix, new right-hand side", &new_rhs},
                 {"same matrix and right-hand side", &first},
                 {"one coefficient nudged", &nudged},
                 {"another matrix", &other}};
  for (const auto& second : seconds) {
    SCOPED_TRACE(second.what);
    auto t = test::make_solver_sim(setup_of(c));
    test::load(t->s, first);
    solve(t->s);
    test::load(t->s, *second.second);
    solve(t->s);

    auto fresh = test::make_solver_sim(setup_of(c));
    test::load(fresh->s, *second.second);
    solve(fresh->s);

    ASSERT_FALSE(fresh->s.mcc.errexe);
    EXPECT_FALSE(t->s.mcc.errexe);
    EXPECT_TRUE(same_bits(t->s.mcm.rhs, fresh->s.mcm.rhs));
    EXPECT_TRUE(same_bits(t->s.mcm.va, fresh->s.mcm.va));
    if (c.method != 1) {
      EXPECT_TRUE(same_bits(test::by_positions(t->s.mcs2.packed), test::by_positions(fresh->s.mcs2.packed)))
          << "factors";
      EXPECT_EQ(t->s.mcs2.anorm, fresh->s.mcs2.anorm);
    }
    // The solution is a solution: not a stale one that happens to match.
    EXPECT_LE(test::relative_error(test::solution_by_node(t->s), test::dense_solution(*second.second)), 1e-8);
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, Reuse,
                         testing::Values(ReuseCase{"direct", 1, false}, ReuseCase{"red_black_ilu", 3, false},
                                         ReuseCase{"red_black_milu", 3, true}, ReuseCase{"zig_zag_milu", 5, true}),
                         [](const testing::TestParamInfo<ReuseCase>& p) { return std::string(p.param.name); });

// The factors of one kind of incomplete factorisation do not serve the other.
TEST(Reuse, IncompleteFactorsAreNotReusedAcrossKinds) {
  const ReuseCase ilu{"ilu", 3, false};
  const test::NodeSystem sys = system_of(setup_of(ilu).g, 3);
  auto t = test::make_solver_sim(setup_of(ilu));
  test::load(t->s, sys);
  solve(t->s);
  t->s.mcs.milu = true;
  test::load(t->s, sys);
  solve(t->s);

  auto fresh = test::make_solver_sim(setup_of(ReuseCase{"milu", 3, true}));
  test::load(fresh->s, sys);
  solve(fresh->s);
  EXPECT_TRUE(same_bits(t->s.mcm.rhs, fresh->s.mcm.rhs));
  EXPECT_TRUE(same_bits(test::by_positions(t->s.mcs2.packed), test::by_positions(fresh->s.mcs2.packed)));
}

// Where no solve can meet the matrix of the one before, no copy of it is
// kept: the factorisation of a solve is then held for none.
TEST(Reuse, TheMatrixIsKeptOnlyWhereReuseCanServe) {
  for (const ReuseCase& c : {ReuseCase{"direct", 1, false}, ReuseCase{"red_black_ilu", 3, false}}) {
    for (const bool serves : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (serves ? " serves" : " does not serve"));
      const test::NodeSystem sys = system_of(setup_of(c).g, 5);
      auto t = test::make_solver_sim(setup_of(c));
      Sim& s = t->s;
      test::load(s, sys);
      const Array2<real8> assembled = s.mcm.va;
      s.mcs2.factored.serve(serves);
      solve(s);
      EXPECT_EQ(s.mcs2.factored.holds(assembled, c.method == 1 ? 0 : 1), serves);
    }
  }
}

// Heat and solute share the solver with the flow in turn; the copy is kept
// for runs where one equation's solve can follow its own.
TEST(Reuse, ReuseServesWhereAnEquationCanBeSolvedTwiceInARow) {
  const struct {
    const char* what;
    bool heat, solute, cylindrical, automatic_steps;
    int4 wells;
    bool serves;
  } cases[] = {
      {"flow only", false, false, false, false, 0, true},
      {"heat, fixed steps, no well", true, false, false, false, 0, false},
      {"solute, fixed steps, no well", false, true, false, false, 0, false},
      {"heat, a well's bore pressure loop", true, false, false, false, 1, true},
      {"heat, a well on the axis of an r-z grid", true, false, true, false, 1, false},
      {"solute, a step repeated after its flow", false, true, false, true, 0, true},
      {"heat and solute, a sub-pass", true, true, false, false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = test::make_solver_sim(setup_of(ReuseCase{"direct", 1, false}));
    Sim& s = t->s;
    s.mcc.heat = c.heat;
    s.mcc.solute = c.solute;
    s.mcc.cylind = c.cylindrical;
    s.mcc.autots = c.automatic_steps;
    s.mcw.nwel = c.wells;
    EXPECT_EQ(factorisation_reuse_can_serve(s), c.serves);
  }
}

// A factorisation that stopped at a bad pivot is no factorisation: the same
// matrix again fails again instead of using what the failed one left.
TEST(Reuse, FailedDirectFactorisationIsNotReused) {
  test::SolverSetup setup;
  setup.g = {4, 1, 1};
  test::NodeSystem sys;
  sys.g = setup.g;
  sys.coef.allocate(7, 4);
  sys.b.allocate(4, 1.0);
  const real8 diag[] = {2, 0.25, 2, 2};  // the first pivot of the reduced matrix is 0
  for (int4 m = 1; m <= 4; ++m) {
    sys.coef(7, m) = diag[m - 1];
    if (m > 1) sys.coef(3, m) = -0.5;
    if (m < 4) sys.coef(4, m) = -0.5;
  }
  auto t = test::make_solver_sim(setup);
  Sim& s = t->s;
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    s.mcc.ierr(kFlagSolverPivot) = false;
    s.mcc.errexe = false;
    test::load(s, sys);
    tfrds(s, s.mcs2.diagra, s.mcs2.envlra, s.mcs2.envura);
    EXPECT_TRUE(s.mcc.ierr(kFlagSolverPivot));
    EXPECT_TRUE(s.mcc.errexe);
  }
}

}  // namespace
}  // namespace vorax
