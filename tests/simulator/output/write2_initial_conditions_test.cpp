/*
 * Checks the initial-condition part of the listings that write2 produces, comparing text line by
 * line. The fixture builds a grid of 3 x 2 x 2 nodes, opens in-memory units and sets the region
 * totals; a test then changes switches and node values, calls write2 and reads the lines back per
 * unit. Settings must be made before that call, because the listing is formed from the state at
 * that moment. The main listing holds the selected fields together, while the other units hold one
 * group of variables, such as pressure and head.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

std::string sp(std::size_t n) { return std::string(n, ' '); }
// Fills the caption with dots up to `width` characters; the string is first made too long and then
// cut. "Initial fluid in region " has 24 characters, so a width of 55 leaves 31 dots. A caption
// longer than `width` would lose its end.
std::string with_dots(const std::string& caption, std::size_t width) {
  std::string s = caption + std::string(width, '.');
  s.resize(width);
  return s;
}

// Counts lines equal to `line` as a whole, leading blanks included. The int result can be compared
// with a bool, where true stands for exactly one occurrence, so a caption printed twice fails as
// well.
int count(const Lines& got, const std::string& line) {
  return static_cast<int>(std::count(got.begin(), got.end(), line));
}

struct InitialConditions : ::testing::Test {
  // Declared before `s`, which refers into the object it owns; members are initialised in
  // declaration order, and both are ready when the constructor body runs.
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  InitialConditions() {
    open_memory_units(s);
    s.mcc.prtic = true;
    s.mcc.orenpr = 12;
    s.mcp.pv.allocate(s.mcg.nxyz, 2.0);
    s.mcv.fir0 = 1.5e6;
    s.mcv.firv0 = 1500;
  }
  Lines out() { return memory_lines(s, Unit::Out); }
};

const std::string kPressureCaption = sp(30) + "Initial Pressure Distribution  (Pa)";
const std::string kHeadCaption =
    sp(30) + "Initial Fluid Head  (m)  (based on local cell density (function of P,T,C))";
const std::string kTemperatureCaption = sp(30) + "Initial Temperatures (Deg.C)";
const std::string kEnthalpyCaption = sp(30) + "Initial Specific Enthalpy (J/kg)";
const std::string kMassFractionCaption = sp(30) + "Initial mass Fractions ( - )";
const std::string kHeading = sp(40) + "*** Initial Conditions ***";

TEST_F(InitialConditions, PressureMapPoreVolumesAndAmountsOfAnIsothermalRun) {
  s.mcc.iprptc = 100;
  // A code of -1 leaves node 1 out of the maps, so the first column of row 1 in layer K = 1 must
  // be blank for both the pressures and the pore volumes.
  s.mcb.ibc(1) = -1;
  write2(s);
  const Lines got = out();
  const auto at = std::find(got.begin(), got.end(), kHeading);
  ASSERT_NE(at, got.end());
  const std::string col = "           1           2           3";
  const std::string p = "  4.9033E+04";  // 1000 kg/m^3 x 9.80665 m/s^2 x 5 m
  const std::string zero = "   0.000    ";
  const Lines want = {
      "",
      "",
      kHeading,
      "",
      kPressureCaption,
      "",
      sp(20) + "Areal Layers",
      "",
      sp(60) + "K =  1",
      "",
      col,
      "  2" + p + p + p,
      "  1" + sp(12) + p + p,
      "",
      sp(60) + "K =  2",
      "",
      col,
      "  2" + zero + zero + "   0.000",
      "  1" + zero + zero + "   0.000",
      "",
      "",
      "",
      sp(30) + "Initial Pore Volume Per Cell      (m^3)",
      "",
      sp(20) + "Areal Layers",
      "",
      sp(60) + "K =  1",
      "",
      col,
      "  2   2.000       2.000       2.000",
      "  1               2.000       2.000",
      "",
      sp(60) + "K =  2",
      "",
      col,
      "  2   2.000       2.000       2.000",
      "  1   2.000       2.000       2.000",
      "",
      "",
      "",
      sp(20) + with_dots("Initial fluid in region ", 55) + "  1.500000E+06  (kg) ;  1.500000E+03  (m^3)",
      "",
      " " + std::string(120, '-'),
  };
  EXPECT_EQ(Lines(at - 2, got.end()), want);
  // The pressures go to the pressure listing too; nothing else does.
  const Lines op = memory_lines(s, Unit::Op);
  EXPECT_EQ(count(op, kPressureCaption), 1);
  // Elements 3 to 20 of `want` are the pressure map, from the blank line before its caption to the
  // two blank lines after layer 2; the pore volume caption comes at element 22.
  EXPECT_NE(std::search(op.begin(), op.end(), want.begin() + 3, want.begin() + 21), op.end());
  EXPECT_EQ(count(memory_lines(s, Unit::Od), sp(30) + "Initial Pore Volume Per Cell      (m^3)"), 0);
}

// One selector value and the captions it must bring out. The hundreds digit governs pressure (1)
// and pressure with head (2), the tens digit temperature (1) and temperature with enthalpy (2),
// and the units digit the mass fraction (1 prints it, 2 does not).
struct SelectorCase {
  int4 iprptc;
  bool pressure, head, temperature, enthalpy, mass_fraction;
};

class Selector : public InitialConditions, public ::testing::WithParamInterface<SelectorCase> {};

// Which fields the digits of the selector print, in the main listing and in
// the listing of each variable.
TEST_P(Selector, DigitsChooseTheFieldsAndTheirFiles) {
  const SelectorCase& c = GetParam();
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.iprptc = c.iprptc;
  write2(s);
  const Lines o = out();
  const Lines op = memory_lines(s, Unit::Op);
  const Lines ot = memory_lines(s, Unit::Ot);
  const Lines oc = memory_lines(s, Unit::Oc);
  EXPECT_EQ(count(o, kPressureCaption), c.pressure);
  EXPECT_EQ(count(op, kPressureCaption), c.pressure);
  EXPECT_EQ(count(o, kHeadCaption), c.head);
  EXPECT_EQ(count(op, kHeadCaption), c.head);
  EXPECT_EQ(count(o, kTemperatureCaption), c.temperature);
  EXPECT_EQ(count(ot, kTemperatureCaption), c.temperature);
  EXPECT_EQ(count(o, kEnthalpyCaption), c.enthalpy);
  EXPECT_EQ(count(ot, kEnthalpyCaption), c.enthalpy);
  EXPECT_EQ(count(o, kMassFractionCaption), c.mass_fraction);
  EXPECT_EQ(count(oc, kMassFractionCaption), c.mass_fraction);
  // Each listing holds its own variables only.
  for (const Lines* other : {&ot, &oc})
    EXPECT_EQ(count(*other, kPressureCaption) + count(*other, kHeadCaption), 0);
  for (const Lines* other : {&op, &oc})
    EXPECT_EQ(count(*other, kTemperatureCaption) + count(*other, kEnthalpyCaption), 0);
  for (const Lines* other : {&op, &ot}) EXPECT_EQ(count(*other, kMassFractionCaption), 0);
  // The heat and solute amounts follow the fluid amounts in every case.
  EXPECT_TRUE(std::any_of(o.begin(), o.end(), [](const std::string& l) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test; the dots and the amount after the caption stay unchecked.
    return l.rfind(sp(20) + "Initial heat in region (fluid & porous medium)", 0) == 0;
  }));
  EXPECT_TRUE(std::any_of(o.begin(), o.end(),
                          [](const std::string& l) { return l.rfind(sp(20) + "Initial solute in region ", 0) == 0; }));
}

// 222 ends in a units digit of 2, for which no mass fraction is printed; 11 and 1 end in 1 and
// print it. 11 also shows a tens digit of 1 giving temperature without enthalpy.
INSTANTIATE_TEST_SUITE_P(Codes, Selector,
                         ::testing::Values(SelectorCase{0, false, false, false, false, false},
                                           SelectorCase{200, true, true, false, false, false},
                                           SelectorCase{100, true, false, false, false, false},
                                           SelectorCase{20, false, false, true, true, false},
                                           SelectorCase{222, true, true, true, true, false},
                                           SelectorCase{11, false, false, true, false, true},
                                           SelectorCase{1, false, false, false, false, true}));

// The switches that would print initial fields are turned on, so the absence of the heading and
// the captions comes from the restart flag.
TEST_F(InitialConditions, ARestartPrintsNoInitialConditions) {
  s.mcc.restrt = true;
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.iprptc = 222;
  s.mcc.prtdv = true;
  write2(s);
  const Lines o = out();
  EXPECT_EQ(count(o, kHeading), 0);
  EXPECT_EQ(count(o, kPressureCaption), 0);
  // The per-variable listings hold their coordinate blocks only.
  for (Unit u : {Unit::Op, Unit::Ot, Unit::Oc, Unit::Od, Unit::Ovs}) {
    const Lines l = memory_lines(s, u);
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const std::string& x) {
      return x.find("Initial") != std::string::npos;
    })) << static_cast<int>(u);
  }
}

TEST_F(InitialConditions, HydrostaticLinesAndTheHeatAndSoluteFields) {
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  mcc.ichydp = true;
  mcc.heat = mcc.solute = mcc.scalmf = true;
  mcc.iprptc = 21;
  mcp.pinit = 2000;
  mcp.zpinit = 5;
  mcp.w0 = 0.01;
  mcp.w1 = 0.05;
  // The factor is applied to the specific enthalpy and to the region's heat: 83960 becomes 83.96
  // and 2.5e9 becomes 2.500000E+06. The unit label is set separately and has to agree with it.
  mcp.cnvhei = 0.001;  // kJ
  s.mcch.unith = "kJ";
  s.mcch.mflbl = "scaled mass";
  for (int4 m = 1; m <= 12; ++m) {
    // Different at each node so that a row identifies its nodes: row 2 of layer 1 holds nodes 4 to
    // 6, hence 24.00, 25.00 and 26.00.
    s.mcv.t(m) = 20 + m;
    s.mcv.eh(m) = 83960;
    s.mcv.c(m) = 0.03;
  }
  s.mcv.ehir0 = 2.5e9;
  s.mcv.sir0 = 450;
  write2(s);
  const Lines o = out();
  const Lines hydrostatic = {
      "",
      sp(25) + with_dots("Aquifer fluid pressure for hydrostatic i.c. ", 60) + " PINIT.    2000.00  (Pa)",
      sp(25) + with_dots("Elevation of pressure for hydrostatic i.c ", 60) + " ZPINIT       5.00  (m)",
  };
  const auto at = std::find(o.begin(), o.end(), kHeading);
  ASSERT_NE(at, o.end());
  // The hydrostatic lines must follow the heading directly, after one blank line and before the
  // first field.
  EXPECT_EQ(Lines(at + 1, at + 4), hydrostatic);
  const Lines ot = memory_lines(s, Unit::Ot);
  // Temperatures in fixed point, two decimals; the enthalpy in kJ/kg.
  EXPECT_NE(std::find(ot.begin(), ot.end(), "  2       24.00       25.00       26.00"), ot.end());
  EXPECT_NE(std::find(ot.begin(), ot.end(), sp(30) + "Initial Specific Enthalpy (kJ/kg)"), ot.end());
  EXPECT_NE(std::find(ot.begin(), ot.end(), "  2   83.96       83.96       83.96"), ot.end());
  // Scaled mass fractions, five decimals: (0.03 - 0.01) / 0.04.
  const Lines oc = memory_lines(s, Unit::Oc);
  EXPECT_NE(std::find(oc.begin(), oc.end(), sp(30) + "Initial scaled mass Fractions ( - )"), oc.end());
  EXPECT_NE(std::find(oc.begin(), oc.end(), "  2     0.50000     0.50000     0.50000"), oc.end());
  EXPECT_NE(std::find(o.begin(), o.end(),
                      sp(20) + with_dots("Initial heat in region (fluid & porous medium)", 55) + "  2.500000E+06  (kJ)"),
            o.end());
  EXPECT_NE(std::find(o.begin(), o.end(), sp(20) + with_dots("Initial solute in region ", 55) + "  4.500000E+02  (kg)"),
            o.end());
}

TEST_F(InitialConditions, ProfileOfTheHeatConductionGridIsPrintedAndReleased) {
  auto& mcb = s.mcb;
  s.mcc.heat = true;
  mcb.nztphc = 3;
  mcb.zthc.allocate(10, 0.0);
  mcb.tvzhc.allocate(10, 0.0);
  const real8 z[] = {0, 5, 20}, temp[] = {15, 18.5, 30};
  for (int4 i = 1; i <= 3; ++i) {
    mcb.zthc(i) = z[i - 1];
    mcb.tvzhc(i) = temp[i - 1];
  }
  write2(s);
  const Lines o = out();
  const Lines want = {"",
                      "",
                      sp(40) + "Initial Temperature Profile for Heat Conduction B.C.",
                      sp(30) + "Distance from Boundary (m)     Temperature (Deg.C)",
                      sp(40) + "      0.00" + sp(15) + "     15.00",
                      sp(40) + "      5.00" + sp(15) + "     18.50",
                      sp(40) + "     20.00" + sp(15) + "     30.00"};
  EXPECT_NE(std::search(o.begin(), o.end(), want.begin(), want.end()), o.end());
  // write2 gives up both arrays after printing the profile, so code that runs after it must not
  // read them.
  EXPECT_FALSE(mcb.zthc.allocated());
  EXPECT_FALSE(mcb.tvzhc.allocated());
}

// The saturated fraction's mask stays for the density and viscosity maps, so
// dry cells are left blank there; U.S. customary runs use the other codes.
TEST_F(InitialConditions, FreeSurfaceMaskCarriesOverToDensityAndViscosity) {
  s.mcb.fresur = true;
  s.mcc.prtdv = true;
  s.mcc.eeunit = true;
  s.mcc.iprptc = 200;
  for (int4 m = 1; m <= 12; ++m) {
    s.mcv.den(m) = 1000;
    s.mcv.vis(m) = 0.001;
    s.mg2.hdprnt(m) = 4;
  }
  // Node 12 is column 3, row 2, layer 2 (3 + 3 x 1 + 6 x 1). A saturated fraction of 0 marks it as
  // dry.
  s.mcv.frac(12) = 0;
  write2(s);
  const Lines op = memory_lines(s, Unit::Op);
  EXPECT_NE(std::find(op.begin(), op.end(), sp(30) + "Fraction of Cell That Is Saturated (-)"), op.end());
  // Heads with two decimals in U.S. customary runs.
  EXPECT_NE(std::find(op.begin(), op.end(), "  2        4.00        4.00        4.00"), op.end());
  const Lines od = memory_lines(s, Unit::Od);
  const Lines ovs = memory_lines(s, Unit::Ovs);
  EXPECT_NE(std::find(od.begin(), od.end(), sp(30) + "Initial Fluid Density in Cell (kg/m^3)"), od.end());
  EXPECT_NE(std::find(ovs.begin(), ovs.end(), sp(30) + "Initial Fluid Viscosity in Cell (Pa-s)"), ovs.end());
  // Layer 2, row 2: node 12 is dry.
  EXPECT_NE(std::find(od.begin(), od.end(), "  2    1000.000    1000.000"), od.end());
  // Two values and no third: in layer 2 the blank for node 12 falls at the end of the row. Layer 1
  // has three values in this row, so the match can come only from layer 2.
  EXPECT_NE(std::find(ovs.begin(), ovs.end(), "  2     0.00100     0.00100"), ovs.end());
  const Lines o = out();
  EXPECT_NE(std::find(o.begin(), o.end(), sp(35) + "A free-surface water table is specified for this simulation"),
            o.end());
}

}  // namespace
}  // namespace vorax::test
