/*
 * Runs read2 on zone text typed into each test and checks the names, types and node lists it
 * leaves in State. Zones sets the grid and then fills s.scratch, the input that read2 consumes.
 * Too many zones or too many nodes set flags and read2 still returns, whereas a missing end of the
 * zone list throws ReadFault.
 */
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

struct Zones {
  Zones(int4 nx, int4 ny, int4 nz, const std::string& input) {
    testing::set_grid(*run.s, grid_fixture(nx, ny, nz));
    run.s->scratch = scratch_of(input);
  }
  State& s() { return *run.s; }
  // Row 0 of mzmask holds the zone's node count and the rows after it the nodes, so a zone without
  // regions gives an empty vector.
  std::vector<int4> list(int4 n) {
    std::vector<int4> v;
    for (int4 r = 1; r <= s().mcb.mzmask(0, n); ++r) v.push_back(s().mcb.mzmask(r, n));
    return v;
  }
  MemoryRun run;
};

// 3x2x2 grid: node m = i + 3 (j - 1) + 6 (k - 1), coordinates 0, 10, 20.
TEST(Read2, ZonesTakeTheirNodesInAscendingOrderOnce) {
  // West's second region, x = 0, y from 0 to 10, z = 0, picks nodes 1 and 4 again, yet the list
  // holds them once.
  Zones z(3, 2, 2,
          "West\n0 0 0 10 0 10\n1 1\n0 0 0 10 0 0\n1 1\nEND\n"
          " Cell block 2\n20 20 0 0 0 10\n3 1\nend\n"
          "Empty\nEND\n"
          "END of zones\n");
  read2(z.s());
  EXPECT_EQ(z.s().mcg.nbcz, 3);
  EXPECT_EQ(z.list(1), (std::vector<int4>{1, 4, 7, 10}));
  EXPECT_EQ(z.list(2), (std::vector<int4>{3, 9}));
  EXPECT_EQ(z.list(3), (std::vector<int4>{}));
  EXPECT_EQ(z.s().mcch.zonnam(2).trimmed(), " Cell block 2");
  EXPECT_EQ(z.s().mcg.bctype(1), 1);
  EXPECT_EQ(z.s().mcg.bctype(2), 3);
  EXPECT_EQ(z.s().mcg.bctype(3), 0);  // no region gave it a type
  EXPECT_FALSE(z.s().mcc.errexi);
  EXPECT_TRUE(z.s().scratch.at_end());
  const auto echo = lines_of(z.run.echo());
  ASSERT_GE(echo.size(), 2u);
  EXPECT_EQ(echo[0], "");
  EXPECT_EQ(echo[1], "West" + std::string(76, ' '));
}

TEST(Read2, EndInsideAWordOfAZoneNameEndsTheList) {
  Zones z(3, 2, 2, "A\n0 0 0 0 0 0\n1 1\nEND\nCalendar basin\nB\nEND\nEND\n");
  // "Calendar" starts with C: a comment; " Calendar" is a name holding "end".
  Zones named(3, 2, 2, "A\n0 0 0 0 0 0\n1 1\nEND\n Calendar basin\nB\nEND\n");
  read2(z.s());
  read2(named.s());
  EXPECT_EQ(z.s().mcg.nbcz, 2);
  EXPECT_EQ(named.s().mcg.nbcz, 1);
}

TEST(Read2, AFiftyFirstZoneIsFlaggedStoredNowhereAndReadInStep) {
  std::string input;
  // Two zones more than the 50 that are stored. Their regions and END lines must still be
  // consumed, or a region line would be taken for a zone name.
  for (int n = 1; n <= 52; ++n) input += "Zone " + std::to_string(n) + "\n0 0 0 0 0 0\n7 1\nEND\n";
  input += "END\n";
  Zones z(3, 2, 2, input);
  read2(z.s());
  EXPECT_EQ(z.s().mcg.nbcz, 50);
  EXPECT_TRUE(z.s().mcc.ierr(kFlagTooManyZones));
  EXPECT_TRUE(z.s().mcc.errexi);
  EXPECT_FALSE(z.s().mcc.ierr(kFlagRegion));
  EXPECT_EQ(z.s().mcch.zonnam(50).trimmed(), "Zone 50");
  EXPECT_EQ(z.list(50), (std::vector<int4>{1}));
  EXPECT_TRUE(z.s().scratch.at_end());
}

TEST(Read2, ZoneOfMoreNodesThanItsListIsCutAndFlagged) {
  // 7x7x7 grid: 343 nodes, list limit 2*7*(7+7) + 2*7*7 = 294.
  Zones z(7, 7, 7, "All\n0 60 0 60 0 60\n1 1\nEND\nEND\n");
  read2(z.s());
  const auto list = z.list(1);
  ASSERT_EQ(list.size(), 294u);
  EXPECT_EQ(list.front(), 1);
  // Nodes are taken in ascending order, so the cut falls at the top: 294 = 6 * 49 keeps layers k =
  // 1 to 6 and drops all of k = 7.
  EXPECT_EQ(list.back(), 294);
  EXPECT_EQ(z.s().mcb.mzmask.ubound(1), 294);
  EXPECT_TRUE(z.s().mcc.ierr(kFlagZoneList));
  EXPECT_TRUE(z.s().mcc.errexi);
}

TEST(Read2, ListAsLongAsTheGridFitsWhenTheLimitExceedsIt) {
  // 3x2x2: limit 2*3*4 + 2*2*2 = 32 > 12 nodes.
  Zones z(3, 2, 2, "All\n0 20 0 10 0 10\n1 1\nEND\nEND\n");
  read2(z.s());
  EXPECT_EQ(z.list(1).size(), 12u);
  EXPECT_FALSE(z.s().mcc.errexi);
}

TEST(Read2, FileEndingInTheZoneListIsAReadFault) {
  // This END closes zone A only. The list needs an END of its own, so read2 meets the end of the
  // file where the next zone name should stand.
  Zones z(3, 2, 2, "A\n0 0 0 0 0 0\n1 1\nEND\n");
  try {
    read2(z.s());
    ADD_FAILURE() << "no fault";
  } catch (const vorax::ReadFault& f) {
    EXPECT_EQ(f.kind(), vorax::ReadFault::Kind::EndInList);
    EXPECT_EQ(f.label(), "zones,[2.n.1]");
  }
}

}  // namespace
}  // namespace talven
