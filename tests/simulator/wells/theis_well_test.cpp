// Whole runs through the production stages of a well on a Cartesian grid:
// the drawdown around a well producing at a specified rate against the
// Theis solution, the same aquifer with the datum pressure of that run
// specified instead reproducing its rate, and a run with wells of every
// method, the riser ones among them, to its end.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

const std::filesystem::path kCases{VORAX_CASES_DIR};
constexpr char kCompleted[] = " Simulation completed\n";
constexpr char kPeriods[] = "C -- periods --\n";

// The aquifer of the case: permeability, thickness, viscosity, storage per
// Pa (pore and fluid), the rate.
constexpr real8 kPerm = 1e-13;
constexpr real8 kThickness = 10;
constexpr real8 kViscosity = 1e-3;
constexpr real8 kStorage = 1e-7 + 0.2 * 4.4e-10;
constexpr real8 kRate = 1e-3;
constexpr real8 kSpacing = 10;

struct WholeRun {
  int status = -1;
  std::string terminal;
  std::string owel;
};

// Runs an input through the production stages in a fresh directory; watch
// sees the state after each step that ended without an execution error,
// start the state before the time loop.
WholeRun run_input(const std::string& input, const std::function<void(const Sim&)>& watch,
                   const std::function<void(const Sim&)>& start = {}) {
  testing::TempDir dir;
  testing::write_file(dir.path() / "case.dat", input);
  test::TestSim t(testing::read_file(kCases / "theis_well" / "answers"));
  Stages st = default_stages();
  st.write2 = [&start](Sim& s) {
    if (start) start(s);
    write2(s);
  };
  st.write5 = [&watch](Sim& s) {
    if (!s.mcc.errexe) watch(s);
    write5(s);
  };
  WholeRun r;
  r.status = run(t.s, st);
  r.terminal = t.terminal_out.str();
  r.owel = testing::read_file(dir.path() / "O.wel.run1");
  return r;
}

void expect_completed(const WholeRun& r) {
  EXPECT_EQ(r.status, kStatusNormal);
  ASSERT_GE(r.terminal.size(), sizeof kCompleted - 1);
  EXPECT_EQ(r.terminal.substr(r.terminal.size() - (sizeof kCompleted - 1)), kCompleted) << r.terminal;
}

// The exponential integral E1, the well function W(u) of Theis, by its series.
real8 well_function(real8 u) {
  real8 sum = -0.5772156649015329 - std::log(u);
  real8 term = 1;
  for (int n = 1; n < 200; ++n) {
    term *= -u / n;
    sum -= term / n;
    if (std::abs(term) < 1e-17) break;
  }
  return sum;
}

// Drawdown as a pressure at distance r and time t.
real8 theis(real8 r, real8 t) {
  const real8 u = r * r * kViscosity * kStorage / (4 * kPerm * t);
  return kRate * kViscosity / (4 * M_PI * kPerm * kThickness) * well_function(u);
}

std::string case_input() { return testing::read_file(kCases / "theis_well" / "input" / "case.dat"); }

TEST(TheisWell, TheisFunctionOfTheOracle) {
  EXPECT_NEAR(well_function(0.01), 4.037929576538114, 1e-12);
  EXPECT_NEAR(well_function(1), 0.21938393439552029, 1e-12);
}

// Drawdowns of the nodes between 5 and 10 spacings from the well (both
// layers), at two times, within 3 % of Theis.
TEST(TheisWell, DrawdownFollowsTheis) {
  std::vector<real8> initial;
  std::map<long, std::vector<real8>> at;  // pressures at the compared times, by time in ms
  std::vector<real8> rates;
  const WholeRun r = run_input(
      case_input(),
      [&](const Sim& s) {
        rates.push_back(s.mcw.qwm(1) / s.mcv.den(s.mcg.cellno(21, 21, 2)));
        const long ms = std::lround(s.mcv.time * 1000);
        if (ms == 2500000001 || ms == 5000000001) at[ms] = std::vector<real8>(s.mcv.p.begin(), s.mcv.p.end());
      },
      [&](const Sim& s) { initial.assign(s.mcv.p.begin(), s.mcv.p.end()); });
  expect_completed(r);
  ASSERT_EQ(at.size(), 2u);
  ASSERT_EQ(rates.size(), 201u);
  // Every step takes the specified rate from the aquifer.
  for (std::size_t n = 0; n < rates.size(); ++n) EXPECT_NEAR(rates[n] / -kRate, 1, 1e-4) << n;
  int compared = 0;
  for (const auto& [ms, p] : at) {
    const real8 t = ms / 1000.0;
    for (int k = 1; k <= 2; ++k) {
      for (int j = 1; j <= 41; ++j) {
        for (int i = 1; i <= 41; ++i) {
          const real8 rr = std::hypot(i - 21, j - 21) * kSpacing;
          if (!(rr > 50 && rr < 100)) continue;
          const int m = i + 41 * (j - 1) + 41 * 41 * (k - 1);
          const real8 drawdown = initial[m - 1] - p[m - 1];
          EXPECT_NEAR(drawdown / theis(rr, t), 1, 0.03) << "r " << rr << " t " << t << " layer " << k;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 100);
}

// One period of the case: the well record and fixed steps up to `end`.
std::string period(real8 rate, real8 datum, real8 step, real8 end) {
  char text[1024];
  std::snprintf(text, sizeof text,
                "C 3.1 THRU\nF\nC 3.2.1 RDWTD\nT\nC 3.2.2 IWEL, QWV, PWSURS, PWKT, TWSRKT, CWKT\n"
                "1 %.17g 0. %.17g 15. 0.\nEND\nC 3.8.1 RDCALC\nT\nC 3.8.2 AUTOTS\nF\nC 3.8.3A DELTIM\n%.17g\n"
                "C 3.8.4 TIMCHG\n%.17g\nC 3.9.1 PRISLM, PRIKD, PRIPTC, PRIDV, PRIVEL, PRIGFB, PRIBCF, PRIWEL\n"
                "0. 0. 0. 0. 0. 0. 0. 0.\nC 3.9.3 CHKPTD, PRICPD, SAVLDO\nF 0. F\n"
                "C 3.10.1 CNTMAP, VECMAP, PRIMAP\nF F 0.\n",
                rate, datum, step, end);
  return text;
}

// The same aquifer with the well given the datum pressure that the run at
// the specified rate computed, step by step: a period per step. The rate
// then follows from the pressures and comes out as the specified one.
TEST(TheisWell, DatumPressureOfTheRateReproducesTheRate) {
  std::vector<real8> datum, times, rate_a;
  const WholeRun a = run_input(case_input(), [&](const Sim& s) {
    datum.push_back(s.mcw.pwkt(1));
    times.push_back(s.mcv.time);
    rate_a.push_back(s.mcw.qwm(1));
  });
  expect_completed(a);
  ASSERT_EQ(datum.size(), 201u);

  std::string input = case_input();
  const std::string well = "1 200. 200. 0. 10. 0.2 10\n";
  ASSERT_NE(input.find(well), std::string::npos);
  input.replace(input.find(well), well.size(), "1 200. 200. 0. 10. 0.2 20\n");
  input.resize(input.find(kPeriods) + sizeof kPeriods - 1);
  input += period(0, datum[0], 0.001, 0.001);
  for (std::size_t n = 1; n < datum.size(); ++n) input += period(0, datum[n], 25000, times[n]);
  input += "C 3.99 THRU\nT\n";

  std::vector<real8> rate_b;
  const WholeRun b = run_input(input, [&](const Sim& s) { rate_b.push_back(s.mcw.qwm(1)); });
  expect_completed(b);
  ASSERT_EQ(rate_b.size(), rate_a.size());
  for (std::size_t n = 0; n < rate_b.size(); ++n) EXPECT_NEAR(rate_b[n] / rate_a[n], 1, 1e-4) << n;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The case's aquifer with six wells, one of each method, the last two with
// a riser of 50 m, run ten steps.
std::string all_methods_input() {
  std::string input = case_input();
  input = replaced(input, "0 0 0 0 0 0 1\n", "0 0 0 0 0 0 6\n");
  const std::string wells =
      "1 200. 200. 0. 10. 0.2 10\nC 2.13.2 WCF, 2.13.3 WSF\n1.\n1.\n"
      "2 100. 100. 0. 10. 0.2 11\n1.\n1.\n"
      "3 300. 100. 0. 10. 0.2 20\n1.\n1.\n"
      "4 100. 300. 0. 10. 0.2 30\n1.\n1.\n"
      "5 300. 300. 0. 10. 0.2 40\n1.\n1.\nC 2.13.4 WRISL, WRID, WRRUF, WRANGL\n50. 0.1 1.E-4 0.\n"
      "6 200. 100. 0. 10. 0.2 50\n1.\n1.\n50. 0.1 1.E-4 0.\n"
      "END\nC 2.13.7 MXITQW, TOLDPW, TOLFPW, TOLQW, DAMWRC, DZMIN, EPSWR\n20 10. 0.001 0.1 2. 0. 1.E-5\n";
  input = replaced(input, "1 200. 200. 0. 10. 0.2 10\nC 2.13.2 WCF, 2.13.3 WSF\n1.\n1.\nEND\n", wells);
  const std::string records =
      "1 -1.E-3 0. 0. 15. 0.\n2 -5.E-4 0. 0. 15. 0.\n3 0. 0. 950000. 15. 0.\n4 5.E-4 0. 1.2E6 15. 0.\n"
      "5 0. 3.E5 0. 15. 0.\n6 -5.E-4 1.E5 0. 15. 0.\n";
  for (int i = 0; i < 2; ++i) input = replaced(input, "1 -1.E-3 0. 0. 15. 0.\n", records);
  return replaced(input, "5000000.001\n", "250000.001\n");
}

// Every method takes part in a run to its end: the rates, datum and
// well-head pressures as the methods say, the riser rows in the well file.
TEST(TheisWell, WellsOfEveryMethodRunToTheEnd) {
  int steps = 0;
  real8 last6 = 0;
  const WholeRun r = run_input(all_methods_input(), [&](const Sim& s) {
    ++steps;
    const auto& w = s.mcw;
    auto volume = [&s](int4 i) { return s.mcw.qwm(i) / s.mcv.den(s.mcg.cellno(s.mcw.iw(i), s.mcw.jw(i), 2)); };
    EXPECT_NEAR(volume(1) / -1e-3, 1, 1e-4) << steps;
    EXPECT_NEAR(volume(2) / -5e-4, 1, 1e-4) << steps;
    EXPECT_EQ(w.pwkt(3), 950000) << steps;
    EXPECT_LT(w.qwm(3), 0);
    EXPECT_GT(w.qwm(4), 0);
    EXPECT_LE(w.pwkt(4), 1.2e6) << steps;
    EXPECT_LT(w.qwm(5), 0);
    // The rate until the well head comes down to its limit, less after: the
    // datum loop of the step keeps the rate of its start, so the well head
    // ends a little below the limit.
    EXPECT_LT(w.qwm(6), 0);
    EXPECT_GT(w.pwsur(6), 0.8e5);
    EXPECT_LT(volume(6) / -5e-4, 1.05) << steps;
    last6 = volume(6);
  });
  expect_completed(r);
  EXPECT_EQ(steps, 11);
  EXPECT_LT(last6 / -5e-4, 0.95) << "the well-head limit holds at the end";
  const std::string rows =
      "     well iteration iteration  mass flow  riser inlet  riser inlet  riser outlet  riser outlet\n";
  EXPECT_NE(r.owel.find(rows), std::string::npos);
  for (const char* title : {"Integration of Pressure and Temperature in Well Riser  -- Well No.   5",
                            "Integration of Pressure and Temperature in Well Riser  -- Well No.   6"})
    EXPECT_NE(r.owel.find(title), std::string::npos) << title;
}

}  // namespace
}  // namespace vorax
