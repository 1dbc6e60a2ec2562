#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "simulator/equations/equations.h"
#include "tests/simulator/support/face_data.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using Field = std::function<real8(real8 x, real8 y, real8 z)>;

// Cross conductances that differ from node to node and between the arrays, so
// that a term taken from the wrong node or array shows.
void set_cross_conductances(Sim& s) {
  auto& p = s.mcp;
  Array1<real8>* heat[] = {&p.thxy, &p.thxz, &p.thyx, &p.thyz, &p.thzx, &p.thzy};
  Array1<real8>* solute[] = {&p.tsxy, &p.tsxz, &p.tsyx, &p.tsyz, &p.tszx, &p.tszy};
  for (int a = 0; a < 6; ++a) {
    heat[a]->allocate(s.mcg.nxyz);
    solute[a]->allocate(s.mcg.nxyz);
    for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
      (*heat[a])(m) = (a + 1) + 0.1 * (a + 1) * m;
      (*solute[a])(m) = 1e-3 * ((a + 2) + 0.07 * m);
    }
  }
}

// 3x3x3 grid with unequal spacings: x 0, 4, 10; y 0, 10, 25; z 0, 3, 5.
std::unique_ptr<test::TestSim> grid() {
  auto t = test::make_tiny_sim({3, 3, 3});
  Sim& s = t->s;
  const real8 x[] = {0, 4, 10};
  const real8 y[] = {0, 10, 25};
  const real8 z[] = {0, 3, 5};
  for (int4 i = 1; i <= 3; ++i) {
    s.mcn.x(i) = x[i - 1];
    s.mcn.y(i) = y[i - 1];
    s.mcn.z(i) = z[i - 1];
  }
  s.mcc.heat = true;
  s.mcc.solute = true;
  set_cross_conductances(s);
  return t;
}

// Temperature at the new level from the field, split between t and dt; the
// mass fraction from the field times 0.5, split between c and dc.
void set_fields(Sim& s, const Field& f) {
  for (int4 k = 1; k <= s.mcg.nz; ++k)
    for (int4 j = 1; j <= s.mcg.ny; ++j)
      for (int4 i = 1; i <= s.mcg.nx; ++i) {
        const int4 m = s.mcg.cellno(i, j, k);
        const real8 v = f(s.mcn.x(i), s.mcn.y(j), s.mcn.z(k));
        s.mcv.t(m) = 0.75 * v;
        s.mcv.dt(m) = 0.25 * v;
        s.mcv.c(m) = 0.25 * v;
        s.mcv.dc(m) = 0.25 * v;
      }
}

// The neighbours of cell (i, j, k) as the assembly finds them: every
// neighbour inside the grid.
CellNeighbours neighbours(const Sim& s, int4 i, int4 j, int4 k) {
  const auto& g = s.mcg;
  auto at = [&](int4 ii, int4 jj, int4 kk) {
    const bool in = ii >= 1 && ii <= g.nx && jj >= 1 && jj <= g.ny && kk >= 1 && kk <= g.nz;
    return in ? g.cellno(ii, jj, kk) : 0;
  };
  CellNeighbours nb;
  nb.mimjk = at(i - 1, j, k);
  nb.mipjk = at(i + 1, j, k);
  nb.mijmk = at(i, j - 1, k);
  nb.mijpk = at(i, j + 1, k);
  nb.mijkm = at(i, j, k - 1);
  nb.mijkp = at(i, j, k + 1);
  return nb;
}

struct Terms {
  real8 heat = 0;
  real8 solute = 0;
};

Terms run(const Sim& s, int4 a, const CellNeighbours& nb) {
  Terms r{99, 99};
  crsdsp(s, a, nb, r.solute, r.heat);
  return r;
}

TEST(Crsdsp, UniformFieldGivesNothing) {
  auto t = grid();
  Sim& s = t->s;
  set_fields(s, [](real8, real8, real8) { return 40; });
  for (int4 k = 1; k <= 3; ++k)
    for (int4 j = 1; j <= 3; ++j)
      for (int4 i = 1; i <= 3; ++i) {
        const Terms r = run(s, s.mcg.cellno(i, j, k), neighbours(s, i, j, k));
        EXPECT_EQ(r.heat, 0) << i << j << k;
        EXPECT_EQ(r.solute, 0) << i << j << k;
      }
}

TEST(Crsdsp, FieldLinearInYGivesTheConductancesTimesTheGradient) {
  auto t = grid();
  Sim& s = t->s;
  const auto& p = s.mcp;
  set_fields(s, [](real8, real8 y, real8) { return 5 + 2 * y; });
  auto c = [&](int4 i, int4 j, int4 k) { return s.mcg.cellno(i, j, k); };
  // Centre: the xy and zy faces, each its conductance times dT/dy = 2.
  const int4 a = c(2, 2, 2);
  Terms r = run(s, a, neighbours(s, 2, 2, 2));
  real8 g = p.thxy(a) - p.thxy(c(1, 2, 2)) + p.thzy(a) - p.thzy(c(2, 2, 1));
  EXPECT_NEAR(r.heat, 2 * g, 1e-12);
  g = p.tsxy(a) - p.tsxy(c(1, 2, 2)) + p.tszy(a) - p.tszy(c(2, 2, 1));
  EXPECT_NEAR(r.solute, 0.5 * 2 * g, 1e-15);
  // No -x neighbour: its xy face is gone, the others remain.
  const int4 b = c(1, 2, 2);
  r = run(s, b, neighbours(s, 1, 2, 2));
  EXPECT_NEAR(r.heat, 2 * (p.thxy(b) + p.thzy(b) - p.thzy(c(1, 2, 1))), 1e-12);
  // On the y boundary there is no y difference to take.
  r = run(s, c(2, 3, 2), neighbours(s, 2, 3, 2));
  EXPECT_EQ(r.heat, 0);
  EXPECT_EQ(r.solute, 0);
}

// T' = 3x^2 + y^2 + z^2: the weighted differences of a quadratic are its
// exact derivative at the node, 6x = 24, 2y = 20, 2z = 6 at the centre
// (x 4, y 10, z 3); a face term is its conductance times the derivative
// across it.
real8 quadratic(real8 x, real8 y, real8 z) { return 3 * x * x + y * y + z * z; }

TEST(Crsdsp, UnequalSpacingsWeighTheDifferencesToTheExactDerivative) {
  auto t = grid();
  Sim& s = t->s;
  const auto& p = s.mcp;
  set_fields(s, quadratic);
  auto c = [&](int4 i, int4 j, int4 k) { return s.mcg.cellno(i, j, k); };
  const int4 a = c(2, 2, 2);
  const int4 xm = c(1, 2, 2);
  const int4 ym = c(2, 1, 2);
  const int4 zm = c(2, 2, 1);
  const Terms r = run(s, a, neighbours(s, 2, 2, 2));
  const real8 heat = 24 * (p.thyx(a) - p.thyx(ym) + p.thzx(a) - p.thzx(zm)) +
                     20 * (p.thxy(a) - p.thxy(xm) + p.thzy(a) - p.thzy(zm)) +
                     6 * (p.thxz(a) - p.thxz(xm) + p.thyz(a) - p.thyz(ym));
  EXPECT_NEAR(r.heat, heat, 1e-10);
  const real8 solute = 24 * (p.tsyx(a) - p.tsyx(ym) + p.tszx(a) - p.tszx(zm)) +
                       20 * (p.tsxy(a) - p.tsxy(xm) + p.tszy(a) - p.tszy(zm)) +
                       6 * (p.tsxz(a) - p.tsxz(xm) + p.tsyz(a) - p.tsyz(ym));
  EXPECT_NEAR(r.solute, 0.5 * solute, 1e-12);
}

TEST(Crsdsp, MissingNeighbourOrEdgeNodeDropsItsTerms) {
  auto t = grid();
  Sim& s = t->s;
  const auto& p = s.mcp;
  set_fields(s, quadratic);
  auto c = [&](int4 i, int4 j, int4 k) { return s.mcg.cellno(i, j, k); };
  const int4 a = c(2, 2, 2);
  const int4 xm = c(1, 2, 2);
  const int4 ym = c(2, 1, 2);
  const int4 zm = c(2, 2, 1);

  // The +y neighbour inactive: no y differences anywhere, no faces toward +y.
  CellNeighbours nb = neighbours(s, 2, 2, 2);
  nb.mijpk = 0;
  Terms r = run(s, a, nb);
  EXPECT_NEAR(r.heat,
              24 * (-p.thyx(ym) + p.thzx(a) - p.thzx(zm)) + 6 * (p.thxz(a) - p.thxz(xm) - p.thyz(ym)), 1e-10);

  // The edge node (3, 3, 2) outside every zone: the xy+ and yx+ faces lose
  // one of their end values and drop out.
  s.mcg.xd_mask(3, 3, 2) = false;
  r = run(s, a, neighbours(s, 2, 2, 2));
  const real8 full = 24 * (p.thyx(a) - p.thyx(ym) + p.thzx(a) - p.thzx(zm)) +
                     20 * (p.thxy(a) - p.thxy(xm) + p.thzy(a) - p.thzy(zm)) +
                     6 * (p.thxz(a) - p.thxz(xm) + p.thyz(a) - p.thyz(ym));
  EXPECT_NEAR(r.heat, full - 20 * p.thxy(a) - 24 * p.thyx(a), 1e-10);
}

TEST(Crsdsp, WithoutTransportBothTermsAreZero) {
  auto t = grid();
  Sim& s = t->s;
  set_fields(s, quadratic);
  s.mcc.heat = false;
  s.mcc.solute = false;
  const Terms r = run(s, s.mcg.cellno(2, 2, 2), neighbours(s, 2, 2, 2));
  EXPECT_EQ(r.heat, 0);
  EXPECT_EQ(r.solute, 0);
}

// r-z grid, radii 1, 2, 4 (boundaries rm = 1/ln 2 and 2/ln 2), z 0, 3, 5.
std::unique_ptr<test::TestSim> rz_grid() {
  auto t = test::make_tiny_rz_sim({1, 2, 4}, 3);
  Sim& s = t->s;
  s.mcn.z(2) = 3;
  s.mcn.z(3) = 5;
  s.mcc.heat = true;
  s.mcc.solute = true;
  set_cross_conductances(s);
  return t;
}

TEST(Crsdsp, CylindricalRadialFacesTakeTheAxialGradientAtTheCellBoundary) {
  // T' = x z: dT/dz = r, which at the radial faces is rm(2) = 2/ln 2 and
  // rm(1) = 1/ln 2; dT/dx = z, at the axial faces the mean z of their nodes.
  auto t = rz_grid();
  Sim& s = t->s;
  const auto& p = s.mcp;
  set_fields(s, [](real8 x, real8, real8 z) { return x * z; });
  const int4 a = s.mcg.cellno(2, 1, 2);
  const Terms r = run(s, a, neighbours(s, 2, 1, 2));
  const real8 rm1 = 1.4426950408889634;
  const real8 rm2 = 2.8853900817779268;
  const real8 heat = p.thxz(a) * rm2 - p.thxz(a - 1) * rm1 + p.thzx(a) * 4 - p.thzx(a - 3) * 1.5;
  EXPECT_NEAR(r.heat, heat, 1e-11);
  const real8 solute = p.tsxz(a) * rm2 - p.tsxz(a - 1) * rm1 + p.tszx(a) * 4 - p.tszx(a - 3) * 1.5;
  EXPECT_NEAR(r.solute, 0.5 * solute, 1e-14);
}

TEST(Crsdsp, CylindricalRadialDifferencesAreWeightedByTheCellBoundaries) {
  // T' = x^2 at x = 2 between 1 and 4: forward difference 6, backward 3,
  // weighted by (x - rm(1)) / (rm(2) - rm(1)) = 2 ln 2 - 1 to 6 ln 2.
  auto t = rz_grid();
  Sim& s = t->s;
  const auto& p = s.mcp;
  set_fields(s, [](real8 x, real8, real8) { return x * x; });
  const int4 a = s.mcg.cellno(2, 1, 2);
  const Terms r = run(s, a, neighbours(s, 2, 1, 2));
  EXPECT_NEAR(r.heat, 4.1588830833596715 * (p.thzx(a) - p.thzx(a - 3)), 1e-11);
}

}  // namespace
}  // namespace vorax
