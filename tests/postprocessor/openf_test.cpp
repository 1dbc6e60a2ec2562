/*
 * Runs the question-and-answer dialogue of openf on string streams, with real files in a temporary
 * directory. Each table row gives the files present, the typed answers and the exact terminal
 * text. A row ends either in a ProgramStop with its status or in four units whose names are
 * compared. A separate test checks that output files already present are replaced.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/io/stop.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"
#include "tests/common/io/temp_dir.h"

namespace talven {
namespace {

using vorax::testing::write_file;

constexpr const char* kAsk1 = " Enter name of input data file\n";
constexpr const char* kAsk2 = " Enter i.d. of VRX boundary node flow rate file\n";
constexpr const char* kAsk3 = " Enter i.d. for output files (up to 14 characters)\n";

struct DialogueCase {
  const char* name;
  std::vector<std::string> files;  // present in the directory
  std::string answers;
  std::string terminal;
  int status;               // of the stop, or -1 when openf returns
  // Empty defaults let a row that stops leave the four names out; they are compared only for rows
  // with status -1.
  std::string zone_file{};  // names opened on units 10, 13, 16 and 11
  std::string bcnfr{};
  std::string listing{};
  std::string echo{};
};

// The "DOES NOT EXIST" message shows the name in a field of 30 characters. A longer name would
// wrap the unsigned blank count round to a huge value, so names passed here must stay within 30.
std::string padded(const std::string& name) { return name + std::string(30 - name.size(), ' '); }

// The lengths sit on the limits: 16 letters and ".txt" make 20 characters and pass, one letter
// more is refused. Ids keep 14 characters, a leading blank included, so " bcdefghijklmnXYZ" loses
// just its XYZ.
const DialogueCase kCases[] = {
    {"twenty_characters_accepted",
     {"abcdefghijklmnop.txt", "Bcnfr.run1"},
     "abcdefghijklmnop.txt\nrun1\nout1\n",
     std::string(kAsk1) + kAsk2 + kAsk3,
     -1,
     "abcdefghijklmnop.txt",
     "Bcnfr.run1",
     "O.bczf.out1",
     "Rde.out1"},
    {"twenty_one_characters_refused",
     {"abcdefghijklmnopq.txt", "Bcnfr.run1"},
     "abcdefghijklmnopq.txt\nrun1\nout1\n",
     std::string(kAsk1) + " Input filename too long, >20 characters\n",
     kStatusRunError},
    {"missing_zone_file_asked_again",
     {"zones.in", "Bcnfr.run1"},
     "nofile\nzones.in\nrun1\nout1\n",
     std::string(kAsk1) + padded("nofile") + " DOES NOT EXIST\n" + kAsk1 + kAsk2 + kAsk3,
     -1,
     "zones.in",
     "Bcnfr.run1",
     "O.bczf.out1",
     "Rde.out1"},
    {"missing_flow_rate_file_asked_again",
     {"zones.in", "Bcnfr.run1"},
     "zones.in\nrun2\nrun1\nout1\n",
     std::string(kAsk1) + kAsk2 + padded("Bcnfr.run2") + " DOES NOT EXIST\n" + kAsk2 + kAsk3,
     -1,
     "zones.in",
     "Bcnfr.run1",
     "O.bczf.out1",
     "Rde.out1"},
    {"quit_at_the_first_prompt", {}, "q\n", std::string(kAsk1) + " Execution terminated\n", kStatusNormal},
    {"quit_at_the_run_prompt",
     {"zones.in"},
     "zones.in\nQuit\n",
     std::string(kAsk1) + kAsk2 + " Execution terminated\n",
     kStatusNormal},
    {"long_output_id_is_cut_to_14",
     {"zones.in", "Bcnfr.run1"},
     "zones.in\nrun1\nabcdefghijklmnopq\n",
     std::string(kAsk1) + kAsk2 + kAsk3 + " Filenames will be truncated to 20 characters\n",
     -1,
     "zones.in",
     "Bcnfr.run1",
     "O.bczf.abcdefghijklmn",
     "Rde.abcdefghijklmn"},
    {"run_id_cut_to_14_and_leading_blanks_kept",
     {"zones.in", "Bcnfr. bcdefghijklmn"},
     "zones.in\n bcdefghijklmnXYZ\n o\n",
     std::string(kAsk1) + kAsk2 + kAsk3,
     -1,
     "zones.in",
     "Bcnfr. bcdefghijklmn",
     "O.bczf. o",
     "Rde. o"},
    {"end_of_input_at_the_first_prompt",
     {},
     "",
     std::string(kAsk1) + " No reply: the terminal input has ended; execution stopped\n",
     kStatusRunError},
    {"end_of_input_after_a_missing_file",
     {"zones.in"},
     "zones.in\nrun9\n",
     std::string(kAsk1) + kAsk2 + padded("Bcnfr.run9") + " DOES NOT EXIST\n" + kAsk2 +
         " No reply: the terminal input has ended; execution stopped\n",
     kStatusRunError},
};

class Openf : public vorax::testing::TempDirTest {};


TEST(OpenfDialogue, PromptTable) {
  for (const DialogueCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new directory per row: a file left by an earlier row could otherwise satisfy a name that
    // this row expects to be missing.
    vorax::testing::TempDir dir;
    for (const std::string& f : c.files) write_file(f, "x\n");
    std::istringstream in(c.answers);
    std::ostringstream out;
    State s(vorax::Terminal(in, out));
    int status = -1;
    try {
      openf(s);
    } catch (const vorax::ProgramStop& stop) {
      // The stop carries its closing lines in the exception. Sending them to the same terminal
      // lets one comparison cover the whole dialogue, prompts and ending alike.
      for (const std::string& line : stop.lines()) s.term.line(line);
      status = stop.status();
    }
    EXPECT_EQ(out.str(), c.terminal);
    EXPECT_EQ(status, c.status);
    // A stopped dialogue must leave the listing unopened, and it has no names to compare.
    if (c.status >= 0) {
      EXPECT_FALSE(s.io.is_open(Unit::Bczf));
      continue;
    }
    EXPECT_EQ(s.io.name(Unit::Input), c.zone_file);
    EXPECT_EQ(s.io.name(Unit::Bcnfr), c.bcnfr);
    EXPECT_EQ(s.io.name(Unit::Bczf), c.listing);
    EXPECT_EQ(s.io.name(Unit::Rde), c.echo);
    // The units are closed first, then the two output files are looked up on disk under the names
    // expected for the units.
    s.io.close_all();
    EXPECT_TRUE(std::filesystem::exists(c.listing));
    EXPECT_TRUE(std::filesystem::exists(c.echo));
  }
}

// openf writes no text of its own to these two files, so finding them empty after closing shows
// that the old contents are gone.
TEST_F(Openf, ListingAndEchoOfTheSameNameAreWrittenOver) {
  write_file("zones.in", "x\n");
  write_file("Bcnfr.r", "");
  write_file("O.bczf.o", "old listing\n");
  write_file("Rde.o", "old echo\n");
  std::istringstream in("zones.in\nr\no\n");
  std::ostringstream out;
  State s(vorax::Terminal(in, out));
  openf(s);
  s.io.close_all();
  EXPECT_EQ(vorax::testing::read_file("O.bczf.o"), "");
  EXPECT_EQ(vorax::testing::read_file("Rde.o"), "");
}

}  // namespace
}  // namespace talven
