/*
 * Runs read1 on input text held in memory and checks the model values it stores, its echo, its
 * warnings and the place where the scratch copy is left. Reader opens the units that read1 needs,
 * and its accessors are read after the call. The input starts with two title lines and record 1.3,
 * whose first value chooses the path: F goes on to records 1.4 to 1.8, T asks at the terminal for
 * a restart file. That file is looked up on disk, so the restart tests run in a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/input/read_fault.h"
#include "common/io/stop.h"
#include "simulator/driver/driver.h"
#include "simulator/model/unit.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/checkpoint_sim.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

// Lines of a text without their trailing blanks.
std::vector<std::string> trimmed_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    // On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    l.erase(l.find_last_not_of(' ') + 1);
    lines.push_back(l);
  }
  return lines;
}

// Also cuts a text longer than 80 characters, since resize works both ways.
std::string pad80(std::string s) {
  s.resize(80, ' ');
  return s;
}

// A fresh state with the input data file and the echo and log units in memory.
struct Reader {
  // Without terminal text, a prompt would meet the end of the input at once, so the new-run tests
  // also show that nothing is asked.
  explicit Reader(const std::string& input, const std::string& terminal = {}) : t(std::make_unique<test::TestSim>(terminal)) {
    // The name given here is the one that read fault messages must contain.
    t->s.io.open_memory(Unit::Input, "case.dat", input);
    t->s.io.open_memory(Unit::Rde, "Rde.case");
    t->s.io.open_memory(Unit::Clog, "Clog.case");
  }
  Sim& s() { return t->s; }
  std::string rde() const { return t->s.io.memory_text(Unit::Rde); }
  std::string clog() const { return t->s.io.memory_text(Unit::Clog); }
  std::string terminal() const { return t->terminal_out.str(); }
  std::unique_ptr<test::TestSim> t;
};

// Mixes the accepted forms: comment lines starting with C or c, values parted by blanks or commas,
// and logicals as a letter, a word or between dots. The last line lies beyond group 1 and must
// stay unread.
const std::string kNewRun =
    "C a comment before the title\n"
    "Small test problem\n"
    "second title line   \n"
    "c a comment between records\n"
    "F 2500.\n"
    "f F .TRUE. false t\n"
    "4\n"
    "3 1 3 0\n"
    "1,0,0,0,0,0,0\n"
    "1\n"
    "first line of group 2\n";

TEST(Read1, EchoOfGroup1ByteForByte) {
  Reader r(kNewRun);
  read1(r.s());
  const std::string expected = pad80("Small test problem") + "\n" + pad80("second title line") + "\n" +
                               "     RESTRT,TIMRST,[1.3]\n"
                               "         F     2.5E+03\n"
                               "     HEAT,SOLUTE,EEUNIT,CYLIND,SCALMF,[1.4]\n"
                               "         F    F    T    F    T\n"
                               "     TMUNIT,[1.5]\n"
                               "         4\n"
                               "     NX,NY,NZ,NHCN,[1.6]\n"
                               "         3    1    3    0\n"
                               "     NSBC,NFBC,NLBC,NETBC,NAIFC,NHCBC,NWEL,[1.7]\n"
                               "         1    0    0    0    0    0    0\n"
                               "     SLMETH,[1.8]\n"
                               "         1\n";
  // Compared by lines first, so that a mismatch shows which line differs; the next check adds the
  // blanks at the line ends.
  EXPECT_EQ(trimmed_lines(r.rde()), trimmed_lines(expected));
  EXPECT_EQ(r.rde(), expected);  // the title lines keep their 80 columns
}

TEST(Read1, StoresGroup1AndLeavesTheScratchCopyAtGroup2) {
  Reader r(kNewRun);
  read1(r.s());
  Sim& s = r.s();
  EXPECT_EQ(s.mcch.title.view(), pad80("Small test problem") + pad80("second title line"));
  EXPECT_FALSE(s.mcc.restrt);
  EXPECT_EQ(s.mcc.timrst, 2500);
  EXPECT_FALSE(s.mcc.heat);
  EXPECT_FALSE(s.mcc.solute);
  EXPECT_TRUE(s.mcc.eeunit);
  EXPECT_FALSE(s.mcc.cylind);
  EXPECT_TRUE(s.mcc.scalmf);
  EXPECT_EQ(s.mcc.tmunit, 4);
  EXPECT_EQ(s.mcg.nx, 3);
  EXPECT_EQ(s.mcg.ny, 1);
  EXPECT_EQ(s.mcg.nz, 3);
  EXPECT_EQ(s.mcb.nhcn, 0);
  EXPECT_EQ(s.mcb.nsbc, 1);
  EXPECT_EQ(s.mcw.nwel, 0);
  EXPECT_EQ(s.mcc.slmeth, 1);
  EXPECT_FALSE(s.io.is_open(Unit::Input));  // read once, then closed
  // The next scratch line shows that read1 took exactly the records up to 1.8; one record more or
  // fewer would shift the start of group 2.
  auto next = s.scratch.next();
  ASSERT_TRUE(next);
  EXPECT_EQ(*next, "first line of group 2");
  EXPECT_EQ(r.terminal(), "");
  EXPECT_EQ(r.clog(), "");
}

TEST(Read1, RecordsOverSeveralLinesWithSlashAndRepeatCounts) {
  // Record 1.3 lacks its second value after "F," and continues on the next line, where 1.5D3 gives
  // 1500 and the text behind it is ignored. "2*T /" sets heat and solute, and the slash ends the
  // record with three values not given. Record 1.6 also spans two lines, and 7*0 fills all seven
  // counts of record 1.7.
  Reader r("t1\nt2\nF,\n 1.5D3 trailing text\n2*T /\n2\n2 2\n3 0\n7*0\n3\n");
  read1(r.s());
  Sim& s = r.s();
  EXPECT_EQ(s.mcc.timrst, 1500);
  EXPECT_TRUE(s.mcc.heat);
  EXPECT_TRUE(s.mcc.solute);
  EXPECT_FALSE(s.mcc.eeunit);  // left as it was by the slash
  EXPECT_EQ(s.mcg.nz, 3);
  EXPECT_EQ(s.mcc.slmeth, 3);
  const auto lines = trimmed_lines(r.rde());
  // Must be fatal, because the checks below index up to lines[5]. Two title lines come first, then
  // a label line and a value line for each record.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[3], "         F     1.5E+03");
  EXPECT_EQ(lines[5], "         T    T    F    F    F");
}

TEST(Read1, OverlongLineIsCutWithAWarningToTheLogAndTheTerminal) {
  // The word "lost" starts in column 136, after 5 letters and 130 blanks, so the cut at 130
  // removes all of it.
  std::string long_title = "Title" + std::string(130, ' ') + "lost";
  Reader r(long_title + "\nt2\nF 0\nF F F F F\n1\n2 1 2 0\n0 0 0 0 0 0 0\n1\n");
  read1(r.s());
  const std::string warning = " Input line 1 is longer than 130 characters; columns beyond 130 are ignored\n";
  EXPECT_EQ(r.clog(), warning);
  EXPECT_EQ(r.terminal(), warning);
  EXPECT_EQ(r.s().mcch.title.view().substr(0, 80), pad80("Title"));
}

TEST(Read1, ReadFaultsNameTheRecord) {
  struct Case {
    const char* what;
    std::string input;
    ReadFault::Kind kind;
    std::string label;
  };
  // A file holding nothing but a comment ends before the first record, whereas "3 1" ends inside
  // one, with two of its four values read. The two cases have different fault kinds.
  const std::vector<Case> cases = {
      {"empty file", "C only a comment\n", ReadFault::Kind::EndBeforeRecord, "title line 1 [1.1]"},
      {"letters for a count", "t1\nt2\nF 0\nF F F F F\n1\nthree 1 3 0\n", ReadFault::Kind::BadValue,
       "NX,NY,NZ,NHCN,[1.6]"},
      {"end inside a record", "t1\nt2\nF 0\nF F F F F\n1\n3 1\n", ReadFault::Kind::EndInsideRecord,
       "NX,NY,NZ,NHCN,[1.6]"},
      {"letters for a logical", "t1\nt2\n1.5 0\n", ReadFault::Kind::BadValue, "RESTRT,TIMRST,[1.3]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reader r(c.input);
    try {
      read1(r.s());
      ADD_FAILURE() << "no read fault";
    } catch (const ReadFault& f) {
      EXPECT_EQ(f.kind(), c.kind);
      EXPECT_EQ(f.label(), c.label);
      EXPECT_NE(std::string(f.what()).find("case.dat"), std::string::npos) << f.what();
    }
  }
}

class Read1Restart : public testing::TempDirTest {};

const std::string kAskRestart = " Enter i.d. of restart data file\n";
// Group 3 follows record 1.3 directly, as a restart input has no records 1.4 to 1.8.
const std::string kRestartInput = "restart title\nline 2\nT 100.\nlines of group 3\n";

TEST_F(Read1Restart, AsksUntilTheRestartFileExists) {
  test::write_checkpoint_file("Rst.run0", 100);
  // "abc" matches no file, so the prompt is repeated and "run0" is taken. The message shows the
  // name with its "Rst." prefix, padded to 30 characters.
  Reader r(kRestartInput, "abc\nrun0\n");
  read1(r.s());
  EXPECT_EQ(r.terminal(), kAskRestart + "Rst.abc                        Does Not Exist\n" + kAskRestart);
  EXPECT_TRUE(r.s().mcc.restrt);
  EXPECT_EQ(r.s().mcc.timrst, 100);
  // Records 1.4 to 1.8 are not read: the scratch copy stands at group 3.
  auto next = r.s().scratch.next();
  ASSERT_TRUE(next);
  EXPECT_EQ(*next, "lines of group 3");
  const auto lines = trimmed_lines(r.rde());
  EXPECT_EQ(lines, (std::vector<std::string>{"restart title", "line 2", "     RESTRT,TIMRST,[1.3]",
                                             "         T     1.0E+02"}));
}

TEST_F(Read1Restart, IdentifierIsCutTo14WithoutAMessage) {
  test::write_checkpoint_file("Rst.abcdefghijklmn", 100);
  // The reply has 17 characters, and a file exists just under the name cut to 14. A single prompt
  // therefore shows that the cut comes before the lookup.
  Reader r(kRestartInput, "abcdefghijklmnopq\n");
  read1(r.s());
  EXPECT_EQ(r.terminal(), kAskRestart);
}

TEST_F(Read1Restart, QuitStopsBeforeAnyRestartFileIsOpened) {
  Reader r(kRestartInput, "quit\n");
  try {
    read1(r.s());
    ADD_FAILURE() << "read1 did not stop";
  } catch (const ProgramStop& st) {
    EXPECT_EQ(st.status(), kStatusNormal);
    EXPECT_EQ(st.lines(), std::vector<std::string>{" Execution terminated"});
  }
  EXPECT_FALSE(r.s().io.is_open(Unit::RstIn));
}

TEST_F(Read1Restart, EndOfInputAtThePromptStops) {
  // The one reply names no file, so the second prompt is the one that meets the end of the input;
  // the transcript below ends with it.
  Reader r(kRestartInput, "missing\n");
  try {
    read1(r.s());
    ADD_FAILURE() << "read1 did not stop";
  } catch (const ProgramStop& st) {
    // The status must be nonzero, so that a script whose replies run out is not taken for a normal
    // end.
    EXPECT_NE(st.status(), 0);
  }
  EXPECT_EQ(r.terminal(), kAskRestart + "Rst.missing                    Does Not Exist\n" + kAskRestart);
}

}  // namespace
}  // namespace vorax
