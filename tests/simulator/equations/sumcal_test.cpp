#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/equations/equations.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/bc_lists.h"
#include "tests/simulator/support/face_data.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr int4 kFlagNoReduction = 170;
constexpr int4 kFlagEnthalpy = 134;
constexpr real8 kTarget = 1e4;  // Pa

// The tiny 3x2x2 grid with its volumes, automatic steps in the third step
// of a period, a step of 100 s at time 1000 s.
std::unique_ptr<test::TestSim> make(bool heat = false, bool solute = false) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  s.mcc.heat = heat;
  s.mcc.solute = solute;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  auto& mcc = s.mcc;
  mcc.autots = true;
  mcc.jtime = 3;
  mcc.dptas = kTarget;
  mcc.dttas = 5;
  mcc.dctas = 0.01;
  mcc.dtimmn = 10;
  mcc.dtimmx = 1e6;
  s.mcv.deltim = 100;
  s.mcv.time = 1000;
  s.mcv.itime = 7;
  if (heat) {
    for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
      bool flag = false;
      s.mcv.eh(m) = ehoftp(s, s.mcv.t(m), s.mcv.p(m), flag);
    }
  }
  return t;
}

std::string terminal(const test::TestSim& t) { return t.terminal_out.str(); }
std::string clog(const Sim& s) { return s.io.memory_text(Unit::Clog); }

TEST(Sumcal, RejectsAChangeAboveOneAndAHalfTargets) {
  struct Row {
    const char* what;
    real8 dp, dt, dc;
    bool rejected;
  };
  const real8 above = std::nextafter(1.5 * kTarget, 1e300);
  const Row rows[] = {
      {"pressure at 1.5 targets", 1.5 * kTarget, 0, 0, false},
      {"pressure above", above, 0, 0, true},
      {"pressure below, negative", -above, 0, 0, true},
      {"temperature at 1.5 targets", 0, 7.5, 0, false},
      {"temperature above", 0, 7.6, 0, true},
      {"mass fraction above", 0, 0, 0.0151, true},
  };
  for (const Row& r : rows) {
    auto t = make(true, true);
    Sim& s = t->s;
    const real8 p5 = s.mcv.p(5);
    s.mcv.dp(5) = r.dp;
    s.mcv.dt(5) = r.dt;
    s.mcv.dc(5) = r.dc;
    sumcal(s);
    EXPECT_EQ(s.mcc.tsfail, r.rejected) << r.what;
    if (r.rejected) {
      EXPECT_EQ(s.mcv.time, 1000) << r.what;
      EXPECT_EQ(s.mcv.p(5), p5) << r.what;
      EXPECT_EQ(s.mcv.itime, 6) << r.what;
      EXPECT_EQ(s.mcc.ntsfal, 1) << r.what;
    } else {
      EXPECT_EQ(s.mcv.time, 1100) << r.what;
      EXPECT_EQ(s.mcv.p(5), p5 + r.dp) << r.what;
      EXPECT_EQ(s.mcv.itime, 7) << r.what;
      EXPECT_EQ(s.mcc.ntsfal, 0) << r.what;
    }
    EXPECT_FALSE(s.mcc.errexe) << r.what;
  }
}

TEST(Sumcal, NoRejectionInTheFirstTwoStepsOrWithFixedSteps) {
  for (const bool autots : {true, false}) {
    for (const int4 jtime : {1, 2, 3}) {
      if (autots && jtime == 3) continue;
      auto t = make();
      Sim& s = t->s;
      s.mcc.autots = autots;
      s.mcc.jtime = jtime;
      s.mcv.dp(3) = 100 * kTarget;
      sumcal(s);
      EXPECT_FALSE(s.mcc.tsfail);
      EXPECT_EQ(s.mcv.time, 1100);
    }
  }
}

TEST(Sumcal, ARejectionFromTheIterationCountsToo) {
  auto t = make();
  Sim& s = t->s;
  s.mcc.tsfail = true;
  sumcal(s);
  EXPECT_TRUE(s.mcc.tsfail);
  EXPECT_EQ(s.mcv.time, 1000);
  EXPECT_EQ(s.mcc.ntsfal, 1);
}

TEST(Sumcal, TheSixthRejectionOfAStepStopsTheRun) {
  for (const int4 before : {4, 5}) {
    auto t = make();
    Sim& s = t->s;
    s.mcc.ntsfal = before;
    s.mcv.dp(1) = 2 * kTarget;
    sumcal(s);
    EXPECT_TRUE(s.mcc.tsfail);
    EXPECT_EQ(s.mcc.ntsfal, before + 1);
    EXPECT_EQ(s.mcc.ierr(kFlagNoReduction), before == 5);
    EXPECT_EQ(s.mcc.errexe, before == 5);
  }
}

TEST(Sumcal, ARejectionAtTheSmallestStepStopsAtOnce) {
  auto t = make();
  Sim& s = t->s;
  s.mcv.deltim = s.mcc.dtimmn;
  s.mcv.dp(1) = 2 * kTarget;
  sumcal(s);
  EXPECT_TRUE(s.mcc.ierr(kFlagNoReduction));
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_EQ(s.mcc.ntsfal, 1);
  // The messages are still written.
  EXPECT_NE(terminal(*t).find("Current time step length"), std::string::npos);
}

TEST(Sumcal, AStepKeepsItsNumberThroughItsRepeats) {
  auto t = make();
  Sim& s = t->s;
  s.mcc.timchg = 1e12;
  s.mcc.timprtnxt = 1e12;
  s.mcv.dpmax = kTarget;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    timestep(s);
    EXPECT_EQ(s.mcv.itime, 8) << attempt;
    s.mcv.dp.fill(0);
    s.mcv.dp(4) = attempt < 3 ? 2 * kTarget : kTarget;
    sumcal(s);
    EXPECT_EQ(s.mcc.tsfail, attempt < 3) << attempt;
  }
  EXPECT_EQ(s.mcv.itime, 8);
  EXPECT_EQ(s.mcc.ntsfal, 2);
  // Each repeat halved the step: 100, 50, 25.
  EXPECT_EQ(s.mcv.deltim, 25);
  EXPECT_EQ(s.mcv.time, 1025);
}

TEST(Sumcal, LargestChangesOverActiveWetCellsWithTheLastOfEqualSizes) {
  auto t = make(true, true);
  Sim& s = t->s;
  s.mcc.autots = false;
  auto& v = s.mcv;
  s.mcb.ibc(12) = -1;
  v.frac(11) = 0;
  v.dp(12) = 9e6;  // inactive
  v.dp(11) = 8e6;  // dry
  v.dp(2) = -300;
  v.dp(9) = 300;   // the same size, later: reported with its sign
  v.dp(10) = 200;
  v.dt(3) = -4;
  v.dt(6) = 2;
  v.dc(8) = 0.002;
  sumcal(s);
  EXPECT_EQ(v.dpmax, 300);
  EXPECT_EQ(v.ipmax, 3);  // node 9 of the 3x2x2 grid: i 3, j 1, k 2
  EXPECT_EQ(v.jpmax, 1);
  EXPECT_EQ(v.kpmax, 2);
  EXPECT_EQ(v.dtmax, -4);
  EXPECT_EQ(v.itmax, 3);
  EXPECT_EQ(v.jtmax, 1);
  EXPECT_EQ(v.ktmax, 1);
  EXPECT_EQ(v.dcmax, 0.002);
  EXPECT_EQ(v.icmax, 2);
  EXPECT_EQ(v.jcmax, 1);
  EXPECT_EQ(v.kcmax, 2);
}

TEST(Sumcal, QuantitiesNotSimulatedHaveNoLargestChange) {
  auto t = make();
  Sim& s = t->s;
  s.mcv.dtmax = 5;
  s.mcv.dcmax = 5;
  s.mcv.dt(1) = 3;
  s.mcv.dc(1) = 3;
  sumcal(s);
  EXPECT_EQ(s.mcv.dtmax, 0);
  EXPECT_EQ(s.mcv.dcmax, 0);
}

TEST(Sumcal, RejectionMessagesOfAFlowRun) {
  auto t = make();
  Sim& s = t->s;
  s.mcv.dp(2) = -1.6e4;
  sumcal(s);
  EXPECT_EQ(clog(s),
            "\n"
            "               Current time step length ...................................   100.0      (s)\n"
            "     Maximum change in pressure .............. -1.6000E+04    (Pa) at location (  10.0    ,  0.00    ,"
            "  0.00    )(m)\n");
  EXPECT_EQ(terminal(*t),
            "\n"
            "     Current time step length .....   100.0      (s)\n"
            "     Maximum change in pressure ................ -1.6000E+04    (Pa) at location (  10.0    ,  0.00    ,"
            "  0.00    )(m)\n");
}

// Heat and solute add their pairs; a change of temperature has no offset, a
// change of a scaled mass fraction is shown as a share of the range w1 - w0.
TEST(Sumcal, RejectionMessagesOfHeatAndScaledSolute) {
  auto t = make(true, true);
  Sim& s = t->s;
  s.mcc.scalmf = true;
  s.mcp.w0 = 0.01;
  s.mcp.w1 = 0.05;
  s.mcch.unitt = "F";
  s.mcp.cnvt1i = 1.8;
  s.mcp.cnvt2i = 32;
  s.mcch.mflbl = "scaled mass";
  s.mcv.dt(12) = 10;
  s.mcv.dc(7) = 0.004;
  sumcal(s);
  const std::string log = clog(s);
  EXPECT_NE(log.find("     Maximum change in temperature ...........  1.8000E+01 (Deg.F) at location (  20.0    ,"
                     "  10.0    ,  5.00    )(m)\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("     Maximum change in scaled mass fraction ..  1.0000E-01     (-) at location (  0.00    ,"
                     "  0.00    ,  5.00    )(m)\n"),
            std::string::npos)
      << log;
}

TEST(Sumcal, RejectionWritesOnlyThePairsOfTheSimulatedEquations) {
  auto t = make(true, false);
  Sim& s = t->s;
  s.mcv.dp(2) = 2e4;
  sumcal(s);
  EXPECT_NE(clog(s).find("Maximum change in temperature"), std::string::npos);
  EXPECT_EQ(clog(s).find("fraction"), std::string::npos);
}

TEST(Sumcal, TheHeadsAreClearedAlsoOnARejectedAttempt) {
  auto t = make();
  Sim& s = t->s;
  s.mg2.hdprnt.fill(7);
  s.mcv.dp(2) = 2e4;
  sumcal(s);
  ASSERT_TRUE(s.mcc.tsfail);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) EXPECT_EQ(s.mg2.hdprnt(m), 0);
}

TEST(Sumcal, CellUpdateOfAFlowRun) {
  auto t = make();
  Sim& s = t->s;
  auto& v = s.mcv;
  auto& p = s.mcp;
  s.mcc.autots = false;
  p.dent = -0.2;  // not applied: the temperature stays at t0
  p.denc = 700;
  v.t.fill(40);
  v.c.fill(0.5);
  s.mcb.ibc(6) = -1;
  v.frac(7) = 0;
  v.den(6) = 1;
  for (int4 m = 1; m <= 12; ++m) v.dp(m) = 1000 * m;
  const real8 p1 = v.p(1), pv1 = p.pv(1), p7 = v.p(7), p6 = v.p(6), pv6 = p.pv(6);
  sumcal(s);
  EXPECT_EQ(v.p(1), p1 + 1000);
  EXPECT_DOUBLE_EQ(p.pv(1), pv1 + p.pmcv(1) * 1000);
  EXPECT_DOUBLE_EQ(v.den(1), p.den0 + p.denp * (v.p(1) - p.p0));
  EXPECT_EQ(v.vis(1), 0.001);
  // Dry cells are updated, inactive ones keep everything.
  EXPECT_EQ(v.p(7), p7 + 7000);
  EXPECT_EQ(v.p(6), p6);
  EXPECT_EQ(p.pv(6), pv6);
  EXPECT_EQ(v.den(6), 1);
  EXPECT_EQ(v.t(1), 40);
  EXPECT_EQ(v.c(1), 0.5);
}

// The bookings read the cells at level n after the update has replaced
// them: kept in the storage of the assembled matrix, idle until the next
// assembly, or in their own where there is no matrix, and let go with the
// update.
TEST(Sumcal, LevelNOutlivesTheCellUpdateAndGoesWithIt) {
  for (const bool matrix : {true, false}) {
    SCOPED_TRACE(matrix ? "in the matrix" : "on their own");
    auto t = make(true);
    Sim& s = t->s;
    auto& v = s.mcv;
    s.mcc.autots = false;
    if (!matrix) s.mcm.va.deallocate();
    for (int4 m = 1; m <= 12; ++m) v.dp(m) = 1000 * m;
    for (int4 m = 1; m <= 12; ++m) v.dt(m) = 0.5 * m;
    const Array1<real8> den = v.den, eh = v.eh, p = v.p;
    keep_level_n(s);
    real8 denmax = 0;
    ASSERT_TRUE(sumcal_update(s, denmax));
    ASSERT_NE(v.p(1), p(1));
    ASSERT_NE(v.eh(1), eh(1));
    for (int4 m = 1; m <= 12; ++m) {
      EXPECT_EQ(v.denn(m), den(m)) << m;
      EXPECT_EQ(v.ehn(m), eh(m)) << m;
      EXPECT_EQ(v.pn(m), p(m)) << m;
    }
    if (matrix) {
      EXPECT_EQ(s.mcm.va.data()[0], den(1));
      EXPECT_EQ(s.mcm.va.data()[2 * 12], p(1));
    }
    drop_level_n(s);
    for (const LevelN* kept : {&v.denn, &v.ehn, &v.pn}) EXPECT_FALSE(kept->attached());
  }
}

TEST(Sumcal, CellUpdateOfAHeatAndSoluteRun) {
  auto t = make(true, true);
  Sim& s = t->s;
  auto& v = s.mcv;
  auto& p = s.mcp;
  s.mcc.autots = false;
  p.dent = -0.2;
  p.denc = 700;
  p.pmchv.fill(3);
  p.pmhv.fill(1e6);
  v.dp(4) = 500;
  v.dt(4) = 2;
  v.dc(4) = 0.01;
  const real8 p4 = v.p(4);
  sumcal(s);
  EXPECT_EQ(v.t(4), 17);
  EXPECT_EQ(v.c(4), 0.01);
  // The pore volume the pressure opens is the rock's loss of heat capacity.
  EXPECT_EQ(p.pmhv(4), 1e6 - 1500);
  EXPECT_DOUBLE_EQ(v.den(4), p.den0 + p.denp * (p4 + 500 - p.p0) - 0.2 * 2 + 700 * 0.01);
  bool flag = false;
  EXPECT_EQ(v.eh(4), ehoftp(s, 17.0, v.p(4), flag));
}

TEST(Sumcal, EnthalpyFailureInTheCellUpdateEndsTheCall) {
  auto t = make(true, false);
  Sim& s = t->s;
  auto& v = s.mcv;
  s.mcc.autots = false;
  v.dt(5) = 400;  // 415 deg C: outside the enthalpy table
  v.dp.fill(10);
  v.dp(0) = 0;
  const real8 p6 = v.p(6);
  sumcal(s);
  EXPECT_TRUE(s.mcc.ierr(kFlagEnthalpy));
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_EQ(v.time, 1100);
  EXPECT_EQ(v.p(6), p6);
  EXPECT_NE(clog(s).find("          EHOFTP interpolation error in SUMCAL; Enthalpy in cells\n"), std::string::npos);
}

// The conduction profile outside the region moves on only when the step is
// accepted, so that a repeat starts from where the step began.
TEST(Sumcal, ConductionProfilesAdvanceOnAnAcceptedStepOnly) {
  auto t = make(true, false);
  Sim& s = t->s;
  test::set_heat_conduction_cells(s, {1}, {0, 1, 3});
  auto& b = s.mcb;
  b.dthhc(1) = 1e-3;
  b.thcbc(1) = 40;  // the cell's temperature at the start of the step
  b.thcbc(2) = 10;
  b.thcbc(3) = 10;
  s.mcv.dp(1) = 2e4;
  sumcal(s);
  ASSERT_TRUE(s.mcc.tsfail);
  EXPECT_EQ(b.thcbc(2), 10);
  s.mcc.tsfail = false;
  s.mcv.dp(1) = 0;
  sumcal(s);
  ASSERT_FALSE(s.mcc.tsfail);
  EXPECT_GT(b.thcbc(2), 10);
  EXPECT_LT(b.thcbc(2), 40);
}


// Whole runs of the verification cases through the production stages, in a
// fresh directory, with the state looked at after every accepted step.

const std::filesystem::path kCases{VORAX_CASES_DIR};
constexpr char kCompleted[] = " Simulation completed\n";

struct CaseRun {
  int status = -1;
  std::string terminal;
};

// Runs the program in the current directory on the answers file of
// tests/cases/<name>; watch sees the state after each step that ended
// without an execution error.
CaseRun run_here(const std::string& name, const std::string& answers, const std::function<void(const Sim&)>& watch) {
  test::TestSim t(testing::read_file(kCases / name / answers));
  Stages st = default_stages();
  st.write5 = [&watch](Sim& s) {
    if (!s.mcc.errexe) watch(s);
    write5(s);
  };
  CaseRun r;
  r.status = run(t.s, st);
  r.terminal = t.terminal_out.str();
  return r;
}

// The case's input files in the current directory.
void copy_inputs(const std::string& name) {
  for (const auto& f : std::filesystem::directory_iterator(kCases / name / "input"))
    testing::write_file(f.path().filename(), testing::read_file(f.path()));
}

// The case in a fresh directory.
CaseRun run_case(const std::string& name, const std::function<void(const Sim&)>& watch) {
  testing::TempDir dir;
  copy_inputs(name);
  return run_here(name, "answers", watch);
}

void expect_completed(const CaseRun& r) {
  EXPECT_EQ(r.status, kStatusNormal);
  ASSERT_GE(r.terminal.size(), sizeof kCompleted - 1);
  EXPECT_EQ(r.terminal.substr(r.terminal.size() - (sizeof kCompleted - 1)), kCompleted);
}

// The difference between the exterior potential and the cell's, as a
// pressure: rho phi - p - rho g z (the exterior density is the cell's).
struct LeakageStep {
  real8 difference = 0;
  real8 a = 0;  // blbc dt / pmcv
  real8 spread = 0;  // largest difference between the cells' differences
};

std::vector<LeakageStep> leakage_run(const std::string& name) {
  std::vector<LeakageStep> steps;
  const CaseRun r = run_case(name, [&steps](const Sim& s) {
    const auto& b = s.mcb;
    LeakageStep st;
    real8 lo = 1e300, hi = -1e300;
    for (int4 i = 1; i <= b.nlbc; ++i) {
      const int4 m = b.mlbc(i);
      const int4 k = (m - 1) / s.mcg.nxy + 1;
      const real8 d = b.denlbc(i) * b.philbc(i) - s.mcv.p(m) - s.mcv.den(m) * s.mcp.gz * s.mcn.z(k);
      lo = std::min(lo, d);
      hi = std::max(hi, d);
      if (i == 1) {
        st.difference = d;
        st.a = b.blbc(i) * s.mcv.deltim / s.mcp.pmcv(m);
      }
    }
    st.spread = hi - lo;
    steps.push_back(st);
  });
  expect_completed(r);
  return steps;
}

// Exterior potential 200 J/kg, the cells at rest at 98.0665 J/kg: 101933.5 Pa.
constexpr real8 kLeakageStart = 1000 * 200 - 1000 * 9.80665 * 10;

TEST(WholeRun, LeakageAtThetaOneShrinksByOneOverOnePlusA) {
  const std::vector<LeakageStep> steps = leakage_run("leakage_theta1");
  ASSERT_EQ(steps.size(), 10u);
  real8 before = kLeakageStart;
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const LeakageStep& st = steps[n];
    // Leakage factor 1e-12 m^2 x 25 m^2 / 1 m over 0.001 Pa s, 50 s, pore
    // compressibility 1e-8 x 125 m^3: a = 1.
    EXPECT_NEAR(st.a, 1, 1e-12) << n;
    EXPECT_NEAR(st.difference / before, 1 / (1 + st.a), 1e-12) << n;
    EXPECT_LT(st.spread, 1e-9 * kLeakageStart) << n;
    before = st.difference;
  }
}

// Centred in time the share of the step's start is the rate at the end of
// the previous step; the first step of the period has none (the exterior
// was given with it), so it shrinks by 1 / (1 + a/2).
TEST(WholeRun, LeakageAtThetaHalfShrinksByTheCentredFactor) {
  const std::vector<LeakageStep> steps = leakage_run("leakage_theta_half");
  ASSERT_EQ(steps.size(), 10u);
  real8 before = kLeakageStart;
  for (std::size_t n = 0; n < 6; ++n) {
    const real8 a = steps[n].a;
    const real8 factor = n == 0 ? 1 / (1 + a / 2) : (1 - a / 2) / (1 + a / 2);
    EXPECT_NEAR(steps[n].difference / before, factor, 1e-12) << n;
    before = steps[n].difference;
  }
}

TEST(WholeRun, DecayShrinksByTheDiscreteFactor) {
  std::vector<real8> c;
  real8 spread = 0;
  const CaseRun r = run_case("decay", [&](const Sim& s) {
    c.push_back(s.mcv.c(1));
    for (int4 m = 2; m <= s.mcg.nxyz; ++m) spread = std::max(spread, std::abs(s.mcv.c(m) - s.mcv.c(1)));
    EXPECT_LT(std::abs(s.mcv.ssresf), 1e-10) << s.mcv.itime;
  });
  expect_completed(r);
  ASSERT_EQ(c.size(), 10u);
  // lambda dt = 0.1, theta = 0.5.
  const real8 factor = (1 - 0.5 * 0.1) / (1 + 0.5 * 0.1);
  real8 before = 0.5;
  for (std::size_t n = 0; n < c.size(); ++n) {
    EXPECT_NEAR(c[n] / before, factor, 1e-12) << n;
    before = c[n];
  }
  EXPECT_LT(spread, 1e-15);
}

// Mass fractions along x at the end of the run (the first row of nodes).
struct Profile {
  std::vector<real8> x, c;
  real8 time = 0;
  real8 worst_step_residual = 0;
  real8 run_residual = 0;
  real8 spread = 0;  // largest difference across a plane of constant x
};

// The run of the answers file of case `name` in the current directory.
Profile advection_dispersion_run_here(const std::string& name, const std::string& answers) {
  Profile pr;
  const CaseRun r = run_here(name, answers, [&pr](const Sim& s) {
    const auto& mcg = s.mcg;
    pr.worst_step_residual = std::max(pr.worst_step_residual, std::abs(s.mcv.ssresf));
    pr.run_residual = s.mcv.tsresf;
    pr.time = s.mcv.time;
    pr.x.assign(s.mcn.x.begin(), s.mcn.x.end());
    pr.c.resize(mcg.nx);
    pr.spread = 0;
    for (int4 i = 1; i <= mcg.nx; ++i) {
      pr.c[i - 1] = s.mcv.c(i);
      for (int4 jk = 1; jk < mcg.ny * mcg.nz; ++jk)
        pr.spread = std::max(pr.spread, std::abs(s.mcv.c(i + jk * mcg.nx) - s.mcv.c(i)));
    }
  });
  expect_completed(r);
  return pr;
}

Profile advection_dispersion_run(const std::string& name) {
  testing::TempDir dir;
  copy_inputs(name);
  return advection_dispersion_run_here(name, "answers");
}

// c = (erfc((x - vt) / 2 sqrt(Dt)) + exp(vx / D) erfc((x + vt) / 2 sqrt(Dt))) / 2.
real8 ogata_banks(real8 x, real8 t, real8 v, real8 d) {
  const real8 w = 2 * std::sqrt(d * t);
  return 0.5 * (std::erfc((x - v * t) / w) + std::exp(v * x / d) * std::erfc((x + v * t) / w));
}

TEST(WholeRun, AdvectionDispersionFollowsOgataBanks) {
  const Profile pr = advection_dispersion_run("advection_dispersion");
  ASSERT_EQ(pr.c.size(), 201u);
  EXPECT_DOUBLE_EQ(pr.time, 5e6);
  // Darcy flux 2.5e-6 m/s over porosity 0.25, dispersivity 1 m.
  const real8 v = 1e-5;
  const real8 d = 1e-5;
  real8 worst = 0;
  for (std::size_t i = 0; i < pr.c.size(); ++i) worst = std::max(worst, std::abs(pr.c[i] - ogata_banks(pr.x[i], 5e6, v, d)));
  EXPECT_LT(worst, 0.01);
  EXPECT_EQ(pr.c[0], 1);
  EXPECT_GT(pr.c[100], 0.4);  // the front has reached x = 50 m
  EXPECT_LT(pr.spread, 1e-12);
  EXPECT_LE(pr.worst_step_residual, 1e-8);
  EXPECT_LE(std::abs(pr.run_residual), 1e-8);
}

TEST(WholeRun, TheThreeSolversAgree) {
  testing::TempDir dir;
  copy_inputs("solver_equivalence");
  const Profile direct = advection_dispersion_run_here("solver_equivalence", "answers_1");
  ASSERT_EQ(direct.c.size(), 201u);
  for (const char* answers : {"answers_3", "answers_5"}) {
    const Profile cg = advection_dispersion_run_here("solver_equivalence", answers);
    ASSERT_EQ(cg.c.size(), direct.c.size()) << answers;
    for (std::size_t i = 0; i < cg.c.size(); ++i)
      EXPECT_NEAR(cg.c[i], direct.c[i], 1e-6 * std::max(std::abs(direct.c[i]), 1e-3)) << answers << " node " << i + 1;
  }
}

TEST(WholeRun, HeatConductionFollowsTheErfcProfile) {
  std::vector<real8> x, t;
  real8 time = 0;
  const CaseRun r = run_case("heat_conduction", [&](const Sim& s) {
    time = s.mcv.time;
    x.assign(s.mcn.x.begin(), s.mcn.x.end());
    t.resize(s.mcg.nx);
    for (int4 i = 1; i <= s.mcg.nx; ++i) t[i - 1] = s.mcv.t(i);
  });
  expect_completed(r);
  EXPECT_DOUBLE_EQ(time, 1e7);
  // Bulk conductivity 0.2 x 0.6 + 0.8 x 2.5 W/(m K) over the heat capacity
  // 0.2 x 1000 x 4182 + 0.8 x 2e6 J/(m^3 K).
  const real8 kappa = (0.2 * 0.6 + 0.8 * 2.5) / (0.2 * 1000 * 4182 + 0.8 * 2e6);
  real8 worst = 0;
  for (std::size_t i = 0; i < t.size(); ++i)
    worst = std::max(worst, std::abs(t[i] - (20 + 10 * std::erfc(x[i] / (2 * std::sqrt(kappa * time))))));
  EXPECT_LT(worst, 0.05);
  EXPECT_EQ(t[0], 30);
  EXPECT_GT(t[4], 26);  // heat has come in
}

TEST(WholeRun, AHydrostaticBoxStaysStill) {
  int steps = 0;
  const CaseRun r = run_case("hydrostatic_stillness", [&](const Sim& s) {
    ++steps;
    const auto& v = s.mcv;
    EXPECT_LE(std::abs(v.dpmax), 1e-6) << v.itime;
    EXPECT_EQ(v.stotfi, 0) << v.itime;
    EXPECT_EQ(v.stotfp, 0) << v.itime;
    real8 flow = 0;
    for (int4 m = 1; m <= s.mcg.nxyz; ++m)
      flow = std::max({flow, std::abs(v.sxx(m)), std::abs(v.syy(m)), std::abs(v.szz(m))});
    EXPECT_LT(flow, 1e-15) << v.itime;
  });
  expect_completed(r);
  EXPECT_EQ(steps, 10);
}

// The water table of each column from its free-surface cell: the cell's
// lower edge plus its saturated fraction of the cell's height.
TEST(WholeRun, SteadyUnconfinedFlowFollowsDupuit) {
  std::vector<real8> x, wt;
  real8 inflow = 0, outflow = 0, time = 0;
  const CaseRun r = run_case("unconfined_flow", [&](const Sim& s) {
    const auto& mcg = s.mcg;
    const auto& z = s.mcn.z;
    time = s.mcv.time;
    inflow = s.mcv.stotfi;
    outflow = s.mcv.stotfp;
    x.assign(s.mcn.x.begin(), s.mcn.x.end());
    wt.assign(mcg.nx, 0);
    for (int4 i = 1; i <= mcg.nx; ++i) {
      const int4 m = s.mcb.mfsbc(i);
      if (m == 0) continue;
      const int4 k = (m - 1) / mcg.nxy + 1;
      const real8 lo = k == 1 ? z(1) : (z(k - 1) + z(k)) / 2;
      const real8 hi = k == mcg.nz ? z(k) : (z(k) + z(k + 1)) / 2;
      wt[i - 1] = lo + s.mcv.frac(m) * (hi - lo);
    }
  });
  expect_completed(r);
  EXPECT_DOUBLE_EQ(time, 400 * 86400.0);
  ASSERT_EQ(wt.size(), 51u);
  real8 worst = 0;
  for (std::size_t i = 1; i + 1 < wt.size(); ++i) {
    const real8 dupuit = std::sqrt(100 - (100 - 36) * x[i] / 100);
    worst = std::max(worst, std::abs(wt[i] - dupuit));
  }
  EXPECT_LT(worst, 0.1);
  EXPECT_GT(inflow, 0);
  EXPECT_NEAR(inflow, outflow, 1e-4 * inflow);
}

// The state a restart must continue exactly: the dependent variables and
// the balance totals.
struct EndState {
  real8 time = 0;
  int4 itime = 0;
  std::vector<real8> p, c;
  real8 fir = 0, sir = 0, totsi = 0, totsp = 0, tsres = 0, tcssbc = 0;
};

EndState end_state(const Sim& s) {
  EndState e;
  e.time = s.mcv.time;
  e.itime = s.mcv.itime;
  e.p.assign(s.mcv.p.begin(), s.mcv.p.end());
  e.c.assign(s.mcv.c.begin(), s.mcv.c.end());
  e.fir = s.mcv.fir;
  e.sir = s.mcv.sir;
  e.totsi = s.mcv.totsi;
  e.totsp = s.mcv.totsp;
  e.tsres = s.mcv.tsres;
  e.tcssbc = s.mcv.tcssbc;
  return e;
}

// A run restarted from the dump at the change time continues as the run
// that wrote the dump went on.
TEST(WholeRun, ARestartContinuesTheRunExactly) {
  testing::TempDir dir;
  copy_inputs("restart_equivalence");
  EndState whole;
  std::vector<real8> whole_times;
  const CaseRun first = run_here("restart_equivalence", "answers", [&](const Sim& s) {
    whole = end_state(s);
    whole_times.push_back(s.mcv.time);
  });
  expect_completed(first);
  ASSERT_TRUE(std::filesystem::exists("Rst.run1"));
  EndState restarted;
  std::vector<real8> restarted_times;
  const CaseRun second = run_here("restart_equivalence", "answers_restart", [&](const Sim& s) {
    restarted = end_state(s);
    restarted_times.push_back(s.mcv.time);
  });
  expect_completed(second);
  ASSERT_EQ(whole_times.size(), 250u);
  ASSERT_EQ(restarted_times.size(), 125u);
  EXPECT_EQ(restarted_times.front(), whole_times[125]);
  EXPECT_EQ(restarted.time, 5e6);
  EXPECT_EQ(restarted.itime, whole.itime);
  EXPECT_EQ(restarted.p, whole.p);
  EXPECT_EQ(restarted.c, whole.c);
  EXPECT_EQ(restarted.fir, whole.fir);
  EXPECT_EQ(restarted.sir, whole.sir);
  EXPECT_EQ(restarted.totsi, whole.totsi);
  EXPECT_EQ(restarted.totsp, whole.totsp);
  EXPECT_EQ(restarted.tsres, whole.tsres);
  EXPECT_EQ(restarted.tcssbc, whole.tcssbc);
}

}  // namespace
}  // namespace vorax
