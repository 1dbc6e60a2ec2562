/*
 * Checks the boundary-condition part of the listing that write2 puts on Unit::Out, with the
 * expected lines spelled out column by column. The base fixture opens the memory units and turns
 * the listing on; the derived fixtures add the data of aquifer influence and heat conduction. A
 * test fills cell lists and parameters, calls out() to run write2, and looks for blocks of
 * consecutive lines, so that order and blank lines count as well as the text. Maps are drawn layer
 * by layer, with the highest row on top and the list position or parameter value in the cell's
 * column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

std::string sp(std::size_t n) { return std::string(n, ' '); }
std::string dashes(std::size_t n) { return std::string(n, '-'); }
// Appends more dots than can be needed and cuts at the width, so the result has exactly that
// length. A caption of 52 characters at width 60 gets 8 dots; a caption longer than the width
// would lose its end.
std::string with_dots(const std::string& caption, std::size_t width) {
  std::string s = caption + std::string(width, '.');
  s.resize(width);
  return s;
}

const std::string kSeePredecessor = sp(35) + "see predecessor simulation to this restart simulation";
// Columns are 12 characters wide. A map row is a 3-character row label followed by such columns,
// so sp(12) stands for one empty column and sp(24) for two.
const std::string kColumns = "           1           2           3";

struct BoundaryConditions : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  // Needs t to be declared first, as members are initialised in declaration order.
  Sim& s = t->s;
  BoundaryConditions() {
    open_memory_units(s);
    s.mcc.prtbc = true;
    s.mcc.orenpr = 12;
  }
  // Runs write2 on every call, and write2 may release input arrays. Tests with several checks
  // therefore call it once and keep the lines.
  Lines out() {
    write2(s);
    return memory_lines(s, Unit::Out);
  }
  // Position in the list, counted from 1, is the index number that the maps show for a cell.
  void list(int4 Mcb::*count, Array1<int4> Mcb::*nodes, std::initializer_list<int4> cells) {
    s.mcb.*count = static_cast<int4>(cells.size());
    (s.mcb.*nodes).allocate(static_cast<int4>(cells.size()));
    int4 l = 0;
    for (int4 m : cells) (s.mcb.*nodes)(++l) = m;
  }
  // Parameter arrays run parallel to the cell list, not to the grid: with cells {4, 6}, the first
  // value belongs to cell 4 and the second to cell 6.
  void values(Array1<real8>& a, std::initializer_list<real8> v) {
    a.allocate(static_cast<int4>(v.size()));
    int4 l = 0;
    for (real8 x : v) a(++l) = x;
  }
};

// Whether `want` stands in `got` as consecutive lines; shows the listing on failure.
::testing::AssertionResult has_block(const Lines& got, const Lines& want) {
  // Lines must match whole and without gaps. The block has to hold at least one line, because the
  // failure message quotes its first.
  if (std::search(got.begin(), got.end(), want.begin(), want.end()) != got.end())
    return ::testing::AssertionSuccess();
  auto r = ::testing::AssertionFailure() << "block not found; it begins with\n  " << want.front() << "\nlisting:\n";
  for (const std::string& l : got) r << "  |" << l << "\n";
  return r;
}

// Compares whole lines, leading blanks included; a caption without its indentation is not found.
bool contains(const Lines& got, const std::string& line) {
  return std::find(got.begin(), got.end(), line) != got.end();
}

TEST_F(BoundaryConditions, IndexMapOfTheSpecifiedValueCells) {
  // In the 3 by 2 by 2 grid, cell 2 is column 2 of row 1 in layer 1. Cell 12 is 6 + 3 + 3, so
  // column 3 of row 2 in layer 2. Rows and layers without an entry differ: an empty row keeps its
  // label.
  list(&Mcb::nsbc, &Mcb::msbc, {2, 12});
  const Lines want = {
      "",
      sp(35) + "Index Numbers For Specified P,T or C Nodes",
      "",
      sp(20) + "Areal Layers",
      "",
      sp(60) + "K =  1",
      "",
      kColumns,
      "  2",
      "  1" + sp(12) + "          1.",
      "",
      sp(60) + "K =  2",
      "",
      kColumns,
      "  2" + sp(24) + "          2.",
      "  1",
      "",
      "",
  };
  EXPECT_TRUE(has_block(out(), want));
}

// A cell listed twice shows its last position.
TEST_F(BoundaryConditions, FluxCellListedTwiceShowsItsLastIndex) {
  // Cell 3 gets index 1 and then 3, and the later one stays. Cell 5 = 3 + 2 shows index 2 in row
  // 2. No cell lies in layer 2, so the block ends after K = 1.
  list(&Mcb::nfbc, &Mcb::mfbc, {3, 5, 3});
  const Lines got = out();
  EXPECT_TRUE(has_block(got, {"", sp(35) + "Index Numbers For Specified Flux Nodes", "", sp(20) + "Areal Layers", "",
                              sp(60) + "K =  1", "", kColumns, "  2" + sp(12) + "          2.",
                              "  1" + sp(24) + "          3.", "", ""}));
}

TEST_F(BoundaryConditions, LeakageCellsWithTheirParameters) {
  // Cells 4 and 6 are columns 1 and 3 of row 2, so an empty column lies between the two values in
  // each of the four maps.
  list(&Mcb::nlbc, &Mcb::mlbc, {4, 6});
  values(s.mcb.klbc, {2e-9, 3e-9});
  values(s.mcb.zelbc, {21, 22.5});
  values(s.mcb.bblbc, {1, 1.5});
  const Lines got = out();
  EXPECT_TRUE(has_block(got, {"", sp(35) + "Index Numbers for Aquifer or River Leakage B.C. Cells", "",
                              sp(20) + "Areal Layers", "", sp(60) + "K =  1", "", kColumns,
                              "  2          1." + sp(12) + "          2.", "  1", "", ""}));
  EXPECT_TRUE(has_block(got, {sp(35) + "Aquifer or River Leakage Factors (m^3)", "", sp(20) + "Areal Layers", "",
                              sp(60) + "K =  1", "", kColumns, "  2  2.0000E-09" + sp(12) + "  3.0000E-09", "  1", "",
                              ""}));
  // A value printed without an exponent takes 8 characters and leaves 4 blanks where the exponent
  // would stand. The 16 blanks are those 4 and one empty column of 12.
  EXPECT_TRUE(has_block(got, {sp(35) + "Elevation of External Surface of Aquitard or River Bed (m)", "",
                              sp(20) + "Areal Layers", "", sp(60) + "K =  1", "", kColumns,
                              "  2   21.00" + sp(16) + "   22.50"}));
  EXPECT_TRUE(has_block(got, {sp(35) + "Thickness of Aquitard or River Bed (m)", "", sp(20) + "Areal Layers", "",
                              sp(60) + "K =  1", "", kColumns, "  2   1.000" + sp(16) + "   1.500"}));
}

TEST_F(BoundaryConditions, EvapotranspirationCellsWithTheirParameters) {
  // Cell 10 = 6 + 3 + 1 is column 1 of row 2 in layer 2. Layer 1 has no such cell, so K = 2 comes
  // directly after the layer heading.
  list(&Mcb::netbc, &Mcb::metbc, {10});
  values(s.mcb.zlsetb, {20});
  values(s.mcb.betbc, {2});
  const Lines got = out();
  EXPECT_TRUE(contains(got, sp(35) + "Index Numbers for Evapotranspiration B.C. Cells"));
  EXPECT_TRUE(has_block(got, {sp(35) + "Elevation of Land Surface (m)", "", sp(20) + "Areal Layers", "",
                              sp(60) + "K =  2", "", kColumns, "  2   20.00"}));
  EXPECT_TRUE(has_block(got, {sp(35) + "Extinction Depth for Evapotranspiration (m)", "", sp(20) + "Areal Layers", "",
                              sp(60) + "K =  2", "", kColumns, "  2   2.000"}));
}

// One cell with two entries in the list, as for a cell with two boundary faces. The coefficients
// are held per grid cell rather than per list entry, hence the allocation with nxyz; cells outside
// the list show as blanks and not as 0.
struct AquiferInfluence : BoundaryConditions {
  AquiferInfluence() {
    list(&Mcb::naifc, &Mcb::maifc, {3, 3});
    s.mg2.uvaifc.allocate(s.mcg.nxyz, 0.0);
    s.mg2.uvaifc(3) = 1;
    auto& mcb = s.mcb;
    mcb.poroar = 0.2;
    mcb.aboar = 1e-9;
    mcb.voar = 1e8;
    mcb.koar = 1e-12;
    mcb.rioar = 500;
    mcb.angoar = 0.25;  // the initialisation's fraction of a full circle
    mcb.boar = 10;
    mcb.visoar = 0.001;
  }
};

// Index map, its second caption and the apportionment coefficients.
const Lines kAquiferMaps = {
    "",
    "",
    sp(35) + "Index Numbers for Aquifer Influence Function Cells",
    sp(35) + "Only the Largest Index for Multi-Faced Cells",
    "",
    sp(20) + "Areal Layers",
    "",
    sp(60) + "K =  1",
    "",
    kColumns,
    "  2",
    "  1" + sp(24) + "          2.",
    "",
    "",
    "",
    sp(35) + "Aquifer Influence Function Apportionment Coefficients",
    "",
    sp(20) + "Areal Layers",
    "",
    sp(60) + "K =  1",
    "",
    kColumns,
    "  2",
    "  1" + sp(24) + "   1.000",
    "",
    "",
};

TEST_F(AquiferInfluence, PotAquiferTable) {
  s.mcb.iaif = 1;
  Lines want = {
      "",
      "",
      sp(31) + "*** Data For Pot Aquifer Influence Function ***",
      sp(15) + dashes(110),
      sp(40) + "Properties of Outer Aquifer Region",
      sp(15) + "Porosity" + sp(5) + "Porous Medium" + sp(3) + "Aquifer",
      sp(28) + "Compressibility" + sp(2) + "Volume",
      sp(18) + "(-)" + sp(8) + "(Pa^-1)" + sp(6) + "(m^3)",
      sp(15) + dashes(110),
      sp(15) + "    0.2000" + sp(5) + "   1.000E-09" + sp(6) + "   1.000E+08",
  };
  // Joining the maps to the table makes one block, which also checks that nothing comes between
  // them.
  want.insert(want.end(), kAquiferMaps.begin(), kAquiferMaps.end());
  EXPECT_TRUE(has_block(out(), want));
}

// The angle is shown in degrees again.
TEST_F(AquiferInfluence, TransientTable) {
  // The fraction 0.25 of a full circle must be listed as 0.25 * 360 = 90 degrees. This code also
  // brings the coefficients of the approximating equation, which the pot aquifer table lacks.
  s.mcb.iaif = 2;
  Lines want = {
      "",
      "",
      sp(30) + "*** Data for Transient Aquifer Influence  Function ***",
      sp(15) + dashes(110),
      sp(40) + "Properties of Outer Aquifer Region",
      sp(15) + "Permeability" + sp(5) + "Porosity" + sp(3) + "Simulation Region" + sp(3) + "Angle of" + sp(5) +
          "Porous Medium" + sp(3) + "Aquifer" + sp(5) + "Fluid",
      sp(43) + "Equivalent Radius" + sp(3) + "Influence" + sp(3) + "Compressibility" + sp(2) + "Thickness" + sp(3) +
          "Viscosity",
      sp(18) + "(m^2)" + sp(10) + "(-)" + sp(12) + "(m)" + sp(10) + "(Deg.)" + sp(8) + "(Pa^-1)" + sp(6) + "(m)" +
          sp(6) + "(Pa-s)",
      sp(15) + dashes(110),
      sp(15) + "   1.000E-12" + sp(2) + "    0.2000" + sp(5) + "     500.0" + sp(5) + "       90." + sp(5) +
          "   1.000E-09" + sp(2) + "      10.0" + sp(7) + "1.0000E-03",
      "",
      "",
      sp(30) + "Coefficients for Approximating Equation",
      sp(30) + "(Infinite Exterior Radius of Outer Region)",
      sp(25) + dashes(70),
      sp(26) + "   -0.820920" + sp(5) + "    0.000368" + sp(5) + "   -0.289080" + sp(5) + "   -0.028820",
  };
  want.insert(want.end(), kAquiferMaps.begin(), kAquiferMaps.end());
  EXPECT_TRUE(has_block(out(), want));
}

TEST_F(AquiferInfluence, OtherFunctionCodesPrintNoTableButTheMaps) {
  s.mcb.iaif = 3;
  const Lines got = out();
  // The maps depend on the cell list alone, not on the function code.
  EXPECT_TRUE(has_block(got, kAquiferMaps));
  EXPECT_FALSE(contains(got, sp(40) + "Properties of Outer Aquifer Region"));
}

// Three node distances and two cells. Diffusivity and conductivity are held per grid cell, so they
// are allocated with nxyz and set at cell numbers 1 and 2, which here equal the list positions.
struct HeatConduction : BoundaryConditions {
  HeatConduction() {
    s.mcc.heat = true;
    auto& mcb = s.mcb;
    mcb.nhcn = 3;
    values(mcb.zhcbc, {0, 1, 5});
    list(&Mcb::nhcbc, &Mcb::mhcbc, {1, 2});
    s.mg2.udthhc.allocate(s.mcg.nxyz, 0.0);
    s.mg2.ukhcbc.allocate(s.mcg.nxyz, 0.0);
    s.mg2.udthhc(1) = 1e-6;
    s.mg2.udthhc(2) = 2e-6;
    s.mg2.ukhcbc(1) = 2;
    s.mg2.ukhcbc(2) = 2.5;
  }
};

const Lines kHeatConductionHead = {
    "",
    sp(40) + "*** Heat Conduction B.C. Data ***",
    sp(25) + with_dots("Number of nodes orthogonal to or outside the region ", 60) + " NHCN .    3",
};
const Lines kHeatConductionNodes = {
    "",
    sp(25) + "Heat conduction b.c. cell node coordinates.. K=1,NHCN  (m)",
    sp(10) + "      0.00      1.00      5.00",
};

TEST_F(HeatConduction, NodesMapsAndTheReleaseOfTheOuterProperties) {
  const Lines got = out();
  Lines want = kHeatConductionHead;
  want.insert(want.end(), kHeatConductionNodes.begin(), kHeatConductionNodes.end());
  want.insert(want.end(), {"", sp(35) + "Index Numbers for Heat Conduction B.C. Nodes", "", sp(20) + "Areal Layers", "",
                           sp(60) + "K =  1", "", kColumns, "  2", "  1          1.          2.", "", "", "",
                           sp(35) + "Thermal Diffusivity   (m^2/s)", "", sp(20) + "Areal Layers", "",
                           sp(60) + "K =  1", "", kColumns, "  2", "  1  1.0000E-06  2.0000E-06", "", "", "",
                           sp(35) + "Thermal Conductivity (W/m-Deg.C)", "", sp(20) + "Areal Layers", "",
                           sp(60) + "K =  1", "", kColumns, "  2", "  1   2.000       2.500", "", ""});
  // Head, node distances and all three maps are matched as one block, which fixes their order.
  EXPECT_TRUE(has_block(got, want));
  // The node distances go to the temperature listing too.
  EXPECT_TRUE(has_block(memory_lines(s, Unit::Ot), kHeatConductionNodes));
  // write2 frees both arrays after printing them, so code that runs later cannot read them.
  EXPECT_FALSE(s.mg2.udthhc.allocated());
  EXPECT_FALSE(s.mg2.ukhcbc.allocated());
}

// A heat-conduction section needs no heat flag.
TEST_F(HeatConduction, WrittenWhateverTheHeatFlag) {
  s.mcc.heat = false;
  EXPECT_TRUE(has_block(out(), kHeatConductionHead));
}

// The restart has none of the static input: a note instead of each map.
TEST_F(HeatConduction, RestartShowsTheNoteInsteadOfTheInputMaps) {
  s.mcc.restrt = true;
  // Freed before the run so that the arrays are unallocated, as in a restart; the note must be
  // printed without reading them.
  s.mg2.udthhc.deallocate();
  s.mg2.ukhcbc.deallocate();
  // Adds the third map that a restart replaces. Function code 3 keeps the aquifer table out of the
  // listing.
  list(&Mcb::naifc, &Mcb::maifc, {6});
  s.mcb.iaif = 3;
  // Asks for the initial conditions, so their absence below is due to the restart and not to the
  // option.
  s.mcc.prtic = true;
  const Lines got = out();
  EXPECT_TRUE(has_block(got, {"", sp(35) + "Aquifer Influence Function Apportionment Coefficients", "", kSeePredecessor}));
  EXPECT_TRUE(has_block(got, {"", sp(35) + "Thermal Diffusivity   (m^2/s)", "", kSeePredecessor}));
  EXPECT_TRUE(has_block(got, {"", sp(35) + "Thermal Conductivity (W/m-Deg.C)", "", kSeePredecessor}));
  // One note each for the apportionment coefficients, the diffusivity and the conductivity; the
  // index maps are still drawn, since the lists are present.
  EXPECT_EQ(std::count(got.begin(), got.end(), kSeePredecessor), 3);
  // Still the node distances, also in the temperature listing; no initial conditions.
  EXPECT_TRUE(has_block(memory_lines(s, Unit::Ot), kHeatConductionNodes));
  EXPECT_FALSE(contains(got, sp(40) + "*** Initial Conditions ***"));
  EXPECT_EQ(got.back(), " " + std::string(120, '-'));
}

TEST_F(BoundaryConditions, FreeSurfaceLineWithoutTheBoundaryListing) {
  s.mcc.prtbc = false;
  s.mcb.fresur = true;
  // Gives the listing something to show, so the missing index map proves that the option
  // suppresses it.
  list(&Mcb::nsbc, &Mcb::msbc, {2});
  const Lines got = out();
  EXPECT_TRUE(has_block(got, {"", sp(35) + "A free-surface water table is specified for this simulation", "",
                              " " + std::string(120, '-')}));
  EXPECT_FALSE(contains(got, sp(35) + "Index Numbers For Specified P,T or C Nodes"));
}

TEST_F(BoundaryConditions, NoListingOfTypesWithoutCells) {
  // The search text stops before the next word because the captions differ there, some having
  // "For" and others "for".
  const Lines got = out();
  EXPECT_FALSE(std::any_of(got.begin(), got.end(),
                           [](const std::string& l) { return l.find("Index Numbers") != std::string::npos; }));
}

}  // namespace
}  // namespace vorax::test
