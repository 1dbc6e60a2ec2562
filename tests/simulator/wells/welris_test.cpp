// The riser integration against physical answers: hydrostatics, laminar
// pipe flow, turbulent friction of the Darcy-Weisbach size opposing the
// flow, the adiabatic temperature gradient of rising water; the integrator
// against a fine Runge-Kutta reference on the same right-hand side, the end
// values carried back onto the ends of the riser, and its failures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"
#include "tests/simulator/wells/well_fixture.h"

namespace vorax {
namespace {

constexpr real8 kG = phys_const::kGravity;
constexpr real8 kPi = 3.1415926535898;

// One riser well, isothermal water of 1000 kg/m^3 and 0.001 Pa s.
std::unique_ptr<test::TestSim> make_riser(real8 length, real8 d, real8 angle, bool heat = false) {
  test::WellSetup setup;
  setup.heat = heat;
  auto t = test::make_well_sim(setup);
  Sim& s = t->s;
  test::place_well(s, 1, 2, 2, 1, 3, 40, 1e-12);
  test::set_riser(s, 1, length, d, 0, angle);
  s.mcw.dzmin = 1e-4;
  s.mcw.c00 = 0;
  return t;
}

// The pressure and temperature a riser arrives at.
Riser2 integrate(Sim& s, int4 idir, real8 qw, real8 p00, real8 t00) {
  s.mcw.p00 = p00;
  s.mcw.t00 = t00;
  s.mcw.pwrend = s.mcw.twrend = std::numeric_limits<real8>::quiet_NaN();
  welris(s, 1, idir, qw);
  return {s.mcw.pwrend, s.mcw.twrend};
}

// The numbers of the last line of a text.
std::vector<real8> last_row(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  std::istringstream in(t.substr(t.rfind('\n') + 1));
  std::vector<real8> v;
  for (real8 x; in >> x;) v.push_back(x);
  return v;
}

struct Hydrostatic {
  const char* name;
  real8 angle;
  bool compressible;
  int4 idir;
};

// A still column: dp/dz = -g cos(angle) rho(p), with rho linear in p, has
// rho(z) = rho(0) exp(-denp g cos z).
TEST(Welris, HydrostaticColumnWithATinyRate) {
  const Hydrostatic rows[] = {
      {"vertical, incompressible, up", 0, false, 1}, {"vertical, incompressible, down", 0, false, -1},
      {"vertical, compressible, up", 0, true, 1},    {"vertical, compressible, down", 0, true, -1},
      {"inclined 60 degrees, up", 60, true, 1},      {"horizontal, up", 90, true, 1},
      {"horizontal, down", 90, false, -1},
  };
  for (const Hydrostatic& r : rows) {
    auto t = make_riser(500, 0.1, r.angle);
    Sim& s = t->s;
    s.mcw.epswr = 1e-9;
    if (!r.compressible) s.mcp.denp = 0;
    const real8 p00 = 5e6;
    const Riser2 end = integrate(s, r.idir, 1e-9, p00, 15);
    ASSERT_FALSE(s.mcc.errexe) << r.name;
    const auto& mcp = s.mcp;
    const real8 rho0 = mcp.den0 + mcp.denp * (p00 - mcp.p0);
    const real8 gc = kG * std::cos(r.angle * kPi / 180);
    const real8 dz = r.idir * 500.0;
    real8 expected;
    if (mcp.denp == 0)
      expected = -rho0 * gc * dz;
    else
      expected = rho0 * (std::exp(-mcp.denp * gc * dz) - 1) / mcp.denp;
    const real8 dp = end[0] - p00;
    if (r.angle == 90)
      EXPECT_LE(std::abs(dp), 1e-9 * rho0 * kG * 500) << r.name;
    else
      EXPECT_NEAR(dp / expected, 1, 1e-6) << r.name << ": " << dp << " against " << expected;
    EXPECT_EQ(end[1], 15) << r.name;
  }
}

// Laminar flow in a level pipe: dp/dz = -32 mu v / d^2, against the flow.
TEST(Welris, LaminarPipeFollowsHagenPoiseuille) {
  for (const real8 sign : {1.0, -1.0}) {
    auto t = make_riser(100, 0.05, 90);
    Sim& s = t->s;
    s.mcp.denp = 0;
    const real8 v = 0.02;  // Re = 1000
    const real8 qw = sign * v * 1000 * kPi * 0.05 * 0.05 / 4;
    const real8 gradient = -sign * 32 * 1e-3 * v / (0.05 * 0.05);
    const Riser2 end = integrate(s, 1, qw, 0, 15);
    ASSERT_FALSE(s.mcc.errexe);
    EXPECT_NEAR(end[0] / (gradient * 100), 1, 1e-6) << sign;
    Riser2 d{};
    wfdydz(s, 50, {0, 15}, d);
    EXPECT_NEAR(d[0] / gradient, 1, 1e-9) << sign;
  }
}

// Colebrook-White, the reference friction factor of turbulent pipe flow.
real8 colebrook_white(real8 re, real8 eod) {
  real8 x = 8;
  for (int i = 0; i < 200; ++i) x = -2 * std::log10(eod / 3.7 + 2.51 * x / re);
  return 1 / (x * x);
}

// Injecting down a vertical riser, friction takes pressure from the fluid on
// its way down; producing up it, on its way up. Either way the end it flows
// to is lower than the still column by f rho v^2 L / (2 d).
TEST(Welris, FrictionOpposesTheFlowWithTheDarcyWeisbachLoss) {
  struct Row {
    const char* name;
    int4 idir;
    real8 qw;
  };
  for (const Row r : {Row{"injection", -1, -20.0}, Row{"production", 1, 20.0}}) {
    auto t = make_riser(1000, 0.1, 0);
    Sim& s = t->s;
    s.mcp.denp = 0;
    s.mcw.epswr = 1e-8;
    const real8 p00 = r.idir == 1 ? 2e7 : 1e6;
    const real8 still = integrate(s, r.idir, 1e-9, p00, 15)[0];
    const real8 moving = integrate(s, r.idir, r.qw, p00, 15)[0];
    ASSERT_FALSE(s.mcc.errexe) << r.name;
    const real8 v = 20 / (1000 * kPi * 0.01 / 4);
    const real8 re = v * 0.1 * 1000 / 1e-3;
    const real8 loss = colebrook_white(re, 1.25e-5 / 0.1) * 1000 * v * v * 1000 / (2 * 0.1);
    EXPECT_GT(still - moving, 0) << r.name;
    EXPECT_NEAR((still - moving) / loss, 1, 0.03) << r.name << ": " << still - moving << " against " << loss;
  }
}

// Water rising without heat exchange cools by its expansion: dT/dz =
// T dent g / (rho cpf) with T in kelvin, about -0.35 deg C per km at 50 deg C.
TEST(Welris, AdiabaticRiseOfWaterAt50C) {
  auto t = make_riser(1000, 0.1, 0, true);
  Sim& s = t->s;
  auto& mcp = s.mcp;
  mcp.den0 = 988;
  mcp.t0 = 50;
  mcp.dent = -4.57e-4 * 988;
  mcp.denp = 0;
  s.mcv.time = 1e6;
  s.mcw.epswr = 1e-9;
  const Riser2 end = integrate(s, 1, 1e-6, 1e7, 50);
  ASSERT_FALSE(s.mcc.errexe);
  EXPECT_EQ(s.mcw.qhfac, 0);
  Riser2 d{};
  wfdydz(s, 0, {1e7, 50}, d);
  EXPECT_NEAR(d[1], -3.5e-4, 0.1e-4);
  EXPECT_NEAR(d[1] / (323.15 * mcp.dent * kG / (988 * 4182)), 1, 1e-6);
  EXPECT_NEAR((end[1] - 50) / (d[1] * 1000), 1, 0.01) << end[1];
}

// The classic fourth-order Runge-Kutta method on the riser's own right-hand side.
Riser2 runge_kutta(Sim& s, real8 z0, real8 z1, Riser2 y, int n) {
  const real8 h = (z1 - z0) / n;
  auto f = [&s](real8 z, const Riser2& at) {
    Riser2 d{};
    wfdydz(s, z, at, d);
    return d;
  };
  for (int i = 0; i < n; ++i) {
    const real8 z = z0 + i * h;
    const Riser2 k1 = f(z, y);
    const Riser2 k2 = f(z + h / 2, {y[0] + h / 2 * k1[0], y[1] + h / 2 * k1[1]});
    const Riser2 k3 = f(z + h / 2, {y[0] + h / 2 * k2[0], y[1] + h / 2 * k2[1]});
    const Riser2 k4 = f(z + h, {y[0] + h * k3[0], y[1] + h * k3[1]});
    for (int c = 0; c < 2; ++c) y[c] += h / 6 * (k1[c] + 2 * k2[c] + 2 * k3[c] + k4[c]);
  }
  return y;
}

// Hot water produced up, and cold water injected down, a riser with
// friction, heat exchange with the ground and a geothermal gradient.
TEST(Welris, AgreesWithAFineRungeKuttaReference) {
  struct Row {
    const char* name;
    int4 idir;
    real8 qw, p00, t00;
  };
  for (const Row r : {Row{"production", 1, 5.0, 2e7, 120}, Row{"injection", -1, -5.0, 2e6, 20}}) {
    auto t = make_riser(1500, 0.1, 10, true);
    Sim& s = t->s;
    auto& mcp = s.mcp;
    auto& mcw = s.mcw;
    mcp.den0 = 950;
    mcp.t0 = 120;
    mcp.dent = -0.6;
    mcp.denp = 4e-7;
    mcw.htcwr(1) = 500;
    mcw.kthwr(1) = 40;
    mcw.kthawr(1) = 2;
    mcw.dthawr(1) = 1e-6;
    mcw.wbod(1) = 0.2;
    mcw.tabwr(1) = 110;
    mcw.tatwr(1) = 20;
    mcw.wrruf(1) = 1e-4;
    mcw.epswr = 1e-5;
    s.mcv.time = 1e5;
    const Riser2 end = integrate(s, r.idir, r.qw, r.p00, r.t00);
    ASSERT_FALSE(s.mcc.errexe) << r.name << test::clog(s);
    ASSERT_GT(std::abs(mcw.qhfac), 0);
    const Riser2 ref =
        r.idir == 1 ? runge_kutta(s, 0, 1500, {r.p00, r.t00}, 30000) : runge_kutta(s, 1500, 0, {r.p00, r.t00}, 30000);
    EXPECT_LE(std::abs(end[0] - ref[0]), 10 * mcw.epswr * std::abs(ref[0])) << r.name << " " << end[0] << " " << ref[0];
    EXPECT_LE(std::abs(end[1] - ref[1]), 10 * mcw.epswr * std::abs(ref[1])) << r.name << " " << end[1] << " " << ref[1];
    // The temperature moved far enough for the comparison to mean something.
    EXPECT_GT(std::abs(ref[1] - r.t00), 1) << r.name;
  }
}

// The end values are those at exactly the end of the riser: the last step
// lands on it, what rounding leaves is carried along the last derivatives.
TEST(Welris, EndValuesAreThoseAtTheEndOfTheRiser) {
  for (const int4 idir : {1, -1}) {
    auto t = make_riser(123.4, 0.1, 0);
    Sim& s = t->s;
    s.mcp.denp = 0;
    s.mcc.prtwel = true;
    const real8 p00 = 3e6;
    const Riser2 end = integrate(s, idir, 1e-9, p00, 15);
    ASSERT_FALSE(s.mcc.errexe);
    const std::vector<real8> row = last_row(test::owel(s));
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], idir == 1 ? 123.4 : 0);
    EXPECT_NEAR(end[0], p00 - idir * 1000 * kG * 123.4, 1e-12 * p00) << idir;
  }
}

// A tiny flow in a riser well coupled to the ground: its temperature is
// held at the ground's, a stiff problem whose steps stay short.
void make_stiff(Sim& s) {
  auto& mcw = s.mcw;
  mcw.htcwr(1) = 1e4;
  mcw.kthwr(1) = 1e3;
  mcw.kthawr(1) = 1e3;
  mcw.dthawr(1) = 1e-6;
  mcw.wbod(1) = 0.2;
  mcw.tabwr(1) = 60;
  mcw.tatwr(1) = 10;
  s.mcv.time = 1e5;
}

// A riser well exchanging heat with the ground but without flow: nothing is
// carried past the ground and nothing rubs, so the column stands still at its
// inlet temperature, for either direction of integration.
TEST(Welris, NoFlowWithHeatExchangeIsAStillColumn) {
  for (const int4 idir : {1, -1}) {
    auto t = make_riser(100, 0.1, 0, true);
    Sim& s = t->s;
    make_stiff(s);
    s.mcp.denp = 0;
    const real8 p00 = 1e6;
    const Riser2 end = integrate(s, idir, 0, p00, 40);
    ASSERT_FALSE(s.mcc.errexe) << idir;
    EXPECT_NEAR(end[0], p00 - idir * 1000 * kG * 100, 1e-9 * p00) << idir;
    EXPECT_EQ(end[1], 40) << idir;
  }
}

TEST(Welris, StopsAfterTwoHundredSteps) {
  auto t = make_riser(100, 0.1, 0, true);
  Sim& s = t->s;
  make_stiff(s);
  // Ground at the fluid's temperature all the way up: the straight line from
  // where the integration stands is then the answer.
  s.mcw.tatwr(1) = 60;
  s.mcw.dzmin = 1e-7;
  const Riser2 end = integrate(s, 1, 1e-4, 1e6, 60);
  EXPECT_FALSE(s.mcc.errexe);
  const std::string line = "  Failed to Complete the Well Riser Calculation in  200 Steps\n";
  EXPECT_NE(test::owel(s).find(line), std::string::npos);
  EXPECT_NE(test::clog(s).find(line), std::string::npos);
  // Carried on from where it stood to the well head.
  EXPECT_NEAR(end[0], 1e6 - 1000 * kG * 100, 0.01 * 1000 * kG * 100);
  EXPECT_NEAR(end[1], 60, 0.1);
}

TEST(Welris, AStepAtTheSmallestLengthWithoutTheAccuracyFails) {
  auto t = make_riser(100, 0.1, 0, true);
  Sim& s = t->s;
  make_stiff(s);
  s.mcw.dzmin = 1;
  s.mcw.epswr = 1e-10;
  const Riser2 end = integrate(s, 1, 1e-4, 1e6, 60);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_TRUE(std::isnan(end[0]) && std::isnan(end[1]));
  const std::string lines =
      "\n          Well Riser Integration Step Reached Minimum DZ Without Reaching Desired Accuracy\n";
  EXPECT_NE(test::owel(s).find(lines), std::string::npos);
  EXPECT_NE(test::clog(s).find(lines), std::string::npos);
}

// The smallest step defaults to a hundredth of the first riser integrated
// and stays at that for the risers after it.
TEST(Welris, SmallestStepDefaultsOnceFromTheFirstRiser) {
  test::WellSetup setup;
  setup.nwel = 2;
  auto t = test::make_well_sim(setup);
  Sim& s = t->s;
  test::place_well(s, 1, 1, 1, 1, 3, 40, 1e-12);
  test::place_well(s, 2, 3, 3, 1, 3, 40, 1e-12);
  test::set_riser(s, 1, 200, 0.1, 0, 0);
  test::set_riser(s, 2, 50, 0.1, 0, 0);
  s.mcw.p00 = 1e6;
  s.mcw.t00 = 15;
  welris(s, 1, 1, 1e-6);
  EXPECT_EQ(s.mcw.dzmin, 0.009999999776482582 * 200);
  welris(s, 2, 1, 1e-6);
  EXPECT_EQ(s.mcw.dzmin, 0.009999999776482582 * 200);
}

TEST(Welris, RoughnessBelowTheSmallestIsRaised) {
  for (const real8 rough : {0.0, 1e-6, 1e-4}) {
    auto t = make_riser(100, 0.1, 0);
    Sim& s = t->s;
    s.mcw.wrruf(1) = rough;
    integrate(s, 1, 1, 1e6, 15);
    EXPECT_DOUBLE_EQ(s.mcw.eod, std::max(rough, 1.25e-5) / 0.1) << rough;
  }
}

TEST(Welris, ProfileIsPrintedUnderTheWellPrintOption) {
  auto t = make_riser(100, 0.1, 0);
  Sim& s = t->s;
  s.mcc.prtwel = true;
  integrate(s, 1, 2.5, 1e6, 15);
  const std::string title =
      "\n\n                    Integration of Pressure and Temperature in Well Riser  -- Well No.   1\n"
      "                    ----------------------------------------------------------------------\n"
      "                         Inlet Pressure (Pa)  ................................ 1.000E+06\n"
      "                         Inlet Temperature (Deg.C) ...........................      15.0\n"
      "                         Total Fluid Flow Rate (kg/s) (inj.(-)/prod.(+)) .....   2.5    \n";
  const std::string wel_head =
      "\n                    Distance    Well Riser    Well Riser  Porous Medium\n"
      "                    up Riser     Pressure   Temperature   Temperature\n"
      "                    (m)           (Pa)       (Deg.C)        (Deg.C)\n"
      "                    ------------------------------------------------------------\n"
      "                     0.00      1.000E+06         15.0          0.0\n";
  const std::string log_head =
      "\n                    Distance    Well Riser    Well Riser    Porous Medium\n"
      "                    up Riser     Pressure     Temperature   Temperature\n"
      "                    (m)           (Pa)         (Deg.C)        (Deg.C)\n";
  EXPECT_EQ(test::owel(s).find(title + wel_head), 0u) << test::owel(s);
  EXPECT_EQ(test::clog(s).find(title + log_head), 0u) << test::clog(s);
}

TEST(Welris, NothingIsPrintedWithoutTheOption) {
  auto t = make_riser(100, 0.1, 0);
  Sim& s = t->s;
  integrate(s, 1, 2.5, 1e6, 15);
  EXPECT_EQ(test::owel(s), "");
  EXPECT_EQ(test::clog(s), "");
}

}  // namespace
}  // namespace vorax
