/*
 * Checks the well summary that write5 prints and the plot records that go with it, mostly by
 * comparing whole lines. A shared builder makes a run at step 3 in which the well summary is due;
 * a test places its wells, fills cell, well and layer values, calls write5 once and reads back the
 * Owel and Plot units. State is held in internal units and expected in output units, so an
 * expected number is a stored value times its factor, with an offset for temperature. Well arrays
 * count from 1, and layer arrays hold nz consecutive values for each well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// Far beyond the 300 s at which these runs stand, so print times and the change time set to it do
// not come due.
constexpr real8 kNoChange = 1e30;

// Step 3 of 100 s ending at 300 s, the well summary due at every step.
// Factors differ by quantity, so a value printed with the wrong one shows.
std::unique_ptr<TestSim> summary_sim(TinyGrid g, int4 nwel, bool heat = false, bool solute = false) {
  auto t = make_tiny_sim(g);
  Sim& s = t->s;
  open_memory_units(s);
  auto& mcc = s.mcc;
  mcc.heat = heat;
  mcc.solute = solute;
  // Turns on the plot records; the last test switches this off again to show that they depend on
  // it.
  mcc.plttem = true;
  s.mcch.mflbl = "mass";
  s.mcv.itime = 3;
  s.mcv.time = 300;
  s.mcv.deltim = 100;
  mcc.timchg = kNoChange;
  for (real8* next : {&mcc.timprslm, &mcc.timprptc, &mcc.timprdv, &mcc.timprgfb, &mcc.timprbcf, &mcc.timprwel,
                      &mcc.timprkd, &mcc.timprvel, &mcc.timprpmap, &mcc.timprvmap, &mcc.timprcpd})
    *next = kNoChange;
  // A negative interval goes by step number, so the summary is due although timprwel has just been
  // set out of reach.
  mcc.priwel = -1;

  auto& w = s.mcw;
  w.nwel = nwel;
  // With nwel of 0 these arrays have no elements, which the test without wells relies on.
  for (Array1<int4>* a : {&w.wqmeth, &w.iw, &w.jw, &w.lcbw, &w.lctw}) a->allocate(nwel, 0);
  // Cell indices count from 1, so a well that a test does not place still points at an existing
  // cell, (1, 1, 1), and not at index 0.
  for (int4 i = 1; i <= nwel; ++i) w.iw(i) = w.jw(i) = w.lcbw(i) = w.lctw(i) = 1;
  for (Array1<real8>* a : {&w.qwm, &w.qhw, &w.qsw, &w.pwkt, &w.twkt, &w.cwkt, &w.pwsur, &w.twsur, &w.wfpcum,
                           &w.wficum, &w.whpcum, &w.whicum, &w.wspcum, &w.wsicum})
    a->allocate(nwel, 0.0);
  // One slot for each layer of each well, found through layer() below.
  for (Array1<real8>* a : {&w.qflyr, &w.qhlyr, &w.qslyr}) a->allocate(g.nz * nwel, 0.0);
  return t;
}

// The completion runs from layer kb up to layer kt, so kb must not exceed kt. Cell (i, j, kt) is
// the top completion cell, whose pressure the summary reports; tests that check this pressure set
// it there.
void place(Sim& s, int4 w, int4 i, int4 j, int4 kb, int4 kt, int4 method) {
  auto& mcw = s.mcw;
  mcw.iw(w) = i;
  mcw.jw(w) = j;
  mcw.lcbw(w) = kb;
  mcw.lctw(w) = kt;
  mcw.wqmeth(w) = method;
}

// Layers vary fastest and both numbers count from 1: with nz = 3, layer 3 of well 2 is slot 6 and
// layer 1 of well 3 is slot 7.
int4 layer(const Sim& s, int4 w, int4 k) { return (w - 1) * s.mcg.nz + k; }

Lines owel(Sim& s) { return memory_lines(s, Unit::Owel); }
Lines plot(Sim& s) { return memory_lines(s, Unit::Plot); }

// Five wells of a heat and solute run in scaled mass fractions, in units
// other than SI: a producer by rate, a producer and an injector with risers,
// a well whose rate is below the least that counts as flow, and one with a
// negative method code; the fourth takes its datum from its top cell.
std::unique_ptr<TestSim> five_wells() {
  auto t = summary_sim({3, 2, 3}, 5, true, true);
  Sim& s = t->s;
  auto& mcp = s.mcp;
  // Each factor shows in a different column: the fluid rate -2.5 prints as -5.000, the heat rate
  // -1e5 as -5e5, the cumulative fluid 100 as 300.0, the cumulative heat 1e6 as 7e6, and the time
  // 300 as 150. Solute takes the fluid factors, 2 for rates and 3 for amounts.
  mcp.cnvmfi = 2, mcp.cnvmi = 3, mcp.cnvhfi = 5, mcp.cnvhei = 7, mcp.cnvpi = 1e-3, mcp.cnvtmi = 0.5;
  // Temperature takes a factor and an offset: 20 prints as 20 x 1.8 + 32 = 68.0. Density 1001
  // becomes 1.001 in the plot record.
  mcp.cnvdi = 1e-3, mcp.cnvt1i = 1.8, mcp.cnvt2i = 32;
  // Fractions are scaled over a range of 0.1 that starts at 0.01, so 0.06 prints as 0.5 and 0.11,
  // the upper end, as 1.
  mcp.w0 = 0.01, mcp.w1 = 0.11;
  s.mcc.scalmf = true;
  s.mcch.mflbl = "scaled mass";
  s.mcch.unitt = "F";
  s.mcch.unitp = "kPa";
  auto& mcv = s.mcv;
  auto& w = s.mcw;
  // The completion intervals differ on purpose: in the layer tables well 2 is blank in layer 1,
  // well 3 above layer 1 and well 4 in layer 3.
  place(s, 1, 1, 1, 1, 3, 10);
  place(s, 2, 2, 1, 2, 3, 40);
  place(s, 3, 3, 2, 1, 1, 50);
  place(s, 4, 1, 2, 1, 2, 0);
  place(s, 5, 2, 2, 1, 3, -1);
  // Element 0 is a filler, so that the index is the well number. Well 5 has no entry because its
  // negative method code keeps it out of the table of averages and out of the plot records.
  const int4 top[] = {0, s.mcg.cellno(1, 1, 3), s.mcg.cellno(2, 1, 3), s.mcg.cellno(3, 2, 1), s.mcg.cellno(1, 2, 2)};
  for (int4 i = 1; i <= 4; ++i) {
    // A different value for each well, so a cell mixed up with another shows. For well 4 these
    // values stand in for the datum: pressure 4e5 prints as 400.0, and in the plot record
    // temperature 14 becomes 57.2 and fraction 0.05 becomes 0.4.
    mcv.p(top[i]) = 1e5 * i;
    mcv.t(top[i]) = 10 + i;
    mcv.c(top[i]) = 0.01 + 0.01 * i;
    mcv.den(top[i]) = 1000 + i;
  }
  // Production is negative and injection positive, in the stored rates as in the printed ones.
  w.qwm(1) = -2.5, w.qhw(1) = -1e5, w.qsw(1) = -0.001;
  w.pwkt(1) = 2e5, w.twkt(1) = 20, w.cwkt(1) = 0.06;
  w.qwm(2) = -1.25, w.qhw(2) = -4e4, w.qsw(2) = -0.0005;
  w.pwkt(2) = 3e5, w.twkt(2) = 25, w.cwkt(2) = 0.035, w.pwsur(2) = 1.5e5, w.twsur(2) = 18.5;
  // The only injector among the wells with a riser. Its well head pressure prints from pwsur as
  // 250.0, while its well head temperature is expected as 32.0, the conversion of 0, and not as
  // the conversion of the 40 in twsur.
  w.qwm(3) = 0.75, w.qhw(3) = 3e4, w.qsw(3) = 0.0002;
  w.pwkt(3) = 4e5, w.twkt(3) = 30, w.cwkt(3) = 0.11, w.pwsur(3) = 2.5e5, w.twsur(3) = 40;
  w.qwm(4) = 5e-9;  // below the least flow: four blank columns
  // The rate appears in the rate table as -18.00. The datum pressure of 7e5 must not appear
  // anywhere, since this well gets no line of averages.
  w.qwm(5) = -9, w.pwkt(5) = 7e5;
  for (int4 i = 1; i <= 5; ++i) {
    w.wfpcum(i) = 100 * i, w.wficum(i) = 10 * i;
    w.whpcum(i) = 1e6 * i, w.whicum(i) = 1e5 * i;
    w.wspcum(i) = 0.5 * i, w.wsicum(i) = 0.05 * i;
    for (int4 k = 1; k <= 3; ++k) {
      // All three layers get a value, also those outside a well's completion, so a blank in the
      // expected tables has to come from the interval and not from a zero. Well 1 in layer 3 holds
      // -0.75 and prints as -1.50.
      w.qflyr(layer(s, i, k)) = -0.25 * i * k;
      w.qhlyr(layer(s, i, k)) = 1e3 * i + k;
      w.qslyr(layer(s, i, k)) = 1e-4 * k;
    }
  }
  // Production totals are positive.
  w.tqwfp = 12.75, w.tqwfi = 0.75, w.tqwhp = 1.4e5, w.tqwhi = 3e4, w.tqwsp = 0.0015, w.tqwsi = 0.0002;
  // The totals are entered by hand and agree with the wells: 100 x (1 + 2 + 3 + 4 + 5) = 1500,
  // printed as 4500 after the factor 3. The rate totals above agree in the same way, 2.5 + 1.25 +
  // 9 = 12.75 for production.
  w.totwfp = 1500, w.totwfi = 150, w.totwhp = 1.5e7, w.totwhi = 1.5e6, w.totwsp = 7.5, w.totwsi = 0.75;
  return t;
}

// Every column of the summary by its factor; blank columns where a quantity
// is not defined for the well; one plot record per well of a method code of
// 0 or more.
TEST(WellSummary, FiveWellsOfAHeatAndScaledSoluteRun) {
  auto t = five_wells();
  Sim& s = t->s;
  write5(s);
  // Well 4 shows how the tables differ: its tiny rate still prints as 1.0000E-08 in the rate
  // table, its zero heat and solute rates as 0.000, but its line of averages ends after the two
  // pressures. Layers are listed from the top down.
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     3 ***",
      "",
      "     Time .......................................................  150.000      (s)",
      "",
      "                                        *** Well Summary ***",
      "",
      "                           Flow Rates (positive is injection)",
      "  Well               Fluid            Heat            Solute",
      "  No.               (kg/s)        (W)          (kg/s)",
      " ----------------------------------------------------------------------",
      "   1                 -5.000        -5.0000E+05    -2.0000E-03",
      "   2                 -2.500        -2.0000E+05    -1.0000E-03",
      "   3                  1.500         1.5000E+05     4.0000E-04",
      "   4                 1.0000E-08      0.000          0.000",
      "   5                 -18.00          0.000          0.000",
      " ----------------------------------------------------------------------",
      " Total - Production   25.50         7.0000E+05     3.0000E-03",
      "       - Injection    1.500         1.5000E+05     4.0000E-04",
      "",
      "                                Cumulative Production                      Cumulative Injection",
      "  Well               Fluid          Heat          Solute            Fluid          Heat          Solute",
      "  No.                 (kg)          (J)          (kg)              (kg)          (J)          (kg)",
      " ---------------------------------------------------------------------------------------------------------",
      "   1                  300.0        7.0000E+06     1.500            30.00        7.0000E+05    0.1500",
      "   2                  600.0        1.4000E+07     3.000            60.00        1.4000E+06    0.3000",
      "   3                  900.0        2.1000E+07     4.500            90.00        2.1000E+06    0.4500",
      "   4                  1200.        2.8000E+07     6.000            120.0        2.8000E+06    0.6000",
      "   5                  1500.        3.5000E+07     7.500            150.0        3.5000E+06    0.7500",
      " ---------------------------------------------------------------------------------------------------------",
      " Total - Production   4500.        1.0500E+08     22.50",
      "       - Injection                                                 450.0        1.0500E+07     2.250",
      "",
      "                    The following parameters are averages over the time step just completed",
      "  Well   Top Completion Layer    Well Datum        Well Head      Well Datum       Well Head          scaled mass",
      "  No.        Cell Pressure        Pressure         Pressure       Temperature      Temperature         Fraction",
      "                (kPa)              (kPa)            (kPa)          (Deg.F)          (Deg.F)              (-)",
      " ------------------------------------------------------------------------------------------------------------------------",
      "   1           100.0               200.0                              68.0                             0.50000",
      "   2           200.0               300.0               150.0          77.0            65.3             0.25000",
      "   3           300.0               400.0               250.0          86.0            32.0             1.00000",
      "   4           400.0               400.0",
      "",
      "",
      "          Current Fluid Production(-)/Injection(+) Rates per layer (kg/s)",
      "",
      " Layer                         Well Number",
      " No.        1           2           3           4           5",
      " ------------------------------------------------------------------------------------------------------------------------",
      "   3     -1.50       -3.00                               -7.50",
      "   2     -1.00       -2.00                   -4.00       -5.00",
      "   1    -0.500                   -1.50       -2.00       -2.50",
      "",
      "",
      "          Current Heat Production(-)/Injection(+) Rates per layer (W)",
      "",
      " Layer                         Well Number",
      " No.        1           2           3           4           5",
      " ------------------------------------------------------------------------------------------------------------------------",
      "   3     5.015E+03   1.002E+04                           2.502E+04",
      "   2     5.010E+03   1.001E+04               2.001E+04   2.501E+04",
      "   1     5.005E+03               1.500E+04   2.000E+04   2.500E+04",
      "",
      "",
      "          Current Solute Production(-)/Injection(+) Rates per layer (kg/s)",
      "",
      " Layer                         Well Number",
      " No.        1           2           3           4           5",
      " ------------------------------------------------------------------------------------------------------------------------",
      "   3     6.000E-04   6.000E-04                           6.000E-04",
      "   2     4.000E-04   4.000E-04               4.000E-04   4.000E-04",
      "   1     2.000E-04               2.000E-04   2.000E-04   2.000E-04",
      "",
      " ------------------------------------------------------------------------------------------------------------------------",
      "",
  };
  EXPECT_EQ(owel(s), want);
  // The columns are well, time, datum pressure, well head pressure, datum temperature, well head
  // temperature, fraction and density. A record has no blank columns: well 1, without a riser,
  // gets 0 for the well head pressure and 32, the converted 0, for the well head temperature.
  const Lines want_plot = {
      "            1  1.5000E+02  2.0000E+02  0.0000E+00  6.8000E+01  3.2000E+01  5.0000E-01  1.0010E+00",
      "            2  1.5000E+02  3.0000E+02  1.5000E+02  7.7000E+01  6.5300E+01  2.5000E-01  1.0020E+00",
      "            3  1.5000E+02  4.0000E+02  2.5000E+02  8.6000E+01  3.2000E+01  1.0000E+00  1.0030E+00",
      "            4  1.5000E+02  4.0000E+02  0.0000E+00  5.7200E+01  3.2000E+01  4.0000E-01  1.0040E+00",
  };
  EXPECT_EQ(plot(s), want_plot);
}

TEST(WellSummary, WithoutWellsTheHeadingsTheZeroTotalsAndTheLayerNumbers) {
  // A run with no wells, heat or solute: the table loops have nothing to go through, but the
  // summary is still due and still written.
  auto t = summary_sim({3, 2, 2}, 0);
  Sim& s = t->s;
  write5(s);
  const std::string ruler120 = " " + std::string(120, '-');
  // The heat and solute headings stay even though neither is solved, while the total lines stop
  // after the fluid column. Only the fluid layer table follows, with bare layer numbers, and the
  // last heading takes its label from mflbl.
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     3 ***",
      "",
      "     Time .......................................................  300.000      (s)",
      "",
      "                                        *** Well Summary ***",
      "",
      "                           Flow Rates (positive is injection)",
      "  Well               Fluid            Heat            Solute",
      "  No.               (kg/s)        (W)          (kg/s)",
      " ----------------------------------------------------------------------",
      " ----------------------------------------------------------------------",
      " Total - Production   0.000",
      "       - Injection    0.000",
      "",
      "                                Cumulative Production                      Cumulative Injection",
      "  Well               Fluid          Heat          Solute            Fluid          Heat          Solute",
      "  No.                 (kg)          (J)          (kg)              (kg)          (J)          (kg)",
      " ---------------------------------------------------------------------------------------------------------",
      " ---------------------------------------------------------------------------------------------------------",
      " Total - Production   0.000",
      "       - Injection                                                 0.000",
      "",
      "                    The following parameters are averages over the time step just completed",
      "  Well   Top Completion Layer    Well Datum        Well Head      Well Datum       Well Head          mass",
      "  No.        Cell Pressure        Pressure         Pressure       Temperature      Temperature         Fraction",
      "                (Pa)              (Pa)            (Pa)          (Deg.C)          (Deg.C)              (-)",
      ruler120,
      "",
      "",
      "          Current Fluid Production(-)/Injection(+) Rates per layer (kg/s)",
      "",
      " Layer                         Well Number",
      " No.",
      ruler120,
      "   2",
      "   1",
      "",
      ruler120,
      "",
  };
  EXPECT_EQ(owel(s), want);
  EXPECT_EQ(s.io.memory_text(Unit::Plot), "");
}

// Ten wells to a block; a cell is blank outside its well's completion interval.
TEST(WellSummary, ElevenWellsMakeTwoBlocksOfEachLayerTable) {
  auto t = summary_sim({3, 2, 2}, 11, true);
  Sim& s = t->s;
  for (int4 w = 1; w <= 11; ++w) {
    // Neighbouring wells are completed in different layers, so each row of a block alternates
    // between a value and a blank.
    const int4 k = w % 2 + 1;  // odd wells in layer 2, even ones in layer 1
    place(s, w, 1, 1, k, k, 10);
    for (int4 kk = 1; kk <= 2; ++kk) {
      // The whole part names the well and the decimal the layer, so a misplaced value gives itself
      // away: 3.20 is well 3 in layer 2. The layer outside the completion is filled too and must
      // not be printed.
      s.mcw.qflyr(layer(s, w, kk)) = w + 0.1 * kk;
      s.mcw.qhlyr(layer(s, w, kk)) = -w - 0.1 * kk;
    }
  }
  write5(s);
  const Lines lines = owel(s);
  const std::string ruler120 = " " + std::string(120, '-');
  // The second block repeats the headings and holds well 11 alone. That well is completed in layer
  // 2, so the row of layer 1 is just its number, without trailing blanks.
  const Lines fluid_blocks = {
      " Layer                         Well Number",
      " No.        1           2           3           4           5           6           7           8           9"
      "          10",
      ruler120,
      "   2      1.20                    3.20                    5.20                    7.20                    9.20",
      "   1                  2.10                    4.10                    6.10                    8.10             "
      "       10.1",
      "",
      " Layer                         Well Number",
      " No.       11",
      ruler120,
      "   2      11.2",
      "   1",
  };
  const auto at = std::find(lines.begin(), lines.end(),
                            "          Current Fluid Production(-)/Injection(+) Rates per layer (kg/s)");
  ASSERT_NE(at, lines.end());
  // The slice below starts after the title and the blank line under it. The length is checked
  // first, because moving an iterator past the end is undefined.
  ASSERT_GE(lines.end() - at, 2 + static_cast<long>(fluid_blocks.size()));
  EXPECT_EQ(Lines(at + 2, at + 2 + static_cast<long>(fluid_blocks.size())), fluid_blocks);

  const auto heat = std::find(lines.begin(), lines.end(),
                              "          Current Heat Production(-)/Injection(+) Rates per layer (W)");
  ASSERT_NE(heat, lines.end());
  ASSERT_GE(lines.end() - heat, 14);
  // Offsets count from the table's title: 2 to 6 are the first block, 7 is the blank line between
  // blocks, and 8 to 12 are the second block.
  EXPECT_EQ(heat[4], ruler120);
  EXPECT_EQ(heat[5], "   2     -1.20                   -3.20                   -5.20                   -7.20"
                     "                   -9.20");
  EXPECT_EQ(heat[8], " Layer                         Well Number");
  EXPECT_EQ(heat[9], " No.       11");
  EXPECT_EQ(heat[11], "   2     -11.2");
  EXPECT_EQ(heat[12], "   1");
  EXPECT_EQ(heat[13], "");
  // With no solute table to follow, the ruler that closes the summary comes right after the heat
  // table.
  EXPECT_EQ(heat[14], ruler120);
  // No solute table in a run without solute.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Rates per layer") != std::string::npos; }), 2);
}

// A well of method 11 on a Cartesian grid reports the time and cell pressure
// at the start of the step, in the line and in the plot record; on an r-z
// grid, and for other methods, those of the end.
struct StartOfStepCase {
  bool cylind;
  int4 method;
  // The expected line of averages: the well number, the pressure of its top completion cell and
  // the datum pressure.
  const char* line;
  // The expected plot record, whose second column is the time.
  const char* record;
};

// Takes the grid type and method as parameters, so one body covers the case that uses the start of
// the step and the two that do not.
class StartOfStep : public ::testing::TestWithParam<StartOfStepCase> {};

TEST_P(StartOfStep, TimeAndCellPressure) {
  const StartOfStepCase& c = GetParam();
  auto t = summary_sim({3, 2, 2}, 1);
  Sim& s = t->s;
  s.mcc.cylind = c.cylind;
  place(s, 1, 2, 1, 1, 2, c.method);
  // The completion covers layers 1 and 2, so layer 2 holds the cell whose pressure is reported.
  const int4 m = s.mcg.cellno(2, 1, 2);
  s.mcv.p(m) = 5000;
  // The change over the step is taken back to reach its start: 5000 - (-1500) = 6500. The time
  // goes back likewise, 300 - 100 = 200.
  s.mcv.dp(m) = -1500;
  s.mcv.den(m) = 998;
  s.mcw.qwm(1) = -1;
  s.mcw.pwkt(1) = 4000;
  write5(s);
  const Lines lines = owel(s);
  // The rulers of the rate and cumulative tables are shorter, so the first one of 120 dashes heads
  // the averages, and the line after it belongs to well 1.
  const auto ruler = std::find(lines.begin(), lines.end(), " " + std::string(120, '-'));
  ASSERT_NE(ruler, lines.end());
  ASSERT_NE(ruler + 1, lines.end());
  EXPECT_EQ(ruler[1], c.line);
  const Lines records = plot(s);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], c.record);
}

// The first case meets both conditions, a Cartesian grid and method 11. The other two change one
// of them each, and both fall back to 5000 and 300. The density column stays at 998 in all three.
INSTANTIATE_TEST_SUITE_P(
    WellSummary, StartOfStep,
    ::testing::Values(
        StartOfStepCase{false, 11, "   1           6500.               4000.",
                        "            1  2.0000E+02  4.0000E+03  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  9.9800E+02"},
        StartOfStepCase{true, 11, "   1           5000.               4000.",
                        "            1  3.0000E+02  4.0000E+03  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  9.9800E+02"},
        StartOfStepCase{false, 10, "   1           5000.               4000.",
                        "            1  3.0000E+02  4.0000E+03  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  9.9800E+02"}));

// Spells out the width of an empty column in the expected lines, where a long run of spaces would
// be hard to count.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The heat and solute columns hold their own quantity, each by its factor,
// and stay blank in a run without it; the plot record puts the conversion of
// 0 where the run has no heat and 0 where it has no solute.
struct CarriedCase {
  bool heat;
  bool solute;
  // Expected lines in the order in which they are checked: the well's rates, the production total,
  // the injection total, the cumulative amounts, the averages and the plot record.
  std::string rate, production, injection, cumulative, bore, record;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CarriedCase. A failure message then names the two flags instead of dumping the object.
void PrintTo(const CarriedCase& c, std::ostream* os) { *os << "heat " << c.heat << " solute " << c.solute; }

// Runs the same well through the four combinations of heat and solute.
class CarriedColumns : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(CarriedColumns, RateCumulativeAndBoreLines) {
  const CarriedCase& c = GetParam();
  auto t = summary_sim({3, 2, 2}, 1, c.heat, c.solute);
  Sim& s = t->s;
  auto& mcp = s.mcp;
  mcp.cnvmfi = 2, mcp.cnvmi = 3, mcp.cnvhfi = 5, mcp.cnvhei = 7, mcp.cnvpi = 1e-3, mcp.cnvt1i = 1.8, mcp.cnvt2i = 32;
  place(s, 1, 1, 1, 1, 2, 10);
  const int4 m = s.mcg.cellno(1, 1, 2);
  s.mcv.p(m) = 1e5;
  s.mcv.t(m) = 15;
  s.mcv.c(m) = 0.02;
  s.mcv.den(m) = 1000;
  auto& w = s.mcw;
  // Heat and solute values are set in every case, also when the run does not carry them. A blank
  // column therefore has to follow from the flags and not from a zero value.
  w.qwm(1) = -2, w.qhw(1) = -1e5, w.qsw(1) = -1e-3;
  w.pwkt(1) = 2e5, w.twkt(1) = 20, w.cwkt(1) = 0.06;
  w.wfpcum(1) = 100, w.wficum(1) = 10, w.whpcum(1) = 1e6, w.whicum(1) = 1e5, w.wspcum(1) = 0.5, w.wsicum(1) = 0.05;
  w.tqwfp = 2, w.tqwhp = 1e5, w.tqwsp = 1e-3, w.tqwfi = 0.25, w.tqwhi = 2e4, w.tqwsi = 2e-4;
  write5(s);
  const Lines lines = owel(s);
  // Returns the first line that begins with head. When there is none, the placeholder text makes
  // the comparison fail with a readable message and avoids dereferencing the end iterator.
  const auto at = [&lines](const std::string& head) {
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&head](const std::string& l) { return l.rfind(head, 0) == 0; });
    return it == lines.end() ? std::string("(missing)") : *it;
  };
  // The cumulative line of well 1 begins with the same characters. The rate table comes earlier,
  // so the first match is the right one.
  EXPECT_EQ(at("   1                 "), c.rate);
  // The printed value is part of the search text: 2 x 2 = 4.000 is the production rate, and the
  // cumulative total, which is not set here, cannot match it.
  EXPECT_EQ(at(" Total - Production   4.000"), c.production);
  // The cumulative table has a line with this beginning as well; again the rate table comes first.
  EXPECT_EQ(at("       - Injection   "), c.injection);
  EXPECT_EQ(at("   1                  300.0"), c.cumulative);
  EXPECT_EQ(at("   1           100.0"), c.bore);
  EXPECT_EQ(plot(s), Lines{c.record});
}

// An empty column keeps its width when something follows it, so the solute values stay in place
// without heat; at the end of a line it leaves no trailing blanks. In the plot records without
// heat both temperatures are 0 x 1.8 + 32 = 32, and without solute the fraction is 0.
INSTANTIATE_TEST_SUITE_P(
    WellSummary, CarriedColumns,
    ::testing::Values(
        CarriedCase{true, true,
                    "   1                 -4.000        -5.0000E+05    -2.0000E-03",
                    " Total - Production   4.000         5.0000E+05     2.0000E-03",
                    "       - Injection   0.5000         1.0000E+05     4.0000E-04",
                    "   1                  300.0        7.0000E+06     1.500            30.00        7.0000E+05    0.1500",
                    "   1           100.0               200.0" + blanks(30) + "68.0" + blanks(29) + "0.06000",
                    "            1  3.0000E+02  2.0000E+02  0.0000E+00  6.8000E+01  3.2000E+01  6.0000E-02  1.0000E+03"},
        CarriedCase{true, false,
                    "   1                 -4.000        -5.0000E+05",
                    " Total - Production   4.000         5.0000E+05",
                    "       - Injection   0.5000         1.0000E+05",
                    "   1                  300.0        7.0000E+06" + blanks(22) + "30.00        7.0000E+05",
                    "   1           100.0               200.0" + blanks(30) + "68.0",
                    "            1  3.0000E+02  2.0000E+02  0.0000E+00  6.8000E+01  3.2000E+01  0.0000E+00  1.0000E+03"},
        CarriedCase{false, true,
                    "   1                 -4.000" + blanks(23) + "-2.0000E-03",
                    " Total - Production   4.000" + blanks(24) + "2.0000E-03",
                    "       - Injection   0.5000" + blanks(24) + "4.0000E-04",
                    "   1                  300.0" + blanks(23) + "1.500" + blanks(12) + "30.00" + blanks(22) + "0.1500",
                    "   1           100.0               200.0" + blanks(63) + "0.06000",
                    "            1  3.0000E+02  2.0000E+02  0.0000E+00  3.2000E+01  3.2000E+01  6.0000E-02  1.0000E+03"},
        CarriedCase{false, false,
                    "   1                 -4.000",
                    " Total - Production   4.000",
                    "       - Injection   0.5000",
                    "   1                  300.0" + blanks(40) + "30.00",
                    "   1           100.0               200.0",
                    "            1  3.0000E+02  2.0000E+02  0.0000E+00  3.2000E+01  3.2000E+01  0.0000E+00  1.0000E+03"}),
    [](const ::testing::TestParamInfo<CarriedCase>& i) {
      // Builds names such as HeatNoSolute. GoogleTest requires the names of a suite to be unique
      // and allows only letters, digits and, in recent releases, underscores.
      return std::string(i.param.heat ? "Heat" : "NoHeat") + (i.param.solute ? "Solute" : "NoSolute");
    });

// A rate of magnitude 1e-8 already counts as flow, in either direction; the
// datum temperature shows only then.
TEST(WellSummary, LeastFlowShowsTheBoreColumns) {
  struct Row {
    real8 q;
    bool flowing;
  };
  // The limit belongs to the flowing side and applies to the magnitude: 1e-8 and -1e-8 count,
  // while 0.99e-8 of either sign and 0 do not.
  const Row rows[] = {{1e-8, true}, {-1e-8, true}, {0.99e-8, false}, {-0.99e-8, false}, {0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "q " << r.q);
    // Heat is switched on because the datum temperature is the column that tells the two outcomes
    // apart.
    auto t = summary_sim({3, 2, 2}, 1, true);
    Sim& s = t->s;
    place(s, 1, 1, 1, 1, 2, 10);
    s.mcv.p(s.mcg.cellno(1, 1, 2)) = 1000;
    s.mcw.pwkt(1) = 2000;
    s.mcw.twkt(1) = 20;
    s.mcw.qwm(1) = r.q;
    write5(s);
    const Lines lines = owel(s);
    // Both pressures print whether or not the well flows, so this beginning finds the line in
    // either case.
    const std::string datum = "   1           1000.               2000.";
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&datum](const std::string& l) { return l.rfind(datum, 0) == 0; });
    ASSERT_NE(it, lines.end());
    // The whole line is compared. Without flow it must end right after the datum pressure, with
    // neither a temperature nor trailing blanks.
    EXPECT_EQ(*it, r.flowing ? datum + blanks(30) + "20.0" : datum);
  }
}

// Only when the plot option is set.
TEST(WellSummary, NoPlotRecordsWithoutThePlotOption) {
  auto t = summary_sim({3, 2, 2}, 2);
  Sim& s = t->s;
  s.mcc.plttem = false;
  place(s, 1, 1, 1, 1, 2, 10);
  // Method 0 would also earn a plot record, as would method 10 of the first well, so the empty
  // unit is due to the option alone.
  place(s, 2, 3, 2, 1, 1, 0);
  write5(s);
  EXPECT_EQ(s.io.memory_text(Unit::Plot), "");
  // The printed summary does not depend on the plot option, which also shows that write5 did reach
  // the wells in this run.
  EXPECT_NE(s.io.memory_text(Unit::Owel).find("*** Well Summary ***"), std::string::npos);
}

}  // namespace
}  // namespace vorax::test
