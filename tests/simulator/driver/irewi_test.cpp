/*
 * Runs irewi on a tiny grid and checks the node codes, error flags and echoed lines it leaves
 * behind. Each test feeds it a list of regions as text, a line of box limits followed by a line
 * with a code, up to an END record. A call marks the nodes inside each box with those digits of
 * the code that belong to the requested type. Since codes accumulate in ibc, results depend on
 * what the nodes held before and on the order of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/rewi.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;
using test::sp;
using test::TinyGrid;

// A 2 x 2 x 2 grid: x 0, 10; y 0, 10; z 0, 5.
constexpr TinyGrid kCube{2, 2, 2};
// Limits in the order x, x, y, y, z, z, enclosing all eight nodes of kCube. The newline closes the
// record, so the region code must follow on a line of its own.
constexpr const char* kWholeGrid = "0 10 0 10 0 5\n";

// A region code is a direction digit (1 to 3) followed, at the end, by three type digits. Type
// digit n with direction d lands in position 3(n - 1) + d of the nine-digit node code, counted
// from the left. For 200020, d = 2 and n = 2, so position 5 becomes 2 and the node code is 20000.
struct MergeCase {
  int4 before;  // every node's code before the region
  int4 type;
  int4 code;    // region code
  int4 after;
  // Expects both the flag passed to irewi and the general errexi; a rejected region must leave the
  // node code at its earlier value.
  bool flagged;
};

class IrewiMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(IrewiMerge, MergesDigitByDigit) {
  const MergeCase& c = GetParam();
  auto t = sim_reading(std::string(kWholeGrid) + std::to_string(c.code) + "\nEND\n", kCube);
  Sim& s = t->s;
  s.mcb.ibc.fill(c.before);
  const int4 flag = 100 + c.type;
  irewi(s, s.mcb.ibc, c.type, flag);
  for (int4 m = 1; m <= 8; ++m) EXPECT_EQ(s.mcb.ibc(m), c.after) << "node " << m;
  EXPECT_EQ(s.mcc.ierr(flag), c.flagged);
  EXPECT_EQ(s.mcc.errexi, c.flagged);
  // The END record must be consumed too, or the next list in the same input would start at the
  // wrong place.
  EXPECT_TRUE(s.scratch.at_end());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, IrewiMerge,
    ::testing::Values(
        MergeCase{0, kBcFlux, 100200, 200000000, false},
        MergeCase{200000000, kBcLeakage, 100300, 500000000, false},  // leakage over flux
        MergeCase{300000000, kBcFlux, 100200, 500000000, false},     // flux over leakage
        MergeCase{500000000, kBcFlux, 100200, 200000000, false},     // flux over both: the leakage is lost
        MergeCase{500000000, kBcLeakage, 100300, 300000000, false},
        MergeCase{100000000, kBcFlux, 100200, 200000000, false},     // flux replaces a specified pressure
        MergeCase{0, kBcSpecified, 300100, 100000000, false},        // specified values ignore the direction
        MergeCase{0, kBcSpecified, 110, 100100000, false},           // pressure and temperature
        MergeCase{0, kBcSpecified, 1, 100, false},                   // mass fraction, position 7
        MergeCase{0, kBcFlux, 100222, 200200200, false},             // positions 1, 4, 7
        MergeCase{0, kBcFlux, 300200, 2000000, false},               // position 3
        MergeCase{0, kBcFlux, 200020, 20000, false},                 // heat flux in y, position 5
        MergeCase{0, kBcLeakage, 300300, 3000000, false},
        MergeCase{0, kBcHeatConduction, 300040, 4000, false},        // position 6 = 4
        MergeCase{0, kBcAquiferInfluence, 100400, 400000000, false}, // flow position
        MergeCase{0, kBcEvapotranspiration, 300700, 7000000, false}, // position 3 = 7
        MergeCase{0, kBcFlux, 300100, 0, false},                     // digits of another type change nothing
        MergeCase{0, kBcHeatConduction, 300400, 4000000, false},     // the type digit counts in any place
        MergeCase{2000000, kBcFlux, 200, 2000000, true},             // direction 0
        MergeCase{0, kBcFlux, 400200, 0, true},                      // direction 4
        MergeCase{0, kBcLeakage, -300300, 0, true}));

TEST(Irewi, HeadingAndRecordLine) {
  auto t = sim_reading("0. 10. 0. 10. 0. 5.\n100300\nEND\n", kCube);
  Sim& s = t->s;
  irewi(s, s.mcb.ibc, kBcLeakage, 103);
  const std::string g0 = "  0.000    ", g10 = "  10.00    ", g5 = "  5.000    ";
  const std::vector<std::string> want = {
      "",
      "     ** Aquifer and River Leakage B.C. Cells ** (read echo,[2.16.1])",
      sp(35) + "Region" + sp(30) + "B.C. Code",
      sp(6) + "X1         X2         Y1         Y2         Z1         Z2",
      " " + std::string(95, '-'),
      " " + g0 + g10 + g0 + g10 + g0 + g5 + sp(5) + "100300",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
}

// An empty list still prints the five heading lines, and the end record is accepted in lower case.
TEST(Irewi, TitlesOfTheTypes) {
  const std::vector<std::pair<int4, std::string>> cases = {
      {kBcSpecified, "** Specified Value B.C. Cells ** (read echo,[2.14])"},
      {kBcFlux, "** Specified Flux B.C. Cells ** (read echo,[2.15])"},
      {kBcLeakage, "** Aquifer and River Leakage B.C. Cells ** (read echo,[2.16.1])"},
      {kBcAquiferInfluence, "** Aquifer Influence Function B.C. Cells ** (read echo,[2.18.1])"},
      {kBcHeatConduction, "** Heat Conduction B.C. Cells ** (read echo,[2.19.1])"},
      {kBcEvapotranspiration, "** Evapotranspiration B.C. Cells ** (read echo,[2.17.1])"},
  };
  for (const auto& [type, title] : cases) {
    auto t = sim_reading("end\n", kCube);
    Sim& s = t->s;
    irewi(s, s.mcb.ibc, type, 101);
    const std::vector<std::string> lines = lines_of(s, Unit::Rde);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "     " + title);
    EXPECT_TRUE(set_flags(s).empty());
  }
}

TEST(Irewi, RegionsOfOneListOverlapAndMarkOnlyTheirNodes) {
  auto t = sim_reading(
      "0 0 0 10 0 5\n100200\n"   // flux in x on the plane i = 1
      "0 10 10 10 0 5\n300300\n" // leakage in z on the plane j = 2
      "0 10 10 10 0 5\n300300\n" // the same again: no change
      "END\n",
      kCube);
  Sim& s = t->s;
  irewi(s, s.mcb.ibc, kBcFlux, 102);
  // Only the first region is of the flux type; the others' digits change nothing.
  const std::vector<int4> want = {200000000, 0, 200000000, 0, 200000000, 0, 200000000, 0};
  // Node numbers run fastest in i, then j, then k, so the plane i = 1 holds the odd nodes.
  for (int4 m = 1; m <= 8; ++m) EXPECT_EQ(s.mcb.ibc(m), want[m - 1]) << m;

  // Two lists in one input: the first call stops at its END and the second continues from there.
  // Nodes 3, 4, 7 and 8 get the leakage twice but keep a 3. Flux in position 1 and leakage in
  // position 3 stay separate digits, giving 203000000.
  auto t2 = sim_reading("0 0 0 10 0 5\n100200\nEND\n0 10 10 10 0 5\n300300\n0 10 0 10 0 5\n300300\nEND\n", kCube);
  Sim& s2 = t2->s;
  irewi(s2, s2.mcb.ibc, kBcFlux, 102);
  irewi(s2, s2.mcb.ibc, kBcLeakage, 103);
  const std::vector<int4> want2 = {203000000, 3000000, 203000000, 3000000,
                                   203000000, 3000000, 203000000, 3000000};
  for (int4 m = 1; m <= 8; ++m) EXPECT_EQ(s2.mcb.ibc(m), want2[m - 1]) << m;
  EXPECT_TRUE(set_flags(s2).empty());
}

TEST(Irewi, BoxOffTheGridIsFlaggedAndChangesNothing) {
  // The first box lies above the grid and the second falls between the planes x = 0 and x = 10, so
  // neither holds a node. The third fits, but its digit is not of the flux type.
  auto t = sim_reading("0 10 0 10 20 30\n100200\n3 7 0 10 0 5\n100200\n0 10 0 10 0 5\n100100\nEND\n", kCube);
  Sim& s = t->s;
  irewi(s, s.mcb.ibc, kBcFlux, 102);
  for (int4 m = 1; m <= 8; ++m) EXPECT_EQ(s.mcb.ibc(m), 0) << m;
  EXPECT_EQ(set_flags(s), std::vector<int4>{102});
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Irewi, CylindricalGridIgnoresY) {
  // No node has y between 500 and 600, so marks appear only if y is ignored. Equal z limits pick
  // the bottom plane, nodes 1 and 2.
  auto t = sim_reading("0 10 500 600 0 0\n100200\nEND\n", TinyGrid{2, 1, 2});
  Sim& s = t->s;
  s.mcc.cylind = true;
  irewi(s, s.mcb.ibc, kBcFlux, 102);
  const std::vector<int4> want = {200000000, 200000000, 0, 0};
  for (int4 m = 1; m <= 4; ++m) EXPECT_EQ(s.mcb.ibc(m), want[m - 1]) << m;
  EXPECT_TRUE(set_flags(s).empty());
}

}  // namespace
}  // namespace vorax
