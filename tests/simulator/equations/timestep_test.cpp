#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "simulator/equations/equations.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr real8 kTarget = 1e4;  // Pa
constexpr real8 kDay = 86400;

// Automatic control in its third step of the period, in seconds, with the
// change time and every output time far ahead.
std::unique_ptr<test::TestSim> make_auto(real8 deltim) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  s.io.open_memory(Unit::Clog);
  auto& mcc = s.mcc;
  mcc.autots = true;
  mcc.jtime = 2;
  mcc.dptas = kTarget;
  mcc.dttas = 5;
  mcc.dctas = 0.01;
  mcc.dtimmn = 10;
  mcc.dtimmx = 1e9;
  mcc.timchg = 1e12;
  mcc.timprtnxt = 1e12;
  s.mcv.deltim = deltim;
  s.mcv.time = 1000;
  return t;
}

std::string terminal(const test::TestSim& t) { return t.terminal_out.str(); }
std::string clog(const Sim& s) { return s.io.memory_text(Unit::Clog); }

struct LengthRow {
  const char* what;
  real8 dpmax;
  real8 dtimmx;
  real8 expected;
};

TEST(Timestep, AutomaticLengthFromTheLargestPressureChange) {
  const LengthRow rows[] = {
      {"change equal to the target keeps the step", kTarget, 1e9, 100},
      {"just above the single-precision 0.9 keeps the step", 0.9 * kTarget, 1e9, 100},
      // 100 / 0.8999999761581421 = 111.11... s, rounded to whole seconds.
      {"the single-precision 0.9 rescales", 0.8999999761581421 * kTarget, 1e9, 111},
      {"twice the target halves", 2 * kTarget, 1e9, 50},
      {"a negative change counts by its size", -2 * kTarget, 1e9, 50},
      {"no change doubles", 0, 1e9, 200},
      {"doubling is capped at the largest step", 0, 150, 150},
      {"never below the smallest step", 100 * kTarget, 1e9, 10},
  };
  for (const LengthRow& r : rows) {
    auto t = make_auto(100);
    Sim& s = t->s;
    s.mcv.dpmax = r.dpmax;
    s.mcc.dtimmx = r.dtimmx;
    timestep(s);
    EXPECT_EQ(s.mcv.deltim, r.expected) << r.what;
    EXPECT_EQ(s.mcc.jtime, 3) << r.what;
  }
}

TEST(Timestep, TemperatureAndMassFractionTakeTheShortestCandidate) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcc.heat = s.mcc.solute = true;
  s.mcv.dpmax = kTarget;    // keeps 100
  s.mcv.dtmax = -10;        // twice the 5 deg C target: 50
  s.mcv.dcmax = 0.04;       // four times the target: 25
  timestep(s);
  EXPECT_EQ(s.mcv.deltim, 25);
}

TEST(Timestep, StepsAboveOneUserUnitAreRoundedToWholeUnits) {
  struct Row {
    real8 days;  // the step before, halved by the change
    real8 expected_days;
  };
  // Half the target doubles the step: 1.3 d -> 2.6 d -> 3 d; 1.25 d -> 2.5 d
  // -> 3 d (halves away from zero); 0.35 d -> 0.7 d is left as it is.
  for (const Row r : {Row{1.3, 3}, Row{1.25, 3}, Row{0.35, 0.7}}) {
    auto t = make_auto(r.days * kDay);
    Sim& s = t->s;
    s.mcp.cnvtm = kDay;
    s.mcp.cnvtmi = 1 / kDay;
    s.mcc.dtimmn = 1;
    s.mcv.dpmax = kTarget / 2;
    timestep(s);
    EXPECT_NEAR(s.mcv.deltim / kDay, r.expected_days, 1e-12) << r.days;
  }
}

TEST(Timestep, NoControlInTheFirstTwoStepsOfAPeriod) {
  for (int4 jtime : {0, 1}) {
    auto t = make_auto(100);
    Sim& s = t->s;
    s.mcc.jtime = jtime;
    s.mcv.dpmax = 5 * kTarget;
    timestep(s);
    EXPECT_EQ(s.mcv.deltim, 100);
    EXPECT_EQ(s.mcc.jtime, jtime + 1);
  }
}

TEST(Timestep, FixedStepsKeepTheirLength) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcc.autots = false;
  s.mcc.jtime = 7;
  s.mcv.dpmax = 5 * kTarget;
  timestep(s);
  EXPECT_EQ(s.mcv.deltim, 100);
  EXPECT_EQ(s.mcc.jtime, 8);
}

TEST(Timestep, AShutInRestartsAtTheSmallestStep) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcw.nshut = 1;
  s.mcv.dpmax = 0;
  timestep(s);
  EXPECT_EQ(s.mcv.deltim, 10);
  EXPECT_EQ(s.mcc.jtime, 1);
}

TEST(Timestep, CountsTheStepAndClearsTheRejection) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcv.itime = 41;
  s.mcc.tsfail = true;
  s.mcv.dpmax = kTarget;
  timestep(s);
  EXPECT_EQ(s.mcv.itime, 42);
  EXPECT_FALSE(s.mcc.tsfail);
}

// Landing on the earliest output time: the step of 100 s (kept by a change
// equal to its target) ends `short_by` of its length before it.
TEST(Timestep, LandsOnAnOutputTimeWithinATenthOfTheStep) {
  struct Row {
    real8 short_by;
    bool lands;
  };
  for (const Row r : {Row{0.05, true}, Row{0.1, true}, Row{0.15, false}, Row{-0.3, true}}) {
    auto t = make_auto(100);
    Sim& s = t->s;
    s.mcv.dpmax = kTarget;
    s.mcc.timprtnxt = 1000 + 100 * (1 + r.short_by);
    timestep(s);
    if (r.lands) {
      EXPECT_DOUBLE_EQ(s.mcv.deltim, 100 * (1 + r.short_by)) << r.short_by;
      EXPECT_EQ(s.mcv.dtmsav, 100) << r.short_by;
    } else {
      EXPECT_EQ(s.mcv.deltim, 100) << r.short_by;
      EXPECT_EQ(s.mcv.dtmsav, 0) << r.short_by;
    }
  }
}

TEST(Timestep, LandsOnAChangeTimeWithinAFifthOfTheStep) {
  struct Row {
    bool autots;
    real8 short_by;
    bool lands;
  };
  for (const Row r : {Row{true, 0.15, true}, Row{true, 0.25, false}, Row{false, 0.15, true}, Row{false, -0.5, true}}) {
    auto t = make_auto(100);
    Sim& s = t->s;
    s.mcc.autots = r.autots;
    s.mcv.dpmax = kTarget;
    s.mcc.timchg = 1000 + 100 * (1 + r.short_by);
    s.mcc.timprtnxt = 1e12;  // later than the change time
    timestep(s);
    const real8 landed = 100 * (1 + r.short_by);
    EXPECT_DOUBLE_EQ(s.mcv.deltim, r.lands ? landed : 100) << r.short_by;
    // Only fixed steps keep the full length across a change time.
    EXPECT_EQ(s.mcv.dtmsav, r.lands && !r.autots ? 100 : 0) << r.short_by;
  }
}

TEST(Timestep, TheEarlierOfTheChangeAndOutputTimesIsTheTarget) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcv.dpmax = kTarget;
  s.mcc.timchg = 1090;
  s.mcc.timprtnxt = 1095;
  timestep(s);
  EXPECT_DOUBLE_EQ(s.mcv.deltim, 90);
  // Equal times: the output rule, with its full length saved.
  auto u = make_auto(100);
  Sim& v = u->s;
  v.mcv.dpmax = kTarget;
  v.mcc.timchg = 1095;
  v.mcc.timprtnxt = 1095;
  timestep(v);
  EXPECT_DOUBLE_EQ(v.mcv.deltim, 95);
  EXPECT_EQ(v.mcv.dtmsav, 100);
}

TEST(Timestep, TheStepAfterALandingStartsFromTheSavedLength) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcv.dpmax = kTarget;
  s.mcc.timprtnxt = 1095;
  timestep(s);
  ASSERT_DOUBLE_EQ(s.mcv.deltim, 95);
  s.mcv.time += s.mcv.deltim;
  s.mcc.timprtnxt = 1e12;
  timestep(s);
  EXPECT_EQ(s.mcv.deltim, 100);
  EXPECT_EQ(s.mcv.dtmsav, 0);
}

// An output time already passed (the output pass has not yet moved it on)
// or a change time behind the time must never give a step of no or
// negative length.
TEST(Timestep, NeverLandsOnATimeAlreadyPassed) {
  struct Row {
    const char* what;
    real8 timchg;
    real8 timprtnxt;
    real8 expected;
  };
  const Row rows[] = {
      {"output time passed, change time far", 1e12, 900, 100},
      {"output time passed, change time in reach", 1090, 900, 90},
      {"output time reached, change time in reach", 1090, 1000, 90},
      {"change time passed, output time in reach", 900, 1095, 95},
      {"both passed", 900, 950, 100},
  };
  for (const Row& r : rows) {
    auto t = make_auto(100);
    Sim& s = t->s;
    s.mcv.dpmax = kTarget;
    s.mcc.timchg = r.timchg;
    s.mcc.timprtnxt = r.timprtnxt;
    timestep(s);
    EXPECT_GT(s.mcv.deltim, 0) << r.what;
    EXPECT_DOUBLE_EQ(s.mcv.deltim, r.expected) << r.what;
  }
}

// A repeat after a rejected attempt that had been shortened to land on an
// output time starts from the length that failed: starting again from the
// full length would land on the same time with the same length each time.
TEST(Timestep, ARepeatDoesNotTakeBackTheSavedFullLength) {
  auto t = make_auto(1000);
  Sim& s = t->s;
  s.mcv.dpmax = kTarget;
  s.mcc.timprtnxt = 1000 + 300;
  timestep(s);
  ASSERT_DOUBLE_EQ(s.mcv.deltim, 300);
  ASSERT_EQ(s.mcv.dtmsav, 1000);
  // Rejected: twice the target over the 300 s; the step keeps its number.
  s.mcv.dpmax = 2 * kTarget;
  s.mcv.itime -= 1;
  s.mcc.ntsfal = 1;
  s.mcc.tsfail = true;
  timestep(s);
  EXPECT_EQ(s.mcv.deltim, 150);
  EXPECT_EQ(s.mcv.dtmsav, 0);
}

TEST(Timestep, AnnouncesEveryAttempt) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcv.dpmax = kTarget;
  s.mcv.itime = 6;
  timestep(s);
  EXPECT_EQ(terminal(*t), "\n Beginning time step no.      7\n");
  EXPECT_EQ(clog(s), "\n Beginning time step no.      7\n");
}

TEST(Timestep, StepLengthLineUnderTheSolutionMethodInterval) {
  struct Row {
    const char* what;
    real8 prislm;
    real8 timprslm;
    int4 itime;  // before the call
    real8 timchg;
    bool written;
  };
  const Row rows[] = {
      {"never", 0, 1000, 3, 1000, false},
      {"due time now", 50, 1000, 3, 1e12, true},
      {"due time later", 50, 1050, 3, 1e12, false},
      {"every 4 steps, step 4", -4, 0, 3, 1e12, true},
      {"every 4 steps, step 5", -4, 0, 4, 1e12, false},
      {"every 2.5 steps counts whole steps, step 4", -2.5, 0, 3, 1e12, true},
      {"every 2.5 steps counts whole steps, step 5", -2.5, 0, 4, 1e12, false},
      {"at the change time", 50, 1050, 4, 1000, true},
  };
  for (const Row& r : rows) {
    auto t = make_auto(100);
    Sim& s = t->s;
    s.mcv.dpmax = kTarget;
    s.mcc.prislm = r.prislm;
    s.mcc.timprslm = r.timprslm;
    s.mcv.itime = r.itime;
    s.mcc.timchg = r.timchg;
    timestep(s);
    const std::string term = terminal(*t);
    const bool written = term.find("Current time step length") != std::string::npos;
    EXPECT_EQ(written, r.written) << r.what;
  }
}

TEST(Timestep, StepLengthLinesTexts) {
  auto t = make_auto(100);
  Sim& s = t->s;
  s.mcv.dpmax = kTarget;
  s.mcc.prislm = -1;
  timestep(s);
  EXPECT_EQ(terminal(*t),
            "\n Beginning time step no.      1\n"
            "\n     Current time step length ..........   100.0      (s)\n");
  EXPECT_EQ(clog(s),
            "\n Beginning time step no.      1\n"
            "\n     Current time step length ...................................   100.0      (s)\n");
}

}  // namespace
}  // namespace vorax
