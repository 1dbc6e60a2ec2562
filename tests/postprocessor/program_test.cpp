#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

const std::string kZones =
    "Title\nSecond\n1 0 0 0 0 0\n"
    "West\n0 0 0 10 0 10\n1 1\nEND\nEND\n";

class Program : public vorax::testing::TempDirTest {
 protected:
  int run(const std::string& zones, const std::string& bcnfr, const std::string& answers = "zones.in\nrun1\nout1\n") {
    write_file("zones.in", zones);
    write_file("Bcnfr.run1", bcnfr);
    std::istringstream in(answers);
    std::ostringstream out;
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
  std::memcpy(bytes.data() + 204 + 4 + 16, &wrong, 4);
  EXPECT_EQ(run(kZones, bytes), kStatusReadFault);
  EXPECT_EQ(terminal, std::string(kPrompts) +
                          " file 'Bcnfr.run1', record 4 (grid counts): NXYZ = 13 differs from NX*NY*NZ = 12\n");
}

TEST_F(Program, TruncatedFlowRateFileStopsWithStatusTwo) {
  EXPECT_EQ(run(kZones, flow_rate_file().substr(0, 300)), kStatusReadFault);
  const auto lines = lines_of(terminal);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].rfind(" file 'Bcnfr.run1', record 4 (grid counts): the file ends before", 0), 0u);
}

TEST_F(Program, ZoneFileFaultStopsWithStatusTwo) {
  EXPECT_EQ(run("Title\nSecond\n1 0 zero 0 0 0\n", flow_rate_file()), kStatusReadFault);
  EXPECT_EQ(lines_of(terminal).back(),
            " Read error in file \"zones.in\", line 3, record NSBC,NFBC,NLBC,NETBC,NAIFBC,NHCBC,[1.3]: expected an "
            "integer, found \"zero\"");
}

TEST_F(Program, EndOfInputAtAPromptStopsWithStatusOne) {
  EXPECT_EQ(run(kZones, flow_rate_file(), "zones.in\n"), kStatusRunError);
  EXPECT_EQ(lines_of(terminal).back(), " No reply: the terminal input has ended; execution stopped");
}

}  // namespace
}  // namespace talven
