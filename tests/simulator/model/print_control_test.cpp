/*
 * Checks print_control, which decides whether an output is due and moves the time of the next one.
 * The sign of the interval p selects the rule: positive means a time interval, negative a number
 * of steps, and zero leaves just the change time, at or after which output is due under each rule.
 * The next time is passed by reference and advances for positive intervals alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

struct Case {
  std::string what;
  real8 p, t;
  int4 step;
  real8 tchg, tnext;
  // The rows fit a tolerance of one hundredth of the step in user units. A miss of 0.5 is accepted
  // for 3600 s at 1/60, where that is 0.6, and refused for 10 s at 1, where it is 0.1.
  real8 deltim, cnvtmi;  // step length in s and user units per s: the match tolerance
  bool out;
  real8 tnext_after;
};

// Keeps the change-time rule out of play, so that a row tests its interval alone.
const real8 kNoChange = 1e30;  // change time far ahead

// The next time is the first multiple of p above t, not t + p: with p = 4 and t = 21 it is 24. An
// early match at 9.9901 therefore leaves it at 10.
const std::vector<Case> kCases = {
    {"time equal to the change time, positive interval", 10, 20, 7, 20, 20, 1, 1, true, 30},
    {"time equal to the change time, interval 0", 0, 20, 7, 20, 5, 1, 1, true, 5},
    {"time equal to the change time, step interval", -3, 20, 7, 20, 5, 1, 1, true, 5},
    {"time past the change time", 4, 21, 7, 20, 5, 1, 1, true, 24},
    {"positive interval landing a hair above", 10, 10.0000000001, 3, kNoChange, 10, 1, 1, true, 20},
    {"positive interval landing just inside the tolerance", 10, 10.0099, 3, kNoChange, 10, 1, 1, true, 20},
    {"positive interval just below inside the tolerance", 10, 9.9901, 3, kNoChange, 10, 1, 1, true, 10},
    {"positive interval not landing", 10, 9.5, 3, kNoChange, 10, 1, 1, false, 10},
    {"tolerance scales with the step in user units", 10, 9.5, 3, kNoChange, 10, 3600, 1.0 / 60, true, 10},
    {"tolerance of a short step", 10, 9.5, 3, kNoChange, 10, 10, 1, false, 10},
    {"step interval, step 3 of 3", -3, 1, 3, kNoChange, 7, 1, 1, true, 7},
    {"step interval, step 4 of 3", -3, 1, 4, kNoChange, 7, 1, 1, false, 7},
    {"step interval, step 6 of 3", -3, 1, 6, kNoChange, 7, 1, 1, true, 7},
    {"step interval 3.7 counts whole steps", -3.7, 1, 6, kNoChange, 7, 1, 1, true, 7},
    {"interval 0 before the change time", 0, 1, 6, kNoChange, 7, 1, 1, false, 7},
    {"interval between -1 and 0: every step", -0.5, 1, 7, kNoChange, 7, 1, 1, true, 7},
    {"interval between -1 and 0 at step 0", -0.5, 1, 0, kNoChange, 7, 1, 1, true, 7},
    {"interval -1: every step", -1, 1, 5, kNoChange, 7, 1, 1, true, 7},
};

// Step intervals lose their fraction, so -3.7 acts as 3. One between -1 and 0 would become zero,
// and is taken as every step.
TEST(PrintControl, Table) {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Set for each row, since the Sim is shared and the previous step length would change the
    // tolerance.
    s.mcv.deltim = c.deltim;
    s.mcp.cnvtmi = c.cnvtmi;
    real8 tnext = c.tnext;
    EXPECT_EQ(print_control(s, c.p, c.t, c.step, c.tchg, tnext), c.out);
    EXPECT_EQ(tnext, c.tnext_after);
  }
}

TEST(PrintControl, StepIntervalTrueOnlyAtMultiples) {
  auto t = test::make_tiny_sim();
  std::vector<int4> due;
  for (int4 step = 1; step <= 10; ++step) {
    real8 tnext = 0;
    if (print_control(t->s, -3, 1, step, kNoChange, tnext)) due.push_back(step);
  }
  EXPECT_EQ(due, (std::vector<int4>{3, 6, 9}));
}

TEST(PrintControl, TimesBeyondThirtyTwoBitCounts) {
  auto t = test::make_tiny_sim();
  real8 tnext = 0;
  // t / p is far above 2^31: the next multiple is still one interval on.
  EXPECT_TRUE(print_control(t->s, 1e-3, 1e7, 1, 1e7, tnext));
  EXPECT_GT(tnext, 1e7);
  // The expected value is about 1e7 + 1e-3; the bound of two intervals leaves room for rounding.
  EXPECT_LT(tnext, 1e7 + 2e-3);
}

}  // namespace
}  // namespace vorax
