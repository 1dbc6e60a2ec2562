/*
 * Drives the section readers of group 2 one after another on a single input and compares the
 * complete echo, the error output and the resulting node codes. The calls share one scratch input,
 * and each takes up where the one before stopped, so they must run in the order of the text. Two
 * regions lie off the grid on purpose: the test shows that such an error is flagged while reading
 * goes on to the last line. The codes at the end show how regions of different types add up in one
 * node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;

// Group 2 of a small Cartesian model with heat and solute, up to the
// boundary-condition cells of every type: the grid 3 x 2 x 2, three zones (one
// of them first listed off the grid, then again), and one region of each type
// plus a flux region below the grid. The echo was checked line by line
// against the record layouts.
constexpr const char* kInput =
    "F T T\n0. 10. 20.\n0. 10.\n0. 5.\n"
    "F\n4.4E-10\n0. 15. 0. 1000.\n0.05 1035.\n0.\n101325.\n0. 15.\n4182. 0.6 2.1E-4\n1.E-9 0.\n"
    "1 0. 10. 0. 10. 0. 5.\n2 100. 200. 0. 10. 0. 5.\n2 10. 20. 0. 10. 0. 5.\n3 0. 20. 0. 10. 5. 5.\nEND\n"
    "1.E-12 1.E-12 1.E-13 2.E-12 2.E-12 2.E-13 3.E-12 3.E-12 3.E-13\n0.2 0.25 0.3\n1.E-9 1.E-9 1.E-9\n"
    "2.E6 2.E6 2.E6\n2. 2. 2. 2.5 2.5 2.5 3. 3. 3.\n10. 1. 10. 1. 5. 0.5\n0. 0. 0.\n"
    "0. 0. 0. 10. 0. 5.\n100\nEND\n"
    "0. 20. 0. 10. 5. 5.\n300200\n0. 10. 0. 10. -50. -40.\n300200\nEND\n"
    "20. 20. 0. 10. 5. 5.\n300300\nEND\n"
    "10. 10. 0. 10. 5. 5.\n300700\nEND\n"
    "20. 20. 0. 10. 0. 0.\n100400\nEND\n"
    "0. 20. 0. 10. 0. 0.\n300040\nEND\n";

TEST(Read2Sections, SmallCartesianModelIsReadAndEchoedExactly) {
  auto t = sim_reading(kInput);
  Sim& s = t->s;
  // Both switches are needed before the first call: with them on, the input also carries 2.4.3,
  // 2.6, 2.7 and 2.10 to 2.12. Setting them later would leave those lines to be taken for other
  // records.
  s.mcc.heat = true;
  s.mcc.solute = true;
  Read2Work w;
  // read2_zones gets its six index arrays from the caller, so the test has to allocate them first.
  // One entry per node, 12 here, leaves room for the three zones.
  for (Array1<int4>* a : {&w.i1z, &w.i2z, &w.j1z, &w.j2z, &w.k1z, &w.k2z}) a->allocate(s.mcg.nxyz, 0);

  read2_grid(s);
  read2_fluid(s);
  // The zone list has no count and runs to its END line. The property records after it hold values
  // for all zones found, for instance nine numbers in 2.9.1 for three zones, so a miscounted zone
  // would shift everything that follows.
  read2_zones(s, w);
  // The cell records in the order of group 2.
  irewi(s, s.mcb.ibc, kBcSpecified, 101);
  // The second region, z from -50 to -40, lies below the grid. It is echoed like the first and
  // marks no node, and the flag it raises is the 102 passed in this call.
  irewi(s, s.mcb.ibc, kBcFlux, 102);
  // This region lies on nodes 9 and 12, which already carry the flux code in z. The two share one
  // digit: flux 2 and leakage 3 become 5.
  irewi(s, s.mcb.ibc, kBcLeakage, 103);
  irewi(s, s.mcb.ibc, kBcEvapotranspiration, 107);
  irewi(s, s.mcb.ibc, kBcAquiferInfluence, 104);
  irewi(s, s.mcb.ibc, kBcHeatConduction, 105);

  // The regions that fail are echoed too: zone 2 appears twice, first with x from 100 to 200, and
  // the flux list shows its region at z -50. The echo therefore tells what was read, not what was
  // accepted.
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
      "         1   0.00       10.0       0.00       10.0       0.00       5.00    ",
      "         2   100.       200.       0.00       10.0       0.00       5.00    ",
      "         2   10.0       20.0       0.00       10.0       0.00       5.00    ",
      "         3   0.00       20.0       0.00       10.0       5.00       5.00    ",
      "     (KXX(IPMZ),KYY(IPMZ),KZZ(IPMZ),IPMZ=1,NPMZ),[2.9.1]",
      "       1.0000E-12  1.0000E-12  1.0000E-13",
      "       2.0000E-12  2.0000E-12  2.0000E-13",
      "       3.0000E-12  3.0000E-12  3.0000E-13",
      "     (POROS(I),I=1,NPMZ),[2.9.2]",
      "   0.20000     0.25000     0.30000    ",
      "     (ABPM(I),I=1,NPMZ),[2.9.3]",
      "   1.00000E-09 1.00000E-09 1.00000E-09",
      "     (RCPPM(I),I=1,NPMZ),[2.10.1]",
      "   2.00000E+06 2.00000E+06 2.00000E+06",
      "     (KTHXPM(I),KTHYPM(I),KTHZPM(I)I=1,NPMZ),[2.10.2]",
      "        2.000       2.000       2.000    ",
      "        2.500       2.500       2.500    ",
      "        3.000       3.000       3.000    ",
      "     (ALPHL(I),ALPHT(I),I=1,NPMZ),[2.11]",
      "        10.00       1.000    ",
      "        10.00       1.000    ",
      "        5.000      0.5000    ",
      "     (DBKD(I),I=1,NPMZ),[2.12]",
      "    0.0000      0.0000      0.0000    ",
      "",
      "     ** Specified Value B.C. Cells ** (read echo,[2.14])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   0.000      0.000      0.000      10.00      0.000      5.000            100",
      "",
      "     ** Specified Flux B.C. Cells ** (read echo,[2.15])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   0.000      20.00      0.000      10.00      5.000      5.000         300200",
      "   0.000      10.00      0.000      10.00     -50.00     -40.00         300200",
      "",
      "     ** Aquifer and River Leakage B.C. Cells ** (read echo,[2.16.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   20.00      20.00      0.000      10.00      5.000      5.000         300300",
      "",
      "     ** Evapotranspiration B.C. Cells ** (read echo,[2.17.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   10.00      10.00      0.000      10.00      5.000      5.000         300700",
      "",
      "     ** Aquifer Influence Function B.C. Cells ** (read echo,[2.18.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   20.00      20.00      0.000      10.00      0.000      0.000         100400",
      "",
      "     ** Heat Conduction B.C. Cells ** (read echo,[2.19.1])",
      "                                   Region                              B.C. Code",
      "      X1         X2         Y1         Y2         Z1         Z2",
      " -----------------------------------------------------------------------------------------------",
      "   0.000      20.00      0.000      10.00      0.000      0.000         300040",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  // Only the zone error leaves a message here; the flux region off the grid shows up in the flags
  // alone.
  EXPECT_EQ(lines_of(s, Unit::Clog),
            std::vector<std::string>{"          INCIDX interpolation error in READ2 Porous media zones"});
  // The two literals join into one line, the six bounds of the rejected zone 2 record.
  EXPECT_EQ(lines_of(s, Unit::Out),
            std::vector<std::string>{"         100.0        200.0        0.000    "
                                     "    10.00        0.000        5.000    "});
  // The list goes by flag number, not by time: 138 comes from the zones, which were read before
  // the flux cells that raised 102.
  EXPECT_EQ(set_flags(s), (std::vector<int4>{102, 138}));
  EXPECT_TRUE(s.mcc.errexe);
  // Reaching the end despite both errors proves that neither cut the reading short.
  EXPECT_TRUE(s.scratch.at_end());

  // Flow x y z, heat x y z, solute x y z; node m = i + 3 (j - 1) + 6 (k - 1).
  const std::vector<int4> codes = {100004000, 4000,     400004000, 100004000, 4000,    400004000,
                                   102000000, 7000000,  5000000,   102000000, 7000000, 5000000};
  // An input code of six digits gives the direction first and the types for flow, heat and solute
  // last. So 300200 puts a 2 in flow z, 002000000, and 300040 puts a 4 in heat z, 000004000. Node
  // 7 has code 100, which gives 100000000, plus the flux: 102000000. Node 3 has 100400 and 300040,
  // hence 400004000.
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(s.mcb.ibc(m), codes[m - 1]) << "node " << m;
  // Three zones from four records: the repeated zone 2 is not counted twice.
  ASSERT_EQ(s.mcg.npmz, 3);
  // The bounds come from the second record of zone 2. Its x range 10 to 20 starts at node 2 and
  // ends at node 3 of x 0, 10, 20.
  EXPECT_EQ(s.mcg.i1z(2), 2);
  EXPECT_EQ(s.mcg.i2z(2), 3);
  EXPECT_EQ(s.mcp.w1, 0.05);
  // Record 2.11 holds pairs, so the value for zone 3 is the sixth number of "10. 1. 10. 1. 5.
  // 0.5".
  EXPECT_EQ(s.mcp.alpht(3), 0.5);
}

}  // namespace
}  // namespace vorax
