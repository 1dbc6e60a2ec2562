#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "simulator/init/init2.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/box_input.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using test::make_tiny_sim;

constexpr real8 kG = phys_const::kGravity;
constexpr int4 kFlagReferenceElevation = 97;
constexpr const char* kCellEnthalpyLine = "          EHOFTP interpolation error in INIT2 for enthalpies of cells";

// Columns of nodes at z = 0, 5, 10, ... (tiny grid spacing), water of 1000
// kg/m^3 without compressibility, isothermal, no solute; the calculation log
// in memory.
std::unique_ptr<test::TestSim> make_columns(int4 nx, int4 ny, int4 nz) {
  auto t = make_tiny_sim({nx, ny, nz});
  Sim& s = t->s;
  s.mcp.denp = 0;
  s.io.open_memory(Unit::Clog, "Clog.test");
  return t;
}

// Pressures of layer k of every column.
std::vector<real8> layer_pressures(const Sim& s, int4 k) {
  std::vector<real8> v;
  for (int4 j = 1; j <= s.mcg.ny; ++j)
    for (int4 i = 1; i <= s.mcg.nx; ++i) v.push_back(s.mcv.p(s.mcg.cellno(i, j, k)));
  return v;
}

real8 density(const Sim& s, int4 m) {
  const auto& mcp = s.mcp;
  return mcp.den0 + mcp.denp * (s.mcv.p(m) - mcp.p0) + mcp.dent * (s.mcv.t(m) - mcp.t0);
}

TEST(Init2InitialConditions, HydrostaticColumnWithoutCompressibility) {
  auto t = make_columns(2, 2, 3);
  Sim& s = t->s;
  s.mcc.ichydp = true;
  s.mcp.zpinit = 10;
  s.mcp.pinit = 0;
  s.mcb.ibc(s.mcg.cellno(2, 2, 2)) = -1;  // pressures come out in every column, active or not
  ASSERT_TRUE(init2_initial_conditions(s));
  const real8 want[] = {98066.5, 49033.25, 0};
  for (int4 k = 1; k <= 3; ++k)
    for (real8 p : layer_pressures(s, k)) EXPECT_NEAR(p, want[k - 1], 1e-9) << k;
  EXPECT_FALSE(s.mcc.errexi);
}

// With compressibility each step is the mean of the two densities of the
// equation of state, solved exactly.
TEST(Init2InitialConditions, HydrostaticColumnWithCompressibility) {
  auto t = make_columns(1, 1, 3);
  Sim& s = t->s;
  s.mcp.denp = 1000 * 4.4e-10;
  s.mcc.ichydp = true;
  s.mcp.zpinit = 10;
  s.mcp.pinit = 0;
  ASSERT_TRUE(init2_initial_conditions(s));
  const auto& p = s.mcv.p;
  const real8 denp = 4.4e-7;
  const real8 d = -5 * kG;
  const real8 p2 = -d * 1000 / (1 + 0.5 * denp * d);
  const real8 p1 = (p2 - d * (0.5 * denp * p2 + 1000)) / (1 + 0.5 * denp * d);
  EXPECT_EQ(p(3), 0);
  EXPECT_NEAR(p(2), p2, 1e-9);
  EXPECT_NEAR(p(1), p1, 1e-9);
  EXPECT_GT(p(1), 98066.5);  // compressed water is heavier
  for (int4 m = 1; m <= 2; ++m)
    EXPECT_NEAR(p(m) - p(m + 1), 5 * kG * 0.5 * (s.mcv.den(m) + s.mcv.den(m + 1)), 1e-8) << m;
}

// A reference point between nodes: the node nearest to it starts with the
// mean of the reference density and its own.
TEST(Init2InitialConditions, HydrostaticReferenceBetweenNodesAndAtANode) {
  {
    auto t = make_columns(1, 1, 3);
    Sim& s = t->s;
    s.mcc.ichydp = true;
    s.mcp.zpinit = 6;  // nearest node z = 5
    s.mcp.pinit = 1000;
    ASSERT_TRUE(init2_initial_conditions(s));
    EXPECT_NEAR(s.mcv.p(2), 1000 + 1000 * kG, 1e-9);
    EXPECT_NEAR(s.mcv.p(3), 1000 - 4000 * kG, 1e-9);
    EXPECT_NEAR(s.mcv.p(1), 1000 + 6000 * kG, 1e-9);
  }
  {
    auto t = make_columns(1, 1, 3);
    Sim& s = t->s;
    s.mcc.ichydp = true;
    s.mcp.zpinit = 5;
    s.mcp.pinit = 2500;
    s.mcp.denp = 4.4e-7;
    ASSERT_TRUE(init2_initial_conditions(s));
    EXPECT_EQ(s.mcv.p(2), 2500);
  }
}

// In a heat run each step takes the mean density of the two cells'
// temperatures; at the reference node the reference state and the node's own.
TEST(Init2InitialConditions, HydrostaticHeatRunUsesTheCellTemperatures) {
  auto t = make_columns(1, 1, 3);
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcp.dent = -0.2;
  for (int4 m = 1; m <= 3; ++m) s.mcv.t(m) = 15 + 5 * m;  // 20, 25, 30
  s.mcc.ichydp = true;
  s.mcp.zpinit = 9;  // nearest the top node, 1 m above the reference
  s.mcp.pinit = 0;
  ASSERT_TRUE(init2_initial_conditions(s));
  const auto& p = s.mcv.p;
  EXPECT_NEAR(p(3), -kG * (1000 - 0.5 * 0.2 * 15), 1e-9);
  EXPECT_NEAR(p(2), p(3) + 5 * kG * (1000 - 0.1 * (10 + 15)), 1e-9);
  EXPECT_NEAR(p(1), p(2) + 5 * kG * (1000 - 0.1 * (5 + 10)), 1e-9);
  for (int4 m = 1; m <= 3; ++m) {
    EXPECT_DOUBLE_EQ(s.mcv.den(m), density(s, m)) << m;
    bool failed = false;
    EXPECT_EQ(s.mcv.eh(m), ehoftp(s, s.mcv.t(m), p(m), failed)) << m;
  }
}

TEST(Init2InitialConditions, ReferenceElevationOutsideTheMeshIsAnInputError) {
  auto t = make_columns(2, 1, 3);
  Sim& s = t->s;
  s.mcc.ichydp = true;
  s.mcp.zpinit = 20;
  s.mcp.pinit = 0;
  ASSERT_TRUE(init2_initial_conditions(s));
  EXPECT_TRUE(s.mcc.ierr(kFlagReferenceElevation));
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_FALSE(s.mcc.errexe);
  // Still computed, from the top layer: 10 m of water above it.
  for (real8 p : layer_pressures(s, 3)) EXPECT_NEAR(p, 98066.5, 1e-9);
  for (real8 p : layer_pressures(s, 1)) EXPECT_NEAR(p, 196133, 1e-8);
}

TEST(Init2InitialConditions, WaterTablePressures) {
  for (real8 hw : {7.0, 12.0, 2.0, -3.0, 5.0}) {
    auto t = make_columns(2, 1, 3);
    Sim& s = t->s;
    s.mcb.fresur = true;
    s.mcc.ichwt = true;
    s.mg2.hwt.allocate(s.mcg.nxyz, 0.0);
    s.mg2.hwt(s.mcg.cellno(1, 1, 3)) = hw;
    s.mg2.hwt(s.mcg.cellno(2, 1, 3)) = hw + 1;
    ASSERT_TRUE(init2_initial_conditions(s));
    for (int4 i = 1; i <= 2; ++i)
      for (int4 k = 1; k <= 3; ++k) {
        const real8 table = hw + (i - 1);
        EXPECT_NEAR(s.mcv.p(s.mcg.cellno(i, 1, k)), 1000 * kG * (table - 5 * (k - 1)), 1e-8) << hw << " " << k;
      }
    EXPECT_FALSE(s.mcc.errexi) << hw;  // a table off the nodes is not reported
  }
}

// Both options set: the water table prevails.
TEST(Init2InitialConditions, WaterTableAfterHydrostaticPrevails) {
  auto t = make_columns(1, 1, 3);
  Sim& s = t->s;
  s.mcb.fresur = true;
  s.mcc.ichydp = true;
  s.mcp.zpinit = 10;
  s.mcp.pinit = 1e6;
  s.mcc.ichwt = true;
  s.mg2.hwt.allocate(3, 0.0);
  s.mg2.hwt(3) = 10;
  ASSERT_TRUE(init2_initial_conditions(s));
  EXPECT_EQ(s.mcv.p(3), 0);
  EXPECT_NEAR(s.mcv.p(1), 98066.5, 1e-9);
}

struct FractionCase {
  const char* what;
  real8 hw;
  std::vector<int4> inactive;  // layers of the column
  std::vector<real8> frac;     // per layer
  int4 top_wet;                // layer of mcb.mfsbc, 0 none
};

// One free-surface column of four nodes z = 0, 5, 10, 15 under a water
// table; the fractions are the saturated height over the cell height, each
// cell from the midpoint below its node to the midpoint above.
TEST(Init2InitialConditions, SaturatedFractionTable) {
  const FractionCase cases[] = {
      {"surface in layer 2", 7, {}, {1, 0.9, 0, 0}, 2},
      {"surface in layer 3", 11, {}, {1, 1, 0.7, 0}, 3},
      {"surface in the top cell", 14, {}, {1, 1, 1, 0.6}, 4},
      {"above the top", 17, {}, {1, 1, 1, 1.8}, 4},
      {"surface in layer 1", 2, {}, {0.8, 0, 0, 0}, 1},
      {"below the column", -1, {}, {0, 0, 0, 0}, 0},
      {"layer 1 keeps a tiny fraction", 1e-6, {}, {4e-7, 0, 0, 0}, 1},
      {"layer 2 loses a tiny fraction", 2.50003, {}, {1, 0, 0, 0}, 1},
      {"top loses a tiny fraction", 12.500001, {}, {1, 1, 1, 0}, 3},
      {"cell below inactive, wet", 7, {1}, {0, 0.8, 0, 0}, 2},
      {"cell below inactive, dry", 4, {1}, {0, 0, 0, 0}, 0},
      {"cell above inactive, full", 6, {3}, {1, 1, 0, 0}, 2},
      {"cell above inactive, partly", 4, {3}, {1, 0.6, 0, 0}, 2},
      {"inactive top", 17, {4}, {1, 1, 1, 0}, 3},
  };
  for (const FractionCase& c : cases) {
    auto t = make_columns(1, 1, 4);
    Sim& s = t->s;
    s.mcb.fresur = true;
    s.mcc.ichwt = true;
    s.mg2.hwt.allocate(4, 0.0);
    s.mg2.hwt(4) = c.hw;
    for (int4 k : c.inactive) s.mcb.ibc(k) = -1;
    ASSERT_TRUE(init2_initial_conditions(s)) << c.what;
    for (int4 k = 1; k <= 4; ++k) EXPECT_NEAR(s.mcv.frac(k), c.frac[k - 1], 1e-12) << c.what << " layer " << k;
    EXPECT_EQ(s.mcb.mfsbc(1), c.top_wet) << c.what;
  }
}

// Pressures set directly (no initial-condition option) that do not change
// sign between nodes, or do not change at all: full where the pressure is
// positive, dry elsewhere, never a negative fraction or a division by zero.
TEST(Init2InitialConditions, SaturatedFractionWithoutZeroCrossing) {
  struct Case {
    const char* what;
    real8 p[3];
    real8 frac[3];
  };
  const real8 top_equal = (2 * (10 + 100 / (1000 * kG)) - 15) / 5;
  const Case cases[] = {
      {"equal positive", {100, 100, 100}, {1, 1, top_equal}},
      {"equal zero", {0, 0, 0}, {0, 0, 0}},
      {"equal negative", {-100, -100, -100}, {0, 0, 0}},
      {"rising upward", {10, 20, 30}, {1, 1, (2 * (10 + 30 / (1000 * kG)) - 15) / 5}},
      {"falling below zero twice", {-30, -20, -10}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto t = make_columns(1, 1, 3);
    Sim& s = t->s;
    s.mcb.fresur = true;
    for (int4 k = 1; k <= 3; ++k) s.mcv.p(k) = c.p[k - 1];
    ASSERT_TRUE(init2_initial_conditions(s));
    for (int4 k = 1; k <= 3; ++k) {
      EXPECT_TRUE(std::isfinite(s.mcv.frac(k))) << c.what;
      EXPECT_NEAR(s.mcv.frac(k), c.frac[k - 1], 1e-12) << c.what << " layer " << k;
    }
  }
}

// Without a free surface every active cell is full and each column's
// free-surface cell is its top-most active cell.
TEST(Init2InitialConditions, WithoutFreeSurfaceTopMostActiveCells) {
  auto t = make_columns(3, 1, 3);
  Sim& s = t->s;
  const auto& g = s.mcg;
  s.mcb.ibc(g.cellno(2, 1, 3)) = -1;
  for (int4 k = 1; k <= 3; ++k) s.mcb.ibc(g.cellno(3, 1, k)) = -1;
  for (int4 m = 1; m <= g.nxyz; ++m) s.mcv.p(m) = -5000;  // pressures play no part
  ASSERT_TRUE(init2_initial_conditions(s));
  for (int4 m = 1; m <= g.nxyz; ++m) EXPECT_EQ(s.mcv.frac(m), s.mcb.ibc(m) == -1 ? 0.0 : 1.0) << m;
  EXPECT_EQ(s.mcb.mfsbc(1), g.cellno(1, 1, 3));
  EXPECT_EQ(s.mcb.mfsbc(2), g.cellno(2, 1, 2));
  EXPECT_EQ(s.mcb.mfsbc(3), 0);
  EXPECT_EQ(s.mcb.mfsbc.extent(), g.nxy);
}

TEST(Init2InitialConditions, PropertiesOfActiveCellsOnly) {
  auto t = make_columns(2, 2, 2);
  Sim& s = t->s;
  s.mcc.solute = true;
  s.mcp.denp = 4.4e-7;
  s.mcp.denc = 700;
  s.mcp.visfac = 1;
  const int4 inactive = s.mcg.cellno(1, 2, 1);
  s.mcb.ibc(inactive) = -1;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    s.mcv.p(m) = 1e5 * m;
    s.mcv.c(m) = 0.01 * m;
  }
  s.mcv.t.fill(20);
  ASSERT_TRUE(init2_initial_conditions(s));
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    if (m == inactive) {
      EXPECT_EQ(s.mcv.den(m), 0);
      EXPECT_EQ(s.mcv.vis(m), 0);
      continue;
    }
    EXPECT_DOUBLE_EQ(s.mcv.den(m), 1000 + 4.4e-7 * 1e5 * m + 700 * 0.01 * m) << m;
    // Isothermal runs take the reference temperature, not the cell's.
    EXPECT_EQ(s.mcv.vis(m), viscos(s, s.mcv.p(m), s.mcp.t0, s.mcv.c(m))) << m;
    EXPECT_GT(s.mcv.vis(m), 0);
  }
  for (real8 h : s.mg2.hdprnt) EXPECT_EQ(h, 0);  // heads only from iprptc 200 on
}

TEST(Init2InitialConditions, HeadsForPrinting) {
  auto t = make_columns(2, 1, 2);
  Sim& s = t->s;
  s.mcc.iprptc = 200;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) s.mcv.p(m) = 1000 * kG * m;
  ASSERT_TRUE(init2_initial_conditions(s));
  const real8 x90 = std::cos(90 * phys_const::kTwoPi / 360);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    int4 i, j, k;
    mtoijk(m, i, j, k, 2, 1);
    EXPECT_DOUBLE_EQ(s.mg2.hdprnt(m), m + 10 * (i - 1) * x90 + 5 * (k - 1)) << m;
  }
  // A tilted grid measures the elevation along the vertical.
  auto t2 = make_columns(2, 1, 2);
  Sim& s2 = t2->s;
  s2.mcc.iprptc = 210;
  s2.mcg.thetxz = 60;
  s2.mcg.thetzz = 30;
  s2.mcv.p.fill(0);
  ASSERT_TRUE(init2_initial_conditions(s2));
  const real8 cx = std::cos(60 * phys_const::kTwoPi / 360), cz = std::cos(30 * phys_const::kTwoPi / 360);
  EXPECT_DOUBLE_EQ(s2.mg2.hdprnt(s2.mcg.cellno(2, 1, 2)), 10 * cx + 5 * cz);
}

// The first cell whose enthalpy lies outside the tables ends init2; the
// cells after it keep density and viscosity 0 and no fraction is computed.
TEST(Init2InitialConditions, EnthalpyFailureEndsInitialisation) {
  auto t = make_columns(2, 1, 2);
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcv.t.fill(20);
  s.mcv.t(2) = 400;
  s.mcv.frac.fill(0.25);
  s.mcb.naifc = 1;
  s.mcb.maifc.allocate(1, 1);
  s.mcb.paif.allocate(1, -7.0);
  EXPECT_FALSE(init2_initial_conditions(s));
  const auto lines = test::clog_lines(s);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), kCellEnthalpyLine);
  EXPECT_TRUE(s.mcc.ierr(134));
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_GT(s.mcv.den(2), 0);  // the failing cell has its density
  EXPECT_EQ(s.mcv.den(3), 0);
  EXPECT_EQ(s.mcv.vis(4), 0);
  EXPECT_EQ(s.mcv.frac(1), 0.25);
  EXPECT_EQ(s.mcb.mfsbc(1), 0);
  EXPECT_EQ(s.mcb.paif(1), -7.0);
}

TEST(Init2InitialConditions, AquiferCellsStartAtTheirInitialPressure) {
  auto t = make_columns(2, 2, 2);
  Sim& s = t->s;
  s.mcb.naifc = 3;
  s.mcb.maifc.allocate(3);
  s.mcb.maifc(1) = 2;
  s.mcb.maifc(2) = 5;
  s.mcb.maifc(3) = 8;
  s.mcb.paif.allocate(3, 0.0);
  ASSERT_TRUE(init2_initial_conditions(s));
  for (int4 l = 1; l <= 3; ++l) EXPECT_EQ(s.mcb.paif(l), s.mcv.p(s.mcb.maifc(l))) << l;
  EXPECT_NE(s.mcb.paif(1), 0);
}

// Every heat-conduction grid gets the one profile over distance; one point is
// a constant profile, none leaves the temperatures alone.
TEST(Init2InitialConditions, HeatConductionGridTemperatures) {
  struct Case {
    int4 points;
    std::vector<real8> want;  // per node of each grid
  };
  const Case cases[] = {
      {3, {10, 15, 30}},
      {2, {10, 15, 25}},
      {1, {10, 10, 10}},
      {0, {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    auto t = make_columns(1, 1, 2);
    Sim& s = t->s;
    auto& mcb = s.mcb;
    mcb.nhcbc = 2;
    mcb.nhcn = 3;
    mcb.zhcbc.allocate(3);
    mcb.zhcbc(1) = 0;
    mcb.zhcbc(2) = 1;
    mcb.zhcbc(3) = 3;
    mcb.nztphc = c.points;
    mcb.zthc.allocate(10, 0.0);
    mcb.tvzhc.allocate(10, 0.0);
    const real8 z[] = {0, 2, 4}, tv[] = {10, 20, 40};
    for (int4 n = 1; n <= 3; ++n) {
      mcb.zthc(n) = z[n - 1];
      mcb.tvzhc(n) = tv[n - 1];
    }
    mcb.thcbc.allocate(6, -1.0);
    ASSERT_TRUE(init2_initial_conditions(s));
    for (int4 l = 1; l <= 2; ++l)
      for (int4 n = 1; n <= 3; ++n) EXPECT_DOUBLE_EQ(mcb.thcbc((l - 1) * 3 + n), c.want[n - 1]) << c.points;
  }
}

}  // namespace
}  // namespace vorax
