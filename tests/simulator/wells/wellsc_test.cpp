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
#include "simulator/equations/equations.h"
#include "simulator/model/sim.h"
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
std::string theis_input(real8 rate, real8 step, real8 end, const std::vector<std::pair<std::string, std::string>>& more = {}) {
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
  for (const auto& [from, to] : more) replace(from, to);
  return text;
}

// Runs the input in a fresh directory; watch sees the state after each step
// and `stages` may wrap the production stages.
int run_input(const std::string& input, const std::function<void(const Sim&)>& watch,
              const std::function<void(Stages&)>& wrap = {}, std::string* clog = nullptr) {
  testing::TempDir dir;
  testing::write_file("case.dat", input);
  test::TestSim t("case.dat\nrun1\n");
  Stages st = default_stages();
  st.write5 = [&watch](Sim& s) {
    if (!s.mcc.errexe) watch(s);
    write5(s);
  };
  if (wrap) wrap(st);
  const int status = run(t.s, st);
  if (clog) *clog = testing::read_file("Clog.run1");
  return status;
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

// The time weight of the flow equation in an rz_theis input.
std::pair<std::string, std::string> time_weight(real8 theta) {
  char line[40];
  std::snprintf(line, sizeof line, "0. %.3f\nC 2.22.2", theta);
  return {"0. 1.\nC 2.22.2", line};
}

// Backward in time and centred alike: the drawdowns of Theis, every step
// taking the rate from the aquifer through the two layers of the bore.
TEST(WellscRun, ConfinedAquiferFollowsTheis) {
  for (const real8 theta : {1.0, 0.5}) {
    SCOPED_TRACE(theta);
    real8 late50 = 0, late200 = 0, mid20 = 0;
    int4 steps = 0;
    const int status = run_input(theis_input(-kRate, 5000, 1e6, {time_weight(theta)}), [&](const Sim& s) {
      ++steps;
      const auto& w = s.mcw;
      EXPECT_EQ(s.mcp.fdtmth, theta);
      EXPECT_NEAR(w.qflyr(1) + w.qflyr(2), w.qwm(1), 1e-10 * std::abs(w.qwm(1))) << steps;
      EXPECT_NEAR(w.qwm(1), -kRate * s.mcv.den(s.mcg.cellno(1, 1, 2)), 1e-3 * std::abs(w.qwm(1))) << steps;
      EXPECT_LT(w.qflyr(1), 0) << steps;
      EXPECT_LT(w.qflyr(2), 0) << steps;
      const real8 t = s.mcv.time;
      if (std::abs(t - 2e5) < 1) mid20 = 0.5 * (drawdown(s, 20, 1) + drawdown(s, 20, 2));
      if (std::abs(t - 1e6) < 1) {
        late50 = 0.5 * (drawdown(s, 50, 1) + drawdown(s, 50, 2));
        late200 = 0.5 * (drawdown(s, 200, 1) + drawdown(s, 200, 2));
      }
    });
    EXPECT_EQ(status, kStatusNormal);
    EXPECT_EQ(steps, 200);
    // About 5.45 m of water at 50 m after 1e6 s.
    EXPECT_NEAR(theis_drawdown(50, 1e6) / (1000 * 9.80665), 5.45, 0.01);
    EXPECT_NEAR(late50 / theis_drawdown(50, 1e6), 1, 0.02) << late50;
    EXPECT_NEAR(late200 / theis_drawdown(200, 1e6), 1, 0.02) << late200;
    EXPECT_NEAR(mid20 / theis_drawdown(20, 2e5), 1, 0.02) << mid20;
  }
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

// Codes 11 and 13 share the rate over the layers by mobility; each layer's
// mass flow enters its own cell with theta, and the bore carries nothing.
TEST(WellscRun, MobilitySharesEnterEachLayer) {
  for (const char* code : {"11", "13"}) {
    SCOPED_TRACE(code);
    int4 calls = 0;
    const std::string input =
        theis_input(-kRate, 1e4, 3e4, {{"0. 0. 0. 10. 0.2 10", std::string("0. 0. 0. 10. 0.2 ") + code}});
    const int status = run_input(input, [](const Sim&) {}, [&](Stages& st) {
      st.wellsc = [&](Sim& s) {
        const int4 b = s.mcg.cellno(1, 1, 1);
        const int4 t = s.mcg.cellno(1, 1, 2);
        const real8 rb = s.mcm.rf(b), rt = s.mcm.rf(t);
        wellsc(s);
        const auto& w = s.mcw;
        const real8 theta = s.mcp.fdtmth;
        EXPECT_EQ(w.tfw(1), 0);
        EXPECT_DOUBLE_EQ(s.mcm.rf(b) - rb, theta * w.qflyr(1));
        EXPECT_DOUBLE_EQ(s.mcm.rf(t) - rt, theta * w.qflyr(2));
        // Two half cells of equal well index and viscosity: equal shares.
        EXPECT_DOUBLE_EQ(w.qwlyr(1), -kRate / 2);
        EXPECT_DOUBLE_EQ(w.qwlyr(2), -kRate / 2);
        EXPECT_DOUBLE_EQ(w.qwm(1), w.qflyr(1) + w.qflyr(2));
        ++calls;
      };
    });
    EXPECT_EQ(status, kStatusNormal);
    EXPECT_EQ(calls, 3);
  }
}

// A well completed in the top layer only has no bore section: the rate is
// the top cell's only well term and all of it is that layer's flow.
TEST(WellscRun, SingleCompletionLayerHasNoBoreConductance) {
  int4 calls = 0;
  const std::string input = theis_input(-kRate, 1e4, 3e4);
  const int status = run_input(input, [&](const Sim& s) {
    EXPECT_DOUBLE_EQ(s.mcw.qflyr(2), s.mcw.qwm(1));
    EXPECT_LT(s.mcw.qwm(1), 0);
  }, [&](Stages& st) {
    st.wellsc = [&](Sim& s) {
      const int4 t = s.mcg.cellno(1, 1, 2);
      const real8 rt = s.mcm.rf(t);
      s.mcw.lcbw(1) = 2;  // the input checks accept screens over whole element layers only
      wellsc(s);
      ASSERT_EQ(s.mcw.lcbw(1), 2);
      ASSERT_EQ(s.mcw.lctw(1), 2);
      for (int4 k = 1; k <= s.mcg.nz; ++k) EXPECT_EQ(s.mcw.tfw(k), 0);
      EXPECT_DOUBLE_EQ(s.mcm.rf(t) - rt, s.mcp.fdtmth * s.mcw.qwm(1));
      ++calls;
    };
  });
  EXPECT_EQ(status, kStatusNormal);
  EXPECT_EQ(calls, 3);
}

// The bore conductance has the laminar limit rho pi r^4 / (8 mu dz), also
// without flow, and falls below it once the flow is turbulent.
TEST(WellscRun, BoreConductanceLaminarLimit) {
  int4 calls = 0;
  const int status = run_input(theis_input(-kRate, 1e4, 1e4), [](const Sim&) {}, [&](Stages& st) {
    st.wellsc = [&](Sim& s) {
      wellsc(s);
      const real8 r = s.mcn.x(1);
      const real8 laminar = 1000 * 3.1415926535898 * std::pow(r, 4) / (8 * kViscosity * 10);
      EXPECT_NEAR(bore_conductance(s, 0, 1e6, 15, 0, 1000, 10), laminar, 1e-12 * laminar);
      // The step's bore fluid is a little denser than 1000 kg/m^3 at 1 MPa.
      EXPECT_NEAR(s.mcw.tfw(1), laminar * s.mcw.denwk(1) / 1000, 1e-3 * laminar);
      EXPECT_NEAR(bore_conductance(s, -1e-2, 1e6, 15, 0, 1000, 10), laminar, 1e-12 * laminar);
      // Re = 2 r v rho / mu = 2 q / (pi r mu): 1e5 at q = 1.57 kg/s.
      EXPECT_LT(bore_conductance(s, 1.57, 1e6, 15, 0, 1000, 10), 0.5 * laminar);
      ++calls;
    };
  });
  EXPECT_EQ(status, kStatusNormal);
  EXPECT_EQ(calls, 1);
}

// A producing well whose bore carries fluid downwards at some level reports
// it to the calculation log with the poor-approximation note.
TEST(WellscRun, DownBoreFlowOfAProductionWell) {
  std::string log;
  const std::string input = theis_input(-kRate, 1e4, 6e4, {{"40 1 2 0", "40 1 3 0"}, {"1.\n1.\nEND", "1. 1.\n1. 1.\nEND"}});
  const int status = run_input(input, [](const Sim&) {}, [&](Stages& st) {
    st.wellsc = [&](Sim& s) {
      wellsc(s);
      if (s.mcv.itime != 5) return;
      // The top cell far above its hydrostatic pressure pushes bore fluid down.
      const int4 top = s.mcg.cellno(1, 1, 3);
      const real8 kept = s.mcv.dp(top);
      s.mcv.dp(top) = 1e5;
      wbcflo(s);
      s.mcv.dp(top) = kept;
      EXPECT_FALSE(s.mcc.errexe);
    };
  }, &log);
  EXPECT_EQ(status, kStatusNormal);
  const auto at = log.find("          Production well no.    1 has down bore flow from level  3 to  2; Time plane N =   4\n"
                           "                Well flow = -2.8");
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find("from level  2 to  1"), std::string::npos);
  EXPECT_NE(log.find("          Well density, enthalpy, and solute concentration may be poor approximations\n", at),
            std::string::npos);
}

}  // namespace
}  // namespace vorax

namespace vorax {
namespace {

// The rz_theis input with the given method code and period record of the well.
std::string method_input(const std::string& code, const std::string& period, real8 step, real8 end,
                         real8 theta = 1) {
  return theis_input(-kRate, step, end,
                     {{"0. 0. 0. 10. 0.2 10", "0. 0. 0. 10. 0.2 " + code}, {"1 -1.000000E-03 0. 0. 15. 0.", period},
                      time_weight(theta)});
}

// What every step of a well held at its datum pressure must show: the top
// cell at that pressure, layer flows adding up to the rate the cell's row
// gives, equal shares of the two identical layers, and the region's fluid
// changing by the well's rate over the step.
void expect_held_step(const Sim& s, real8 datum) {
  const auto& w = s.mcw;
  const int4 top = s.mcg.cellno(1, 1, 2);
  EXPECT_NEAR(s.mcv.p(top), datum, 1e-9 * datum);
  const real8 sum = w.qflyr(1) + w.qflyr(2);
  EXPECT_NEAR(sum, w.qwm(1), 1e-10 * std::abs(w.qwm(1)));
  EXPECT_NEAR(w.qflyr(1) / w.qflyr(2), 1, 0.01);
  EXPECT_NEAR(s.mcv.dfir, s.mcv.deltim * w.qwm(1), 1e-4 * std::abs(s.mcv.deltim * w.qwm(1)));
}

// A limited rate (30) produces its rate until the top cell reaches the
// limiting datum pressure and is then held there, producing less.
TEST(WellscRun, LimitedRateHeldAtItsLimit) {
  const real8 limit = 9.5e5;
  int4 steps = 0, held = 0;
  const int status = run_input(method_input("30", "1 -1.E-3 0. 9.5E5 15. 0.", 1e4, 1e5), [&](const Sim& s) {
    ++steps;
    const auto& w = s.mcw;
    const real8 full = kRate * s.mcv.den(s.mcg.cellno(1, 1, 2));
    EXPECT_LT(w.qwm(1), 0) << steps;
    if (steps == 1) {
      // The first step starts at 1 MPa, above the limit: the rate is produced.
      EXPECT_NEAR(w.qwm(1), -full, 1e-3 * full);
      EXPECT_LT(s.mcv.p(s.mcg.cellno(1, 1, 2)), limit);
      return;
    }
    ++held;
    SCOPED_TRACE(steps);
    expect_held_step(s, limit);
    EXPECT_LT(-w.qwm(1), full);
  });
  EXPECT_EQ(status, kStatusNormal);
  EXPECT_EQ(held, 9);
}

// The top completion row of a held well is the identity with right-hand
// side pwkt(1) - p, at every pass.
TEST(WellscRun, HeldTopRowIsTheIdentity) {
  int4 passes = 0;
  const int status = run_input(method_input("30", "1 -1.E-3 0. 9.5E5 15. 0.", 1e4, 4e4), [](const Sim&) {},
                               [&](Stages& st) {
                                 st.iter = [&](Sim& s) {
                                   iter(s);
                                   if (s.mcv.itime < 2) return;  // the first step runs at its rate
                                   const int4 top = s.mcg.cellno(1, 1, 2);
                                   EXPECT_TRUE(axis_datum_held(s.mcw));
                                   EXPECT_DOUBLE_EQ(s.mcv.dp(top), s.mcw.pwkt(1) - s.mcv.p(top));
                                   EXPECT_EQ(s.mcw.pwkt(1), 9.5e5);
                                   ++passes;
                                 };
                               });
  EXPECT_EQ(status, kStatusNormal);
  EXPECT_EQ(passes, 3);
}

// Below its limit a limited-rate well is a rate well: the same run as with
// code 10, pressure for pressure.
TEST(WellscRun, LimitedRateBelowItsLimitRunsAtItsRate) {
  std::vector<real8> rate_run, limited_run;
  auto far = [](std::vector<real8>& to) {
    return [&to](const Sim& s) {
      to.push_back(s.mcv.p(s.mcg.cellno(2, 1, 1)));
      to.push_back(s.mcw.qwm(1));
    };
  };
  EXPECT_EQ(run_input(method_input("10", "1 -1.E-3 0. 0. 15. 0.", 1e4, 5e4), far(rate_run)), kStatusNormal);
  EXPECT_EQ(run_input(method_input("30", "1 -1.E-3 0. 5.E5 15. 0.", 1e4, 5e4), far(limited_run)),
            kStatusNormal);
  ASSERT_EQ(rate_run.size(), 10u);
  for (std::size_t n = 0; n < rate_run.size(); ++n)
    EXPECT_NEAR(limited_run[n], rate_run[n], 1e-9 * std::abs(rate_run[n])) << n;
}

// A specified datum pressure (20) holds the top cell: below the formation's
// pressure the well produces and lowers the pressures around it, above it
// injects and raises them.
TEST(WellscRun, SpecifiedDatumPressureSigns) {
  struct Case {
    const char* period;
    real8 datum;
    real8 sign;  // of the well's rate
  };
  for (const Case& c : {Case{"1 0. 0. 9.7E5 15. 0.", 9.7e5, -1}, Case{"1 0. 0. 1.03E6 15. 0.", 1.03e6, 1}}) {
    SCOPED_TRACE(c.period);
    int4 steps = 0;
    const int status = run_input(method_input("20", c.period, 1e4, 5e4), [&](const Sim& s) {
      ++steps;
      SCOPED_TRACE(steps);
      EXPECT_GT(c.sign * s.mcw.qwm(1), 0);
      const real8 change = drawdown(s, 50, 1);  // far minus near
      EXPECT_GT(-c.sign * change, 0);
      expect_held_step(s, c.datum);
    });
    EXPECT_EQ(status, kStatusNormal);
    EXPECT_EQ(steps, 5);
  }
}

// At a time weight below 1 the well's amount over each step, its level-n
// part and its new-level part, is the fluid the region gives: for a rate,
// and for a top cell held at a specified or a limiting datum pressure,
// whose rate changes from step to step. The layer flows add up to the rate;
// the two layers take equal shares once the rate has been on for a step (the
// first step takes the level-n part of the rate, 0, at the top cell).
TEST(WellscRun, StepAmountAtHalfWeightIsTheRegionsChange) {
  struct Case {
    const char* code;
    const char* period;
    int4 held_from;  // the first step held at the datum pressure, 0 none
  };
  for (const Case& c : {Case{"10", "1 -1.E-3 0. 0. 15. 0.", 0}, Case{"20", "1 0. 0. 9.7E5 15. 0.", 1},
                        Case{"30", "1 -1.E-3 0. 9.5E5 15. 0.", 2}}) {
    SCOPED_TRACE(c.code);
    int4 steps = 0;
    const int status = run_input(method_input(c.code, c.period, 1e4, 1e5, 0.5), [&](const Sim& s) {
      ++steps;
      SCOPED_TRACE(steps);
      const auto& w = s.mcw;
      const real8 amount = s.mcv.deltim * (w.stfwi(1) - w.stfwp(1));
      EXPECT_LT(amount, 0);
      // The rate converted at the densities of the start and the end of the step: 1e-4.
      EXPECT_NEAR(s.mcv.dfir, amount, 1e-4 * std::abs(amount));
      EXPECT_NEAR(w.qflyr(1) + w.qflyr(2), w.qwm(1), 1e-10 * std::abs(w.qwm(1)));
      if (steps > 1 || c.held_from == 1) {
        EXPECT_NEAR(w.qflyr(1) / w.qflyr(2), 1, 0.01);
      }
      if (c.held_from > 0 && steps >= c.held_from) {
        EXPECT_NEAR(s.mcv.p(s.mcg.cellno(1, 1, 2)), w.pwkt(1), 1e-9 * w.pwkt(1));
      }
    });
    EXPECT_EQ(status, kStatusNormal);
    EXPECT_EQ(steps, 10);
  }
}

// The rz_theis input with a riser of 50 m on the well, of the given code and period record.
std::string riser_input(const std::string& code, const std::string& period, real8 end) {
  return theis_input(-kRate, 1e4, end,
                     {{"0. 0. 0. 10. 0.2 10", "0. 0. 0. 10. 0.2 " + code},
                      {"1.\n1.\nEND\n", "1.\n1.\nC 2.13.4 WRISL, WRID, WRRUF, WRANGL\n50. 0.1 1.E-4 0.\nEND\n"
                                         "C 2.13.7 MXITQW, TOLDPW, TOLFPW, TOLQW, DAMWRC, DZMIN, EPSWR\n"
                                         "20 10. 0.001 0.1 2. 0. 1.E-5\n"},
                      {"1 -1.000000E-03 0. 0. 15. 0.", period}});
}

// Through the riser: a specified well-head pressure (40) holds the top cell
// at the datum pressure below it, the well head ending the step near it; a
// rate with a well-head limit (50) produces its rate until the well head
// comes down to the limit and less after. Each riser integration of the
// well model leaves its row in the calculation log.
TEST(WellscRun, RiserMethods) {
  const std::string head =
      "     well iteration iteration  mass flow  riser inlet  riser inlet  riser outlet  riser outlet\n";
  struct Case {
    const char* code;
    const char* period;
  };
  for (const Case& c : {Case{"40", "1 0. 3.E5 0. 15. 0."}, Case{"50", "1 -1.E-3 4.5E5 0. 15. 0."}}) {
    SCOPED_TRACE(c.code);
    int4 steps = 0;
    std::string log;
    const int status = run_input(riser_input(c.code, c.period, 1e5), [&](const Sim& s) {
      ++steps;
      SCOPED_TRACE(steps);
      const auto& w = s.mcw;
      const real8 full = kRate * s.mcv.den(s.mcg.cellno(1, 1, 2));
      const bool held = c.code[0] == '4' || steps > 1;
      EXPECT_LT(w.qwm(1), 0);
      if (!held) {
        EXPECT_NEAR(w.qwm(1), -full, 1e-3 * full);
        EXPECT_LT(w.pwsur(1), w.pwsurs(1));
        return;
      }
      EXPECT_NEAR(s.mcv.p(s.mcg.cellno(1, 1, 2)), w.pwkt(1), 1e-9 * w.pwkt(1));
      // 50 m of water and a little friction between the datum and the well head.
      EXPECT_NEAR((w.pwkt(1) - w.pwsurs(1)) / (1000 * 9.80665 * 50), 1, 0.005);
      // The well head at the step's final rate near its pressure: the datum
      // follows the rate of the step before.
      EXPECT_NEAR(w.pwsur(1), w.pwsurs(1), 1e3);
      if (c.code[0] == '5') {
        EXPECT_LT(-w.qwm(1), 0.6 * full);
      }
    }, {}, &log);
    EXPECT_EQ(status, kStatusNormal) << log;
    EXPECT_EQ(steps, 10);
    EXPECT_NE(log.find(head), std::string::npos);
    EXPECT_NE(log.find("\n       1     1         1"), std::string::npos) << log.substr(log.find(head), 600);
  }
}

}  // namespace
}  // namespace vorax
