#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/input/read_fault.h"
#include "postprocessor/errors.h"
#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::grid_fixture;
using testing::lines_of;
using testing::MemoryRun;
using testing::scratch_of;

// A 3x2x2 grid, coordinates 0, 10, 20 in x, 0, 10 in y and z; node
// m = i + 3 (j - 1) + 6 (k - 1).
struct Region {
  explicit Region(const std::string& input, bool cylindrical = false, int4 ny = 2, int4 nz = 2) {
    auto f = grid_fixture(3, ny, nz);
    f.header.cylind = cylindrical;
    testing::set_grid(*run.s, f);
    run.s->scratch = scratch_of(input);
  }
  // Reads the regions without the echo heading; returns the marked mask.
  std::vector<int4> read() {
    auto& s = *run.s;
    irewi(s, type, s.mcg.zmask, 0, kFlagRegion);
    return {s.mcg.zmask.begin(), s.mcg.zmask.end()};
  }
  bool flagged() const { return run.s->mcc.ierr(kFlagRegion) && run.s->mcc.errexi; }
  MemoryRun run;
  int4 type = -9;
};

// The echo of a region: 1X, six coordinates in G12.4 (the last with its four
// trailing blanks), 2X, the type code in I6, 3X, the modification code in I1.
std::string region_line(const std::string& coordinates, int type, int modification) {
  std::string t = std::to_string(type);
  return " " + coordinates + "    " + "  " + std::string(6 - t.size(), ' ') + t + "   " + std::to_string(modification);
}

struct CodeCase {
  const char* name;
  int4 modification;
  std::vector<int4> mask;
  bool flag;
};

// The box takes i = 1..2, j = 1, k = 2: nodes 7 and 8.
const CodeCase kCodes[] = {
    {"replace", 1, {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0}, false},
    {"multiply_replaces", 2, {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0}, false},
    {"add_replaces", 3, {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0}, false},
    {"read_only", 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
    {"zero_flags_and_replaces", 0, {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0}, true},
    {"negative_flags_and_replaces", -2, {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0}, true},
    {"six_flags_and_is_skipped", 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
};

TEST(Irewi, ModificationCodes) {
  for (const CodeCase& c : kCodes) {
    SCOPED_TRACE(c.name);
    Region r("0 10 0 0 10 10\n3 " + std::to_string(c.modification) + "\nEND\n");
    EXPECT_EQ(r.read(), c.mask);
    EXPECT_EQ(r.flagged(), c.flag);
    EXPECT_EQ(r.type, 3);
  }
}

TEST(Irewi, LaterRegionsOverwriteAndAZeroValueTakesNodesOut) {
  Region r(
      "0 20 0 10 0 10\n7 1\n"      // the whole grid
      "10 20 10 10 0 10\n0 1\n"    // i = 2..3, j = 2: out again
      "0 0 0 0 0 0\n7 1\n"         // node 1 once more
      "end\n");
  EXPECT_EQ(r.read(), (std::vector<int4>{7, 7, 7, 7, 0, 0, 7, 7, 7, 7, 0, 0}));
  EXPECT_EQ(r.type, 7);  // the last region's code stays the zone's type
  EXPECT_FALSE(r.flagged());
}

TEST(Irewi, NodeByNodeGivesEachNodeItsValueAndEchoesTheRows) {
  Region r("0 20 10 10 0 10\n2 4\n1 2 3\n4 0 6\nEND\n");
  EXPECT_EQ(r.read(), (std::vector<int4>{0, 0, 0, 1, 2, 3, 0, 0, 0, 4, 0, 6}));
  EXPECT_EQ(lines_of(r.run.echo()), (std::vector<std::string>{
                                        region_line("   0.000       20.00       10.00       10.00       0.000       10.00", 2, 4),
                                        "      4 -     6",
                                        "       1       2       3",
                                        "     10 -    12",
                                        "       4       0       6",
                                    }));
}

TEST(Irewi, BoxMissingAnAxisMarksNothingButNodeByNodeStillReadsItsValues) {
  // x misses the grid: the x axis counts one index, so 1 x 2 x 1 values follow.
  Region r("100 200 0 10 0 0\n1 4\n5 6\n0 0 0 0 0 0\n1 1\nEND\n");
  EXPECT_EQ(r.read(), (std::vector<int4>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(r.flagged());
}

TEST(Irewi, BoxBetweenTwoNodesSelectsNothingAndIsFlagged) {
  // 3..7 lies between x = 0 and x = 10; the node-by-node read takes one line.
  Region r("3 7 0 10 0 10\n1 4\n\n0 0 0 0 0 0\n2 1\nEND\n");
  EXPECT_EQ(r.read(), (std::vector<int4>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(r.flagged());
}

TEST(Irewi, CylindricalGridIgnoresY) {
  Region r("20 20 500 900 0 10\n1 1\nEND\n", /*cylindrical=*/true);
  EXPECT_EQ(r.read(), (std::vector<int4>{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_FALSE(r.flagged());
}

TEST(Irewi, CartesianGridMissingYIsFlagged) {
  Region r("20 20 500 900 0 10\n1 1\nEND\n");
  EXPECT_EQ(r.read(), std::vector<int4>(12, 0));
  EXPECT_TRUE(r.flagged());
}

TEST(Irewi, AxisOfOneNodeIsSelectedByABoxAroundItsCoordinate) {
  // 3x1x1: y = 0 and z = 0 only.
  Region r("0 10 -5 5 0 0\n2 1\nEND\n", false, 1, 1);
  EXPECT_EQ(r.read(), (std::vector<int4>{2, 2, 0}));
  EXPECT_FALSE(r.flagged());
  Region off("0 10 1 5 0 0\n2 1\nEND\n", false, 1, 1);
  EXPECT_EQ(off.read(), (std::vector<int4>{0, 0, 0}));
  EXPECT_TRUE(off.flagged());
}

TEST(Irewi, EchoHeadingAndRegionLine) {
  Region r("0 20 0 10 0 10\n1 1\n  end of regions\n");
  irewi(*r.run.s, r.type, r.run.s->mcg.zmask, 1, kFlagRegion);
  EXPECT_EQ(lines_of(r.run.echo()),
            (std::vector<std::string>{
                "",
                "     ** Flow rate and cumulative flow zones **(read echo,[2.n.2])",
                std::string(35, ' ') + "Region" + std::string(30, ' ') + "B.C. type code, m.c.",
                "     X1          X2            Y1        Y2        Z1          Z2",
                " " + std::string(95, '-'),
                "",
                "     Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node",
                "",
                region_line("   0.000       20.00       0.000       10.00       0.000       10.00", 1, 1),
            }));
}

TEST(Irewi, EndFromColumn21IsARegionAndTheFileEndingInTheListIsAReadFault) {
  Region r("0 0 0 0 0 0\n1 1\n" + std::string(20, ' ') + "END\n");
  EXPECT_THROW(r.read(), vorax::ReadFault);  // "END" read as a box
  Region end_missing("0 0 0 0 0 0\n1 1\n");
  try {
    end_missing.read();
    ADD_FAILURE() << "no fault";
  } catch (const vorax::ReadFault& f) {
    EXPECT_EQ(f.kind(), vorax::ReadFault::Kind::EndInList);
  }
}

}  // namespace
}  // namespace talven
