/*
 * Pins the state of a newly built Sim before any stage has run: starting scalars, array bounds,
 * the enthalpy tables, the reduced-row positions and the label texts. Those tests share the
 * FreshSim fixture, which builds a new Sim for each of them. Arrays are indexed from 1, and a
 * table may have more slots than entries in use. The tests of the constants and of the cell
 * numbering need no Sim. Values are compared exactly, so a changed digit in a stored literal shows
 * up here.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "simulator/model/machine_constants.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"

namespace vorax {
namespace {

// The streams are declared before the Sim because members are constructed in that order and the
// Terminal is built from them.
struct FreshSim : ::testing::Test {
  std::istringstream in;
  std::ostringstream out;
  Sim s{Terminal{in, out}};
};

TEST_F(FreshSim, ScalarInitialValues) {
  EXPECT_EQ(s.mcc.eps, 1e-5);
  EXPECT_EQ(s.mcc.epsfs, 1e-5);
  EXPECT_TRUE(s.mcc.savldo);
  EXPECT_EQ(s.mcg.thetxz, 90);
  EXPECT_EQ(s.mcg.thetyz, 90);
  EXPECT_EQ(s.mcg.thetzz, 0);
  // Fewer than the 32 slots of tehst and ehst; the slots after the 29th hold zeros and are not
  // part of the table.
  EXPECT_EQ(s.mcp.nehst, 29);
  EXPECT_EQ(s.mcp.ntehdt, 14);
  EXPECT_EQ(s.mcp.npehdt, 10);
  // Everything else starts at 0 or false.
  EXPECT_FALSE(s.mcc.errexi);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.chkptd);
  EXPECT_EQ(s.mcg.nxyz, 0);
  EXPECT_EQ(s.mcv.time, 0);
  EXPECT_EQ(s.mcp.cnvtm, 0);
}

TEST_F(FreshSim, ErrorFlagsAreTwoHundredFromOne) {
  const auto& ierr = s.mcc.ierr;
  ASSERT_TRUE(ierr.allocated());
  EXPECT_EQ(ierr.lbound(), 1);
  EXPECT_EQ(ierr.ubound(), 200);
  for (bool f : ierr) EXPECT_FALSE(f);
  // Writing at both ends shows that indices 1 and 200 reach separate elements, and the check of
  // flag 2 that a neighbour is left alone.
  s.mcc.ierr(200) = true;
  s.mcc.ierr(1) = true;
  EXPECT_TRUE(s.mcc.ierr(1));
  EXPECT_TRUE(s.mcc.ierr(200));
  EXPECT_FALSE(s.mcc.ierr(2));
}

// The two-dimensional arrays report their total size: ehdt has 14 * 10 = 140 elements, mar 6 * 6 =
// 36 and mar1 19 * 19 = 361. The extents of ehdt are checked separately because 10 by 14 would
// give the same total.
TEST_F(FreshSim, FixedArraysHaveTheirSizes) {
  struct Row {
    const char* name;
    std::int64_t size;
    std::int64_t expected;
  };
  const Row rows[] = {
      {"mcc.dmptm", s.mcc.dmptm.size(), 100},   {"mcc.idmptm", s.mcc.idmptm.size(), 100},
      {"mcp.tehst", s.mcp.tehst.size(), 32},    {"mcp.ehst", s.mcp.ehst.size(), 32},
      {"mcp.tehdt", s.mcp.tehdt.size(), 14},    {"mcp.paehdt", s.mcp.paehdt.size(), 10},
      {"mcp.ehdt", s.mcp.ehdt.size(), 140},     {"mcp.bbaif", s.mcp.bbaif.size(), 4},
      {"mcs.mar", s.mcs.mar.size(), 36},        {"mcs.mar1", s.mcs.mar1.size(), 361},
      {"mcch.eqlbl", s.mcch.eqlbl.size(), 3},
  };
  for (const Row& r : rows) EXPECT_EQ(r.size, r.expected) << r.name;
  EXPECT_EQ(s.mcp.ehdt.extent(1), 14);
  EXPECT_EQ(s.mcp.ehdt.extent(2), 10);
}

TEST_F(FreshSim, RunTimeArraysStartAbsent) {
  // A few of every module: nothing exists before a stage allocates it.
  EXPECT_FALSE(s.mcb.ibc.allocated());
  EXPECT_FALSE(s.mcb.zthc.allocated());
  EXPECT_FALSE(s.mcc.lprnt1.allocated());
  EXPECT_FALSE(s.mcg.xd_mask.allocated());
  EXPECT_FALSE(s.mcm.va.allocated());
  EXPECT_FALSE(s.mcn.x.allocated());
  EXPECT_FALSE(s.mcp.tfx.allocated());
  EXPECT_FALSE(s.mcs.cin.allocated());
  EXPECT_FALSE(s.mcs2.ap.allocated());
  EXPECT_FALSE(s.mct.aprnt5.allocated());
  EXPECT_FALSE(s.mcv.dp.allocated());
  EXPECT_FALSE(s.mcw.vaw.allocated());
  EXPECT_FALSE(s.mg2.qfbcv.allocated());
  EXPECT_FALSE(s.mg3.pnp.allocated());
  EXPECT_FALSE(s.mg3.uqetb.allocated());
  EXPECT_TRUE(s.mcm.rhs_r.empty());
}

TEST_F(FreshSim, SaturationEnthalpyTable) {
  struct Row {
    int4 i;
    real8 t;
    real8 h;
  };
  // The samples sit on both sides of each change of spacing: steps of 10 degrees up to entry 11,
  // of 20 up to entry 18, and of 10 again up to entry 29.
  const Row rows[] = {{1, 0, 0},          {2, 10, 42010},      {11, 100, 419040},   {12, 120, 503710},
                      {18, 240, 1037300}, {19, 250, 1085400},  {24, 300, 1344000},  {28, 340, 1594200},
                      {29, 350, 1670600}, {30, 0, 0},          {31, 0, 0},          {32, 0, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(s.mcp.tehst(r.i), r.t) << r.i;
    EXPECT_EQ(s.mcp.ehst(r.i), r.h) << r.i;
  }
  // Stops at nehst, since the zero in slot 30 would break the rise. Strictly increasing
  // temperatures keep each interval non-zero for the interpolation in ehoftp.
  for (int4 i = 2; i <= s.mcp.nehst; ++i) {
    EXPECT_GT(s.mcp.tehst(i), s.mcp.tehst(i - 1)) << i;
    EXPECT_GT(s.mcp.ehst(i), s.mcp.ehst(i - 1)) << i;
  }
}

// The temperature axis is uneven as well: entry 11 is 200 and entry 12 is 260. Its last point and
// the last pressure are the upper limits that ehoftp accepts.
TEST_F(FreshSim, EnthalpyDeviationTableAndAxes) {
  EXPECT_EQ(s.mcp.tehdt(1), 0);
  EXPECT_EQ(s.mcp.tehdt(11), 200);
  EXPECT_EQ(s.mcp.tehdt(12), 260);
  EXPECT_EQ(s.mcp.tehdt(14), 350);
  EXPECT_EQ(s.mcp.paehdt(2), 2500000);
  EXPECT_EQ(s.mcp.paehdt(9), 20000000);
  EXPECT_EQ(s.mcp.paehdt(10), 22090000);
  // ehdt(temperature, pressure): one column of 14 per pressure point.
  struct Row {
    int4 it;
    int4 ip;
    real8 v;
  };
  // Indices are temperature first, then pressure. The entry 2500 at (1, 2) is the first of the
  // second pressure column; with the axes swapped it would be found at (2, 1).
  const Row rows[] = {{1, 1, -30},     {11, 1, -650},    {12, 1, 0},        {1, 2, 2500},
                      {12, 3, -70},    {12, 4, -370},    {13, 5, -1700},    {14, 7, 0},
                      {14, 8, -8500},  {1, 10, 22080},   {13, 10, -12100},  {14, 10, -35400}};
  for (const Row& r : rows) EXPECT_EQ(s.mcp.ehdt(r.it, r.ip), r.v) << r.it << "," << r.ip;
}

// Exact comparison with double literals, so coefficients passed through single precision would not
// match.
TEST_F(FreshSim, AquiferInfluenceCoefficients) {
  EXPECT_EQ(s.mcp.bbaif(1), -0.82092);
  EXPECT_EQ(s.mcp.bbaif(2), 0.000368);
  EXPECT_EQ(s.mcp.bbaif(3), -0.28908);
  EXPECT_EQ(s.mcp.bbaif(4), -0.02882);
}

// mar(a, b) is the position, among the 19 offsets of a reduced row, of the
// offset dir(b) - dir(a); derive it from the offsets and compare.
TEST_F(FreshSim, ReducedRowPositionTableFollowsTheOffsets) {
  using Off = std::array<int, 3>;
  // Offsets are (di, dj, dk), ordered by dk, then dj, then di, with the cell itself at position
  // 10. Position p and position 20 - p are opposite offsets.
  const Off q[19] = {{0, 0, -2}, {0, -1, -1}, {-1, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, -2, 0}, {-1, -1, 0},
                     {1, -1, 0}, {-2, 0, 0},  {0, 0, 0},   {2, 0, 0},  {-1, 1, 0}, {1, 1, 0},  {0, 2, 0},
                     {0, -1, 1}, {-1, 0, 1},  {1, 0, 1},   {0, 1, 1},  {0, 0, 2}};
  const Off dir[6] = {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 1; a <= 6; ++a) {
    for (int b = 1; b <= 6; ++b) {
      // For a = 1 and b = 2 the difference is (0, -1, 0) - (0, 0, -1) = (0, -1, 1), which is
      // position 15. With a = b it is zero, hence position 10.
      const Off d = {dir[b - 1][0] - dir[a - 1][0], dir[b - 1][1] - dir[a - 1][1], dir[b - 1][2] - dir[a - 1][2]};
      // Zero would mean that the offset is not listed, but each difference of two directions is
      // one of the 19.
      int pos = 0;
      for (int p = 1; p <= 19; ++p)
        if (q[p - 1] == d) pos = p;
      EXPECT_EQ(s.mcs.mar(a, b), pos) << a << "," << b;
    }
  }
  // Still zero at this point; the ordering run by reordr fills it.
  for (int4 v : s.mcs.mar1) EXPECT_EQ(v, 0);
}

// The text fields have fixed lengths, so their length does not depend on the content: an unset
// title is 160 blanks, not an empty string.
TEST_F(FreshSim, TextFieldsHaveTheirLengths) {
  struct Row {
    const char* name;
    std::size_t length;
    std::size_t expected;
  };
  const Mcch& c = s.mcch;
  const Row rows[] = {
      {"title", c.title.length(), 160},   {"titleo", c.titleo.length(), 160}, {"name", c.name.length(), 21},
      {"version_name", c.version_name.length(), 10}, {"unittm", c.unittm.length(), 3},
      {"utulbl", c.utulbl.length(), 8},   {"unitl", c.unitl.length(), 2},     {"unitm", c.unitm.length(), 2},
      {"unitp", c.unitp.length(), 3},     {"unitt", c.unitt.length(), 1},     {"unith", c.unith.length(), 3},
      {"unithf", c.unithf.length(), 5},   {"unitep", c.unitep.length(), 10},  {"unitvs", c.unitvs.length(), 4},
      {"rxlbl", c.rxlbl.length(), 1},     {"mflbl", c.mflbl.length(), 12},    {"plbl", c.plbl.length(), 14},
      {"tlbl", c.tlbl.length(), 14},      {"clbl", c.clbl.length(), 14},      {"dash", c.dash.length(), 130},
      {"dots", c.dots.length(), 130},     {"eqlbl(1)", c.eqlbl(1).length(), 15},
  };
  for (const Row& r : rows) EXPECT_EQ(r.length, r.expected) << r.name;
  EXPECT_EQ(c.title.view(), std::string(160, ' '));
  EXPECT_EQ(c.name.view(), std::string(21, ' '));
}

// Labels are padded with blanks to the width of their field. The pressure label has 5 trailing
// blanks in plbl, which is 14 wide, and 6 in eqlbl, which is 15 wide.
TEST_F(FreshSim, LabelsAndRulers) {
  const Mcch& c = s.mcch;
  EXPECT_EQ(c.dash.view(), std::string(130, '-'));
  EXPECT_EQ(c.dots.view(), std::string(130, '.'));
  EXPECT_EQ(c.plbl.view(), "Pressures     ");
  EXPECT_EQ(c.tlbl.view(), "Temperatures  ");
  EXPECT_EQ(c.clbl.view(), "Mass Fractions");
  EXPECT_EQ(c.eqlbl(1).view(), "Pressures      ");
  EXPECT_EQ(c.eqlbl(2).view(), "Temperatures   ");
  EXPECT_EQ(c.eqlbl(3).view(), "Mass Fractions ");
}

TEST(Constants, StoredLiterals) {
  EXPECT_EQ(phys_const::kPi, 3.1415926535898);
  // The stored value is cut to 13 decimals; replacing it with the full constant would change
  // computed results in their last digits.
  EXPECT_NE(phys_const::kPi, 3.14159265358979323846);  // not the full double value
  EXPECT_EQ(phys_const::kTwoPi, 6.2831853071796);
  EXPECT_EQ(phys_const::kGravity, 9.80665);
  EXPECT_EQ(machine_constants::kLargestReal, std::numeric_limits<real8>::max());
  // Smaller than the largest real by a factor of 1e15, so the two markers cannot be mistaken for
  // each other.
  EXPECT_EQ(machine_constants::kNotGiven, 1.7976931348623157e293);
  // The single-precision values, widened exactly.
  EXPECT_EQ(Mcw::kDzminFraction, static_cast<real8>(0.01f));
  // The double literal 0.8 would not compare equal, because 0.8f widens to a slightly larger
  // number.
  EXPECT_EQ(Mcw::kCwatchFraction, static_cast<real8>(0.8f));
}

// A module's own cellno uses its nx and nxy.
TEST(Mcg, CellnoUsesTheModuleCounts) {
  Mcg mcg;
  mcg.nx = 3;
  mcg.ny = 4;
  mcg.nz = 5;
  // Set by hand because cellno reads the stored product; assigning nx and ny does not update it.
  mcg.nxy = 12;
  struct Row {
    int4 i, j, k, m;
  };
  // The first index runs fastest, then j, then k. For (2, 3, 4): 3 * 12 + 2 * 3 + 2 = 44.
  const Row rows[] = {{1, 1, 1, 1}, {3, 1, 1, 3}, {1, 2, 1, 4}, {3, 4, 1, 12}, {1, 1, 2, 13}, {2, 3, 4, 44},
                      {3, 4, 5, 60}};
  for (const Row& r : rows) EXPECT_EQ(mcg.cellno(r.i, r.j, r.k), r.m) << r.i << r.j << r.k;
}

}  // namespace
}  // namespace vorax
