/*
 * Checks how a list of lines turns into text and back, how it is edited by index, and how it is
 * stored in files. Text() writes CRLF after each line while SetText reads CRLF, LF and CR, so text
 * written by one list can fill an equal one. Failure cases matter as much: a bad index keeps the
 * count, and a failed load keeps the lines.
 */
#include "plugin/platform/string_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "plugin/platform/exceptions.h"

namespace vorax_gui {
namespace {

TEST(TStringListTest, TextEndsEveryLineWithCrLf) {
  TStringList list{"a", "", "b"};
  EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
  EXPECT_EQ(TStringList().Text(), "");
}

TEST(TStringListTest, SetTextReadsEveryLineEnd) {
  struct Row {
    const char* text;
    std::vector<std::string> lines;
  };
  // A line end closes a line and does not open another, so "a\nb" and "a\nb\n" give the same two
  // lines and "\n" gives one empty line. CRLF counts as a single end, which is why "a\n\r\nb" has
  // just one empty line in the middle.
  const Row rows[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"", {}},
      {"a\n\r\nb", {"a", "", "b"}},
  };
  for (const Row& row : rows) {
    // Starts with a line in it, so each row, the empty text included, also shows that SetText
    // replaces the old content.
    TStringList list{"old"};
    list.SetText(row.text);
    EXPECT_EQ(list.Lines(), row.lines) << row.text;
  }
}

TEST(TStringListTest, TextSurvivesARoundTrip) {
  TStringList list{"Name: \"x\"", "", "\tLine"};
  TStringList copy;
  copy.SetText(list.Text());
  EXPECT_EQ(copy, list);
}

TEST(TStringListTest, IndexOutsideTheListRaisesTheBoundsError) {
  TStringList list{"a", "b", "c", "d", "e"};
  struct Attempt {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Attempt attempts[] = {
      {"Get(5)", [&] { list.Get(5); }, "List index out of bounds (5)"},
      {"Get(-1)", [&] { list.Get(-1); }, "List index out of bounds (-1)"},
      {"Put(5)", [&] { list.Put(5, "x"); }, "List index out of bounds (5)"},
      {"Delete(5)", [&] { list.Delete(5); }, "List index out of bounds (5)"},
      {"Insert(6)", [&] { list.Insert(6, "x"); }, "List index out of bounds (6)"},
  };
  for (const Attempt& attempt : attempts) {
    try {
      attempt.call();
      // Reached only if the call did not throw. The failure is not fatal, so the remaining
      // attempts still run.
      ADD_FAILURE() << attempt.what << " raised nothing";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), attempt.message) << attempt.what;
    }
  }
  EXPECT_EQ(list.Count(), 5);
  // Insert accepts an index equal to the count, which appends; that is why its failing attempt
  // above uses 6 and not 5.
  list.Insert(5, "f");
  EXPECT_EQ(list[5], "f");
}

TEST(TStringListTest, EditsKeepTheOrder) {
  TStringList list;
  EXPECT_EQ(list.Add("b"), 0);
  EXPECT_EQ(list.Add("d"), 1);
  list.Insert(0, "a");
  list.Insert(2, "c");
  list.Put(3, "D");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "b", "c", "D"}));
  list.Delete(1);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "c", "D"}));
  // The search ignores case: "d" finds "D".
  EXPECT_EQ(list.IndexOf("d"), 2);
  EXPECT_EQ(list.IndexOf("x"), -1);
}

// A derived list that refuses lines, as a duplicate-free name list does:
// every way of filling the list goes through its Add.
class RefusingList : public TStringList {
 public:
  int Add(std::string line) override {
    // As IndexOf ignores case, "A" after "a" counts as a duplicate.
    if (IndexOf(line) >= 0) throw Exception("duplicate " + line);
    return TStringList::Add(std::move(line));
  }
};

TEST(TStringListTest, FillingGoesThroughTheOverriddenAdd) {
  RefusingList list;
  EXPECT_THROW(list.SetText("a\nA\n"), Exception);
  RefusingList other;
  EXPECT_THROW(other.Assign(TStringList{"x", "X"}), Exception);
}

TEST(TStringListTest, AddStringsOfItselfDoublesTheLines) {
  TStringList list{"a", "b"};
  // The source grows while it is being read, so the call has to stop after the two lines that were
  // there at the start.
  list.AddStrings(list);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST(TStringListTest, FilesHoldTheText) {
  const std::string path = testing::TempDir() + "string_list_test.txt";
  TStringList list{"first", "second"};
  list.SaveToFile(path);
  // Binary mode keeps the stream from translating line ends, so the CRLF bytes are compared as
  // they are on disk.
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "first\r\nsecond\r\n");
  TStringList loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded, list);
  // With the file gone the next load cannot open it, and the lines loaded before must survive the
  // error.
  std::remove(path.c_str());
  EXPECT_THROW(loaded.LoadFromFile(path), EFOpenError);
  EXPECT_EQ(loaded, list);
  EXPECT_THROW(list.SaveToFile(testing::TempDir() + "no such folder/x.txt"), EFCreateError);
}

}  // namespace
}  // namespace vorax_gui
