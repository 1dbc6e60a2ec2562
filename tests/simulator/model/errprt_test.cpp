/*
 * Checks errprt, which turns the numbered error flags of a run into text. A set flag within the
 * range i1 to i2 triggers the report; the log then gets a header and the texts, and the terminal
 * the texts alone. The report helper runs this on a new Sim and returns both outputs for exact
 * comparison. The last tests cover the helpers that set a flag with its summary and the lookup of
 * a text by flag number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

const std::string kHeader =
    "\n\n" + std::string(40, ' ') + "**** The Following Errors Were Detected ****\n";

// Holds its own copies of both outputs, since the Sim that produced them is gone once report()
// returns.
struct Report {
  std::string clog;
  std::string terminal;
};

// Sets the flags directly in ierr, without the helpers that also raise a summary. The default
// range spans the whole flag array.
Report report(std::initializer_list<int4> flags, int4 i1 = 1, int4 i2 = 200) {
  test::TestSim t;
  t.s.io.open_memory(Unit::Clog);
  for (int4 n : flags) t.s.mcc.ierr(n) = true;
  errprt(t.s, i1, i2);
  return {t.s.io.memory_text(Unit::Clog), t.terminal_out.str()};
}

// A final newline does not produce an empty last line, but blank lines inside the text are kept.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(Errprt, NoFlagWritesNothing) {
  const Report r = report({});
  EXPECT_EQ(r.clog, "");
  EXPECT_EQ(r.terminal, "");
}

// Flag 161 has no entry in the text table. The header depends on the flag being set, not on a text
// being found.
TEST(Errprt, FlagWithoutTextWritesTheHeaderAloneToTheLog) {
  const Report r = report({161});
  EXPECT_EQ(r.clog, kHeader);
  EXPECT_EQ(r.terminal, "");
}

// The range decides whether there is a report, not what it contains: 55 lies in 50 to 60 and
// triggers it, and flag 5 is then printed too. The order follows the flag numbers, not the order
// of setting.
TEST(Errprt, TextsInAscendingOrderWithFlagsOutsideTheRange) {
  const Report r = report({55, 5}, 50, 60);
  const std::string t5 =
      "     5   - READ1 -  LHCN is too small, too many heat conduction b.c. nodes outside the region are "
      "specified , limit of 10:param3\n";
  const std::string t55 = "     55  - READ2 - Well completed only in impermeable zones\n";
  EXPECT_EQ(r.clog, kHeader + t5 + t55);
  EXPECT_EQ(r.terminal, t5 + t55);
}

TEST(Errprt, RangeWithoutASetFlagWritesNothing) {
  const Report r = report({5}, 50, 60);
  EXPECT_EQ(r.clog, "");
  EXPECT_EQ(r.terminal, "");
  // With i1 above i2 no flag can lie in the range, so even a set flag stays unreported.
  EXPECT_EQ(report({9}, 60, 50).clog, "");  // empty range
}

// The second line of such a text carries no flag number, and its indent differs between the two
// flags: 20 blanks for 63 and 5 for 121.
TEST(Errprt, TwoLineTexts) {
  const Report r63 = report({63});
  const std::string t63 =
      "     63  - READ2 - A cell is not included within a zone but has not been flagged as an inactive cell\n" +
      std::string(20, ' ') + "or a cell is within a zone but has been flagged as an inactive cell\n";
  EXPECT_EQ(r63.terminal, t63);
  EXPECT_EQ(r63.clog, kHeader + t63);

  const std::string t121 =
      "     121 - READ3 - Error in X,Y, or Z range for read in of density of outer aquifer region\n"
      "     for flux b.c. ora.i.f. b.c.\n";
  EXPECT_EQ(report({121}).terminal, t121);
}

// Double blanks and the uneven spacing around the dashes belong to the texts, so the comparison is
// exact.
TEST(Errprt, TextsKeepTheirInnerBlanks) {
  EXPECT_EQ(report({117}).terminal,
            "     117 - READ3 - Well identification number is  greater than number of wells\n");
  EXPECT_EQ(report({140}).terminal,
            "     140  - WELLSR or WELLSC - All zero well mobilities for one or more wells\n");
  EXPECT_EQ(report({142}).terminal, "     142 - WBBAL -  Wellbore excess residual flow for one or more wells\n");
}

TEST(Errprt, GroupOneTexts) {
  EXPECT_EQ(report({1, 9}).terminal,
            "     1   - READ1 -  NX or NY or NZ is too small\n"
            "     9   - READ1 -  Solution method SOR is no longer supported\n");
  EXPECT_EQ(report({7}).terminal, "     7   - READ1 -  Solution method code not recognized\n");
  // The printed numbers show that the two named constants stand for flags 2 and 3.
  EXPECT_EQ(report({kFlagTimeUnit}).terminal, "     2   - READ1 -  Time unit code TMUNIT not recognized\n");
  EXPECT_EQ(report({kFlagGridCount}).terminal,
            "     3   - READ1 -  NX*NY*NZ is too large, the number of nodes exceeds the limit of 2147483647\n");
}

// Every flag set: every text once, in ascending order, each line opening with
// its indent and each first line with its own flag number; the log holds the
// same lines after the header.
TEST(Errprt, AllFlagsSet) {
  test::TestSim t;
  t.s.io.open_memory(Unit::Clog);
  for (int4 n = 1; n <= 200; ++n) t.s.mcc.ierr(n) = true;
  errprt(t.s, 1, 200);
  const std::string term = t.terminal_out.str();
  EXPECT_EQ(t.s.io.memory_text(Unit::Clog), kHeader + term);

  std::vector<int4> firsts;
  int4 second_lines = 0;
  for (const std::string& l : lines_of(term)) {
    // Second lines are recognised by their full wording and set aside first, because they would
    // fail the digit check below.
    if (l == std::string(20, ' ') + "or a cell is within a zone but has been flagged as an inactive cell" ||
        l == "     for flux b.c. ora.i.f. b.c.") {
      ++second_lines;
      continue;
    }
    ASSERT_EQ(l.substr(0, 5), "     ") << l;
    // The cast keeps isdigit defined for characters with a negative value. Being an assertion, it
    // also stops the test before stoi could throw on a line without a number.
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(l[5]))) << l;
    // stoi stops at the first character after the digits, so a line opening with 63 and two blanks
    // gives 63.
    firsts.push_back(std::stoi(l.substr(5)));
  }
  EXPECT_EQ(second_lines, 2);
  // Equal sizes are required before the loop below uses the same index in both lists.
  ASSERT_EQ(firsts.size(), flag_texts().size());
  EXPECT_GE(firsts.size(), 87u);  // the 85 of the original table and flags 2 and 3
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    EXPECT_EQ(firsts[i], flag_texts()[i].flag);
    if (i > 0) {
      // Strictly greater, so a text printed twice fails as well as one out of order.
      EXPECT_GT(firsts[i], firsts[i - 1]);
    }
  }
  // These flags were set above too, yet they have no text and must leave no line.
  for (int4 n : {161, 162, 163, 164, 165})
    EXPECT_EQ(std::count(firsts.begin(), firsts.end(), n), 0) << n;
}

// Reporting only reads: flag 33 stays set, the others stay clear, and the input summary is not
// raised.
TEST(Errprt, ReportChangesNoFlag) {
  test::TestSim t;
  t.s.io.open_memory(Unit::Clog);
  t.s.mcc.ierr(33) = true;
  errprt(t.s, 1, 200);
  for (int4 n = 1; n <= 200; ++n) EXPECT_EQ(t.s.mcc.ierr(n), n == 33) << n;
  EXPECT_FALSE(t.s.mcc.errexi);
}

// Each helper raises its own summary: after the input error errexe must still be false, and it
// turns true with the execution error.
TEST(FlagHelpers, SetTheFlagAndItsSummary) {
  test::TestSim t;
  flag_input_error(t.s.mcc, 112);
  EXPECT_TRUE(t.s.mcc.ierr(112));
  EXPECT_TRUE(t.s.mcc.errexi);
  EXPECT_FALSE(t.s.mcc.errexe);
  flag_execution_error(t.s.mcc, 145);
  EXPECT_TRUE(t.s.mcc.ierr(145));
  EXPECT_TRUE(t.s.mcc.errexe);
  EXPECT_TRUE(any_error_flag(t.s.mcc));
}

TEST(FlagTexts, LookUp) {
  // Asserted, because the next line dereferences the pointer. A flag without a text gives null,
  // even when its number lies between flags that have one, as 10 does.
  ASSERT_NE(flag_text(84), nullptr);
  EXPECT_EQ(flag_text(84)->flag, 84);
  EXPECT_EQ(flag_text(161), nullptr);
  EXPECT_EQ(flag_text(10), nullptr);
  EXPECT_EQ(flag_text(200), nullptr);
}

}  // namespace
}  // namespace vorax
