/*
 * Drives closef down its two routes and compares what it leaves behind with literal expected text.
 * With an error flag set, it writes abort banners and the flagged messages, and keeps units and
 * arrays in place. On a normal end it appends the completion block and checkpoint report, deletes
 * the files of output that was not requested, and releases the arrays group by group. The tests
 * set switches and counts on a tiny simulation, call closef once, then read the listings, the
 * directory, the captured terminal text and the allocation state. The last suite runs
 * rstart_allocate first, so that allocation and release are checked against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "simulator/driver/rstart.h"
#include "simulator/model/errors.h"
#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"
#include "tests/simulator/support/module_members.h"

namespace vorax::test {
namespace {

namespace fs = std::filesystem;

const std::string k10(10, ' ');
const std::string k15(15, ' ');
const std::string k30(30, ' ');
const std::string k40(40, ' ');

bool contains(const Lines& got, const std::string& line) {
  return std::find(got.begin(), got.end(), line) != got.end();
}

// When fewer than n lines exist, the whole listing comes back. The iterator arithmetic stays in
// range, and a failed comparison then shows everything that was written.
Lines tail(const Lines& got, std::size_t n) {
  return n <= got.size() ? Lines(got.end() - n, got.end()) : got;
}

// The error paths leave the files open: they are read from memory.
struct ClosefAbort : ::testing::Test {
  // t must be declared before s: members are initialised in declaration order, and s binds to the
  // simulation that t owns.
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  ClosefAbort() {
    open_memory_units(s);
    // One raised flag gives the error report known content, which flag_lines rebuilds from the
    // same text table.
    s.mcc.ierr(63) = true;
  }
  Lines terminal() { return lines_of(t->terminal_out.str()); }
  // The report's lines of flag 63, as errprt writes them.
  Lines flag_lines() {
    Lines l;
    // Empty entries are skipped, so the result holds just the indented text lines that the
    // expected listings append. flag_text(63) is dereferenced unchecked and so has to find an
    // entry.
    for (const FlagLine& line : flag_text(63)->lines)
      if (!line.text.empty()) l.push_back(std::string(line.indent, ' ') + std::string(line.text));
    return l;
  }
};

TEST_F(ClosefAbort, InputErrorBannersDifferByFile) {
  s.mcc.errexi = true;
  // With both error switches on, the expected text has the input banner alone, which pins the
  // precedence between the two.
  s.mcc.errexe = true;  // the input error is reported first
  closef(s);
  EXPECT_EQ(memory_lines(s, Unit::Out),
            (Lines{"", "", k30 + "*** Simulation Aborted Due to Input Errors ***",
                   k40 + "Please examine Clog file and Rde file"}));
  // The Clog has a smaller indent than Out, points to one file instead of two, and continues with
  // the list of detected errors.
  Lines want_log = {"", "", k10 + "*** Simulation Aborted Due to Input Errors ***", k15 + "Please examine Rde file",
                    "", "", k40 + "**** The Following Errors Were Detected ****"};
  const Lines flag = flag_lines();
  want_log.insert(want_log.end(), flag.begin(), flag.end());
  EXPECT_EQ(memory_lines(s, Unit::Clog), want_log);
  // The terminal banner spells "Due To" with a capital T, unlike the two listings, and the flag
  // lines follow without the heading used in the Clog. The comparison is exact, so these
  // differences have to stay.
  Lines want_term = {"", "", k10 + "*** Simulation Aborted Due To Input Errors ***",
                     k15 + "Please examine Clog file and Rde file"};
  want_term.insert(want_term.end(), flag.begin(), flag.end());
  EXPECT_EQ(terminal(), want_term);

  // Only the scratch copy is gone; files and arrays stay for the end of the program.
  EXPECT_FALSE(s.io.is_open(Unit::Scratch));
  // Scratch was checked just above. The remaining units must still be open, which is also why this
  // fixture can read them from memory after the call.
  for (const UnitFile& f : unit_files()) {
    if (f.unit == Unit::Scratch) continue;
    EXPECT_TRUE(s.io.is_open(f.unit)) << f.prefix;
  }
  EXPECT_TRUE(s.mcb.ibc.allocated());
  EXPECT_TRUE(s.mcv.p.allocated());
}

TEST_F(ClosefAbort, ExecutionErrorShowsTheTimeReached) {
  s.mcc.errexe = true;
  // Time is held in seconds and printed through cnvtmi: 1.5 * 86400 = 129600 s, times 1/86400,
  // gives the 1.50000 expected with unit d.
  s.mcv.time = 1.5 * 86400;
  s.mcp.cnvtmi = 1.0 / 86400;
  s.mcch.unittm = "d";
  closef(s);
  const std::string banner = "*** Simulation Aborted Due To Execution Errors ***";
  const std::string time = "Time -  1.50000    (d)";
  EXPECT_EQ(memory_lines(s, Unit::Out), (Lines{"", "", k30 + banner, k40 + time, "", ""}));
  const Lines log_head = {"", "", k10 + banner, k15 + time, ""};
  const Lines log = memory_lines(s, Unit::Clog);
  // The first five lines are compared as a block. The heading of the error list is then expected
  // at index 7, after two more lines that are not compared here.
  EXPECT_EQ(Lines(log.begin(), log.begin() + 5), log_head);
  EXPECT_EQ(log[7], k40 + "**** The Following Errors Were Detected ****");
  Lines want_term = log_head;
  const Lines flag = flag_lines();
  // On the terminal the flag lines follow the five head lines directly, so log_head serves as the
  // start of both expectations.
  want_term.insert(want_term.end(), flag.begin(), flag.end());
  EXPECT_EQ(terminal(), want_term);
  EXPECT_FALSE(s.io.is_open(Unit::Scratch));
  EXPECT_TRUE(s.io.is_open(Unit::Rst));
  EXPECT_TRUE(s.mcb.ibc.allocated());
}

// The normal end closes the files: they are written to a temporary directory.
struct ClosefEnd : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  TempDir dir;
  ClosefEnd() {
    // closef closes these units, so their text has to be read back from real files, and deletion
    // can be checked by whether a file exists.
    open_disk_units(s, dir.path());
    allocate_end_of_run_arrays(s);
    // These two values reappear in kCompletion as 3600. and 12. A test that changes itime can no
    // longer compare with that block as it stands.
    s.mcv.time = 3600;
    s.mcv.itime = 12;
  }
  // Looks up the file name through the unit table. A unit that is not in the table gives an empty
  // path.
  fs::path path(Unit u) const {
    for (const UnitFile& f : unit_files())
      if (f.unit == u) return dir.path() / file_name(f);
    return {};
  }
  Lines file(Unit u) const { return lines_of(read_file(path(u))); }
  Lines terminal() { return lines_of(t->terminal_out.str()); }
  // Every category requested, so that every file is kept.
  void keep_everything() {
    auto& mcc = s.mcc;
    mcc.priptc = mcc.privel = mcc.priwel = mcc.prigfb = mcc.prikd = mcc.pribcf = mcc.pridv = 1;
    mcc.heat = mcc.solute = mcc.plttem = mcc.cntmap = mcc.vecmap = mcc.pltzon = true;
    // The restart file is kept on the strength of the dump count, not of a print interval, so one
    // dump is claimed here.
    s.mcv.nrsttp = 1;
  }
};

// Expected text for the fixture's time of 3600 s and step 12. Tests that add checkpoint lines copy
// this block and append to it, so it must match to the blank.
const Lines kCompletion = {
    "",
    "",
    k40 + "***** Simulation Completed *****",
    "               Last time value calculated ...........................................  3600.      (s)",
    "               Last time step index .................................................      12",
};

TEST_F(ClosefEnd, EveryListingGetsTheCompletionBlock) {
  // Without this the listings of unrequested output would be deleted by closef and there would be
  // nothing to read back.
  keep_everything();
  closef(s);
  for (Unit u : {Unit::Op, Unit::Oc, Unit::Ovel, Unit::Owel, Unit::Obal, Unit::Okd, Unit::Obcf, Unit::Clog, Unit::Ot,
                 Unit::Od, Unit::Ovs, Unit::Out})
    EXPECT_EQ(file(u), kCompletion) << static_cast<int>(u);
  // The map file is kept as well but receives no completion block.
  EXPECT_TRUE(file(Unit::Pmap).empty());
  EXPECT_TRUE(terminal().empty());
}

TEST_F(ClosefEnd, TwentyThreeDumpsPrintInBlocksOfTenTenAndThree) {
  s.mcc.chkptd = true;
  s.mcc.pricpd = 10;
  s.mcv.nrsttp = 23;
  // Dump k is recorded at step 10k and time 100k, so dump 23 shows as 210 + 20 = 230 and 2300.0 in
  // the last, short block.
  for (int4 k = 1; k <= 23; ++k) {
    s.mcc.idmptm(k) = 10 * k;
    s.mcc.dmptm(k) = 100.0 * k;
  }
  // The step now equals the last recorded dump step, idmptm(23) = 230, which brings out the line
  // about a dump at the last time step.
  s.mcv.itime = 230;
  closef(s);
  const Lines report = {
      k15 + "Check-point dump made at the following times (s)",
      "             10        20        30        40        50        60        70        80        90       100",
      "       100.00      200.00      300.00      400.00      500.00      600.00      700.00      800.00      900.00"
      "      1000.0",
      "",
      "            110       120       130       140       150       160       170       180       190       200",
      "       1100.0      1200.0      1300.0      1400.0      1500.0      1600.0      1700.0      1800.0      1900.0"
      "      2000.0",
      "",
      "            210       220       230",
      "       2100.0      2200.0      2300.0",
      k15 + "Check-point dump made at last time step",
      "               Number of restart time planes written ................................      23",
      k15 + "Only the most recent dump has been saved",
  };
  for (Unit u : {Unit::Out, Unit::Clog}) {
    // Only the end of each file is compared, because the completion block stands before the
    // report.
    const Lines got = file(u);
    EXPECT_EQ(tail(got, report.size()), report) << static_cast<int>(u);
  }
  EXPECT_TRUE(fs::exists(path(Unit::Rst)));
}

TEST_F(ClosefEnd, MoreDumpsThanTheTablesHoldListTheFirstHundredAndTheTrueCount) {
  s.mcc.chkptd = true;
  // A negative interval still prints the tables, whereas zero suppresses them, as the next test
  // shows.
  s.mcc.pricpd = -1;
  s.mcc.savldo = false;
  s.mcv.nrsttp = 150;
  // Filling stops at 100, the number of entries the tables hold, while nrsttp says 150. The
  // listing must stop at 100 but still report 150.
  for (int4 k = 1; k <= 100; ++k) {
    s.mcc.idmptm(k) = k;
    s.mcc.dmptm(k) = k;
  }
  s.mcv.itime = 150;
  closef(s);
  const Lines got = file(Unit::Out);
  int step_lines = 0;
  // Counts full rows of step numbers. Such a row has 5 blanks and ten 10-wide fields, 105
  // characters, and no decimal point, which sets it apart from the rows of times. A hundred
  // entries make 10 rows.
  for (const std::string& l : got)
    if (l.rfind("     ", 0) == 0 && l.size() == 105 && l.find('.') == std::string::npos) ++step_lines;
  EXPECT_EQ(step_lines, 10);
  EXPECT_TRUE(contains(got, "             91        92        93        94        95        96        97        98        99       100"));
  // The last recorded dump is not the last step's: no line for it.
  EXPECT_EQ(tail(got, 2),
            (Lines{"",
                   "               Number of restart time planes written ................................     150"}));
}

TEST_F(ClosefEnd, CheckpointingWithoutAnIntervalPrintsOnlyTheCount) {
  s.mcc.chkptd = true;
  s.mcc.pricpd = 0;
  s.mcv.nrsttp = 2;
  s.mcc.idmptm(1) = 5;
  // Step 12 matches the fixture's itime, so the line about the last time step is expected even
  // though the tables are left out.
  s.mcc.idmptm(2) = 12;
  closef(s);
  Lines want = kCompletion;
  want.push_back(k15 + "Check-point dump made at last time step");
  want.push_back("               Number of restart time planes written ................................       2");
  want.push_back(k15 + "Only the most recent dump has been saved");
  EXPECT_EQ(file(Unit::Out), want);
}

TEST_F(ClosefEnd, CheckpointingWithoutADumpWritesEmptyTableLinesAndDeletesTheRestartFile) {
  s.mcc.chkptd = true;
  s.mcc.pricpd = 5;
  s.mcc.savldo = false;
  // nrsttp is not set here, and the expected count is 0: the heading is followed by two empty
  // lines in place of the step and time rows, and no last-step line appears.
  closef(s);
  Lines want = kCompletion;
  want.insert(want.end(),
              {k15 + "Check-point dump made at the following times (s)", "", "",
               "               Number of restart time planes written ................................       0"});
  EXPECT_EQ(file(Unit::Clog), want);
  EXPECT_FALSE(fs::exists(path(Unit::Rst)));
}

TEST_F(ClosefEnd, NoCheckpointLinesWithoutCheckpointing) {
  // Dumps are counted but chkptd is not switched on, so the listing must end with the completion
  // block.
  s.mcv.nrsttp = 3;
  closef(s);
  EXPECT_EQ(file(Unit::Out), kCompletion);
}

// One row of the disposal table: set changes the switches before closef runs, and kept is the
// exact set of units whose files must exist afterwards.
struct DisposalCase {
  const char* name;
  std::function<void(Sim&)> set;
  std::set<Unit> kept;
};

// ClosefEnd already derives from ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class ClosefDisposal : public ClosefEnd, public ::testing::WithParamInterface<DisposalCase> {};

TEST_P(ClosefDisposal, KeepsTheFilesOfRequestedOutput) {
  const DisposalCase& c = GetParam();
  c.set(s);
  closef(s);
  // The comparison works both ways: a file missing from kept must be gone, and a listed one must
  // be there. Scratch is in none of the sets, so its file must not survive.
  for (const UnitFile& f : unit_files())
    EXPECT_EQ(fs::exists(dir.path() / file_name(f)), c.kept.count(f.unit) == 1) << file_name(f);
}

void everything(Sim& s) {
  auto& mcc = s.mcc;
  // The intervals are negative here and 1 in keep_everything; either sign counts as a request.
  mcc.priptc = mcc.privel = mcc.priwel = mcc.prigfb = mcc.prikd = mcc.pribcf = mcc.pridv = -2;
  mcc.heat = mcc.solute = mcc.plttem = mcc.cntmap = mcc.vecmap = mcc.pltzon = true;
  s.mcv.nrsttp = 1;
}

const std::set<Unit> kAlways = {Unit::Rde, Unit::Out, Unit::Clog};
std::set<Unit> all_but(std::set<Unit> gone) {
  std::set<Unit> kept;
  // Scratch is left out whatever the caller passes, since closef drops that file in every case of
  // the table.
  for (const UnitFile& f : unit_files())
    if (f.unit != Unit::Scratch && gone.count(f.unit) == 0) kept.insert(f.unit);
  return kept;
}
std::set<Unit> always_and(std::set<Unit> more) {
  more.insert(kAlways.begin(), kAlways.end());
  return more;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClosefDisposal,
    ::testing::Values(
        DisposalCase{"NothingRequested", [](Sim&) {}, kAlways},
        DisposalCase{"EverythingRequested", everything, all_but({})},
        DisposalCase{"NoPressureTemperatureConcentrationInterval",
                     [](Sim& s) {
                       everything(s);
                       // This one interval governs three listings: at zero they go even though
                       // heat and solute are on.
                       s.mcc.priptc = 0;
                     },
                     all_but({Unit::Op, Unit::Ot, Unit::Oc})},
        DisposalCase{"PressuresOnlyWithoutHeatAndSolute",
                     [](Sim& s) { s.mcc.priptc = 3; },
                     always_and({Unit::Op})},
        DisposalCase{"NoBoundaryFlowInterval",
                     [](Sim& s) {
                       everything(s);
                       // Bcnfr has no switch of its own in this table; it goes together with Obcf.
                       s.mcc.pribcf = 0;
                     },
                     all_but({Unit::Obcf, Unit::Bcnfr})},
        DisposalCase{"ConductancesKeptForThePorousMediaListing",
                     [](Sim& s) { s.mcc.prtpmp = true; },
                     always_and({Unit::Okd})},
        DisposalCase{"DensityAndViscosity", [](Sim& s) { s.mcc.pridv = 0.5; }, always_and({Unit::Od, Unit::Ovs})},
        DisposalCase{"NoDumpDeletesTheRestartFile",
                     [](Sim& s) {
                       everything(s);
                       // A zero dump count alone removes the restart file, with every other
                       // request still in place.
                       s.mcv.nrsttp = 0;
                     },
                     all_but({Unit::Rst})},
        DisposalCase{"OneOptionEach",
                     [](Sim& s) {
                       s.mcc.privel = 1;
                       s.mcc.priwel = -1;
                       s.mcc.prigfb = 1;
                       s.mcc.plttem = true;
                       s.mcv.nrsttp = 4;
                     },
                     always_and({Unit::Ovel, Unit::Owel, Unit::Obal, Unit::Plot, Unit::Rst})},
        DisposalCase{"Maps",
                     [](Sim& s) {
                       s.mcc.cntmap = true;
                       s.mcc.pltzon = true;
                     },
                     always_and({Unit::Pmap, Unit::Pmap2, Unit::Pzon})}),
    [](const ::testing::TestParamInfo<DisposalCase>& i) { return std::string(i.param.name); });

TEST_F(ClosefEnd, ANormalRunReleasesEveryArrayWithoutAMessage) {
  // A run of heat and solute: the fixture holds their arrays.
  s.mcc.heat = s.mcc.solute = true;
  closef(s);
  EXPECT_TRUE(terminal().empty());
  EXPECT_FALSE(s.mcb.ibc.allocated());
  // One or more arrays are probed from several modules, so a release group that was skipped shows
  // up here.
  EXPECT_FALSE(s.mcv.p.allocated());
  EXPECT_FALSE(s.mcp.tszy.allocated());
  EXPECT_FALSE(s.mcs.cin.allocated());
  EXPECT_FALSE(s.mcs2.envura.allocated());
  EXPECT_FALSE(s.mcm.cc35.allocated());
  EXPECT_FALSE(s.mg2.hdprnt.allocated());
  EXPECT_FALSE(s.mg2.hwt.allocated());
  // A new run keeps its zone mask to the end of the program.
  EXPECT_TRUE(s.mcg.xd_mask.allocated());
}

TEST_F(ClosefEnd, AGroupThatCannotBeReleasedIsReportedAndTheNextGroupsAreReleased) {
  // Releasing rm beforehand makes its group fail when closef reaches it.
  s.mcn.rm.deallocate();
  s.mg2.hwt.deallocate();  // unnumbered: not reported
  closef(s);
  EXPECT_EQ(terminal(), (Lines{" Array deallocation failed: closef, number 1"}));
  EXPECT_FALSE(s.mcc.lprnt1.allocated());
  EXPECT_FALSE(s.mct.aprnt1.allocated());
  // Group 1 is released only in part: lprnt1 and aprnt1 are gone, while x, z and ibc remain held.
  // The failure does not stop the later groups, as dc and va show.
  EXPECT_TRUE(s.mcn.x.allocated());
  EXPECT_TRUE(s.mcn.z.allocated());
  EXPECT_TRUE(s.mcb.ibc.allocated());
  EXPECT_FALSE(s.mcv.dc.allocated());
  EXPECT_FALSE(s.mcm.va.allocated());
}

TEST_F(ClosefEnd, GroupsOfAbsentBoundaryCellsAndWellsAreReportedWhenTheirCountsSayTheyExist) {
  // The counts claim cells and wells whose arrays the fixture never allocated, so closef tries
  // those groups and has to report them.
  s.mcb.nsbc = 1;
  s.mcb.nhcbc = 2;
  s.mcw.nwel = 1;
  s.mcc.slmeth = 3;
  closef(s);
  EXPECT_EQ(terminal(), (Lines{" Array deallocation failed: closef, number 5",
                               " Array deallocation failed: closef, number 6",
                               " Array deallocation failed: closef, number 7",
                               " Array deallocation failed: closef, number 13",
                               " Array deallocation failed: closef, number 18"}));
  // The direct solver's arrays are left alone with another method.
  EXPECT_TRUE(s.mcs2.diagra.allocated());
}

TEST_F(ClosefEnd, RestartGroupsCarryTheLetterR) {
  s.mcc.restrt = true;
  s.mcw.nwel = 1;
  // A restarted run releases the zone mask, which a new run keeps, so taking it away beforehand
  // provokes a failure on the restart route.
  s.mcg.xd_mask.deallocate();
  closef(s);
  // The messages come in the order of release, not of number, and the last one has a colon where
  // the others have a comma. Both are part of the expected text.
  EXPECT_EQ(terminal(), (Lines{" Array deallocation failed: closef, number 6R",
                               " Array deallocation failed: closef, number 4R",
                               " Array deallocation failed: closef: number 8R"}));
  // A restart does not release the initial water table.
  EXPECT_TRUE(s.mg2.hwt.allocated());
  // A group without a failure is still released after the reported ones.
  EXPECT_FALSE(s.mcs.ipenv.allocated());
}

template <class T>
struct IsArray : std::false_type {};
// Matches an Array of any element type and rank; everything else falls to the false primary
// template.
template <class T, int R>
struct IsArray<Array<T, R>> : std::true_type {};

// The module arrays of `s` allocated at this moment, by name.
std::set<std::string> allocated_arrays(Sim& s) {
  std::set<std::string> names;
  test::for_each_module_member([&](const char* name, auto get) {
    auto& member = get(s);
    // decltype(member) is a reference type, so it is stripped before the trait can match. With if
    // constexpr, allocated() is compiled only for arrays, not for the scalar members the walk also
    // visits.
    if constexpr (IsArray<std::remove_cvref_t<decltype(member)>>::value)
      if (member.allocated()) names.insert(name);
  });
  return names;
}

// The field order is the order of the values in the instantiation below. In the first row, 1 is
// slmeth, the next 2 is nwel, and the final 3 is nhcn.
struct RestartCounts {
  const char* name;
  int4 slmeth, nwel, nsbc, nfbc, nlbc, netbc, naifc, nhcbc, nhcn;
};

class ClosefRestart : public ::testing::TestWithParam<RestartCounts> {};

// What the restart loader allocates, the closing stage of the restarted run
// releases, group by group, without a message.
TEST_P(ClosefRestart, ReleasesWhatTheRestartLoaderAllocated) {
  const RestartCounts& c = GetParam();
  TestSim t;
  Sim& s = t.s;
  TempDir dir;
  open_disk_units(s, dir.path());
  // Arrays that exist before the loader runs are remembered, so that they do not count as
  // leftovers at the end.
  const std::set<std::string> before = allocated_arrays(s);
  auto& g = s.mcg;
  auto& b = s.mcb;
  // The derived sizes are set by hand and have to agree with the grid: 3 * 2 = 6 nodes in nxy, and
  // 6 * 2 = 12 in nxyz.
  std::tie(g.nx, g.ny, g.nz, g.nxy, g.nxyz, g.nxyzh, g.npmz) = std::tuple{3, 2, 2, 6, 12, 6, 1};
  std::tie(b.nsbc, b.nfbc, b.nlbc, b.netbc, b.naifc, b.nhcbc, b.nhcn) =
      std::tuple{c.nsbc, c.nfbc, c.nlbc, c.netbc, c.naifc, c.nhcbc, c.nhcn};
  std::tie(s.mcc.slmeth, s.mcw.nwel, s.mcs.nbn, s.mcs.nrn, s.mcs.nsdr) = std::tuple{c.slmeth, c.nwel, 6, 6, 2};
  s.mcc.restrt = true;
  rstart_allocate(s, c.slmeth == 1 ? 9 : 0);
  // Guards against an empty success: had the loader allocated nothing, the check for leftovers
  // would pass without proving anything.
  ASSERT_TRUE(s.mcs.cin.allocated());
  closef(s);
  // A message would mean that closef tried to release something the loader had not allocated. The
  // set difference below finds the opposite mistake, an array allocated but never released.
  EXPECT_EQ(lines_of(t.terminal_out.str()), Lines{});
  std::set<std::string> left;
  for (const std::string& name : allocated_arrays(s))
    if (before.count(name) == 0) left.insert(name);
  EXPECT_EQ(left, std::set<std::string>{});
}

// The rows vary the solver method and whether cells and wells exist, because these decide which
// groups are allocated and released. Zero counts check that absent groups are passed over
// silently.
INSTANTIATE_TEST_SUITE_P(Groups, ClosefRestart,
                         ::testing::Values(RestartCounts{"DirectWithWellsAndEveryCellType", 1, 2, 2, 3, 2, 2, 2, 2, 3},
                                           RestartCounts{"IterativeWithoutCells", 3, 0, 0, 0, 0, 0, 0, 0, 0},
                                           RestartCounts{"IterativeWithWells", 5, 1, 1, 1, 1, 1, 1, 1, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vorax::test
