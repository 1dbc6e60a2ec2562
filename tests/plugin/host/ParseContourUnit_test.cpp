/*
 * Checks how TContourList splits exported contour text into contours, and how it writes them back.
 * A contour has header lines, point lines and the values taken from the line below its "# Points
 * Count" heading; tests change or inspect these parts and then compare the text that BuildLines or
 * GetText produces. Clipboard and layer export are two further sources, and both must give the
 * same result as ParseText on the same text.
 */
#include "plugin/host/ParseContourUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/anecb/ane_host.h"
#include "tests/plugin/host/host_test_support.h"

namespace vorax_gui {
namespace {

std::vector<std::string> lines_of(const TStringList& list) { return list.Lines(); }

// Two contours as the host exports them, with mixed line ends, a line before
// the first contour, empty lines among the points and an empty value.
constexpr char kTwoContours[] =
    "Layer: Wells\r\n"
    "## Name: Well A\r\n"
    "## Icon: 0\r\n"
    "# Points Count\tTop\tScreen\tFlow\r\n"
    "4\t1.5\t\t2\r\n"
    "# X pos\tY pos\r\n"
    "1\t2\n"
    "\n"
    "3\t4\r"
    "5\t6\r\n"
    "\r\n"
    "7\t8\r\n"
    "## Name: Well B\n"
    "# Points Count\tTop\n"
    "1\t9\n"
    "# X pos\tY pos\n"
    "10\t20";

// What kTwoContours becomes: the line before the first "## Name:" and the empty lines among the
// points are gone, and each line end is a single line feed. Every contour is followed by an empty
// line, and the whole text by one more.
constexpr char kTwoContoursWritten[] =
    "## Name: Well A\n"
    "## Icon: 0\n"
    "# Points Count\tTop\tScreen\tFlow\n"
    "4\t1.5\t\t2\n"
    "# X pos\tY pos\n"
    "1\t2\n"
    "3\t4\n"
    "5\t6\n"
    "7\t8\n"
    "\n"
    "## Name: Well B\n"
    "# Points Count\tTop\n"
    "1\t9\n"
    "# X pos\tY pos\n"
    "10\t20\n"
    "\n"
    "\n";

TEST(TContourListTest, SplitsTheTextIntoHeadersPointsAndValues) {
  TContourList list;
  list.ParseText(kTwoContours);
  ASSERT_EQ(list.Count(), 2);
  const TContour& a = list.Items(0);
  // The header runs up to and including the "# X pos" line; points start behind it.
  EXPECT_EQ(lines_of(a.Header),
            (std::vector<std::string>{"## Name: Well A", "## Icon: 0",
                                      "# Points Count\tTop\tScreen\tFlow", "4\t1.5\t\t2",
                                      "# X pos\tY pos"}));
  EXPECT_EQ(lines_of(a.Points), (std::vector<std::string>{"1\t2", "3\t4", "5\t6", "7\t8"}));
  // The first field of "4\t1.5\t\t2" is the point count and no value, so value 0 is "1.5". The
  // empty field between the two tabs must survive, or the later values would shift to wrong
  // indexes.
  EXPECT_EQ(lines_of(a.Values), (std::vector<std::string>{"1.5", "", "2"}));
  EXPECT_EQ(a.GetValue(1), "");
  EXPECT_EQ(a.GetValuesText(), "1.5\t\t2");
  const TContour& b = list.Items(1);
  EXPECT_EQ(lines_of(b.Points), std::vector<std::string>{"10\t20"});
  EXPECT_EQ(lines_of(b.Values), std::vector<std::string>{"9"});
}

TEST(TContourListTest, WritesLineFeedsOnlyAnEmptyLineAfterEachContourAndOneMore) {
  TContourList list;
  list.ParseText(kTwoContours);
  EXPECT_EQ(list.GetText(), kTwoContoursWritten);
  // What it writes reads back the same.
  TContourList again;
  again.ParseText(kTwoContoursWritten);
  EXPECT_EQ(again.GetText(), kTwoContoursWritten);
}

TEST(TContourListTest, TheWrittenCountIsThatOfThePointLines) {
  TContourList list;
  list.ParseText(
      "## Name: a\n# Points Count\tV\n9\tx\n# X pos\tY pos\n1\t1\n\n\n2\t2\n");
  // The 9 that was read is replaced by 2, the number of point lines left after the empty ones are
  // dropped.
  EXPECT_EQ(list.GetText(), "## Name: a\n# Points Count\tV\n2\tx\n# X pos\tY pos\n1\t1\n2\t2\n\n\n");
}

TEST(TContourTest, ReplacingAValueChangesOnlyItsFieldOfTheValueLine) {
  TContourList list;
  list.ParseText(kTwoContours);
  list.Items(0).SetValue(1, "$N/A");
  const auto lines = list.BuildLines();
  EXPECT_EQ(lines->Get(3), "4\t1.5\t$N/A\t2");
  EXPECT_EQ(list.Items(0).Header.Get(3), "4\t1.5\t$N/A\t2");
  EXPECT_EQ(lines->Get(12), "1\t9");
}

TEST(TContourTest, IndexesOutsideTheValuesRaiseTheListIndexError) {
  TContourList list;
  list.ParseText(kTwoContours);
  TContour& a = list.Items(0);
  // -1 is the host's answer for a parameter the layer lacks.
  EXPECT_EQ(list_error([&] { a.GetValue(-1); }), "List index out of bounds (-1)");
  // Three values have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(list_error([&] { a.SetValue(3, "1"); }), "List index out of bounds (3)");
  EXPECT_EQ(list_error([&] { a.SetValue(-1, "1"); }), "List index out of bounds (-1)");
  // The refused calls must leave the values as they were.
  EXPECT_EQ(a.GetValuesText(), "1.5\t\t2");
  EXPECT_EQ(list_error([&] { list.Items(2); }), "List index out of bounds (2)");
}

TEST(TContourTest, ValueLinesOfEveryShape) {
  // Each text has the single point "0\t0", so the written line begins with 1 whatever count was
  // read. An empty value line is kept, unlike an empty line among the points, and yields one empty
  // value.
  const struct {
    const char* value_line;
    std::vector<std::string> values;
    const char* written;
  } cases[] = {
      {"1\t5", {"5"}, "1\t5"},
      {"1\t5\t", {"5", ""}, "1\t5\t"},
      {"1\t", {""}, "1\t"},
      {"1\t\t", {"", ""}, "1\t\t"},
      // Without a tab the whole line is the one value.
      {"7", {"7"}, "1\t7"},
      {"", {""}, "1\t"},
  };
  for (const auto& c : cases) {
    TContourList list;
    list.ParseText(std::string("## Name: c\n# Points Count\tV\n") + c.value_line +
                   "\n# X pos\tY pos\n0\t0\n");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(lines_of(list.Items(0).Values), c.values) << c.value_line;
    EXPECT_EQ(list.BuildLines()->Get(2), c.written) << c.value_line;
  }
}

TEST(TContourTest, AHeaderWithoutAValueHeadingHasNoValuesAndIsWrittenUnchanged) {
  TContourList list;
  list.ParseText("## Name: c\n## Icon: 3\n# X pos\tY pos\n0\t0\n");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0).Values.Count(), 0);
  EXPECT_EQ(list.Items(0).GetValuesText(), "");
  // No value line is made up for a contour that came without one.
  EXPECT_EQ(list.GetText(), "## Name: c\n## Icon: 3\n# X pos\tY pos\n0\t0\n\n\n");
}

TEST(TContourListTest, TextWithoutContoursGivesNone) {
  // The third text has headings and a point but no "## Name:" line, and so starts no contour.
  for (const char* text : {"", "\n\n", "# Points Count\tV\n1\t2\n# X pos\n1\t1\n"}) {
    TContourList list;
    list.ParseText(text);
    EXPECT_EQ(list.Count(), 0) << text;
    // The closing line feed is written even when there is no contour before it.
    EXPECT_EQ(list.GetText(), "\n");
  }
}

TEST(TContourListTest, AValueHeadingThatEndsTheHeaderRaisesTheListIndexError) {
  TContourList list;
  EXPECT_EQ(list_error([&] { list.ParseText("## Name: c\n# Points Count\tV"); }),
            "List index out of bounds (2)");
}

TEST(TContourListTest, ParsingAppendsToTheContoursAlreadyRead) {
  TContourList list;
  list.ParseText("## Name: one\n# X pos\n");
  list.ParseText("## Name: two\n# Points Count\tV\n0\t3\n# X pos\n");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0).Header.Get(0), "## Name: one");
  EXPECT_EQ(list.Items(1).GetValue(0), "3");
}

TEST(TContourListTest, ReadsTheClipboardWhole) {
  testdesk::TestDesk desk;
  TContourList none;
  // Read before anything is put on the clipboard: the list stays empty and no error is raised.
  none.ReadFromClipboard();
  EXPECT_EQ(none.Count(), 0);

  desk.driver.SetClipboard(kTwoContours);
  TContourList list;
  list.ReadFromClipboard();
  EXPECT_EQ(list.GetText(), kTwoContoursWritten);
}

// A host whose layer 7 exports the two contours.
struct ExportingHost {
  static ANE_BOOL export_text(void*, ANE_HANDLE host, ANE_HANDLE layer, const char** text) {
    // Any other handle is refused without touching *text.
    if (host != 3 || layer != 7) return ANE_FALSE;
    *text = kTwoContours;
    return ANE_TRUE;
  }
  ExportingHost() {
    // The braces zero the table, so every entry not set below is null.
    ANE_HostTable table{};
    table.size = sizeof table;
    table.export_text_from_other_layer = export_text;
    ANE_InstallHost(&table);
  }
  // Takes the host away again, so that it does not stay installed for the tests that run
  // afterwards.
  ~ExportingHost() { ANE_InstallHost(nullptr); }
};

TEST(TContourListTest, ReadsTheContoursALayerExports) {
  ExportingHost host;
  TContourList list;
  list.ReadFromLayer(3, 7);
  EXPECT_EQ(list.GetText(), kTwoContoursWritten);
  TContourList other;
  // A refused export gives an empty list and no error.
  other.ReadFromLayer(3, 8);
  EXPECT_EQ(other.Count(), 0);
}

}  // namespace
}  // namespace vorax_gui
