// The step's conductances and the assembled systems are the same to the bit on any number of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "simulator/equations/assembly.h"
#include "simulator/equations/equations.h"
#include "tests/simulator/equations/assembly_fixture.h"
#include "tests/simulator/support/face_data.h"

#if defined(_OPENMP)
#include <omp.h>
#endif

namespace vorax {
namespace {

// One row of the test table. The flags choose which equations and terms make_case switches on. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ThreadCase {
  const char* name;
  test::TinyGrid g;
  bool heat = false;
  bool solute = false;
  bool cylind = false;
  bool fresur = false;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ThreadCase& c, std::ostream* os) { *os << c.name; }

// Named arrays of one run, in the order they were taken.
using Taken = std::vector<std::pair<std::string, std::vector<real8>>>;

template <class A>
void take(Taken& out, const std::string& name, const A& a) {
  // A copy, because va and rhs are filled again for the next equation of the same run.
  out.emplace_back(name, std::vector<real8>(a.data(), a.data() + a.size()));
}

void fill(Array1<real8>& a, std::mt19937& rng, real8 lo, real8 hi) {
  std::uniform_real_distribution<real8> u(lo, hi);
  for (int4 m = a.lbound(); m <= a.ubound(); ++m) a(m) = u(rng);
}

// A state with every term of the assembly in play: varying pressures,
// densities, viscosities, temperatures and mass fractions with their
// changes, dispersion with cross terms, Gauss elimination, inactive cells
// and cells of specified pressure, temperature and mass fraction; on an r-z
// grid the axis well's rows, with a free surface partly saturated and dry
// cells in the top layer.
std::unique_ptr<test::TestSim> make_case(const ThreadCase& c) {
  auto t = test::make_assembly_sim({.g = c.g, .heat = c.heat, .solute = c.solute, .slmeth = 3});
  Sim& s = t->s;
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  const int4 n = s.mcg.nxyz;
  if (c.cylind) {
    mcc.cylind = true;
    // Radii grow by 5 % per node from 0.1, and rm is the logarithmic mean of neighbouring ones:
    // 0.1 and 0.105 give 0.005 / ln 1.05 = 0.1025. The first radius must stay above 0 for the
    // quotient and the logarithm.
    for (int4 i = 1; i <= s.mcg.nx; ++i) s.mcn.x(i) = 0.1 * std::pow(1.05, i - 1);
    for (int4 i = 1; i < s.mcg.nx; ++i) {
      const real8 x1 = s.mcn.x(i);
      const real8 x2 = s.mcn.x(i + 1);
      s.mcn.rm(i) = (x2 - x1) / std::log(x2 / x1);
    }
    test::allocate_wells(s, 1);
  }
  mcc.gausel = c.heat || c.solute;
  mcc.crosd = c.heat || c.solute;
  s.mcb.fresur = c.fresur;
  mcc.epsfs = 1e-5;
  // The builder leaves theta at 1; at 0.6 the old time level keeps a share of 0.4, so its terms
  // are compared too.
  mcp.fdtmth = 0.6;
  mcp.fdsmth = 0.5;
  mcp.dent = -0.3;
  mcp.denc = c.solute ? 650 : 0;
  mcp.declam = c.solute ? 1e-9 : 0;
  mcp.dm = 1e-9;
  mcp.alphl(1) = 5;
  mcp.alpht(1) = 1;
  for (Array1<real8>* a : {&mcp.kthx, &mcp.kthy, &mcp.kthz}) (*a)(1) = 2;
  test::set_face_data(s);

  // The fixed seed makes each call draw the same numbers in the same order, so runs on different
  // thread counts start from identical states.
  std::mt19937 rng(17);
  fill(mcv.p, rng, 1e5, 3e5);
  fill(mcv.den, rng, 995, 1010);
  fill(mcv.vis, rng, 8e-4, 1.2e-3);
  fill(mcv.dp, rng, -500, 500);
  fill(s.mcm.rf, rng, -1, 1);
  if (c.heat) {
    fill(mcv.t, rng, 10, 60);
    // The builder's enthalpies belong to its own temperatures, so they are recomputed from the
    // random ones.
    for (int4 m = 1; m <= n; ++m) mcv.eh(m) = mcp.cpf * mcv.t(m);
    fill(mcv.dt, rng, -2, 2);
    fill(s.mcm.rh, rng, -1, 1);
  }
  if (c.solute) {
    fill(mcv.c, rng, 0, 0.05);
    fill(mcv.dc, rng, -0.01, 0.01);
    fill(s.mcm.rs, rng, -1, 1);
  }
  // Node 0 is the neighbour table's entry for a cell outside the grid or inactive, so its changes
  // are put back to 0 after the random fill.
  mcv.dp(0) = mcv.dt(0) = mcv.dc(0) = 0;
  if (c.fresur) {
    const int4 top = n - s.mcg.nxy;
    std::uniform_real_distribution<real8> u(0.2, 1);
    // Node numbers divisible by 7 are dry, the rest between 0.2 and 1 saturated. With 20 x 16 x 13
    // cells the top layer is nodes 3841 to 4160, 46 of them dry.
    for (int4 m = top + 1; m <= n; ++m) mcv.frac(m) = m % 7 == 0 ? 0 : u(rng);
  }
  // Inactive cells have to be marked before set_specified_cells, which rebuilds cin from these
  // codes.
  s.mcb.ibc(3) = -1;
  s.mcb.ibc(n / 2) = -1;
  // The nodes must differ from each other and from the inactive ones. For n = 4320 they are 1,
  // 1440, 1080, 864 and 2880, with 3 and 2160 inactive.
  std::vector<test::SpecifiedCell> given = {{1, 100000000}, {n / 3, 100000000}};
  if (c.heat) given.push_back({n / 4, 100000});
  if (c.solute) given.push_back({n / 5, 100});
  if (c.heat && c.solute) given.push_back({2 * n / 3, 100100});
  test::set_specified_cells(s, given);
  return t;
}

Taken assemble_on(const ThreadCase& c, int threads) {
#if defined(_OPENMP)
  const int before = omp_get_max_threads();
  const int dynamic = omp_get_dynamic();
  // With dynamic adjustment on, the runtime could use fewer threads than asked for, and the
  // comparison would prove less than it claims.
  omp_set_dynamic(0);
  omp_set_num_threads(threads);
#else
  (void)threads;
#endif
  auto t = make_case(c);
  Sim& s = t->s;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcm = s.mcm;
  Taken out;
  // The conductances are copied before the first asembl, so a difference in them points to coeff
  // and not to the assembly.
  coeff(s);
  const std::pair<const char*, const Array1<real8>*> conductances[] = {
      {"tfx", &mcp.tfx},  {"tfy", &mcp.tfy}, {"tfz", &mcp.tfz}, {"sxx", &mcv.sxx},   {"syy", &mcv.syy},
      {"szz", &mcv.szz},  {"vxx", &mcv.vxx}, {"vyy", &mcv.vyy}, {"vzz", &mcv.vzz},   {"thx", &mcp.thx},
      {"thzy", &mcp.thzy}, {"tsy", &mcp.tsy}, {"tsxz", &mcp.tsxz}};
  for (const auto& [name, a] : conductances) take(out, name, *a);
  const int4 equations = 1 + (c.heat ? 1 : 0) + (c.solute ? 1 : 0);
  for (int4 e = 1; e <= equations; ++e) {
    // Equation numbers are 1 flow, 2 heat and 3 solute. A run with solute but no heat has two
    // equations, and its second pass must skip from 1 to 3.
    s.mcc.ieq = e == 2 && !c.heat ? 3 : e;
    asembl(s);
    const std::string eq = std::to_string(s.mcc.ieq);
    take(out, "va " + eq, mcm.va);
    take(out, "rhs " + eq, mcm.rhs);
    if (c.cylind) {
      take(out, "vaw " + eq, s.mcw.vaw);
      take(out, "rhsw " + eq, s.mcw.rhsw);
    }
  }
  const std::pair<const char*, const Array1<real8>*> per_node[] = {
      {"cc24", &mcm.cc24}, {"cc34", &mcm.cc34}, {"cc35", &mcm.cc35}, {"rh1", &mcm.rh1}, {"rs1", &mcm.rs1}};
  for (const auto& [name, a] : per_node) take(out, name, *a);
#if defined(_OPENMP)
  // These settings are process-wide, so they are restored for the tests that follow.
  omp_set_num_threads(before);
  omp_set_dynamic(dynamic);
#endif
  return out;
}

class AssemblyThreads : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(AssemblyThreads, SameToTheBitOnOneTwoAndFourThreads) {
  const ThreadCase& c = GetParam();
  // Keeps a later change of the table from shrinking a grid below kParallelCells; the smallest now
  // is free_surface with 4160 cells.
  ASSERT_GE(c.g.nx * c.g.ny * c.g.nz, kParallelCells);
  const Taken one = assemble_on(c, 1);
  // The fixture reaches the terms it is meant to: rows coupled to their
  // neighbours, and a right-hand side.
  ASSERT_NE(one[0].second, std::vector<real8>(one[0].second.size(), 0.0));
  for (int threads : {2, 4}) {
    SCOPED_TRACE(threads);
    const Taken many = assemble_on(c, threads);
    ASSERT_EQ(many.size(), one.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
      SCOPED_TRACE(one[i].first);
      ASSERT_EQ(many[i].second.size(), one[i].second.size());
      // Comparing bytes catches a sum taken in another order by its last bit, and also tells 0.0
      // from -0.0, which == would not.
      EXPECT_EQ(std::memcmp(many[i].second.data(), one[i].second.data(), one[i].second.size() * sizeof(real8)), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssemblyThreads,
    ::testing::Values(ThreadCase{.name = "flow_only", .g = {20, 16, 14}},
                      ThreadCase{.name = "heat_and_solute", .g = {18, 16, 15}, .heat = true, .solute = true},
                      ThreadCase{.name = "solute_only", .g = {18, 16, 15}, .solute = true},
                      ThreadCase{.name = "cylindrical_with_axis_well", .g = {100, 1, 45}, .heat = true, .cylind = true},
                      ThreadCase{.name = "free_surface", .g = {20, 16, 13}, .fresur = true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vorax
