/*
 * Drives the dialog commands through run_testhost, as a command line would, and checks status,
 * output lines and error text. No state is shared between the tests: a run gets its own streams
 * and returns an Outcome.
 */
#include "plugin/testhost/dialog_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vorax_gui::testhost {
namespace {

struct Outcome {
  int status;
  std::vector<std::string> lines;
  std::string err;
};

// Output is split into lines so that tests can check single components or their order; the error
// text stays whole, to be shown when a status is not the expected one.
Outcome run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = run_testhost(args, out, err, nullptr, dialog_commands());
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return {status, lines, err.str()};
}

// The whole line must match, so a control with the right value but another enabled or visible
// state is not found.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DialogCommand, ListsEveryComponentInCreationOrderWithItsState) {
  const Outcome o = run({"dialog"});
  ASSERT_EQ(o.status, 0) << o.err;
  ASSERT_FALSE(o.lines.empty());
  // The first and last lines pin the ends of the list; the lines in the loop below are looked up
  // wherever they stand.
  EXPECT_EQ(o.lines.front(), "PageControl1 pages tabAbout enabled visible");
  EXPECT_EQ(o.lines.back(), "StrSet1 string-set 34 lines");
  for (const char* line : {
           "adeCompress entry \"4.4e-10\" enabled visible",
           "lblCompress label \"Compressibility of the fluid (BP) ([F/L^2]^-1) (Pa^-1 or psi^-1)\" enabled visible",
           "rgExportDecision radio -1 enabled hidden",
           "cbPauseDos check checked enabled hidden",
           "comboIORDER combo 1 disabled visible",
           "sgSolver grid 2x27 enabled visible",
           "tabWells tab \"Wells\" enabled hidden",
           "lblVersion label \"Version 1.73\" enabled visible",
           "Help1 menu-item \"Help\"",
       })
    EXPECT_TRUE(has(o.lines, line)) << line;
  // Labels stand just before their controls.
  const auto entry = std::find(o.lines.begin(), o.lines.end(), "adeTALVENTitle1 entry \"TALVEN Title Line 1\" disabled visible");
  ASSERT_NE(entry, o.lines.end());
  // The line before the entry exists as long as the list opens with PageControl1, which is checked
  // above.
  EXPECT_EQ(*(entry - 1), "lblTALVENTitle1 label \"TALVEN Title Line 1\" disabled visible");
}

// One command asks three times in a row. A tab can be given by its caption, "Time" for tabTime, or
// by its component name, "tabWells". The failure message on the last request is part of the
// expected output, and the status is still 0.
TEST(DialogCommand, AsksTheHelpTopicsAsAUserWould) {
  const Outcome o = run({"dialog", "popup", "adeCompress", "help", "Time", "help", "tabWells"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.lines, (std::vector<std::string>{"popup adeCompress on tabFluidProp", "note help fluidprop.htm#bp",
                                                "help on tabTime", "note help timetab.htm", "help on tabWells",
                                                "note help project.htm",
                                                "message message: Error displaying help"}));
}

// Covers an unknown control, an unknown tab, popup without a name, and an unknown action; each
// must end with status 1.
TEST(DialogCommand, RefusesUnknownNamesAndActions) {
  EXPECT_EQ(run({"dialog", "popup", "cbNothing"}).status, 1);
  EXPECT_EQ(run({"dialog", "help", "Nowhere"}).status, 1);
  EXPECT_EQ(run({"dialog", "popup"}).status, 1);
  EXPECT_EQ(run({"dialog", "wave"}).status, 1);
  // A control on a hidden tab cannot be reached.
  EXPECT_EQ(run({"dialog", "popup", "adeWellTop"}).status, 1);
}

TEST(DialogCommand, UsesTheUsersDecimalMark) {
  // The option stands before the command. The mark changes how the number is shown, 4.4e-10
  // becoming 4,4e-10, while the rest of the line stays as in the first test.
  const Outcome o = run({"--decimal", ",", "dialog", "list"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(has(o.lines, "adeCompress entry \"4,4e-10\" enabled visible"));
}

}  // namespace
}  // namespace vorax_gui::testhost
