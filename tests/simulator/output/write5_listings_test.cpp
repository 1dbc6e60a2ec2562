/*
 * Runs write5 on small simulations whose output units are held in memory, and compares the text
 * with the expected listings of the state variables, density and viscosity. A test builds a grid
 * with make_tiny_sim, calls prepare for a common end-of-step state, sets the fields and print
 * controls it needs, then calls write5 and reads the units back. Cells are numbered by column
 * first, then row, then layer. The print mask lprnt1 is shared state: prepare fills it from ibc,
 * and the dependent-variable listings can change it before density and viscosity print.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// Far beyond the simulated 86400 s, so a change time or next print time with this value is not
// reached and nothing falls due by time.
constexpr real8 kNoChange = 1e30;

// A state at the end of step 1 in which only the named categories print, by step count.
void prepare(Sim& s) {
  open_memory_units(s);
  auto& mcc = s.mcc;
  mcc.orenpr = 2;
  s.mcch.mflbl = "mass";
  s.mcch.rxlbl = "X";
  // One step of 86400 s has been taken and ends at 86400 s, which the expected headings show as
  // step 1 and 86400.0 (s).
  s.mcv.itime = 1;
  s.mcv.time = 86400;
  s.mcv.deltim = 86400;
  mcc.timchg = kNoChange;
  // Each print category keeps its own next print time. With all of them out of reach, a test turns
  // a listing on by giving its interval a negative value, which counts steps instead of time.
  for (real8* next : {&mcc.timprslm, &mcc.timprptc, &mcc.timprdv, &mcc.timprgfb, &mcc.timprbcf, &mcc.timprwel,
                      &mcc.timprkd, &mcc.timprvel, &mcc.timprpmap, &mcc.timprvmap, &mcc.timprcpd})
    *next = kNoChange;
  // The mask as the step's velocity output leaves it.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) mcc.lprnt1(m) = s.mcb.ibc(m) == -1 ? -1 : 1;
}

// On the 3 x 2 x 2 grid, cell 2 is column 2, row 1 and cell 5 is column 2, row 2, both in layer 1.
// Row 2 prints above row 1, so the two blanks stand one above the other in the K = 1 block.
TEST(DependentVariables, InactiveAndDryCellsPrintBlank) {
  auto t = make_tiny_sim();
  Sim& s = t->s;
  prepare(s);
  // This comes after prepare, so lprnt1(2) is still 1 when write5 starts. The blank in the listing
  // therefore shows that the pressure pass takes account of ibc itself and does not rely on the
  // mask it was given.
  s.mcb.ibc(2) = -1;
  s.mcv.frac(5) = 0.5e-5;  // below epsfs: dry
  // Each pressure gives away its cell number, and the range covers both number forms: cell 9
  // prints as 9000. and cell 10 as 1.0000E+04.
  for (int4 m = 1; m <= 12; ++m) s.mcv.p(m) = 1000.0 * m;
  s.mcv.dpmax = 1234.5;
  // Indices, not coordinates: the heading turns column 2, row 1, layer 1 into the location (10.0,
  // 0.00, 0.00).
  s.mcv.ipmax = 2, s.mcv.jpmax = 1, s.mcv.kpmax = 1;
  // The hundreds digit 1 selects pressure without head. The tens and ones digits are 0, so the
  // temperature and mass-fraction units must stay empty.
  s.mcc.iprptc = 100;
  // An interval of -1 makes the listing due at every step.
  s.mcc.priptc = -1;
  write5(s);
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "     Maximum change in pressure ..............  1.2345E+03    (Pa) at location (  10.0    ,  0.00    ,  0.00    )(m)",
      "",
      "                              Pressure   (Pa)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  2   4000.                   6000.",
      "  1   1000.                   3000.",
      "",
      "                                                            K =  2",
      "",
      "           1           2           3",
      "  2  1.0000E+04  1.1000E+04  1.2000E+04",
      "  1   7000.       8000.       9000.",
      "",
      "",
  };
  EXPECT_EQ(memory_lines(s, Unit::Op), want);
  EXPECT_EQ(s.io.memory_text(Unit::Ot), "");
  EXPECT_EQ(s.io.memory_text(Unit::Oc), "");
}

// The value rows of a listing's grid printouts, in the order they were written.
Lines value_rows(const Lines& lines) {
  // Matches the label of grid row 1 at the start of a line. The line of column numbers also
  // contains a 1, but further right, so it is not taken. Rows with other labels are dropped, which
  // loses nothing on a grid with a single row.
  Lines rows;
  for (const std::string& l : lines)
    if (l.rfind("  1 ", 0) == 0) rows.push_back(l);
  return rows;
}

// One row of three cells: inactive, dry, wet. Only the wet cell shows, in
// every printout of the pressure, temperature and mass-fraction listings.
TEST(DependentVariables, InactiveAndDryCellsBlankInEveryStateListing) {
  auto t = make_tiny_sim(TinyGrid{3, 1, 1});
  Sim& s = t->s;
  s.mcb.ibc(1) = -1;
  prepare(s);
  auto& mcv = s.mcv;
  s.mcc.heat = s.mcc.solute = true;
  for (int4 m = 1; m <= 3; ++m) {
    mcv.p(m) = 1000.0 * m;
    s.mg2.hdprnt(m) = 1.5 * m;
    mcv.t(m) = 10.0 * m;
    mcv.eh(m) = 1e5 * m;
    mcv.c(m) = 0.25 * m / 3;
  }
  // Cell 1 is inactive through ibc and cell 2 becomes dry here, which leaves cell 3 as the one wet
  // cell.
  mcv.frac(2) = 0;
  // Hundreds digit 2 gives pressure and head, tens digit 2 gives temperature and enthalpy, and
  // ones digit 1 gives mass fraction: five printouts over three units.
  s.mcc.iprptc = 221;
  s.mcc.priptc = -1;
  write5(s);
  // Two blank columns of 12 characters each. The value of cell 3 follows, for example 1.5 * 3 =
  // 4.500 for the head.
  const std::string blank(24, ' ');
  const Lines pressure = {"  1" + blank + "   3000.", "  1" + blank + "       4.500"};
  const Lines temperature = {"  1" + blank + "       30.00", "  1" + blank + "  3.0000E+05"};
  const Lines mass_fraction = {"  1" + blank + "     0.25000"};
  EXPECT_EQ(value_rows(memory_lines(s, Unit::Op)), pressure);
  EXPECT_EQ(value_rows(memory_lines(s, Unit::Ot)), temperature);
  EXPECT_EQ(value_rows(memory_lines(s, Unit::Oc)), mass_fraction);
}

// Three columns: the free surface in the top cell, in the bottom cell, and a dry column.
TEST(DependentVariables, HeadAndTheSaturatedFractionOfTheFreeSurfaceCells) {
  auto t = make_tiny_sim(TinyGrid{3, 1, 2});
  Sim& s = t->s;
  prepare(s);
  auto& mcv = s.mcv;
  // Cells 1 to 3 form the lower layer and 4 to 6 the upper one. Cells 3, 5 and 6 are dry and blank
  // in every listing here.
  const real8 frac[] = {1, 0.25, 0, 0.5, 0, 0};
  for (int4 m = 1; m <= 6; ++m) {
    mcv.frac(m) = frac[m - 1];
    mcv.p(m) = 1000.0 * m;
    s.mg2.hdprnt(m) = 1.5 * m;
  }
  s.mcb.fresur = true;
  // For each column this holds the number of the cell with the free surface, or 0 for none. The
  // fraction listing shows just those cells: 0.5000 for cell 4 and 0.2500 for cell 2. Cell 1 is
  // wet but full, lies below the surface cell, and stays blank.
  s.mcb.mfsbc(1) = 4;
  s.mcb.mfsbc(2) = 2;
  s.mcb.mfsbc(3) = 0;
  // Printed under the head title as the maximum spatial density variation, so it shows up only
  // along with the head listing.
  mcv.ddnmax = 2.5;
  mcv.dpmax = -250;
  mcv.ipmax = 1, mcv.jpmax = 1, mcv.kpmax = 2;
  s.mcc.iprptc = 200;
  s.mcc.priptc = -1;
  write5(s);
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "     Maximum change in pressure .............. -2.5000E+02    (Pa) at location (  0.00    ,  0.00    ,  5.00    )(m)",
      "",
      "                              Pressure   (Pa)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  1   1000.       2000.",
      "",
      "                                                            K =  2",
      "",
      "           1           2           3",
      "  1   4000.",
      "",
      "",
      "",
      "                              Fluid Head (based on local cell P,T,C conditions) (m)",
      "                                   Maximum spatial density variation .....   2.5      (kg/m^3)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  1       1.500       3.000",
      "",
      "                                                            K =  2",
      "",
      "           1           2           3",
      "  1       6.000",
      "",
      "",
      "",
      "                              Fraction of cell that is saturated  (-)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  1                  0.2500",
      "",
      "                                                            K =  2",
      "",
      "           1           2           3",
      "  1      0.5000",
      "",
      "",
  };
  EXPECT_EQ(memory_lines(s, Unit::Op), want);
}

// Temperatures convert as 1.8 * T + 32, so 10 prints as 50.00 and 40 as 104.00. A change in
// temperature takes the factor but not the offset.
TEST(DependentVariables, TemperatureAndEnthalpyInUserUnitsWithAChangeWithoutOffset) {
  auto t = make_tiny_sim(TinyGrid{2, 1, 2});
  Sim& s = t->s;
  s.mcb.ibc(3) = -1;
  prepare(s);
  auto& mcp = s.mcp;
  s.mcc.heat = true;
  s.mcc.eeunit = true;
  s.mcch.unitt = "F";
  s.mcch.unitl = "ft";
  s.mcch.unith = "Btu";
  s.mcch.unitm = "lb";
  mcp.cnvt1i = 1.8;
  mcp.cnvt2i = 32;
  // Enthalpy is multiplied by 2 / 4, so 1e5 in cell 1 prints as 5.0000E+04.
  mcp.cnvhei = 2;
  mcp.cnvmi = 4;
  for (int4 m = 1; m <= 4; ++m) {
    s.mcv.t(m) = 10.0 * m;
    s.mcv.eh(m) = 1e5 * m;
  }
  // A zero change tells the two conversions apart: it must print as 0.0000E+00, whereas adding the
  // offset would give 32.
  s.mcv.dtmax = 0;
  s.mcv.itmax = s.mcv.jtmax = s.mcv.ktmax = 1;
  s.mcc.iprptc = 20;
  s.mcc.priptc = -1;
  write5(s);
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "     Maximum change in temperature ...........  0.0000E+00 (Deg.F) at location (  0.00    ,  0.00    ,  0.00    )(ft)",
      "",
      "                              Temperature   (Deg.F)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2",
      "  1       50.00       68.00",
      "",
      "                                                            K =  2",
      "",
      "           1           2",
      "  1                  104.00",
      "",
      "",
      "",
      "                              Specific Enthalpy (Btu/lb)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2",
      "  1  5.0000E+04  1.0000E+05",
      "",
      "                                                            K =  2",
      "",
      "           1           2",
      "  1              2.0000E+05",
      "",
      "",
  };
  EXPECT_EQ(memory_lines(s, Unit::Ot), want);
  EXPECT_EQ(s.io.memory_text(Unit::Op), "");
}

// Scaling maps w0 to 0 and w1 to 1: 0.15 becomes (0.15 - 0.1) / (0.3 - 0.1) = 0.25. A change is
// divided by the range without subtracting w0, so 0.02 becomes 0.1.
TEST(DependentVariables, ScaledMassFractionsAndTheirChangeOverTheRange) {
  auto t = make_tiny_sim(TinyGrid{2, 1, 2});
  Sim& s = t->s;
  prepare(s);
  s.mcc.solute = true;
  s.mcc.scalmf = true;
  // The label is inserted as it stands into both the maximum-change line and the listing title, so
  // it has to agree with scalmf.
  s.mcch.mflbl = "scaled mass";
  s.mcp.w0 = 0.1;
  s.mcp.w1 = 0.3;
  const real8 c[] = {0.1, 0.2, 0.3, 0.15};
  for (int4 m = 1; m <= 4; ++m) s.mcv.c(m) = c[m - 1];
  s.mcv.dcmax = 0.02;
  s.mcv.icmax = 2, s.mcv.jcmax = 1, s.mcv.kcmax = 2;
  s.mcc.iprptc = 1;
  s.mcc.priptc = -1;
  write5(s);
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "     Maximum change in scaled mass fraction ..  1.0000E-01     (-) at location (  10.0    ,  0.00    ,  5.00    )(m)",
      "",
      "                              Solute scaled mass Fraction   (-)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2",
      "  1     0.00000     0.50000",
      "",
      "                                                            K =  2",
      "",
      "           1           2",
      "  1     1.00000     0.25000",
      "",
      "",
  };
  EXPECT_EQ(memory_lines(s, Unit::Oc), want);
}

TEST(DependentVariables, PrintCodeDigitsSelectTheListings) {
  // The first four fields are the input: the print code and the switches for heat, solute and free
  // surface. The other six say which listing titles must then appear.
  struct Row {
    int4 iprptc;
    bool heat, solute, fresur;
    bool pressure, head, fraction, temperature, enthalpy, mass_fraction;
  };
  const Row rows[] = {
      {11, true, true, false, false, false, false, true, false, true},
      {100, true, true, false, true, false, false, false, false, false},
      {222, true, true, true, true, true, true, true, true, false},  // the mass-fraction digit must be 1
      {200, false, false, false, true, true, false, false, false, false},
      {31, true, true, false, false, false, false, true, false, true},  // digits 3 to 9: no enthalpy
      {91, true, true, false, false, false, false, true, false, true},
      {21, false, false, false, false, false, false, false, false, false},  // no heat, no solute
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "iprptc " << r.iprptc);
    // A new simulation per row keeps the text of one print code from being found under the next.
    auto t = make_tiny_sim();
    Sim& s = t->s;
    prepare(s);
    s.mcc.heat = r.heat;
    s.mcc.solute = r.solute;
    s.mcb.fresur = r.fresur;
    // No column has a free surface, yet the title of the fraction listing is still expected when
    // its code and fresur ask for it.
    s.mcb.mfsbc.fill(0);
    s.mcc.iprptc = r.iprptc;
    s.mcc.priptc = -1;
    write5(s);
    const std::string p = s.io.memory_text(Unit::Op);
    const std::string tt = s.io.memory_text(Unit::Ot);
    const std::string c = s.io.memory_text(Unit::Oc);
    // The search strings include the capital letter and the spacing of the titles, so the line
    // "Maximum change in pressure" does not count as a pressure listing.
    const auto has = [](const std::string& text, const char* what) { return text.find(what) != std::string::npos; };
    EXPECT_EQ(has(p, "Pressure   ("), r.pressure);
    EXPECT_EQ(has(p, "Fluid Head (based on local cell P,T,C conditions)"), r.head);
    EXPECT_EQ(has(p, "Fraction of cell that is saturated"), r.fraction);
    EXPECT_EQ(has(tt, "Temperature   (Deg."), r.temperature);
    EXPECT_EQ(has(tt, "Specific Enthalpy ("), r.enthalpy);
    EXPECT_EQ(has(c, "Solute mass Fraction   (-)"), r.mass_fraction);
    // Each file gets its block heading only with something to show.
    EXPECT_EQ(p.empty(), !r.pressure);
    EXPECT_EQ(tt.empty(), !r.temperature);
    EXPECT_EQ(c.empty(), !r.mass_fraction);
  }
}

TEST(DensityViscosity, MetricListings) {
  auto t = make_tiny_sim(TinyGrid{2, 1, 2});
  Sim& s = t->s;
  // Must precede prepare, which copies ibc into lprnt1; the mask then holds -1 for cell 1, and its
  // density 999 and viscosity 1 must not appear.
  s.mcb.ibc(1) = -1;
  prepare(s);
  const real8 den[] = {999, 1000.25, 998.5, 1001};
  const real8 vis[] = {1, 0.001, 0.00125, 0.0009};
  for (int4 m = 1; m <= 4; ++m) {
    s.mcv.den(m) = den[m - 1];
    s.mcv.vis(m) = vis[m - 1];
  }
  s.mcc.pridv = -1;
  write5(s);
  const Lines want_den = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "",
      "                              Density (kg/m^3)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2",
      "  1                 1000.25",
      "",
      "                                                            K =  2",
      "",
      "           1           2",
      "  1      998.50     1001.00",
      "",
      "",
  };
  const Lines want_vis = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "",
      "                              Viscosity   (Pa-s)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2",
      "  1              1.0000E-03",
      "",
      "                                                            K =  2",
      "",
      "           1           2",
      "  1  1.2500E-03  9.0000E-04",
      "",
      "",
  };
  EXPECT_EQ(memory_lines(s, Unit::Od), want_den);
  EXPECT_EQ(memory_lines(s, Unit::Ovs), want_vis);
}

TEST(DensityViscosity, CustomaryUnitsPrintOtherDecimals) {
  auto t = make_tiny_sim(TinyGrid{2, 1, 1});
  Sim& s = t->s;
  prepare(s);
  s.mcc.eeunit = true;
  s.mcv.den(1) = 62.4281;
  s.mcv.vis(1) = 0.00125;
  s.mcc.pridv = -1;
  write5(s);
  const Lines den = memory_lines(s, Unit::Od);
  const Lines vis = memory_lines(s, Unit::Ovs);
  ASSERT_GE(den.size(), 14u);
  ASSERT_GE(vis.size(), 14u);
  // Three characters of row label plus the 12 of the first column; cell 2 is cut off because the
  // test gives it no value.
  EXPECT_EQ(den[13].substr(0, 15), "  1      62.428");  // F12.3
  EXPECT_EQ(vis[13].substr(0, 15), "  1     0.00125");  // F12.5
}

// Dry but active cells show their density when the dependent variables do
// not print in the same pass, and not when they do.
TEST(DensityViscosity, MaskOfTheDependentVariablesOnlyWhenTheyPrintToo) {
  for (bool with_dependent : {false, true}) {
    SCOPED_TRACE(with_dependent);
    auto t = make_tiny_sim(TinyGrid{2, 1, 1});
    Sim& s = t->s;
    prepare(s);
    s.mcv.frac(1) = 0;
    s.mcv.den(1) = 1000.5;
    s.mcv.den(2) = 1000.75;
    s.mcc.iprptc = 100;
    s.mcc.pridv = -1;
    // Only the interval differs between the two passes. At 0 the pressure listing is silent and
    // the mask from prepare, which ignores frac, lets dry cell 1 print 1000.50. At -1 the pressure
    // listing has marked that cell before density prints.
    s.mcc.priptc = with_dependent ? -1 : 0;
    write5(s);
    const Lines den = memory_lines(s, Unit::Od);
    ASSERT_GE(den.size(), 14u);
    EXPECT_EQ(den[13], with_dependent ? "  1                 1000.75" : "  1     1000.50     1000.75");
  }
}

}  // namespace
}  // namespace vorax::test
