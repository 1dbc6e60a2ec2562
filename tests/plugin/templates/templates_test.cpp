// The shipped export templates as the plug-in reads them beside its library:
// only the host template constructs the plug-in's layers use, properly
// nested; tokens the template filling can fill; calls of the plug-in's own
// functions with the arguments their entries declare.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "plugin/dialog/VORAXControls.h"
#include "plugin/testhost/plugin_library.h"

namespace vorax_gui {
namespace {

// A file that cannot be opened fails the test and gives an empty list. The check is an EXPECT
// because a gtest ASSERT returns without a value, which this function cannot do.
std::vector<std::string> lines_of(const std::string& name) {
  std::ifstream in(std::string(VORAX_GUI_FOLDER) + "/" + name);
  EXPECT_TRUE(in) << name << " is not beside the library";
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const char* const kTemplates[] = {"vorax.met", "talven.met"};

// The host constructs and whether each opens or closes a block.
struct Construct {
  // A line belongs to a construct when its text, after the tabs, starts with this prefix. No
  // prefix in the table begins another one, so the order of the rows does not matter.
  std::string prefix;
  std::string opens;   // the block it opens
  std::string closes;  // the block it closes (Else closes and reopens "If")
};
const Construct kConstructs[] = {
    {"Define Variable: ", "", ""},   {"Set Variable: ", "", ""},
    {"Redirect output to: ", "file", ""}, {"End file", "", "file"},
    {"Loop for: Variable ", "loop", ""},  {"End loop", "", "loop"},
    {"If: ", "if", ""},               {"Else", "if", "if"},
    {"End if", "", "if"},             {"Start a new line", "line", ""},
    {"End line", "", "line"},         {"Export expression: ", "", ""},
};

// Walks the lines with a stack of open blocks. For a line that closes a block the order is pop,
// compare the tabs with the stack, then push what it opens, so an opening line and its closing
// line need the same indent.
TEST(ExportTemplatesTest, UseOnlyTheHostsConstructsProperlyNested) {
  for (const char* name : kTemplates) {
    std::vector<std::string> open;
    std::set<std::string> variables;
    const std::vector<std::string> lines = lines_of(name);
    EXPECT_FALSE(lines.empty()) << name;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string at = std::string(name) + ":" + std::to_string(i + 1);
      const std::string& line = lines[i];
      const size_t depth = line.find_first_not_of('\t');
      // Lines that are empty or hold just tabs have no construct and are skipped.
      if (depth == std::string::npos) continue;
      const std::string text = line.substr(depth);
      if (text.starts_with("#")) continue;
      const Construct* construct = nullptr;
      for (const Construct& c : kConstructs)
        if (text.starts_with(c.prefix)) construct = &c;
      ASSERT_NE(construct, nullptr) << at << ": " << text;
      if (!construct->closes.empty()) {
        ASSERT_FALSE(open.empty()) << at << ": nothing to close";
        // A loop opened inside an If must end before that If does: with "if", "loop" on the stack,
        // "End if" fails here because "loop" is on top.
        EXPECT_EQ(open.back(), construct->closes) << at;
        open.pop_back();
      }
      // Tabs show the nesting.
      EXPECT_EQ(depth, open.size()) << at << ": " << text;
      if (construct->prefix == "Export expression: ") {
        // The line block may lie anywhere on the stack, since an If or a loop can stand between it
        // and the expression.
        EXPECT_NE(std::find(open.begin(), open.end(), "line"), open.end()) << at << ": outside a line";
        EXPECT_TRUE(text.ends_with(" [G0]")) << at;
      }
      if (construct->prefix == "Define Variable: ") {
        EXPECT_TRUE(text.ends_with(" [Real]")) << at;
        // The prefix has 17 characters and " [Real]" has 7. "Define Variable: x [Real]" has 25,
        // which leaves 25 - 17 - 7 = 1 character, "x".
        const std::string variable = text.substr(17, text.size() - 17 - 7);
        EXPECT_TRUE(variables.insert(variable).second) << at << ": " << variable << " twice";
      }
      for (const std::string prefix : {"Set Variable: ", "Loop for: Variable "}) {
        if (!text.starts_with(prefix)) continue;
        const std::string rest = text.substr(prefix.size());
        // find_first_of stops at either a colon or a blank, whichever comes first, so the name
        // ends there. It must have been defined on an earlier line, as variables fills while the
        // lines are read.
        const std::string variable = rest.substr(0, rest.find_first_of(": "));
        EXPECT_TRUE(variables.count(variable)) << at << ": " << variable << " is not defined";
      }
      // Pushed after the indent check, so the block's own first line is not counted as nested in
      // it. Else popped "if" above and puts it back here for the lines that follow.
      if (!construct->opens.empty()) open.push_back(construct->opens);
    }
    EXPECT_TRUE(open.empty()) << name << " ends inside " << (open.empty() ? "" : open.back());
  }
}

TEST(ExportTemplatesTest, EveryTokenIsAControlTheFillingFillsOnceEnough) {
  const std::regex token("@([A-Za-z0-9_]+)@");
  for (const char* name : kTemplates) {
    std::map<std::string, int> lines_with;
    for (const std::string& line : lines_of(name)) {
      // Catches a token repeated within one line, while lines_with counts the lines that hold it;
      // the two limits are checked separately.
      std::set<std::string> here;
      for (std::sregex_iterator m(line.begin(), line.end(), token), end; m != end; ++m)
        EXPECT_TRUE(here.insert((*m)[1]).second) << name << ": " << (*m)[1] << " twice in " << line;
      for (const std::string& t : here) ++lines_with[t];
    }
    EXPECT_FALSE(lines_with.empty()) << name;
    for (const auto& [control, count] : lines_with) {
      const ControlSpec* spec = FindVORAXControl(control);
      ASSERT_NE(spec, nullptr) << name << ": " << control << " is no control of the dialog";
      // This control is refused by name, whatever its kind.
      EXPECT_NE(control, "EdVersion") << name;
      const ControlKind kind = spec->kind;
      EXPECT_TRUE(kind == ControlKind::Edit || kind == ControlKind::Entry ||
                  kind == ControlKind::RadioGroup || kind == ControlKind::CheckBox ||
                  kind == ControlKind::ComboBox)
          << name << ": " << control << " gives no value";
      // Only an edit's token is filled in every line; the others in the first one.
      if (kind != ControlKind::Edit) {
        EXPECT_EQ(count, 1) << name << ": " << control;
      }
    }
  }
}

// The arguments of the call that opens at text[open]: their number, commas
// inside parentheses and texts not counted.
int ArgumentCount(const std::string& text, size_t open) {
  // For f(a, g(b, c), "x,y") the commas at depth 1 number two, giving 3: the comma in g stands at
  // depth 2 and the one in the text is skipped. any tells f() with 0 arguments from f(a) with 1,
  // as neither has a comma.
  int depth = 0, commas = 0;
  bool quoted = false, any = false;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    // The closing quote has already cleared quoted, so it goes on to set any; a call whose sole
    // argument is a text therefore counts 1.
    if (quoted) continue;
    if (c == '(') ++depth;
    else if (c == ')' && --depth == 0) return any ? commas + 1 : 0;
    else if (depth == 1 && c == ',') ++commas;
    else if (depth == 1 && c != ' ') any = true;
  }
  ADD_FAILURE() << "unclosed call in " << text;
  return -1;
}

// The argument counts come from the descriptors of the loaded library, so a template and an entry
// that drift apart fail here.
TEST(ExportTemplatesTest, EveryFunctionCallNamesAnEntryWithItsArguments) {
  testhost::PluginLibrary library(VORAX_GUI_LIBRARY);
  std::map<std::string, int> arguments;
  for (const ANE_Entry* e : testhost::read_entries(library.entry_point()))
    if (e->kind == ANE_KIND_FUNCTION) {
      const auto* f = static_cast<const ANE_FunctionDescriptor*>(e->descriptor);
      arguments[f->name] = f->argument_count;
    }
  const std::regex call("VORAX_[A-Za-z]+\\(");
  int calls = 0;
  for (const char* name : kTemplates)
    for (const std::string& line : lines_of(name))
      for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) {
        // The match ends with the parenthesis, which is cut off for the name and is where
        // ArgumentCount starts. The search resumes right after it, so calls nested in the
        // arguments are checked as well.
        const std::string function = m->str().substr(0, m->length() - 1);
        // Must come before arguments[function], which would insert a missing name with the count
        // 0.
        ASSERT_TRUE(arguments.count(function)) << name << ": " << function << " is no entry";
        EXPECT_EQ(ArgumentCount(line, m->position() + m->length() - 1), arguments[function])
            << name << ": " << line;
        ++calls;
      }
  // Keeps the test from passing when the pattern finds few calls or none.
  EXPECT_GT(calls, 20);
}

}  // namespace
}  // namespace vorax_gui
