/*
 * Feeds read2_zones short text inputs on a tiny grid and checks the zone ranges, stored
 * properties, echo and error reports. sim_reading builds the simulator around the input, and
 * switches such as heat, solute or cylind must be set on it before read_zones runs. The box list
 * comes first and ends with END; the largest accepted zone number becomes npmz, which fixes how
 * many values the property records after it must hold. The scratch position afterwards shows
 * whether the right number of lines was consumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;
using test::TinyGrid;

// Allocates the work arrays as read2 does, then reads the zone records.
void read_zones(Sim& s) {
  Read2Work w;
  // Zone numbers index these arrays before the number of zones is known, so they are sized for
  // nxyz, the highest number with a place. The zero fill is what a number left out of the list
  // ends up with.
  for (Array1<int4>* a : {&w.i1z, &w.i2z, &w.j1z, &w.j2z, &w.k1z, &w.k2z}) a->allocate(s.mcg.nxyz, 0);
  read2_zones(s, w);
}

// First and last grid plane in x, y and z, counted from 1 with both ends included; 0 means no
// plane.
struct Ranges {
  int4 i1, i2, j1, j2, k1, k2;
  bool operator==(const Ranges&) const = default;
};

Ranges ranges(const Sim& s, int4 iz) {
  const auto& g = s.mcg;
  return {g.i1z(iz), g.i2z(iz), g.j1z(iz), g.j2z(iz), g.k1z(iz), g.k2z(iz)};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Ranges
// to be used in failure messages.
void PrintTo(const Ranges& r, std::ostream* os) {
  *os << r.i1 << ".." << r.i2 << ", " << r.j1 << ".." << r.j2 << ", " << r.k1 << ".." << r.k2;
}

const std::string kZoneIncidx = "          INCIDX interpolation error in READ2 Porous media zones";

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5.

TEST(Read2Zones, ZonesListedInAnyOrderAreStoredByNumber) {
  // The boxes come as 3, 1, 2, but the property records run by zone number, so 1e-12 belongs to
  // zone 1. Zone 2 has z from 5 to 5, a box of no thickness, which gives the single plane k = 2.
  auto t = sim_reading(
      "3 10 20 0 10 0 5\n"
      "1 0 10 0 10 0 5\n"
      "2 0 20 0 10 5 5\n"
      "END\n"
      "1e-12 1e-12 1e-13 2e-12 2e-12 2e-13 3e-12 3e-12 3e-13\n"
      "0.1 0.2 0.3\n"
      "1e-9 2e-9 3e-9\n");
  Sim& s = t->s;
  read_zones(s);
  ASSERT_EQ(s.mcg.npmz, 3);
  EXPECT_EQ(ranges(s, 1), (Ranges{1, 2, 1, 2, 1, 2}));
  EXPECT_EQ(ranges(s, 2), (Ranges{1, 3, 1, 2, 2, 2}));
  EXPECT_EQ(ranges(s, 3), (Ranges{2, 3, 1, 2, 1, 2}));
  const real8 kxx[] = {1e-12, 2e-12, 3e-12}, kzz[] = {1e-13, 2e-13, 3e-13};
  const real8 poros[] = {0.1, 0.2, 0.3}, abpm[] = {1e-9, 2e-9, 3e-9};
  for (int4 iz = 1; iz <= 3; ++iz) {
    EXPECT_EQ(s.mcp.kxx(iz), kxx[iz - 1]);
    EXPECT_EQ(s.mcp.kyy(iz), kxx[iz - 1]);
    EXPECT_EQ(s.mcp.kzz(iz), kzz[iz - 1]);
    EXPECT_EQ(s.mcp.poros(iz), poros[iz - 1]);
    EXPECT_EQ(s.mcp.abpm(iz), abpm[iz - 1]);
    // Heat and solute are off, so no record supplies these, yet they can be read for the three
    // zones and hold 0.
    EXPECT_EQ(s.mcp.alphl(iz), 0);
    EXPECT_EQ(s.mcp.dbkd(iz), 0);
    EXPECT_EQ(s.mcp.kthx(iz), 0);
  }
  const std::vector<std::string> want = {
      "     IPMZ,X1Z,X2Z,Y1Z,Y2Z,Z1Z,Z2Z,[2.8.1]",
      "         3   10.0       20.0       0.00       10.0       0.00       5.00    ",
      "         1   0.00       10.0       0.00       10.0       0.00       5.00    ",
      "         2   0.00       20.0       0.00       10.0       5.00       5.00    ",
      "     (KXX(IPMZ),KYY(IPMZ),KZZ(IPMZ),IPMZ=1,NPMZ),[2.9.1]",
      "       1.0000E-12  1.0000E-12  1.0000E-13",
      "       2.0000E-12  2.0000E-12  2.0000E-13",
      "       3.0000E-12  3.0000E-12  3.0000E-13",
      "     (POROS(I),I=1,NPMZ),[2.9.2]",
      "   0.10000     0.20000     0.30000    ",
      "     (ABPM(I),I=1,NPMZ),[2.9.3]",
      "   1.00000E-09 2.00000E-09 3.00000E-09",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  EXPECT_TRUE(set_flags(s).empty());
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Read2Zones, ALaterBoxOfTheSameZoneReplacesTheEarlier) {
  auto t = sim_reading("1 0 20 0 10 0 5\n1 10 20 10 10 5 5\nEND\n1 1 1\n0.2\n0\n");
  Sim& s = t->s;
  read_zones(s);
  ASSERT_EQ(s.mcg.npmz, 1);
  // The second box stands alone; a union of the two would have given 1..3, 1..2, 1..2.
  EXPECT_EQ(ranges(s, 1), (Ranges{2, 3, 2, 2, 2, 2}));
}

TEST(Read2Zones, BoxOffTheGridGivesTheLogLineListingLineAndFlag138) {
  auto t = sim_reading("1 100 200 0 10 0 5\nEND\n1 1 1\n0.2\n0\n");
  Sim& s = t->s;
  // The expected ranges follow from scaling the box by cnvl before the search: x starts at 30.48,
  // past the last plane at 20, while y = 10 becomes 3.048 and z = 5 becomes 1.524, both short of
  // plane 2. The listing line still shows the numbers as entered.
  s.mcp.cnvl = 0.3048;
  s.mcp.cnvli = 1 / 0.3048;
  read_zones(s);
  EXPECT_EQ(lines_of(s, Unit::Clog), std::vector<std::string>{kZoneIncidx});
  EXPECT_EQ(lines_of(s, Unit::Out), std::vector<std::string>{"         100.0        200.0        0.000    "
                                                               "    10.00        0.000        5.000    "});
  EXPECT_EQ(set_flags(s), std::vector<int4>{kFlagZoneLocation});
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.errexi);
  // The range of the missed direction is kept as the search gave it.
  EXPECT_EQ(ranges(s, 1), (Ranges{0, 0, 1, 1, 1, 1}));
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Read2Zones, ZoneNumbersWithoutAPlaceAreRefusedLikeBoxesOffTheGrid) {
  // nxyz = 12: zone numbers 0 and 13 have no place among the ranges.
  auto t = sim_reading("0 0 20 0 10 0 5\n13 0 20 0 10 0 5\n1 0 20 0 10 0 5\nEND\n1 1 1\n0.2\n0\n");
  Sim& s = t->s;
  read_zones(s);
  // The refused 13 does not raise npmz, so the property records hold values for one zone only.
  EXPECT_EQ(s.mcg.npmz, 1);
  EXPECT_EQ(ranges(s, 1), (Ranges{1, 3, 1, 2, 1, 2}));
  EXPECT_EQ(lines_of(s, Unit::Clog), (std::vector<std::string>{kZoneIncidx, kZoneIncidx}));
  EXPECT_EQ(lines_of(s, Unit::Out).size(), 2u);
  // Two refusals give two log lines and two listing lines, but the flag is listed once.
  EXPECT_EQ(set_flags(s), std::vector<int4>{kFlagZoneLocation});
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Read2Zones, AnUnlistedZoneNumberGetsRangesThatCoverNoPlane) {
  // Zone 3 raises npmz to 3, so the property records must carry values for zone 2 as well, though
  // no box names it.
  auto t = sim_reading("1 0 10 0 10 0 5\n3 10 20 0 10 0 5\nEND\n1 1 1 2 2 2 3 3 3\n0.1 0.2 0.3\n0 0 0\n");
  Sim& s = t->s;
  read_zones(s);
  ASSERT_EQ(s.mcg.npmz, 3);
  EXPECT_EQ(ranges(s, 2), (Ranges{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.mcp.kxx(2), 2);
  EXPECT_TRUE(set_flags(s).empty());
}

TEST(Read2Zones, AnEmptyListStillTakesOneLinePerPropertyRecord) {
  // With heat and solute on, seven property records are due: 2.9.1 to 2.9.3, 2.10.1, 2.10.2, 2.11
  // and 2.12. Each takes one blank line, so after END and these the position is 8, just before
  // NEXT.
  auto t = sim_reading("END\n\n\n\n\n\n\n\nNEXT\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcc.solute = true;
  read_zones(s);
  EXPECT_EQ(s.mcg.npmz, 0);
  EXPECT_TRUE(s.mcp.kxx.allocated());
  EXPECT_EQ(s.mcp.kxx.size(), 0);
  EXPECT_EQ(s.mcg.i1z.size(), 0);
  EXPECT_EQ(s.scratch.position(), 8u);
}

struct PresenceCase {
  const char* name;
  bool heat, solute;
  const char* properties;
  std::vector<std::string> labels;
};

class Read2ZonesPresence : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(Read2ZonesPresence, ReadsExactlyTheRecordsDue) {
  const PresenceCase& c = GetParam();
  auto t = sim_reading(std::string("1 0 20 0 10 0 5\n2 0 20 0 10 0 5\nEND\n") + c.properties);
  Sim& s = t->s;
  s.mcc.heat = c.heat;
  s.mcc.solute = c.solute;
  read_zones(s);
  std::vector<std::string> got;
  // Label lines end with a bracket; the cut drops their margin of five blanks.
  for (const std::string& l : lines_of(s, Unit::Rde))
    if (l.size() > 5 && l.back() == ']') got.push_back(l.substr(5));
  EXPECT_EQ(got, c.labels);
  EXPECT_TRUE(s.scratch.at_end());
}

// Heat alone brings 2.10.1 and 2.10.2, solute alone brings 2.12, and either one brings 2.11.
INSTANTIATE_TEST_SUITE_P(
    Cases, Read2ZonesPresence,
    ::testing::Values(
        PresenceCase{"flow_only", false, false, "1 1 1 2 2 2\n.1 .2\n0 0\n",
                     {"IPMZ,X1Z,X2Z,Y1Z,Y2Z,Z1Z,Z2Z,[2.8.1]", "(KXX(IPMZ),KYY(IPMZ),KZZ(IPMZ),IPMZ=1,NPMZ),[2.9.1]",
                      "(POROS(I),I=1,NPMZ),[2.9.2]", "(ABPM(I),I=1,NPMZ),[2.9.3]"}},
        PresenceCase{"heat", true, false, "1 1 1 2 2 2\n.1 .2\n0 0\n2e6 2e6\n2 2 2 3 3 3\n10 1 20 2\n",
                     {"IPMZ,X1Z,X2Z,Y1Z,Y2Z,Z1Z,Z2Z,[2.8.1]", "(KXX(IPMZ),KYY(IPMZ),KZZ(IPMZ),IPMZ=1,NPMZ),[2.9.1]",
                      "(POROS(I),I=1,NPMZ),[2.9.2]", "(ABPM(I),I=1,NPMZ),[2.9.3]", "(RCPPM(I),I=1,NPMZ),[2.10.1]",
                      "(KTHXPM(I),KTHYPM(I),KTHZPM(I)I=1,NPMZ),[2.10.2]", "(ALPHL(I),ALPHT(I),I=1,NPMZ),[2.11]"}},
        PresenceCase{"solute", false, true, "1 1 1 2 2 2\n.1 .2\n0 0\n10 1 20 2\n0.5 0.6\n",
                     {"IPMZ,X1Z,X2Z,Y1Z,Y2Z,Z1Z,Z2Z,[2.8.1]", "(KXX(IPMZ),KYY(IPMZ),KZZ(IPMZ),IPMZ=1,NPMZ),[2.9.1]",
                      "(POROS(I),I=1,NPMZ),[2.9.2]", "(ABPM(I),I=1,NPMZ),[2.9.3]",
                      "(ALPHL(I),ALPHT(I),I=1,NPMZ),[2.11]", "(DBKD(I),I=1,NPMZ),[2.12]"}}),
    [](const ::testing::TestParamInfo<PresenceCase>& i) { return std::string(i.param.name); });

TEST(Read2Zones, HeatAndSolutePropertiesAreStoredZoneAfterZone) {
  auto t = sim_reading(
      "1 0 20 0 10 0 5\n2 0 20 0 10 0 5\nEND\n"
      "1 1 1 2 2 2\n.1 .2\n0 0\n2e6 3e6\n2 2.5 3 4 4.5 5\n10 1 20 2\n0.5 0.6\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcc.solute = true;
  read_zones(s);
  EXPECT_EQ(s.mcp.rcppm(2), 3e6);
  EXPECT_EQ(s.mcp.kthxpm(1), 2);
  EXPECT_EQ(s.mcp.kthypm(1), 2.5);
  EXPECT_EQ(s.mcp.kthzpm(1), 3);
  EXPECT_EQ(s.mcp.kthxpm(2), 4);
  EXPECT_EQ(s.mcp.kthzpm(2), 5);
  EXPECT_EQ(s.mcp.alphl(1), 10);
  EXPECT_EQ(s.mcp.alpht(1), 1);
  EXPECT_EQ(s.mcp.alphl(2), 20);
  EXPECT_EQ(s.mcp.alpht(2), 2);
  EXPECT_EQ(s.mcp.dbkd(2), 0.6);
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[13], "        2.000       2.500       3.000    ");
  EXPECT_EQ(lines[16], "        10.00       1.000    ");
}

TEST(Read2Zones, CylindricalGridIgnoresYAndZeroesTheYProperties) {
  // The y limits 500 to 600 lie far off the grid, but with cylind set they are not searched and j
  // is 1..1. The y values 5e-12 and 2.5 still stand in the input to keep the columns in step, and
  // are stored and echoed as 0.
  auto t = sim_reading("1 0 20 500 600 0 5\nEND\n1e-12 5e-12 1e-13\n0.2\n0\n2e6\n2 2.5 3\n10 1\n",
                       TinyGrid{3, 1, 2});
  Sim& s = t->s;
  s.mcc.cylind = true;
  s.mcc.heat = true;
  read_zones(s);
  EXPECT_EQ(ranges(s, 1), (Ranges{1, 3, 1, 1, 1, 2}));
  EXPECT_EQ(s.mcp.kyy(1), 0);
  EXPECT_EQ(s.mcp.kthypm(1), 0);
  const std::vector<std::string> lines = lines_of(s, Unit::Rde);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[3], "       1.0000E-12   0.000      1.0000E-13");
  EXPECT_EQ(lines[11], "        2.000       0.000       3.000    ");
  EXPECT_TRUE(set_flags(s).empty());
}

}  // namespace
}  // namespace vorax
