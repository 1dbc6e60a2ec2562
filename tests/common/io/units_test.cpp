/*
 * Exercises a table of numbered units that stand for text files, record files or buffers in
 * memory. Most tests open units, write or read through them, then look at the bytes on disk with
 * read_file, which goes round the table; a unit therefore has to be flushed, closed or reopened
 * before its new content is compared. The fixture's temporary directory is the current directory,
 * so the bare file names stay inside it. Expected failures are compared by message text, which
 * makes the wording part of what is tested.
 */
#include "common/io/units.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "tests/common/io/temp_dir.h"

namespace vorax {
namespace {

using testing::read_file;
using testing::write_file;

class UnitsTest : public testing::TempDirTest {
 protected:
  // Built after the base class has changed into the temporary directory and destroyed before the
  // base leaves it, so files still open at the end of a test are closed before their directory is
  // removed.
  Units io;
};

// Units accept an enumerator or its plain number for the same entry: a file opened as Out is found
// again as 16.
enum class TestUnit : int { Out = 16, Rst = 8, Scratch = 15 };

// Runs f and returns the message of the UnitFault it throws. When nothing is thrown the result is
// "no fault", so a missing fault shows up as a readable mismatch; an exception that is not a
// UnitFault passes through and fails the test.
std::string fault_text(const std::function<void()>& f) {
  try {
    f();
  } catch (const UnitFault& e) {
    return e.what();
  }
  return "no fault";
}

TEST_F(UnitsTest, TextOutputGoesToTheNamedFileAndIsKeptOnClose) {
  io.open_text_out(TestUnit::Out, "Out.run1");
  EXPECT_TRUE(io.is_open(16));
  EXPECT_EQ(io.name(TestUnit::Out), "Out.run1");
  io[TestUnit::Out] << " line one\n";
  io.out(16) << "line two\n";
  io.close(TestUnit::Out);
  EXPECT_FALSE(io.is_open(16));
  EXPECT_EQ(read_file("Out.run1"), " line one\nline two\n");
}

// Opening with Unknown must not empty the file by itself. Unit 21 is written, so its two old lines
// give way to "new"; unit 22 is closed without a write and keeps its old text.
TEST_F(UnitsTest, UnknownStatusKeepsAnEarlierFileUntilTheFirstWrite) {
  write_file("O.p.run1", "old pressures\nsecond old line\n");
  write_file("O.c.run1", "old fractions\n");
  io.open_text_out(21, "O.p.run1", Status::Unknown);
  io.open_text_out(22, "O.c.run1", Status::Unknown);
  EXPECT_EQ(read_file("O.p.run1"), "old pressures\nsecond old line\n");
  io.out(21) << "new\n";
  io.close_all();
  EXPECT_EQ(read_file("O.p.run1"), "new\n");
  EXPECT_EQ(read_file("O.c.run1"), "old fractions\n");
}

// Replace empties the file at the open, before any write, unlike Unknown. New fails on a file that
// is there, even an empty one, and leaves the unit closed.
TEST_F(UnitsTest, ReplaceEmptiesAtOnceAndNewRefusesAnExistingFile) {
  write_file("Rde.a", "old echo\n");
  io.open_text_out(11, "Rde.a", Status::Replace);
  EXPECT_EQ(read_file("Rde.a"), "");
  io.close(11);
  EXPECT_EQ(fault_text([&] { io.open_text_out(11, "Rde.a", Status::New); }),
            "cannot open file 'Rde.a' as a new file: it exists");
  EXPECT_FALSE(io.is_open(11));
}

// A write after a rewind drops all the earlier text. Overwriting in place would leave "c\nb\n"
// here.
TEST_F(UnitsTest, RewoundTextOutputStartsAgain) {
  io.open_text_out(15, "scratch");
  io.out(15) << "a\nb\n";
  io.rewind(15);
  io.out(15) << "c\n";
  io.close(15);
  EXPECT_EQ(read_file("scratch"), "c\n");
}

// Rewinding an input unit goes back to the first line, even after the last one has been read. A
// directory is refused with a message of its own, and exists answers false for it.
TEST_F(UnitsTest, TextInputReadsAnExistingFileAndRefusesAMissingOne) {
  write_file("vrx.in", "C comment\n1 2 3\n");
  io.open_text_in(10, "vrx.in");
  std::string line;
  std::getline(io.in(10), line);
  EXPECT_EQ(line, "C comment");
  std::getline(io.in(10), line);
  io.rewind(10);
  std::getline(io.in(10), line);
  EXPECT_EQ(line, "C comment");
  EXPECT_EQ(fault_text([&] { io.open_text_in(12, "missing.in"); }),
            "cannot open file 'missing.in': it does not exist");
  std::filesystem::create_directory("adir");
  EXPECT_EQ(fault_text([&] { io.open_text_in(12, "adir"); }), "cannot open file 'adir': it is a directory");
  EXPECT_TRUE(io.exists("vrx.in"));
  EXPECT_FALSE(io.exists("missing.in"));
  EXPECT_FALSE(io.exists("adir"));
}

// Three units are opened in three ways, then each is asked for something it was not opened for.
// The message has to give the unit number, the file name where there is one, and both the actual
// and the wanted use.
TEST_F(UnitsTest, UnitUsedOtherThanOpenedIsAFault) {
  write_file("vrx.in", "x\n");
  io.open_text_in(10, "vrx.in");
  io.open_binary(32, "Bcnfr.a", Status::Unknown, Access::Write);
  io.open_memory(16);
  struct Case {
    std::function<void()> use;
    const char* message;
  };
  const Case cases[] = {
      {[&] { io.out(10); }, "unit 10 (file 'vrx.in') is open for formatted input, not for formatted output"},
      {[&] { io.writer(10); }, "unit 10 (file 'vrx.in') is open for formatted input, not for writing records"},
      {[&] { io.in(32); }, "unit 32 (file 'Bcnfr.a') is open for unformatted records, not for formatted input"},
      {[&] { io.reader(32); }, "unit 32 (file 'Bcnfr.a') is open for writing only"},
      {[&] { io.out(99); }, "unit 99 is not open (formatted output)"},
      {[&] { io.name(99); }, "unit 99 is not open"},
      {[&] { io.memory_bytes(16); }, "not for records in memory"},
  };
  for (const Case& c : cases) {
    // Only a part of the message is looked for, so the memory case can check its ending alone; the
    // whole text is shown on failure.
    const std::string got = fault_text(c.use);
    EXPECT_NE(got.find(c.message), std::string::npos) << got;
  }
}

// The clash is found although the second open spells the path "./Rst.same", so comparing the names
// as given would not be enough. The refused unit stays closed.
TEST_F(UnitsTest, OneFileCannotBeOpenOnTwoUnits) {
  io.open_binary(8, "Rst.same", Status::Unknown, Access::ReadWrite);
  EXPECT_EQ(fault_text([&] { io.open_binary(9, "./Rst.same", Status::Old, Access::Read); }),
            "cannot open file 'Rst.same' on unit 9: it is open on unit 8");
  EXPECT_FALSE(io.is_open(9));
  // The same unit may be opened again; its earlier file is closed first.
  io.open_binary(8, "Rst.same", Status::Unknown, Access::ReadWrite);
  EXPECT_TRUE(io.is_open(8));
}

// "first" is read back while unit 16 is already open on the second file, which shows that the
// reopening itself finished the earlier one.
TEST_F(UnitsTest, ReopeningAUnitClosesAndKeepsItsEarlierFile) {
  io.open_text_out(16, "Out.first");
  io.out(16) << "first\n";
  io.open_text_out(16, "Out.second");
  io.out(16) << "second\n";
  EXPECT_EQ(read_file("Out.first"), "first\n");
  io.close_all();
  EXPECT_EQ(read_file("Out.second"), "second\n");
}

// Deletion is chosen at the close, not at the open. Out.r was released by the Keep close, so the
// later Delete on the same number has no file to act on and Out.r survives.
TEST_F(UnitsTest, DeleteRemovesTheFileAndKeepKeepsIt) {
  io.open_text_out(23, "O.vel.r");
  io.open_binary(32, "Bcnfr.r", Status::Unknown, Access::Write);
  io.open_text_out(16, "Out.r");
  io.out(23) << "velocities\n";
  io.writer(32).record(int4{1});
  io.close(23, Disposition::Delete);
  io.close(32, Disposition::Delete);
  io.close(16, Disposition::Keep);
  io.close(16, Disposition::Delete);  // not open any more: nothing happens
  EXPECT_FALSE(std::filesystem::exists("O.vel.r"));
  EXPECT_FALSE(std::filesystem::exists("Bcnfr.r"));
  EXPECT_TRUE(std::filesystem::exists("Out.r"));
}

// Each record here takes 24 bytes: a 4-byte length, 4 for the integer, 4 for the bool, 8 for the
// real, and the length again. Two make 48; after the rewind one new record leaves 24, so the
// second old record is gone too.
TEST_F(UnitsTest, BinaryUnitWritesRecordsAndARewindLeavesOnlyTheNewOnes) {
  io.open_binary(TestUnit::Rst, "Rst.run1", Status::Unknown, Access::ReadWrite);
  io.writer(TestUnit::Rst).record(int4{1}, true, 1.0);
  io.writer(TestUnit::Rst).record(int4{2}, false, 2.0);
  io.flush(TestUnit::Rst);
  EXPECT_EQ(read_file("Rst.run1").size(), 48u);
  io.rewind(TestUnit::Rst);
  io.writer(TestUnit::Rst).record(int4{3}, true, 3.0);
  io.close(TestUnit::Rst);
  EXPECT_EQ(read_file("Rst.run1").size(), 24u);

  io.open_binary(9, "Rst.run1", Status::Old, Access::Read);
  int4 n = 0;
  bool b = false;
  real8 x = 0;
  io.reader(9).record(n, b, x);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(b);
  EXPECT_EQ(x, 3.0);
  // next returns false at the end of the file, which is how a reader can stop without a fault.
  EXPECT_FALSE(io.reader(9).next());
  EXPECT_NE(fault_text([&] { io.writer(9); }).find("is open for reading only"), std::string::npos);
  EXPECT_EQ(fault_text([&] { io.open_binary(13, "Bcnfr.none", Status::Old, Access::Read); }),
            "cannot open file 'Bcnfr.none': it does not exist");
}

// A new content is written beside the file and takes its place only when
// whole: a write that fails leaves the file as it was, and nothing beside it.
TEST_F(UnitsTest, ReplacingWritesBesideTheFileAndRenamesItOverOnceWhole) {
  write_file("Rst.run1", "the dumps of an earlier run");
  io.open_binary(TestUnit::Rst, "Rst.run1", Status::Unknown, Access::ReadWrite);
  // The callback sees the temporary file while it writes, then throws after one good record. The
  // fault has to reach the caller with its text unchanged, after the temporary file has been
  // removed.
  const std::string failure = [&] {
    try {
      io.write_replacing(TestUnit::Rst, [](RecordWriter& w) {
        w.record(int4{1}, 1.0);
        EXPECT_TRUE(std::filesystem::exists("Rst.run1.tmp"));
        throw RecordFault("file 'Rst.run1.tmp', record 2: write failed: No space left on device");
      });
    } catch (const RecordFault& f) {
      return std::string(f.what());
    }
    return std::string("no fault");
  }();
  EXPECT_EQ(failure, "file 'Rst.run1.tmp', record 2: write failed: No space left on device");
  EXPECT_EQ(read_file("Rst.run1"), "the dumps of an earlier run");
  EXPECT_FALSE(std::filesystem::exists("Rst.run1.tmp"));

  // The same unit is still usable after the failed attempt. One record of an integer and a real
  // takes 4 + 4 + 8 + 4 = 20 bytes, and the record appended below brings the file to 40.
  io.write_replacing(TestUnit::Rst, [](RecordWriter& w) { w.record(int4{1}, 1.0); });
  EXPECT_EQ(read_file("Rst.run1").size(), 20u);
  EXPECT_FALSE(std::filesystem::exists("Rst.run1.tmp"));
  // The unit holds the new file at its end: a record written now follows.
  io.writer(TestUnit::Rst).record(int4{2}, 2.0);
  io.flush(TestUnit::Rst);
  EXPECT_EQ(read_file("Rst.run1").size(), 40u);
  // A rewind followed by reading keeps the records; it is a write after the rewind that discards
  // them.
  io.rewind(TestUnit::Rst);
  int4 n = 0;
  real8 x = 0;
  io.reader(TestUnit::Rst).record(n, x);
  EXPECT_EQ(n, 1);
  io.reader(TestUnit::Rst).record(n, x);
  EXPECT_EQ(x, 2.0);
  io.close(TestUnit::Rst);

  // A unit in memory is rewound and written.
  io.open_memory_binary(TestUnit::Rst, "Rst.mem", "old bytes");
  // The 9 old bytes are replaced, not extended: a single integer record is 4 + 4 + 4 = 12 bytes.
  io.write_replacing(TestUnit::Rst, [](RecordWriter& w) { w.record(int4{7}); });
  EXPECT_EQ(io.memory_bytes(TestUnit::Rst).size(), 12u);
}

// Text written to a memory unit goes after its initial content, while reading starts at the
// beginning, so the two positions are separate.
TEST_F(UnitsTest, MemoryUnitsNeedNoFile) {
  io.open_memory(TestUnit::Scratch, "", "kept\n");
  io.out(TestUnit::Scratch) << "written\n";
  EXPECT_EQ(io.memory_text(TestUnit::Scratch), "kept\nwritten\n");
  std::string line;
  std::getline(io.in(TestUnit::Scratch), line);
  EXPECT_EQ(line, "kept");
  std::getline(io.in(TestUnit::Scratch), line);
  EXPECT_EQ(line, "written");
  io.rewind(TestUnit::Scratch);
  std::getline(io.in(TestUnit::Scratch), line);
  EXPECT_EQ(line, "kept");

  io.open_memory_binary(32, "Bcnfr.mem");
  io.writer(32).record(int4{5});
  // The bytes are length 4, value 5, length 4, each with the low byte first. The explicit size 12
  // is needed because the literal contains zero bytes, at which a plain conversion would stop.
  EXPECT_EQ(io.memory_bytes(32), std::string("\4\0\0\0\5\0\0\0\4\0\0\0", 12));
  EXPECT_EQ(io.name(32), "Bcnfr.mem");
  io.close_all();
  EXPECT_FALSE(io.is_open(15));
  // The directory is still empty, so neither the named nor the unnamed memory unit made a file.
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

// The inner block ends the life of the table without any close or flush; its destructor has to
// write out what is pending and keep both files.
TEST_F(UnitsTest, UnitsLeftOpenAreClosedAndKeptWhenTheTableEnds) {
  {
    Units local;
    local.open_text_out(28, "Clog.x");
    local.out(28) << "log\n";
    local.open_binary(8, "Rst.x", Status::Unknown, Access::ReadWrite);
    local.writer(8).record(int4{1});
  }
  EXPECT_EQ(read_file("Clog.x"), "log\n");
  EXPECT_EQ(read_file("Rst.x").size(), 12u);
}

// The reason at the end is the system's own text for a missing directory, and text and record
// units report it in the same form.
TEST_F(UnitsTest, OpeningWhereNoFileCanBeMadeNamesTheFileAndTheReason) {
  EXPECT_EQ(fault_text([&] { io.open_text_out(16, "nodir/Out.x"); }),
            "cannot open file 'nodir/Out.x' for writing: No such file or directory");
  EXPECT_EQ(fault_text([&] { io.open_binary(8, "nodir/Rst.x", Status::Unknown, Access::ReadWrite); }),
            "cannot open file 'nodir/Rst.x' for writing: No such file or directory");
  EXPECT_FALSE(io.is_open(16));
}

}  // namespace
}  // namespace vorax
