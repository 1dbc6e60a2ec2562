#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "simulator/equations/equations.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/bc_lists.h"
#include "tests/simulator/support/face_data.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr int4 kFlagEnthalpy = 134;

// 3x2x2 grid (layers at z 0 and 5 m), saturated columns, calculation log in
// memory, time weight 0.5.
std::unique_ptr<test::TestSim> make() {
  auto t = test::make_tiny_sim({3, 2, 2});
  Sim& s = t->s;
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  s.mcp.fdtmth = 0.5;
  for (int4 col = 1; col <= s.mcg.nxy; ++col) s.mcb.mfsbc(col) = col + s.mcg.nxy;
  return t;
}

std::string clog(const Sim& s) { return s.io.memory_text(Unit::Clog); }

struct EtCase {
  const char* name;
  int4 layer;   // of the free-surface cell
  real8 p;      // its pressure, Pa
  real8 pb;     // pressure of the cell below, Pa
  real8 factor;
  real8 slope;  // d(water table)/dp, m/Pa
};

class AplbceEvapotranspiration : public ::testing::TestWithParam<EtCase> {};

TEST_P(AplbceEvapotranspiration, FactorFollowsTheWaterTableDepth) {
  // Land surface 5 m, extinction depth 2 m, largest rate -1e-3 m3/s;
  // density 1000 and gravity 10 give 1e4 Pa per metre of water.
  const EtCase& c = GetParam();
  auto t = make();
  Sim& s = t->s;
  s.mcp.gz = 10;
  s.mcv.den.fill(1000);
  test::set_et_cells(s, {8});
  s.mcb.zlsetb(1) = 5;
  s.mcb.betbc(1) = 2;
  s.mcb.qetbc(1) = -1e-3;
  const int4 m = c.layer == 1 ? 2 : 8;
  s.mcb.mfsbc(2) = m;
  s.mcv.p(m) = c.p;
  s.mcv.p(2) = c.layer == 2 ? c.pb : c.p;
  aplbce(s);
  EXPECT_NEAR(s.mcb.a1etbc(1), c.factor * -1e-3, 1e-18);
  EXPECT_NEAR(s.mcb.a2etbc(1), c.factor > 0 && c.factor < 1 ? c.slope * -1e-3 / 2 : 0, 1e-22);
}

INSTANTIATE_TEST_SUITE_P(
    WaterTables, AplbceEvapotranspiration,
    ::testing::Values(EtCase{"at_land_surface", 1, 5e4, 0, 1, 0}, EtCase{"above_land_surface", 1, 6e4, 0, 1, 0},
                      EtCase{"at_extinction_depth", 1, 3e4, 0, 0, 0}, EtCase{"below_extinction", 1, 1e4, 0, 0, 0},
                      EtCase{"halfway", 1, 4e4, 0, 0.5, 1e-4},
                      // Pressure line from 4e4 at z 0 to -1e4 at z 5 crosses zero at 4 m.
                      EtCase{"halfway_interpolated", 2, -1e4, 4e4, 0.5, 5 * 4e4 / (5e4 * 5e4)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Aplbce, ZeroPressureInTheBottomLayerPutsTheWaterTableAtTheNode) {
  auto t = make();
  Sim& s = t->s;
  test::set_et_cells(s, {8});
  s.mcb.mfsbc(2) = 2;
  s.mcv.p(2) = 0;
  s.mcb.zlsetb(1) = 1;  // the node at z 0 is halfway down the 2 m depth
  s.mcb.betbc(1) = 2;
  s.mcb.qetbc(1) = -1e-3;
  aplbce(s);
  EXPECT_DOUBLE_EQ(s.mcb.a1etbc(1), 0.5 * -1e-3);
  EXPECT_EQ(s.mcb.a2etbc(1), 0);
}

TEST(Aplbce, DryColumnKeepsItsEvapotranspirationTerms) {
  auto t = make();
  Sim& s = t->s;
  test::set_et_cells(s, {8});
  s.mcb.mfsbc(2) = 0;
  s.mcb.a1etbc(1) = 7;
  s.mcb.a2etbc(1) = 8;
  aplbce(s);
  EXPECT_EQ(s.mcb.a1etbc(1), 7);
  EXPECT_EQ(s.mcb.a2etbc(1), 8);
}

// A leakage cell in layer 2 (z 5 m) at 2e4 Pa and 1000 kg/m3; outside fluid
// of 1020 kg/m3 whose potential makes its pressure at the reference elevation
// zb equal to the cell's pressure carried there hydrostatically.
struct LeakageCase {
  const char* name;
  int4 ibc;           // code of the listed cell
  real8 zb_balanced;  // elevation at which the two pressures agree
  real8 bracket;      // expected exterior minus carried cell pressure, Pa
};

class AplbceLeakage : public ::testing::TestWithParam<LeakageCase> {};

TEST_P(AplbceLeakage, HydrostaticExteriorGivesNoFlow) {
  const LeakageCase& c = GetParam();
  auto t = make();
  Sim& s = t->s;
  const real8 g = s.mcp.gz;
  const int4 m = 8;
  test::set_leakage_cells(s, {m});
  s.mcb.ibc(m) = c.ibc;
  s.mcv.p(m) = 2e4;
  s.mcv.den(m) = 1000;
  s.mcv.vis(m) = 0.5e-3;
  s.mcv.frac(m) = 0.8;
  auto& b = s.mcb;
  b.zelbc(1) = 8;
  b.bblbc(1) = 2;
  b.denlbc(1) = 1020;
  b.vislbc(1) = 1.5e-3;
  b.klbc(1) = 2e-10;
  // Potential per unit mass outside: p/rho + g z at zb.
  const real8 pe = 2e4 + 1000 * g * (5 - c.zb_balanced);
  b.philbc(1) = pe / 1020 + g * c.zb_balanced;
  aplbce(s);
  // 0.8 * 2e-10 over the mean viscosity 1e-3.
  EXPECT_NEAR(b.blbc(1), 1.6e-7, 1e-20);
  EXPECT_NEAR(b.albc(1), 1.6e-7 * c.bracket, 1e-16);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceElevations, AplbceLeakage,
    ::testing::Values(LeakageCase{"x_face_at_outer_surface", 300000000, 8, 0},
                      LeakageCase{"z_face_at_bed_middle", 3000000, 7, 0},
                      // Balanced at the bed middle but taken at its outer
                      // surface: -(1020 - 1000) g (8 - 7).
                      LeakageCase{"x_face_balanced_elsewhere", 300000000, 7, -20 * 9.80665}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Aplbce, DryLeakageCellHasNoLeakage) {
  auto t = make();
  Sim& s = t->s;
  test::set_leakage_cells(s, {8, 0});
  s.mcv.frac(8) = 0;
  s.mcb.albc.fill(5);
  s.mcb.blbc.fill(5);
  s.mcb.klbc.fill(1e-10);
  s.mcb.vislbc.fill(1e-3);
  s.mcb.philbc.fill(100);
  aplbce(s);
  for (int4 i = 1; i <= 2; ++i) {
    EXPECT_EQ(s.mcb.albc(i), 0) << i;
    EXPECT_EQ(s.mcb.blbc(i), 0) << i;
  }
}

TEST(Aplbce, FluxTermsEnterTheRightHandSidesWithTheTimeWeight) {
  auto t = make();
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcc.solute = true;
  test::set_flux_cells(s, {3, 4, 5});
  auto& b = s.mcb;
  // Inflow at half-saturated cell 3, outflow at cell 4, a dry cell 5 whose
  // inflow temperature is outside the enthalpy table.
  s.mcv.frac(3) = 0.5;
  s.mcv.frac(5) = 0;
  s.mg2.qfbcv(1) = 2e-3;
  s.mg2.qfbcv(2) = -1e-3;
  s.mg2.qfbcv(3) = 1e-3;
  b.denfbc.fill(1010);
  b.tflx.fill(20);
  b.tflx(3) = 1000;
  b.cflx.fill(0.1);
  b.qhfbc.fill(80);
  b.qsfbc.fill(1e-3);
  s.mcv.den(4) = 1000;
  s.mcv.eh(4) = 5e4;
  s.mcv.c(4) = 0.02;
  aplbce(s);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_EQ(clog(s), "");
  bool flag = false;
  const real8 h = ehoftp(s, 20, s.mcv.p(3), flag);
  const auto& m = s.mcm;
  // 2e-3 m3/s at 1010 kg/m3 over half the cell: 1.01 kg/s.
  EXPECT_DOUBLE_EQ(m.rf(3), 0.5 * 1.01);
  EXPECT_DOUBLE_EQ(m.rh(3), 0.5 * (0.5 * 80 + 1.01 * h));
  EXPECT_DOUBLE_EQ(m.rs(3), 0.5 * (0.5 * 1e-3 + 1.01 * 0.1));
  // 1e-3 m3/s of the cell's own fluid leaves: -1 kg/s.
  EXPECT_DOUBLE_EQ(m.rf(4), 0.5 * -1);
  EXPECT_DOUBLE_EQ(m.rh(4), 0.5 * (80 - 5e4));
  EXPECT_DOUBLE_EQ(m.rs(4), 0.5 * (1e-3 - 0.02));
  EXPECT_EQ(m.rf(5), 0);
  EXPECT_EQ(m.rh(5), 0);
}

TEST(Aplbce, EnthalpyFailureAtAFluxCellStopsTheRun) {
  auto t = make();
  Sim& s = t->s;
  s.mcc.heat = true;
  test::set_flux_cells(s, {3});
  s.mg2.qfbcv(1) = 1e-3;
  s.mcb.denfbc(1) = 1000;
  s.mcb.tflx(1) = 1000;
  test::set_leakage_cells(s, {8});
  s.mcb.albc(1) = 5;
  aplbce(s);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_TRUE(s.mcc.ierr(kFlagEnthalpy));
  const std::string log = clog(s);
  const std::string line = "          EHOFTP interpolation error in APLBCE Associated heat flux: Specified flux b.c.\n";
  ASSERT_GE(log.size(), line.size());
  EXPECT_EQ(log.substr(log.size() - line.size()), line);
  EXPECT_EQ(s.mcb.albc(1), 5);  // the steps after the failure are not taken
}

struct InfluenceCase {
  real8 td;
  real8 pd;
  real8 dpd;
};

TEST(Aplbce, TransientAquiferInfluenceFunction) {
  // With unit constants, no pressure difference and unit cumulative flow:
  // baif = 1/pD and aaif = -pD'/pD.
  const InfluenceCase cases[] = {
      {0.01, -0.112838, -5.641896},
      {1, -0.820552, -0.288712},
      {10, -1.635672, -0.0418121},
      {1000, -3.858413, -5e-4},
  };
  for (const InfluenceCase& c : cases) {
    auto t = make();
    Sim& s = t->s;
    auto& b = s.mcb;
    test::set_aquifer_cells(s, {4});
    b.iaif = 2;
    b.ftdaif = 1;
    b.f1aif = 1;
    b.f2aif = 1;
    b.vaifc(1) = 1;
    b.wcaif(1) = 1;
    b.paif(1) = s.mcv.p(4);
    s.mcv.time = 0;
    s.mcv.deltim = c.td;
    aplbce_dt(s);
    EXPECT_NEAR(1 / b.baif(1), c.pd, 6e-7) << c.td;
    EXPECT_NEAR(-b.aaif(1) / b.baif(1), c.dpd, 6e-7) << c.td;
  }
}

TEST(Aplbce, TransientAquiferUsesTheTimeOfTheStepStart) {
  // tD = 10 at the end of a step from tD0 = 4: K = pD(10) - 4 pD'(10)
  // = -1.635672 + 4 * 0.0418121.
  auto t = make();
  Sim& s = t->s;
  auto& b = s.mcb;
  test::set_aquifer_cells(s, {4});
  b.iaif = 2;
  b.ftdaif = 0.5;
  b.f1aif = 2;
  b.f2aif = 1;
  b.vaifc(1) = 1.5;
  b.paif(1) = s.mcv.p(4) - 100;
  s.mcv.frac(4) = 0.5;
  s.mcv.time = 8;
  s.mcv.deltim = 12;
  aplbce_dt(s);
  const real8 k = -1.635672 + 4 * 0.0418121;
  EXPECT_NEAR(b.baif(1), 2 * 0.5 * 1.5 / k, 2e-6);
  EXPECT_NEAR(b.aaif(1), 100 * 2 * 0.5 * 1.5 / k, 2e-4);
}

TEST(Aplbce, PotAquiferUsesTheStepLengthOfTheAttempt) {
  auto t = make();
  Sim& s = t->s;
  auto& b = s.mcb;
  test::set_aquifer_cells(s, {4, 5});
  b.iaif = 1;
  b.vaifc.fill(2e-3);
  s.mcv.frac(4) = 0.5;
  s.mcv.frac(5) = 0.5;
  s.mcb.ibc(5) = 4000000;  // aquifer influence in z: the whole coefficient
  b.aaif.fill(9);
  s.mcv.deltim = 10;
  aplbce(s);
  EXPECT_EQ(b.aaif(1), 0);
  EXPECT_DOUBLE_EQ(b.baif(1), -0.5 * 2e-3 / 10);
  EXPECT_DOUBLE_EQ(b.baif(2), -2e-3 / 10);
  // The step selection shortens the attempt: influx * deltim = baif * deltim
  // * dp must stay the fluid the aquifer gives for a pressure change dp.
  s.mcv.deltim = 4;
  aplbce_dt(s);
  EXPECT_DOUBLE_EQ(b.baif(1), -0.5 * 2e-3 / 4);
  EXPECT_DOUBLE_EQ(b.baif(2) * s.mcv.deltim, -2e-3);
}

// Dense Gaussian elimination with partial pivoting.
std::vector<real8> dense_solve(std::vector<std::vector<real8>> a, std::vector<real8> r) {
  const std::size_t n = r.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t piv = c;
    for (std::size_t i = c + 1; i < n; ++i)
      if (std::abs(a[i][c]) > std::abs(a[piv][c])) piv = i;
    std::swap(a[c], a[piv]);
    std::swap(r[c], r[piv]);
    for (std::size_t i = c + 1; i < n; ++i) {
      const real8 f = a[i][c] / a[c][c];
      for (std::size_t j = c; j < n; ++j) a[i][j] -= f * a[c][j];
      r[i] -= f * r[c];
    }
  }
  std::vector<real8> x(n);
  for (std::size_t i = n; i-- > 0;) {
    real8 v = r[i];
    for (std::size_t j = i + 1; j < n; ++j) v -= a[i][j] * x[j];
    x[i] = v / a[i][i];
  }
  return x;
}

// The implicit conduction step as a full matrix: identity rows at both ends.
std::vector<std::vector<real8>> conduction_matrix(const Sim& s, real8 a) {
  const auto& b = s.mcb;
  const std::size_t n = static_cast<std::size_t>(b.nhcn);
  std::vector<std::vector<real8>> m(n, std::vector<real8>(n, 0));
  m[0][0] = 1;
  m[n - 1][n - 1] = 1;
  for (std::size_t j = 1; j + 1 < n; ++j) {
    const int4 row = static_cast<int4>(j) + 1;
    m[j][j - 1] = -a * b.a1hc(row);
    m[j][j] = 1 + a * b.a2hc(row);
    m[j][j + 1] = -a * b.a3hc(row);
  }
  return m;
}

class AplbceHeatConduction : public ::testing::Test {
 protected:
  void SetUp() override {
    t = make();
    Sim& s = t->s;
    s.mcc.heat = true;
    test::set_heat_conduction_cells(s, {2, 9}, {0, 0.5, 1.5, 3, 6});
    auto& b = s.mcb;
    b.karhc(1) = 3;
    b.karhc(2) = 5;
    b.dthhc(1) = 1e-6;
    b.dthhc(2) = 2e-6;
    for (int4 g = 0; g < 2; ++g)
      for (int4 j = 1; j <= 5; ++j) b.thcbc(g * 5 + j) = profile[g][j - 1];
    b.qhcbc.fill(111);  // the level-n rate, already taken by rhsn
    s.mcv.t(2) = 30;
    s.mcv.t(9) = 12;
    s.mcm.rh.fill(0);
  }

  // Profile and response of cell g after a step dt, by dense elimination.
  std::pair<std::vector<real8>, std::vector<real8>> expected(int4 g, real8 dt, real8 t_cell) const {
    const Sim& s = t->s;
    const auto m = conduction_matrix(s, dt * s.mcb.dthhc(g));
    std::vector<real8> r(profile[g - 1].begin(), profile[g - 1].end());
    r[0] = t_cell;
    return {dense_solve(m, r), dense_solve(m, {1, 0, 0, 0, 0})};
  }

  std::unique_ptr<test::TestSim> t;
  const std::vector<real8> profile[2] = {{25, 24, 22, 20, 15}, {10, 11, 13, 14, 16}};
  const real8 tcell[2] = {30, 12};
  const int4 cell[2] = {2, 9};
};

TEST_F(AplbceHeatConduction, TridiagonalStepMatchesADenseSolve) {
  Sim& s = t->s;
  auto& b = s.mcb;
  s.mcv.deltim = 2e5;
  aplbce(s);
  for (int4 g = 1; g <= 2; ++g) {
    const auto [x, resp] = expected(g, 2e5, tcell[g - 1]);
    const real8 q = b.karhc(g) * (x[1] - x[0]) / 0.5;
    const real8 dq = b.karhc(g) * (resp[1] - resp[0]) / 0.5;
    EXPECT_NEAR(b.qhcbc(g), q, 1e-12 * std::abs(q)) << g;
    EXPECT_NEAR(b.dqhcdt(g), dq, 1e-12 * std::abs(dq)) << g;
    EXPECT_NEAR(s.mcm.rh(cell[g - 1]), 0.5 * q, 1e-12 * std::abs(q)) << g;
    for (int4 j = 1; j <= 5; ++j) EXPECT_NEAR(b.tphcbc((g - 1) * 5 + j), resp[j - 1], 1e-14) << g << " " << j;
  }
  // The profiles stay where the step began until the step is accepted.
  for (int4 g = 0; g < 2; ++g) {
    EXPECT_EQ(b.thcbc(g * 5 + 1), tcell[g]);
    for (int4 j = 2; j <= 5; ++j) EXPECT_EQ(b.thcbc(g * 5 + j), profile[g][j - 1]);
  }
}

TEST_F(AplbceHeatConduction, RepeatedAttemptReplacesTheTermsOfTheFirst) {
  Sim& s = t->s;
  auto& b = s.mcb;
  s.mcv.deltim = 2e5;
  aplbce(s);
  // The attempt is rejected and repeated with half the step.
  s.mcv.deltim = 1e5;
  aplbce_dt(s);
  for (int4 g = 1; g <= 2; ++g) {
    const auto [x, resp] = expected(g, 1e5, tcell[g - 1]);
    const real8 q = b.karhc(g) * (x[1] - x[0]) / 0.5;
    EXPECT_NEAR(b.qhcbc(g), q, 1e-12 * std::abs(q)) << g;
    EXPECT_NEAR(s.mcm.rh(cell[g - 1]), 0.5 * q, 1e-11 * std::abs(q)) << g;
    const real8 dq = b.karhc(g) * (resp[1] - resp[0]) / 0.5;
    EXPECT_NEAR(b.dqhcdt(g), dq, 1e-12 * std::abs(dq)) << g;
  }
  EXPECT_EQ(b.thcbc(2), profile[0][1]);
  // Accepted: the profiles advance over the step that was solved.
  aplbce_accept(s);
  for (int4 g = 1; g <= 2; ++g) {
    const auto [x, resp] = expected(g, 1e5, tcell[g - 1]);
    for (int4 j = 1; j <= 5; ++j) EXPECT_NEAR(b.thcbc((g - 1) * 5 + j), x[j - 1], 1e-12) << g << " " << j;
  }
}

TEST_F(AplbceHeatConduction, WithoutHeatNothingIsConducted) {
  Sim& s = t->s;
  s.mcc.heat = false;
  s.mcv.deltim = 2e5;
  aplbce(s);
  aplbce_accept(s);
  EXPECT_EQ(s.mcm.rh(2), 0);
  EXPECT_EQ(s.mcm.rh(9), 0);
  EXPECT_EQ(s.mcb.qhcbc(1), 111);
  for (int4 j = 1; j <= 5; ++j) EXPECT_EQ(s.mcb.thcbc(j), profile[0][j - 1]);
}

}  // namespace
}  // namespace vorax
