// The single well on the axis of an r-z grid, through the production stages:
// a confined aquifer against the Theis solution, the signs of injection and
// production, layer flows against the well rate, and the bore flow at level n
// entering the flow equation once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/driver/sim.h"
#include "simulator/equations/equations.h"
#include "simulator/output/output.h"
#include "simulator/wells/wells.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

const std::filesystem::path kCases{VORAX_CASES_DIR};

constexpr real8 kRate = 1e-3;          // m^3/s
constexpr real8 kPermeability = 1e-12;  // m^2
constexpr real8 kThickness = 10;       // m
constexpr real8 kViscosity = 1e-3;     // Pa s
constexpr real8 kStorage = 1e-9 + 0.2 * 4.4e-10;  // matrix plus porosity times fluid compressibility, 1/Pa

// The rz_theis input with the rate, step length and end time replaced.
std::string theis_input(real8 rate, real8 step, real8 end) {
  std::string text = testing::read_file(kCases / "rz_theis" / "input" / "case.dat");
  auto replace = [&text](const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  char line[80];
  std::snprintf(line, sizeof line, "1 %.6E 0. 0. 15. 0.", rate);
  replace("1 -1.E-3 0. 0. 15. 0.", line);
  std::snprintf(line, sizeof line, "\n%.6E\nC 3.8.4", step);
  replace("\n5000.\nC 3.8.4", line);
  std::snprintf(line, sizeof line, "\n%.6E\nC 3.9.1", end);
  replace("\n1.E6\nC 3.9.1", line);
  return text;
}

// Runs the input in a fresh directory; watch sees the state after each step
// and `stages` may wrap the production stages.
int run_input(const std::string& input, const std::function<void(const Sim&)>& watch,
              const std::function<void(Stages&)>& wrap = {}) {
  testing::TempDir dir;
  testing::write_file("case.dat", input);
  test::TestSim t("case.dat\nrun1\n");
  Stages st = default_stages();
  st.write5 = [&watch](Sim& s) {
    if (!s.mcc.errexe) watch(s);
    write5(s);
  };
  if (wrap) wrap(st);
  return run(t.s, st);
}

// The exponential integral W(u) for 0 < u < 1, by its series.
real8 well_function(real8 u) {
  real8 sum = -0.5772156649015329 - std::log(u);
  real8 term = 1;
  for (int n = 1; n < 60; ++n) {
    term *= -u / n;
    sum -= term / n;
  }
  return sum;
}

real8 theis_drawdown(real8 r, real8 t) {
  const real8 u = r * r * kStorage * kViscosity / (4 * kPermeability * t);
  return kRate * kViscosity / (4 * 3.1415926535898 * kPermeability * kThickness) * well_function(u);
}

// Drawdown (Pa) in layer k at radius r, from the pressures of the nodes
// around it, linear in ln r, against the far node, which the pumping has not
// reached.
real8 drawdown(const Sim& s, real8 r, int4 k) {
  const auto& x = s.mcn.x;
  const int4 nx = s.mcg.nx;
  int4 i = 1;
  while (i < nx - 1 && x(i + 1) < r) ++i;
  const real8 far = s.mcv.p(s.mcg.cellno(nx, 1, k));
  const real8 a = far - s.mcv.p(s.mcg.cellno(i, 1, k));
  const real8 b = far - s.mcv.p(s.mcg.cellno(i + 1, 1, k));
  const real8 w = std::log(r / x(i)) / std::log(x(i + 1) / x(i));
  return (1 - w) * a + w * b;
}

TEST(WellscRun, ConfinedAquiferFollowsTheis) {
  std::vector<std::pair<real8, real8>> at_times;  // (time, drawdown at 50 m)
  real8 late50 = 0, late200 = 0, mid20 = 0;
  const int status = run_input(theis_input(-kRate, 5000, 1e6), [&](const Sim& s) {
    const real8 t = s.mcv.time;
    if (std::abs(t - 2e5) < 1) mid20 = 0.5 * (drawdown(s, 20, 1) + drawdown(s, 20, 2));
    if (std::abs(t - 1e6) < 1) {
      late50 = 0.5 * (drawdown(s, 50, 1) + drawdown(s, 50, 2));
      late200 = 0.5 * (drawdown(s, 200, 1) + drawdown(s, 200, 2));
    }
  });
  EXPECT_EQ(status, kStatusNormal);
  // About 5.45 m of water at 50 m after 1e6 s.
  EXPECT_NEAR(theis_drawdown(50, 1e6) / (1000 * 9.80665), 5.45, 0.01);
  EXPECT_NEAR(late50 / theis_drawdown(50, 1e6), 1, 0.02) << late50;
  EXPECT_NEAR(late200 / theis_drawdown(200, 1e6), 1, 0.02) << late200;
  EXPECT_NEAR(mid20 / theis_drawdown(20, 2e5), 1, 0.02) << mid20;
}

// Injection raises the pressures around the well, production lowers them;
// the layer flows add up to the well's mass rate and the two identical
// completion layers take equal shares.
TEST(WellscRun, SignsAndLayerShares) {
  for (const real8 rate : {kRate, -kRate}) {
    SCOPED_TRACE(rate);
    real8 start = 0;
    int4 steps = 0;
    const int status = run_input(theis_input(rate, 1e4, 1e5), [&](const Sim& s) {
      const auto& w = s.mcw;
      ++steps;
      const real8 change = drawdown(s, 50, 1);  // far minus near
      if (steps == 1) start = s.mcv.p(s.mcg.cellno(s.mcg.nx, 1, 1));
      EXPECT_GT(rate > 0 ? -change : change, 0) << steps;
      EXPECT_NEAR(w.qwm(1), rate * s.mcv.den(s.mcg.cellno(1, 1, 2)), 1e-3 * std::abs(w.qwm(1)));
      const real8 sum = w.qflyr(1) + w.qflyr(2);
      EXPECT_NEAR(sum, w.qwm(1), 1e-10 * std::abs(w.qwm(1))) << steps;
      EXPECT_NEAR(w.qflyr(1) / w.qflyr(2), 1, 0.01) << steps;
      EXPECT_GT(w.qflyr(1) * rate, 0);
      EXPECT_GT(w.tfw(1), 0);
    });
    EXPECT_EQ(status, kStatusNormal);
    EXPECT_EQ(steps, 10);
    EXPECT_GT(start, 0);
  }
}

// The level-n bore flow between the completion cells is in the flow
// equation's explicit side once: rhsn leaves it out, wellsc adds it with the
// step's conductances, and the rate enters the top cell with theta.
TEST(WellscRun, LevelNBoreFlowEntersOnce) {
  int4 checked = 0;
  std::vector<real8> after_rhsn;
  const int status = run_input(
      theis_input(-kRate, 1e4, 5e4), [](const Sim&) {},
      [&](Stages& st) {
        st.rhsn = [&after_rhsn](Sim& s) {
          // rhsn with and without the bore conductances gives the same sides.
          auto tfw = s.mcw.tfw.flat();
          const std::vector<real8> kept(tfw.begin(), tfw.end());
          std::fill(tfw.begin(), tfw.end(), 0.0);
          rhsn(s);
          std::vector<real8> bare(s.mcm.rf.flat().begin(), s.mcm.rf.flat().end());
          std::copy(kept.begin(), kept.end(), tfw.begin());
          rhsn(s);
          after_rhsn.assign(s.mcm.rf.flat().begin(), s.mcm.rf.flat().end());
          EXPECT_EQ(bare, after_rhsn);
        };
        st.wellsc = [&](Sim& s) {
          wellsc(s);
          const auto& w = s.mcw;
          const int4 b = s.mcg.cellno(1, 1, 1);
          const int4 t = s.mcg.cellno(1, 1, 2);
          const real8 f = -w.tfw(1) * ((s.mcv.p(t) - s.mcv.p(b)) + s.mcp.gz * w.denwk(1) * (s.mcn.z(2) - s.mcn.z(1)));
          EXPECT_DOUBLE_EQ(s.mcm.rf(b) - after_rhsn[b - 1], -f);
          EXPECT_DOUBLE_EQ(s.mcm.rf(t) - after_rhsn[t - 1], f + s.mcp.fdtmth * w.qwm(1));
          if (s.mcv.itime > 1) {
            EXPECT_NE(f, 0);
          }
          ++checked;
        };
      });
  EXPECT_EQ(status, kStatusNormal);
  EXPECT_EQ(checked, 5);
}

}  // namespace
}  // namespace vorax
