/*
 * Checks how read2_initial_conditions reads the starting state: pressures, a hydrostatic reference
 * or a water table, then temperatures, the heat-conduction profile and mass fractions. The first
 * logical records choose the form of the pressure data, and the heat and solute switches and the
 * number of heat-conduction cells decide what follows. Tests call sim_with_initial first, because
 * the water-table and profile arrays must already have their room when the reader runs. They then
 * compare the echo, the stored fields, the flags and the position in the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5 (12 nodes).

// Reads the records, with the water table and the heat-conduction profile
// allocated as read2 leaves them.
std::unique_ptr<test::TestSim> sim_with_initial(const std::string& input) {
  auto t = sim_reading(input);
  Sim& s = t->s;
  // The 7.0 is a marker; a water table of zero after the call shows that the reader cleared it.
  s.mg2.hwt.allocate(s.mcg.nxyz, 7.0);  // whatever read2 found: cleared
  // The profile arrays have a fixed room of kProfilePoints, whatever count the input gives, so the
  // reader must keep within it.
  s.mcb.zthc.allocate(kProfilePoints, 0.0);
  s.mcb.tvzhc.allocate(kProfilePoints, 0.0);
  return t;
}

// Record labels and the label of each zone-wise heading, in order.
std::vector<std::string> records(const Sim& s) {
  // Zone-wise data has no bracketed label of its own, so its quantity is taken from the column
  // line of the heading. The result holds both kinds in echo order, which lets one list check the
  // sequence of records.
  std::vector<std::string> got;
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  for (std::size_t n = 0; n < rde.size(); ++n) {
    const std::string& l = rde[n];
    if (l.size() > 5 && l.back() == ']' && l[5] != '*') got.push_back(l.substr(5));
    // The heading's column line names the quantity after the coordinates.
    if (l.rfind("      X1 ", 0) == 0 && l.size() > 75) got.push_back("zones: " + l.substr(71, 16));
  }
  return got;
}

// A box around the whole grid, so one value line sets all twelve nodes.
const std::string kAll = "0. 20. 0. 10. 0. 5.\n";
// Padded with blanks to the sixteen characters that records() cuts out; a shorter text would never
// match.
const std::string kPressure = "zones: Pressure        ";
const std::string kWaterTable = "zones: W.T. Elev.      ";
const std::string kTemperature = "zones: Temperature     ";
const std::string kMassFraction = "zones: Mass Fraction   ";

// The three logicals at the end are the switch values expected after reading, not settings made
// before it.
struct BranchCase {
  const char* name;
  bool heat, solute;
  int4 nhcbc;
  std::string input;
  std::vector<std::string> records;
  bool fresur, ichydp, ichwt;
};

class Read2InitialBranches : public ::testing::TestWithParam<BranchCase> {};

TEST_P(Read2InitialBranches, ReadsExactlyOneFormOfTheInitialPressure) {
  const BranchCase& c = GetParam();
  auto t = sim_with_initial(c.input + "NEXT\n");
  Sim& s = t->s;
  s.mcc.heat = c.heat;
  s.mcc.solute = c.solute;
  s.mcb.nhcbc = c.nhcbc;
  // Both start as true so that a value left over from before would be noticed. ICHWT is read only
  // with a free surface, and the rows without one expect false.
  s.mcc.ichwt = true;  // cleared unless read
  s.mcc.ichydp = true;
  read2_initial_conditions(s);
  EXPECT_EQ(records(s), c.records);
  EXPECT_EQ(s.mcb.fresur, c.fresur);
  EXPECT_EQ(s.mcc.ichydp, c.ichydp);
  EXPECT_EQ(s.mcc.ichwt, c.ichwt);
  EXPECT_EQ(s.scratch.position() + 1, s.scratch.copy().lines.size());
  EXPECT_TRUE(set_flags(s).empty());
}

// FRESUR T adds the ICHWT record, so these inputs have three logicals where the others have two.
// Temperatures need heat; the profile needs heat and at least one heat-conduction cell, and its "2
// 0. 20. 10. 15." is a count followed by the pairs (0, 20) and (10, 15). It stands between the
// temperatures and the mass fractions.
INSTANTIATE_TEST_SUITE_P(
    Branches, Read2InitialBranches,
    ::testing::Values(
        BranchCase{"pressures", false, false, 0, "F\nF\n" + kAll + "1.E5 1\nEND\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", kPressure}, false, false, false},
        BranchCase{"hydrostatic", false, false, 0, "F\nT\n5. 0.\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", "ZPINIT,PINIT,[2.21.3A]"}, false, true, false},
        BranchCase{"free_surface_pressures", false, false, 0, "T\nF\nF\n" + kAll + "1.E5 1\nEND\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", "ICHWT,[2.21.2]", kPressure}, true, false, false},
        BranchCase{"water_table", false, false, 0, "T\nF\nT\n" + kAll + "4. 1\nEND\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", "ICHWT,[2.21.2]", kWaterTable}, true, false, true},
        // Both: the water table is read, not 2.21.3A (error2 raises flag 43).
        BranchCase{"water_table_and_hydrostatic", false, false, 0, "T\nT\nT\n" + kAll + "4. 1\nEND\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", "ICHWT,[2.21.2]", kWaterTable}, true, true, true},
        BranchCase{"heat_without_heat_conduction", true, false, 0, "F\nT\n5. 0.\n" + kAll + "20. 1\nEND\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", "ZPINIT,PINIT,[2.21.3A]", kTemperature}, false, true,
                   false},
        BranchCase{"heat_conduction_and_solute", true, true, 1,
                   "F\nT\n5. 0.\n" + kAll + "20. 1\nEND\n2 0. 20. 10. 15.\n" + kAll + "0.1 1\nEND\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", "ZPINIT,PINIT,[2.21.3A]", kTemperature,
                    "NZTPHC,(ZTHC(I),TVZHC(I),I=1,NZTPHC),[2.21.5]", kMassFraction},
                   false, true, false},
        // Heat-conduction cells without heat: no temperatures, no profile.
        BranchCase{"solute_only", false, true, 1, "F\nT\n5. 0.\n" + kAll + "0.1 1\nEND\n",
                   {"FRESUR,[2.20]", "ICHYDP,[2.21.1]", "ZPINIT,PINIT,[2.21.3A]", kMassFraction}, false, true,
                   false}),
    [](const ::testing::TestParamInfo<BranchCase>& i) { return std::string(i.param.name); });

// The lists carry different values, 4.5, 20 and 0.1, so a field stored in the wrong array would
// show at once.
TEST(Read2Initial, TheFieldsGoToTheirArrays) {
  auto t = sim_with_initial("T\nF\nT\n" + kAll + "4.5 1\nEND\n" + kAll + "20. 1\nEND\n" + kAll + "0.1 1\nEND\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcc.solute = true;
  // A marker in one node: with ICHWT true no pressures are read, so it must survive the call.
  s.mcv.p(3) = -1;
  read2_initial_conditions(s);
  for (int4 m = 1; m <= 12; ++m) {
    EXPECT_EQ(s.mg2.hwt(m), 4.5);
    EXPECT_EQ(s.mcv.t(m), 20.0);
    EXPECT_EQ(s.mcv.c(m), 0.1);
  }
  EXPECT_EQ(s.mcv.p(3), -1.0);  // the water table replaces the pressures
}

// FRESUR is F, so no water table is read and the 7.0 set by sim_with_initial must give way to 0.
// The hydrostatic form stores just a reference elevation and its pressure; the echo is three
// labels with one value line each, six lines in all.
TEST(Read2Initial, WithoutAWaterTableItIsZeroAndTheHydrostaticReferenceIsStored) {
  auto t = sim_with_initial("F\nT\n5. 2.E5\n");
  Sim& s = t->s;
  read2_initial_conditions(s);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(s.mg2.hwt(m), 0.0);
  EXPECT_EQ(s.mcp.zpinit, 5.0);
  EXPECT_EQ(s.mcp.pinit, 2e5);
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  ASSERT_EQ(rde.size(), 6u);
  EXPECT_EQ(rde[4], "     ZPINIT,PINIT,[2.21.3A]");
  EXPECT_EQ(rde[5], "    5.0000     2.00000E+05");
}

// The count kept is the one given, held between 0 and the room of ten: 11 becomes 10 and -2
// becomes 0. A count of 1 is flagged but kept as it is.
struct ProfileCase {
  int4 nztphc;
  bool flagged;
  int4 stored;  // the count kept
};

class Read2InitialProfile : public ::testing::TestWithParam<ProfileCase> {};

// NZTPHC from 2 to 10 passes; otherwise flag 47, and the record is still read
// whole (over several lines when long) so that the next record is read in step.
TEST_P(Read2InitialProfile, CountRange) {
  const ProfileCase& c = GetParam();
  std::string record = std::to_string(c.nztphc);
  // Puts each pair on its own line, so that a long record spans several; point 3 reads "3. 13.".
  // For counts of 0 and -2 the loop adds nothing and the record is the count alone.
  for (int4 l = 1; l <= c.nztphc; ++l) record += "\n" + std::to_string(l) + ". " + std::to_string(10 + l) + ".";
  auto t = sim_with_initial("F\nT\n5. 0.\n" + kAll + "20. 1\nEND\n" + record + "\n" + kAll + "0.1 1\nEND\nNEXT\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcc.solute = true;
  s.mcb.nhcbc = 1;
  read2_initial_conditions(s);
  EXPECT_EQ(set_flags(s), c.flagged ? std::vector<int4>{kFlagProfilePoints} : std::vector<int4>{});
  EXPECT_EQ(s.mcc.errexi, c.flagged);
  EXPECT_EQ(s.mcb.nztphc, c.stored);
  // The values follow from the point number, so a shifted or swapped pair is seen. For a count of
  // 11 the last pair is read but not stored.
  for (int4 l = 1; l <= c.stored; ++l) {
    EXPECT_EQ(s.mcb.zthc(l), 1.0 * l);
    EXPECT_EQ(s.mcb.tvzhc(l), 10.0 + l);
  }
  // The mass fractions come right after the profile. Getting 0.1 here, with NEXT left over, shows
  // that no pair was mistaken for the start of the next list.
  EXPECT_EQ(s.mcv.c(1), 0.1);
  EXPECT_EQ(s.scratch.position() + 1, s.scratch.copy().lines.size());
}

// Covers both edges of the valid range, 2 and 10, and the counts just outside it, along with zero
// and a negative count.
INSTANTIATE_TEST_SUITE_P(Counts, Read2InitialProfile,
                         ::testing::Values(ProfileCase{0, true, 0}, ProfileCase{1, true, 1},
                                           ProfileCase{2, false, 2}, ProfileCase{10, false, 10},
                                           ProfileCase{11, true, 10}, ProfileCase{-2, true, 0}));

// Solute is off, so the profile is the last record and its echo ends the output.
TEST(Read2Initial, TheProfileIsEchoedCountFirstThenThePairs) {
  auto t = sim_with_initial("F\nT\n5. 0.\n" + kAll + "20. 1\nEND\n" +
                            "7 0. 20. 1. 19. 2. 18. 3. 17. 4. 16. 5. 15. 6. 14.\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcb.nhcbc = 1;
  read2_initial_conditions(s);
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  ASSERT_GE(rde.size(), 4u);
  // The last four lines are the label, the count and two lines of pairs. Seven pairs are fourteen
  // numbers; a line takes twelve, so the seventh pair, 6 and 14, stands alone. The size check
  // before this keeps the iterator inside the vector.
  const std::vector<std::string> tail(rde.end() - 4, rde.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "     NZTPHC,(ZTHC(I),TVZHC(I),I=1,NZTPHC),[2.21.5]",
                      "         7",
                      "       0.00      20.0      1.00      19.0      2.00      18.0      3.00      17.0      4.00"
                      "      16.0      5.00      15.0    ",
                      "       6.00      14.0    ",
                  }));
}

}  // namespace
}  // namespace vorax
