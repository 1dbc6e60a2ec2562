/*
 * Solves one upstream-weighted system iteratively on 1, 2, 3 and 4 OpenMP threads, each time in a
 * fresh state so no earlier factors carry over, and compares the solutions left in mcm.rhs byte
 * for byte.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "simulator/equations/solvers.h"
#include "tests/simulator/equations/solver_fixture.h"

#if defined(_OPENMP)
#include <omp.h>
#endif

namespace vorax {
namespace {

// Enough black rows for the kernels to share their rows and sum blocks
// among threads.
test::SolverSetup large_setup() {
  test::SolverSetup setup;
  // 40 x 30 x 30 gives 36000 nodes, about half of them black.
  setup.g = {40, 30, 30};
  setup.method = 3;
  setup.milu = true;
  setup.nsdr = 10;
  setup.epsslv = 1e-13;
  return setup;
}

Array1<real8> solve_on(int threads) {
#if defined(_OPENMP)
  const int before = omp_get_max_threads();
  omp_set_num_threads(threads);
#else
  (void)threads;
#endif
  const test::SolverSetup setup = large_setup();
  test::SystemSpec spec;
  spec.kind = test::Kind::Upstream;
  const test::NodeSystem sys = test::make_system(setup.g, spec);
  auto t = test::make_solver_sim(setup);
  test::load(t->s, sys);
  auto& w = t->s.mcs2;
  gcgris(t->s, w.ap, w.bbp, w.rr, w.sss, w.xx, w.ww, w.zz, w.sumfil);
  // A non-fatal check, so a failed solve still reaches the restoring of the thread count below.
  EXPECT_FALSE(t->s.mcc.errexe);
#if defined(_OPENMP)
  omp_set_num_threads(before);
#endif
  return t->s.mcm.rhs;
}

TEST(SolverThreads, ConjugateGradientSolutionIsTheSameToTheBitOnAnyNumberOfThreads) {
  const Array1<real8> one = solve_on(1);
  for (int threads : {2, 3, 4}) {
    SCOPED_TRACE(threads);
    const Array1<real8> many = solve_on(threads);
    // Stops here on unequal sizes, since memcmp would read past the shorter array.
    ASSERT_EQ(many.size(), one.size());
    EXPECT_EQ(std::memcmp(many.data(), one.data(), one.size() * sizeof(real8)), 0);
  }
}

}  // namespace
}  // namespace vorax
