/*
 * Checks how init1 turns the time code and the unit switch into label texts, and how init2
 * prepares the radii, the first y coordinate and the print orientation. Each test puts its inputs
 * into a MemoryRun, calls one routine and reads the results back from the same state. Radii that
 * must stay untouched are preset to -7.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::grid_fixture;
using testing::MemoryRun;

struct TimeCase {
  int4 code;
  const char* unittm;
  const char* utulbl;
};

// Codes below 2 fall to seconds, while 5 and 7 give blanks. The blanks count, since the labels are
// compared at full width.
const TimeCase kTimeUnits[] = {
    {-3, "s  ", "seconds "}, {0, "s  ", "seconds "}, {1, "s  ", "seconds "}, {2, "min", "minutes "},
    {3, "h  ", "hours   "},  {4, "d  ", "days    "}, {5, "   ", "        "}, {6, "yr ", "years   "},
    {7, "   ", "        "},
};

TEST(Init1, TimeUnitLabels) {
  for (const TimeCase& c : kTimeUnits) {
    SCOPED_TRACE(c.code);
    MemoryRun r;
    r.s->mcc.tmunit = c.code;
    init1(*r.s);
    EXPECT_EQ(r.s->mcch.unittm.str(), c.unittm);
    EXPECT_EQ(r.s->mcch.utulbl.view(), c.utulbl);
  }
}

TEST(Init1, UnitLabelsFollowTheUnitSystemAndTheFlagsAreCleared) {
  MemoryRun us;
  us.s->mcc.eeunit = true;
  // Raised beforehand, so that the checks after the call can see init1 clear them.
  us.s->mcc.ierr(64) = true;
  us.s->mcc.end_file = true;
  init1(*us.s);
  const Mcch& u = us.s->mcch;
  // One joined string also fixes the width of the labels: "cp" fills four characters, just as
  // "Pa-s" does in the metric set.
  EXPECT_EQ(std::string(u.unitm.str()) + u.unitl.str() + u.unitt.str() + u.unith.str() + u.unithf.str() +
                u.unitp.str() + u.unitep.str() + u.unitvs.str(),
            "lbftFBTUBTU/dpsift-lbf/lbmcp  ");
  EXPECT_FALSE(us.s->mcc.ierr(64));
  EXPECT_FALSE(us.s->mcc.end_file);

  MemoryRun metric;
  init1(*metric.s);
  const Mcch& m = metric.s->mcch;
  EXPECT_EQ(std::string(m.unitm.str()) + m.unitl.str() + m.unitt.str() + m.unith.str() + m.unithf.str() +
                m.unitp.str() + m.unitep.str() + m.unitvs.str(),
            "kgm CJ  W    Pa J/kg      Pa-s");
}

TEST(Init2, CylindricalRadiiAreLogMeansBelowTheLastNode) {
  MemoryRun r;
  auto f = grid_fixture(3, 1, 2);
  f.header.cylind = true;
  // The log mean is (r2 - r1) / ln(r2 / r1); radii with logarithms 0, 1 and 3 leave the plain
  // divisors 1 and 2.
  f.x = {1.0, std::exp(1.0), std::exp(3.0)};
  f.y = {5.0};
  testing::set_grid(*r.s, f);
  r.s->mcn.rm(3) = -7;
  init2(*r.s);
  EXPECT_DOUBLE_EQ(r.s->mcn.rm(1), std::exp(1.0) - 1.0);
  EXPECT_DOUBLE_EQ(r.s->mcn.rm(2), (std::exp(3.0) - std::exp(1.0)) / 2.0);
  EXPECT_EQ(r.s->mcn.rm(3), -7);  // no radius beyond the last node
  EXPECT_EQ(r.s->mcn.y(1), 0.0);
}

TEST(Init2, CartesianGridKeepsItsCoordinates) {
  MemoryRun r;
  auto f = grid_fixture(2, 2, 2);
  f.y = {5.0, 6.0};
  testing::set_grid(*r.s, f);
  r.s->mcn.rm(1) = -7;
  init2(*r.s);
  EXPECT_EQ(r.s->mcn.rm(1), -7);
  EXPECT_EQ(r.s->mcn.y(1), 5.0);
}

// The tie ny = nz = 2 pins the edge of the comparison: it goes to 12, not 13.
TEST(Init2, OrientationIsVerticalSlicesOnlyWhenNyIsBelowNz) {
  const struct {
    int4 ny, nz, orenpr;
  } cases[] = {{1, 2, 13}, {2, 2, 12}, {3, 2, 12}};
  for (const auto& c : cases) {
    MemoryRun r;
    testing::set_grid(*r.s, grid_fixture(2, c.ny, c.nz));
    init2(*r.s);
    EXPECT_EQ(r.s->mcc.orenpr, c.orenpr) << c.ny << " " << c.nz;
  }
}

}  // namespace
}  // namespace talven
