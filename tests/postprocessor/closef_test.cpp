/*
 * Checks how a run ends: errprt turns the flags raised in mcc into message lines, and closef
 * either reports an abort or closes the units and frees the arrays. The tests run on a MemoryRun,
 * so terminal, listing and echo can be read back as strings. Flags or arrays are set up first,
 * then the routine under test is called, and its text or the allocation state is compared. The
 * release tests rely on closef stopping with a group number when an array it frees is not
 * allocated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/io/stop.h"
#include "postprocessor/errors.h"
#include "postprocessor/f_units.h"
#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::lines_of;
using testing::MemoryRun;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Expected message lines, with the ten blanks that precede the flag number. Raising kFlagRegion
// yields the line of 64, raising kFlagTooManyZones that of 135.
const std::string kFlag64 =
    sp(10) + "64  - READ2 - Indices defining a zone are specified incorrectly--e.g. reverse order";
const std::string kFlag135 = sp(10) + "135 - READ2 - More than 50 zones defined";
const std::string kFlag145 =
    sp(10) + "145 - WRITE4 - No cells of heat conduction b.c. type found in a specified zone";

TEST(Errprt, NothingWithoutAFlag) {
  MemoryRun r;
  errprt(*r.s, 1, 200);
  EXPECT_EQ(r.listing(), "");
  EXPECT_EQ(r.out.str(), "");
}

// The flags are raised as 145, 135, 64, so the ascending output cannot come from the order of
// raising.
TEST(Errprt, SetFlagsInAscendingOrderToTheTerminalAndTheListing) {
  MemoryRun r;
  flag_execution_error(r.s->mcc, 145);
  flag_input_error(r.s->mcc, kFlagTooManyZones);
  flag_input_error(r.s->mcc, kFlagRegion);
  errprt(*r.s, 1, 200);
  // The listing gets two blank lines and a heading before the messages; the terminal gets the
  // messages alone.
  EXPECT_EQ(lines_of(r.listing()), (std::vector<std::string>{"", "", sp(40) + "**** The Following Errors Were Detected ****",
                                                             kFlag64, kFlag135, kFlag145}));
  EXPECT_EQ(lines_of(r.out.str()), (std::vector<std::string>{kFlag64, kFlag135, kFlag145}));
}

TEST(Errprt, OnlyFlagsOfTheRangeCount) {
  MemoryRun r;
  flag_input_error(r.s->mcc, kFlagRegion);
  // The range starts one past flag 64, so a set flag just outside it must suppress the heading as
  // well as the message.
  errprt(*r.s, 65, 200);
  EXPECT_EQ(r.listing(), "");
}

TEST(Closef, InputErrorsAbortWithTheReportAndLeaveTheFilesOpen) {
  MemoryRun r;
  flag_input_error(r.s->mcc, kFlagRegion);
  closef(*r.s);
  // Of the three blank lines after the abort line, the last two match those errprt puts before its
  // heading.
  EXPECT_EQ(lines_of(r.listing()),
            (std::vector<std::string>{"", "", sp(30) + "*** Job Aborted Due to Input Errors ***", "", "", "",
                                      sp(40) + "**** The Following Errors Were Detected ****", kFlag64}));
  EXPECT_EQ(lines_of(r.out.str()),
            (std::vector<std::string>{"", "", sp(10) + "*** Job Aborted Due to Input Errors ***", "", kFlag64}));
  EXPECT_EQ(r.echo(), "");
  // An abort on input errors returns normally, without a ProgramStop, and both output units can
  // still be written.
  EXPECT_TRUE(r.s->io.is_open(Unit::Bczf));
  EXPECT_TRUE(r.s->io.is_open(Unit::Rde));
}

TEST(Closef, ExecutionErrorsAbortWithTheirOwnLine) {
  MemoryRun r;
  flag_execution_error(r.s->mcc, 141);
  closef(*r.s);
  const auto lines = lines_of(r.listing());
  // Stops the test on a short listing, since lines[2] and back() below would otherwise read
  // outside the vector.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], sp(30) + "*** Execution Errors Encountered ***");
  EXPECT_EQ(lines.back(), sp(10) + "141 - WRITE4 - No cells of specified flux b.c. type found in a specified zone");
}

TEST(Closef, NormalEndWritesTheBannerClosesTheFilesAndFreesTheArrays) {
  MemoryRun r;
  State& s = *r.s;
  // No reader runs here, so set_grid supplies the grid arrays and the remaining ones are allocated
  // by hand; one left out would make closef stop instead of finishing.
  testing::set_grid(s, testing::grid_fixture(2, 1, 1));
  s.mcch.czmask.allocate(2);
  s.mcg.bctype.allocate(50);
  s.mcch.zonnam.allocate(50);
  s.mcb.mzmask.allocate({0, 2}, 50);
  for (Array1<real8>* t : {&s.mcb.tzfsbc, &s.mcb.tzhsbc, &s.mcb.tzssbc, &s.mcb.czfsbc, &s.mcb.czfvsb,
                           &s.mcb.czhsbc, &s.mcb.czssbc, &s.mcb.tzffbc, &s.mcb.tzhfbc, &s.mcb.tzsfbc,
                           &s.mcb.czffbc, &s.mcb.czfvfb, &s.mcb.czhfbc, &s.mcb.czsfbc, &s.mcb.tzflbc,
                           &s.mcb.tzhlbc, &s.mcb.tzslbc, &s.mcb.czflbc, &s.mcb.czfvlb, &s.mcb.czhlbc,
                           &s.mcb.czslbc, &s.mcb.tzfetb, &s.mcb.tzhetb, &s.mcb.tzsetb, &s.mcb.czfetb,
                           &s.mcb.czfveb, &s.mcb.czhetb, &s.mcb.czsetb, &s.mcb.tzfaif, &s.mcb.tzhaif,
                           &s.mcb.tzsaif, &s.mcb.czfaif, &s.mcb.czfvaif, &s.mcb.czhaif, &s.mcb.czsaif,
                           &s.mcb.tzhcbc, &s.mcb.czhcbc})
    t->allocate(50);
  // A count of one cell makes heat conduction a class with arrays to free, so its three arrays
  // have to exist.
  s.mcb.nhcbc = 1;
  s.mcb.mhcbc.allocate(1);
  s.mcb.qhcbc.allocate(1);
  s.mcb.cchhcb.allocate(1);
  s.mcb.nsbc = -1;  // a switch that stayed: nothing to free
  closef(s);
  EXPECT_FALSE(s.io.is_open(Unit::Bczf));
  EXPECT_FALSE(s.io.is_open(Unit::Rde));
  EXPECT_FALSE(s.mcn.x.allocated());
  EXPECT_FALSE(s.mcb.mhcbc.allocated());
  EXPECT_FALSE(s.mcb.czhcbc.allocated());
  EXPECT_FALSE(s.mcg.zmask.allocated());
  EXPECT_EQ(r.out.str(), "");
}

// The arrays the readers allocated are freed in nine numbered groups: the grid,
// each class in the file's order, the zone map labels, the zone tables. An
// array of a group gone before the end names that group.
TEST(Closef, EveryGroupTheReadersAllocatedIsReleasedUnderItsOwnNumber) {
  // One case: drop frees a single array ahead of closef, and number is the group that closef must
  // then name.
  struct Row {
    const char* name;
    std::function<void(State&)> drop;
    int number;
  };
  // The first two rows share number 1 because node codes and radii belong to the same group.
  const Row rows[] = {
      {"node_codes", [](State& s) { s.mcb.ibc.deallocate(); }, 1},
      {"radii", [](State& s) { s.mcn.rm.deallocate(); }, 1},
      {"specified_value", [](State& s) { s.mcb.ccssb.deallocate(); }, 2},
      {"specified_flux", [](State& s) { s.mcb.qsfbc.deallocate(); }, 3},
      {"leakage", [](State& s) { s.mcb.cchlb.deallocate(); }, 4},
      {"evapotranspiration", [](State& s) { s.mcb.metbc.deallocate(); }, 5},
      {"aquifer_influence", [](State& s) { s.mcb.ccfvaif.deallocate(); }, 6},
      {"heat_conduction", [](State& s) { s.mcb.cchhcb.deallocate(); }, 7},
      {"zone_labels", [](State& s) { s.mcch.czmask.deallocate(); }, 8},
      {"zone_totals", [](State& s) { s.mcb.czhcbc.deallocate(); }, 9},
  };
  auto f = testing::grid_fixture(2, 1, 1);
  // One cell per class gives the readers a reason to allocate the arrays of that class; without
  // cells there would be nothing to drop.
  for (vorax::BcnfrClass c : vorax::kBcnfrClassOrder) testing::add_class(f, c, {1});
  // The headers and an empty zone list, read as the driver reads them.
  const auto read_inputs = [&f](MemoryRun& r) {
    // The static part without time planes is enough, as the two readers called here are the ones
    // that allocate.
    r.open_inputs("Title\nSecond\n1 1 1 1 1 1\nEND\n", testing::bcnfr_bytes(f));
    read1(*r.s);
    read2(*r.s);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh run per row, because a stop leaves the state partly released: dropping cchlb stops
    // at group 4, after the earlier groups are gone.
    MemoryRun r;
    read_inputs(r);
    row.drop(*r.s);
    try {
      closef(*r.s);
      // Reached if closef returns; the failure is recorded without leaving the loop, so the
      // remaining rows are still tried.
      ADD_FAILURE() << "no stop";
    } catch (const vorax::ProgramStop& stop) {
      EXPECT_EQ(stop.lines(),
                (std::vector<std::string>{" Array deallocation failed: closef, number " + std::to_string(row.number)}));
    }
  }
  // Nothing dropped: every group goes.
  MemoryRun r;
  // Control case: the same input with nothing dropped must pass, which ties the stops above to the
  // dropped array and not to the setup.
  read_inputs(r);
  closef(*r.s);
  EXPECT_FALSE(r.s->mcb.msbc.allocated());
  EXPECT_FALSE(r.s->mcb.cchhcb.allocated());
  EXPECT_FALSE(r.s->mcb.mzmask.allocated());
}

// A new MemoryRun has no flags and no arrays, so closef takes the normal path and stops at the
// first group.
TEST(Closef, ReleasingAGroupThatIsNotAllocatedStopsWithItsNumber) {
  MemoryRun r;
  try {
    closef(*r.s);
    ADD_FAILURE() << "no stop";
  } catch (const vorax::ProgramStop& stop) {
    EXPECT_EQ(stop.lines(), (std::vector<std::string>{" Array deallocation failed: closef, number 1"}));
  }
}

}  // namespace
}  // namespace talven
