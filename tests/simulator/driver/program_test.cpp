#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/model/checkpoint_layout.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/checkpoint_sim.h"

namespace vorax {
namespace {

// A shipped input with some of its lines replaced (1-based line numbers; a
// line of the map may hold several lines).
std::string edited(const std::string& shipped, const std::map<int, std::string>& lines) {
  std::istringstream in(testing::read_file(std::string(VORAX_SOURCE_DIR) + "/" + shipped));
  std::string out;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    const auto it = lines.find(++n);
    out += (it == lines.end() ? line : it->second) + "\n";
  }
  return out;
}

struct Outcome {
  int status;
  std::string terminal;
};

// The whole program on `input`, named "case.dat", with these answers.
Outcome run_program(const std::string& input, const std::string& answers_text = "case.dat\nrun\n") {
  testing::write_file("case.dat", input);
  std::istringstream answers(answers_text);
  std::ostringstream terminal;
  const int status = program(answers, terminal);
  return {status, terminal.str()};
}

class DamagedInputFiles : public testing::TempDirTest {};

struct Recipe {
  const char* what;
  const char* shipped;
  std::map<int, std::string> lines;
  int status;
  std::vector<std::string> messages;  // terminal lines, in this order
};

// Damaged inputs that once crashed, allocated without bound or ran for ever:
// each now ends with its message and a status of 1 or 2.
class DamagedInput : public testing::TempDirTest, public ::testing::WithParamInterface<Recipe> {};

TEST_P(DamagedInput, EndsWithItsMessageAndStatus) {
  const Recipe& r = GetParam();
  const Outcome o = run_program(edited(r.shipped, r.lines));
  EXPECT_EQ(o.status, r.status) << o.terminal;
  std::size_t at = 0;
  for (const std::string& m : r.messages) {
    const std::size_t found = o.terminal.find("\n" + m + "\n", at == 0 ? 0 : at - 1);
    EXPECT_NE(found, std::string::npos) << "missing " << m << " in\n" << o.terminal.substr(0, 4000);
    if (found != std::string::npos) at = found + m.size() + 1;
  }
  // Nothing the file holds reaches the terminal raw.
  EXPECT_EQ(o.terminal.find('\r'), std::string::npos);
  EXPECT_EQ(o.terminal.find('\0'), std::string::npos);
  if (r.status == kStatusRunError) {
    EXPECT_EQ(o.terminal.substr(o.terminal.size() - 22), " Simulation completed\n");
  }
}

const char* const kEx2 = "examples/ex2.dat";
const char* const kEx3 = "examples/ex3.dat";
const std::string kFlag4 =
    "     4   - READ1 -  NHCN, the number of heat conduction b.c. nodes outside the region, is negative";
const std::string kFlag5 =
    "     5   - READ1 -  LHCN is too small, too many heat conduction b.c. nodes outside the region are specified , "
    "limit of 10:param3";
const std::string kFlag6 =
    "     6   - READ1 -  Heat conduction b.c. cells need at least 2 nodes outside the region, NHCN";
const std::string kFlag86 =
    "     86  - READ3 - Time step length is too small to advance the time at the precision of the time values";
// Record 3.8.2 of the second period of example 3 turned to fixed steps of this length (days).
std::map<int, std::string> second_period_fixed(const std::string& deltim) {
  return {{91, "F"}, {92, "C 3.8.3A DELTIM"}, {93, "C"}, {94, deltim}};
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, DamagedInput,
    ::testing::Values(
        Recipe{"negative NHCN", kEx2, {{16, "5 3 3 -1"}}, 1, {kFlag4}},
        Recipe{"NHCN 0 with heat-conduction cells",
               "tests/cases/talven_end_to_end/input/case.dat",
               {{13, "5 3 3 0"}},
               1,
               {kFlag6}},
        Recipe{"NHCN left 0 by a null value", kEx2, {{16, "5 3 3 1*"}}, 1, {kFlag6}},
        Recipe{"NZTPHC of 2147483647",
               kEx2,
               {{134, "2147483647 0. 20. 5. 20."}},
               2,
               {" Read error in file \"case.dat\", line 138, record NZTPHC,(ZTHC(I),TVZHC(I),I=1,NZTPHC),[2.21.5]: "
                "expected a real, found \"END\""}},
        Recipe{"NHCN of 100000000",
               kEx2,
               {{16, "5 3 3 100000000"}},
               2,
               {kFlag5, " Read error in file \"case.dat\", line 114, record (ZHCBC(K),K=1,NHCN),[2.19.1]: expected "
                        "a real, found \"END\""}},
        Recipe{"NWEL of 2147483647",
               kEx2,
               {{18, "1 1 1 1 1 1 2147483647"}},
               1,
               {"     8   - READ1 -  NWEL, the number of wells, is larger than NX*NY, the number of well locations "
                "of the grid"}},
        Recipe{"fixed steps of 1e-20 days in the second period", kEx3, second_period_fixed("1.E-20"), 1, {kFlag86}},
        Recipe{"automatic steps of at most 1e-300 days", kEx3, {{94, "1.E4 0. 0. 1.E-300 1.E-300"}}, 1, {kFlag86}},
        Recipe{"fixed steps of 1e-9 days for 20 days",
               kEx3,
               second_period_fixed("1.E-9"),
               1,
               {"     87  - READ3 - Time steps of this length cannot reach the time for input of the next set of "
                "transient data within 2147483647 time steps"}},
        Recipe{"carriage returns after record 1.3",
               "tests/cases/two_periods/input/case.dat",
               {{7, "F 0.\r\r"}},
               2,
               {" Read error in file \"case.dat\", line 7, record RESTRT,TIMRST,[1.3]: expected a real, found "
                "\"0.\\r\""}},
        Recipe{"a NUL byte inside record 1.6",
               "examples/ex1.dat",
               {{13, std::string("3 2\0 3 0", 8)}},
               2,
               {" Read error in file \"case.dat\", line 13, record NX,NY,NZ,NHCN,[1.6]: expected an integer, found "
                "\"2\\x00\""}}),
    [](const ::testing::TestParamInfo<Recipe>& i) { return "Recipe" + std::to_string(i.index); });

// One 4-byte integer of a checkpoint file changed: item bytes at `offset` of
// record `record` of dump `dump` (from 1).
struct Spoil {
  int dump, record, offset;
  int4 value;
};

std::string spoiled(const std::string& bytes, const test::CheckpointCase& c, const std::vector<Spoil>& spoils) {
  std::vector<std::string> records = test::record_payloads(bytes);
  for (const Spoil& sp : spoils) {
    std::size_t per_dump = 0, at = 0;
    for (int n = 1; n <= kCheckpointRecords; ++n) {
      if (!test::record_present(n, c)) continue;
      if (n < sp.record) ++at;
      ++per_dump;
    }
    std::string& r = records.at(per_dump * static_cast<std::size_t>(sp.dump - 1) + at);
    std::memcpy(r.data() + sp.offset, &sp.value, 4);
  }
  return test::framed_records(records);
}

// Restart files as runs write them: the whole-program restart case's, and
// the first run of the restart-equivalence case with periods of two steps
// each (dumps at 4e4 and 8e4 s), restarted from its first dump.
struct SavedRun {
  std::string restart_input;  // the restart's input data file
  std::string answers;        // the restart's answers
  std::string file;           // the restart file's name
  std::string bytes;          // its contents
  test::CheckpointCase c;     // its record conditions
};

const SavedRun& restart_case() {
  static const SavedRun run = [] {
    SavedRun r;
    r.restart_input = testing::read_file(std::string(VORAX_SOURCE_DIR) + "/tests/cases/restart_load/input/case.dat");
    r.answers = "case.dat\nload\nload\n";
    r.file = "Rst.load";
    r.bytes = testing::read_file(std::string(VORAX_SOURCE_DIR) + "/tests/cases/restart_load/input/Rst.load");
    return r;
  }();
  return run;
}

const SavedRun& equivalence_run() {
  static const SavedRun run = [] {
    testing::TempDir dir;
    const Outcome first = run_program(
        edited("tests/cases/restart_equivalence/input/case.dat", {{110, "4.E4"}, {126, "8.E4"}}), "case.dat\nrun1\n");
    if (first.status != kStatusNormal) throw std::runtime_error("the first run failed:\n" + first.terminal);
    SavedRun r;
    r.restart_input = edited("tests/cases/restart_equivalence/input/restart.dat", {{4, "T 4.E4"}, {12, "8.E4"}});
    r.answers = "case.dat\nrun2\nrun1\n";
    r.file = "Rst.run1";
    r.bytes = testing::read_file("Rst.run1");
    r.c.nsbc = 8;
    return r;
  }();
  return run;
}

struct DamagedDump {
  const char* what;
  const SavedRun& (*run)();
  std::vector<Spoil> spoils;
  std::string tail;  // bytes appended to the file
  int status;
  std::string message;  // part of a terminal line; "" none beyond the usual
};

class DamagedCheckpoint : public testing::TempDirTest, public ::testing::WithParamInterface<DamagedDump> {};

TEST_P(DamagedCheckpoint, EndsWithItsMessageAndStatus) {
  const DamagedDump& d = GetParam();
  const SavedRun& run = d.run();
  testing::write_file(run.file, spoiled(run.bytes, run.c, d.spoils) + d.tail);
  const Outcome o = run_program(run.restart_input, run.answers);
  EXPECT_EQ(o.status, d.status) << o.terminal;
  if (!d.message.empty()) {
    EXPECT_NE(o.terminal.find(d.message), std::string::npos) << o.terminal;
  }
  if (d.status != kStatusReadFault) {
    EXPECT_EQ(o.terminal.substr(o.terminal.size() - 22), " Simulation completed\n") << o.terminal;
  }
  EXPECT_EQ(o.terminal.find("Input Errors"), std::string::npos) << o.terminal;
}

constexpr int4 kLargest = 2147483647;
const std::string kOwn = " Read error on unit 8 (file 'Rst.load'), ";
const std::string kSaved = " Read error on unit 9 (file 'Rst.run1'), ";

INSTANTIATE_TEST_SUITE_P(
    Recipes, DamagedCheckpoint,
    ::testing::Values(
        DamagedDump{"every node count at its largest",
                    restart_case,
                    {{1, 1, 4, kLargest}, {1, 1, 16, kLargest}, {1, 1, 20, kLargest}, {1, 1, 8, 1}, {1, 1, 12, 1}},
                    "",
                    2,
                    kOwn + "dump 1, record 1, item 3: nx*ny = 4611686014132420609 nodes do not fit a 32-bit count"},
        DamagedDump{"black nodes read again as -1", restart_case, {{2, 24, 4, -1}}, "", 2,
                    kOwn + "dump 2, record 24, item 2: mcs.nbn = -1 differs from 6, what the grid gives"},
        DamagedDump{"black nodes read again as the largest count", restart_case, {{2, 24, 4, kLargest}}, "", 2,
                    kOwn + "dump 2, record 24, item 2: mcs.nbn = 2147483647 differs from 6"},
        DamagedDump{"no black nodes for the direct solver", restart_case, {{1, 4, 4, 0}, {2, 4, 4, 0}}, "", 2,
                    kOwn + "dump 1, record 4, item 2: nbn = 0 differs from the 6 black nodes of the grid"},
        DamagedDump{"cylindrical flag flipped", restart_case, {{2, 8, 16, -1}}, "", 2,
                    kOwn + "dump 2, record 8, item 5: a cylindrical grid of ny = 2 rows of nodes; it has one"},
        DamagedDump{"zone from node 0", restart_case, {{2, 12, 0, 0}}, "", 2,
                    kOwn + "dump 2, record 12, item 1: zone 1 spans mcg.i1z = 0 to 3"},
        DamagedDump{"natural node 0", restart_case, {{2, 19, 0, 0}}, "", 2,
                    kOwn + "dump 2, record 19, item 1: mcs.ind entry 1 is 0"},
        DamagedDump{"envelope pointer 0", restart_case, {{2, 20, 52, 0}}, "", 2,
                    kOwn + "dump 2, record 20, item 3: mcs.ipenv entry 2 is 0"},
        DamagedDump{"the largest envelope length", restart_case, {{1, 4, 16, kLargest}, {2, 4, 16, kLargest}}, "", 2,
                    kOwn + "dump 1, record 4, item 5: the envelope length 2147483647 differs from 15"},
        // Any orientation code is a run's: the array printer takes its magnitude in 64 bits.
        DamagedDump{"the most negative print orientation", restart_case, {{2, 6, 12, -kLargest - 1}}, "", 0, ""},
        DamagedDump{"time unit of no unit", restart_case, {{2, 6, 16, kLargest}}, "", 2,
                    kOwn + "dump 2, record 6, item 5: unknown time unit tmunit = 2147483647"},
        DamagedDump{"a length and nothing after the loaded dump", restart_case, {}, std::string("\xf0\xff\xff\x7f", 4), 0,
                    " Warning: file 'Rst.load' (unit 8): dump 2 has been loaded, but dump 3, record 1 is damaged"},
        DamagedDump{"black nodes of a run read again as -1", equivalence_run, {{1, 24, 4, -1}}, "", 2,
                    kSaved + "dump 1, record 24, item 2: mcs.nbn = -1 differs from 402"},
        DamagedDump{"zone of a run from node 0", equivalence_run, {{1, 12, 0, 0}}, "", 2,
                    kSaved + "dump 1, record 12, item 1: zone 1 spans mcg.i1z = 0 to 201"},
        DamagedDump{"equation row of a run 0", equivalence_run, {{1, 19, 4 * 804 + 8, 0}}, "", 2,
                    kSaved + "dump 1, record 19, item 2: mcs.mrno entry 3 is 0"},
        DamagedDump{"neighbour of a run beyond the grid", equivalence_run, {{1, 21, 4 * 6 * 804 + 12, 900}}, "", 2,
                    kSaved + "dump 1, record 21, item 2: mcs.cin(4, 1) = 900, the neighbour of the codes is 2"},
        DamagedDump{"specified-value cell of a run 0", equivalence_run, {{1, 45, 0, 0}}, "", 2,
                    kSaved + "dump 1, record 45, item 1: mcb.msbc(1) = 0 is outside 1..804"},
        DamagedDump{"a length and nothing after the run's last dump", equivalence_run, {},
                    std::string("\xf0\xff\xff\x7f", 4), 0,
                    " Warning: file 'Rst.run1' (unit 9): dump 1 has been loaded, but dump 3, record 1 is damaged"}),
    [](const ::testing::TestParamInfo<DamagedDump>& i) { return "Recipe" + std::to_string(i.index); });

// ------------------------------------------------------------- nothing lost

// Example 3 with a checkpoint dump at the end of each period (days 10 and 30).
std::string example_with_dumps() { return edited(kEx3, {{83, "T 0. F"}, {103, "T 0. F"}}); }

// A run that stops on a read fault leaves nothing of an earlier run of the
// same identifier to be read as its own, and its log says why it stopped;
// the checkpoint file of the earlier run is kept.
TEST_F(DamagedInputFiles, ARunStoppedByAReadFaultLeavesNoEarlierListing) {
  ASSERT_EQ(run_program(example_with_dumps()).status, kStatusNormal);
  const std::string checkpoint = testing::read_file("Rst.run");
  ASSERT_FALSE(checkpoint.empty());
  ASSERT_FALSE(testing::read_file("O.bal.run").empty());

  const Outcome o = run_program(edited(kEx3, {{13, "3 2 three 0"}}));
  EXPECT_EQ(o.status, kStatusReadFault);
  const std::string fault =
      " Read error in file \"case.dat\", line 13, record NX,NY,NZ,NHCN,[1.6]: expected an integer, found \"three\"";
  EXPECT_NE(o.terminal.find(fault + "\n"), std::string::npos) << o.terminal;
  EXPECT_EQ(testing::read_file("Clog.run"), fault + "\n");
  for (const char* listing : {"Out.run", "O.p.run", "O.bal.run", "O.kd.run", "Plot.run", "Bcnfr.run"})
    EXPECT_EQ(testing::read_file(listing), "") << listing;
  EXPECT_EQ(testing::read_file("Rst.run"), checkpoint);
}

// The whole program in a child process whose files may grow to `limit`
// bytes at most, as on a full disk: its exit status and terminal output.
Outcome run_with_file_limit(const std::string& input, const std::string& answers, rlim_t limit) {
  testing::write_file("case.dat", input);
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{limit, limit};
    setrlimit(RLIMIT_FSIZE, &r);
    std::istringstream in(answers);
    std::ostringstream terminal;
    const int status = program(in, terminal);
    const std::string text = terminal.str();
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = write(out[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(status);
  }
  close(out[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int wstatus = 0;
  waitpid(child, &wstatus, 0);
  return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus), text};
}

// A dump that cannot be written whole loses none of the dumps the file held:
// the first dump of a run replaces the file only once it is whole, and a
// later dump left torn is found by the loader, which loads the earlier ones.
TEST_F(DamagedInputFiles, ADumpThatCannotBeWrittenWholeLosesNoEarlierDump) {
  ASSERT_EQ(run_program(example_with_dumps()).status, kStatusNormal);
  const std::string two_dumps = testing::read_file("Rst.run");
  const auto one_dump = static_cast<rlim_t>(two_dumps.size() / 2);

  // Room for less than one dump: the run's first dump cannot be written.
  const Outcome first = run_with_file_limit(example_with_dumps(), "case.dat\nrun\n", one_dump - 100);
  EXPECT_EQ(first.status, kStatusReadFault) << first.terminal;
  EXPECT_NE(first.terminal.find(" file 'Rst.run.tmp', record "), std::string::npos) << first.terminal;
  EXPECT_NE(first.terminal.find("; the checkpoint dump was not written whole\n"), std::string::npos)
      << first.terminal;
  EXPECT_EQ(testing::read_file("Rst.run"), two_dumps);
  EXPECT_FALSE(std::filesystem::exists("Rst.run.tmp"));

  // Room for one dump and a half: the second is torn.
  const Outcome second = run_with_file_limit(example_with_dumps(), "case.dat\nrun\n", one_dump + one_dump / 2);
  EXPECT_EQ(second.status, kStatusReadFault) << second.terminal;
  EXPECT_EQ(testing::read_file("Rst.run").substr(0, one_dump), two_dumps.substr(0, one_dump));

  testing::write_file("restart.dat", "Restart at day 10\nfrom the torn checkpoint file\nT 10.\nT\n");
  std::istringstream answers("restart.dat\nnext\nrun\n");
  std::ostringstream terminal;
  EXPECT_EQ(program(answers, terminal), kStatusNormal) << terminal.str();
  EXPECT_NE(terminal.str().find(" Warning: file 'Rst.run' (unit 9): dump 1 has been loaded, but dump 2, record "),
            std::string::npos)
      << terminal.str();
  EXPECT_NE(testing::read_file("Clog.next").find(" Warning: file 'Rst.run' (unit 9): dump 1 has been loaded"),
            std::string::npos);
}

}  // namespace
}  // namespace vorax
