/*
 * Feeds openf scripted terminal replies and checks the prompts it prints, the files it leaves in
 * the current directory and the names its units carry. A reply string holds one answer per line:
 * the input file name, asked again while no such file exists, then the identifier that ends the
 * output file names. Tests write their input file first, then call run() where openf should return
 * or stop() where it should throw ProgramStop. Both helpers build a new simulator, so out() and
 * s() show the latest call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/io/stop.h"
#include "simulator/driver/driver.h"
#include "simulator/model/unit.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

namespace fs = std::filesystem;
using testing::TempDirTest;

// Compared byte for byte, leading blank and newline included. The replies themselves do not appear
// in the transcript.
const std::string kAskFile = " Enter name of input data file\n";
const std::string kAskId = " Enter i.d. for output files (up to 14 characters)\n";

struct Output {
  Unit unit;
  const char* prefix;
};
// This table also sets the expected file count, so a further output unit needs a row here. The
// longest prefixes have 6 characters, which with a 14-character identifier gives names of 20.
const std::vector<Output> kOutputs = {
    {Unit::Out, "Out."},     {Unit::Plot, "Plot."},   {Unit::Rst, "Rst."},     {Unit::Rde, "Rde."},
    {Unit::Op, "O.p."},      {Unit::Oc, "O.c."},      {Unit::Ovel, "O.vel."},  {Unit::Owel, "O.wel."},
    {Unit::Obal, "O.bal."},  {Unit::Okd, "O.kd."},    {Unit::Obcf, "O.bcf."},  {Unit::Clog, "Clog."},
    {Unit::Ot, "O.t."},      {Unit::Od, "O.d."},      {Unit::Ovs, "O.vs."},    {Unit::Pmap, "Pmap."},
    {Unit::Pmap2, "Pmap2."}, {Unit::Vmap, "Vmap."},   {Unit::Bcnfr, "Bcnfr."}, {Unit::Pzon, "Pzon."},
};

class Openf : public TempDirTest {
 protected:
  // Runs openf on the replies; the terminal transcript is in out().
  void run(const std::string& replies) {
    t_ = std::make_unique<test::TestSim>(replies);
    openf(t_->s);
  }
  // Runs openf expecting it to stop the program; returns the stop.
  ProgramStop stop(const std::string& replies) {
    t_ = std::make_unique<test::TestSim>(replies);
    try {
      openf(t_->s);
    } catch (const ProgramStop& s) {
      return s;
    }
    // Records the failure without leaving the function, which still has to return a value. The -1
    // alone would satisfy a test that just wants a nonzero status.
    ADD_FAILURE() << "openf did not stop";
    return ProgramStop(-1);
  }
  std::string out() const { return t_->terminal_out.str(); }
  Sim& s() { return t_->s; }

  // Null until run() or stop() is called; out() and s() dereference it unchecked.
  std::unique_ptr<test::TestSim> t_;
};

TEST_F(Openf, QuitAtEitherPrompt) {
  testing::write_file("in.dat", "x\n");
  // This file exists, so the stop on "quit.dat" comes from its first letter and not from a failed
  // lookup.
  testing::write_file("quit.dat", "x\n");
  struct Case {
    const char* replies;
    std::string transcript;
  };
  for (const Case& c : {Case{"q\n", kAskFile}, Case{"Q\n", kAskFile}, Case{"quit.dat\n", kAskFile},
                        Case{"in.dat\nq\n", kAskFile + kAskId}, Case{"in.dat\nQrun\n", kAskFile + kAskId}}) {
    SCOPED_TRACE(c.replies);
    const ProgramStop st = stop(c.replies);
    EXPECT_EQ(st.status(), kStatusNormal);
    EXPECT_EQ(st.lines(), std::vector<std::string>{" Execution terminated"});
    EXPECT_EQ(out(), c.transcript);
  }
  EXPECT_FALSE(fs::exists("Out.q"));
  EXPECT_FALSE(fs::exists("Out.run"));
}

TEST_F(Openf, FileNameOfTwentyOneCharactersStopsWithoutStopText) {
  const std::string name21 = "abcdefghijklmnopq.dat";
  ASSERT_EQ(name21.size(), 21u);
  testing::write_file(name21, "x\n");
  // The second reply has 20 characters before its blank, but the text after the blank counts too.
  // No such file exists, so the length is tested before existence.
  for (const std::string& reply : {name21, std::string("abcdefghij0123456789 more")}) {
    SCOPED_TRACE(reply);
    const ProgramStop st = stop(reply + "\nrun1\n");
    EXPECT_NE(st.status(), 0);
    EXPECT_EQ(st.lines(), std::vector<std::string>{" Input filename too long, >20 characters"});
    EXPECT_EQ(out(), kAskFile);
  }
}

TEST_F(Openf, FileNameOfTwentyCharactersIsAccepted) {
  const std::string name20 = "abcdefghijklmnop.dat";
  testing::write_file(name20, "x\n");
  // With its two trailing blanks the reply is 22 characters long; they are dropped before the
  // length is tested.
  run(name20 + "  \nrun1\n");
  EXPECT_EQ(out(), kAskFile + kAskId);
  EXPECT_EQ(s().io.name(Unit::Input), name20);
}

TEST_F(Openf, MissingFileIsNamedPaddedTo30AndAskedAgain) {
  testing::write_file("there.dat", "x\n");
  // The empty second reply counts as a missing file, shown as 30 blanks, and not as the end of the
  // input.
  run("missing.dat\n\nthere.dat\nrun1\n");
  EXPECT_EQ(out(), kAskFile + "missing.dat                    Does Not Exist\n" + kAskFile +
                       "                               Does Not Exist\n" + kAskFile + kAskId);
  EXPECT_EQ(s().io.name(Unit::Input), "there.dat");
}

TEST_F(Openf, DirectoryIsNotAnInputFile) {
  // The name exists on disk, so a bare existence check would accept it.
  fs::create_directory("adir");
  testing::write_file("there.dat", "x\n");
  run("adir\nthere.dat\nrun1\n");
  EXPECT_EQ(out(), kAskFile + "adir                           Does Not Exist\n" + kAskFile + kAskId);
}

TEST_F(Openf, EndOfInputAtAnyPromptStops) {
  testing::write_file("there.dat", "x\n");
  // The input ends at the first prompt, at the repeated file prompt and at the identifier prompt
  // in turn.
  for (const char* replies : {"", "missing.dat\n", "there.dat\n"}) {
    SCOPED_TRACE(replies);
    const ProgramStop st = stop(replies);
    EXPECT_NE(st.status(), 0);
    ASSERT_EQ(st.lines().size(), 1u);
    EXPECT_EQ(st.lines()[0], " No reply: the terminal input has ended; execution stopped");
  }
}

TEST_F(Openf, IdentifierOfFifteenCharactersIsCutTo14WithAWarning) {
  testing::write_file("in.dat", "x\n");
  run("in.dat\nabcdefghijklmno\n");
  EXPECT_EQ(out(), kAskFile + kAskId + " Output filenames will be truncated to 20 characters\n");
  EXPECT_TRUE(fs::exists("Bcnfr.abcdefghijklmn"));
  EXPECT_TRUE(fs::exists("O.vel.abcdefghijklmn"));
  // The uncut name would have 19 characters and fit in 20, so the cut applies to the identifier
  // and not to the whole file name.
  EXPECT_FALSE(fs::exists("Out.abcdefghijklmno"));
  EXPECT_EQ(s().io.name(Unit::Pmap2), "Pmap2.abcdefghijklmn");
}

TEST_F(Openf, IdentifierOfFourteenCharactersGivesNoWarning) {
  testing::write_file("in.dat", "x\n");
  run("in.dat\nabcdefghijklmn\n");
  EXPECT_EQ(out(), kAskFile + kAskId);
  EXPECT_EQ(s().mcch.name.view(), "abcdefghijklmn       ");
  EXPECT_TRUE(fs::exists("Pmap2.abcdefghijklmn"));
}

TEST_F(Openf, CreatesTheTwentyOutputFilesWithTheirPrefixes) {
  testing::write_file("in.dat", "x\n");
  run("in.dat\nRun1\n");
  for (const Output& o : kOutputs) {
    const std::string name = std::string(o.prefix) + "Run1";
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(name));
    ASSERT_TRUE(s().io.is_open(o.unit));
    EXPECT_EQ(s().io.name(o.unit), name);
  }
  // Counting the files catches an extra one that the loop over the table cannot see: 20 outputs
  // and in.dat make 21.
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(".")) files += e.is_regular_file();
  EXPECT_EQ(files, kOutputs.size() + 1);  // and the input file
  EXPECT_TRUE(s().io.is_open(Unit::Input));
}

TEST_F(Openf, EmptyIdentifierGivesTheBarePrefixes) {
  testing::write_file("in.dat", "x\n");
  run("in.dat\n\n");
  for (const Output& o : kOutputs) EXPECT_TRUE(fs::exists(o.prefix)) << o.prefix;
}

TEST_F(Openf, IdentifierKeepsItsCaseAndLeadingBlanks) {
  testing::write_file("in.dat", "x\n");
  // The two leading blanks become part of the file name, while the two trailing ones are dropped.
  run("in.dat\n  MiXed  \n");
  EXPECT_EQ(s().io.name(Unit::Out), "Out.  MiXed");
}

TEST_F(Openf, EarlierListingIsOverwrittenButTheCheckpointIsNotEmptied) {
  testing::write_file("in.dat", "x\n");
  testing::write_file("Out.run1", "old listing of an earlier run\n");
  testing::write_file("Rst.run1", "checkpoint bytes");
  run("in.dat\nrun1\n");
  // Shorter than the old listing, so any old text left behind would show after it.
  s().io.out(Unit::Out) << "new\n";
  // Closing first makes sure that buffered text has reached the files before they are read back.
  s().io.close_all();
  EXPECT_EQ(testing::read_file("Out.run1"), "new\n");
  EXPECT_EQ(testing::read_file("Rst.run1"), "checkpoint bytes");
}

}  // namespace
}  // namespace vorax
