/*
 * Parses layer and parameter templates given as literals and checks the resulting names, fields
 * and lines, the error messages, and the short form used in logs. Fields are compared as ordered
 * pairs, so both their content and their order in the text count.
 */
#include "plugin/testhost/host_template.h"

#include <gtest/gtest.h>

namespace vorax_gui::testhost {
namespace {

// Two layers, three parameters: a value that holds quotes itself, and a
// template line with escaped quotes.
const char kTwoLayers[] =
    "Layer:\n{\n\tName: \"Zones\"\n\tUnits: \"Units\"\n\tType: \"Information\"\n\tVisible: Yes\n"
    "\tLock: \"Lock Name, Lock Type\"\n\t\n"
    "\tParameter: \n\t{\n\t\tName: \"Zone Name\"\n\t\tUnits: \"\"\n\t\tValue Type: String\n"
    "\t\tValue: \"\"Zone Name\"\"\n\t\tParameter Type: Layer\n\t}\n"
    "\tParameter: \n\t{\n\t\tName: \"Kx\"\n\t\tUnits: \"m/s\"\n\t\tValue Type: Real\n"
    "\t\tValue: \"1E-5\"\n\t\tParameter Type: \n\t}\n"
    "}\n"
    "Layer:\n{\n\tName: \"VORAX Grid\"\n\tType: \"Grid\"\n\t\n"
    "\tParameter: \n\t{\n\t\tName: \"Top\"\n\t\tValue: \"If(a, \"x\", 0)\"\n\t}\n"
    "\n\tTemplate: \n\t{\n\t\tLine: \"Export \\\"Top\\\" now\"\n\t}\n"
    "}\n";

TEST(HostTemplate, TwoLayersGiveTheirNamesFieldsParametersAndLinesInOrder) {
  const auto layers = parse_layer_template(kTwoLayers);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].name, "Zones");
  // The name is kept apart and does not appear among the fields. Unquoted values such as Yes are
  // taken as they stand.
  EXPECT_EQ(layers[0].fields, (Fields{{"Units", "Units"},
                                      {"Type", "Information"},
                                      {"Visible", "Yes"},
                                      {"Lock", "Lock Name, Lock Type"}}));
  ASSERT_EQ(layers[0].parameters.size(), 2u);
  EXPECT_EQ(layers[0].parameters[0].name, "Zone Name");
  // Just the outermost quotes of a value are removed, so ""Zone Name"" keeps one pair. This lets a
  // value hold an expression with quoted texts, like the "If" of the second layer.
  EXPECT_EQ(layers[0].parameters[0].fields,
            (Fields{{"Units", ""}, {"Value Type", "String"}, {"Value", "\"Zone Name\""},
                    {"Parameter Type", "Layer"}}));
  EXPECT_EQ(layers[0].parameters[1].name, "Kx");
  // A field with nothing after its colon is kept, with an empty value, and stays in last place.
  EXPECT_EQ(layers[0].parameters[1].fields.back(), (std::pair<std::string, std::string>{"Parameter Type", ""}));
  EXPECT_TRUE(layers[0].lines.empty());
  EXPECT_EQ(layers[1].name, "VORAX Grid");
  ASSERT_EQ(layers[1].parameters.size(), 1u);
  EXPECT_EQ(layers[1].parameters[0].fields,
            (Fields{{"Value", "If(a, \"x\", 0)"}}));
  // Unlike values, template lines have their escapes resolved: the backslashes before the quotes
  // are gone.
  EXPECT_EQ(layers[1].lines, std::vector<std::string>{"Export \"Top\" now"});
}

// Parameters stand at the top level here, without a layer around them, and a parameter with just a
// name is accepted.
TEST(HostTemplate, ParameterTemplatesHoldOneOrMoreParameters) {
  const auto parameters = parse_parameter_template(
      "\tParameter: \n\t{\n\t\tName: \"A\"\n\t}\n\tParameter: \n\t{\n\t\tName: \"B\"\n"
      "\t\tUnits: \"m or ft\"\n\t}\n");
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0].name, "A");
  EXPECT_EQ(parameters[1].name, "B");
  EXPECT_EQ(parameters[1].fields, (Fields{{"Units", "m or ft"}}));
}

TEST(HostTemplate, AFaultyTemplateIsRefusedNamingItsLine) {
  struct Row {
    const char* text;
    const char* message;
  };
  const Row rows[] = {
      {"", "no layer in the template"},
      {"Layer:\n{\n\tName: \"A\"\n", "the template ends where \"}\" was expected"},
      {"Layer:\n\tName: \"A\"\n}\n", "line 2: expected {"},
      {"Layer:\n{\n\tUnits: \"m\"\n}\n", "line 1: a layer without a name"},
      {"Layer:\n{\n\tName: \"A\n}\n", "line 3: text without its closing quote"},
      {"Layer:\n{\n\tName: \"A\"\n\tName: \"B\"\n}\n", "line 4: a second name"},
      {"Layer:\n{\n\tName: \"\"\n}\n", "line 3: an empty name"},
      {"Layer:\n{\n\tName: \"A\"\n\tjust words\n}\n", "line 4: expected a field \"Key: value\""},
      {"Layer:\n{\n\tName: \"A\"\n\tTemplate: \n\t{\n\t\tValue: \"x\"\n\t}\n}\n",
       "line 6: expected \"Line:\""},
      {"Parameter:\n{\n\tName: \"A\"\n}\n", "line 1: expected \"Layer:\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    try {
      parse_layer_template(row.text);
      // Reached when the parser takes the faulty text. The trace shows which row it was.
      ADD_FAILURE() << "accepted";
    } catch (const TemplateError& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
}

// Fields and template lines are left out. Text that cannot be parsed gives a fixed word and no
// exception, so logging a bad template does not stop the caller.
TEST(HostTemplate, TheLogShowsATemplateByTheNamesItDeclares) {
  EXPECT_EQ(describe_layer_template(kTwoLayers),
            "template{\"Zones\"[\"Zone Name\", \"Kx\"], \"VORAX Grid\"[\"Top\"]}");
  EXPECT_EQ(describe_parameter_template("Parameter:\n{\n\tName: \"A\"\n}\n"), "template{\"A\"}");
  EXPECT_EQ(describe_layer_template("Layer:\n"), "template{unreadable}");
}

// Quotes and backslashes are escaped along with line breaks, so the result can be told apart from
// its own delimiters. A control character without a short form becomes two hex digits, here \x01.
TEST(HostTemplate, QuotedTextsStayOnOneLine) {
  EXPECT_EQ(quoted("a \"b\"\\\n\t\r\x01"), "\"a \\\"b\\\"\\\\\\n\\t\\r\\x01\"");
}

}  // namespace
}  // namespace vorax_gui::testhost
