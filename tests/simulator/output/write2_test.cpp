/*
 * Checks the static-data part of write2's listings: counts, solver storage, grid coordinates,
 * porous-media and fluid properties, together with the labels it sets. The fixture makes a tiny
 * simulation of 3 x 2 x 2 nodes with in-memory units; a test sets switches and values, calls
 * write2 and compares whole lines, blanks included. Where the text is short the full listing is
 * compared, otherwise a block within it or its last lines. Shared constants hold the blocks that
 * several tests expect, and the length of the count block also serves as an offset into a listing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

const std::string k25(25, ' ');
const std::string k30(30, ' ');

struct Write2 : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Write2() {
    open_memory_units(s);
    s.mcs.nprist = 1234;
    s.mcs.nohst = 56;
  }
  Lines out() { return memory_lines(s, Unit::Out); }
  // The main listing without the empty line and the ruler that close it.
  Lines before_closing_ruler() {
    Lines l = out();
    const std::string ruler = " " + std::string(120, '-');
    // Both lines go only when they stand together at the very end; a listing that closes
    // differently, such as the abbreviated one, comes back whole. Tests can then compare the last
    // lines of a section by stepping back from `got.end()`.
    if (l.size() >= 2 && l.back() == ruler && l[l.size() - 2].empty()) l.resize(l.size() - 2);
    return l;
  }
};

// Whether `want` appears in `got` as consecutive lines; on failure the listing is shown.
::testing::AssertionResult has_block(const Lines& got, const Lines& want) {
  // The search needs consecutive lines, so a missing or additional blank line inside a block
  // counts as a mismatch. The result object carries the whole listing into the failure message.
  const auto at = std::search(got.begin(), got.end(), want.begin(), want.end());
  if (at != got.end()) return ::testing::AssertionSuccess();
  auto r = ::testing::AssertionFailure() << "block not found; it begins with\n  " << want.front() << "\nlisting:\n";
  for (const std::string& l : got) r << "  |" << l << "\n";
  return r;
}

bool contains(const Lines& got, const std::string& line) {
  return std::find(got.begin(), got.end(), line) != got.end();
}

// Ten lines with the opening blank. Write2Storage uses this size to find what comes next in the
// listing.
const Lines kCounts = {
    "",
    "          Number of porous media zones .................................... NPMZ .      1",
    "          Number of specified pressure or temperature or mass fraction b.c. NSBC .      0",
    "          Number of specified flux b.c. cells ............................. NFBC .      0",
    "          Number of leakage cells ......................................... NLBC .      0",
    "          Number of evapotranspiration cells .............................. NETBC       0",
    "          Number of aquifer influence function cells ...................... NAIFC       0",
    "          Number of heat conduction b.c. cells ............................ NHCBC       0",
    "          Nodes outside region for each heat conduction b.c. cell ......... NHCN .      0",
    "          Number of wells ................................................. NWEL .      0",
};
const Lines kStorage = {
    "",
    "          Primary storage requirement (D4 direct solver)................... NPRIST     1234 elements",
    "          Overhead storage requirement (D4 direct solver).................. NOHST .      56 elements",
};
const std::string kRuler = " " + std::string(120, '-');

// The coordinate block of the tiny grid: x 0, 10, 20; y 0, 10; z 0, 5 (m).
const Lines kCartesianCoordinates = {
    "",
    "",
    k30 + "X-Direction Node Coordinates    (m)",
    "",
    "           1           2           3",
    "           0.00       10.00       20.00",
    "",
    "",
    "",
    "",
    k30 + "Y-Direction Node Coordinates   (m)",
    "",
    "           1           2",
    "           0.00       10.00",
    "",
    "",
    "",
    "",
    k30 + "Z-Direction Node Coordinates   (m)",
    "",
    "           1           2",
    "           0.00        5.00",
    "",
    "",
};

TEST_F(Write2, MainListingOfAPlainNewRun) {
  write2(s);
  // Builds the complete listing in print order and compares it as a whole, so a line added, lost
  // or moved anywhere shows. The coordinate block ends in two blank lines, and two more stand
  // before the axis line.
  Lines want = kCounts;
  want.insert(want.end(), kStorage.begin(), kStorage.end());
  want.insert(want.end(), {"", "", "", k30 + "***  Static Data ***"});
  want.insert(want.end(), kCartesianCoordinates.begin(), kCartesianCoordinates.end());
  want.insert(want.end(), {"", "", k30 + "Z-Axis is Positive Vertically Upward"});
  want.insert(want.end(), {"", kRuler});
  EXPECT_EQ(out(), want);
}

TEST_F(Write2, CalculationLogHasTheCountsTheStorageAndTheRuler) {
  write2(s);
  // The log ends with the ruler right after the storage lines, without the blank line that
  // precedes it in the main listing.
  Lines want = kCounts;
  want.insert(want.end(), kStorage.begin(), kStorage.end());
  want.push_back(kRuler);
  const Lines got = memory_lines(s, Unit::Clog);
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.back().size(), 121u);
}

TEST_F(Write2, EveryListingFileGetsTheCoordinateBlock) {
  write2(s);
  // In a plain run the coordinate block is all that these eight units contain, so equality is
  // checked and not just presence.
  for (Unit u : {Unit::Op, Unit::Ot, Unit::Oc, Unit::Ovel, Unit::Okd, Unit::Obcf, Unit::Od, Unit::Ovs})
    EXPECT_EQ(memory_lines(s, u), kCartesianCoordinates) << "unit " << static_cast<int>(u);
  // Not the well, balance and calculation files.
  EXPECT_TRUE(memory_lines(s, Unit::Owel).empty());
  EXPECT_TRUE(memory_lines(s, Unit::Obal).empty());
}

struct StorageCase {
  int4 slmeth;
  bool restart;
  const char* solver;  // nullptr: no storage lines
};

class Write2Storage : public Write2, public ::testing::WithParamInterface<StorageCase> {};

TEST_P(Write2Storage, LinesFollowTheSolverAndAreLeftOutOnARestart) {
  const StorageCase& c = GetParam();
  s.mcc.slmeth = c.slmeth;
  s.mcc.restrt = c.restart;
  write2(s);
  for (Unit u : {Unit::Out, Unit::Clog}) {
    const Lines got = memory_lines(s, u);
    ASSERT_GT(got.size(), kCounts.size());
    // Without storage lines the text after the ten count lines moves up. In the main listing three
    // blank lines follow and the heading is at index 13; in the log the ruler is at index 10.
    if (c.solver == nullptr) {
      // Not even the empty line before them.
      EXPECT_EQ(got[kCounts.size() + (u == Unit::Out ? 3 : 0)],
                u == Unit::Out ? k30 + "***  Static Data ***" : kRuler);
      EXPECT_EQ(std::count_if(got.begin(), got.end(),
                              [](const std::string& l) { return l.find("storage requirement") != std::string::npos; }),
                0);
    } else {
      const std::string name = c.solver;
      // Caption and solver name are filled with dots to 75 characters. For the D4 direct solver 10
      // blanks, 28 characters of caption and 18 of name make 56, which leaves 19 dots in the first
      // line; the longer RBGCG name leaves 13.
      const Lines want = {"",
                          ("          Primary storage requirement " + name + std::string(65, '.')).substr(0, 75) +
                              " NPRIST     1234 elements",
                          ("          Overhead storage requirement " + name + std::string(65, '.')).substr(0, 75) +
                              " NOHST .      56 elements"};
      EXPECT_EQ(Lines(got.begin() + kCounts.size(), got.begin() + kCounts.size() + 3), want);
    }
  }
}

// Codes 2 and 4 print no storage lines even on a new run. The restart cases use 1 and 3, which
// print them otherwise, so it is the restart that removes them.
INSTANTIATE_TEST_SUITE_P(Solvers, Write2Storage,
                         ::testing::Values(StorageCase{1, false, "(D4 direct solver)"},
                                           StorageCase{3, false, "(RBGCG iterative solver)"},
                                           StorageCase{5, false, "(D4ZGCG iterative solver)"},
                                           StorageCase{2, false, nullptr}, StorageCase{4, false, nullptr},
                                           StorageCase{1, true, nullptr}, StorageCase{3, true, nullptr}));

TEST_F(Write2, AbbreviatedAfterAnInputError) {
  // Both property sections are asked for, so what is absent below is left out because of the error
  // exit and not for want of a switch. Unlike the porous-media tests, this one does not fill tx,
  // ty and tz, and no conductance factors are expected.
  s.mcc.errexi = true;
  s.mcc.prtpmp = true;
  s.mcc.prtfp = true;
  write2(s);
  // Read without removing the ruler, because the abbreviated listing has none: its last line must
  // be the viscosity factor.
  const Lines got = out();
  EXPECT_TRUE(has_block(got, {kStorage.back(), "",
                              "          **This is an abbreviated printout due to error exit conditions.",
                              "               Data calculated in INIT2 are omitted.**",
                              "", "", "", k30 + "***  Static Data ***"}));
  EXPECT_FALSE(contains(memory_lines(s, Unit::Clog), "          **This is an abbreviated printout due to error exit conditions."));
  // The porous-media section without its properties block; nothing for the conductance listing.
  EXPECT_TRUE(contains(got, "                                        ** Aquifer Properties  **  (read echo)"));
  EXPECT_FALSE(contains(got, k30 + "*** Porous Media Properties ***"));
  EXPECT_EQ(memory_lines(s, Unit::Okd), kCartesianCoordinates);
  // The listing ends with the fluid-property section.
  EXPECT_EQ(got.back(), "                         Viscosity factor ........................................... VISFAC -1.000E-03");
}

TEST_F(Write2, CylindricalGridCoordinates) {
  s.mcc.cylind = true;
  auto& mcn = s.mcn;
  // The outer nodes give the radii: x(1) = 0.5 is printed as RINT and x(3) = 4.5 as REXT.
  for (int4 i = 1; i <= 3; ++i) mcn.x(i) = 0.5 * i * i;  // 0.5, 2, 4.5
  // Cell boundaries lie between nodes, so three nodes have two. With two decimals 1.25 stays as it
  // is and 3.126 becomes 3.13.
  mcn.rm(1) = 1.25;
  mcn.rm(2) = 3.126;
  write2(s);
  const Lines want = {
      "",
      "                         ** Cylindrical (r-z) Coordinate Data **",
      "                    Aquifer interior radius .............. RINT .        0.500  (m)",
      "                    Aquifer exterior radius .............. REXT .        4.5    (m)",
      "",
      "",
      k30 + "R-Direction Node Coordinates  (m)",
      "",
      "           1           2           3",
      "           0.50        2.00        4.50",
      "",
      "",
      "",
      "",
      k30 + "R-Coordinate Cell Boundary Locations (between node(I) and node(I+1))   (m)",
      "",
      "           1           2",
      "           1.25        3.13",
      "",
      "",
      "",
      "",
      k30 + "Z-Direction Node Coordinates   (m)",
      "",
      "           1           2",
      "           0.00        5.00",
      "",
      "",
  };
  // Equality for this unit also shows that a cylindrical grid gets no Y block; the radial blocks
  // take the place of the X block.
  EXPECT_EQ(memory_lines(s, Unit::Ovs), want);
  EXPECT_TRUE(has_block(out(), want));
  EXPECT_EQ(s.mcch.rxlbl.str(), "R");
}

TEST_F(Write2, TiltedAxes) {
  auto& mcg = s.mcg;
  mcg.tilt = true;
  mcg.thetxz = 90;
  mcg.thetyz = 45.26;
  mcg.thetzz = 45;
  write2(s);
  const Lines got = before_closing_ruler();
  const Lines want = {"", "",
                      k30 + "Angle between X-axis and vertical ...........      90.0  (Deg.)",
                      k30 + "Angle between Y-axis and vertical ...........      45.3  (Deg.)",
                      k30 + "Angle between Z-axis and vertical ...........      45.0  (Deg.)"};
  // With tilted axes the three angles close the listing where the line on the upward Z-axis would
  // otherwise stand, after the same two blank lines. One decimal is printed, so 45.26 must come
  // out as 45.3.
  EXPECT_EQ(Lines(got.end() - 5, got.end()), want);
  EXPECT_FALSE(contains(got, k30 + "Z-Axis is Positive Vertically Upward"));
}

TEST_F(Write2, PorousMediaSectionOfAnIsothermalRun) {
  s.mcc.prtpmp = true;
  s.mcc.orenpr = 12;
  // Takes node 1 out of the active cells: its conductance factor is left blank and its entry in
  // lprnt1 becomes -1.
  s.mcb.ibc(1) = -1;
  for (Array1<real8>* a : {&s.mcp.tx, &s.mcp.ty, &s.mcp.tz}) a->allocate(s.mcg.nxyz, 2.0);
  write2(s);
  const Lines want = {
      "",
      "",
      "                                        ** Aquifer Properties  **  (read echo)",
      "                                   Region                                             Porous Medium",
      "                    X1         X2         Y1          Y2         Z1         Z2        Zone Index",
      "        " + std::string(90, '-'),
      "                 0.00       20.0       0.00       10.0       0.00       5.00             1",
      "",
      "",
      k30 + "*** Porous Media Properties ***",
      "",
      "",
      "",
      k30 + "X-Direction Permeabilities   (m^2)",
      "",
      "           1",
      "     1.0000E-12",
      "",
      "",
      "",
      "",
      k30 + "Y-Direction Permeabilities   (m^2)",
      "",
      "           1",
      "     1.0000E-12",
      "",
      "",
      "",
      "",
      k30 + "Z-Direction Permeabilities   (m^2)",
      "",
      "           1",
      "     1.0000E-12",
      "",
      "",
      "",
      "                                        Porosity (-)",
      "",
      "           1",
      "     0.2000",
      "",
      "",
      "",
      "                                        *** Properties by Porous Medium Zone ***",
      "",
      k30 + "Porous Medium Vertical Compressibility  (Pa^-1)",
      "",
      "           1",
      "     1.0000E-09",
      "",
      "",
      "",
      "                         Atmospheric pressure (absolute) ............................ PAATM   101325.0  (Pa)",
      "                         Reference pressure for enthalpy ............................ P0H ..       0.0  (Pa)",
      "",
      "                         Isothermal aquifer temperature ............................. T0H ..      15.0  (Deg.C)",
      "",
  };
  const Lines got = before_closing_ruler();
  // Searches for the section title, since the two blank lines before it also occur elsewhere, and
  // then steps back over them. From there the comparison runs to the end, so nothing may follow
  // the isothermal temperature and its blank line.
  const auto at = std::find(got.begin(), got.end(), want[2]);
  ASSERT_NE(at, got.end());
  EXPECT_EQ(Lines(at - 2, got.end()), want);

  // Conductance factors of the active nodes, to the conductance listing.
  const Lines kd = memory_lines(s, Unit::Okd);
  // Factors belong to pairs of neighbours in X, so three columns of nodes give columns 1 and 2.
  // Row 1 starts with a blank for node 1, and row 2 is printed above row 1.
  EXPECT_TRUE(has_block(kd, {"", "                         *** Intermediate Computed Data ***", "",
                             "                         X-Direction Conductance Factor between X(I) and X(I+1)   (m^3)",
                             "", "                    Areal Layers", "",
                             "                                                            K =  1", "",
                             "           1           2", "  2   2.000       2.000", "  1               2.000"}));
  EXPECT_TRUE(contains(kd, "                         Y-Direction Conductance Factor between Y(J) and Y(J+1)   (m^3)"));
  EXPECT_TRUE(contains(kd, "                         Z-Direction Conductance Factor between Z(K) and Z(K+1)   (m^3)"));
  // The mask stays in `s` after the call: -1 for the node left out, 1 for the eleven others.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) EXPECT_EQ(s.mcc.lprnt1(m), m == 1 ? -1 : 1);
}

TEST_F(Write2, PorousMediaSectionWithHeatAndScaledSolute) {
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  mcc.prtpmp = mcc.heat = mcc.solute = mcc.scalmf = true;
  mcp.dm = 1e-9;
  mcp.declam = 0;
  mcp.w0 = 0;
  mcp.w1 = 0.0357;
  for (Array1<real8>* a : {&mcp.tx, &mcp.ty, &mcp.tz}) a->allocate(s.mcg.nxyz, 1.0);
  // The unit labels are text inserted in the captions: J gives (J/m^3-Deg.C) and W gives
  // (W/m-Deg.C).
  s.mcch.unith = "J";
  s.mcch.unithf = "W";
  write2(s);
  const Lines got = out();
  for (const std::string& caption :
       {k30 + "Density-Heat Capacity Product   (J/m^3-Deg.C)", k30 + "Thermal Conductivity in X-direction   (W/m-Deg.C)",
        k30 + "Thermal Conductivity In Y-direction   (W/m-Deg.C)",
        k30 + "Thermal Conductivity in Z-direction   (W/m-Deg.C)", k30 + "Longitudinal Dispersivity   (m)",
        k30 + "Transverse Dispersivity   (m)", k30 + "Density - Distribution Coefficient Product  (-)"})
    EXPECT_TRUE(contains(got, caption)) << caption;
  EXPECT_TRUE(has_block(
      got, {"", "                         Molecular diffusivity-tortuosity product ................... DM ... 1.000E-09  (m^2/s)",
            "                         Solute linear decay rate constant .......................... DECLAM  0.00      (s^-1)",
            "", "                         Scale factors for scaled mass fraction...................... W0 ...   0.00000",
            "                                                                                      W1 ...   0.03570"}));
  // With heat on, T0H is described as the reference for enthalpy; an isothermal run prints the
  // same value as the aquifer temperature.
  EXPECT_TRUE(contains(got, "                         Reference temperature for enthalpy ......................... T0H ..      15.0  (Deg.C)"));
}

TEST_F(Write2, FluidPropertiesOfAnIsothermalRunWithoutSolute) {
  s.mcc.prtfp = true;
  write2(s);
  // Without heat or solute there is one density line and no thermal part; the negative factor is
  // printed in exponent form and brings no adjustment line.
  const Lines want = {
      "",
      "",
      "                                        *** Fluid Properties ***",
      "                                             Physical",
      "                         Fluid compressibility ...................................... BP ...   4.40E-10  (1/Pa)",
      "",
      "                         Reference pressure for density ............................. P0 ..         0.0  (Pa)",
      "                         Reference temperature for density .......................... T0 ..        15.0  (Deg.C)",
      "                         Fluid density at solute mass fraction of 0.0    ............ DENF0  1000.0      (kg/m^3)",
      "",
      "                         Viscosity factor ........................................... VISFAC -1.000E-03",
  };
  const Lines got = before_closing_ruler();
  ASSERT_GE(got.size(), want.size());
  EXPECT_EQ(Lines(got.end() - want.size(), got.end()), want);
}

TEST_F(Write2, FluidDensityCaptionsOfSoluteRuns) {
  auto& mcp = s.mcp;
  s.mcc.prtfp = true;
  s.mcc.solute = true;
  mcp.w0 = 0;
  mcp.w1 = 0.0357;
  mcp.denf1 = 1025;
  // A positive factor, printed as 1.00; on an isothermal run it brings the adjustment line that
  // the factor of -1.000E-03 does not.
  mcp.visfac = 1;
  write2(s);
  Lines got = out();
  EXPECT_TRUE(has_block(
      got, {"                         Fluid density at solute mass fraction of 0.0000 ............ DENF0  1000.0      (kg/m^3)",
            "                         Fluid density at solute mass fraction of 0.0357 ............ DENF1  1025.0      (kg/m^3)"}));
  // A factor on the built-in viscosity, adjusted to the aquifer temperature.
  EXPECT_TRUE(has_block(got, {"", "                         Viscosity factor ........................................... VISFAC   1.00",
                              "                         Viscosity will be adjusted to isothermal aquifer temperature"}));

  // Scaled: the fraction texts whatever w0 and w1 hold.
  auto t2 = make_tiny_sim();
  // A second simulation with units of its own keeps the first listing out of the comparison. `t2`
  // owns it and has to outlive the reference.
  Sim& s2 = t2->s;
  open_memory_units(s2);
  // On the scaled axis w0 becomes 0 and w1 becomes 1, which is why the captions say 0.0 and 1.0
  // and not 0.0357.
  s2.mcc.prtfp = s2.mcc.solute = s2.mcc.scalmf = true;
  s2.mcp.w1 = 0.0357;
  s2.mcp.denf1 = 1025;
  write2(s2);
  got = memory_lines(s2, Unit::Out);
  EXPECT_TRUE(has_block(
      got, {"                         Fluid density at solute scaled mass fraction of 0.0    ..... DENF0  1000.0      (kg/m^3)",
            "                         Fluid density at solute scaled mass fraction of 1.0    ..... DENF1  1025.0      (kg/m^3)"}));
}

TEST_F(Write2, ThermalFluidProperties) {
  auto& mcp = s.mcp;
  s.mcc.prtfp = true;
  s.mcc.heat = true;
  s.mcch.unith = "J";
  s.mcch.unithf = "W";
  mcp.bt = 2e-4;
  mcp.cpf = 4186;
  mcp.kthf = 0.6;
  mcp.eh0 = 62990;
  mcp.visfac = 1;
  write2(s);
  const Lines got = before_closing_ruler();
  EXPECT_TRUE(has_block(
      got,
      {"", "                                             Thermal",
       "                         Fluid coefficient of thermal expansion ..................... BT ...   2.00E-04  (1/Deg.C)",
       "                         Fluid heat capacity ........................................ CPF ..  4.186E+03  (J/kg-Deg.C)",
       "                         Fluid thermal conductivity ................................. KTHF .  0.600      (W/m-Deg.C)",
       "                         Fluid specific enthalpy at reference conditions............. EH0 ..  6.299E+04  (J/kg)",
       "", "                         Viscosity factor ........................................... VISFAC   1.00"}));
  // With heat transport the viscosity follows the temperature: no adjustment line.
  EXPECT_EQ(got.back(), "                         Viscosity factor ........................................... VISFAC   1.00");
}

TEST_F(Write2, ZoneOutsideTheGridAfterAnInputErrorPrintsBlankBounds) {
  s.mcc.errexi = true;
  s.mcc.prtpmp = true;
  // Zero is no node number in these one-based arrays, so the X bounds of the zone have no node to
  // come from. Their columns stay blank while the Y and Z bounds keep their places.
  s.mcg.i1z(1) = 0;
  s.mcg.i2z(1) = 0;
  write2(s);
  EXPECT_TRUE(contains(out(), "                                       0.00       10.0       0.00       5.00             1"));
}

TEST_F(Write2, CylindricalGridWithoutNodesAfterAnInputError) {
  s.mcc.errexi = true;
  s.mcc.cylind = true;
  // The exterior radius is taken from the last node; with no nodes there is none and NaN is
  // printed. Index 3 is its line: a blank, the title and the interior radius come first.
  s.mcg.nx = 0;
  write2(s);
  const Lines got = memory_lines(s, Unit::Op);
  EXPECT_EQ(got[3], "                    Aquifer exterior radius .............. REXT .        NaN    (m)");
  // No values, no blocks: the caption and the closing lines.
  EXPECT_TRUE(has_block(got, {k30 + "R-Direction Node Coordinates  (m)", "", "", "", ""}));
}

TEST_F(Write2, SetsTheLabels) {
  // Starts from the label of a cylindrical grid; write2 must replace it, as this grid is
  // Cartesian.
  s.mcch.rxlbl = "R";
  s.mcc.scalmf = true;
  write2(s);
  EXPECT_EQ(s.mcch.rxlbl.str(), "X");
  // Both texts have 12 characters with the trailing blanks, which `str` returns as well.
  EXPECT_EQ(s.mcch.mflbl.str(), "scaled mass ");
  s.mcc.scalmf = false;
  // The second call on the same state shows that the label follows scalmf anew and does not keep
  // the first result.
  write2(s);
  EXPECT_EQ(s.mcch.mflbl.str(), "mass        ");
}

}  // namespace
}  // namespace vorax::test
