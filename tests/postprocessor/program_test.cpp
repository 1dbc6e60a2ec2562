/*
 * Runs the whole post-processor through program, with a zone file, a binary flow-rate file and
 * typed answers, and checks the returned status, the terminal text and the two output files. The
 * run helper of the fixture writes the inputs and keeps the terminal text for the test body.
 * Flow-rate files are built in memory; the damage tests then overwrite or cut bytes at computed
 * offsets. Normal runs end with status zero, input and execution errors with one, and unreadable
 * files with two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "postprocessor/talven.h"
#include "tests/common/io/temp_dir.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::add_class;
using testing::bcnfr_bytes;
using testing::grid_fixture;
using testing::lines_of;
using testing::plane_of;
using vorax::testing::read_file;
using vorax::testing::write_file;

constexpr const char* kPrompts =
    " Enter name of input data file\n"
    " Enter i.d. of VRX boundary node flow rate file\n"
    " Enter i.d. for output files (up to 14 characters)\n";

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// 3x2x2 grid, coordinates 0, 10, 20; two specified-value cells.
std::string flow_rate_file() {
  auto f = grid_fixture(3, 2, 2);
  add_class(f, vorax::BcnfrClass::SpecifiedValue, {1, 2});
  return bcnfr_bytes(f);
}

// Two title lines and the six switches come first. A zone is a name, then regions of two lines
// each (box, then type and modification code) up to END; the second END closes the list of zones.
const std::string kZones =
    "Title\nSecond\n1 0 0 0 0 0\n"
    "West\n0 0 0 10 0 10\n1 1\nEND\nEND\n";

class Program : public vorax::testing::TempDirTest {
 protected:
  // Can be called repeatedly within one test, as the loops below do: the inputs are written again
  // and the terminal text is replaced. The answers must match the file names written here, unless
  // a test wants the dialogue to fail.
  int run(const std::string& zones, const std::string& bcnfr, const std::string& answers = "zones.in\nrun1\nout1\n") {
    write_file("zones.in", zones);
    write_file("Bcnfr.run1", bcnfr);
    std::istringstream in(answers);
    std::ostringstream out;
    // program reports its outcome as a return value, so even the fault tests need no exception
    // handling.
    const int status = program(in, out);
    terminal = out.str();
    return status;
  }
  std::string terminal;
};

TEST_F(Program, NormalRunCompletesWithStatusZero) {
  EXPECT_EQ(run(kZones, flow_rate_file()), kStatusNormal);
  EXPECT_EQ(terminal, std::string(kPrompts) + " Calculation Completed\n");
  const auto listing = lines_of(read_file("O.bczf.out1"));
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing.back(), sp(40) + "***** Job Completed ***** ");
  EXPECT_NE(std::find(listing.begin(), listing.end(), sp(35) + "Zone numbers for boundary facial areas"),
            listing.end());
  EXPECT_EQ(lines_of(read_file("Rde.out1")).back(), sp(40) + "***** Job Completed ***** ");
}

// The box 3..7 selects no node, which raises flag 64. The run still prints the zone map and adds
// the report to the listing as well as the terminal, but the echo file gets no completion line.
TEST_F(Program, InputErrorsEndTheRunWithTheReportAndStatusOne) {
  // The region lies between x = 0 and x = 10.
  const std::string zones = "Title\nSecond\n1 0 0 0 0 0\nWest\n3 7 0 10 0 10\n1 1\nEND\nEND\n";
  EXPECT_EQ(run(zones, flow_rate_file()), kStatusRunError);
  const std::string flag =
      sp(10) + "64  - READ2 - Indices defining a zone are specified incorrectly--e.g. reverse order\n";
  EXPECT_EQ(terminal, std::string(kPrompts) + "\n\n" + sp(10) + "*** Job Aborted Due to Input Errors ***\n\n" + flag +
                          " Calculation Completed\n");
  const std::string listing = read_file("O.bczf.out1");
  EXPECT_NE(listing.find("Zone numbers for boundary facial areas"), std::string::npos);
  EXPECT_NE(listing.find(flag), std::string::npos);
  EXPECT_EQ(read_file("Rde.out1").find("Job Completed"), std::string::npos);
}

// The zones share node 1, so their number is the point of the test. Zone 50 is still listed, while
// zone 51 is left out and raises flag 135.
TEST_F(Program, MoreThanFiftyZonesIsAnInputError) {
  std::string zones = "Title\nSecond\n1 0 0 0 0 0\n";
  for (int n = 1; n <= 51; ++n) zones += "Zone " + std::to_string(n) + "\n0 0 0 0 0 0\n1 1\nEND\n";
  zones += "END\n";
  EXPECT_EQ(run(zones, flow_rate_file()), kStatusRunError);
  EXPECT_NE(terminal.find(sp(10) + "135 - READ2 - More than 50 zones defined\n"), std::string::npos);
  const std::string listing = read_file("O.bczf.out1");
  EXPECT_NE(listing.find("    50     Zone 50"), std::string::npos);
  EXPECT_EQ(listing.find("Zone 51"), std::string::npos);
}

TEST_F(Program, CorruptFlowRateFileStopsWithOneLineAndStatusTwo) {
  std::string bytes = flow_rate_file();
  // nxyz of record 4 (after 168 + 24 + 12 bytes, 4 + 16 into the record).
  const int4 wrong = 13;
  // The file is changed in place, so its length and the record counts stay valid and only the
  // product check can object: 3 * 2 * 2 is 12, not 13.
  std::memcpy(bytes.data() + 204 + 4 + 16, &wrong, 4);
  EXPECT_EQ(run(kZones, bytes), kStatusReadFault);
  EXPECT_EQ(terminal, std::string(kPrompts) +
                          " file 'Bcnfr.run1', record 4 (grid counts): NXYZ = 13 differs from NX*NY*NZ = 12\n");
}

// Damaged grid records of the flow-rate file: each stops the run with one
// line naming the file and the record, before anything is allocated from it
// or a zone is located on it.
TEST_F(Program, DamagedGridRecordsStopWithStatusTwo) {
  // The offsets follow from the 3x2x2 layout: record 4 starts at 204 and takes 28 bytes, record 5
  // with twelve codes takes 56, so the x record starts at 288. Its leading count of 4 bytes and
  // x(1) put x(2) at 300. In the same way y(1) is at 324 and z(2) at 356.
  struct Row {
    const char* what;
    std::size_t offset;  // of the changed item in the file
    std::string bytes;
    std::string line;
  };
  auto i4 = [](int4 v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto r8 = [](real8 v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
  const real8 nan = std::numeric_limits<real8>::quiet_NaN();
  const int4 most = std::numeric_limits<int4>::max();
  // In the first row, NX*NY is (2^31 - 1) squared, which leaves 1 modulo 2^32. A product taken in
  // 32 bits would therefore agree with the stored NXY of 1; the expected line shows the full
  // value.
  const Row rows[] = {
      {"every node count at its largest, NXY and NXYZ 1", 208, i4(most) + i4(most) + i4(most) + i4(1) + i4(1),
       " file 'Bcnfr.run1', record 4 (grid counts): NX*NY = 4611686014132420609 nodes do not fit a 32-bit count"},
      {"an x coordinate not a number", 300, r8(nan),
       " file 'Bcnfr.run1', record 6 (x coordinates): x(2) is not a finite number"},
      {"y coordinates out of order", 324, r8(20),
       " file 'Bcnfr.run1', record 7 (y coordinates): y(2) does not lie beyond y(1): the node coordinates of a run "
       "increase"},
      {"an infinite z coordinate", 356, r8(std::numeric_limits<real8>::infinity()),
       " file 'Bcnfr.run1', record 8 (z coordinates): z(2) is not a finite number"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::string bytes = flow_rate_file();
    // Replaces as many bytes as it inserts, so the records behind the change keep their places.
    bytes.replace(r.offset, r.bytes.size(), r.bytes);
    EXPECT_EQ(run(kZones, bytes), kStatusReadFault);
    EXPECT_EQ(terminal, std::string(kPrompts) + r.line + "\n");
  }
}

// Byte 300 lies inside the x coordinates of record 6, yet the line names record 4: the shortage is
// reported at the counts, before the records they announce are read. Only the beginning of the
// line is compared.
TEST_F(Program, TruncatedFlowRateFileStopsWithStatusTwo) {
  EXPECT_EQ(run(kZones, flow_rate_file().substr(0, 300)), kStatusReadFault);
  const auto lines = lines_of(terminal);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].rfind(" file 'Bcnfr.run1', record 4 (grid counts): the file ends before", 0), 0u);
}

// The third switch is a word instead of an integer. The message gives the line, the record label
// and the offending text.
TEST_F(Program, ZoneFileFaultStopsWithStatusTwo) {
  EXPECT_EQ(run("Title\nSecond\n1 0 zero 0 0 0\n", flow_rate_file()), kStatusReadFault);
  EXPECT_EQ(lines_of(terminal).back(),
            " Read error in file \"zones.in\", line 3, record NSBC,NFBC,NLBC,NETBC,NAIFBC,NHCBC,[1.3]: expected an "
            "integer, found \"zero\"");
}

// Specified values on nodes 1 and 2 of the 3x2x2 grid.
testing::BcnfrFixture specified_values() {
  auto f = grid_fixture(3, 2, 2);
  // The fixture vector starts at 0, so entries 0 and 1 are nodes 1 and 2, the same nodes as in the
  // class list below.
  f.ibc[0] = f.ibc[1] = 100000000;
  add_class(f, vorax::BcnfrClass::SpecifiedValue, {1, 2});
  return f;
}

// Two planes of that run.
std::string two_planes() {
  const auto f = specified_values();
  const auto value = [](vorax::BcnfrClass, int r, int4 l) { return 10.0 * r + l; };
  return bcnfr_bytes(f, {plane_of(f, 5, 86400.0, value), plane_of(f, 10, 172800.0, value)});
}

// Steps on by one character after a hit, so overlapping matches would count separately.
std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The box of the second zone selects node 3 alone, and the zone asks for type 2. The run does not
// stop at the first plane: the missing values are noted once per plane, hence the count of 2, and
// flag 141 is reported once at the end under the heading for execution errors.
TEST_F(Program, ZoneWithoutCellsOfItsTypeIsReportedAfterEveryPlane) {
  // The flux zone's node 3 carries no flux code.
  const std::string zones =
      "Title\nSecond\n1 0 0 0 0 0\n"
      "West\n0 0 0 10 0 10\n1 1\nEND\n"
      "Flux zone\n20 20 0 0 0 0\n2 1\nEND\nEND\n";
  EXPECT_EQ(run(zones, two_planes()), kStatusRunError);
  const std::string flag = sp(10) + "141 - WRITE4 - No cells of specified flux b.c. type found in a specified zone";
  EXPECT_EQ(terminal, std::string(kPrompts) + "\n\n" + sp(10) + "*** Execution Errors Encountered ***\n\n" + flag +
                          "\n Calculation Completed\n");
  const std::string listing = read_file("O.bczf.out1");
  EXPECT_EQ(count_of(listing, " Zone no.  2  Flux zone" + sp(71) + "; No values available\n"), 2u);
  EXPECT_EQ(count_of(listing, "   8.640E+04  (d)\n"), 1u);
  EXPECT_EQ(count_of(listing, "   1.728E+05  (d)\n"), 1u);
  EXPECT_EQ(count_of(listing, " Zone no.  1  West"), 2u);
  const auto lines = lines_of(listing);
  // The nine lines compared next are reached by stepping back from the end, which needs at least
  // nine lines to exist.
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(
      std::vector<std::string>(lines.end() - 9, lines.end()),
      (std::vector<std::string>{" " + std::string(100, '-'), "", "", sp(30) + "*** Execution Errors Encountered ***",
                                "", "", "", sp(40) + "**** The Following Errors Were Detected ****", flag}));
  EXPECT_EQ(read_file("Rde.out1").find("Job Completed"), std::string::npos);
}

// Both faults lie in the second plane, so the first plane has already been read and printed when
// the run stops.
TEST_F(Program, FaultInsideAPlaneStopsWithOneLineAndStatusTwo) {
  const std::string zones = "Title\nSecond\n1 0 0 0 0 0\nWest\n0 0 0 10 0 10\n1 1\nEND\nEND\n";
  const std::string whole = two_planes();
  std::string wrong_length = whole;
  // The second plane's first value record (two reals): its two counts say 8
  // bytes. Each plane holds a time label, the step record and three label and
  // value pairs.
  const std::size_t head = bcnfr_bytes(specified_values()).size();
  // Halving the bytes after the header finds the second plane because both planes have the same
  // size: 88 + 20 + 3 * (88 + 24) = 444 bytes.
  const std::size_t second = head + (whole.size() - head) / 2;
  // Skips the time label (80 bytes and two counts of 4), the step record (12 and 8) and the first
  // value label, landing on the leading count of the value record.
  const std::size_t values = second + 88 + 20 + 88;
  const int4 eight = 8;
  std::memcpy(wrong_length.data() + values, &eight, 4);
  // The trailing count goes right behind the first real, over part of the second one. The record
  // is then consistent in itself with 8 bytes, and only the comparison with the layout of two
  // reals finds it short.
  std::memcpy(wrong_length.data() + values + 4 + 8, &eight, 4);
  struct Fault {
    const char* name;
    std::string bytes;
    std::string line;
  };
  // Cutting 30 bytes removes the last value record of 24 and 6 bytes of the label before it. Of
  // the 84 bytes due after the leading count, 78 remain.
  const Fault faults[] = {
      {"end_inside_the_second_plane", whole.substr(0, whole.size() - 30),
       " file 'Bcnfr.run1', record 25 (specified-value Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid "
       "Volume label): the file ends inside the record (80 bytes announced, 78 bytes follow with the trailing count)"},
      {"record_shorter_than_the_layout", wrong_length,
       " file 'Bcnfr.run1', record 22 (specified-value Specified Pressure, Temperature, or Mass Fraction B.C. Flow "
       "Rates values): the record holds 8 bytes, the layout 16"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(run(zones, f.bytes), kStatusReadFault);
    const auto lines = lines_of(terminal);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], f.line);
    // The first plane's block stays in the listing.
    EXPECT_EQ(count_of(read_file("O.bczf.out1"), " Zone no.  1  West"), 1u);
  }
}

// The only answer serves the first prompt, so the input runs out at the second.
TEST_F(Program, EndOfInputAtAPromptStopsWithStatusOne) {
  EXPECT_EQ(run(kZones, flow_rate_file(), "zones.in\n"), kStatusRunError);
  EXPECT_EQ(lines_of(terminal).back(), " No reply: the terminal input has ended; execution stopped");
}

}  // namespace
}  // namespace talven
