/*
 * Checks the record layer on files in memory and on disk, comparing stored bytes with strings
 * assembled here by shifts and concatenation. A record is a payload between two equal
 * little-endian byte counts. The helpers build that frame without the writer, so a mistake shared
 * by writer and reader cannot cancel out. Writer and reader hold no position of their own in these
 * tests: both work at the position of the file they were given, which is why rewinds and mixed use
 * of the two matter. Damaged input must end in a RecordFault, while a plain end of file is a false
 * result from next().
 */
#include "common/binary/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/common/io/temp_dir.h"

namespace vorax {
namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

// Shifts the unsigned value out lowest byte first, so the result does not depend on the host's
// byte order and a negative number keeps its two's complement pattern: le32(-8) is F8 FF FF FF.
std::string le32(int4 v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
  return s;
}

// The count covers the payload without the two counts themselves, so framed("") is eight zero
// bytes and a single int4 takes 12.
std::string framed(const std::string& payload) { return le32(int4(payload.size())) + payload + le32(int4(payload.size())); }

// Only the item types of a record are accepted; a size_t, a float or a string
// literal does not slip in through a conversion.
template <class T>
concept Writable = requires(RecordWriter& w, const T& v) { w.item(v); };
template <class T>
concept Readable = requires(RecordReader& r, T v) { r.item(v); };
static_assert(Writable<int4> && Writable<bool> && Writable<real8> && Writable<Text<3>> && Writable<Array2<bool>> &&
              Writable<std::span<const real8>> && Writable<std::span<int4>>);
static_assert(!Writable<std::size_t> && !Writable<float> && !Writable<const char*> && !Writable<char[4]> &&
              !Writable<std::int64_t> && !Writable<std::span<const float>>);
static_assert(Readable<int4&> && Readable<std::span<real8>> && Readable<Array1<int4>&>);
// The reader stores into a span, so a span of const elements has to be refused here although the
// writer takes one.
static_assert(!Readable<std::int64_t&> && !Readable<std::span<const int4>> && !Readable<float&>);

TEST(RecordWriter, IntLogicalRealRecordHasTheExactBytes) {
  MemoryBinaryFile f("Rst.t");
  RecordWriter w(f);
  w.record(int4{1}, true, 1.0);
  // The count is 4 + 4 + 8 = 16, or 0x10. A true logical is stored with all its bits set, and 1.0
  // ends in F0 3F because its high bytes come last.
  EXPECT_EQ(f.bytes(), bytes({0x10, 0, 0, 0, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                              0x10, 0, 0, 0}));
  EXPECT_EQ(f.records(), 1);
}

TEST(RecordWriter, TextsArePaddedWithBlanksOrCutToTheirLength) {
  MemoryBinaryFile f;
  RecordWriter w(f);
  const Text<6> t("ab");
  w.begin();
  w.item(t);
  w.text("xyz", 5);
  w.text("longer than four", 4);
  w.item(std::span<const char>("pq", 2));
  w.item(false);
  w.end();
  // Items follow each other with no alignment gap: 6 + 5 + 4 + 2 + 4 = 21 bytes. The text lengths
  // are not stored, so a reader has to know them.
  EXPECT_EQ(f.bytes(), framed("ab    xyz  long" + std::string("pq") + le32(0)));
}

TEST(RecordReader, LogicalIsReadOnItsLowestBit) {
  struct Case {
    int4 stored;
    bool read;
  };
  // Being nonzero is not enough: 2 and -2 are even, so their lowest bit is 0 and they read as
  // false, while 3 reads as true.
  const Case cases[] = {{-1, true}, {0, false}, {1, true}, {2, false}, {3, true}, {-2, false}};
  for (const Case& c : cases) {
    MemoryBinaryFile f("Rst.t", framed(le32(c.stored)));
    RecordReader r(f);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.get_logical(), c.read) << "stored " << c.stored;
    EXPECT_EQ(r.remaining(), 0u);
  }
}

TEST(RecordReader, ReadsItemsInOrderAndPassesOverTheRest) {
  // The length 8 has to be given for the real, since a string built from the literal alone would
  // stop at its first zero byte. The payload is 4 + 4 + 8 + 6 = 22 bytes.
  MemoryBinaryFile f("B", framed(le32(7) + le32(-1) + std::string("\0\0\0\0\0\0\xF0\x3F", 8) + "TITLE ") +
                              framed(le32(42)));
  RecordReader r(f);
  ASSERT_TRUE(r.next());
  EXPECT_EQ(r.record_number(), 1);
  EXPECT_EQ(r.size(), 22u);
  EXPECT_EQ(r.get_int4(), 7);
  EXPECT_TRUE(r.get_logical());
  EXPECT_EQ(r.remaining(), 14u);
  EXPECT_EQ(r.get_real8(), 1.0);
  EXPECT_EQ(r.remaining(), 6u);  // the text is left unread
  // Moves past the six unread text bytes and the trailer, so a caller may stop reading a record at
  // any item.
  ASSERT_TRUE(r.next());
  EXPECT_EQ(r.record_number(), 2);
  EXPECT_EQ(r.get_int4(), 42);
  EXPECT_FALSE(r.next());
  // Asking again at the end gives the same answer and does not turn into a fault.
  EXPECT_FALSE(r.next());
}

TEST(RecordReader, EmptyFileAndZeroLengthRecord) {
  MemoryBinaryFile empty("E");
  RecordReader r(empty);
  EXPECT_FALSE(r.next());

  MemoryBinaryFile zero("Z", framed(""));
  RecordReader z(zero);
  // A record without payload still counts as a record; the result of next(), not the size, tells
  // it from the end of the file.
  ASSERT_TRUE(z.next());
  EXPECT_EQ(z.size(), 0u);
  EXPECT_FALSE(z.next());
}

// Every fault names the file and the record and is never a quiet garbage read.
TEST(RecordReader, DamagedFilesAndOverlongReadsAreFaults) {
  struct Case {
    const char* what;
    std::string file;
    int records_before;  // whole records read first with next()
    bool read_items;     // then asks for an int4 and a real8 of the next record
    const char* message;
  };
  const std::string good = framed(le32(5));
  // The counts are traced from the bytes. In "short record" the payload is 4 + 3 = 7 bytes: the
  // int4 takes 4, and the real8 then asks for 8 where 3 are left. In "ends inside the payload" the
  // count says 12 but one int4 follows.
  const Case cases[] = {
      {"trailer differs", le32(4) + le32(5) + le32(8), 0, false,
       "file 'Bcnfr.x', record 1: trailing byte count 8 differs from the leading count 4"},
      {"trailer differs in a later record", good + le32(4) + le32(5) + le32(3), 1, false,
       "file 'Bcnfr.x', record 2: trailing byte count 3 differs"},
      {"ends inside the payload", good + le32(12) + le32(5), 1, false,
       "file 'Bcnfr.x', record 2: the file ends inside the record (12 bytes announced, 4 bytes follow"},
      {"ends before the trailer", le32(4) + le32(5), 0, false, "record 1: the file ends inside the record"},
      {"ends inside the leading count", good + bytes({4, 0}), 1, false,
       "record 2: the file ends inside the leading byte count"},
      {"negative count", le32(-8) + le32(5) + le32(-8), 0, false, "record 1: leading byte count -8 is negative"},
      {"short record", good + framed(le32(1) + "abc"), 1, true,
       "file 'Bcnfr.x', record 2: the record holds 7 bytes; 8 more were asked for after byte 4"},
      {"end of file where a record must begin", good, 1, true,
       "file 'Bcnfr.x', record 2: the file ends where the record should begin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryBinaryFile f("Bcnfr.x", c.file);
    RecordReader r(f);
    for (int i = 0; i < c.records_before; ++i) ASSERT_TRUE(r.next());
    try {
      if (c.read_items) {
        int4 i = 0;
        real8 d = 0;
        // record() requires a record to be there, so the end of the file is a fault here, whereas
        // next() would return false.
        r.record(i, d);
      } else {
        r.next();
      }
      ADD_FAILURE() << "no fault";
    } catch (const RecordFault& e) {
      // The expected text is looked for as a part of the message, so a row may leave out its
      // beginning or end.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
}

TEST(RecordReader, ArrayLargerThanTheRecordIsAFaultAndLeavesNoPartialRead) {
  MemoryBinaryFile f("R", framed(le32(1) + le32(2) + le32(3)));
  RecordReader r(f);
  Array1<int4> a;
  // Bounds 0 to 3 make four elements, 16 bytes against the 12 in the record. The fill value -5
  // would be overwritten if the reader copied what fits before noticing.
  a.allocate({0, 3}, -5);
  ASSERT_TRUE(r.next());
  EXPECT_THROW(r.item(a), RecordFault);
  EXPECT_EQ(a(0), -5);
  Array1<bool> b;
  b.allocate({4}, true);
  EXPECT_THROW(r.item(b), RecordFault);
  EXPECT_TRUE(b(1));
  // Neither failed read used up any bytes, so the reader still stands at the start of the payload.
  EXPECT_EQ(r.remaining(), 12u);
}

// Holds scalars, a text, arrays and a plain vector. The file stores no bounds or lengths, so a
// Sample to be read into needs its arrays allocated and its list sized beforehand.
struct Sample {
  int4 n = 0;
  bool flag = false;
  real8 x = 0;
  Text<7> label;
  Array3<bool> mask;
  Array2<int4> code;
  Array1<real8> z;
  std::vector<real8> list;
};

// One description of the records serves the writer and the reader.
template <RecordIO IO>
void sample_layout(IO& io, Sample& s) {
  io.record(s.n, s.flag, s.x, s.label);
  io.record(s.mask, s.code);
  io.begin();
  io.item(s.z);
  // The span takes its length from the vector, so when reading, the current size of the list
  // decides how many reals are asked for.
  io.item(std::span(s.list));
  io.end();
}

TEST(RecordIO, ArraysWithLowerBoundsRoundTripFirstIndexFastest) {
  Sample out;
  out.n = -123456;
  out.flag = true;
  out.x = -2.5e-300;
  out.label = "Zone A";
  out.mask.allocate({0, 2}, {0, 1}, {0, 1});
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) out.mask(i, j, k) = (i + 2 * j + k) % 3 == 0;
  out.code.allocate({-1, 1}, {2, 3});
  for (int j = 2; j <= 3; ++j)
    for (int i = -1; i <= 1; ++i) out.code(i, j) = 10 * i + j;
  out.z.allocate({5, 7});
  out.z(5) = 1.0 / 3.0;
  out.z(6) = 1e308;
  out.z(7) = -0.0;
  out.list = {4.0, 5.0};

  MemoryBinaryFile f("Rst.rt");
  RecordWriter w(f);
  sample_layout(w, out);
  ASSERT_EQ(f.records(), 3);

  // The second record: 12 logicals, then code(-1,2), code(0,2), code(1,2), code(-1,3), ...
  const std::string& b = f.bytes();
  // Offset of the second record: leading count 4, n 4, flag 4, x 8, label 7 and trailer 4 put it
  // at byte 31.
  const std::size_t rec2 = 4 + 4 + 4 + 8 + 7 + 4;
  ASSERT_EQ(b.substr(rec2, 4), le32(12 * 4 + 6 * 4));
  EXPECT_EQ(b.substr(rec2 + 4, 4), le32(-1));  // mask(0,0,0)
  EXPECT_EQ(b.substr(rec2 + 8, 4), le32(0));   // mask(1,0,0)
  const std::size_t code_at = rec2 + 4 + 48;
  // With 10 * i + j, code(-1,2) is -8 and code(0,2) is 2; j moves to 3 after i has run from -1 to
  // 1.
  const int4 expected_codes[] = {-8, 2, 12, -7, 3, 13};
  for (int m = 0; m < 6; ++m) EXPECT_EQ(b.substr(code_at + 4 * m, 4), le32(expected_codes[m])) << m;

  Sample in;
  in.mask.allocate({0, 2}, {0, 1}, {0, 1});
  in.code.allocate({-1, 1}, {2, 3});
  in.z.allocate({5, 7});
  in.list.assign(2, 0.0);
  RecordReader r(f);
  r.rewind();
  sample_layout(r, in);
  EXPECT_EQ(r.remaining(), 0u);
  EXPECT_FALSE(r.next());
  EXPECT_EQ(in.n, out.n);
  EXPECT_EQ(in.flag, out.flag);
  EXPECT_EQ(in.x, out.x);
  EXPECT_EQ(in.label, out.label);
  EXPECT_TRUE(std::equal(in.mask.begin(), in.mask.end(), out.mask.begin()));
  EXPECT_TRUE(std::equal(in.code.begin(), in.code.end(), out.code.begin()));
  EXPECT_EQ(in.z(5), out.z(5));
  EXPECT_EQ(in.z(6), out.z(6));
  // -0.0 compares equal to 0.0, so only the sign bit shows that the value came back unchanged.
  EXPECT_TRUE(std::signbit(in.z(7)));
  EXPECT_EQ(in.list, out.list);
}

TEST(RecordWriter, WriteAfterRewindLeavesOnlyTheNewRecordsInMemory) {
  MemoryBinaryFile f("Rst.m");
  RecordWriter w(f);
  w.record(int4{1}, 2.0);
  w.record(int4{2}, 3.0);
  // The rewind alone is not what shortens the file; the next write drops what lay behind it,
  // leaving 12 bytes here.
  w.rewind();
  w.record(int4{9});
  EXPECT_EQ(f.bytes(), framed(le32(9)));
}

class RecordDiskTest : public testing::TempDirTest {};

TEST_F(RecordDiskTest, WriteAfterRewindLeavesOnlyTheNewRecordsOnDisk) {
  {
    DiskBinaryFile f("Rst.a", Access::ReadWrite, false);
    RecordWriter w(f);
    for (int4 i = 1; i <= 3; ++i) w.record(i, 1.0 * i);
    w.rewind();
    w.record(int4{7});
    f.close();
  }
  EXPECT_EQ(testing::read_file("Rst.a"), framed(le32(7)));
}

TEST_F(RecordDiskTest, OpeningKeepsAnExistingFileUntilTheFirstWrite) {
  const std::string three = framed(le32(1)) + framed(le32(2)) + framed(le32(5) + le32(6));
  testing::write_file("Rst.b", three);
  {
    DiskBinaryFile f("Rst.b", Access::ReadWrite, false);
    // 12 + 12 + 16 bytes, so opening for writing has not emptied the file.
    EXPECT_EQ(f.size(), 40u);
    RecordReader r(f);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.get_int4(), 1);
    f.close();
  }
  EXPECT_EQ(testing::read_file("Rst.b"), three);
  {
    // Reading the first record and then writing replaces everything after it.
    DiskBinaryFile f("Rst.b", Access::ReadWrite, false);
    RecordReader r(f);
    RecordWriter w(f);
    ASSERT_TRUE(r.next());
    // The payload of the first record was never read, yet the new record must land behind its
    // trailer and not inside it. The third record goes as well, which the next() below confirms.
    w.record(int4{3});
    EXPECT_FALSE(r.next());
    f.rewind();
    ASSERT_TRUE(r.next());
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.get_int4(), 3);
    f.close();
  }
  EXPECT_EQ(testing::read_file("Rst.b"), framed(le32(1)) + framed(le32(3)));
}

TEST_F(RecordDiskTest, MissingFileForReadingIsAFaultNamingIt) {
  try {
    DiskBinaryFile f("Bcnfr.none", Access::Read, false);
    ADD_FAILURE();
  } catch (const RecordFault& e) {
    // The last part is the system's own text for a missing file, so this exact match depends on
    // the platform's wording.
    EXPECT_EQ(std::string(e.what()), "cannot open file 'Bcnfr.none' for reading: No such file or directory");
  }
}

}  // namespace
}  // namespace vorax
