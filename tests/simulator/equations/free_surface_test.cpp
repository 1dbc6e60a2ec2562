#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "simulator/equations/equations.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/face_data.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr char kWarning[] =
    "WARNING: Free surface has moved more than one layer of cells in one or more cell columns\n";

// Four columns of four layers at z = 0, 4, 8, 12 m, with g = 8 and a density
// of 1024, so that heads and fractions come out exactly in binary. Every
// column starts full to its top cell, which holds the free surface.
std::unique_ptr<test::TestSim> make_columns() {
  auto t = test::make_tiny_sim({2, 2, 4});
  Sim& s = t->s;
  s.mcb.fresur = true;
  for (int4 k = 1; k <= 4; ++k) s.mcn.z(k) = 4.0 * (k - 1);
  test::set_face_data(s);
  s.io.open_memory(Unit::Clog);
  s.mcp.gz = 8;
  s.mcv.den.fill(1024);
  s.mcv.frac.fill(1);
  for (int4 l = 1; l <= 4; ++l) s.mcb.mfsbc(l) = 12 + l;
  return t;
}

// Node of column l (1..4) in layer k (1..4).
int4 node(int4 l, int4 k) { return l + 4 * (k - 1); }

std::string clog(const Sim& s) { return s.io.memory_text(Unit::Clog); }

// A bottom-layer free-surface cell is full to P / (rho g) above its node, of
// the half layer of 2 m it spans; fractions at or below 1e-5 count as dry.
TEST(FreeSurface, BottomCellFractionsAndTheSmallestWetFraction) {
  struct Row {
    real8 p;
    real8 expected;
  };
  auto t0 = make_columns();
  const real8 eps = t0->s.mcc.epsfs;
  // frac = 2 (P / 8192) / 4 = P / 16384 exactly.
  for (const Row r : {Row{8192, 0.5}, Row{16384 * 2e-5, 2e-5}, Row{16384 * eps, 0}, Row{16384 * 1e-6, 0}}) {
    auto t = make_columns();
    Sim& s = t->s;
    const int4 m = node(2, 1);
    s.mcb.mfsbc(2) = m;
    s.mcv.p(m) = r.p;
    free_surface_fractions(s);
    EXPECT_EQ(s.mcv.frac(m), r.expected) << r.p;
  }
}

TEST(FreeSurface, ABottomCellWithoutPressureIsDryAndLosesItsSolute) {
  auto t = make_columns();
  Sim& s = t->s;
  s.mcc.solute = true;
  const int4 m = node(1, 1);
  s.mcb.mfsbc(1) = m;
  s.mcv.p(m) = 0;
  s.mcv.c(m) = 0.3;
  free_surface_fractions(s);
  EXPECT_EQ(s.mcv.frac(m), 0);
  EXPECT_EQ(s.mcv.c(m), 0);
}

TEST(FreeSurface, InteriorCellFractions) {
  struct Row {
    const char* what;
    real8 p, pb;
    real8 frac, frac_below;
  };
  // Layer 2 spans 2 to 6 m. The water table is where the line through the
  // node below (0 m) and this node (4 m) crosses zero, above the node too,
  // where a column out of hydrostatic balance puts it elsewhere than P / 8192
  // above the node; exactly at the lower edge: dry, nothing moves.
  const Row rows[] = {
      {"water table at 5 m, hydrostatic", 8192, 40960, 0.75, 1},
      {"water table at 6 m, not the hydrostatic 5 m", 8192, 24576, 1, 1},
      {"water table at 3 m", -1, 3, 0.25, 1},
      {"water table at the lower edge", -1000, 1000, 0, 1},
  };
  for (const Row& r : rows) {
    auto t = make_columns();
    Sim& s = t->s;
    const int4 m = node(3, 2);
    s.mcb.mfsbc(3) = m;
    s.mcv.p(m) = r.p;
    s.mcv.p(m - 4) = r.pb;
    free_surface_fractions(s);
    EXPECT_EQ(s.mcv.frac(m), r.frac) << r.what;
    EXPECT_EQ(s.mcv.frac(m - 4), r.frac_below) << r.what;
  }
}

// The rules of the top layer, of a cell over or under an inactive cell and
// of a cell in layer 2 that runs dry. Column 1; layers at 0, 4, 8, 12 m;
// rho g = 8192 Pa/m; every cell holds mass fraction 0.2 before.
TEST(FreeSurface, FractionsByTheCellsPlaceInItsColumn) {
  enum Inactive { kNone, kBelow, kAbove };
  struct Row {
    const char* what;
    int4 layer;
    Inactive inactive;
    real8 p, pb;
    real8 frac, frac_below, c;
  };
  const Row rows[] = {
      // Top cell, 10 to 12 m: water table 1 m above the node over-fills it.
      {"top, over-full", 4, kNone, 8192, 0, 1.5, 1, 0.2},
      // Zero pressure at 11 m on the line through (8 m, 3 Pa) and (12 m, -1 Pa).
      {"top, interpolated", 4, kNone, -1, 3, 0.5, 1, 0.2},
      // Water table at 9 m: the cell below (6 to 10 m) holds 3 of its 4 m.
      {"top, drops", 4, kNone, -3, 1, 0, 0.75, 0},
      // A cell on an inactive one is a half cell from its node, 8 to 10 m.
      {"inactive below, wet", 3, kBelow, 8192, 0, 0.5, 0, 0.2},
      {"inactive below, no pressure", 3, kBelow, 0, 0, 0, 0, 0},
      // A cell under an inactive one reaches to its node at 8 m: table at 7 m.
      {"inactive above, interpolated", 3, kAbove, -1, 3, 0.5, 1, 0.2},
      // Table at 5 m, under the cell: no fraction, nothing moves down.
      {"inactive above, under the cell", 3, kAbove, -3, 1, 0, 1, 0.2},
      // Table at 4/3 m under the cell of layer 2 (2 to 6 m): the bottom cell
      // takes its fraction from its own pressure, 0.5 m over its 2 m.
      {"layer 2, drops to the bottom cell", 2, kNone, -8192, 4096, 0, 0.25, 0},
  };
  for (const Row& r : rows) {
    auto t = make_columns();
    Sim& s = t->s;
    s.mcc.solute = true;
    s.mcv.c.fill(0.2);
    const int4 m = node(1, r.layer);
    s.mcb.mfsbc(1) = m;
    for (int4 k = r.layer + 1; k <= 4; ++k) s.mcv.frac(node(1, k)) = 0;
    if (r.inactive == kBelow) {
      s.mcb.ibc(m - 4) = -1;
      s.mcv.frac(m - 4) = 0;
    }
    if (r.inactive == kAbove) s.mcb.ibc(m + 4) = -1;
    s.mcv.p(m) = r.p;
    s.mcv.p(m - 4) = r.pb;
    free_surface_fractions(s);
    EXPECT_DOUBLE_EQ(s.mcv.frac(m), r.frac) << r.what;
    EXPECT_DOUBLE_EQ(s.mcv.frac(m - 4), r.frac_below) << r.what;
    EXPECT_EQ(s.mcv.c(m), r.c) << r.what;
  }
}

// With two layers the top cell that runs dry hands the water table to the
// bottom cell, which takes its fraction from its own pressure.
TEST(FreeSurface, ATopCellOfTwoLayersDropsToTheBottomRule) {
  auto t = test::make_tiny_sim({2, 2, 2});
  Sim& s = t->s;
  s.mcb.fresur = true;
  s.mcn.z(1) = 0;
  s.mcn.z(2) = 4;
  test::set_face_data(s);
  s.mcp.gz = 8;
  s.mcv.den.fill(1024);
  s.mcv.frac.fill(1);
  const int4 m = 6;  // column 2, top layer
  s.mcb.mfsbc(2) = m;
  s.mcv.p(m) = -8192;
  s.mcv.p(m - 4) = 4096;
  free_surface_fractions(s);
  EXPECT_EQ(s.mcv.frac(m), 0);
  EXPECT_DOUBLE_EQ(s.mcv.frac(m - 4), 0.25);
}

TEST(FreeSurface, TheWaterTableDropsIntoTheCellBelow) {
  auto t = make_columns();
  Sim& s = t->s;
  s.mcc.solute = true;
  // Layer 3 (node at 8 m) with -3 Pa, the node below at 4 m with 1 Pa: the
  // water table at 5 m, below the cell (from 6 m); the cell below, a full
  // cell from 2 to 6 m, holds 3 m of it.
  const int4 m = node(4, 3);
  s.mcb.mfsbc(4) = m;
  s.mcv.p(m) = -3;
  s.mcv.p(m - 4) = 1;
  s.mcv.c(m) = 0.2;
  free_surface_fractions(s);
  EXPECT_EQ(s.mcv.frac(m), 0);
  EXPECT_EQ(s.mcv.c(m), 0);
  EXPECT_EQ(s.mcv.frac(m - 4), 0.75);
}

TEST(FreeSurface, TheTopCellOverAnInactiveCellNeverDropsIntoIt) {
  auto t = make_columns();
  Sim& s = t->s;
  const int4 m = node(1, 4);
  s.mcb.ibc(m - 4) = -1;
  s.mcv.frac(m - 4) = 0;
  s.mcv.p(m) = -5;
  s.mcv.p(m - 4) = 1e6;  // whatever an inactive cell holds
  free_surface_fractions(s);
  EXPECT_EQ(s.mcv.frac(m), 0);
  EXPECT_EQ(s.mcv.frac(m - 4), 0);
}

TEST(FreeSurface, AFullCellUnderAFullCellRises) {
  auto t = make_columns();
  Sim& s = t->s;
  s.mcc.solute = true;
  const int4 m = node(2, 2);
  const int4 up = m + 4;
  s.mcb.mfsbc(2) = m;
  s.mcv.frac(m) = 1.5;
  s.mcv.frac(up) = 0;
  s.mcv.frac(up + 4) = 0;
  s.mcp.pv(m) = 40;
  s.mcp.pv(up) = 80;
  s.mcv.p(m) = 8192;
  s.mcv.den(m) = 1000;
  s.mcv.vis(m) = 0.002;
  s.mcv.c(m) = 0.05;
  free_surface_move(s);
  // Half of 40 m^3 over 80 m^3: a quarter of the cell above, a full cell
  // from 6 to 10 m: the water table at 7 m, 3 m above the node below.
  EXPECT_EQ(s.mcv.frac(up), 0.25);
  EXPECT_EQ(s.mcv.frac(m), 1);
  EXPECT_EQ(s.mcb.mfsbc(2), up);
  EXPECT_DOUBLE_EQ(s.mcv.p(up), 8192 * (7.0 - 8) / (7 - 4));
  EXPECT_EQ(s.mcv.den(up), 1000);
  EXPECT_EQ(s.mcv.vis(up), 0.002);
  EXPECT_EQ(s.mcv.c(up), 0.05);
  EXPECT_DOUBLE_EQ(s.mg2.hdprnt(up), 8 + s.mcv.p(up) / (8 * 1000.0));
  // Above the new free surface the pressure is hydrostatic from it.
  EXPECT_DOUBLE_EQ(s.mcv.p(up + 4), s.mcv.p(up) - 8 * 1000.0 * 4);
  EXPECT_EQ(clog(s), "");
}

// The cell above is a half cell when it lies in the top layer or under an
// inactive cell: it reaches from 10 m to its node at 12 m (layer 4) or 8 m
// (layer 3), and the excess fills it from its lower edge.
TEST(FreeSurface, ARiseIntoAHalfCellAbove) {
  struct Row {
    const char* what;
    int4 layer;  // of the free-surface cell
    real8 wt;    // water table after the rise, m
  };
  // Half of 40 m^3 into 40 m^3: a = 0.5 of a cell of 4 m counted from the
  // node below, (z(k) + z(k + 1) + a (z(k + 1) - z(k))) / 2.
  for (const Row r : {Row{"top layer above", 3, 11}, Row{"inactive two layers up", 2, 7}}) {
    auto t = make_columns();
    Sim& s = t->s;
    const int4 m = node(2, r.layer);
    const int4 up = m + 4;
    if (r.layer == 2) s.mcb.ibc(up + 4) = -1;
    for (int4 k = r.layer + 1; k <= 4; ++k) s.mcv.frac(node(2, k)) = 0;
    s.mcb.mfsbc(2) = m;
    s.mcv.frac(m) = 1.5;
    s.mcp.pv(m) = 40;
    s.mcp.pv(up) = 40;
    s.mcv.p(m) = 9000;
    free_surface_move(s);
    const real8 zk = s.mcn.z(r.layer);
    EXPECT_EQ(s.mcv.frac(up), 0.5) << r.what;
    EXPECT_EQ(s.mcb.mfsbc(2), up) << r.what;
    EXPECT_DOUBLE_EQ(s.mcv.p(up), 9000 * (r.wt - (zk + 4)) / (r.wt - zk)) << r.what;
  }
}

TEST(FreeSurface, AFractionJustAboveOneDoesNotRise) {
  auto t = make_columns();
  Sim& s = t->s;
  const int4 m = node(2, 2);
  s.mcb.mfsbc(2) = m;
  s.mcv.frac(m) = 1.000005;
  s.mcv.frac(m + 4) = 0;
  s.mcv.frac(m + 8) = 0;
  free_surface_move(s);
  EXPECT_EQ(s.mcv.frac(m), 1.000005);
  EXPECT_EQ(s.mcb.mfsbc(2), m);
}

// Columns 1 and 3 drop from layer 4 to layer 2 in one step: one warning line
// for the step, however many columns moved; column 2 moving one layer down
// and column 4 staying raise none.
TEST(FreeSurface, AMoveOfMoreThanOneLayerWarnsOncePerStep) {
  auto t = make_columns();
  Sim& s = t->s;
  for (const int4 l : {1, 3}) {
    s.mcv.frac(node(l, 4)) = 0;
    s.mcv.frac(node(l, 3)) = 0;
    s.mcv.frac(node(l, 2)) = 0.5;
  }
  s.mcv.frac(node(2, 4)) = 0;
  s.mcv.frac(node(2, 3)) = 0.4;
  free_surface_move(s);
  EXPECT_EQ(s.mcb.mfsbc(1), node(1, 2));
  EXPECT_EQ(s.mcb.mfsbc(2), node(2, 3));
  EXPECT_EQ(s.mcb.mfsbc(3), node(3, 2));
  EXPECT_EQ(s.mcb.mfsbc(4), node(4, 4));
  EXPECT_EQ(clog(s), kWarning);
  // The next step, with no movement, writes nothing more.
  free_surface_move(s);
  EXPECT_EQ(clog(s), kWarning);
  // A step in which a column moves two layers again writes it again.
  s.mcv.frac(node(4, 4)) = 0;
  s.mcv.frac(node(4, 3)) = 0;
  s.mcv.frac(node(4, 2)) = 0.3;
  free_surface_move(s);
  EXPECT_EQ(clog(s), std::string(kWarning) + kWarning);
}

TEST(FreeSurface, ADryColumnWettedAboveItsBottomLayerWarns) {
  for (const int4 layer : {1, 2}) {
    auto t = make_columns();
    Sim& s = t->s;
    s.mcb.mfsbc(3) = 0;
    for (int4 k = 1; k <= 4; ++k) s.mcv.frac(node(3, k)) = k == layer ? 0.2 : 0;
    free_surface_move(s);
    EXPECT_EQ(s.mcb.mfsbc(3), node(3, layer));
    EXPECT_EQ(clog(s), layer == 2 ? kWarning : "") << layer;
  }
}

TEST(FreeSurface, AColumnWithoutWaterIsDry) {
  auto t = make_columns();
  Sim& s = t->s;
  for (int4 k = 1; k <= 4; ++k) s.mcv.frac(node(2, k)) = 0;
  free_surface_move(s);
  EXPECT_EQ(s.mcb.mfsbc(2), 0);
  EXPECT_EQ(clog(s), "");
}

// Inactive cells hold no water: whatever fraction they carry, the scan
// passes over them, and the cells below the free surface that become full
// are the active ones only.
TEST(FreeSurface, InactiveCellsAreNeverTheFreeSurfaceNorFull) {
  auto t = make_columns();
  Sim& s = t->s;
  const int4 top = node(1, 4);
  const int4 hole = node(1, 2);
  s.mcb.ibc(top) = -1;
  s.mcv.frac(top) = 0.7;
  s.mcv.frac(node(1, 3)) = 0.4;
  s.mcb.ibc(hole) = -1;
  s.mcv.frac(hole) = 0;
  s.mcv.frac(node(1, 1)) = 0.2;
  s.mcb.mfsbc(1) = node(1, 3);
  free_surface_move(s);
  EXPECT_EQ(s.mcb.mfsbc(1), node(1, 3));
  EXPECT_EQ(s.mcv.frac(top), 0.7);
  EXPECT_EQ(s.mcv.frac(hole), 0);
  EXPECT_EQ(s.mcv.frac(node(1, 1)), 1);
}

TEST(FreeSurface, PressuresAboveTheFreeSurfaceButSpecifiedOnes) {
  auto t = make_columns();
  Sim& s = t->s;
  const int4 m = node(4, 2);
  for (const int4 k : {3, 4}) s.mcv.frac(node(4, k)) = 0;
  s.mcv.frac(m) = 0.5;
  s.mcv.p(m) = 100;
  s.mcv.den(m) = 1000;
  s.mcb.ibc(node(4, 4)) = 100000000;  // a specified pressure
  s.mcv.p(node(4, 4)) = 777;
  s.mcb.mfsbc(4) = m;
  free_surface_move(s);
  EXPECT_DOUBLE_EQ(s.mcv.p(node(4, 3)), 100 - 8 * 1000.0 * 4);
  EXPECT_EQ(s.mcv.p(node(4, 4)), 777);
}

// Every column with its free surface in the bottom layer: the first half
// reads no pressure below the grid (bounds-checked in the sanitizer build).
TEST(FreeSurface, BottomLayerColumnsReadNothingBelowTheGrid) {
  auto t = make_columns();
  Sim& s = t->s;
  for (int4 l = 1; l <= 4; ++l) {
    s.mcb.mfsbc(l) = node(l, 1);
    s.mcv.p(node(l, 1)) = l == 1 ? 0 : 4096;
  }
  free_surface_fractions(s);
  EXPECT_EQ(s.mcv.frac(node(1, 1)), 0);
  EXPECT_EQ(s.mcv.frac(node(2, 1)), 0.25);
}

// The whole end-of-step update of a free-surface run moves the surface
// after the balances: the region amounts use the fractions of the first
// half, before the rise.
TEST(FreeSurface, SumcalRunsBothHalvesAroundTheBalances) {
  auto t = make_columns();
  Sim& s = t->s;
  s.mcv.deltim = 100;
  s.mcp.den0 = 1024;
  s.mcp.denp = 0;
  // Column 1 drains: its top node at 12 m goes to -40960 Pa with 8192 Pa at
  // the node below: the water table at 8 + 4 * 8192 / 49152 m, in the cell
  // below (6 to 10 m).
  s.mcv.dp(node(1, 4)) = -40960 - s.mcv.p(node(1, 4));
  s.mcv.dp(node(1, 3)) = 8192 - s.mcv.p(node(1, 3));
  sumcal(s);
  EXPECT_EQ(s.mcv.frac(node(1, 4)), 0);
  EXPECT_EQ(s.mcb.mfsbc(1), node(1, 3));
  const real8 wt = 8 + 4 * 8192.0 / 49152;
  EXPECT_DOUBLE_EQ(s.mcv.frac(node(1, 3)), (2 * wt - 8 - 4) / 8);
  EXPECT_EQ(clog(s), "");
  // The pressure of the dry cell above is hydrostatic from the new surface.
  EXPECT_DOUBLE_EQ(s.mcv.p(node(1, 4)), 8192 - 8 * 1024.0 * 4);
}

}  // namespace
}  // namespace vorax
