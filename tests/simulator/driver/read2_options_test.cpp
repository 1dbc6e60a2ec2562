/*
 * Checks which option records read2_options asks for, what it stores and what it echoes. Each test
 * turns a text into a Sim, sets the switches that decide which records are due, calls the reader
 * once, and then looks at the stored values, the echo on Unit::Rde or the read position. The
 * switches must be set before the call, because the text holds just the records they ask for and a
 * wrong switch would make the reader take one record for another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::sim_reading;

// Reduces the echo to its record labels. A label line ends in ']' and starts with five blanks,
// which substr(5) drops; value lines end otherwise. The size test has to stand first, since back()
// on an empty line is undefined.
std::vector<std::string> labels(const Sim& s) {
  std::vector<std::string> got;
  for (const std::string& l : lines_of(s, Unit::Rde))
    if (l.size() > 5 && l.back() == ']') got.push_back(l.substr(5));
  return got;
}

const std::string kWeights = "FDSMTH,FDTMTH,[2.22.1]";
const std::string kOuter = "TOLDEN,MAXITN,[2.22.2]";
const std::string kSolver = "IDIR,IORDER,NSDR,EPSSLV,MAXIT2,[2.22.4]";
const std::string kPrint = "PRTPMP,PRTFP,PRTIC,PRTBC,PRTSLM,PRTWEL,[2.23.1]";
const std::string kIprptc = "IPRPTC,PRTDV,[2.23.2]";
const std::string kOrenpr = "ORENPR,[2.23.3]";
const std::string kPltzon = "PLTZON,[2.23.4]";
const std::string kPlttem = "PLTTEM,[2.23.5]";

struct PresenceCase {
  const char* name;
  int4 slmeth;
  bool cylind;
  // One line for each label expected, without the closing NEXT line, which the test adds itself.
  std::string input;
  std::vector<std::string> labels;
};

class Read2OptionsPresence : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(Read2OptionsPresence, ReadsExactlyTheRecordsDue) {
  const PresenceCase& c = GetParam();
  auto t = sim_reading(c.input + "NEXT\n");
  Sim& s = t->s;
  s.mcc.slmeth = c.slmeth;
  s.mcc.cylind = c.cylind;
  read2_options(s);
  EXPECT_EQ(labels(s), c.labels);
  // NEXT must be the one line left over. position() counts the lines consumed, so
  // direct_all_prints ends at 7 of 8. A surplus line in the input would show here even with the
  // right labels.
  EXPECT_EQ(s.scratch.position() + 1, s.scratch.copy().lines.size());
}

// PRTIC alone, as in d4_zig_zag, brings 2.23.2 but not 2.23.4, which appears in the case that also
// sets PRTPMP. ORENPR is due in the Cartesian cases even with all prints off, as red_black shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Read2OptionsPresence,
    ::testing::Values(
        PresenceCase{"direct_all_prints", 1, false, "0.5 0.5\n0.001 5\nT T T T T T\n100 F\n13\nT\nF\n",
                     {kWeights, kOuter, kPrint, kIprptc, kOrenpr, kPltzon, kPlttem}},
        PresenceCase{"red_black", 3, false, "0.5 0.5\n0.001 5\n1 2 10 1.E-6 100\nF F F F F F\n12\nF\n",
                     {kWeights, kOuter, kSolver, kPrint, kOrenpr, kPlttem}},
        PresenceCase{"d4_zig_zag", 5, false, "0.5 0.5\n0.001 5\n1 2 10 1.E-6 100\nF F T F F F\n100 T\n12\nF\n",
                     {kWeights, kOuter, kSolver, kPrint, kIprptc, kOrenpr, kPlttem}},
        // A cylindrical run without PRTIC and PRTPMP: 2.23.1, then 2.23.5 only.
        PresenceCase{"cylindrical_no_prints", 1, true, "0.5 0.5\n0.001 5\nF F F F F F\nF\n",
                     {kWeights, kOuter, kPrint, kPlttem}},
        // The withdrawn method has no solver record either.
        PresenceCase{"sor", 2, true, "0.5 0.5\n0.001 5\nF F F F F F\nF\n", {kWeights, kOuter, kPrint, kPlttem}}),
    [](const ::testing::TestParamInfo<PresenceCase>& i) { return std::string(i.param.name); });

struct OrderCase {
  int4 iorder;
  // The value of milu before the call. Running IORDER 3 from both true and false tells "left
  // alone" from "set to a fixed value".
  bool before;
  bool after;
};

class Read2OptionsOrder : public ::testing::TestWithParam<OrderCase> {};

// IORDER 1 is the plain factorisation, 2 the modified one; any other value
// leaves the choice as it was.
TEST_P(Read2OptionsOrder, IorderSetsMilu) {
  const OrderCase& c = GetParam();
  auto t = sim_reading("0.5 1.\n0.002 7\n3 " + std::to_string(c.iorder) + " 20 1.E-8 500\nF F F F F F\n12\nT\n");
  Sim& s = t->s;
  s.mcc.slmeth = 5;
  s.mcs.milu = c.before;
  read2_options(s);
  EXPECT_EQ(s.mcs.milu, c.after);
  // The solver parameters are stored whatever IORDER says.
  EXPECT_EQ(s.mcs.idir, 3);
  EXPECT_EQ(s.mcs.nsdr, 20);
  EXPECT_EQ(s.mcs.epsslv, 1e-8);
  EXPECT_EQ(s.mcs.maxit2, 500);
}

INSTANTIATE_TEST_SUITE_P(Orders, Read2OptionsOrder,
                         ::testing::Values(OrderCase{1, true, false}, OrderCase{1, false, false},
                                           OrderCase{2, false, true}, OrderCase{2, true, true},
                                           OrderCase{3, true, true}, OrderCase{3, false, false},
                                           OrderCase{0, true, true}));

TEST(Read2Options, ValuesAreStoredAndEchoedInTheirLayouts) {
  auto t = sim_reading("0.5 1.\n0.002 7\n3 2 20 1.E-8 500\nT F T F T F\n210 T\n-13\nT\nF\n");
  Sim& s = t->s;
  s.mcc.slmeth = 3;
  read2_options(s);
  const auto& mcc = s.mcc;
  EXPECT_EQ(s.mcp.fdsmth, 0.5);
  EXPECT_EQ(s.mcp.fdtmth, 1.0);
  EXPECT_EQ(mcc.tolden, 0.002);
  EXPECT_EQ(mcc.maxitn, 7);
  EXPECT_TRUE(mcc.prtpmp);
  EXPECT_FALSE(mcc.prtfp);
  EXPECT_TRUE(mcc.prtic);
  EXPECT_FALSE(mcc.prtbc);
  EXPECT_TRUE(mcc.prtslm);
  EXPECT_FALSE(mcc.prtwel);
  EXPECT_EQ(mcc.iprptc, 210);
  EXPECT_TRUE(mcc.prtdv);
  EXPECT_EQ(mcc.orenpr, -13);
  EXPECT_TRUE(mcc.pltzon);
  EXPECT_FALSE(mcc.plttem);
  // Eight records, each a label line and a value line, make sixteen lines. Integers and logicals
  // are right-aligned, so -13 and a single T both end in column ten.
  const std::vector<std::string> want = {
      "     FDSMTH,FDTMTH,[2.22.1]",
      "   0.50000      1.0000    ",
      "     TOLDEN,MAXITN,[2.22.2]",
      "     2.0000E-03    7",
      "     IDIR,IORDER,NSDR,EPSSLV,MAXIT2,[2.22.4]",
      "         3    2   20  1.0000E-08  500",
      "     PRTPMP,PRTFP,PRTIC,PRTBC,PRTSLM,PRTWEL,[2.23.1]",
      "         T    F    T    F    T    F",
      "     IPRPTC,PRTDV,[2.23.2]",
      "       210    T",
      "     ORENPR,[2.23.3]",
      "       -13",
      "     PLTZON,[2.23.4]",
      "         T",
      "     PLTTEM,[2.23.5]",
      "         F",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
}

}  // namespace
}  // namespace vorax
