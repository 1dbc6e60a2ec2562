#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "simulator/equations/equations.h"
#include "simulator/model/unit.h"
#include "tests/simulator/equations/assembly_fixture.h"

namespace vorax {
namespace {

using test::count_lines;
using test::make_assembly_sim;

std::string terminal(const test::TestSim& t) { return t.terminal_out.str(); }
std::string clog(const Sim& s) { return s.io.memory_text(Unit::Clog); }

// The 3x2x2 box with conductances on every face, a specified value at cell 1
// (code) raising its pressure, temperature and mass fraction by the given
// amounts, and a specified pressure at cell 12 holding its own.
std::unique_ptr<test::TestSim> box(test::AssemblySetup setup, int4 code, real8 dp, real8 dt = 0, real8 dc = 0) {
  auto t = make_assembly_sim(setup);
  Sim& s = t->s;
  test::set_specified_cells(s, {{1, code}, {12, 100000000}});
  s.mcb.psbc(1) += dp;
  s.mcb.tsbc(1) += dt;
  s.mcb.csbc(1) += dc;
  test::set_conductances(s, 2e-9, 3e-9, 5e-9, setup.heat ? 2.0 : 0.0, setup.solute ? 1e-6 : 0.0);
  return t;
}

// Fluid gained by the region per second over the step, from the linear
// equation of state at the new level, less what the specified-pressure cells
// supplied: 0 when the fluid balance closes.
real8 fluid_balance(const Sim& s, real8& scale) {
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  real8 gained = 0;
  scale = 0;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    const real8 rho_new = mcv.den(m) + mcp.denp * mcv.dp(m) + mcp.dent * mcv.dt(m) + mcp.denc * mcv.dc(m);
    const real8 g = (rho_new * (mcp.pv(m) + mcp.pmcv(m) * mcv.dp(m)) - mcv.den(m) * mcp.pv(m)) / mcv.deltim;
    gained += g;
    scale += std::abs(g);
  }
  for (int4 i = 1; i <= s.mcb.nsbc; ++i) gained -= s.mcb.qfsbc(i);
  return gained;
}

TEST(Iter, WithoutHeatOrSoluteOneSolveAndNoDensityLines) {
  auto t = box({}, 100000000, 1000);
  Sim& s = t->s;
  iter(s);
  EXPECT_EQ(terminal(*t), "          Equation no. 1, Pressures; Iteration no. 1\n");
  EXPECT_EQ(clog(s), "          Equation no. 1, Pressures; Iteration no. 1\n");
  EXPECT_EQ(s.mcc.itrn, 1);
  EXPECT_FALSE(s.mcc.tsfail);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_EQ(s.mcv.dp(1), 1000);
  EXPECT_EQ(s.mcv.dpmax, 1000);
  EXPECT_EQ(s.mcv.dp(0), 0);
}

TEST(Iter, HeatThatDoesNotConvergeStopsAtThePassLimit) {
  auto t = box({.g = {}, .heat = true}, 100100000, 1000, 5);
  Sim& s = t->s;
  s.mcp.dent = -0.3;
  s.mcc.maxitn = 5;
  s.mcc.tolden = -1;  // no change can meet it
  s.mcc.toldnt = -1;
  iter(s);
  const std::string term = terminal(*t);
  EXPECT_EQ(count_lines(term, "Equation no. 1, Pressures; Iteration no."), 5);
  EXPECT_EQ(count_lines(term, "Equation no. 2, Temperatures; Iteration no."), 5);
  EXPECT_EQ(count_lines(term, "Equation no. 2, Temperatures; Iteration no. 5"), 1);
  EXPECT_EQ(count_lines(term, "               Maximum density change from temperature: DENCHT"), 5);
  const std::string block =
      "\n\n          Maximum Number(   5) of Iterations Reached for P,T,C Loop\n"
      "               Calculating for time =  100.00      (s  )\n\n\n";
  EXPECT_NE(term.find(block), std::string::npos) << term;
  EXPECT_NE(clog(s).find(block), std::string::npos);
  const std::string out = s.io.memory_text(Unit::Out);
  EXPECT_NE(out.find(block + "\n          A printout of current data follows\n"), std::string::npos) << out;
  EXPECT_NE(clog(s).find("\n          A printout of current data was done\n"), std::string::npos);
  EXPECT_TRUE(s.mcc.ierr(130));
  EXPECT_TRUE(s.mcc.tsfail);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_EQ(s.mcc.itrn, 6);
}

TEST(Iter, CrossDispersionMakesASecondPass) {
  for (bool crosd : {false, true}) {
    SCOPED_TRACE(crosd);
    auto t = box({.g = {}, .heat = true}, 100100000, 1000, 5);
    Sim& s = t->s;
    s.mcc.crosd = crosd;
    s.mcc.tolden = s.mcc.toldnt = 1e9;
    iter(s);
    EXPECT_FALSE(s.mcc.errexe);
    EXPECT_EQ(s.mcc.itrn, crosd ? 2 : 1);
    EXPECT_EQ(count_lines(terminal(*t), "Equation no. 1, Pressures; Iteration no. 2"), crosd ? 1 : 0);
  }
}

// The largest change of a 1-D column is exactly its specified change, 3 (Pa
// or deg C); automatic step control rejects from the third step of a period
// only a change strictly above 1.5 times its target.
TEST(Iter, EarlyRejectionOnlyAboveOneAndAHalfTargets) {
  struct Case {
    bool heat;
    bool autots;
    int4 jtime;
    real8 target;
    bool reject;
  };
  const Case cases[] = {
      {false, true, 2, 1.0, false},  {false, true, 3, 2.0, false}, {false, true, 3, 1.99, true},
      {false, false, 3, 1.0, false}, {true, true, 3, 2.0, false},  {true, true, 3, 1.99, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.heat << k.autots << k.jtime << " " << k.target);
    auto t = make_assembly_sim({.g = {4, 1, 1}, .heat = k.heat});
    Sim& s = t->s;
    test::set_specified_cells(s, {{1, k.heat ? 100100000 : 100000000}, {4, 100100000}});
    test::set_conductances(s, 2e-9, 0, 0, 2.0);
    auto& mcc = s.mcc;
    if (k.heat)
      s.mcb.tsbc(1) += 3;
    else
      s.mcb.psbc(1) += 3;
    mcc.autots = k.autots;
    mcc.jtime = k.jtime;
    mcc.dptas = k.heat ? 1e9 : k.target;
    mcc.dttas = k.heat ? k.target : 1e9;
    mcc.tolden = mcc.toldnt = 1e9;
    iter(s);
    EXPECT_EQ(k.heat ? s.mcv.dtmax : s.mcv.dpmax, 3);
    EXPECT_EQ(mcc.tsfail, k.reject);
    EXPECT_FALSE(mcc.errexe);
    EXPECT_EQ(count_lines(terminal(*t), "Maximum density change"), k.heat && !k.reject ? 1 : 0);
    EXPECT_EQ(count_lines(terminal(*t), "Maximum Number"), 0);
  }
}

// Coupled heat and solute with elimination: the iteration settles, and the
// fluid the specified-pressure cells supply is what the region stores.
TEST(Iter, CoupledHeatAndSoluteConvergeAndTheFluidBalanceCloses) {
  auto t = box({.g = {}, .heat = true, .solute = true}, 100100100, 2000, 10, 0.05);
  Sim& s = t->s;
  s.mcp.dent = -0.3;
  s.mcp.denc = 700;
  s.mcc.maxitn = 20;
  s.mcc.tolden = 1e-12;
  s.mcc.toldnt = s.mcc.toldnc = 5e-13;
  iter(s);
  ASSERT_FALSE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.tsfail);
  EXPECT_GE(s.mcc.itrn, 2);
  EXPECT_LT(s.mcc.itrn, 20);
  EXPECT_EQ(s.mcv.dt(1), 10);
  EXPECT_NEAR(s.mcv.dc(1), 0.05, 1e-15);
  real8 scale = 0;
  const real8 residual = fluid_balance(s, scale);
  EXPECT_GT(scale, 1);
  EXPECT_NEAR(residual, 0, 1e-9 * scale);
}

// Without elimination the assembled flow rows already hold the storage of the
// mass-fraction changes; the specified-pressure flows must not count it twice.
TEST(Iter, SoluteWithoutEliminationClosesTheFluidBalance) {
  auto t = box({.g = {}, .solute = true}, 100000100, 2000, 0, 0.05);
  Sim& s = t->s;
  s.mcc.gausel = false;
  s.mcp.denc = 700;
  s.mcc.maxitn = 20;
  s.mcc.tolden = 1e-12;
  s.mcc.toldnc = 5e-13;
  iter(s);
  ASSERT_FALSE(s.mcc.errexe);
  real8 scale = 0;
  const real8 residual = fluid_balance(s, scale);
  EXPECT_GT(scale, 1);
  EXPECT_NEAR(residual, 0, 1e-9 * scale);
}

// The "Equation no." lines of the terminal as (equation, pass) pairs.
std::vector<std::pair<int, int>> solves(const std::string& term) {
  std::vector<std::pair<int, int>> v;
  const std::string eq = "Equation no.";
  const std::string it = "Iteration no.";
  for (std::size_t at = term.find(eq); at != std::string::npos; at = term.find(eq, at + 1)) {
    const std::size_t i = term.find(it, at);
    v.emplace_back(std::stoi(term.substr(at + eq.size(), 2)), std::stoi(term.substr(i + it.size(), 2)));
  }
  return v;
}

// Heat settles in the first pass, solute not, the density test fails: flow
// and solute again within the pass; the test then holds, and the next pass
// begins with the solute equation, after which it holds at once.
TEST(Iter, SubPassThenANewPassFromTheLastEquation) {
  auto t = box({.g = {}, .heat = true, .solute = true}, 100100100, 1000, 5, 0.01);
  Sim& s = t->s;
  s.mcp.dent = -0.3;
  s.mcp.denc = 700;
  s.mcc.toldnt = 1;
  s.mcc.toldnc = 1e-6;
  s.mcc.tolden = 5e-3;  // below the first pass's 1.5e-3 + 7e-3, above what follows
  iter(s);
  ASSERT_FALSE(s.mcc.errexe);
  const std::vector<std::pair<int, int>> want = {{1, 1}, {2, 1}, {3, 1}, {1, 1}, {3, 1}, {3, 2}};
  EXPECT_EQ(solves(terminal(*t)), want) << terminal(*t);
  EXPECT_EQ(s.mcc.itrn, 2);
}

// Heat and solute where heat settles at once and solute never does: the flow
// and solute re-solves within the pass count against the pass limit.
TEST(Iter, SubPassesCountAgainstThePassLimit) {
  auto t = box({.g = {}, .heat = true, .solute = true}, 100100100, 1000, 5, 0.01);
  Sim& s = t->s;
  s.mcp.dent = -0.3;
  s.mcp.denc = 700;
  s.mcc.maxitn = 5;
  s.mcc.toldnt = 1e9;
  s.mcc.toldnc = -1;
  s.mcc.tolden = -1;
  iter(s);
  const std::string term = terminal(*t);
  EXPECT_EQ(count_lines(term, "Equation no. 1,"), 5);
  EXPECT_EQ(count_lines(term, "Equation no. 2,"), 1);
  EXPECT_EQ(count_lines(term, "Equation no. 3, Mass Fractions; Iteration no. 1"), 5);
  EXPECT_EQ(count_lines(term, "Maximum Number(   5) of Iterations Reached for P,T,C Loop"), 1);
  EXPECT_TRUE(s.mcc.ierr(130));
  EXPECT_TRUE(s.mcc.tsfail);
  EXPECT_TRUE(s.mcc.errexe);
  // The iterations shown in the step summary: the limit exhausted, as after
  // maxitn whole passes, not the one pass the sub-passes stayed in.
  EXPECT_EQ(s.mcc.itrn, 6);
}

// One injection well in column (1, 1), completed in both layers, in a closed
// box: rate-driven layers with mobility mob, datum pressure 2e5 Pa.
std::unique_ptr<test::TestSim> well_box(int4 method, real8 mob, bool heat = false) {
  auto t = make_assembly_sim({.g = {}, .heat = heat});
  Sim& s = t->s;
  test::set_conductances(s, 2e-9, 3e-9, 5e-9, heat ? 2.0 : 0.0);
  test::allocate_wells(s, 1);
  auto& mcw = s.mcw;
  mcw.wqmeth(1) = method;
  mcw.qwm(1) = 0.5;
  mcw.pwkt(1) = 2e5;
  mcw.pwkts(1) = 1e9;
  for (int4 k = 1; k <= 2; ++k) {
    mcw.qwlyr(k) = 2.5e-4;
    mcw.dqwdpl(k) = -mob;
    mcw.denwk(k) = 1000;
    mcw.pwk(k) = 2e5;
  }
  return t;
}

// The datum follows the mean pressure change of the layers until the loop
// settles; the correction kept is the one the last flow solve took, so that
// the layer rates the well books are those that filled the closed box.
TEST(Iter, RateWellFollowsThePressureOfItsLayers) {
  auto t = well_box(10, 1e-13);
  Sim& s = t->s;
  s.mcp.denp = 0;  // the stored mass linear in the change
  iter(s);
  ASSERT_FALSE(s.mcc.errexe);
  EXPECT_EQ(count_lines(terminal(*t), "Equation no. 1"), 2);
  const real8 mean = (s.mcv.dp(1) + s.mcv.dp(7)) / 2;
  EXPECT_GT(mean, 1e4);
  EXPECT_NEAR(s.mcw.dpwkt(1), mean, 1e-3 * mean);
  EXPECT_DOUBLE_EQ(s.mcw.pwkt(1), 2e5 + s.mcw.dpwkt(1));
  real8 stored = 0;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) stored += s.mcv.den(m) * s.mcp.pmcv(m) * s.mcv.dp(m) / s.mcv.deltim;
  real8 well = 0;
  for (int4 k = 1; k <= 2; ++k) {
    const int4 m = s.mcg.cellno(1, 1, k);
    well += 1000 * (s.mcw.qwlyr(k) + s.mcw.dqwdpl(k) * (s.mcv.dp(m) - s.mcw.dpwkt(1)));
  }
  EXPECT_NEAR(stored, well, 1e-12 * well);
}

// A method-30 injection well is held at its limit, also over a second pass
// (here made by cross-dispersion): the correction is over the step, not added
// up from pass to pass.
TEST(Iter, LimitedWellHeldAtItsDatumLimitOverTwoPasses) {
  auto t = well_box(30, 1e-13, true);
  Sim& s = t->s;
  s.mcw.pwkts(1) = 2e5 + 1000;
  s.mcc.crosd = true;
  s.mcc.tolden = s.mcc.toldnt = 1e9;
  iter(s);
  ASSERT_FALSE(s.mcc.errexe);
  EXPECT_EQ(s.mcc.itrn, 2);
  EXPECT_EQ(s.mcw.pwkt(1), 2e5 + 1000);
  EXPECT_EQ(s.mcw.dpwkt(1), 1000);
}

TEST(Iter, WellBoreLoopStopsAtItsLimit) {
  auto t = well_box(10, 1e-8);
  Sim& s = t->s;
  s.mcc.maxitn = 5;
  iter(s);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.tsfail);
  EXPECT_FALSE(s.mcc.ierr(130));
  const std::string term = terminal(*t);
  EXPECT_EQ(count_lines(term, "Equation no. 1"), 6);
  const std::string block =
      "\n\n          Maximum No.(   5) of Iterations Reached for Well Bore Pressure Loop\n"
      "               Calculating for Time =  100.00      (s  )\n\n";
  EXPECT_NE(term.find(block), std::string::npos) << term;
  EXPECT_NE(s.io.memory_text(Unit::Out).find(block), std::string::npos);
  EXPECT_NE(clog(s).find(block + "\n          A printout of current data was done\n"), std::string::npos);
}

// Wells that take no part in the loop: their datum pressure and correction
// stay, and the loop counts as settled.
TEST(CorrectDatumPressures, WellsLeftOut) {
  struct Case {
    int4 method;
    real8 qwm;
    int4 itime;
    real8 weight;
  };
  const Case cases[] = {
      {0, 0.5, 2, -1e-13},  {11, 0.5, 2, -1e-13},       {13, 0.5, 2, -1e-13}, {20, 0.5, 2, -1e-13},
      {40, 0.5, 2, -1e-13}, {10, 9.999999974752427e-7, 2, -1e-13}, {10, 0.5, 1, -1e-13}, {10, 0.5, 2, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.method << " " << k.qwm << " " << k.itime << " " << k.weight);
    auto t = well_box(k.method, -k.weight);
    Sim& s = t->s;
    s.mcw.qwm(1) = k.qwm;
    s.mcv.itime = k.itime;
    s.mcv.dp(1) = s.mcv.dp(7) = 500;
    EXPECT_TRUE(correct_datum_pressures(s, 1));
    EXPECT_EQ(s.mcw.pwkt(1), 2e5);
    EXPECT_EQ(s.mcw.dpwkt(1), 0);
  }
}

// Every other method with a rate takes part: on the first flow solve of a
// pass its correction is taken but not yet settled.
TEST(CorrectDatumPressures, WellsTakingPart) {
  for (int4 method : {10, 12, 30, 50}) {
    SCOPED_TRACE(method);
    auto t = well_box(method, 1e-13);
    Sim& s = t->s;
    s.mcv.dp(1) = 400;
    s.mcv.dp(7) = 600;
    EXPECT_FALSE(correct_datum_pressures(s, 0));
    EXPECT_DOUBLE_EQ(s.mcw.dpwkt(1), 500);
    EXPECT_EQ(s.mcw.pwkt(1), 2e5);
  }
}

// After a solve whose correction was 0, a new correction of more than 10 Pa
// has not settled (there is no ratio to it) and is taken for the next solve;
// one within 10 Pa has settled, and the datum keeps the correction that solve
// took.
TEST(CorrectDatumPressures, MovingAwayFromNoCorrection) {
  for (real8 dp : {500.0, 5.0}) {
    SCOPED_TRACE(dp);
    auto t = well_box(10, 1e-13);
    Sim& s = t->s;
    s.mcv.dp(1) = s.mcv.dp(7) = dp;
    const bool settled = correct_datum_pressures(s, 1);
    EXPECT_EQ(settled, dp < 10);
    EXPECT_EQ(s.mcw.dpwkt(1), settled ? 0 : dp);
    EXPECT_EQ(s.mcw.pwkt(1), 2e5);
  }
}

TEST(CorrectDatumPressures, ProductionLimitHoldsTheDatumAtOrAboveIt) {
  auto t = well_box(30, 1e-13);
  Sim& s = t->s;
  s.mcw.qwm(1) = -0.5;
  s.mcw.pwkts(1) = 2e5 - 300;
  s.mcv.dp(1) = s.mcv.dp(7) = -1000;
  s.mcw.dpwkt(1) = -300;
  EXPECT_TRUE(correct_datum_pressures(s, 1));
  EXPECT_EQ(s.mcw.pwkt(1), 2e5 - 300);
  EXPECT_EQ(s.mcw.dpwkt(1), -300);
}

}  // namespace
}  // namespace vorax
