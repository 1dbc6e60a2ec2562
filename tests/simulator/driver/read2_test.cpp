/*
 * Runs read2 over a complete group 2 and checks that its parts join up: which records are asked
 * for, in what order, and what is left in the Sim. Each test makes a Sim from a text, sets by hand
 * the switches and counts that must be known beforehand, calls read2 once and inspects the echo,
 * the read position or the arrays. Text and counts have to agree, because records are taken in
 * sequence and a missing one would shift the rest. flow_only builds the short input of the later
 * tests, and after_zones cuts its echo down to the part that varies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/driver/read2.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;

// Group 2 of the tiny grid (3 x 2 x 2) with heat and solute: two wells listed
// as 2, 1 (well 2 uses the riser, so well 1 brings riser records too), one
// region of every boundary-condition type, two river segments (the second
// drawn backwards), a free surface with a water table, temperatures, the
// heat-conduction profile and mass fractions. The echo was checked line by
// line against the record layouts.
constexpr const char* kInput =
    // Grid, tilt and fluid.
    "F T T\n0. 10. 20.\n0. 10.\n0. 5.\n"
    "F\n4.4E-10\n0. 15. 0. 1000.\n0.05 1035.\n0.\n101325.\n0. 15.\n4182. 0.6 2.1E-4\n1.E-9 0.\n"
    // One zone and its properties.
    "1 0. 20. 0. 10. 0. 5.\nEND\n1.E-12 1.E-12 1.E-13\n0.2\n1.E-9\n2.E6\n2. 2. 2.\n10. 1.\n0.\n"
    // Wells 2 (riser) and 1, then the riser control.
    "2 15. 5. 0. 5. 0.2 40\n1.\n0.8\n100. 0.1 1.E-4 0.\n10. 1.E-6 2. 40. 15. 10.\n"
    "1 5. 5. 0. 5. 0.2 10\n0.5\n0.4\n50. 0.2 2.E-4 5.\n20. 2.E-6 3. 45. 16. 11.\nEND\n"
    "10 100. 0.001 0.001 0.5 0.1 1.E-5\n"
    // Specified value, flux, leakage cells and parameters, two river segments.
    "0. 0. 0. 10. 0. 0.\n100\nEND\n"
    "20. 20. 0. 0. 0. 0.\n100200\nEND\n"
    "20. 20. 0. 0. 5. 5.\n300300\nEND\n"
    "20. 20. 0. 0. 5. 5.\n1.E-12 1 1. 1 4. 1\nEND\n"
    "1. 1. 4. 4. 1.E-13 0.5 4.\n19. 9. 16. 1. 2.E-13 1. 4.5\nEND\n"
    // Evapotranspiration, aquifer influence, heat conduction.
    "10. 10. 0. 10. 5. 5.\n300700\nEND\n"
    "10. 10. 0. 10. 5. 5.\n5. 1 2. 1 0. 1\nEND\n"
    "10. 20. 10. 10. 0. 0.\n200400\nEND\n"
    "10. 20. 10. 10. 0. 0.\n0.5 1\nEND\n"
    "2\n1.E-12 1.E-9 0.001 0.2 10. 1000. 360.\n"
    "0. 10.\n0. 20. 0. 10. 0. 0.\n300040\nEND\n"
    "0. 20. 0. 10. 0. 0.\n1.E-6 1\nEND\n"
    "0. 20. 0. 10. 0. 0.\n2. 1\nEND\n"
    // Free surface with a water table, temperatures, profile, mass fractions.
    "T\nF\nT\n0. 20. 0. 10. 0. 5.\n4.5 1\nEND\n"
    "0. 20. 0. 10. 0. 5.\n20. 1\nEND\n"
    "2 0. 20. 10. 15.\n"
    "0. 20. 0. 10. 0. 5.\n0. 1\nEND\n"
    // Options.
    "0.5 0.5\n0.001 5\nT T T T T T\n111 T\n13\nF\nF\n";

TEST(Read2, WholeGroupIsReadAndEchoedExactly) {
  auto t = sim_reading(kInput);
  Sim& s = t->s;
  // heat and solute bring in 2.4.3, 2.6, 2.7, 2.10 to 2.12, the temperatures and the mass
  // fractions, which kInput carries and flow_only leaves out. They must be set before read2, or
  // the reader would take those lines for other records.
  s.mcc.heat = true;
  s.mcc.solute = true;
  // Both wells must be announced here. Their records may come in either order, since IWEL and not
  // the place in the list gives the index.
  s.mcw.nwel = 2;
  auto& mcb = s.mcb;
  // The counts work as switches here. A value of 1 is enough to have a section read, although the
  // specified-value region covers nodes 1 and 4 and the heat-conduction region covers six nodes,
  // and no flag results from the difference.
  mcb.nsbc = mcb.nfbc = mcb.nlbc = mcb.netbc = mcb.naifc = mcb.nhcbc = 1;
  // Gives the number of ZHCBC values, so the record "0. 10." has to hold two.
  mcb.nhcn = 2;
  read2(s);

  // The echo follows the reading order, so this list also fixes the order of the records. The IWEL
  // label is written once, ahead of well 2, while the labels 2.13.2 to 2.13.5 come again for well
  // 1. END lines leave no trace in it. The river heading, unlike the other headings with
  // asterisks, has no blank line before it.
  const std::vector<std::string> want = {
      "     UNIGRX,UNIGRY,UNIGRZ,[2.2A.1]",
      "         F    T    T",
      "     (X(I),I=1,NX),[2.2A.2B]",
      "    0.0000      10.000      20.000    ",
      "     Y(1),Y(NY),[2.2A.3A]",
      "    0.0000      10.000    ",
      "     Z(1),Z(NZ),[2.2A.4A]",
      "    0.0000      5.0000    ",
      "     TILT,[2.3.1]",
      "         F",
      "     BP,[2.4.1]",
      "   4.40000E-10",
      "     P0,T0,W0,DENF0,[2.4.2]",
      "    0.0000      15.000      0.0000      1000.0    ",
      "     W1,DENF1,[2.4.3]",
      "   5.00000E-02  1035.0    ",
      "     VISFAC,[2.4.4]",
      "       0.00    ",
      "     PAATM,[2.5.1]",
      "   1.01325E+05",
      "     P0H,T0H,[2.5.2]",
      "    0.0000      15.000    ",
      "     CPF,KTHF,BT,[2.6]",
      "    4182.0     0.60000     2.10000E-04",
      "     DM,DECLAM,[2.7]",
      "   1.00000E-09  0.0000    ",
      "     IPMZ,X1Z,X2Z,Y1Z,Y2Z,Z1Z,Z2Z,[2.8.1]",
      "         1   0.00       20.0       0.00       10.0       0.00       5.00    ",
      "     (KXX(IPMZ),KYY(IPMZ),KZZ(IPMZ),IPMZ=1,NPMZ),[2.9.1]",
      "       1.0000E-12  1.0000E-12  1.0000E-13",
      "     (POROS(I),I=1,NPMZ),[2.9.2]",
      "   0.20000    ",
      "     (ABPM(I),I=1,NPMZ),[2.9.3]",
      "   1.00000E-09",
      "     (RCPPM(I),I=1,NPMZ),[2.10.1]",
      "   2.00000E+06",
      "     (KTHXPM(I),KTHYPM(I),KTHZPM(I)I=1,NPMZ),[2.10.2]",
      "        2.000       2.000       2.000    ",
      "     (ALPHL(I),ALPHT(I),I=1,NPMZ),[2.11]",
      "        10.00       1.000    ",
      "     (DBKD(I),I=1,NPMZ),[2.12]",
      "    0.0000    ",
      "     IWEL,XW(IWEL),YW(IWEL),ZWB(IWEL),ZWT(IWEL),WBOD(IWEL),WQMETH(IWEL),[2.13.1]",
      "         2  15.0      5.00      0.00      5.00     0.200       40",
      "     (WCF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.2]",
      "        1.0    ",
      "     (WSF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.3]",
      "       0.80    ",
      "     WRISL(IWEL),WRID(IWEL),WRRUF(IWEL),WRANGL(IWEL),[2.13.4]",
      "        100.0      0.1000      1.0000E-04   0.000    ",
      "     HTCWR(IWEL),DTHAWR(IWEL),KTHAWR(IWEL),KTHWR(IWEL),TABWR(IWEL),TATWR(IWEL),[2.13.5]",
      "        10.00      1.0000E-06   2.000       40.00       15.00       10.00    ",
      "         1  5.00      5.00      0.00      5.00     0.200       10",
      "     (WCF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.2]",
      "       0.50    ",
      "     (WSF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.3]",
      "       0.40    ",
      "     WRISL(IWEL),WRID(IWEL),WRRUF(IWEL),WRANGL(IWEL),[2.13.4]",
      "        50.00      0.2000      2.0000E-04   5.000    ",
      "     HTCWR(IWEL),DTHAWR(IWEL),KTHAWR(IWEL),KTHWR(IWEL),TABWR(IWEL),TATWR(IWEL),[2.13.5]",
      "        20.00      2.0000E-06   3.000       45.00       16.00       11.00    ",
      "     MXITQW,TOLDPW,TOLFPW,TOLQW,DAMWRC,DZMIN,EPSWR,[2.13.7]",
      "        10   100.0      1.0000E-03  1.0000E-03  0.5000      0.1000      1.0000E-05",
      "",
      "     ** Specified Value B.C. Cells ** (read echo,[2.14])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   0.000      0.000      0.000      10.00      0.000      0.000            100",
      "",
      "     ** Specified Flux B.C. Cells ** (read echo,[2.15])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   20.00      20.00      0.000      0.000      0.000      0.000         100200",
      "",
      "     ** Aquifer and River Leakage B.C. Cells ** (read echo,[2.16.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   20.00      20.00      0.000      0.000      5.000      5.000         300300",
      "",
      "     ** Aquifer Leakage Parameters  **  (read echo,[2.16.2])",
      "                              Region                    m.c. - modification code",
      "       X1       X2       Y1       Y2       Z1       Z2",
      "               Aquitard            Thickness            Elevation of",
      "             Permeability        of Aquitard          Outer Boundary",
      "              (m ^2)     m.c.      (m )      m.c.        (m )        m.c.",
      " -----------------------------------------------------------------------------------------------",
      "",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        20.0       20.0       0.00       0.00       5.00       5.00    ",
      "            1.00000E-12     1      1.0000         1      4.0000         1",
      "     ** River Leakage Parameters **  (read echo[2.16.3])",
      "      XR0     YR0     XR1     YR1",
      "               KRBC       BBRBC       ZERBC",
      "    1.00       1.00       4.00       4.00    ",
      "            1.000E-13  0.500       4.00    ",
      "    19.0       9.00       16.0       1.00    ",
      "            2.000E-13   1.00       4.50    ",
      "",
      "     ** Evapotranspiration B.C. Cells ** (read echo,[2.17.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   10.00      10.00      0.000      10.00      5.000      5.000         300700",
      "",
      "     ** Evapotranspiration Parameters  **(read echo,[2.17.2])",
      "                              Region                    m.c. - modification code",
      "       X1       X2       Y1       Y2       Z1       Z2",
      "               Land Surface            Depth to",
      "             Elevation        Extinction",
      "              (m )     m.c.      (m )      m.c.",
      " -----------------------------------------------------------------------------------------------",
      "",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        10.0       10.0       0.00       10.0       5.00       5.00    ",
      "             5.0000         1      2.0000         1      0.0000         1",
      "",
      "     ** Aquifer Influence Function B.C. Cells ** (read echo,[2.18.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   10.00      20.00      10.00      10.00      0.000      0.000         200400",
      "",
      "     ** Aquifer Influence Functions ** (read echo,[2.18.2])",
      "                                   Region             Face Factor     Modification Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        10.0       20.0       10.0       10.0       0.00       0.00        0.5000         1",
      "     IAIF,[2.18.3]",
      "         2",
      "     KOAR,ABOAR,VISOAR,POROAR,BOAR,RIOAR,ANGOAR,[2.18.4B]",
      "   1.00000E-12 1.00000E-09 1.00000E-03 0.20000      10.000      1000.0      360.00    ",
      "     (ZHCBC(K),K=1,NHCN),[2.19.1]",
      "    0.0000      10.000    ",
      "",
      "     ** Heat Conduction B.C. Cells ** (read echo,[2.19.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   0.000      20.00      0.000      10.00      0.000      0.000         300040",
      "",
      "     ** Thermal Diffusivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.3])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2     UDTHHC          Modification Code",
      " -----------------------------------------------------------------------------------------------",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        0.00       20.0       0.00       10.0       0.00       0.00        1.0000E-06     1",
      "",
      "     ** Thermal Conductivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.4])",
      "                                   Region",
      "      X1         X2         Y1         Y2         Z1         Z2     UKHCBC          Modification Code",
      " -----------------------------------------------------------------------------------------------",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        0.00       20.0       0.00       10.0       0.00       0.00         2.000         1",
      "     FRESUR,[2.20]",
      "         T",
      "     ICHYDP,[2.21.1]",
      "         F",
      "     ICHWT,[2.21.2]",
      "         T",
      "",
      "     ** Aquifer Initial Conditions ** (read echo,[2.21.X])",
      "                                   Region          m.c. - modification code          B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2        W.T. Elev.         m.c.",
      " -----------------------------------------------------------------------------------------------",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        0.00       20.0       0.00       10.0       0.00       5.00         4.500         1",
      "",
      "     ** Aquifer Initial Conditions ** (read echo,[2.21.X])",
      "                                   Region          m.c. - modification code          B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2        Temperature        m.c.",
      " -----------------------------------------------------------------------------------------------",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        0.00       20.0       0.00       10.0       0.00       5.00         20.00         1",
      "     NZTPHC,(ZTHC(I),TVZHC(I),I=1,NZTPHC),[2.21.5]",
      "         2",
      "       0.00      20.0      10.0      15.0    ",
      "",
      "     ** Aquifer Initial Conditions ** (read echo,[2.21.X])",
      "                                   Region          m.c. - modification code          B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2        Mass Fraction      m.c.",
      " -----------------------------------------------------------------------------------------------",
      "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate",
      "        0.00       20.0       0.00       10.0       0.00       5.00         0.000         1",
      "     FDSMTH,FDTMTH,[2.22.1]",
      "   0.50000     0.50000    ",
      "     TOLDEN,MAXITN,[2.22.2]",
      "     1.0000E-03    5",
      "     PRTPMP,PRTFP,PRTIC,PRTBC,PRTSLM,PRTWEL,[2.23.1]",
      "         T    T    T    T    T    T",
      "     IPRPTC,PRTDV,[2.23.2]",
      "       111    T",
      "     ORENPR,[2.23.3]",
      "        13",
      "     PLTZON,[2.23.4]",
      "         F",
      "     PLTTEM,[2.23.5]",
      "         F",
  };
  // Comparing the whole list also fails on a line too many or out of place, so a section cannot
  // add output unnoticed.
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  // A matching echo does not prove that the input was used up; this does.
  EXPECT_TRUE(s.scratch.at_end());
  // No flag also means that the river cells were fit to take a river. When the segments are read,
  // the flow-z digit is 0 in nodes 7 and 12 and already 3, from the leakage cells, in node 9.
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_FALSE(s.mcc.errexi);
  EXPECT_FALSE(s.mcc.errexe);

  // Flow x y z, heat x y z, solute x y z; node m = i + 3 (j - 1) + 6 (k - 1).
  const std::vector<int4> codes = {100004000, 4000,    200004000, 100004000, 40004000, 40004000,
                                   3000000,   7000000, 3000000,   0,         7000000,  3000000};
  // Node 5 shows how regions combine. Code 200400 is direction 2 with type 4 for flow, 040000000,
  // and 300040 is direction 3 with type 4 for heat, 000004000; together they make 40004000. It is
  // written without its leading zero because that would turn the literal into an octal one. Node
  // 10 lies in no region and under no segment, so it stays 0.
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(mcb.ibc(m), codes[m - 1]) << "node " << m;
  // The first segment in cell 7; the second, drawn backwards, in cells 9 and
  // 12, on top of the leakage parameters of cell 9.
  const auto& mg2 = s.mg2;
  // The bed bottom picks the layer. Both segments have it at 3.5, from 4 - 0.5 and 4.5 - 1, which
  // is nearer to z = 5 than to z = 0, hence layer 2 and node numbers above 6.
  EXPECT_EQ(mg2.unrseg(7), 1);
  // The second segment runs from x 19 to 16, inside the last plan cell of x (15 to 20), and from y
  // 9 to 1, through both cells of y. It therefore counts once in node 3 + 0 + 6 = 9 and once in
  // node 3 + 3 + 6 = 12.
  EXPECT_EQ(mg2.unrseg(9), 1);
  EXPECT_EQ(mg2.unrseg(12), 1);
  // The segment stops at x 16, short of the edge at 15, so the neighbouring cell gets nothing.
  EXPECT_EQ(mg2.unrseg(8), 0);
  // The sum of two decimal fractions need not round the same way everywhere, so this check allows
  // a few units in the last place. The sums in the next two checks, 1 + 1 and 4 + 4.5, are exact
  // in binary and can use EXPECT_EQ.
  EXPECT_DOUBLE_EQ(mg2.uklb(9), 1e-12 + 2e-13);
  EXPECT_EQ(mg2.ubblb(9), 2.0);
  EXPECT_EQ(mg2.uzelb(9), 8.5);
  // Node 12 has no leakage parameters of its own, so this is the value of the segment alone, where
  // node 9 holds 4 + 4.5.
  EXPECT_EQ(mg2.uzelb(12), 4.5);

  const auto& mcw = s.mcw;
  ASSERT_EQ(mcw.nwel, 2);
  // Well 2, with method 40, is what turns this on; a run without wells leaves it false.
  EXPECT_TRUE(mcw.wrcalc);
  EXPECT_EQ(mcw.wqmeth(1), 10);
  EXPECT_EQ(mcw.wqmeth(2), 40);
  // Well 2 was listed first, so these two lines would come out swapped if the wells were stored in
  // the order of reading.
  EXPECT_EQ(mcw.xw(1), 5.0);
  EXPECT_EQ(mcw.xw(2), 15.0);
  EXPECT_EQ(mcw.wrisl(2), 100.0);
  EXPECT_EQ(mcw.tatwr(2), 10.0);
  // The riser records of well 1 hold 50 and 20 for these two values and are echoed as read, yet 0
  // is what remains, because method 10 does not use the riser. A record that is read is not always
  // kept.
  EXPECT_EQ(mcw.wrisl(1), 0.0);
  EXPECT_EQ(mcw.htcwr(1), 0.0);
  // One array serves all wells, indexed (IWEL-1)*NZ+L as the echoed label says. With NZ = 2, well
  // 1 starts at element 1 and well 2 at (2-1)*2+1 = 3. L runs to NZ-1, so there is one value for
  // each well, and elements 2 and 4 get none from the input.
  EXPECT_EQ(s.mg2.wcf(1), 0.5);
  EXPECT_EQ(s.mg2.wcf(3), 1.0);
  EXPECT_EQ(mcw.wsf(3), 0.8);
  EXPECT_EQ(mcw.epswr, 1e-5);

  // This value is what makes record 2.18.4B due; with IAIF 0 the reader goes straight on to the
  // next section.
  EXPECT_EQ(mcb.iaif, 2);
  EXPECT_EQ(mcb.angoar, 360.0);
  // Node 5 lies in the region of the factor record, where modification code 1 replaces the old
  // value by 0.5. Node 1 lies outside it and keeps 1.0, the factor where no record applies.
  EXPECT_EQ(mg2.uvaifc(5), 0.5);
  EXPECT_EQ(mg2.uvaifc(1), 1.0);
  EXPECT_EQ(mcb.zhcbc(2), 10.0);
  EXPECT_EQ(mcb.nztphc, 2);
  // NZTPHC counts pairs, not numbers: "2 0. 20. 10. 15." holds the points (0, 20) and (10, 15), so
  // the second TVZHC is 15.
  EXPECT_EQ(mcb.tvzhc(2), 15.0);
  EXPECT_TRUE(mcb.fresur);
  // ICHWT is read here, with FRESUR T and ICHYDP F. In flow_only, where the two are F and T,
  // record 2.21.3A comes in its place.
  EXPECT_TRUE(s.mcc.ichwt);
  // The water-table region spans the whole grid, so the last node is as good a sample as another;
  // the same holds for the temperature at node 1.
  EXPECT_EQ(mg2.hwt(12), 4.5);
  EXPECT_EQ(s.mcv.t(1), 20.0);
  EXPECT_EQ(s.mcc.iprptc, 111);
}

// Group 2 of the tiny grid for flow only, with `boundary` between the zones
// and the free surface.
std::string flow_only(const std::string& boundary) {
  // With heat and solute off, 15 lines come before the boundary text and eight after it: FRESUR,
  // ICHYDP, the initial pressure record, 2.22.1, 2.22.2, the print switches, ORENPR and PLTTEM. A
  // test below relies on these eight when it counts unread lines, so a line added at the end
  // changes its number. The boundary text must end each of its lines with a newline.
  return "F T T\n0. 10. 20.\n0. 10.\n0. 5.\n"
         "F\n4.4E-10\n0. 15. 0. 1000.\n0.\n101325.\n0. 15.\n"
         "1 0. 20. 0. 10. 0. 5.\nEND\n1.E-12 1.E-12 1.E-13\n0.2\n1.E-9\n" +
         boundary + "F\nT\n5. 0.\n0.5 0.5\n0.001 5\nF F F F F F\n12\nF\n";
}

// The record labels and heading titles in order, from the porous-media
// compressibility on.
std::vector<std::string> after_zones(const Sim& s) {
  // Stays empty if the 2.9.3 label is missing from the echo, so a run that stops too early fails
  // the comparison instead of passing with a shorter list.
  std::vector<std::string> got;
  bool on = false;
  for (const std::string& l : lines_of(s, Unit::Rde)) {
    // The switch is set before the line is tested for output, so this label is itself the first
    // entry of the result.
    if (l == "     (ABPM(I),I=1,NPMZ),[2.9.3]") on = true;
    // Record labels end in ']' and heading titles in ')', as in "(read echo,[2.18.1])". Column
    // heads, rules and values end otherwise and drop out. The size test protects back() from an
    // empty line, such as the one written ahead of a heading.
    if (on && l.size() > 5 && (l.back() == ']' || l.back() == ')')) got.push_back(l.substr(5));
  }
  return got;
}

// No count is set in this test, so it relies on a fresh Sim having none. The input has no line at
// all between the zone properties and FRESUR.
TEST(Read2, AllBoundaryCountsZeroReadNoneOfTheirRecordsAndAllocateNothing) {
  auto t = sim_reading(flow_only(""));
  Sim& s = t->s;
  read2(s);
  // Record 2.20 follows 2.9.3 directly, so neither labels nor headings of 2.13 to 2.19 are
  // written. With all six print switches F, 2.23.2 and 2.23.4 are absent as well.
  EXPECT_EQ(after_zones(s), (std::vector<std::string>{"(ABPM(I),I=1,NPMZ),[2.9.3]", "FRESUR,[2.20]",
                                                      "ICHYDP,[2.21.1]", "ZPINIT,PINIT,[2.21.3A]",
                                                      "FDSMTH,FDTMTH,[2.22.1]", "TOLDEN,MAXITN,[2.22.2]",
                                                      "PRTPMP,PRTFP,PRTIC,PRTBC,PRTSLM,PRTWEL,[2.23.1]",
                                                      "ORENPR,[2.23.3]", "PLTTEM,[2.23.5]"}));
  EXPECT_TRUE(s.scratch.at_end());
  auto& mg2 = s.mg2;
  // An array of a boundary type without cells stays unallocated instead of being filled with
  // zeros, so code that uses one has to check first. The list holds pointers because an
  // initializer list of arrays would copy them.
  for (const Array1<real8>* a : {&mg2.uklb, &mg2.ubblb, &mg2.uzelb, &mg2.ulsetb, &mg2.ubetb, &mg2.uxx, &mg2.uvaifc,
                                 &mg2.udthhc, &mg2.ukhcbc, &mg2.wcf, &s.mcb.zhcbc, &s.mcb.zthc, &s.mcw.xw})
    EXPECT_FALSE(a->allocated());
  // Checked apart from the loop because its elements are integers and the list above takes real
  // arrays only.
  EXPECT_FALSE(mg2.unrseg.allocated());
  // The exception: hwt is allocated even though FRESUR is F and the input gives no water table.
  EXPECT_TRUE(mg2.hwt.allocated());
  EXPECT_FALSE(s.mcw.wrcalc);
}

// A count alone does not make the heat-conduction records due; heat must be on too.
TEST(Read2, HeatConductionCellsWithoutHeatHaveNoRecords) {
  // The two END lines close the empty lists of aquifer-influence cells and factors, and the 0 is
  // IAIF. Nothing is supplied for heat conduction.
  auto t = sim_reading(flow_only("END\nEND\n0\n"));
  Sim& s = t->s;
  s.mcb.naifc = 1;
  // Both heat-conduction numbers are set while heat stays off. If ZHCBC were read all the same, it
  // would take the FRESUR line for its values.
  s.mcb.nhcbc = 1;
  s.mcb.nhcn = 2;
  read2(s);
  const std::vector<std::string> got = after_zones(s);
  // This has to end the test on failure, since begin() + 5 on a shorter vector is undefined.
  ASSERT_GE(got.size(), 5u);
  // Both headings are written although their lists are empty. IAIF is followed by FRESUR, so
  // neither a 2.18.4 record nor one of 2.19 comes between.
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 5),
            (std::vector<std::string>{"(ABPM(I),I=1,NPMZ),[2.9.3]",
                                      "** Aquifer Influence Function B.C. Cells ** (read echo,[2.18.1])",
                                      "** Aquifer Influence Functions ** (read echo,[2.18.2])", "IAIF,[2.18.3]",
                                      "FRESUR,[2.20]"}));
  EXPECT_TRUE(s.scratch.at_end());
  // nhcn is 2, so memory for two values could have been reserved; without heat it is not.
  EXPECT_FALSE(s.mcb.zhcbc.allocated());
}

// An error in a river segment ends the whole group, unlike a region off the grid, after which
// reading goes on.
TEST(Read2, ARiverOffTheGridLeavesTheRestOfTheGroupUnread) {
  // The first two END lines close the empty lists of leakage cells and leakage parameters. The
  // second segment ends at x 40, beyond the last node at 20. That leaves the third END and the
  // eight closing lines of flow_only unread, nine in all.
  auto t = sim_reading(flow_only("END\nEND\n1. 1. 4. 4. 1.E-13 0.5 4.\n1. 1. 40. 4. 1.E-13 0.5 4.\nEND\n"));
  Sim& s = t->s;
  // Rivers belong to the leakage section, so without this count the segments would not be read as
  // such.
  s.mcb.nlbc = 1;
  read2(s);
  EXPECT_EQ(set_flags(s), std::vector<int4>{kFlagRiverLocation});
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_EQ(lines_of(s, Unit::Clog),
            std::vector<std::string>{"          NINTRP interpolation error in READ2: River locations"});
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  // The size is unsigned, so with fewer than two lines the subtraction below would wrap round and
  // index far outside the vector.
  ASSERT_GE(rde.size(), 2u);
  // A segment is echoed in two lines, its end points and then its parameters. Finding the faulty
  // end points last but one shows that the segment was echoed in full and that nothing was written
  // after it.
  EXPECT_EQ(rde[rde.size() - 2], "    1.00       1.00       40.0       4.00    ");
  // Read up to the faulty segment: its END line and the free surface are not.
  EXPECT_EQ(s.scratch.copy().lines.size() - s.scratch.position(), 9u);
  // The first segment has marked its cell.
  EXPECT_EQ(s.mg2.unrseg(7), 1);
}

// The input is a complete group, so a reader that went on regardless would find lines to take and
// the checks would notice.
TEST(Read2, GroupOneWithoutNodesInSomeDirectionReadsNothing) {
  auto t = sim_reading(flow_only(""));
  Sim& s = t->s;
  // nxyz is set along with nz so that the total still agrees with the node counts; nx and ny keep
  // their values.
  s.mcg.nz = 0;
  s.mcg.nxyz = 0;
  read2(s);
  // Position 0 means that read2 returned before its first record, not merely after a failed one.
  EXPECT_EQ(s.scratch.position(), 0u);
  EXPECT_TRUE(lines_of(s, Unit::Rde).empty());
  // A good probe for an early return, since a normal run allocates hwt even when there is no free
  // surface.
  EXPECT_FALSE(s.mg2.hwt.allocated());
}

}  // namespace
}  // namespace vorax
