/*
 * Checks read1, which takes the title and switches from the zone file and the grid and cell lists
 * from the binary flow-rate file. zone_input supplies the text with comment lines around the data,
 * two_classes the binary side with two cell classes. The tests look at the filled state, the echo
 * and the faults. The switches have to agree with the classes in the flow-rate file, since they
 * decide which sections are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/binary/records.h"
#include "common/input/read_fault.h"
#include "postprocessor/f_units.h"
#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::add_class;
using testing::bcnfr_bytes;
using testing::grid_fixture;
using testing::lines_of;
using testing::MemoryRun;
using vorax::BcnfrClass;

// A 3x2x2 grid with three specified-value cells and two leakage cells.
testing::BcnfrFixture two_classes() {
  // The leakage list names node 12 twice on purpose: a node may recur within a list, and both
  // entries must survive. Entry 3 of ibc is node 4 in the state, which counts from 1.
  auto f = grid_fixture(3, 2, 2);
  f.header.title = "Run title";
  f.header.heat = true;
  f.header.cylind = true;
  f.header.eeunit = true;
  f.header.tmunit = 6;
  f.ibc[3] = 100000000;
  add_class(f, BcnfrClass::SpecifiedValue, {1, 2, 7});
  add_class(f, BcnfrClass::Leakage, {12, 12});
  return f;
}

// Comment lines stand before, between and after the data, with both upper-case and lower-case C,
// so that none of these places is left untried.
std::string zone_input(const std::string& switches) {
  return "C comment before the title\nZone file title\nc lower-case comment\nSecond title line\n"
         "C comment before [1.3]\n" +
         switches + "\nC comment after\n";
}

TEST(Read1, CommentLinesVanishAndTheTitleAndSwitchesAreEchoed) {
  MemoryRun r;
  // Commas between the switches here, blanks in the other tests: both forms are read alike.
  r.open_inputs(zone_input("1,0,1,0,0,0"), bcnfr_bytes(two_classes()));
  read1(*r.s);
  // The title is one text of two 80-character halves, each line of the zone file padded to fill
  // its half.
  EXPECT_EQ(r.s->mcch.title.view().substr(0, 80), "Zone file title" + std::string(65, ' '));
  EXPECT_EQ(r.s->mcch.title.view().substr(80), "Second title line" + std::string(63, ' '));
  EXPECT_EQ(lines_of(r.echo()), (std::vector<std::string>{
                                    "Zone file title" + std::string(65, ' '),
                                    "Second title line" + std::string(63, ' '),
                                    "     NSBC,NFBC,NLBC,NETBC,NAIFBC,NHCBC,[1.3]",
                                    "         1    0    1    0    0    0",
                                }));
  // The zone file is closed once read1 is done; what follows the switches is taken from the
  // scratch copy.
  EXPECT_FALSE(r.s->io.is_open(Unit::Input));
  // The copy holds no comment: only the line after [1.3] was a comment, so nothing is left.
  EXPECT_TRUE(r.s->scratch.at_end());
}

TEST(Read1, HeaderFillsTheModules) {
  MemoryRun r;
  r.open_inputs(zone_input("1 0 1 0 0 0"), bcnfr_bytes(two_classes()));
  read1(*r.s);
  const State& s = *r.s;
  EXPECT_EQ(s.mcch.titleo.trimmed(), "Run title");
  EXPECT_TRUE(s.mcc.heat);
  EXPECT_FALSE(s.mcc.solute);
  EXPECT_TRUE(s.mcc.eeunit);
  EXPECT_TRUE(s.mcc.cylind);
  EXPECT_EQ(s.mcc.tmunit, 6);
  EXPECT_EQ(s.mcg.nxyz, 12);
  EXPECT_EQ(s.mcg.nxy, 6);
  EXPECT_EQ(s.mcb.ibc(4), 100000000);
  EXPECT_EQ(s.mcn.x(3), 20.0);
  EXPECT_EQ(s.mcn.z(2), 10.0);
  // The radii are not read from the file, but room for nx = 3 of them is made here.
  EXPECT_EQ(s.mcn.rm.size(), 3);
}

struct SwitchCase {
  const char* name;
  std::string switches;
  std::vector<int4> counts;  // nsbc .. nhcbc afterwards
};

// The file holds the specified-value (3) and leakage (2) lists.
const SwitchCase kSwitches[] = {
    {"both_selected", "1 0 1 0 0 0", {3, 0, 2, 0, 0, 0}},
    {"count_replaces_any_switch_above_zero", "7 0 99 0 0 0", {3, 0, 2, 0, 0, 0}},
    {"zero_and_negative_switches_stay", "1 -4 1 0 -1 0", {3, -4, 2, 0, -1, 0}},
};

TEST(Read1, SwitchesSelectTheSections) {
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.name);
    MemoryRun r;
    r.open_inputs(zone_input(c.switches), bcnfr_bytes(two_classes()));
    read1(*r.s);
    const Mcb& b = r.s->mcb;
    EXPECT_EQ((std::vector<int4>{b.nsbc, b.nfbc, b.nlbc, b.netbc, b.naifbc, b.nhcbc}), c.counts);
    EXPECT_EQ(std::vector<int4>(b.msbc.begin(), b.msbc.end()), (std::vector<int4>{1, 2, 7}));
    EXPECT_EQ(std::vector<int4>(b.mlbc.begin(), b.mlbc.end()), (std::vector<int4>{12, 12}));
    // The flux switch is 0 or -4 in these rows, so its list gets no storage.
    EXPECT_FALSE(b.mfbc.allocated());
    // Heat and solute values start at zero, whatever the run wrote.
    ASSERT_EQ(b.qhsbc.size(), 3);
    EXPECT_EQ(b.qhsbc(3), 0.0);
    EXPECT_EQ(b.ccslb(2), 0.0);
    // With both classes read, the reader stands at the end of the file, as this one holds no
    // planes. A section skipped or read twice would show up here.
    EXPECT_TRUE(r.s->io.reader(Unit::Bcnfr).file().position() == r.s->io.reader(Unit::Bcnfr).file().size());
  }
}

// The grid data ends with record 8 and each class adds a count and a list, so two classes end at
// record 12. The third class selected is then looked for in record 13, which does not exist.
TEST(Read1, SwitchForAClassTheFileLacksEndsWithARecordFault) {
  MemoryRun r;
  r.open_inputs(zone_input("1 0 1 1 0 0"), bcnfr_bytes(two_classes()));
  try {
    read1(*r.s);
    ADD_FAILURE() << "no fault";
  } catch (const vorax::RecordFault& f) {
    EXPECT_STREQ(f.what(),
                 "file 'Bcnfr.t', record 13 (evapotranspiration count): the file ends where the record should begin");
  }
}

// The grid has 12 nodes, so 13 is the first number beyond it.
TEST(Read1, NodeOffTheGridInAListIsAFault) {
  auto f = two_classes();
  f.lists[static_cast<int>(BcnfrClass::Leakage)] = {12, 13};
  MemoryRun r;
  r.open_inputs(zone_input("1 0 1 0 0 0"), bcnfr_bytes(f));
  EXPECT_THROW(read1(*r.s), vorax::RecordFault);
}

// The comment does not count as a title line: "Title" and "Second" use up the two titles, and
// nothing is left for the switches. The fault must name the record that was due.
TEST(Read1, ZoneFileEndingBeforeTheSwitchesIsAReadFault) {
  MemoryRun r;
  r.open_inputs("Title\nC only a comment\nSecond\n", bcnfr_bytes(two_classes()));
  try {
    read1(*r.s);
    ADD_FAILURE() << "no fault";
  } catch (const vorax::ReadFault& f) {
    EXPECT_EQ(f.kind(), vorax::ReadFault::Kind::EndBeforeRecord);
    EXPECT_EQ(f.label(), "NSBC,NFBC,NLBC,NETBC,NAIFBC,NHCBC,[1.3]");
  }
}

}  // namespace
}  // namespace talven
