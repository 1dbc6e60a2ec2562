/*
 * Feeds read1 and read3 in-memory Bcnfr files and checks that a read3 call takes one time plane,
 * puts its rows in the right arrays and tells a proper end of file from a broken one. A
 * BcnfrFixture describes the header and cell lists, bcnfr_bytes turns it and its planes into
 * framed records, and zone_input writes the matching class switches. read1 must run first, because
 * it consumes the header and leaves the file at the first plane. The values come from tagged, so a
 * number found in an array tells the class, row and cell it was written for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/binary/records.h"
#include "postprocessor/f_units.h"
#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::add_class;
using testing::bcnfr_bytes;
using testing::BcnfrFixture;
using testing::grid_fixture;
using testing::MemoryRun;
using testing::plane_of;
using vorax::BcnfrClass;

constexpr BcnfrClass kValue = BcnfrClass::SpecifiedValue;
constexpr BcnfrClass kFlux = BcnfrClass::SpecifiedFlux;
constexpr BcnfrClass kLeakage = BcnfrClass::Leakage;
constexpr BcnfrClass kEt = BcnfrClass::Evapotranspiration;
constexpr BcnfrClass kAif = BcnfrClass::AquiferInfluence;
constexpr BcnfrClass kConduction = BcnfrClass::HeatConduction;

// 3x2x2 grid; each class present gets the cells below (the flux class two on node 2).
BcnfrFixture fixture_with(bool heat, bool solute, const std::vector<BcnfrClass>& classes) {
  auto f = grid_fixture(3, 2, 2);
  f.header.heat = heat;
  f.header.solute = solute;
  for (BcnfrClass c : classes) {
    switch (c) {
      case kValue: add_class(f, c, {1, 4}); break;
      case kFlux: add_class(f, c, {2, 2, 5}); break;
      case kLeakage: add_class(f, c, {10}); break;
      case kEt: add_class(f, c, {7, 8}); break;
      case kAif: add_class(f, c, {3, 6, 9}); break;
      case kConduction: add_class(f, c, {12}); break;
    }
  }
  return f;
}

// Record [1.3] selecting exactly the classes the file holds.
std::string zone_input(const BcnfrFixture& f) {
  // One switch for each entry of f.written, in the same order, 1 where the file holds the class.
  // No zone definitions follow, since the tests here run read1 and read3 but not read2.
  std::string switches;
  for (bool w : f.written) switches += w ? "1 " : "0 ";
  return "Title\nSecond\n" + switches + "\n";
}

// A value no other cell, row or class of the fixture has.
real8 tagged(BcnfrClass c, int row, int4 l) { return 1000.0 * (static_cast<int>(c) + 1) + 10.0 * (row + 1) + l; }

// A run whose header read1 has already consumed, so the next read3 call meets the first plane and
// records() starts at the header's length.
struct Reader {
  explicit Reader(const BcnfrFixture& f, const std::vector<testing::BcnfrPlane>& planes) {
    run.open_inputs(zone_input(f), bcnfr_bytes(f, planes));
    read1(*run.s);
  }
  State& s() { return *run.s; }
  std::int64_t records() { return s().io.reader(Unit::Bcnfr).record_number(); }
  MemoryRun run;
};

struct SequenceCase {
  const char* name;
  bool heat, solute;
  std::vector<BcnfrClass> classes;
  std::int64_t per_plane;  // records, counted by hand from the layout
};

// The leading 2 are the time label and the step record. A specified-value section has three pairs
// of label and values without heat or solute, 6 records, and heat and solute add two pairs each: 6
// + 4 + 4 = 14. The flux section takes 7 records and gains 6 for each of them, 7 + 6 + 6 = 19.
// Heat conduction takes its 4 records even in an isothermal run.
const SequenceCase kSequences[] = {
    {"no_cells_isothermal", false, false, {}, 2},
    {"no_cells_heat_and_solute", true, true, {}, 2},
    {"value_isothermal", false, false, {kValue}, 2 + 6},
    {"value_heat", true, false, {kValue}, 2 + 10},
    {"value_solute", false, true, {kValue}, 2 + 10},
    {"value_heat_and_solute", true, true, {kValue}, 2 + 14},
    {"flux_isothermal", false, false, {kFlux}, 2 + 7},
    {"flux_solute", false, true, {kFlux}, 2 + 13},
    {"flux_heat_and_solute", true, true, {kFlux}, 2 + 19},
    {"leakage_heat", true, false, {kLeakage}, 2 + 10},
    {"et_and_aquifer_influence_solute", false, true, {kEt, kAif}, 2 + 10 + 10},
    {"conduction_in_an_isothermal_run", false, false, {kConduction}, 2 + 4},
    {"all_isothermal", false, false, {kValue, kFlux, kLeakage, kEt, kAif, kConduction}, 2 + 6 + 7 + 6 + 6 + 6 + 4},
    {"all_heat_and_solute",
     true,
     true,
     {kValue, kFlux, kLeakage, kEt, kAif, kConduction},
     2 + 14 + 19 + 14 + 14 + 14 + 4},
};

TEST(Read3, EachPlaneTakesItsRecordsAndTheFileEndsTheListing) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE(c.name);
    const auto f = fixture_with(c.heat, c.solute, c.classes);
    // Steps 3 and 7 are not consecutive, so itime matches only if it comes from the step record
    // and not from counting planes.
    Reader r(f, {plane_of(f, 3, 8.64e4, tagged), plane_of(f, 7, 1.728e5, tagged)});
    // Eight fixed records, then two for each class present: with one class the first plane starts
    // at record 11, with all six at record 21.
    const std::int64_t header = 8 + 2 * static_cast<std::int64_t>(c.classes.size());
    ASSERT_EQ(r.records(), header);

    read3(r.s());
    EXPECT_FALSE(r.s().mcc.end_file);
    EXPECT_EQ(r.s().mcv.itime, 3);
    EXPECT_EQ(r.s().mcv.time, 8.64e4);
    EXPECT_EQ(r.records(), header + c.per_plane);
    read3(r.s());
    EXPECT_FALSE(r.s().mcc.end_file);
    EXPECT_EQ(r.s().mcv.itime, 7);
    EXPECT_EQ(r.records(), header + 2 * c.per_plane);
    // Nothing follows the second plane, so this call sets end_file and consumes no record.
    read3(r.s());
    EXPECT_TRUE(r.s().mcc.end_file);
    EXPECT_EQ(r.records(), header + 2 * c.per_plane);
  }
}

TEST(Read3, ValueRecordsLandInTheirArrays) {
  const auto f = fixture_with(true, true, {kValue, kFlux, kLeakage, kEt, kAif, kConduction});
  Reader r(f, {plane_of(f, 1, 1.0, tagged)});
  read3(r.s());
  const Mcb& b = r.s().mcb;
  struct Row {
    const char* name;
    const Array1<real8>& a;
    real8 first;  // the tag of the array's cell 1
  };
  // The tags are 1000 * class + 10 * row + cell, all counted from 1: ccfsb is row 4 of class 1, so
  // its cell 1 holds 1041. Rows are numbered as in a run with both heat and solute, which is why
  // this fixture switches both on.
  const Row rows[] = {
      {"qfsbc", b.qfsbc, 1011},     {"qhsbc", b.qhsbc, 1021},     {"qssbc", b.qssbc, 1031},
      {"ccfsb", b.ccfsb, 1041},     {"ccfvsb", b.ccfvsb, 1051},   {"cchsb", b.cchsb, 1061},
      {"ccssb", b.ccssb, 1071},     {"qffbc", b.qffbc, 2011},     {"qhafbc", b.qhafbc, 2021},
      {"qsafbc", b.qsafbc, 2031},   {"qhfbc", b.qhfbc, 2041},     {"qsfbc", b.qsfbc, 2051},
      {"ccffb", b.ccffb, 2061},     {"ccfvfb", b.ccfvfb, 2071},   {"cchfb", b.cchfb, 2081},
      {"ccsfb", b.ccsfb, 2091},     {"qflbc", b.qflbc, 3011},     {"qhlbc", b.qhlbc, 3021},
      {"qslbc", b.qslbc, 3031},     {"ccflb", b.ccflb, 3041},     {"ccfvlb", b.ccfvlb, 3051},
      {"cchlb", b.cchlb, 3061},     {"ccslb", b.ccslb, 3071},     {"qfetbc", b.qfetbc, 4011},
      {"qhetbc", b.qhetbc, 4021},   {"qsetbc", b.qsetbc, 4031},   {"ccfetb", b.ccfetb, 4041},
      {"ccfveb", b.ccfveb, 4051},   {"cchetb", b.cchetb, 4061},   {"ccsetb", b.ccsetb, 4071},
      {"qfaifbc", b.qfaifbc, 5011}, {"qhaifbc", b.qhaifbc, 5021}, {"qsaifbc", b.qsaifbc, 5031},
      {"ccfaif", b.ccfaif, 5041},   {"ccfvaif", b.ccfvaif, 5051}, {"cchaif", b.cchaif, 5061},
      {"ccsaif", b.ccsaif, 5071},   {"qhcbc", b.qhcbc, 6011},     {"cchhcb", b.cchhcb, 6021},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.a.allocated());
    for (int4 l = 1; l <= row.a.size(); ++l) EXPECT_EQ(row.a(l), row.first + l - 1);
  }
}

TEST(Read3, RowsTheRunLeftOutStayZero) {
  // Solute without heat: the heat arrays are never read.
  const auto f = fixture_with(false, true, {kValue, kFlux});
  Reader r(f, {plane_of(f, 1, 1.0, tagged)});
  read3(r.s());
  const Mcb& b = r.s().mcb;
  // The tag keeps the row number of the full layout although the heat row is missing: qssbc is
  // still row 3, so cell 2 holds 1000 + 30 + 2.
  EXPECT_EQ(b.qssbc(2), 1032);  // the solute row follows the fluid row directly
  EXPECT_EQ(b.ccfsb(1), 1041);
  EXPECT_EQ(b.qsafbc(1), 2031);
  for (const Array1<real8>* a : {&b.qhsbc, &b.cchsb, &b.qhafbc, &b.qhfbc, &b.cchfb})
    for (real8 v : *a) EXPECT_EQ(v, 0.0);
}

// The message of the fault read3 stops with, or "" when it reads the plane.
std::string fault_of(const BcnfrFixture& header, const std::string& bytes) {
  MemoryRun run;
  run.open_inputs(zone_input(header), bytes);
  read1(*run.s);
  // Only read3 stands inside the try. A fault thrown by read1 escapes and fails the test instead
  // of passing for the expected message.
  try {
    read3(*run.s);
  } catch (const vorax::RecordFault& f) {
    return f.what();
  }
  return "";
}

TEST(Read3, EndOfFileInsideAPlaneNamesTheRecord) {
  const auto f = fixture_with(false, false, {kValue, kLeakage});
  const std::string head = bcnfr_bytes(f);
  const std::string whole = bcnfr_bytes(f, {plane_of(f, 1, 1.0, tagged)});
  // Framed records of the plane: time label 88 bytes, step 20, then the
  // specified-value section (two cells: labels 88, values 24) and the leakage
  // section (one cell: labels 88, values 16), three pairs each.
  constexpr std::size_t kLeakageSection = 3 * (88 + 16);
  struct Cut {
    const char* name;
    std::size_t keep;  // bytes of the plane kept
    std::string message;
  };
  // Record numbers continue from the header's 8 + 2 * 2 = 12: the time label is 13, the step 14,
  // the specified-value section 15 to 20 and the leakage label 21. Keeping 40 bytes leaves the
  // 4-byte leading count and 36 bytes of the record, while a cut on a record boundary is reported
  // as a record that does not begin.
  const Cut cuts[] = {
      {"inside_the_time_label", 40,
       "file 'Bcnfr.t', record 13 (time label): the file ends inside the record (80 bytes announced, 36 bytes "
       "follow with the trailing count)"},
      {"before_the_step_record", 88,
       "file 'Bcnfr.t', record 14 (time step and time): the file ends where the record should begin"},
      {"before_the_first_section", 108,
       "file 'Bcnfr.t', record 15 (specified-value Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates "
       "label): the file ends where the record should begin"},
      {"inside_a_value_record", 108 + 88 + 12,
       "file 'Bcnfr.t', record 16 (specified-value Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates "
       "values): the file ends inside the record (16 bytes announced, 8 bytes follow with the trailing count)"},
      {"before_the_last_section", whole.size() - head.size() - kLeakageSection,
       "file 'Bcnfr.t', record 21 (leakage Aquifer or River Leakage Flow Rates label): the file ends where the record "
       "should begin"},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fault_of(f, whole.substr(0, head.size() + c.keep)), c.message);
  }
}

TEST(Read3, RecordOfAnotherLengthThanTheLayoutStops) {
  // The plane was written for three leakage cells, the header lists two.
  const auto f = fixture_with(false, false, {kLeakage});
  auto longer = f;
  longer.lists[static_cast<int>(kLeakage)] = {10, 11, 12};
  // Cutting at the length of the longer file's own header leaves just its plane, which is then put
  // behind f's header. That header lists one leakage cell, so the layout expects 8 bytes where
  // three cells wrote 24.
  const std::string plane = bcnfr_bytes(longer, {plane_of(longer, 1, 1.0, tagged)}).substr(bcnfr_bytes(longer).size());
  EXPECT_EQ(fault_of(f, bcnfr_bytes(f) + plane),
            "file 'Bcnfr.t', record 14 (leakage Aquifer or River Leakage Flow Rates values): the record holds 24 "
            "bytes, the layout 8");
}

TEST(Read3, ClassTheSwitchesLeaveOutIsCaughtByTheNextRecordsLength) {
  // The file holds leakage cells, record [1.3] says none: its count record is
  // read where the first time label should stand.
  const auto f = fixture_with(false, false, {kLeakage});
  const std::string bytes = bcnfr_bytes(f, {plane_of(f, 1, 1.0, tagged)});
  MemoryRun run;
  // With all switches off read1 takes the 8 fixed records and returns. The mismatch shows in read3
  // at record 9, whose 4-byte count cannot be an 80-byte label.
  run.open_inputs("Title\nSecond\n0 0 0 0 0 0\n", bytes);
  read1(*run.s);
  try {
    read3(*run.s);
    ADD_FAILURE() << "no fault";
  } catch (const vorax::RecordFault& e) {
    EXPECT_STREQ(e.what(), "file 'Bcnfr.t', record 9 (time label): the record holds 4 bytes, the layout 80");
  }
}

TEST(Read3, TrailingBytesAfterTheLastPlaneAreAFaultNotAnEnd) {
  const auto f = fixture_with(false, false, {});
  MemoryRun run;
  // Three bytes are fewer than the 4 of a record's leading count, so the second call can neither
  // start a record nor find the file at its end.
  run.open_inputs(zone_input(f), bcnfr_bytes(f, {plane_of(f, 1, 1.0, tagged)}) + std::string(3, '\0'));
  read1(*run.s);
  read3(*run.s);
  EXPECT_FALSE(run.s->mcc.end_file);
  EXPECT_THROW(read3(*run.s), vorax::RecordFault);
}

}  // namespace
}  // namespace talven
