// The pieces of the riser model: the friction factor over its ranges, the
// ground's conduction function, and one step of the extrapolation
// integrator on problems with known answers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"
#include "tests/simulator/wells/well_fixture.h"

namespace vorax {
namespace {

TEST(RiserFrictionFactor, LaminarUpToTheSinglePrecisionBoundary) {
  // log10(1995) lies below 3.3, log10(2000) above it.
  EXPECT_DOUBLE_EQ(riser_friction_factor(1995, 1e-4), 64.0 / 1995);
  EXPECT_DOUBLE_EQ(riser_friction_factor(100, 1e-4), 0.64);
  EXPECT_NEAR(riser_friction_factor(2000, 1e-4), 0.03249228513951659, 1e-15);
  EXPECT_NEAR(riser_friction_factor(3900, 1e-4), 0.043430924816138756, 1e-15);
}

// 1/sqrt(f) = 1.14 - 2 log10(e/d + 9.28/(Re sqrt(f))), to its tolerance, and
// within half a per cent of Colebrook-White.
TEST(RiserFrictionFactor, ColebrookInTheTurbulentRange) {
  for (const real8 re : {1e4, 1e5, 1e6, 9e6}) {
    for (const real8 eod : {1.25e-5, 1e-3}) {
      const real8 f = riser_friction_factor(re, eod);
      const real8 x = 1 / std::sqrt(f);
      EXPECT_NEAR(x, 1.14 - 2 * std::log10(eod + 9.279999732971191 * x / re), 2e-3 * x) << re << " " << eod;
      real8 cw = 8;
      for (int i = 0; i < 200; ++i) cw = -2 * std::log10(eod / 3.7 + 2.51 * cw / re);
      EXPECT_NEAR(f * cw * cw, 1, 0.005) << re << " " << eod;
    }
  }
}

TEST(RiserFrictionFactor, FullyRoughBeyondTenToTheSeven) {
  const real8 x = 1.14 - 2 * std::log10(1e-3);
  EXPECT_DOUBLE_EQ(riser_friction_factor(2e7, 1e-3), 1 / (x * x));
}

// An iteration that cannot settle (here on a roughness that is not a
// number) ends after its passes with its last value.
TEST(RiserFrictionFactor, ColebrookPassesAreBounded) {
  const real8 f = riser_friction_factor(1e5, std::numeric_limits<real8>::quiet_NaN());
  EXPECT_TRUE(std::isnan(f));
}

// The fit as given, with the jump where its long-time form takes over.
TEST(GroundHeatFunction, ThreePiecesAsFitted) {
  const struct {
    real8 td, f;
  } rows[] = {{0.01, 6.129041095888862},   {0.5, 1.2606489907025062}, {1, 1.0481421876608168},
              {1.0001, 1.048032217076421}, {2, 1.370299974155426},    {3.59, 1.8827569536089896},
              {3.6, 2.0003427441474915},   {10, 0.5766833282175561},  {1000, 0.2510127748135548}};
  for (const auto& r : rows) EXPECT_NEAR(ground_heat_function(r.td), r.f, 1e-13 * r.f) << r.td;
  EXPECT_LT(ground_heat_function(3.59), ground_heat_function(3.6));
  EXPECT_GT(ground_heat_function(3.6), ground_heat_function(10));
}

struct Step {
  real8 z = 0, h = 0;
  Riser2 y{}, ymax{1, 1}, dydz{}, yerr{};
  int4 fail = -1;
  int calls = 0;
};

Step one_step(Sim& s, const RiserRhs& f, real8 h, Riser2 y) {
  Step st;
  st.h = h;
  st.y = y;
  BsodeState state;
  RiserRhs counted = [&](real8 z, const Riser2& v, Riser2& d) {
    ++st.calls;
    f(z, v, d);
  };
  bsode(s, state, counted, st.z, st.y, st.dydz, st.h, st.ymax, st.yerr, st.fail, 1);
  return st;
}

TEST(Bsode, ExponentialDecayAndGrowth) {
  auto t = test::make_well_sim();
  Sim& s = t->s;
  s.mcw.epswr = 1e-10;
  s.mcw.dzmin = 1e-6;
  const RiserRhs f = [](real8, const Riser2& y, Riser2& d) {
    d[0] = -y[0];
    d[1] = 2 * y[1];
  };
  const Step st = one_step(s, f, 0.25, {3, 1});
  EXPECT_EQ(st.fail, 0);
  EXPECT_EQ(st.z, 0.25);
  EXPECT_NEAR(st.y[0], 3 * std::exp(-0.25), 1e-9 * 3);
  EXPECT_NEAR(st.y[1], std::exp(0.5), 1e-9 * 2);
  EXPECT_GE(st.h, 0.25);
  EXPECT_LE(st.h, 0.5);
}

// A jump inside every step tried, which no column resolves: the step is
// halved while half of it stays at or above the smallest step, then taken
// at the smallest step with the direction's sign, and given up there.
TEST(Bsode, UnresolvedStepEndsAtTheSmallestLength) {
  auto t = test::make_well_sim();
  Sim& s = t->s;
  s.mcw.epswr = 1e-12;
  s.mcw.dzmin = 0.3;
  const RiserRhs f = [](real8 z, const Riser2&, Riser2& d) {
    d[0] = z < -0.01 ? 1 : 0;
    d[1] = 0;
  };
  const Step st = one_step(s, f, -1, {0, 0});
  EXPECT_EQ(st.fail, 1);
  EXPECT_EQ(st.z, -0.3);
}

// A slope that turns over within a step of 2: a first attempt of that length
// does not converge, one of 1 does.
void turning_slope(real8 z, const Riser2& y, Riser2& d) {
  d[0] = std::cos(12 * z) * y[1];
  d[1] = -0.5 * y[1];
}

// A step halved after its first attempt takes over that attempt's half-way
// values: it comes out as a fresh step of half the length, with fewer
// evaluations than the two attempts would need.
TEST(Bsode, HalvedStepReusesTheHalfWayValues) {
  auto t = test::make_well_sim();
  Sim& s = t->s;
  s.mcw.epswr = 1e-9;
  s.mcw.dzmin = 1e-6;
  const RiserRhs f = turning_slope;
  const Step whole = one_step(s, f, 2, {1, 2});
  const Step half = one_step(s, f, 1, {1, 2});
  ASSERT_EQ(whole.fail, 0);
  ASSERT_EQ(half.fail, 0);
  ASSERT_EQ(whole.z, 1) << "the first attempt must fail and the second succeed";
  EXPECT_EQ(whole.y, half.y);
  EXPECT_EQ(whole.h, half.h);
  // The first attempt costs the starting derivative and 1 + 2e per column.
  int first_attempt = 0;
  for (int e : {1, 2, 3, 4, 6, 8, 12, 16, 24, 32}) first_attempt += 2 * e;
  EXPECT_LT(whole.calls, first_attempt + half.calls);
}

// Half-way values belong to the step that stored them. A halved attempt that
// diverges while taking them over leaves none for the attempt after it: that
// one, a quarter of the first step, computes afresh, as a step of that length
// from the start would.
TEST(Bsode, HalfWayValuesAreDroppedAfterADivergence) {
  auto t = test::make_well_sim();
  Sim& s = t->s;
  s.mcw.epswr = 1e-9;
  s.mcw.dzmin = 1e-6;
  const RiserRhs f = turning_slope;
  // The first attempt of the step of 2 runs all ten columns without
  // converging: the starting derivative and 2e evaluations per column, 217.
  // The halved attempt takes its first columns from the store and evaluates
  // only their ends: the second of these gets a slope no column survives.
  int calls = 0;
  const RiserRhs spiked = [&](real8 z, const Riser2& y, Riser2& d) {
    f(z, y, d);
    if (++calls == 219) d = {1e30, 1e30};
  };
  const Step step = one_step(s, spiked, 2, {1, 2});
  const Step quarter = one_step(s, f, 0.5, {1, 2});
  ASSERT_EQ(quarter.fail, 0);
  ASSERT_EQ(quarter.z, 0.5) << "a step of 0.5 must converge at its first attempt";
  EXPECT_EQ(step.fail, 0);
  EXPECT_EQ(step.z, 0.5);
  EXPECT_EQ(step.y, quarter.y);
  EXPECT_EQ(step.h, quarter.h);
}

}  // namespace
}  // namespace vorax
