/*
 * Checks the zone file (Pzon) and the well plot file (Plot) as they stand after write1 followed by
 * write2. Tests set the options, units and cell values first, then call run() and compare the
 * captured lines with literal text. Some text is there without any option, namely the zone header
 * and the plot title, and the zone boxes and the well block are added to it by pltzon and plttem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

std::string sp(std::size_t n) { return std::string(n, ' '); }

struct ZoneAndPlotFiles : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  ZoneAndPlotFiles() {
    open_memory_units(s);
    s.mcch.title = "Zones and wells";
  }
  // Calls the two writers in the order a listing needs them; anything that should show in the
  // files has to be set before this.
  void run() {
    write1(s);
    write2(s);
  }
  // Two wells in the column i = 2, j = 1, screened over both layers; the
  // second an observation well.
  void add_wells(int4 second_code = 0) {
    auto& mcw = s.mcw;
    mcw.nwel = 2;
    for (Array1<int4>* a : {&mcw.iw, &mcw.jw, &mcw.lcbw, &mcw.lctw, &mcw.wqmeth}) a->allocate(2);
    for (int4 w = 1; w <= 2; ++w) {
      // Well w stands at i = 2, j = w, so its top completion cell is node 2 + 3 (w - 1) + 6, which
      // is 8 for well 1 and 11 for well 2. Tests that set cell values rely on these two numbers.
      mcw.iw(w) = 2;
      mcw.jw(w) = w;
      mcw.lcbw(w) = 1;
      mcw.lctw(w) = 2;
    }
    mcw.wqmeth(1) = 10;
    mcw.wqmeth(2) = second_code;
  }
};

// The last line holds the grid size: 3 x 2 x 2 nodes, then 6 nodes per layer and 12 in all.
const Lines kZoneHeader = {"Zones and wells", "", "    F    F    F    F", "       3       2       2       6      12"};

TEST_F(ZoneAndPlotFiles, ZoneBoxesFromTheFirstAndLastNodes) {
  auto& mcg = s.mcg;
  s.mcc.pltzon = true;
  mcg.npmz = 2;
  for (Array1<int4>* a : {&mcg.i1z, &mcg.i2z, &mcg.j1z, &mcg.j2z, &mcg.k1z, &mcg.k2z}) a->allocate(2);
  // The lower layer, and the upper layer's last column.
  const int4 box[2][6] = {{1, 3, 1, 2, 1, 1}, {3, 3, 1, 2, 2, 2}};
  // A row of box holds the first and last node index in x, y and z, in that order; box counts from
  // 0 and the zone arrays from 1.
  for (int4 iz = 1; iz <= 2; ++iz) {
    mcg.i1z(iz) = box[iz - 1][0];
    mcg.i2z(iz) = box[iz - 1][1];
    mcg.j1z(iz) = box[iz - 1][2];
    mcg.j2z(iz) = box[iz - 1][3];
    mcg.k1z(iz) = box[iz - 1][4];
    mcg.k2z(iz) = box[iz - 1][5];
  }
  // Doubles the lengths on output, so a coordinate written without conversion would not match.
  s.mcp.cnvli = 2;
  run();
  Lines want = kZoneHeader;
  // After the number of zones, each row gives x, y and z as first and last value. Zone 1 spans
  // nodes 1 to 3 in x, 0 to 20 m, printed as 0 to 40. Zone 2 has one node in x and in z, so both
  // ends coincide: 20 m gives 40 twice and 5 m gives 10 twice.
  want.insert(want.end(), {
      "     2",
      "     1  " + std::string("   0.000000    ") + "   40.00000    " + "   0.000000    " + "   20.00000    " +
          "   0.000000    " + "   0.000000",
      "     2  " + std::string("   40.00000    ") + "   40.00000    " + "   0.000000    " + "   20.00000    " +
          "   10.00000    " + "   10.00000",
  });
  EXPECT_EQ(memory_lines(s, Unit::Pzon), want);
}

TEST_F(ZoneAndPlotFiles, WithoutTheZoneOptionOnlyTheHeader) {
  run();
  EXPECT_EQ(memory_lines(s, Unit::Pzon), kZoneHeader);
}

const Lines kPlotTitle = {"", "", sp(26) + "Zones and wells"};
const std::string kPositionHeads = "  Well no." + sp(4) + "       x" + sp(4) + "       y" + sp(4) + "   z_bot" + sp(4) +
                                   "   z_top" + sp(4) + "  wqmeth";
const std::string kValueHeads = "  Well no." + sp(4) + "    time" + sp(4) + "    p_wd" + sp(4) + "   p_sur" + sp(4) +
                                "    t_wd" + sp(4) + "   t_sur" + sp(4) + "    w_wd" + sp(4) + "  den_wd";

// Positions from the node coordinates of the completion; the values of the
// cell of the top completion layer at the start of the run, in output units.
TEST_F(ZoneAndPlotFiles, PlotFileWellBlockOfAHeatAndSoluteRun) {
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  mcc.plttem = true;
  mcc.heat = mcc.solute = mcc.scalmf = true;
  // With these limits the scaled mass fraction is (c - 0.01) / 0.04: 0.03 gives 0.5 and 0.05 gives
  // 1.
  mcp.w0 = 0.01;
  mcp.w1 = 0.05;
  // Temperatures are printed as 1.8 t + 32, so 15 becomes 59 and 20 becomes 68. The surface
  // temperature is 0 here and becomes 32.
  mcp.cnvt1i = 1.8;
  mcp.cnvt2i = 32;
  // Prints the time in hours: 7200 s appears as 2.
  mcp.cnvtmi = 1 / 3600.0;
  mcv.time = 7200;
  // Top cells of the two columns: nodes 8 and 11.
  mcv.p(8) = 2500;
  mcv.t(8) = 15;
  mcv.c(8) = 0.03;
  mcv.den(8) = 1001;
  mcv.p(11) = 100;
  mcv.t(11) = 20;
  mcv.c(11) = 0.05;
  mcv.den(11) = 1002;
  add_wells();
  run();
  Lines want = kPlotTitle;
  // The block lists the positions of both wells before any values. The observation well gets full
  // rows too.
  want.insert(want.end(), {
      "",
      "         2",
      kPositionHeads,
      "    1" + std::string("    10.000    ") + "    0.0000    " + "    0.0000    " + "    5.0000    " + sp(5) + "10",
      "    2" + std::string("    10.000    ") + "    10.000    " + "    0.0000    " + "    5.0000    " + sp(5) + " 0",
      kValueHeads,
      sp(8) + "    1" + "  2.0000E+00  2.5000E+03  0.0000E+00  5.9000E+01  3.2000E+01  5.0000E-01  1.0010E+03",
      sp(8) + "    2" + "  2.0000E+00  1.0000E+02  0.0000E+00  6.8000E+01  3.2000E+01  1.0000E+00  1.0020E+03",
  });
  EXPECT_EQ(memory_lines(s, Unit::Plot), want);
}

// Isothermal without solute: the temperatures are the conversion of 0 and
// the mass fraction 0. A well of negative code still has its lines.
TEST_F(ZoneAndPlotFiles, PlotFileOfAnIsothermalRunAndANegativeCode) {
  s.mcc.plttem = true;
  // With a temperature of 0 the offset alone remains, which gives the 32 in both temperature
  // columns.
  s.mcp.cnvt2i = 32;
  s.mcv.den(8) = 1000;
  s.mcv.den(11) = 1000;
  add_wells(-1);
  s.mcc.prtwel = true;  // the well listing does not repeat the block
  // The well listing reads arrays that add_wells() does not allocate, so they are supplied here.
  // The layer arrays need 2 wells x 2 layers = 4 entries.
  s.mcw.wbod.allocate(2, 0.1);
  // These coordinates are zero, yet the plot rows show x = 10, which confirms that they come from
  // the nodes.
  for (Array1<real8>* a : {&s.mcw.xw, &s.mcw.yw, &s.mcw.zwb, &s.mcw.zwt}) a->allocate(2, 0.0);
  s.mcw.wi.allocate(4, 0.0);
  s.mg2.wcf.allocate(4, 0.0);
  run();
  const Lines got = memory_lines(s, Unit::Plot);
  EXPECT_EQ(std::count(got.begin(), got.end(), "         2"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), kPositionHeads), 1);
  // The block has eight lines: a blank, the well count, two headings and two rows under each
  // heading. The size must hold before a line is picked by its index.
  ASSERT_EQ(got.size(), kPlotTitle.size() + 8);
  // Offset 4 is the position row of well 2, after the blank, the count, the heading and the row of
  // well 1.
  EXPECT_EQ(got[kPlotTitle.size() + 4],
            "    2" + std::string("    10.000    ") + "    10.000    " + "    0.0000    " + "    5.0000    " + sp(5) + "-1");
  EXPECT_EQ(got.back(),
            sp(8) + "    2" + "  0.0000E+00  0.0000E+00  0.0000E+00  3.2000E+01  3.2000E+01  0.0000E+00  1.0000E+03");
}

TEST_F(ZoneAndPlotFiles, WithoutTheWellPlotOptionOnlyTheTitleBlock) {
  add_wells();
  run();
  const Lines got = memory_lines(s, Unit::Plot);
  // One blank line follows the title even when no well block does.
  EXPECT_EQ(got, (Lines{"", "", sp(26) + "Zones and wells", ""}));
}

}  // namespace
}  // namespace vorax::test
