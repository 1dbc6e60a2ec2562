#include <gtest/gtest.h>

#include <cmath>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/box_input.h"
#include "tests/simulator/support/init2_sections.h"

namespace vorax {
namespace {

using test::make_box_input;
using test::run_to_faces;
using test::set_zones;

// Uniform 3x3x3 box of 1 m spacing in one zone: a face of an element is 1 m^2.
TEST(Init2Faces, ExposedFacesOfAUniformBox) {
  auto t = make_box_input();
  Sim& s = t->s;
  auto w = run_to_faces(s);
  const auto& g = s.mcg;
  struct Case {
    int4 i, j, k;
    real8 arxbc, arybc, arzbc;
  };
  const Case cases[] = {
      {2, 2, 2, 1, 1, 1},          // interior: the face-area sums
      {3, 2, 2, 1, 0.5, 0.5},      // on x = x(nx): +area in x
      {1, 2, 2, -1, 0.5, 0.5},     // on x = x(1): -area in x
      {2, 2, 3, 0.5, 0.5, 1},      // top face: half-height sums, +area in z
      {2, 2, 1, 0.5, 0.5, -1},     // bottom face
      {3, 1, 1, 0.25, -0.25, -0.25},  // corner: quarters
      {3, 3, 3, 0.25, 0.25, 0.25},
      {1, 1, 1, -0.25, -0.25, -0.25},
  };
  for (const Case& c : cases) {
    const int4 m = g.cellno(c.i, c.j, c.k);
    EXPECT_EQ(w->arxbc(m), c.arxbc) << c.i << c.j << c.k;
    EXPECT_EQ(w->arybc(m), c.arybc) << c.i << c.j << c.k;
    EXPECT_EQ(w->arzbc(m), c.arzbc) << c.i << c.j << c.k;
  }
}

TEST(Init2Faces, PoreAreaAtTheHighSideCopiesTheLowSideFace) {
  auto t = make_box_input();
  Sim& s = t->s;
  run_to_faces(s);
  const auto& g = s.mcg;
  EXPECT_DOUBLE_EQ(g.arx(g.cellno(3, 2, 2)), 0.2);
  EXPECT_DOUBLE_EQ(g.ary(g.cellno(2, 3, 2)), 0.2);
  EXPECT_DOUBLE_EQ(g.arz(g.cellno(2, 2, 3)), 0.2);
  EXPECT_DOUBLE_EQ(g.arx(g.cellno(3, 1, 1)), 0.05);  // the quarter of its low-side neighbour
}

TEST(Init2Faces, PoreAreaInFrontOfAnInactiveCell) {
  auto t = make_box_input();
  Sim& s = t->s;
  set_zones(s, {{1, 2, 1, 3, 1, 3}});  // nodes i = 3 lie in no zone
  auto w = run_to_faces(s);
  const auto& g = s.mcg;
  const int4 m = g.cellno(2, 2, 2);
  ASSERT_EQ(s.mcb.ibc(m + 1), -1);
  EXPECT_DOUBLE_EQ(g.arx(m), 0.2);  // from (1, 2, 2); no element lies beyond it
  EXPECT_EQ(w->arxbc(m), 1);        // exposed toward +x
  EXPECT_EQ(s.mcb.isd(m + 1), 0);
  EXPECT_EQ(w->arxbc(m + 1), 0.0);  // inactive: the (empty) sum
}

TEST(Init2Faces, CylindricalBoundaryAreas) {
  auto t = make_box_input({.nx = 3, .ny = 1, .nz = 3, .cylind = true});
  Sim& s = t->s;
  s.mcn.x(1) = 0.5;
  s.mcn.x(2) = 1;
  s.mcn.x(3) = 2;
  auto w = run_to_faces(s);
  const auto& g = s.mcg;
  constexpr real8 kPi = 3.1415926535898;
  // Middle layer: the node's cell spans the full 1 m of height.
  EXPECT_NEAR(w->arxbc(g.cellno(1, 1, 2)), -2 * kPi * 0.5, 1e-14);
  EXPECT_NEAR(w->arxbc(g.cellno(3, 1, 2)), 2 * kPi * 1, 1e-14);  // area at x(nx - 1)
  EXPECT_NEAR(w->arxbc(g.cellno(2, 1, 2)), 2 * kPi * (0.5 - 1), 1e-14);
  for (int4 m = 1; m <= g.nxyz; ++m) EXPECT_EQ(w->arybc(m), 0.0) << m;
}

TEST(Init2Faces, ThermalConductivitiesOfHeatRuns) {
  auto t = make_box_input();
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcp.t0h = 20;
  s.mcp.kthf = 0.6;
  s.mcp.kthxpm(1) = 2;
  s.mcp.kthypm(1) = 3;
  s.mcp.kthzpm(1) = 4;
  run_to_faces(s);
  // (1 - 0.2) / 0.2 = 4 times the solid value, plus the fluid's.
  EXPECT_DOUBLE_EQ(s.mcp.kthx(1), 8.6);
  EXPECT_DOUBLE_EQ(s.mcp.kthy(1), 12.6);
  EXPECT_DOUBLE_EQ(s.mcp.kthz(1), 16.6);
}

TEST(Init2Faces, CylindricalHeatRunLeavesKthy) {
  auto t = make_box_input({.nx = 3, .ny = 1, .nz = 2, .cylind = true});
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcp.t0h = 20;
  s.mcp.kthy(1) = 7;
  run_to_faces(s);
  EXPECT_EQ(s.mcp.kthy(1), 7);
}

TEST(Init2Faces, ZeroPorosityZoneGetsNoInfiniteConductivity) {
  auto t = make_box_input({.poros = 0});
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcp.t0h = 20;
  s.mcp.kthf = 0.6;
  s.mcp.kthxpm(1) = 2;
  run_to_faces(s);
  EXPECT_TRUE(s.mcc.ierr(kFlagPorosity));
  EXPECT_TRUE(std::isfinite(s.mcp.kthx(1)));
  EXPECT_TRUE(std::isfinite(s.mcp.kthz(1)));
}

TEST(Init2Faces, SinglePlaneGridsStayInsideTheArrays) {
  // ny = 1 on a Cartesian grid and nx = 1: the low-side copies have no
  // neighbour to read (the sanitizer build checks every index).
  for (auto box : {test::Box{.nx = 3, .ny = 1, .nz = 3}, test::Box{.nx = 1, .ny = 3, .nz = 3},
                   test::Box{.nx = 3, .ny = 3, .nz = 1}}) {
    auto t = make_box_input(box);
    Sim& s = t->s;
    auto w = run_to_faces(s);
    for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
      EXPECT_EQ(s.mcb.isd(m), 0);
      EXPECT_EQ(s.mcg.arx(m), 0.0);
      EXPECT_EQ(s.mcg.ary(m), 0.0);
      EXPECT_EQ(s.mcg.arz(m), 0.0);
      EXPECT_EQ(w->arxbc(m), 0.0);
    }
  }
}

TEST(Init2Faces, ActiveFirstPlaneNodeBeforeAnInactiveCellKeepsItsArea) {
  auto t = make_box_input();
  Sim& s = t->s;
  const int4 m = s.mcg.cellno(1, 2, 2);
  s.mcb.ibc(m + 1) = -1;  // marked inactive by the input inside the zone
  run_to_faces(s);
  // No -x neighbour to copy from: node m - 1 ends the row below, so the node
  // keeps the pore area its elements gave it.
  EXPECT_DOUBLE_EQ(s.mcg.arx(m), 0.2);
  EXPECT_DOUBLE_EQ(s.mcg.arx(m - 1), 0.1);
}

}  // namespace
}  // namespace vorax
