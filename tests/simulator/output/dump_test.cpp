#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "common/binary/records.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/checkpoint_sim.h"
#include "tests/simulator/support/module_members.h"

namespace vorax {
namespace {

using test::CheckpointCase;
using test::make_checkpoint_sim;
using test::record_payloads;

template <class T>
T at(const std::string& payload, std::size_t offset) {
  T v{};
  std::memcpy(&v, payload.data() + offset, sizeof(T));
  return v;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    out.push_back(text.substr(from, end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return out;
}

// A checkpoint state with the restart file, the listing and the log in memory.
std::unique_ptr<test::TestSim> dumping_sim(const CheckpointCase& c = {}) {
  auto t = make_checkpoint_sim(c);
  t->s.io.open_memory_binary(Unit::Rst, "Rst.t");
  t->s.io.open_memory(Unit::Out);
  t->s.io.open_memory(Unit::Clog);
  t->s.mcc.savldo = false;
  return t;
}

std::vector<std::string> dumped(Sim& s) { return record_payloads(s.io.memory_bytes(Unit::Rst)); }

std::int64_t file_bytes(const std::vector<std::string>& payloads) {
  std::int64_t n = 0;
  for (const std::string& p : payloads) n += static_cast<std::int64_t>(p.size()) + 8;
  return n;
}

// One dump of the 3x2x2 grid with one zone and no boundary cells, wells or free surface.
TEST(Dump, RecordsAndBytesOfOneDumpByTheSolver) {
  struct Row {
    int4 slmeth;
    std::size_t records;
    std::int64_t bytes;
  };
  for (const Row& r : {Row{1, 28, 6365}, Row{3, 32, 8721}, Row{5, 32, 8721}}) {
    SCOPED_TRACE(r.slmeth);
    CheckpointCase c;
    c.slmeth = r.slmeth;
    auto t = dumping_sim(c);
    dump(t->s);
    const auto records = dumped(t->s);
    ASSERT_EQ(records.size(), r.records);
    EXPECT_EQ(file_bytes(records), r.bytes);
    // Records 5, 11 and 18 are the fifth, eleventh and eighteenth in the file.
    EXPECT_EQ(records[4].size(), 1200u);
    EXPECT_EQ(records[10].size(), 245u);
    EXPECT_EQ(records[17].size(), 560u);
  }
}

TEST(Dump, TwoDumpsOfARunHaveTheSameRecordLengths) {
  auto t = dumping_sim();
  dump(t->s);
  t->s.mcv.time = 5;
  t->s.mcv.itime = 3;
  dump(t->s);
  const auto records = dumped(t->s);
  ASSERT_EQ(records.size(), 56u);
  for (std::size_t i = 0; i < 28; ++i) EXPECT_EQ(records[i].size(), records[i + 28].size()) << "record " << i + 1;
  EXPECT_NE(records[24], records[24 + 28]);  // record 30 holds the time
}

TEST(Dump, ReportsTheTimeInTheRunsTimeUnit) {
  struct Row {
    real8 cnvtmi;
    const char* label;
    const char* line;
  };
  const Row rows[] = {
      {1.0 / 86400, "d", "          Dump File Written at Time    1.000     (d)"},
      {1, "s", "          Dump File Written at Time   8.6400E+04 (s)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    auto t = dumping_sim();
    t->s.mcv.time = 86400;
    t->s.mcp.cnvtmi = r.cnvtmi;
    t->s.mcch.unittm = r.label;
    dump(t->s);
    const std::vector<std::string> want = {"", r.line};
    EXPECT_EQ(lines_of(t->s.io.memory_text(Unit::Out)), want);
    EXPECT_EQ(lines_of(t->s.io.memory_text(Unit::Clog)), want);
  }
}

TEST(Dump, KeepingOnlyTheLatestLeavesOneDumpThatListsAllThree) {
  auto t = dumping_sim();
  Sim& s = t->s;
  s.mcc.savldo = true;
  s.mcp.cnvtmi = 1.0 / 86400;
  s.mcch.unittm = "d";
  for (int4 k = 1; k <= 3; ++k) {
    s.mcv.time = 86400.0 * k;
    s.mcv.itime = 10 * k;
    dump(s);
  }
  const auto records = dumped(s);
  ASSERT_EQ(records.size(), 28u);
  const std::string& tables = records[4];
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(at<int4>(tables, 4 * (k - 1)), 10 * k);
    EXPECT_DOUBLE_EQ(at<real8>(tables, 400 + 8 * (k - 1)), k);
  }
  EXPECT_EQ(at<int4>(tables, 12), 0);  // entries not yet filled are written too
  EXPECT_EQ(at<int4>(records[23], 8), 3);  // record 29, mcv.nrsttp

  std::vector<std::string> want;
  for (const char* time : {"1.000", "2.000", "3.000"}) {
    want.push_back("");
    want.push_back(std::string("          Dump File Written at Time    ") + time + "     (d)");
    want.push_back("               Dump File from Previous Time was Over");
    want.push_back("               Written");
  }
  for (Unit u : {Unit::Out, Unit::Clog}) {
    auto lines = lines_of(s.io.memory_text(u));
    for (auto& l : lines) l.erase(l.find_last_not_of(' ') + 1);
    EXPECT_EQ(lines, want);
  }
}

TEST(Dump, WithoutKeepingOnlyTheLatestTheDumpsFollowEachOther) {
  auto t = dumping_sim();
  Sim& s = t->s;
  for (int4 k = 1; k <= 3; ++k) {
    s.mcv.time = 100.0 * k;
    dump(s);
  }
  const auto records = dumped(s);
  ASSERT_EQ(records.size(), 3 * 28u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(at<int4>(records[28 * k + 23], 8), k + 1);                         // record 29, mcv.nrsttp
    EXPECT_DOUBLE_EQ(at<real8>(records[28 * k + 24], 13 * 8), 100.0 * (k + 1));  // record 30, mcv.time
  }
  EXPECT_EQ(lines_of(s.io.memory_text(Unit::Out)).size(), 6u);  // no overwrite lines
}

// The file is opened without emptying it; the run's first dump replaces what it held.
TEST(Dump, TheFirstDumpOfARunStartsTheFileAnew) {
  testing::TempDir dir;
  testing::write_file("Rst.t", std::string(10000, 'x'));
  auto t = make_checkpoint_sim();
  Sim& s = t->s;
  s.io.open_binary(Unit::Rst, "Rst.t", Status::Unknown, Access::ReadWrite);
  s.io.open_memory(Unit::Out);
  s.io.open_memory(Unit::Clog);
  s.mcc.savldo = false;
  dump(s);
  dump(s);
  s.io.close(Unit::Rst);
  const auto records = record_payloads(testing::read_file("Rst.t"));
  EXPECT_EQ(records.size(), 56u);
  EXPECT_EQ(file_bytes(records), 2 * 6365);
}

TEST(Dump, SolverItemsByMethod) {
  {
    auto t = dumping_sim();  // direct: envelope length from the pointer table
    t->s.mcs.ipenv(t->s.mcs.nbn + 1) = 17;
    t->s.mcs.nd4n = 12;
    dump(t->s);
    const auto records = dumped(t->s);
    EXPECT_EQ(at<int4>(records[3], 16), 17);
    EXPECT_EQ(at<int4>(records[21], 16), 12);  // record 24 follows 19, 20, 21: mcs.nd4n
    EXPECT_EQ(t->s.mcs.nd4n, 12);
  }
  {
    CheckpointCase c;
    c.slmeth = 5;
    auto t = dumping_sim(c);
    t->s.mcs.nd4n = 12;
    t->s.mcs.maxit1 = 40;
    t->s.mcs.maxit2 = 41;
    dump(t->s);
    const auto records = dumped(t->s);
    EXPECT_EQ(at<int4>(records[3], 16), 0);
    EXPECT_EQ(at<int4>(records[22], 16), 0);  // record 24 follows 19, 21, 22, 23: mcs.nd4n
    EXPECT_EQ(at<int4>(records[23], 0), 0);   // record 25: maxit1
    EXPECT_EQ(at<int4>(records[23], 4), 41);
    EXPECT_EQ(t->s.mcs.nd4n, 0);
    EXPECT_EQ(t->s.mcs.maxit1, 0);
  }
}

// A run lets the pattern of its reduced rows go once its factors are
// planned: its dumps rebuild it from the ordering and let it go again. The
// file must be the one of a run that holds the pattern, byte for byte; on an
// odd grid the last column of the tables is beyond the black rows and stays 0.
TEST(Dump, ARunThatLetThePatternOfTheReducedRowsGoWritesTheSameFile) {
  struct Row {
    const char* what;
    test::TinyGrid grid;
    int4 slmeth, idir;
  };
  const Row rows[] = {
      {"red-black, even grid", {3, 2, 2}, 3, 1},
      {"red-black, odd grid, sweep 4", {3, 3, 3}, 3, 4},
      {"zig-zag, odd grid, sweep 6", {3, 3, 3}, 5, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const CheckpointCase c = test::iterative_case(r.grid, r.slmeth, r.idir);
    const auto run = [&](bool holds) {
      auto t = dumping_sim(c);
      Sim& s = t->s;
      if (!holds) {
        EXPECT_TRUE(release_group(s, ArrayGroup::ReducedPattern));
      }
      for (real8 time : {1.0, 2.0}) {
        s.mcv.time = time;
        dump(s);
      }
      EXPECT_EQ(s.mcs.cir.allocated(), holds);
      EXPECT_EQ(s.mcs.cirh.allocated(), holds);
      EXPECT_EQ(s.mcs.cirl.allocated(), holds);
      return s.io.memory_bytes(Unit::Rst);
    };
    const std::string held = run(true);
    const std::string rebuilt = run(false);
    EXPECT_TRUE(held == rebuilt);
    // Record 22 holds the pattern: column 1 of cir starts with positions 1 to 9.
    const std::vector<std::string> records = record_payloads(rebuilt);
    ASSERT_EQ(records.size(), 64u);
    ASSERT_EQ(records[20].size(), std::size_t{39 * 4} * static_cast<std::size_t>(c.nrn));
    EXPECT_EQ(at<int4>(records[20], 9 * 4), 1);  // cir(10, 1): the diagonal
  }
  // The direct solver has no such pattern, held or rebuilt.
  auto t = dumping_sim();
  dump(t->s);
  EXPECT_FALSE(t->s.mcs.cir.allocated());
}

TEST(Dump, OneMapTimeForBothMaps) {
  for (const auto& [pmap, vmap] : {std::pair{10.0, 20.0}, std::pair{20.0, 10.0}}) {
    auto t = dumping_sim();
    t->s.mcc.timprpmap = pmap;
    t->s.mcc.timprvmap = vmap;
    dump(t->s);
    EXPECT_EQ(at<real8>(dumped(t->s)[9], 24 * 8), 10.0);
  }
}

TEST(Dump, TheTablesHoldTheFirstHundredDumpsAndTheCountGoesOn) {
  auto t = dumping_sim();
  Sim& s = t->s;
  s.mcv.nrsttp = 99;
  s.mcv.itime = 7;
  s.mcv.time = 99;
  dump(s);
  s.mcv.itime = 8;
  s.mcv.time = 100;
  dump(s);
  EXPECT_EQ(s.mcv.nrsttp, 101);
  EXPECT_EQ(s.mcc.idmptm(100), 7);
  EXPECT_EQ(s.mcc.dmptm(100), 99);
  const auto records = dumped(s);
  ASSERT_EQ(records.size(), 56u);
  EXPECT_EQ(records[4].size(), 1200u);
  EXPECT_EQ(records[4], records[28 + 4]);
  EXPECT_EQ(at<int4>(records[28 + 23], 8), 101);
}

TEST(Dump, ARecordBeyondAFourByteLengthIsRefusedBeforeAnythingIsWritten) {
  // 1024 x 1024 x 32 nodes: record 16 alone would hold 2^31 + 120 bytes. The
  // arrays are never allocated: the dump is refused on the counts.
  test::TestSim t;
  Sim& s = t.s;
  s.mcg.nx = 1024;
  s.mcg.ny = 1024;
  s.mcg.nz = 32;
  s.mcg.nxy = 1024 * 1024;
  s.mcg.nxyz = 1024 * 1024 * 32;
  s.mcg.nxyzh = s.mcg.nxyz / 2;
  s.mcg.npmz = 1;
  s.mcc.slmeth = 3;
  s.io.open_memory_binary(Unit::Rst, "Rst.big");
  s.io.open_memory(Unit::Out);
  s.io.open_memory(Unit::Clog);
  try {
    dump(s);
    ADD_FAILURE() << "no fault";
  } catch (const RecordFault& f) {
    const std::string what = f.what();
    EXPECT_NE(what.find("Rst.big"), std::string::npos) << what;
    EXPECT_NE(what.find("record 16"), std::string::npos) << what;
    EXPECT_NE(what.find("2147483768 bytes"), std::string::npos) << what;
  }
  EXPECT_EQ(s.mcv.nrsttp, 0);
  EXPECT_TRUE(s.io.memory_bytes(Unit::Rst).empty());
  EXPECT_TRUE(s.io.memory_text(Unit::Out).empty());
}

// ------------------------------------------- every item at its place

// The counts that shape the items of the record list.
struct K {
  std::int64_t nx, ny, nz, nxy, nxyz, nxyzh, npmz, nwel, nsbc, nfbc, nlbc, netbc, naifc, nhcbc, nhcn;
};

// One item of the record list: its module variable (or "envelope", "map
// time"), type code (I int4, L logical4, R real8, C characters), element count
// (none: a single value) and, for characters, length.
struct ListedItem {
  const char* name;
  char type;
  std::int64_t (*count)(const K&);
  std::size_t length;
};
struct ListedRecord {
  int number;
  std::vector<ListedItem> items;
};

// The records of one dump, item by item, as the record list gives them.
const std::vector<ListedRecord>& record_list() {
  static const std::vector<ListedRecord> list = {
#include "tests/simulator/output/checkpoint_items.inc"
  };
  return list;
}

// A module variable as a record holds it.
struct Encoded {
  char type = '?';
  std::int64_t count = 0;
  std::string bytes;
};

void append(Encoded& e, int4 v) { e.bytes.append(reinterpret_cast<const char*>(&v), 4); }
void append(Encoded& e, real8 v) { e.bytes.append(reinterpret_cast<const char*>(&v), 8); }
void append(Encoded& e, bool v) { append(e, static_cast<int4>(v ? -1 : 0)); }

Encoded encode(const int4& v) { Encoded e{'I', 1, {}}; append(e, v); return e; }
Encoded encode(const real8& v) { Encoded e{'R', 1, {}}; append(e, v); return e; }
Encoded encode(const bool& v) { Encoded e{'L', 1, {}}; append(e, v); return e; }
template <std::size_t N>
Encoded encode(const Text<N>& t) {
  return {'C', static_cast<std::int64_t>(N), std::string(t.view())};
}
template <class T, int R>
Encoded encode(const Array<T, R>& a) {
  Encoded e;
  if constexpr (std::is_same_v<T, int4> || std::is_same_v<T, real8> || std::is_same_v<T, bool>) {
    e.type = std::is_same_v<T, int4> ? 'I' : std::is_same_v<T, real8> ? 'R' : 'L';
    if (!a.allocated()) return e;
    e.count = a.size();
    for (const T& v : a) append(e, v);
  }
  return e;
}

// Differences between the records of a dump of `s` and the record list filled
// with the values of `s`.
std::vector<std::string> misplaced_items(Sim& s, const CheckpointCase& c, const std::vector<std::string>& records) {
  std::map<std::string, Encoded> values;
  test::for_each_module_member([&](const char* name, auto get) { values[name] = encode(get(s)); });
  values["envelope"] = encode(s.mcc.slmeth == 1 ? s.mcs.ipenv(s.mcs.nbn + 1) : int4{0});
  values["map time"] = encode(std::min(s.mcc.timprpmap, s.mcc.timprvmap));
  const auto& g = s.mcg;
  const auto& b = s.mcb;
  const K k{g.nx, g.ny, g.nz, g.nxy, g.nxyz, g.nxyzh, g.npmz, s.mcw.nwel, b.nsbc, b.nfbc, b.nlbc, b.netbc, b.naifc,
            b.nhcbc, b.nhcn};
  std::vector<std::string> faults;
  std::size_t next = 0;
  for (const ListedRecord& r : record_list()) {
    if (!test::record_present(r.number, c)) continue;
    std::string want;
    for (const ListedItem& item : r.items) {
      const Encoded& v = values.at(item.name);
      const std::int64_t count = item.type == 'C' ? static_cast<std::int64_t>(item.length)
                                                   : item.count ? item.count(k) : 1;
      if (v.type != item.type || v.count != count)
        faults.push_back(std::string(item.name) + ": " + v.type + " x " + std::to_string(v.count) + " in the module, " +
                         item.type + " x " + std::to_string(count) + " in the list");
      want += v.bytes;
    }
    if (next >= records.size()) {
      faults.push_back("record " + std::to_string(r.number) + " is missing");
      continue;
    }
    if (records[next] != want) faults.push_back("record " + std::to_string(r.number) + " differs");
    ++next;
  }
  if (next != records.size()) faults.push_back(std::to_string(records.size() - next) + " records too many");
  return faults;
}

TEST(Dump, EveryItemOfTheRecordListAtItsPlace) {
  CheckpointCase all;
  all.nwel = 2;
  all.nsbc = 2;
  all.nfbc = 3;
  all.nlbc = 2;
  all.netbc = 2;
  all.naifc = 2;
  all.nhcbc = 2;
  all.nhcn = 3;
  all.fresur = true;
  CheckpointCase iterative;
  iterative.slmeth = 3;
  for (const CheckpointCase& c : {all, iterative}) {
    SCOPED_TRACE(c.slmeth);
    auto t = dumping_sim(c);
    Sim& s = t->s;
    test::fill_every_member(s);
    s.mcv.time = 12345.5;
    s.mcp.cnvtmi = 0.5;
    dump(s);
    EXPECT_EQ(misplaced_items(s, c, dumped(s)), std::vector<std::string>{});
  }
}

// The restart file of the whole-program case is what dump writes for its state.
TEST(Dump, TheRestartCaseHoldsADumpOfTheTinyState) {
  const std::filesystem::path saved =
      std::filesystem::path(__FILE__).parent_path() / "../../cases/restart_load/input/Rst.load";
  auto t = dumping_sim();
  Sim& s = t->s;
  s.mcch.title = "Saved run of the tiny grid";
  s.mcch.version_name = "v2_2_16";
  s.mcch.name = "load";
  s.mcc.tmunit = 4;
  s.mcch.unittm = "d";
  s.mcch.utulbl = "days";
  s.mcp.cnvtm = 86400;
  s.mcp.cnvtmi = 1.0 / 86400;
  s.mcc.chkptd = true;
  s.mcc.pricpd = 1;
  for (real8 days : {1.0, 2.0}) {
    s.mcv.time = 86400 * days;
    s.mcv.itime = static_cast<int4>(days) * 4;
    dump(s);
  }
  const std::string written = s.io.memory_bytes(Unit::Rst);
  const std::string stored = testing::read_file(saved);
  if (written != stored) {
    const auto fresh = std::filesystem::temp_directory_path() / "Rst.load";
    testing::write_file(fresh, written);
    ADD_FAILURE() << saved << " differs from a dump of the tiny state; a fresh one is in " << fresh;
  }
}

}  // namespace
}  // namespace vorax
