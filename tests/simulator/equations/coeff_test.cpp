#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "simulator/equations/equations.h"
#include "tests/simulator/support/face_data.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

// 3x3x3 Cartesian grid, spacings 10, 10, 5 m, one zone, saturated, with the
// static face data of its elements.
std::unique_ptr<test::TestSim> cube() {
  auto t = test::make_tiny_sim({3, 3, 3});
  test::set_face_data(t->s);
  return t;
}

// Every connection array of the step filled with a value coeff must replace.
void prefill(Sim& s, real8 v) {
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  for (Array1<real8>* a : {&mcp.tfx, &mcp.tfy, &mcp.tfz, &mcv.sxx, &mcv.syy, &mcv.szz, &mcv.vxx, &mcv.vyy, &mcv.vzz,
                           &mcp.thx, &mcp.thy, &mcp.thz, &mcp.thxy, &mcp.thxz, &mcp.thyx, &mcp.thyz, &mcp.thzx,
                           &mcp.thzy, &mcp.tsx, &mcp.tsy, &mcp.tsz, &mcp.tsxy, &mcp.tsxz, &mcp.tsyx, &mcp.tsyz,
                           &mcp.tszx, &mcp.tszy}) {
    a->fill(v);
  }
}

struct HydrostaticCase {
  const char* name;
  real8 gx, gy, gz;
  bool layered;  // density rising with depth, pressure summed layer by layer
};

class CoeffHydrostatic : public ::testing::TestWithParam<HydrostaticCase> {};

TEST_P(CoeffHydrostatic, GivesNoMassFlow) {
  const HydrostaticCase& c = GetParam();
  auto t = cube();
  Sim& s = t->s;
  auto& mcv = s.mcv;
  const auto& mcn = s.mcn;
  s.mcp.gx = c.gx;
  s.mcp.gy = c.gy;
  s.mcp.gz = c.gz;
  prefill(s, 99);
  // Pressure along z with layer densities 1030, 1020, 1010 from the bottom.
  real8 pk[4] = {0, 2e5, 0, 0};
  const real8 denk[4] = {0, 1030, 1020, 1010};
  for (int4 k = 2; k <= 3; ++k) pk[k] = pk[k - 1] - c.gz * 5 * 0.5 * (denk[k - 1] + denk[k]);
  for (int4 k = 1; k <= 3; ++k) {
    for (int4 j = 1; j <= 3; ++j) {
      for (int4 i = 1; i <= 3; ++i) {
        const int4 m = s.mcg.cellno(i, j, k);
        if (c.layered) {
          mcv.den(m) = denk[k];
          mcv.p(m) = pk[k];
        } else {
          mcv.den(m) = 1000;
          mcv.p(m) = 2e5 - 1000 * (c.gx * mcn.x(i) + c.gy * mcn.y(j) + c.gz * mcn.z(k));
        }
      }
    }
  }
  coeff(s);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    EXPECT_NEAR(mcv.sxx(m), 0, 1e-15) << m;
    EXPECT_NEAR(mcv.syy(m), 0, 1e-15) << m;
    EXPECT_NEAR(mcv.szz(m), 0, 1e-15) << m;
  }
  // The flows vanish by balance, not for want of conductance.
  EXPECT_GT(s.mcp.tfx(1), 0);
  EXPECT_GT(s.mcp.tfy(1), 0);
  EXPECT_GT(s.mcp.tfz(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, CoeffHydrostatic,
                         ::testing::Values(HydrostaticCase{"tilted", 0.3, -0.2, 9.8, false},
                                           HydrostaticCase{"layered", 0, 0, 9.80665, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// tx = ty = 1e-12 m^3 and pore areas 1 m^2 on every face, density 1000,
// viscosity 0.001: conductance 1e-6 kg/(s Pa). Pressure falls 3000 Pa per
// node along x and 4000 Pa along y, none along z, no gravity.
void gradient_field(Sim& s) {
  s.mcp.gx = s.mcp.gy = s.mcp.gz = 0;
  s.mcp.tx.fill(1e-12);
  s.mcp.ty.fill(1e-12);
  s.mcg.arx.fill(1);
  s.mcg.ary.fill(1);
  for (int4 k = 1; k <= s.mcg.nz; ++k)
    for (int4 j = 1; j <= s.mcg.ny; ++j)
      for (int4 i = 1; i <= s.mcg.nx; ++i) {
        const int4 m = s.mcg.cellno(i, j, k);
        s.mcv.p(m) = 1e5 - 3000 * (i - 1) - 4000 * (j - 1);
        s.mcv.den(m) = 1000;
      }
}

struct SaturationCase {
  bool fresur;
  real8 frac;
  real8 sxx;  // expected mass flow of an interior x connection, kg/s
  real8 szz;
};

TEST(Coeff, VelocityIsMassFlowOverPoreAreaDensityAndSaturation) {
  const SaturationCase cases[] = {
      {false, 1.0, 3e-3, 0},
      {true, 0.5, 1.5e-3, 0},  // the face takes half the conductance, the same velocity
  };
  for (const auto& c : cases) {
    auto t = cube();
    Sim& s = t->s;
    gradient_field(s);
    s.mcb.fresur = c.fresur;
    s.mcv.frac.fill(c.frac);
    prefill(s, 99);
    coeff(s);
    for (int4 k = 1; k <= 3; ++k)
      for (int4 j = 1; j <= 3; ++j)
        for (int4 i = 1; i <= 3; ++i) {
          const int4 m = s.mcg.cellno(i, j, k);
          if (i < 3) {
            EXPECT_NEAR(s.mcv.sxx(m), c.sxx, 1e-15) << m;
            EXPECT_NEAR(s.mcv.vxx(m), 3e-6, 1e-18) << m;
          } else {  // the outer face of the zone
            EXPECT_EQ(s.mcv.sxx(m), 0) << m;
            EXPECT_EQ(s.mcp.tfx(m), 0) << m;
            EXPECT_EQ(s.mcv.vxx(m), 0) << m;
          }
          EXPECT_NEAR(s.mcv.syy(m), j < 3 ? c.sxx * 4 / 3 : 0, 1e-15) << m;
          EXPECT_NEAR(s.mcv.vyy(m), j < 3 ? 4e-6 : 0, 1e-18) << m;
          EXPECT_EQ(s.mcv.szz(m), 0) << m;
        }
    if (c.fresur) {
      EXPECT_EQ(s.mcp.tfz(1), 0) << "the lower node is not full";
    }
  }
}

TEST(Coeff, CylindricalWeightsFollowTheCellBoundary) {
  // Radii 1 and 2: the boundary rm = 1/ln 2 = 1.4426950408889634 lies
  // 0.4426950408889634 of the way out, not half way.
  auto t = test::make_tiny_rz_sim({1, 2, 4}, 3);
  Sim& s = t->s;
  test::set_face_data(s);
  s.mcp.gx = s.mcp.gz = 0;
  for (int4 k = 1; k <= 3; ++k) {
    const int4 m = s.mcg.cellno(1, 1, k);
    s.mcv.den(m) = 1000;
    s.mcv.den(m + 1) = 1010;
    s.mcv.den(m + 2) = 1010;
    s.mcv.vis(m) = 1e-3;
    s.mcv.vis(m + 1) = 2e-3;
    s.mcv.vis(m + 2) = 2e-3;
    s.mcv.p(m) = 1e5;
    s.mcv.p(m + 1) = 1e5 - 100;
    s.mcv.p(m + 2) = 1e5 - 100;
  }
  prefill(s, 99);
  coeff(s);
  const real8 rho = 1004.426950408889634;
  const real8 mu = 1.4426950408889634e-3;
  for (int4 k = 1; k <= 3; ++k) {
    const int4 m = s.mcg.cellno(1, 1, k);
    const real8 tf = s.mcp.tx(m) * rho / mu;
    EXPECT_NEAR(s.mcp.tfx(m), tf, 1e-12 * tf) << k;
    EXPECT_NEAR(s.mcv.sxx(m), 100 * tf, 1e-10 * tf) << k;
    EXPECT_NEAR(s.mcv.vxx(m), 100 * tf / (s.mcg.arx(m) * rho), 1e-10 * tf) << k;
  }
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    EXPECT_EQ(s.mcp.tfy(m), 0) << m;
    EXPECT_EQ(s.mcv.syy(m), 0) << m;
  }
}

// Two zones stacked in z sharing the plane k = 2, conductivities 2 and 4
// W/(m C); no flow anywhere.
std::unique_ptr<test::TestSim> two_zone_cube() {
  auto t = test::make_tiny_sim({3, 3, 3});
  Sim& s = t->s;
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;
  mcg.npmz = 2;
  mcg.i1z.allocate(2, 1);
  mcg.i2z.allocate(2, 3);
  mcg.j1z.allocate(2, 1);
  mcg.j2z.allocate(2, 3);
  mcg.k1z.allocate(2);
  mcg.k2z.allocate(2);
  mcg.k1z(1) = 1;
  mcg.k2z(1) = 2;
  mcg.k1z(2) = 2;
  mcg.k2z(2) = 3;
  for (Array1<real8>* a : {&mcp.kxx, &mcp.kyy, &mcp.kzz}) a->allocate(2, 1e-12);
  mcp.poros.allocate(2, 0.2);
  mcp.abpm.allocate(2, 1e-9);
  for (Array1<real8>* a : {&mcp.rcppm, &mcp.dbkd, &mcp.alphl, &mcp.alpht}) a->allocate(2, 0.0);
  mcp.alphl.fill(10);
  mcp.alpht.fill(1);
  for (Array1<real8>* a : {&mcp.kthx, &mcp.kthy, &mcp.kthz}) {
    a->allocate(2);
    (*a)(1) = 2;
    (*a)(2) = 4;
  }
  mcp.cpf = 4000;
  mcp.dm = 1e-9;
  mcp.gz = 0;
  s.mcv.p.fill(1e5);
  s.mcv.den.fill(1000);
  s.mcc.heat = true;
  s.mcc.solute = true;
  test::set_face_data(s);
  return t;
}

TEST(Coeff, ZeroVelocityLeavesConductionAndDiffusionInQuarterShares) {
  auto t = two_zone_cube();
  Sim& s = t->s;
  prefill(s, 99);
  coeff(s);
  const auto& mcp = s.mcp;
  auto c = [&](int4 i, int4 j, int4 k) { return s.mcg.cellno(i, j, k); };
  // An x edge share is 0.2 * 10 * 5 / 4 = 2.5 m^2 over 10 m: 0.25 kth W/C;
  // for solute 2.5 * 1e-9 * 1000 / 10 = 2.5e-7 kg/s.
  struct Edge {
    int4 j, k;
    real8 thx;
    real8 tsx;
  };
  const Edge edges[] = {
      {1, 1, 0.5, 2.5e-7},  // corner of zone 1: one share
      {2, 1, 1.0, 5e-7},    // bottom face of zone 1: two shares
      {1, 2, 1.5, 5e-7},    // the shared plane at the side: one share of each zone
      {2, 2, 3.0, 1e-6},    // the shared plane inside: two shares of each zone
      {2, 3, 2.0, 5e-7},    // top face of zone 2: two shares
  };
  for (const Edge& e : edges) {
    EXPECT_NEAR(mcp.thx(c(1, e.j, e.k)), e.thx, 1e-14) << e.j << " " << e.k;
    EXPECT_NEAR(mcp.tsx(c(1, e.j, e.k)), e.tsx, 1e-20) << e.j << " " << e.k;
  }
  // A z edge inside zone 1 gets four shares of 0.2 * 100 / 4 * 2 / 5 = 2.
  EXPECT_NEAR(mcp.thz(c(2, 2, 1)), 8, 1e-13);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    for (const Array1<real8>* a : {&mcp.thxy, &mcp.thxz, &mcp.thyx, &mcp.thyz, &mcp.thzx, &mcp.thzy, &mcp.tsxy,
                                   &mcp.tsxz, &mcp.tsyx, &mcp.tsyz, &mcp.tszx, &mcp.tszy}) {
      EXPECT_EQ((*a)(m), 0) << m;
    }
  }
  // Faces that no element reaches.
  EXPECT_EQ(mcp.thx(c(3, 2, 2)), 0);
  EXPECT_EQ(mcp.thz(c(2, 2, 3)), 0);
}

TEST(Coeff, AnisotropicDispersionOfAnObliqueFlow) {
  // vx = 3e-6, vy = 4e-6 m/s, |v| = 5e-6; alphaL 10, alphaT 1 m:
  // Dxx = (10*9 + 16)e-12 / 5e-6 = 2.12e-5, Dyy = (10*16 + 9)e-12 / 5e-6 =
  // 3.38e-5, Dxy = Dyx = 9 * 12e-12 / 5e-6 = 2.16e-5 m^2/s.
  auto t = two_zone_cube();
  Sim& s = t->s;
  gradient_field(s);
  prefill(s, 99);
  coeff(s);
  const auto& mcp = s.mcp;
  const int4 mx = s.mcg.cellno(1, 2, 2);  // an x edge with four shares of 2.5 m^2, two per zone
  // heat: 2.5 * (2.12e-5 * 1000 * 4000 + kth) / 10 per share; kth 2 and 4.
  EXPECT_NEAR(mcp.thx(mx), 2 * 0.25 * (84.8 + 2) + 2 * 0.25 * (84.8 + 4), 1e-11);
  EXPECT_NEAR(mcp.thxy(mx), 4 * 2.5 * 2.16e-5 * 1000 * 4000, 1e-9);
  EXPECT_NEAR(mcp.thxz(mx), 0, 1e-12);
  EXPECT_NEAR(mcp.tsx(mx), 4 * (2.12e-5 + 1e-9) * 2.5 * 1000 / 10, 1e-15);
  EXPECT_NEAR(mcp.tsxy(mx), 4 * 2.16e-5 * 2.5 * 1000, 1e-13);
  const int4 my = s.mcg.cellno(2, 1, 2);  // a y edge with four shares of 2.5 m^2
  EXPECT_NEAR(mcp.thy(my), 2 * 0.25 * (135.2 + 2) + 2 * 0.25 * (135.2 + 4), 1e-11);
  EXPECT_NEAR(mcp.thyx(my), 4 * 2.5 * 2.16e-5 * 1000 * 4000, 1e-9);
  EXPECT_NEAR(mcp.tsyx(my), 4 * 2.16e-5 * 2.5 * 1000, 1e-13);
}

// coeff writes every connection of a zone over the whole grid, those that do
// not exist as 0: what the arrays held before, even NaN, leaves no trace.
TEST(Coeff, ConnectionsTheSameWhateverTheArraysHeld) {
  struct Grid {
    const char* name;
    std::unique_ptr<test::TestSim> (*make)();
  };
  const Grid grids[] = {
      {"cartesian, an inactive and a dry cell",
       [] {
         auto t = cube();
         Sim& s = t->s;
         gradient_field(s);
         s.mcb.fresur = true;
         s.mcv.frac.fill(1);
         s.mcb.ibc(s.mcg.cellno(2, 2, 2)) = -1;
         s.mcv.frac(s.mcg.cellno(1, 3, 3)) = 0;
         s.mcv.frac(s.mcg.cellno(3, 1, 1)) = 0.5;
         return t;
       }},
      {"r-z",
       [] {
         auto t = test::make_tiny_rz_sim({1, 2, 4}, 3);
         test::set_face_data(t->s);
         t->s.mcv.p(2) = 1e5 - 100;
         return t;
       }},
  };
  const Array1<real8> Mcp::*const mcp_arrays[] = {&Mcp::tfx, &Mcp::tfy, &Mcp::tfz};
  const Array1<real8> Mcv::*const mcv_arrays[] = {&Mcv::sxx, &Mcv::syy, &Mcv::szz, &Mcv::vxx, &Mcv::vyy, &Mcv::vzz};
  for (const Grid& g : grids) {
    auto zeroed = g.make();
    auto poisoned = g.make();
    prefill(zeroed->s, 0);
    prefill(poisoned->s, std::nan(""));
    coeff(zeroed->s);
    coeff(poisoned->s);
    std::vector<std::pair<const Array1<real8>*, const Array1<real8>*>> pairs;
    for (auto a : mcp_arrays) pairs.emplace_back(&(zeroed->s.mcp.*a), &(poisoned->s.mcp.*a));
    for (auto a : mcv_arrays) pairs.emplace_back(&(zeroed->s.mcv.*a), &(poisoned->s.mcv.*a));
    for (const auto& [z, p] : pairs) {
      ASSERT_EQ(z->size(), p->size()) << g.name;
      EXPECT_EQ(std::memcmp(z->data(), p->data(), sizeof(real8) * z->size()), 0) << g.name;
    }
  }
}

struct WetCase {
  const char* name;
  char axis;
  real8 frac_lower;
  real8 frac_upper;
  real8 sf;  // saturation factor of the face; 0: no connection
};

class CoeffFreeSurface : public ::testing::TestWithParam<WetCase> {};

TEST_P(CoeffFreeSurface, ConnectionNeedsBothNodesWet) {
  const WetCase& c = GetParam();
  auto t = cube();
  Sim& s = t->s;
  s.mcb.fresur = true;
  s.mcp.gz = 0;
  s.mcv.p.fill(1e5);
  s.mcv.den.fill(1000);
  const int4 lower = s.mcg.cellno(2, 2, 2);
  const int4 step = c.axis == 'x' ? 1 : c.axis == 'y' ? s.mcg.nx : s.mcg.nxy;
  s.mcv.frac(lower) = c.frac_lower;
  s.mcv.frac(lower + step) = c.frac_upper;
  s.mcv.p(lower + step) = 1e5 - 1000;
  prefill(s, 99);
  coeff(s);
  const Array1<real8>& tf = c.axis == 'x' ? s.mcp.tfx : c.axis == 'y' ? s.mcp.tfy : s.mcp.tfz;
  const Array1<real8>& t0 = c.axis == 'x' ? s.mcp.tx : c.axis == 'y' ? s.mcp.ty : s.mcp.tz;
  const Array1<real8>& flow = c.axis == 'x' ? s.mcv.sxx : c.axis == 'y' ? s.mcv.syy : s.mcv.szz;
  const real8 expected = t0(lower) * 1000 * c.sf / 1e-3;
  EXPECT_NEAR(tf(lower), expected, 1e-12 * t0(lower) * 1e6);
  EXPECT_NEAR(flow(lower), 1000 * expected, 1e-9 * t0(lower) * 1e6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoeffFreeSurface,
    ::testing::Values(WetCase{"x_upper_dry", 'x', 1, 0, 0}, WetCase{"x_partly_wet", 'x', 1, 0.5, 0.75},
                      WetCase{"y_lower_dry", 'y', 0, 0.6, 0}, WetCase{"y_upper_dry", 'y', 0.6, 0, 0},
                      WetCase{"y_partly_wet", 'y', 0.6, 0.2, 0.4}, WetCase{"z_lower_not_full", 'z', 0.9, 0.3, 0},
                      WetCase{"z_lower_full", 'z', 1, 0.3, 1}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vorax
