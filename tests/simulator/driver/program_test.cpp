#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "tests/common/io/temp_dir.h"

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

// The whole program on `input`, named "case.dat", with output identifier "run".
Outcome run_program(const std::string& input) {
  testing::write_file("case.dat", input);
  std::istringstream answers("case.dat\nrun\n");
  std::ostringstream terminal;
  const int status = program(answers, terminal);
  return {status, terminal.str()};
}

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

}  // namespace
}  // namespace vorax
