/*
 * Pins the record layout of the boundary-condition flow file, byte by byte and through
 * write-and-read round trips in memory. The static part (header, grid, cell counts and node lists)
 * is built once as a good file; the corruption table then damages copies of it and compares the
 * whole error message. Later tests cover the time planes: which label and value records a section
 * has for given heat and solute flags, and how its rows map to the caller's arrays. The same
 * bcnfr_ functions serve a RecordWriter and a RecordReader, so calls must come in the same order
 * on both sides.
 */
#include "common/bcnfr/bcnfr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/common/bcnfr/record_bytes.h"

namespace vorax {
namespace {

using test::framed;
using test::le32;
using test::le64;

// The array gets the default lower bound 1, so v[0] becomes a(1).
Array1<int4> ints(std::vector<int4> v) {
  Array1<int4> a;
  a.allocate(int4(v.size()));
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}
Array1<real8> reals(std::vector<real8> v) {
  Array1<real8> a;
  a.allocate(int4(v.size()));
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}

BcnfrHeader header_2x1x3() {
  // The title fills two lines of 80 characters: 18 of text and 62 blanks put "Second line" at the
  // start of the second. The counts must stay consistent (nxy = 2*1, nxyz = 2*1*3), because the
  // reader compares them.
  BcnfrHeader h;
  h.title = std::string("Run title line one") + std::string(62, ' ') + "Second line";
  h.heat = false;
  h.solute = true;
  h.eeunit = true;
  h.cylind = false;
  h.tmunit = 4;
  h.nx = 2;
  h.ny = 1;
  h.nz = 3;
  h.nxy = 2;
  h.nxyz = 6;
  return h;
}

// Header, grid and the two lists of a 2x1x3 grid: three specified-value
// cells and two leakage cells.
std::string static_records(const BcnfrHeader& h) {
  MemoryBinaryFile f("Bcnfr.t");
  RecordWriter w(f);
  // The layout functions fill their arguments when given a reader, so they are handed a modifiable
  // copy of the const header.
  BcnfrHeader hh = h;
  bcnfr_header(w, hh);
  auto ibc = ints({100, 0, 0, 300, 100, -1});
  auto x = reals({0.5, 1.5});
  auto y = reals({0.0});
  auto z = reals({-10.0, -5.0, 0.0});
  bcnfr_grid(w, hh, ibc, x, y, z);
  int4 nsv = 3;
  auto sv = ints({1, 2, 5});
  bcnfr_count(w, BcnfrClass::SpecifiedValue, nsv);
  bcnfr_node_list(w, BcnfrClass::SpecifiedValue, 6, sv);
  int4 nlk = 2;
  // Node 4 appears twice on purpose: a list has an entry per cell, and two leakage cells may share
  // a node, which the reader accepts.
  auto lk = ints({4, 4});
  bcnfr_count(w, BcnfrClass::Leakage, nlk);
  bcnfr_node_list(w, BcnfrClass::Leakage, 6, lk);
  return f.bytes();
}

// Spells out the expected bytes by hand instead of reading them back, so an error shared by writer
// and reader would still show.
TEST(BcnfrLayout, HeaderAndGridRecordsHaveTheDocumentedBytes) {
  const BcnfrHeader h = header_2x1x3();
  std::string expect = framed(std::string(h.title.view()));
  // Logicals are stored as 4-byte integers, -1 for true and 0 for false, in the order heat,
  // solute, eeunit, cylind.
  expect += framed(le32(0) + le32(-1) + le32(-1) + le32(0));
  expect += framed(le32(4));
  expect += framed(le32(2) + le32(1) + le32(3) + le32(2) + le32(6));
  expect += framed(le32(100) + le32(0) + le32(0) + le32(300) + le32(100) + le32(-1));
  expect += framed(le64(0.5) + le64(1.5));
  expect += framed(le64(0.0));
  expect += framed(le64(-10.0) + le64(-5.0) + le64(0.0));
  expect += framed(le32(3)) + framed(le32(1) + le32(2) + le32(5));
  expect += framed(le32(2)) + framed(le32(4) + le32(4));
  EXPECT_EQ(static_records(h), expect);
}

// Together with the byte test above, this ties the reader to the same layout.
TEST(BcnfrLayout, ReaderGetsBackWhatTheWriterWrote) {
  MemoryBinaryFile f("Bcnfr.t", static_records(header_2x1x3()));
  RecordReader r(f);
  BcnfrHeader h;
  bcnfr_header(r, h);
  EXPECT_EQ(h.title, header_2x1x3().title);
  EXPECT_FALSE(h.heat);
  EXPECT_TRUE(h.solute);
  EXPECT_TRUE(h.eeunit);
  EXPECT_FALSE(h.cylind);
  EXPECT_EQ(h.tmunit, 4);
  EXPECT_EQ(h.nxyz, 6);
  Array1<int4> ibc;
  Array1<real8> x, y, z;
  // The caller sizes the arrays from the header counts (6, 2, 1, 3) before the grid is read.
  ibc.allocate(6);
  x.allocate(2);
  y.allocate(1);
  z.allocate(3);
  bcnfr_grid(r, h, ibc, x, y, z);
  EXPECT_EQ(ibc(4), 300);
  EXPECT_EQ(ibc(6), -1);
  EXPECT_EQ(x(2), 1.5);
  EXPECT_EQ(z(1), -10.0);
  int4 n = 0;
  bcnfr_count(r, BcnfrClass::SpecifiedValue, n);
  ASSERT_EQ(n, 3);
  Array1<int4> list;
  // The list must be allocated to the count just read, which is why count and list are separate
  // calls.
  list.allocate(n);
  bcnfr_node_list(r, BcnfrClass::SpecifiedValue, h.nxyz, list);
  EXPECT_EQ(list(3), 5);
}

// Replaces the payload of record `number` (from 1) of a file.
std::string with_record(const std::string& file, int number, const std::string& payload) {
  // Walks the file by the leading counts: a record takes 8 bytes of framing plus its payload, so
  // record 3 of the good file starts at 168 + 24 = 192. The loop stops only at the wanted record,
  // so number must exist in the file.
  std::size_t at = 0;
  for (int n = 1;; ++n) {
    int4 count = 0;
    std::memcpy(&count, file.data() + at, 4);
    const std::size_t len = 8 + static_cast<std::size_t>(count);
    // The new payload is framed afresh with matching counts, so the reader gets past the framing
    // and the fault lies in the contents or their length.
    if (n == number) return file.substr(0, at) + framed(payload) + file.substr(at + len);
    at += len;
  }
}

// Reads a whole static part as the post-processor does: every list of the
// file is selected.
void read_static(const std::string& bytes) {
  // The name given here is the one the expected messages quote.
  MemoryBinaryFile f("Bcnfr.bad", bytes);
  RecordReader r(f);
  BcnfrHeader h;
  bcnfr_header(r, h);
  Array1<int4> ibc;
  Array1<real8> x, y, z;
  ibc.allocate(h.nxyz);
  x.allocate(h.nx);
  y.allocate(h.ny);
  z.allocate(h.nz);
  bcnfr_grid(r, h, ibc, x, y, z);
  // The classes must be read in the order static_records wrote them, since records carry no class
  // of their own.
  for (BcnfrClass c : {BcnfrClass::SpecifiedValue, BcnfrClass::Leakage}) {
    int4 n = 0;
    bcnfr_count(r, c, n);
    Array1<int4> list;
    list.allocate(n);
    bcnfr_node_list(r, c, h.nxyz, list);
  }
}

// One way to damage the good file: damage gets its bytes and returns the altered copy; name labels
// the case in test output.
struct CorruptCase {
  const char* name;
  std::function<std::string(const std::string&)> damage;
  const char* message;  // the whole one-line message
};

// Built before any test runs and shared by the cases; a change to header_2x1x3 or static_records
// shifts the byte counts written into the table below.
const std::string kGood = static_records(header_2x1x3());

// The offsets are framed record sizes: 168 for the title (160 + 8), 24 for the options, 12 for the
// time unit, 28 for the grid counts. Byte counts in the messages follow the same way: the grid
// records of 6 nodes need 32 + 24 + 16 + 32 = 104 bytes, and the count of 1000 cells needs 4 *
// 1000 + 8 = 4008.
const CorruptCase kCorrupt[] = {
    {"ends_before_record_3", [](const std::string& s) { return s.substr(0, 168 + 24); },
     "file 'Bcnfr.bad', record 3 (time-unit code): the file ends where the record should begin"},
    {"ends_inside_record_2", [](const std::string& s) { return s.substr(0, 168 + 10); },
     "file 'Bcnfr.bad', record 2 (run options): the file ends inside the record (16 bytes announced, 6 bytes follow "
     "with the trailing count)"},
    {"grid_records_cut", [](const std::string& s) { return s.substr(0, 168 + 24 + 12 + 28 + 10); },
     "file 'Bcnfr.bad', record 4 (grid counts): the file ends before the node codes and coordinates of 6 nodes (10 "
     "bytes follow, 104 are needed)"},
    {"trailing_count_differs",
     [](const std::string& s) {
       // Index 200 is the low byte of the trailing count of record 3, as integers are stored
       // little-endian; changing 4 to 5 leaves the leading count and the payload intact.
       std::string t = s;
       t[168 + 24 + 12 - 4] = 5;
       return t;
     },
     "file 'Bcnfr.bad', record 3 (time-unit code): trailing byte count 5 differs from the leading count 4"},
    {"run_options_too_short", [](const std::string& s) { return with_record(s, 2, le32(0) + le32(0) + le32(0)); },
     "file 'Bcnfr.bad', record 2 (run options): the record holds 12 bytes, the layout 16"},
    {"nx_zero",
     [](const std::string& s) { return with_record(s, 4, le32(0) + le32(1) + le32(3) + le32(0) + le32(0)); },
     "file 'Bcnfr.bad', record 4 (grid counts): NX, NY, NZ = 0, 1, 3; each must be at least 1"},
    {"nxy_differs",
     [](const std::string& s) { return with_record(s, 4, le32(2) + le32(1) + le32(3) + le32(3) + le32(6)); },
     "file 'Bcnfr.bad', record 4 (grid counts): NXY = 3 differs from NX*NY = 2"},
    {"nxyz_differs",
     [](const std::string& s) { return with_record(s, 4, le32(2) + le32(1) + le32(3) + le32(2) + le32(7)); },
     "file 'Bcnfr.bad', record 4 (grid counts): NXYZ = 7 differs from NX*NY*NZ = 6"},
    {"nxyz_overflows",
     [](const std::string& s) {
       // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits. The stored NXY and NXYZ are 0 as
       // well, so a comparison made in 32 bits would pass.
       return with_record(s, 4, le32(65536) + le32(65536) + le32(1) + le32(0) + le32(0));
     },
     "file 'Bcnfr.bad', record 4 (grid counts): NX*NY = 4294967296 nodes do not fit a 32-bit count"},
    {"nxyz_overflows_in_the_third_count",
     [](const std::string& s) {
       // NX*NY = 2^30 still fits; the factor 2 brings it to 2^31, one more than the largest 32-bit
       // count. NXY is also wrong here, but the overflow is what must be reported.
       return with_record(s, 4, le32(65536) + le32(16384) + le32(2) + le32(0) + le32(0));
     },
     "file 'Bcnfr.bad', record 4 (grid counts): NX*NY*NZ = 2147483648 nodes do not fit a 32-bit count"},
    // nx ny nz would overflow 64 bits if formed at once.
    {"every_count_at_its_largest",
     [](const std::string& s) {
       // The product of two such counts, about 4.6e18, still fits in a signed 64-bit integer, so
       // the limit has to be tested before the third factor is applied.
       const std::string most = le32(2147483647);
       return with_record(s, 4, most + most + most + le32(1) + le32(1));
     },
     "file 'Bcnfr.bad', record 4 (grid counts): NX*NY = 4611686014132420609 nodes do not fit a 32-bit count"},
    {"x_not_a_number",
     [](const std::string& s) { return with_record(s, 6, le64(0.5) + le64(std::numeric_limits<double>::quiet_NaN())); },
     "file 'Bcnfr.bad', record 6 (x coordinates): x(2) is not a finite number"},
    {"y_infinite",
     [](const std::string& s) { return with_record(s, 7, le64(std::numeric_limits<double>::infinity())); },
     "file 'Bcnfr.bad', record 7 (y coordinates): y(1) is not a finite number"},
    {"z_out_of_order", [](const std::string& s) { return with_record(s, 8, le64(-10) + le64(-5) + le64(-5)); },
     "file 'Bcnfr.bad', record 8 (z coordinates): z(3) does not lie beyond z(2): the node coordinates of a run "
     "increase"},
    {"grid_larger_than_file",
     [](const std::string& s) { return with_record(s, 4, le32(20) + le32(10) + le32(3) + le32(200) + le32(600)); },
     "file 'Bcnfr.bad', record 4 (grid counts): the file ends before the node codes and coordinates of 600 nodes "
     "(164 bytes follow, 2696 are needed)"},
    {"node_codes_too_short", [](const std::string& s) { return with_record(s, 5, le32(1) + le32(2)); },
     "file 'Bcnfr.bad', record 5 (node codes): the record holds 8 bytes, the layout 24"},
    {"count_negative", [](const std::string& s) { return with_record(s, 9, le32(-3)); },
     "file 'Bcnfr.bad', record 9 (specified-value count): the cell count -3 is negative"},
    {"count_beyond_file", [](const std::string& s) { return with_record(s, 9, le32(1000)); },
     "file 'Bcnfr.bad', record 9 (specified-value count): the file ends before the node list of 1000 cells (48 "
     "bytes follow, 4008 are needed)"},
    {"list_shorter_than_count", [](const std::string& s) { return with_record(s, 10, le32(1) + le32(2)); },
     "file 'Bcnfr.bad', record 10 (specified-value node list): the record holds 8 bytes, the layout 12"},
    {"node_zero", [](const std::string& s) { return with_record(s, 10, le32(1) + le32(0) + le32(5)); },
     "file 'Bcnfr.bad', record 10 (specified-value node list): entry 2 is node 0, outside 1..6"},
    {"node_beyond_grid", [](const std::string& s) { return with_record(s, 12, le32(4) + le32(7)); },
     "file 'Bcnfr.bad', record 12 (leakage node list): entry 2 is node 7, outside 1..6"},
    {"list_missing", [](const std::string& s) { return s.substr(0, s.size() - 16); },
     "file 'Bcnfr.bad', record 11 (leakage count): the file ends before the node list of 2 cells (0 bytes follow, 16 "
     "are needed)"},
};

TEST(BcnfrLayout, EveryCorruptFileStopsWithOneLineNamingTheRecord) {
  // The undamaged file must read without a fault first, or the cases below would prove nothing
  // about their damage.
  ASSERT_NO_THROW(read_static(kGood));
  for (const CorruptCase& c : kCorrupt) {
    SCOPED_TRACE(c.name);
    try {
      // Reading must throw a RecordFault; reaching the next statement is a failure, and an
      // exception of another type fails the test too.
      read_static(c.damage(kGood));
      ADD_FAILURE() << "no fault";
    } catch (const RecordFault& f) {
      EXPECT_EQ(std::string(f.what()), c.message);
      EXPECT_EQ(std::string(f.what()).find('\n'), std::string::npos);
    }
  }
}

TEST(BcnfrLayout, TimeLabelHasTwoBlanksBeforeTheUnit) {
  // The blanks after the unit are dropped before the closing parenthesis. The text takes 25
  // characters and is padded with 55 blanks to 80.
  const Text<80> label = bcnfr_time_label("d  ");
  EXPECT_EQ(label.view(), " Time Step No.  Time  (d)" + std::string(55, ' '));
  EXPECT_EQ(label.trimmed().size(), 25u);
}

// The largest value record that a 4-byte length can frame.
TEST(BcnfrLayout, SectionsTooLargeForARecordAreRefused) {
  // An empty string means the size is acceptable.
  EXPECT_EQ(bcnfr_section_size_fault(0), "");
  EXPECT_EQ(bcnfr_section_size_fault(268435455), "");  // 2147483640 bytes
  // At 8 bytes a value, one cell more than the case above gives 2^31 bytes, just past what a
  // signed 4-byte length can express.
  EXPECT_EQ(bcnfr_section_size_fault(268435456),
            "a section of 268435456 cells needs value records of 2147483648 bytes; a record holds at most "
            "2147483647");
}

// Labels of the records a section writes, in order ("=" marks a value record).
std::vector<std::string> section_records(BcnfrClass c, bool heat, bool solute, int4 count) {
  const int rows = bcnfr_value_rows(c);
  // Sized once and not grown afterwards, so the pointers collected in ptrs stay valid.
  std::vector<Array1<real8>> arrays(rows);
  std::vector<Array1<real8>*> ptrs;
  for (int i = 0; i < rows; ++i) {
    // Row i is filled with i + 1, which lets the value read back tell which array a record came
    // from: "=4" is the fourth row.
    arrays[i].allocate(count, real8(i + 1));
    ptrs.push_back(&arrays[i]);
  }
  MemoryBinaryFile f("Bcnfr.s");
  RecordWriter w(f);
  bcnfr_section(w, c, heat, solute, count, ptrs);
  f.rewind();
  RecordReader r(f);
  std::vector<std::string> out;
  while (r.next()) {
    // Labels and values are told apart by length alone, so count must be chosen so that 8 * count
    // differs from kBcnfrLabelLength.
    if (r.size() == kBcnfrLabelLength) {
      out.push_back(std::string(r.text(kBcnfrLabelLength)));
      while (!out.back().empty() && out.back().back() == ' ') out.back().pop_back();
    } else {
      EXPECT_EQ(r.size(), 8u * count);
      out.push_back("=" + std::to_string(static_cast<int>(r.get_real8())));
    }
  }
  return out;
}

// With both flags off, rows 2 and 3 are passed but not written. The rows after them keep their
// positions, hence "=4" and "=5" rather than "=2" and "=3".
TEST(BcnfrLayout, IsothermalSpecifiedValueSectionHasSixRecords) {
  const std::vector<std::string> want = {
      "Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates", "=1",
      "Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=4",
      "Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=5"};
  EXPECT_EQ(section_records(BcnfrClass::SpecifiedValue, false, false, 2), want);
}

// The section title is followed by a second label before the first values; later values have a
// single label. With solute off, rows 3 and 5 are left out.
TEST(BcnfrLayout, FluxSectionOpensWithTwoLabels) {
  const std::vector<std::string> want = {"Specified Flux B.C. Flow Rates",
                                         "Fluid Mass",
                                         "=1",
                                         "Associated Advective Heat",
                                         "=2",
                                         "Heat",
                                         "=4",
                                         "Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Mass",
                                         "=6",
                                         "Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Volume",
                                         "=7",
                                         "Heat Flow or Associated Heat    Cumulative Cell Heat Flow Amounts",
                                         "=8"};
  EXPECT_EQ(section_records(BcnfrClass::SpecifiedFlux, true, false, 1), want);
}

// Both rows are written although heat is false.
TEST(BcnfrLayout, HeatConductionSectionIgnoresTheHeatFlag) {
  const std::vector<std::string> want = {"Heat Conduction B.C. Heat Flow Rates", "=1",
                                         " Heat    Cumulative Cell Heat Flow Amounts", "=2"};
  EXPECT_EQ(section_records(BcnfrClass::HeatConduction, false, false, 3), want);
}

TEST(BcnfrLayout, SolutePlaneRoundTripsAndEndsAtTheEndOfTheFile) {
  MemoryBinaryFile f("Bcnfr.p");
  RecordWriter w(f);
  Text<80> label = bcnfr_time_label("s");
  int4 itime = 7;
  real8 time = 12.5;
  // The values differ from row to row where records are expected; qh and ch are placeholders that
  // keep the seven positions filled while heat is off.
  auto q = reals({1, 2}), qh = reals({0, 0}), qs = reals({3, 4}), cf = reals({5, 6}), cv = reals({7, 8}),
       ch = reals({0, 0}), cs = reals({9, 10});
  Array1<real8>* rows[] = {&q, &qh, &qs, &cf, &cv, &ch, &cs};
  ASSERT_TRUE(bcnfr_plane_start(w, label, itime, time));
  bcnfr_section(w, BcnfrClass::Leakage, false, true, 2, rows);
  // Two records open the plane, then five rows (q, qs, cf, cv, cs) are written with a label and a
  // value record apiece.
  EXPECT_EQ(f.records(), 2 + 10);

  f.rewind();
  RecordReader r(f);
  Text<80> got_label;
  int4 got_itime = 0;
  real8 got_time = 0;
  ASSERT_TRUE(bcnfr_plane_start(r, got_label, got_itime, got_time));
  EXPECT_EQ(got_itime, 7);
  EXPECT_EQ(got_time, 12.5);
  Array1<real8> a[7];
  Array1<real8>* read_rows[7];
  for (int i = 0; i < 7; ++i) {
    // The fill of -1 differs from the values written, so a row the reader skips can be recognized
    // afterwards.
    a[i].allocate(2, -1.0);
    read_rows[i] = &a[i];
  }
  bcnfr_section(r, BcnfrClass::Leakage, false, true, 2, read_rows);
  EXPECT_EQ(a[0](2), 2.0);
  EXPECT_EQ(a[2](1), 3.0);
  EXPECT_EQ(a[6](2), 10.0);
  EXPECT_EQ(a[1](1), -1.0);  // no heat records: left alone
  // A false return at the end of the file, rather than a fault, is how a reader learns that no
  // plane follows.
  EXPECT_FALSE(bcnfr_plane_start(r, got_label, got_itime, got_time));
}

// Writes a section of 3 cells and reads it as 2. The plane start takes records 1 and 2 and the
// label record 3, so the mismatch shows in record 4: 3 * 8 = 24 bytes against 2 * 8 = 16.
TEST(BcnfrLayout, ValueRecordOfTheWrongLengthIsAFault) {
  MemoryBinaryFile f("Bcnfr.p");
  RecordWriter w(f);
  Text<80> label = bcnfr_time_label("s");
  int4 itime = 1;
  real8 time = 0;
  auto q = reals({1, 2, 3});
  // One array serves as both rows, since the test depends on lengths and not on values.
  Array1<real8>* rows[] = {&q, &q};
  bcnfr_plane_start(w, label, itime, time);
  bcnfr_section(w, BcnfrClass::HeatConduction, false, false, 3, rows);
  f.rewind();
  RecordReader r(f);
  ASSERT_TRUE(bcnfr_plane_start(r, label, itime, time));
  auto two = reals({0, 0});
  Array1<real8>* short_rows[] = {&two, &two};
  try {
    bcnfr_section(r, BcnfrClass::HeatConduction, false, false, 2, short_rows);
    ADD_FAILURE() << "no fault";
  } catch (const RecordFault& e) {
    EXPECT_STREQ(e.what(),
                 "file 'Bcnfr.p', record 4 (heat-conduction Heat Conduction B.C. Heat Flow Rates values): the record "
                 "holds 24 bytes, the layout 16");
  }
}

// Mistakes of the caller raise std::logic_error, while damaged files raise RecordFault.
TEST(BcnfrLayout, WriterRefusesArraysThatDoNotMatchTheCounts) {
  MemoryBinaryFile f;
  RecordWriter w(f);
  BcnfrHeader h = header_2x1x3();
  // Three node codes against nxyz = 6; the coordinate arrays have the right sizes, so the codes
  // alone cause the refusal.
  auto ibc = ints({1, 2, 3});
  auto x = reals({0, 1}), y = reals({0}), z = reals({0, 1, 2});
  EXPECT_THROW(bcnfr_grid(w, h, ibc, x, y, z), std::logic_error);
  auto q = reals({1});
  // A heat-conduction section takes two rows, the rates and the cumulative amounts, so passing one
  // is refused.
  Array1<real8>* rows[] = {&q};
  EXPECT_THROW(bcnfr_section(w, BcnfrClass::HeatConduction, false, false, 1, rows), std::logic_error);
}

}  // namespace
}  // namespace vorax
