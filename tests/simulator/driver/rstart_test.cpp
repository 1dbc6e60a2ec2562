/*
 * Writes restart files with dump(), loads them with rstart() and checks what reaches the modules,
 * what stops the load and what only causes a warning. SavedRun makes the file and restart_run the
 * state that a load starts from. Two kinds of failure are kept apart: an impossible or damaged
 * record throws RecordFault, while a restart time that no dump matches sets flag 160 and returns.
 * For the faults, saved_records takes a good file apart, a table row spoils it and load_fault
 * writes and loads the result. The last tests call rstart_allocate directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "common/binary/records.h"
#include "common/io/stop.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/rstart.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/allocation.h"
#include "simulator/model/checkpoint_layout.h"
#include "simulator/model/errors.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/checkpoint_sim.h"
#include "tests/simulator/support/module_members.h"
#include "tests/simulator/support/packed_plan.h"

namespace vorax {
namespace {

using test::CheckpointCase;
using test::TestSim;

// Saved runs count in days while mcv.time is in seconds, so a dump at 100 d is stored with time
// 8640000.
constexpr real8 kDay = 86400;
const char* const kNewTitle = "Title of the restart input";

// A run on the tiny grid in days, its restart file "Rst.<id>" on disk.
struct SavedRun {
  // dump() writes to Unit::Rst, so the file is opened here, before the first dump_at. Tests that
  // loop over rows use the same file name again, which Status::Unknown permits.
  explicit SavedRun(const CheckpointCase& c = {}, const std::string& file = "Rst.saved") : t(test::make_checkpoint_sim(c)) {
    Sim& s = t->s;
    s.io.open_binary(Unit::Rst, file, Status::Unknown, Access::ReadWrite);
    s.io.open_memory(Unit::Out);
    s.io.open_memory(Unit::Clog);
    // With false the dumps are kept one after the other in the file. One test sets it to true to
    // keep only the latest.
    s.mcc.savldo = false;
    s.mcch.title = "Title of the saved run";
    s.mcp.cnvtm = kDay;
    s.mcp.cnvtmi = 1 / kDay;
    s.mcch.unittm = "d";
  }
  // A dump at `days`, with step number `step` to tell the dumps apart.
  void dump_at(real8 days, int4 step) {
    // Time and step number must be set before dump(), which writes the state as it stands.
    t->s.mcv.time = days * kDay;
    t->s.mcv.itime = step;
    dump(t->s);
  }
  // To be called before the file is read back, as the loader and read_file go to the file on disk.
  void close() { t->s.io.close(Unit::Rst); }
  std::unique_ptr<TestSim> t;
};

// A restart run as read1 leaves it before the loader: title, RESTRT and TIMRST.
std::unique_ptr<TestSim> restart_run(real8 timrst) {
  // No grid, count or array is set here, so what a test finds in them afterwards was put there by
  // rstart. timrst is in the time unit of the saved run, 100 meaning 100 d for a SavedRun.
  auto t = std::make_unique<TestSim>();
  t->s.mcch.title = kNewTitle;
  t->s.mcc.restrt = true;
  t->s.mcc.timrst = timrst;
  return t;
}

// Compares the bits, so a NaN equals itself and 0 differs from -0. With == a correctly restored
// NaN would be reported as a fault.
bool same_value(const real8& a, const real8& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
template <class T>
bool same_value(const T& a, const T& b) {
  return a == b;
}
// Two arrays are equal if both are unallocated, or if bounds and elements agree. The lower bounds
// count too, since some arrays start at 0 and an equal size alone would hide a shift.
template <class T, int R>
bool same_value(const Array<T, R>& a, const Array<T, R>& b) {
  if (a.allocated() != b.allocated()) return false;
  if (!a.allocated()) return true;
  for (int d = 1; d <= R; ++d)
    if (a.lbound(d) != b.lbound(d) || a.ubound(d) != b.ubound(d)) return false;
  for (std::int64_t i = 0; i < a.size(); ++i)
    if (!same_value(a.data()[i], b.data()[i])) return false;
  return true;
}

// The items of each record of a dump, by module and name, as the record table
// of the checkpoint lists them.
struct RecordItems {
  int record;
  std::vector<std::string> items;
};
const std::vector<RecordItems>& record_table() {
  // Built once from the included rows on the first call; later calls return the same table.
  static const std::vector<RecordItems> table = {
#include "tests/simulator/driver/rstart_carried.inc"
  };
  return table;
}

// The names that a dump of this case holds. Records that the case does not write are left out, so
// their items are expected to stay as in the untouched state.
std::set<std::string> carried_by_a_dump(const CheckpointCase& c) {
  std::set<std::string> names;
  for (const RecordItems& r : record_table())
    if (test::record_present(r.record, c)) names.insert(r.items.begin(), r.items.end());
  return names;
}

// What the loader sets itself rather than restoring it.
const std::set<std::string> kSetByTheLoader = {"mcch.title", "mcch.titleo", "mcc.timrst", "mcc.timchg",
                                               "mcc.timprpmap", "mcc.timprvmap"};

// Members of `loaded` that differ from what the round trip must give: the
// items of the case's records as `saved` holds them after its dump, every
// other member as `untouched` holds it.
std::vector<std::string> round_trip_faults(Sim& loaded, Sim& saved, Sim& untouched, const CheckpointCase& c,
                                           const std::set<std::string>& special) {
  // The getter is applied to two simulators at a time. A carried member is compared with the saved
  // run and any other with the untouched one, so the check catches an item that was not restored
  // as well as one that was changed without being in the file. Names in `special` are skipped, and
  // the caller has to check those itself.
  const std::set<std::string> carried = carried_by_a_dump(c);
  std::vector<std::string> faults;
  test::for_each_module_member([&](const char* name, auto get) {
    if (kSetByTheLoader.count(name) != 0 || special.count(name) != 0) return;
    Sim& want = carried.count(name) != 0 ? saved : untouched;
    if (!same_value(get(loaded), get(want))) faults.push_back(name);
  });
  return faults;
}

struct RoundTrip {
  const char* what;
  CheckpointCase c;
};

// slmeth keeps its default, the direct solver. Each kind of cell has a count above zero, so the
// records that depend on these counts are written.
CheckpointCase every_record_but_the_iterative() {
  CheckpointCase c;
  c.nwel = 2;
  c.nsbc = 2;
  c.nfbc = 3;
  c.nlbc = 2;
  c.nhcbc = 2;
  c.nhcn = 3;
  c.netbc = 2;
  c.naifc = 2;
  c.fresur = true;
  return c;
}

// The opposite case: an iterative solver, with the counts of wells and boundary cells left at
// their defaults.
CheckpointCase iterative_without_cells() {
  CheckpointCase c;
  c.slmeth = 3;
  c.nsdr = 3;
  return c;
}

class RestartRoundTrip : public testing::TempDirTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RestartRoundTrip, RestoresEveryItemOfTheDumpAndNothingElse) {
  const CheckpointCase& c = GetParam().c;
  SavedRun run(c);
  Sim& saved = run.t->s;
  // The order matters. The loader rejects values that no run writes, so make_loadable has to come
  // after the general fill, and the fields set below come after both.
  test::fill_every_member(saved);
  test::make_loadable(saved);
  // dump() counts itself before writing, so 4 becomes 5 and the dump time goes to dmptm(5). The
  // two map times differ here, and both are expected back as 20.
  saved.mcv.nrsttp = 4;
  saved.mcc.timprpmap = 30;
  saved.mcc.timprvmap = 20;
  run.dump_at(100, 1);
  run.close();

  auto loaded = restart_run(100);
  rstart(loaded->s, "Rst.saved");

  // A restart run whose arrays are allocated and hold nothing.
  auto untouched = restart_run(100);
  {
    // rstart_allocate takes its shapes and conditions from these counts, so they are all set
    // before the call below.
    Sim& u = untouched->s;
    u.mcg.nx = saved.mcg.nx;
    u.mcg.ny = saved.mcg.ny;
    u.mcg.nz = saved.mcg.nz;
    u.mcg.nxy = saved.mcg.nxy;
    u.mcg.nxyz = saved.mcg.nxyz;
    u.mcg.nxyzh = saved.mcg.nxyzh;
    u.mcg.npmz = saved.mcg.npmz;
    u.mcb.nsbc = c.nsbc;
    u.mcb.nfbc = c.nfbc;
    u.mcb.nlbc = c.nlbc;
    u.mcb.netbc = c.netbc;
    u.mcb.naifc = c.naifc;
    u.mcb.nhcbc = c.nhcbc;
    u.mcb.nhcn = c.nhcn;
    u.mcw.nwel = c.nwel;
    u.mcc.slmeth = c.slmeth;
    u.mcs.nbn = c.nbn;
    u.mcs.nrn = c.nrn;
    u.mcs.nsdr = c.nsdr;
    // The last envelope pointer, entry nbn + 1, gives the envelope length of the direct solver.
    // The iterative solvers have no envelope and pass 0.
    rstart_allocate(u, c.slmeth == 1 ? saved.mcs.ipenv(c.nbn + 1) : 0);
  }

  // Without a free surface mcb.mfsbc is neither restored nor left alone but rebuilt, so it is
  // checked separately at the end of the test.
  std::set<std::string> special = c.fresur ? std::set<std::string>{} : std::set<std::string>{"mcb.mfsbc"};
  // The pattern of the reduced rows goes once the factors are planned from it.
  if (c.slmeth > 1) special.insert({"mcs.cir", "mcs.cirh", "mcs.cirl"});
  // Comparing with an empty list makes a failure print the names of the members that differ.
  EXPECT_EQ(round_trip_faults(loaded->s, saved, untouched->s, c, special), std::vector<std::string>{});

  const Sim& s = loaded->s;
  EXPECT_FALSE(s.mcs.cir.allocated());
  EXPECT_EQ(s.mcs2.packed.planned, c.slmeth > 1);
  EXPECT_EQ(s.mcv.nrsttp, 5);
  EXPECT_EQ(s.mcc.dmptm(5), 100);
  // The new title is kept, blank-padded to its full 160 characters, and the title found in the
  // dump moves to titleo.
  EXPECT_EQ(s.mcch.title.view(), Text<160>(kNewTitle).view());
  EXPECT_EQ(s.mcch.titleo, saved.mcch.title);
  // The restart time was given in days and is in seconds after the load.
  EXPECT_EQ(s.mcc.timrst, 100 * kDay);
  EXPECT_EQ(s.mcc.timchg, 100 * kDay);
  EXPECT_EQ(s.mcc.timprpmap, 20);
  EXPECT_EQ(s.mcc.timprvmap, 20);
  EXPECT_FALSE(s.mcc.errexi);
  if (!c.fresur) {
    // Every cell of the filled state is wet: each column's top cell.
    for (int4 l = 1; l <= s.mcg.nxy; ++l) EXPECT_EQ(s.mcb.mfsbc(l), s.mcg.nxyz - s.mcg.nxy + l) << l;
  }
}

// The name generator is needed because test names may hold only letters, digits and underscores,
// which the descriptive texts do not keep to.
INSTANTIATE_TEST_SUITE_P(Cases, RestartRoundTrip,
                         ::testing::Values(RoundTrip{"direct, wells, every cell type, free surface",
                                                     every_record_but_the_iterative()},
                                           RoundTrip{"iterative, nothing else", iterative_without_cells()}),
                         [](const auto& row) { return row.index == 0 ? "Direct" : "Iterative"; });

class RestartTime : public testing::TempDirTest {};

TEST_F(RestartTime, FirstDumpWithinTheRelativeToleranceOfTheRestartTime) {
  struct Row {
    const char* what;
    std::vector<real8> dumps;  // days
    real8 timrst;
    int4 loaded;  // 1-based; 0: none matches
  };
  // One second in days, about 0.0000116. Added to 100.1 d it is just enough to leave the
  // tolerance.
  const real8 second = 1 / kDay;
  // The tolerance is 0.1 per cent of the restart time: at 100 d it reaches from 99.9 to 100.1 d,
  // both included. For a restart time of 0 even an exact dump must not match.
  const Row rows[] = {
      {"100 d loads the dump at 100.1 d", {50, 100.1, 200}, 100, 2},
      {"99.9 d is as close", {50, 99.9, 200}, 100, 2},
      {"a second beyond 100.1 d is not", {50, 100.1 + second, 200}, 100, 0},
      {"the last dump", {50, 100.1, 200}, 200, 3},
      {"of two within the tolerance the first", {50, 99.95, 100.05, 200}, 100, 2},
      {"TIMRST 0 never matches, not even a dump at 0", {0, 50, 200}, 0, 0},
      {"nor does a negative one", {0, 50, 200}, -50, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    {
      SavedRun run;
      // The step number is the position of the dump counted from 1, so itime tells afterwards
      // which dump was loaded.
      for (std::size_t k = 0; k < r.dumps.size(); ++k) run.dump_at(r.dumps[k], static_cast<int4>(k + 1));
      run.close();
    }
    auto t = restart_run(r.timrst);
    Sim& s = t->s;
    rstart(s, "Rst.saved");
    if (r.loaded > 0) {
      EXPECT_FALSE(s.mcc.errexi);
      EXPECT_EQ(s.mcv.itime, r.loaded);
      EXPECT_EQ(s.mcv.time, r.dumps[r.loaded - 1] * kDay);
      EXPECT_EQ(s.mcc.timrst, s.mcv.time);
      EXPECT_EQ(s.mcch.title.trimmed(), kNewTitle);
    } else {
      // No match is a flagged input error and not an exception: rstart returns normally, and the
      // caller has to look at errexi.
      EXPECT_TRUE(s.mcc.errexi);
      EXPECT_TRUE(s.mcc.ierr(160));
      // The modules hold the last dump, the title that of the saved run.
      EXPECT_EQ(s.mcv.itime, static_cast<int4>(r.dumps.size()));
      EXPECT_EQ(s.mcch.title.trimmed(), "Title of the saved run");
      // The restart time stays as it was entered, without conversion to seconds.
      EXPECT_EQ(s.mcc.timrst, r.timrst);
    }
  }
}

TEST_F(RestartTime, NoMatchingDumpIsReportedByItsFlagText) {
  {
    SavedRun run;
    run.dump_at(50, 1);
    run.close();
  }
  // The only dump is at 50 d, far outside the 0.06 d allowed around 60 d, so flag 160 is raised.
  auto t = restart_run(60);
  Sim& s = t->s;
  rstart(s, "Rst.saved");
  s.io.open_memory(Unit::Clog);
  errprt(s, 1, 200);
  EXPECT_EQ(t->terminal_out.str(),
            "     160 - READ1 - Unable to find the requested restart record within the tolerance of the time value\n");
}

TEST_F(RestartTime, KeepingOnlyTheLatestLeavesOnlyTheLastTimeToMatch) {
  {
    SavedRun run;
    // Overrides the false of SavedRun, so that after three dumps the file holds just the one at 30
    // d.
    run.t->s.mcc.savldo = true;
    for (int4 k = 1; k <= 3; ++k) run.dump_at(10.0 * k, k);
    run.close();
  }
  auto early = restart_run(10);
  rstart(early->s, "Rst.saved");
  EXPECT_TRUE(early->s.mcc.ierr(160));
  auto last = restart_run(30);
  rstart(last->s, "Rst.saved");
  EXPECT_FALSE(last->s.mcc.errexi);
  // The history inside the dump still covers all three: the count is 3 and the earlier times 10
  // and 20 are listed, although those dumps can no longer be loaded.
  EXPECT_EQ(last->s.mcv.nrsttp, 3);
  EXPECT_EQ(last->s.mcc.dmptm(1), 10);
  EXPECT_EQ(last->s.mcc.dmptm(2), 20);
}

TEST_F(RestartTime, TheFileOfTheTestBuilderLoads) {
  test::write_checkpoint_file("Rst.one", 100);
  auto t = restart_run(100);  // the tiny state counts in seconds
  // No conversion to days applies to this file, so the restart time 100 matches a stored time of
  // 100.
  rstart(t->s, "Rst.one");
  EXPECT_FALSE(t->s.mcc.errexi);
  EXPECT_EQ(t->s.mcv.time, 100);
  EXPECT_EQ(t->s.mcch.titleo.trimmed(), "Tiny test grid");
}

// A run of the iterative solvers lets the pattern of its reduced rows go
// once its factors are planned, and its dumps rebuild it. A restart from
// such a dump reads and checks the pattern, plans the factors from it as the
// saved run planned them, lets it go, and its own dumps write the same
// record 22.
TEST_F(RestartTime, AnIterativeRestartPlansItsFactorsFromThePatternOfTheDump) {
  struct Row {
    const char* what;
    test::TinyGrid grid;
    int4 slmeth, idir;
  };
  const Row rows[] = {
      {"red-black", {3, 2, 2}, 3, 1},
      {"zig-zag, odd grid, sweep 6", {3, 3, 3}, 5, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PackedFactors want;
    {
      SavedRun run(test::iterative_case(r.grid, r.slmeth, r.idir));
      Sim& s = run.t->s;
      // The reference plan is made while the pattern is still allocated, because the plan is
      // derived from it. Only then is the pattern released, so the dump that follows has to
      // rebuild it.
      plan_factors(s, want);
      ASSERT_TRUE(release_group(s, ArrayGroup::ReducedPattern));
      run.dump_at(1, 1);
      run.close();
    }
    const std::vector<std::string> saved = test::record_payloads(testing::read_file("Rst.saved"));

    auto t = restart_run(1);
    Sim& s = t->s;
    rstart(s, "Rst.saved");
    ASSERT_FALSE(s.mcc.errexi);
    EXPECT_EQ(s.mcs.idir, r.idir);
    EXPECT_EQ(test::plan_difference(s.mcs2.packed, want), "");
    for (const Array2<int4>* a : {&s.mcs.cir, &s.mcs.cirh, &s.mcs.cirl}) EXPECT_FALSE(a->allocated());

    // The loaded state is dumped to a second file, so that its records can be set against those of
    // the first.
    s.io.open_binary(Unit::Rst, "Rst.again", Status::Replace, Access::ReadWrite);
    s.io.open_memory(Unit::Out);
    s.io.open_memory(Unit::Clog);
    dump(s);
    s.io.close(Unit::Rst);
    const std::vector<std::string> again = test::record_payloads(testing::read_file("Rst.again"));
    // The sizes are checked first because the next line indexes both lists. One of the records 1
    // to 21 is absent for an iterative solver, which puts record 22 at index 20.
    ASSERT_EQ(again.size(), saved.size());
    EXPECT_TRUE(again[20] == saved[20]);  // record 22
  }
  // A restart of the direct solver plans nothing.
  test::write_checkpoint_file("Rst.direct", 100);
  auto d = restart_run(100);
  rstart(d->s, "Rst.direct");
  ASSERT_FALSE(d->s.mcc.errexi);
  EXPECT_FALSE(d->s.mcs2.packed.planned);
}

// The restart identifier is the output identifier: the loader reads the file
// on unit 8, where the run has it open, and this run's first dump replaces it.
TEST_F(RestartTime, EqualRestartAndOutputIdentifiers) {
  // The second spelling names the same file by another path, so comparing the two names as text
  // would not be enough to recognise it.
  for (const char* name : {"Rst.same", "./Rst.same"}) {
    SCOPED_TRACE(name);
    {
      SavedRun run({}, "Rst.same");
      run.dump_at(1, 1);
      run.dump_at(2, 2);
      run.close();
    }
    auto t = restart_run(1);
    Sim& s = t->s;
    s.io.open_binary(Unit::Rst, "Rst.same", Status::Unknown, Access::ReadWrite);
    s.io.open_memory(Unit::Out);
    s.io.open_memory(Unit::Clog);
    rstart(s, name);
    EXPECT_FALSE(s.mcc.errexi);
    EXPECT_EQ(s.mcv.itime, 1);
    // The file was already open on Unit::Rst, and the separate input unit must not be left open
    // after the load.
    EXPECT_FALSE(s.io.is_open(Unit::RstIn));

    s.mcv.time = 3 * kDay;
    s.mcv.itime = 3;
    dump(s);
    s.io.close(Unit::Rst);
    // A dump of this case has 28 records. The file held two dumps, so 28 shows that the new dump
    // replaced both instead of being appended.
    EXPECT_EQ(test::record_payloads(testing::read_file("Rst.same")).size(), 28u);

    auto again = restart_run(3);
    rstart(again->s, "Rst.same");
    EXPECT_FALSE(again->s.mcc.errexi);
    EXPECT_EQ(again->s.mcv.itime, 3);
    // The loaded dump was the first of its run and the one written here the second, so the count
    // goes on from the loaded state.
    EXPECT_EQ(again->s.mcv.nrsttp, 2);
  }
}

// Without a free surface the file holds no free-surface cells: each column's
// top-most wet cell, as the initialisation finds it.
TEST_F(RestartTime, FreeSurfaceCellsAreRebuiltWhenTheFileHasNone) {
  {
    SavedRun run;
    Sim& s = run.t->s;
    // Columns 1 to 6 of the 3x2x2 grid; cells l (bottom) and l + 6 (top).
    const real8 bottom[] = {1, 0.5, 0, 1, 1, 0};
    const real8 top[] = {1, 0, 0, 0.3, 0, 1};
    for (int4 l = 1; l <= 6; ++l) {
      s.mcv.frac(l) = bottom[l - 1];
      s.mcv.frac(l + 6) = top[l - 1];
      // 99 is no cell of the 12-node grid, so it could not pass for a rebuilt value if it came
      // through from the saved run.
      s.mcb.mfsbc(l) = 99;
    }
    run.dump_at(1, 1);
    run.close();
  }
  auto t = restart_run(1);
  rstart(t->s, "Rst.saved");
  std::vector<int4> got(t->s.mcb.mfsbc.begin(), t->s.mcb.mfsbc.end());
  // Column 2 is wet only in its half-full bottom cell, giving 2. Column 3 is dry and gives 0.
  // Column 4 has a top cell filled to 0.3, and any fluid counts as wet, giving 4 + 6 = 10. Column
  // 6 gives 12 although its bottom cell is dry.
  EXPECT_EQ(got, (std::vector<int4>{7, 2, 0, 10, 5, 12}));
}

// ------------------------------------------------------------ read faults

// A file of one or two dumps of the tiny run, taken apart into records.
std::vector<std::string> saved_records(int dumps, const CheckpointCase& c = {}) {
  {
    // Dump k is taken at k days with step k, so restart_run(k) asks for exactly that dump.
    SavedRun run(c);
    for (int k = 1; k <= dumps; ++k) run.dump_at(k, k);
    run.close();
  }
  return test::record_payloads(testing::read_file("Rst.saved"));
}

// The offset counts bytes from the start of the payload, so item n of a record made of single int4
// values is at 4 (n - 1). The payload must already reach that far, as it is not extended.
void put_int4(std::string& payload, std::size_t offset, int4 v) { std::memcpy(payload.data() + offset, &v, 4); }
void put_real8(std::string& payload, std::size_t offset, real8 v) { std::memcpy(payload.data() + offset, &v, 8); }

// The payload of record `number` of dump `dump` (from 1) of a file of the case.
std::string& record_of(std::vector<std::string>& records, const CheckpointCase& c, int number, int dump = 1) {
  // Finds the index by counting the records this case writes. In the plain direct case a dump has
  // 28, and record 38 is the last, so in dump 2 it is at 28 + 27 = 55. The case must be the one
  // the file was made with and must write the record asked for, or another payload is returned.
  std::size_t per_dump = 0;
  std::size_t at = 0;
  for (int n = 1; n <= kCheckpointRecords; ++n) {
    if (!test::record_present(n, c)) continue;
    if (n < number) ++at;
    ++per_dump;
  }
  return records.at(per_dump * static_cast<std::size_t>(dump - 1) + at);
}

// The fault the loader stops with, or "" when it loads.
std::string load_fault(Sim& s, const std::string& bytes) {
  // Only RecordFault is turned into text; any other exception reaches the test. An empty result
  // means that rstart returned, which it also does when no dump matches, so tests expecting a load
  // check errexi or the loaded step as well.
  testing::write_file("Rst.bad", bytes);
  try {
    rstart(s, "Rst.bad");
  } catch (const RecordFault& f) {
    return f.what();
  }
  return "";
}

class RestartFaults : public testing::TempDirTest {};

TEST_F(RestartFaults, CountsThatNoDumpHasStopBeforeAnythingIsAllocated) {
  struct Row {
    const char* what;
    std::function<void(std::vector<std::string>&)> spoil;
    const char* message;
  };
  // Payloads 0 to 3 are the count records 1 to 4. Where one wrong count would trip an earlier
  // check, the row changes the related ones too: nz = 0 comes with nxyz = 0 and nxyzh = 0, so the
  // products still agree and the check of the grid size is the one that answers.
  const Row rows[] = {
      {"negative nx", [](auto& r) { put_int4(r[0], 4, -3); }, "dump 1, record 1, item 2: negative count nx = -3"},
      {"nxyz", [](auto& r) { put_int4(r[0], 12, 13); }, "nxyz = 13 differs from nx*ny*nz = 12"},
      {"nxy", [](auto& r) { put_int4(r[0], 8, 5); }, "nxy = 5 differs from nx*ny = 6"},
      {"nxyzh", [](auto& r) { put_int4(r[0], 24, 7); }, "nxyzh = 7 is not half of nxyz = 12"},
      {"negative cell count", [](auto& r) { put_int4(r[1], 0, -1); }, "negative count nsbc = -1"},
      {"negative well count", [](auto& r) { put_int4(r[2], 0, -2); }, "negative count nwel = -2"},
      {"no nodes", [](auto& r) { put_int4(r[0], 20, 0); put_int4(r[0], 12, 0); put_int4(r[0], 24, 0); },
       "dump 1, record 1, item 6: a grid too small for a run: nz = 0"},
      {"solver method", [](auto& r) { put_int4(r[3], 0, 2); }, "unknown solver method slmeth = 2"},
      {"black nodes", [](auto& r) { put_int4(r[3], 4, 8); },
       "dump 1, record 4, item 2: nbn = 8 differs from the 6 black nodes of the grid"},
      {"envelope length", [](auto& r) { put_int4(r[3], 16, 9); },
       "dump 1, record 4, item 5: the envelope length 9 differs from 15, what the ordering of the grid gives"},
      // Two 16 GiB envelopes if it sized them.
      {"the largest envelope length", [](auto& r) { put_int4(r[3], 16, 2147483647); },
       "dump 1, record 4, item 5: the envelope length 2147483647 differs from 15"},
      {"negative envelope", [](auto& r) { put_int4(r[3], 16, -1); }, "negative count envelope length = -1"},
      {"short record 1", [](auto& r) { r[0].resize(24); }, "dump 1, record 1: the record holds 24 bytes, the layout 28"},
      {"long record 3", [](auto& r) { r[2].resize(8); }, "dump 1, record 3: the record holds 8 bytes, the layout 4"},
      {"the file ends inside the dump", [](auto& r) { r.resize(10); },
       "dump 1, record 4: the file ends inside the first dump: 1616 bytes follow its counts, a dump of these counts "
       "needs at least 6253"},
      {"counts beyond the file", [](auto& r) {
         // These counts fit together, 1000 x 1000 x 1000 nodes with half of them in nxyzh and in
         // two counts of record 4. Nothing but the size of the file can show that they are wrong.
         put_int4(r[0], 4, 1000); put_int4(r[0], 8, 1000000); put_int4(r[0], 12, 1000000000);
         put_int4(r[0], 16, 1000); put_int4(r[0], 20, 1000); put_int4(r[0], 24, 500000000);
         put_int4(r[3], 4, 500000000); put_int4(r[3], 8, 500000000);
       },
       "the file ends inside the first dump"},
  };
  const std::vector<std::string> good = saved_records(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto records = good;
    r.spoil(records);
    auto t = restart_run(1);
    const std::string fault = load_fault(t->s, test::framed_records(records));
    EXPECT_NE(fault.find("Read error on unit 9 (file 'Rst.bad')"), std::string::npos) << fault;
    EXPECT_NE(fault.find(r.message), std::string::npos) << fault;
    // One array with the name of a print mask and one of the solver are still unallocated, so the
    // fault came before rstart_allocate had done its work.
    EXPECT_FALSE(t->s.mcc.lprnt1.allocated());
    EXPECT_FALSE(t->s.mcs.cin.allocated());
  }
}

TEST_F(RestartFaults, AnEmptyFileHoldsNoDump) {
  auto t = restart_run(1);
  EXPECT_EQ(load_fault(t->s, ""), "Read error on unit 9 (file 'Rst.bad'), dump 1: the file holds no checkpoint dump");
}

TEST_F(RestartFaults, FaultsInsideADumpStopBeforeTheRecordIsStored) {
  struct Row {
    const char* what;
    int dumps;
    std::function<void(std::vector<std::string>&)> spoil;
    const char* message;
  };
  // In the first row the 8 bytes taken from record 13 are added to the last record. The file keeps
  // its length, and the earlier check that the file can hold a whole dump does not answer instead.
  // In the third row, r[28 + 2] is record 3 of dump 2, but the counts are compared as a set once
  // record 4 is read, so the message names record 4.
  const Row rows[] = {
      {"short record 13", 1, [](auto& r) { r[12].resize(280); r[27] += "12345678"; },
       "dump 1, record 13: the record holds 280 bytes, the layout 288"},
      {"long record 38", 1, [](auto& r) { r[27] += "xxxx"; }, "dump 1, record 38: the record holds 8 bytes, the layout 4"},
      {"second dump of other counts", 2, [](auto& r) { put_int4(r[28 + 2], 0, 1); },
       "dump 2, record 4: its counts differ from those of the first dump of the file"},
      {"envelope pointer of the dump", 1, [](auto& r) { put_int4(r[19], 4 * (6 + 6 + 6), 4); },
       "dump 1, record 20, item 3: mcs.ipenv entry 7 is 4, the ordering of this grid gives 15"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto records = saved_records(r.dumps);
    r.spoil(records);
    // Asks for the last dump of the file, so the loader has to go through all of them.
    auto t = restart_run(r.dumps);
    const std::string fault = load_fault(t->s, test::framed_records(records));
    EXPECT_NE(fault.find(r.message), std::string::npos) << fault;
  }
  // The short record 13 left the face areas as allocated: nothing of it was stored.
  auto records = saved_records(1);
  // The same change of two records as in the first row, which keeps the file length. Zero is what
  // the areas hold after allocation.
  records[12].resize(280);
  records[27] += "12345678";
  auto t = restart_run(1);
  load_fault(t->s, test::framed_records(records));
  ASSERT_TRUE(t->s.mcg.arx.allocated());
  for (real8 v : t->s.mcg.arx) EXPECT_EQ(v, 0);
}

// Values no run writes, in any record after the counts: each stops the load
// with the record and item that hold it, before any stage can use it.
TEST_F(RestartFaults, ValuesNoRunWritesNameTheirRecordAndItem) {
  struct Row {
    const char* what;
    CheckpointCase c;
    int record;
    std::function<void(std::string&)> spoil;
    const char* message;
    // The dump to spoil. Only the last row sets it, to 2; the others spoil the first dump.
    int dump = 1;
  };
  const CheckpointCase direct;
  const CheckpointCase all = every_record_but_the_iterative();
  CheckpointCase iterative = iterative_without_cells();
  const real8 nan = std::numeric_limits<real8>::quiet_NaN();
  // Offsets depend on the 12 nodes of the grid and on the counts of the case. In record 21, item 1
  // has 72 int4 entries, so item 2 begins at byte 288. In record 12, offset 20 holds the upper z
  // plane of the zone, but the message names item 5, the lower one, because the two are checked as
  // a pair.
  const Row rows[] = {
      {"unknown time unit", direct, 6, [](auto& r) { put_int4(r, 16, 2147483647); },
       "record 6, item 5: unknown time unit tmunit = 2147483647"},
      {"cylindrical flag on a grid of two rows", direct, 8, [](auto& r) { put_int4(r, 16, -1); },
       "record 8, item 5: a cylindrical grid of ny = 2 rows of nodes; it has one"},
      {"zone from node 0", direct, 12, [](auto& r) { put_int4(r, 0, 0); },
       "record 12, item 1: zone 1 spans mcg.i1z = 0 to 3, not two or more planes of 1..3"},
      {"zone of one plane", direct, 12, [](auto& r) { put_int4(r, 20, 1); },
       "record 12, item 5: zone 1 spans mcg.k1z = 1 to 1, not two or more planes of 1..2"},
      {"coordinates out of order", direct, 15, [](auto& r) { put_real8(r, 32, -1); },
       "record 15, item 2: mcn.x(2) does not lie beyond mcn.x(1)"},
      {"coordinate not a number", direct, 15, [nan](auto& r) { put_real8(r, 64, nan); },
       "record 15, item 4: mcn.z(1) is not a finite number"},
      {"natural node 0", direct, 19, [](auto& r) { put_int4(r, 0, 0); },
       "record 19, item 1: mcs.ind entry 1 is 0, the ordering of this grid gives 1"},
      {"equation row 0", direct, 19, [](auto& r) { put_int4(r, 48, 0); },
       "record 19, item 2: mcs.mrno entry 1 is 0"},
      {"renumbering of another ordering", direct, 19, [](auto& r) { put_int4(r, 96, 12); },
       "record 19, item 3: mcs.mord entry 1 is 12"},
      {"direct-solver table not zero", direct, 20, [](auto& r) { put_int4(r, 0, 5); },
       "record 20, item 1: mcs.ip1(1) = 5 is outside 0..0"},
      {"envelope pointer 0", direct, 20, [](auto& r) { put_int4(r, 48, 0); },
       "record 20, item 3: mcs.ipenv entry 1 is 0, the ordering of this grid gives 1"},
      {"neighbour row", direct, 21, [](auto& r) { put_int4(r, 12, 99); }, "record 21, item 1: mcs.ci entry 4 is 99"},
      {"neighbour outside the grid", direct, 21, [](auto& r) { put_int4(r, 288, 7); },
       "record 21, item 2: mcs.cin(1, 1) = 7, the neighbour of the codes is 0"},
      {"neighbour node beyond the grid", direct, 21, [](auto& r) { put_int4(r, 288 + 12, -2147483648); },
       "record 21, item 2: mcs.cin(4, 1) = -2147483648, the neighbour of the codes is 2"},
      {"black nodes read again", direct, 24, [](auto& r) { put_int4(r, 4, -1); },
       "record 24, item 2: mcs.nbn = -1 differs from 6, what the grid gives"},
      {"black nodes at the largest count", direct, 24, [](auto& r) { put_int4(r, 4, 2147483647); },
       "record 24, item 2: mcs.nbn = 2147483647 differs from 6"},
      {"red nodes read again", direct, 24, [](auto& r) { put_int4(r, 8, 0); }, "record 24, item 3: mcs.nrn = 0"},
      {"sweep direction of the direct solver", direct, 24, [](auto& r) { put_int4(r, 0, 2); },
       "record 24, item 1: mcs.idir = 2 differs from 1"},
      {"sweep direction of an iterative solver", iterative, 24, [](auto& r) { put_int4(r, 0, 7); },
       "record 24, item 1: mcs.idir = 7 is outside 1..6"},
      {"reduced row", iterative, 22, [](auto& r) { put_int4(r, 0, 99); }, "record 22, item 1: mcs.cir entry 1 is 99"},
      {"fill table", iterative, 23, [](auto& r) { put_int4(r, 0, 0); },
       "record 23, item 1: mcs.mar1 entry 1 is 0, the ordering of this grid gives 10"},
      {"D4 count of an iterative solver", iterative, 24, [](auto& r) { put_int4(r, 16, 12); },
       "record 24, item 5: mcs.nd4n = 12 differs from 0"},
      {"negative step number", direct, 29, [](auto& r) { put_int4(r, 0, -1); },
       "record 29, item 1: negative step number mcv.itime = -1"},
      {"negative dump count", direct, 29, [](auto& r) { put_int4(r, 8, -5); },
       "record 29, item 3: negative dump count mcv.nrsttp = -5"},
      {"well column outside the grid", all, 31, [](auto& r) { put_int4(r, 0, 0); },
       "record 31, item 1: well 1: mcw.iw = 0 is outside 1..nx"},
      {"well row outside the grid", all, 31, [](auto& r) { put_int4(r, 12, 3); },
       "record 31, item 2: well 2: mcw.jw = 3 is outside 1..ny"},
      {"well completed upside down", all, 31, [](auto& r) { put_int4(r, 24, 1); },
       "record 31, item 4: well 1: mcw.lctw = 1 is not between lcbw + 1 and nz"},
      {"well method", all, 31, [](auto& r) { put_int4(r, 32, 51); },
       "record 31, item 5: well 1: mcw.wqmeth = 51 is outside 0..50"},
      {"code of ten digits", all, 36, [](auto& r) { put_int4(r, 0, 1000000000); },
       "record 36, item 1: mcb.ibc(1) = 1000000000 is outside -1..999999999"},
      {"free-surface part of the flux list", all, 37, [](auto& r) { put_int4(r, 4, 5); },
       "record 37, item 2: mcb.lnz2 = 5 is outside 0..nfbc + 1"},
      {"profile points", all, 37, [](auto& r) { put_int4(r, 20, 11); },
       "record 37, item 6: mcb.nztphc = 11 is outside 0..10"},
      {"aquifer-influence cell", all, 39, [](auto& r) { put_int4(r, 4, 13); },
       "record 39, item 1: mcb.maifc(2) = 13 is outside 1..12"},
      {"evapotranspiration cell", all, 41, [](auto& r) { put_int4(r, 0, 0); },
       "record 41, item 1: mcb.metbc(1) = 0 is outside 1..12"},
      {"flux cell", all, 42, [](auto& r) { put_int4(r, 0, -3); }, "record 42, item 1: mcb.mfbc(1) = -3"},
      {"heat-conduction cell", all, 43, [](auto& r) { put_int4(r, 0, 0); }, "record 43, item 1: mcb.mhcbc(1) = 0"},
      {"leakage cell", all, 44, [](auto& r) { put_int4(r, 0, 0); }, "record 44, item 1: mcb.mlbc(1) = 0"},
      {"specified-value cell", all, 45, [](auto& r) { put_int4(r, 0, 0); }, "record 45, item 1: mcb.msbc(1) = 0"},
      {"free-surface cell", all, 46, [](auto& r) { put_int4(r, 0, 13); },
       "record 46, item 1: mcb.mfsbc(1) = 13 is outside 0..12"},
      {"in a later dump", direct, 12, [](auto& r) { put_int4(r, 0, 0); }, "dump 2, record 12, item 1", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Two dumps are written and the second is asked for. A fault in dump 1 must still stop the
    // load, so the loader checks the dumps it passes on the way and not only the one it wants.
    auto records = saved_records(2, r.c);
    r.spoil(record_of(records, r.c, r.record, r.dump));
    auto t = restart_run(2);
    const std::string fault = load_fault(t->s, test::framed_records(records));
    EXPECT_NE(fault.find("Read error on unit 9 (file 'Rst.bad'), dump " + std::to_string(r.dump) + ", record "),
              std::string::npos)
        << fault;
    EXPECT_NE(fault.find(r.message), std::string::npos) << fault;
  }
}

// Damage after the dump that matches does not stop the run: the dump is
// loaded whole, and the damage is a warning on the terminal and in the log.
TEST_F(RestartFaults, DamageAfterTheLoadedDumpIsAWarning) {
  struct Row {
    const char* what;
    int dumps;
    std::function<void(std::string&)> spoil;
    real8 timrst;
    const char* warning;  // "": none
  };
  const std::string head = " Warning: file 'Rst.bad' (unit 9): dump 1 has been loaded, but ";
  // The cut of 100 bytes ends inside record 54 of the file. Dump 1 takes 28 of these, so it is the
  // 26th of dump 2, which is record 36; records 37 and 38 are gone entirely.
  const Row rows[] = {
      {"whole dumps after it", 2, [](std::string&) {}, 1, ""},
      {"a length and nothing after it", 1, [](std::string& b) { b += std::string("\xf0\xff\xff\x7f", 4); }, 1,
       "dump 2, record 1 is damaged ("},
      {"a later dump torn by a full disk", 2, [](std::string& b) { b.resize(b.size() - 100); }, 1,
       "dump 2, record 36 is damaged (file 'Rst.bad', record 54: the file ends inside the record"},
      {"a later dump cut between records", 2,
       [](std::string& b) {
         // Taking the file apart and framing it again gives a cut exactly between records: the
         // last three, 36 to 38, are dropped and nothing is left half written.
         auto r = test::record_payloads(b);
         r.resize(r.size() - 3);
         b = test::framed_records(r);
       },
       1, "dump 2, record 36 is missing: the file ends inside that dump"},
      {"a record of another length", 2,
       [](std::string& b) {
         auto r = test::record_payloads(b);
         r.back() += "xxxx";
         b = test::framed_records(r);
       },
       1, "dump 2, record 38 holds 8 bytes, the layout 4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::string bytes = test::framed_records(saved_records(r.dumps));
    r.spoil(bytes);
    auto t = restart_run(r.timrst);
    // The warning goes to the log as well as to the terminal, so the log unit is opened before the
    // load.
    t->s.io.open_memory(Unit::Clog);
    EXPECT_EQ(load_fault(t->s, bytes), "");
    EXPECT_FALSE(t->s.mcc.errexi);
    EXPECT_EQ(t->s.mcv.itime, 1);
    const std::string terminal = t->terminal_out.str();
    if (*r.warning == 0) {
      EXPECT_EQ(terminal, "");
      continue;
    }
    // rfind with start 0 matches only at the very beginning, so nothing may come before the
    // warning. The end is left open because the rows give only the first part of the text.
    EXPECT_EQ(terminal.rfind(head + r.warning, 0), 0u) << terminal;
    EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), 1);
    EXPECT_EQ(t->s.io.memory_text(Unit::Clog), terminal);
  }
  // The torn dump itself cannot be loaded.
  std::string bytes = test::framed_records(saved_records(2));
  // The same cut that was a warning when dump 1 was asked for is a fault when the torn dump is the
  // one wanted.
  bytes.resize(bytes.size() - 100);
  auto t = restart_run(2);
  EXPECT_NE(load_fault(t->s, bytes).find("dump 2, record 36: "), std::string::npos);
}

TEST_F(RestartFaults, AFileEndingInsideALaterDump) {
  auto records = saved_records(2);
  std::string bytes = test::framed_records(records);
  // The last record ends with 4 bytes of payload and a 4-byte length mark. Cutting 6 removes the
  // mark and half of the payload.
  bytes.resize(bytes.size() - 6);  // two bytes of the last record's payload are left
  auto t = restart_run(2);
  const std::string fault = load_fault(t->s, bytes);
  EXPECT_NE(fault.find("Read error on unit 9 (file 'Rst.bad'), dump 2, record 38: "), std::string::npos) << fault;
  EXPECT_NE(fault.find("the file ends inside the record"), std::string::npos) << fault;
}

TEST_F(RestartFaults, AFileThatCannotBeOpenedNamesTheUnit) {
  auto t = restart_run(1);
  // load_fault is no help here, as it writes the file before loading it. ADD_FAILURE covers the
  // case that rstart returns without a fault.
  try {
    rstart(t->s, "Rst.missing");
    ADD_FAILURE() << "no fault";
  } catch (const RecordFault& f) {
    EXPECT_NE(std::string(f.what()).find("Read error on unit 9: cannot open file 'Rst.missing'"), std::string::npos)
        << f.what();
  }
}

// ------------------------------------------------------- allocation groups

TEST(RestartAllocation, GroupsInTheirOrderUnderTheirConditions) {
  struct Row {
    const char* what;
    CheckpointCase c;
    std::vector<std::string> groups;
  };
  // The groups do not run in the order of their numbers: 4R comes after 7R, and 5R after 13R.
  // Groups 16R and 17R belong to the direct solver, 18R and 19R to the iterative ones. Those seen
  // only in the second row besides these depend on wells and boundary cells.
  const Row rows[] = {
      {"direct, nothing else", {}, {"1R", "2R", "3R", "6R", "7R", "15R", "16R", "17R", "20R", "21R"}},
      {"iterative, everything", [] { auto c = every_record_but_the_iterative(); c.slmeth = 5; return c; }(),
       {"1R", "2R", "3R", "6R", "7R", "4R", "8R", "9R", "10R", "11R", "12R", "13R", "5R", "14R", "15R", "18R", "19R",
        "20R", "21R"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto t = test::make_checkpoint_sim(r.c);
    std::vector<std::string> seen;
    // The callback receives the name of each group as its turn comes, so the list gives both the
    // choice and the order of the groups.
    rstart_allocate(t->s, 9, [&](std::string_view g) { seen.emplace_back(g); });
    EXPECT_EQ(seen, r.groups);
  }
}

TEST(RestartAllocation, ShapesOfTheArraysThatAreNotInTheFile) {
  auto t = test::make_checkpoint_sim(every_record_but_the_iterative());
  Sim& s = t->s;
  rstart_allocate(s, 9);
  EXPECT_EQ(s.mcv.dp.lbound(), 0);
  EXPECT_EQ(s.mcv.dp.ubound(), 12);
  // The envelope has the length passed as the second argument, and the diagonal one entry for each
  // of the 6 black nodes. Further down, thcbc has 2 x 3 = 6 entries, the heat-conduction cells
  // times their nodes.
  EXPECT_EQ(s.mcs2.envlra.size(), 9);
  EXPECT_EQ(s.mcs2.diagra.size(), 6);
  EXPECT_EQ(s.mcw.vaw.extent(1), 7);
  EXPECT_EQ(s.mcw.vaw.extent(2), 2);
  EXPECT_EQ(s.mcb.thcbc.size(), 6);
  EXPECT_EQ(s.mcm.vafsbc.extent(2), 2);
  for (real8 v : s.mcm.rhfsbc) EXPECT_EQ(v, 0);
  EXPECT_FALSE(s.mcs2.ap.allocated());

  CheckpointCase c;
  c.slmeth = 3;
  auto it = test::make_checkpoint_sim(c);
  rstart_allocate(it->s, 0);
  // The search directions are counted from 0, so the last index is one less than nsdr. An
  // iterative run has no envelope pointers.
  EXPECT_EQ(it->s.mcs2.ap.lbound(2), 0);
  EXPECT_EQ(it->s.mcs2.ap.ubound(2), c.nsdr - 1);
  EXPECT_FALSE(it->s.mcs.ipenv.allocated());
}

TEST(RestartAllocation, AFailedGroupStopsWithItsNumberAndTriesNoLaterGroup) {
  // Starts from a bare simulator and sets the counts by hand, so that allocated() shows afterwards
  // which groups were really reached.
  TestSim t;
  Sim& s = t.s;
  s.mcg.nx = 3;
  s.mcg.ny = 2;
  s.mcg.nz = 2;
  s.mcg.nxy = 6;
  s.mcg.nxyz = 12;
  s.mcg.nxyzh = 6;
  s.mcg.npmz = 1;
  s.mcb.nsbc = 2;
  s.mcw.nwel = 2;
  s.mcc.slmeth = 1;
  s.mcs.nbn = 6;
  std::vector<std::string> seen;
  try {
    rstart_allocate(s, 9, [&](std::string_view g) {
      seen.emplace_back(g);
      // Stands in for memory running out in group 6R. The exception must be turned into a
      // ProgramStop that names the group.
      if (g == "6R") throw std::bad_alloc();
    });
    ADD_FAILURE() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status(), kAllocationStopStatus);
    EXPECT_EQ(stop.lines(), std::vector<std::string>{" Array allocation failed: read1, number 6R"});
  }
  // The well groups come after 6R and 7R: none of their arrays was tried.
  EXPECT_EQ(seen, (std::vector<std::string>{"1R", "2R", "3R", "6R"}));
  // Arrays allocated before the failure stay allocated. xd_mask and tx belong to what was still to
  // come, so the callback runs before the arrays of its group are allocated.
  EXPECT_TRUE(s.mcg.i1z.allocated());
  EXPECT_FALSE(s.mcg.xd_mask.allocated());
  EXPECT_FALSE(s.mcp.tx.allocated());
  EXPECT_FALSE(s.mcw.xw.allocated());
}

}  // namespace
}  // namespace vorax
