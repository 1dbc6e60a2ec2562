/*
 * Runs control scripts as text and compares the printed events, states and error messages exactly.
 * The tests go through RunScript, which gives each run its own output stream and lets exceptions
 * pass to the caller.
 */
#include "plugin/testhost/control_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vorax_gui::testhost {
namespace {

std::string RunScript(const std::vector<std::string>& scripts) {
  std::ostringstream out;
  run_control_script(scripts, out);
  return out.str();
}

// Typing raises one event per character, so the four characters of "a; b" give four growing texts.
// A semicolon taken as a separator inside the quotes would cut the action short.
TEST(ControlScriptTest, QuotedTextKeepsItsBlanksAndSemicolons) {
  EXPECT_EQ(RunScript({"entry s string; type s \"a; b\"; show s"}),
            "event s OnChange \"a\"\n"
            "event s OnChange \"a;\"\n"
            "event s OnChange \"a; \"\n"
            "event s OnChange \"a; b\"\n"
            "s text \"a; b\" last \"a; b\" output \"a; b\" beeps 0 focused\n");
}

// If fields outlived a run, the second one would throw "controls: e already exists".
TEST(ControlScriptTest, EachRunStartsWithAnEmptyBench) {
  EXPECT_NO_THROW(RunScript({"entry e integer"}));
  EXPECT_NO_THROW(RunScript({"entry e integer"}));
}

TEST(ControlScriptTest, ActionsThatCannotRunSayWhy) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Most rows first create the field e, so that the error comes from the action after it and not
  // from a missing field.
  const Case cases[] = {
      {"show e", "controls: no entry field e"},
      {"entry e real; entry e real", "controls: e already exists"},
      {"entry e float", "controls: unknown data type float (custom, string, integer, real, boolean)"},
      {"entry e real; set e Max many", "controls: many is not a number"},
      {"entry e real; set e CheckMax maybe", "controls: maybe is neither true nor false"},
      {"entry e real; key e F5", "controls: unknown key F5 (Backspace, Delete, Left, Right, Home, End, Enter, Escape)"},
      {"entry e real; paint e", "controls: unknown action paint e"},
      {"decimal ,,", "controls: decimal wants one character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      RunScript({c.script});
      // Reached just when the script ran without an error; the trace above names the script in the
      // report.
      ADD_FAILURE() << "no error";
    } catch (const CommandError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace vorax_gui::testhost
