/*
 * Checks the balance text that write5 puts on Unit::Obal against totals set by hand. Step and
 * cumulative sums go into mcv and mcw and conversion factors into mcp; write5 turns them into
 * rates, amounts and net inflows, and the tests read the unit back as lines or raw text. The
 * Balance fixture gives each kind of quantity a different factor, so a value printed with the
 * wrong one comes out as another number. The last test builds its own Sim and varies just the step
 * length.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

constexpr real8 kNoChange = 1e30;
// A fractional residual too large for its fields.
constexpr real8 kTooLarge = 1e99;

// Step 1 of 4 s in which only the balance is due. Rates are amounts x 3 / 4,
// masses print x 2, heat rates x 5 / 4, heat x 7, volumes x 0.5.
struct Balance : ::testing::Test {
  // Declared before s, which is initialised from it and stays valid as long as t owns the Sim.
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Balance() {
    open_memory_units(s);
    auto& mcc = s.mcc;
    s.mcch.mflbl = "mass";
    s.mcv.itime = 1;
    s.mcv.time = 86400;
    // Rates divide by this length and not by the time of 86400, which shows in the heading.
    s.mcv.deltim = 4;
    mcc.timchg = kNoChange;
    for (real8* next : {&mcc.timprslm, &mcc.timprptc, &mcc.timprdv, &mcc.timprgfb, &mcc.timprbcf, &mcc.timprwel,
                        &mcc.timprkd, &mcc.timprvel, &mcc.timprpmap, &mcc.timprvmap, &mcc.timprcpd})
      *next = kNoChange;
    // The negative interval makes the balance due at this step, although timprgfb has just been
    // put out of reach.
    mcc.prigfb = -1;
    auto& mcp = s.mcp;
    // Mass has one factor for the rate column and another for the amount column, and fluid and
    // solute share both: 100 prints as 100 x 3 / 4 = 75 kg/s and 100 x 2 = 200 kg.
    mcp.cnvmfi = 3;
    mcp.cnvmi = 2;
    // Heat is split in the same way: 8 prints as 8 x 5 / 4 = 10 W and 8 x 7 = 56 J.
    mcp.cnvhfi = 5;
    mcp.cnvhei = 7;
    mcp.cnvl3i = 0.5;
  }
  // To be called after write5, as it reads what the unit holds at that moment.
  Lines balance() { return memory_lines(s, Unit::Obal); }
};

TEST_F(Balance, FlowOnlyRunWithFractionsTooLargeForTheirFields) {
  auto& v = s.mcv;
  // The residual is change minus inflow plus outflow, 59 - 100 + 40 = -1, and prints as -0.75 kg/s
  // and -2 kg. The fraction is a field of its own, so it can be given a value that does not follow
  // from these.
  v.stotfi = 100, v.stotfp = 40, v.dfir = 59, v.sfres = -1, v.sfresf = kTooLarge;
  // Step totals by boundary condition are already net and print as amounts without a rate. The
  // well term is one of them: 66 x 2 = 132 kg.
  v.stfsbc = 10, v.stffbc = -20, v.stflbc = 5, v.stfetb = -1, v.stfaif = 0.5, v.stfwel = 66;
  // The cumulative change is the difference of two states, 5000 - 4410 = 590, printed as 1180 kg.
  // The volume has its own factor: 5 x 0.5 = 2.5 m^3.
  v.totfi = 1000, v.totfp = 400, v.fir = 5000, v.fir0 = 4410, v.firv = 5, v.tfres = -10, v.tfresf = kTooLarge;
  v.tcfsbc = 100, v.tcffbc = -200, v.tcflbc = 50, v.tcfetb = -10, v.tcfaif = 5;
  // Unlike the step line, the cumulative well line is worked out from two totals: (30 - 80) x 2 =
  // -100 kg.
  s.mcw.totwfi = 30, s.mcw.totwfp = 80;  // production wells: a negative net inflow
  write5(s);
  // The fraction fields differ in width, so the oversized value gives 8 stars in the step part and
  // 12 in the cumulative part, where they follow the dots without a gap. Since the whole unit is
  // compared, a stray heat or solute line would fail the test too.
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "",
      "                                        *** Global Flow Balance Summary ***",
      "                         Current Time Step                         Rates                  Amounts",
      "",
      " Fluid inflow ...............................................  7.500000E+01  (kg/s)     2.000000E+02  (kg)",
      " Fluid outflow ..............................................  3.000000E+01  (kg/s)     8.000000E+01  (kg)",
      " Change in fluid in region ..................................  4.425000E+01  (kg/s)     1.180000E+02  (kg)",
      " Residual imbalance ......................................... -7.500000E-01  (kg/s)    -2.000000E+00  (kg)",
      " Fractional imbalance .......................................                            ********",
      "",
      "                                                                 Amounts",
      "",
      " Step total specified pressure b.c. fluid net inflow ........  2.000000E+01  (kg)",
      " Step total flux b.c. fluid net inflow ...................... -4.000000E+01  (kg)",
      " Step total leakage b.c. fluid net inflow ...................  1.000000E+01  (kg)",
      " Step total evapotranspiration b.c. fluid net inflow ........ -2.000000E+00  (kg)",
      " Step total aquifer influence fluid net inflow ..............  1.000000E+00  (kg)",
      " Step total well fluid net inflow ...........................  1.320000E+02  (kg)",
      "",
      "",
      "               Cumulative Summary",
      "                                                                 Amounts",
      "",
      " Fluid inflow ...............................................  2.000000E+03  (kg)",
      " Fluid outflow ..............................................  8.000000E+02  (kg)",
      " Change in fluid in region ..................................  1.180000E+03  (kg)",
      " Fluid in region ............................................  1.000000E+04  (kg)",
      " Fluid volume in region .....................................  2.500000E+00  (m^3)",
      " Residual imbalance ......................................... -2.000000E+01  (kg)",
      " Fractional imbalance .......................................************",
      "",
      " Cumulative specified pressure b.c. fluid net inflow ........  2.000000E+02  (kg)",
      " Cumulative flux b.c. fluid net inflow ...................... -4.000000E+02  (kg)",
      " Cumulative leakage b.c. fluid net inflow ...................  1.000000E+02  (kg)",
      " Cumulative evapotranspiration b.c. fluid net inflow ........ -2.000000E+01  (kg)",
      " Cumulative aquifer influence fluid net inflow ..............  1.000000E+01  (kg)",
      " Cumulative well fluid net inflow ........................... -1.000000E+02  (kg)",
      "",
  };
  EXPECT_EQ(balance(), want);
}

TEST_F(Balance, HeatAndSoluteWithDecay) {
  // Adds heat and solute blocks after the fluid ones, in the step part and the cumulative part
  // alike. The fluid totals are not set here and print as zeros, the fraction as 0.0000.
  s.mcc.heat = s.mcc.solute = true;
  // Nonzero, so that the lines for the decayed amount appear.
  s.mcp.declam = 1e-6;
  auto& v = s.mcv;
  // The step residual is 3.6 - 8 + 4 = -0.4, shown as -0.5 W and -2.8 J. The fraction, -0.4 / 8 =
  // -0.05, is printed without any factor.
  v.stothi = 8, v.stothp = 4, v.dehir = 3.6, v.shres = -0.4, v.shresf = -0.05;
  // Decay counts as a loss in the residual: 0.5 - 2 + 1 + 0.25 = -0.25. Its own line has an
  // amount, 0.25 x 2 = 0.5 kg, but no rate. The fraction is positive against a negative residual,
  // which shows that ssresf is printed as it stands and not worked out from the totals.
  v.stotsi = 2, v.stotsp = 1, v.dsir = 0.5, v.sdecay = 0.25, v.ssres = -0.25, v.ssresf = 0.125;
  // Different values make a swapped pair of terms visible: 1 to 6 print as 7 to 42 J, and the well
  // term -7 as -49 J.
  v.sthsbc = 1, v.sthfbc = 2, v.sthlbc = 3, v.sthetb = 4, v.sthaif = 5, v.sthhcb = 6, v.sthwel = -7;
  v.stssbc = 0.1, v.stsfbc = 0.2, v.stslbc = 0.3, v.stsetb = 0.4, v.stsaif = 0.5, v.stswel = -0.6;
  // The change prints as (136 - 100) x 7 = 252 J, while the heat in the region uses the end state
  // alone: 136 x 7 = 952 J.
  v.tothi = 80, v.tothp = 40, v.ehir = 136, v.ehir0 = 100, v.thres = -4, v.thresf = -0.05;
  // The cumulative residual includes the decayed 2.5 as well: 15 - 10 - 20 + 10 + 2.5 = -2.5,
  // printed as -5 kg.
  v.totsi = 20, v.totsp = 10, v.sir = 15, v.sir0 = 10, v.totsd = 2.5, v.tsres = -2.5, v.tsresf = -0.125;
  v.tchsbc = 10, v.tchfbc = 20, v.tchlbc = 30, v.tchetb = 40, v.tchaif = 50, v.tchhcb = 60;
  v.tcssbc = 1, v.tcsfbc = 2, v.tcslbc = 3, v.tcsetb = 4, v.tcsaif = 5;
  auto& w = s.mcw;
  // Inflow and production again come as separate totals: heat (3 - 9) x 7 = -42 J, solute (1 - 4)
  // x 2 = -6 kg.
  w.totwhi = 3, w.totwhp = 9, w.totwsi = 1, w.totwsp = 4;
  write5(s);
  // Spacing is part of the expected text. On heat lines the amounts stand further left because (W)
  // is shorter than (kg/s), and the cumulative solute residual has no blank before its dots, while
  // the fluid and heat ones do.
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "",
      "                                        *** Global Flow Balance Summary ***",
      "                         Current Time Step                         Rates                  Amounts",
      "",
      " Fluid inflow ...............................................  0.000000E+00  (kg/s)     0.000000E+00  (kg)",
      " Fluid outflow ..............................................  0.000000E+00  (kg/s)     0.000000E+00  (kg)",
      " Change in fluid in region ..................................  0.000000E+00  (kg/s)     0.000000E+00  (kg)",
      " Residual imbalance .........................................  0.000000E+00  (kg/s)     0.000000E+00  (kg)",
      " Fractional imbalance .......................................                              0.0000",
      "",
      " Heat inflow ................................................  1.000000E+01  (W)     5.600000E+01  (J)",
      " Heat outflow ...............................................  5.000000E+00  (W)     2.800000E+01  (J)",
      " Change in heat in region ...................................  4.500000E+00  (W)     2.520000E+01  (J)",
      " Residual imbalance ......................................... -5.000000E-01  (W)    -2.800000E+00  (J)",
      " Fractional imbalance .......................................                             -0.0500",
      "",
      " Solute inflow ..............................................  1.500000E+00  (kg/s)     4.000000E+00  (kg)",
      " Solute outflow .............................................  7.500000E-01  (kg/s)     2.000000E+00  (kg)",
      " Change in solute in region .................................  3.750000E-01  (kg/s)     1.000000E+00  (kg)",
      " Solute amount decayed ......................................                           5.000000E-01  (kg)",
      " Residual imbalance ......................................... -1.875000E-01  (kg/s)    -5.000000E-01  (kg)",
      " Fractional imbalance .......................................                              0.1250",
      "",
      "                                                                 Amounts",
      "",
      " Step total specified pressure b.c. fluid net inflow ........  0.000000E+00  (kg)",
      " Step total flux b.c. fluid net inflow ......................  0.000000E+00  (kg)",
      " Step total leakage b.c. fluid net inflow ...................  0.000000E+00  (kg)",
      " Step total evapotranspiration b.c. fluid net inflow ........  0.000000E+00  (kg)",
      " Step total aquifer influence fluid net inflow ..............  0.000000E+00  (kg)",
      " Step total well fluid net inflow ...........................  0.000000E+00  (kg)",
      "",
      "",
      " Step total specified or associated temperature b.c.",
      "      heat net inflow........................................  7.000000E+00  (J)",
      " Step total flux b.c. heat net inflow .......................  1.400000E+01  (J)",
      " Step total leakage b.c. heat net inflow ....................  2.100000E+01  (J)",
      " Step total evapotranspiration b.c. heat net inflow .........  2.800000E+01  (J)",
      " Step total aquifer influence heat net inflow ...............  3.500000E+01  (J)",
      " Step total heat conduction b.c. heat net inflow ............  4.200000E+01  (J)",
      " Step total well heat net inflow ............................ -4.900000E+01  (J)",
      "",
      "",
      " Step total specified or associated concentration b.c.",
      "      solute net inflow......................................  2.000000E-01  (kg)",
      " Step total flux b.c. solute net inflow .....................  4.000000E-01  (kg)",
      " Step total leakage b.c. solute net inflow ..................  6.000000E-01  (kg)",
      " Step total evapotranspiration b.c. solute net inflow .......  8.000000E-01  (kg)",
      " Step total aquifer influence solute net inflow .............  1.000000E+00  (kg)",
      " Step total well solute net inflow .......................... -1.200000E+00  (kg)",
      "",
      "",
      "               Cumulative Summary",
      "                                                                 Amounts",
      "",
      " Fluid inflow ...............................................  0.000000E+00  (kg)",
      " Fluid outflow ..............................................  0.000000E+00  (kg)",
      " Change in fluid in region ..................................  0.000000E+00  (kg)",
      " Fluid in region ............................................  0.000000E+00  (kg)",
      " Fluid volume in region .....................................  0.000000E+00  (m^3)",
      " Residual imbalance .........................................  0.000000E+00  (kg)",
      " Fractional imbalance .......................................      0.0000",
      "",
      " Heat inflow ................................................  5.600000E+02  (J)",
      " Heat outflow ...............................................  2.800000E+02  (J)",
      " Change in heat in region ...................................  2.520000E+02  (J)",
      " Heat in region .............................................  9.520000E+02  (J)",
      " Residual imbalance ......................................... -2.800000E+01  (J)",
      " Fractional imbalance .......................................     -0.0500",
      "",
      " Solute inflow ..............................................  4.000000E+01  (kg)",
      " Solute outflow .............................................  2.000000E+01  (kg)",
      " Change in solute in region .................................  1.000000E+01  (kg)",
      " Solute in region ...........................................  3.000000E+01  (kg)",
      " Solute amount decayed ......................................  5.000000E+00  (kg)",
      " Residual imbalance.......................................... -5.000000E+00  (kg)",
      " Fractional imbalance .......................................     -0.1250",
      "",
      " Cumulative specified pressure b.c. fluid net inflow ........  0.000000E+00  (kg)",
      " Cumulative flux b.c. fluid net inflow ......................  0.000000E+00  (kg)",
      " Cumulative leakage b.c. fluid net inflow ...................  0.000000E+00  (kg)",
      " Cumulative evapotranspiration b.c. fluid net inflow ........  0.000000E+00  (kg)",
      " Cumulative aquifer influence fluid net inflow ..............  0.000000E+00  (kg)",
      " Cumulative well fluid net inflow ...........................  0.000000E+00  (kg)",
      "",
      "",
      " Cumulative specified or associated temperature b.c.",
      "      heat net inflow........................................  7.000000E+01  (J)",
      " Cumulative flux b.c. heat net inflow .......................  1.400000E+02  (J)",
      " Cumulative leakage b.c. heat net inflow ....................  2.100000E+02  (J)",
      " Cumulative evapotranspiration b.c. heat net inflow .........  2.800000E+02  (J)",
      " Cumulative aquifer influence heat net inflow ...............  3.500000E+02  (J)",
      " Cumulative heat conduction b.c. heat net inflow ............  4.200000E+02  (J)",
      " Cumulative well heat net inflow ............................ -4.200000E+01  (J)",
      "",
      "",
      " Cumulative specified or associated concentration b.c.",
      "      solute net inflow......................................  2.000000E+00  (kg)",
      " Cumulative flux b.c. solute net inflow .....................  4.000000E+00  (kg)",
      " Cumulative leakage b.c. solute net inflow ..................  6.000000E+00  (kg)",
      " Cumulative evapotranspiration b.c. solute net inflow .......  8.000000E+00  (kg)",
      " Cumulative aquifer influence solute net inflow .............  1.000000E+01  (kg)",
      " Cumulative well solute net inflow .......................... -6.000000E+00  (kg)",
      "",
  };
  EXPECT_EQ(balance(), want);
}

TEST_F(Balance, WithoutDecayNoDecayedLines) {
  s.mcc.solute = true;
  s.mcp.declam = 0;
  // A decayed amount is present, so the missing lines are seen to depend on declam and not on
  // sdecay.
  s.mcv.sdecay = 1;
  write5(s);
  const std::string text = s.io.memory_text(Unit::Obal);
  EXPECT_EQ(text.find("Solute amount decayed"), std::string::npos);
  // Shows that the solute part was written at all; on an empty unit the search above would pass as
  // well.
  EXPECT_NE(text.find(" Solute in region ......"), std::string::npos);
}

TEST(BalanceRates, HalfTheStepLengthTwiceTheRate) {
  // Both runs take in the same 100, with the conversion factors left as make_tiny_sim sets them.
  // The rate goes from 100 / 4 = 25 to 100 / 2 = 50, while the amount stays at 100.
  for (real8 dt : {4.0, 2.0}) {
    auto t2 = make_tiny_sim();
    Sim& s2 = t2->s;
    open_memory_units(s2);
    s2.mcc.timchg = kNoChange;
    s2.mcc.prigfb = -1;
    s2.mcv.itime = 1;
    s2.mcv.deltim = dt;
    s2.mcv.stotfi = 100;
    write5(s2);
    const Lines got = memory_lines(s2, Unit::Obal);
    // Ends the test here when the output is too short, before got[9] is read beyond the end.
    ASSERT_GE(got.size(), 10u);
    // Five blank lines and four heading lines come before the fluid inflow line, which puts it at
    // index 9. Its first 61 characters are the label and dots, so the rest starts with the rate
    // field.
    EXPECT_EQ(got[9].substr(61), dt == 4 ? "  2.500000E+01  (kg/s)     1.000000E+02  (kg)"
                                         : "  5.000000E+01  (kg/s)     1.000000E+02  (kg)");
  }
}

}  // namespace
}  // namespace vorax::test
