/*
 * Tests prepass, which turns an input stream into the scratch copy that the record readers work
 * on. It drops lines with C or c in column 1, cuts the others to 130 columns and strips trailing
 * blanks and carriage returns. The original line numbers are kept beside the text, so that later
 * messages can name the line in the user's file. A cut that loses data adds a warning, and a
 * stream that breaks off is a ReadFault.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "common/input/input.h"

namespace vorax {
namespace {

struct PrepassCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
  // One number for each kept line, counted from 1 in the input with dropped comments included.
  std::vector<int4> numbers;
  std::vector<int4> warned;  // input lines that raise the long-line warning
};

// Exactly as long as the part of a line that is kept, so one more character is the first to be
// lost.
const std::string k130(130, 'x');

// What matters for a warning is whether the cut loses anything but blanks or the carriage return.
// In value_beyond_blank_cut the 5 stands in column 138, so the line is reduced to "1" with a
// warning; in cut_drops_only_blanks the line has 140 columns but gives none. Only blanks are
// stripped at the end, so a tab there stays.
const std::vector<PrepassCase> kPrepassCases = {
    {"empty_file", "", {}, {}, {}},
    {"comments_upper_and_lower", "C comment\nc lower\n1 2 3\n", {"1 2 3"}, {3}, {}},
    {"c_elsewhere_is_data", " C not a comment\nXc\n  c\n", {" C not a comment", "Xc", "  c"}, {1, 2, 3}, {}},
    {"title_starting_with_c_is_dropped", "Cylinder test\nSecond title line\n", {"Second title line"}, {2}, {}},
    {"trailing_blanks_removed", "1 2   \n3\t \n", {"1 2", "3\t"}, {1, 2}, {}},
    {"crlf", "1 2\r\nC x\r\n3\r\n\r\n", {"1 2", "3", ""}, {1, 3, 4}, {}},
    {"last_line_without_newline", "a\nb", {"a", "b"}, {1, 2}, {}},
    {"blank_lines_become_empty", "   \n\n1\n", {"", "", "1"}, {1, 2, 3}, {}},
    {"cut_drops_column_131", k130 + "Y\n2\n", {k130, "2"}, {1, 2}, {1}},
    {"cut_drops_only_blanks", "1" + std::string(139, ' ') + "\n", {"1"}, {1}, {}},
    {"full_130_columns_then_blanks", k130 + "          \n", {k130}, {1}, {}},
    {"cr_after_column_130_is_not_data", k130 + "\r\n", {k130}, {1}, {}},
    {"value_beyond_blank_cut", "1" + std::string(135, ' ') + "\t5\n", {"1"}, {1}, {1}},
    {"long_comment_line_no_warning", "C" + k130 + "x\n", {}, {}, {}},
    {"warning_names_input_line", "C\nC\n" + k130 + k130 + "\n", {k130}, {3}, {3}},
};

class PrepassTest : public ::testing::TestWithParam<PrepassCase> {};

TEST_P(PrepassTest, MakesScratchCopy) {
  const PrepassCase& c = GetParam();
  std::istringstream in(c.input);
  std::vector<InputWarning> warnings;
  ScratchCopy copy = prepass(in, "ex1.dat", warnings);
  EXPECT_EQ(copy.file, "ex1.dat");
  EXPECT_EQ(copy.lines, c.lines);
  EXPECT_EQ(copy.line_numbers, c.numbers);
  std::vector<int4> warned;
  for (const InputWarning& w : warnings) warned.push_back(w.line);
  EXPECT_EQ(warned, c.warned);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrepassTest, ::testing::ValuesIn(kPrepassCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Prepass, LongLineWarningText) {
  std::istringstream in("1\n" + k130 + "9\n");
  std::vector<InputWarning> warnings;
  prepass(in, "ex1.dat", warnings);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].line, 2);
  EXPECT_EQ(warnings[0].text, "Input line 2 is longer than 130 characters; columns beyond 130 are ignored");
}

TEST(Prepass, AppendsToEarlierWarnings) {
  std::vector<InputWarning> warnings{{7, "earlier"}};
  std::istringstream in(k130 + "9\n");
  prepass(in, "ex1.dat", warnings);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].text, "earlier");
  EXPECT_EQ(warnings[1].line, 1);
}

// Serves two lines, then fails as a broken disk or network file would.
class FailingBuf : public std::streambuf {
 public:
  // text_ already has its initial value when the constructor body runs. The - 1 leaves out the
  // terminating zero, so the buffer serves 4 characters.
  FailingBuf() { setg(text_, text_, text_ + sizeof text_ - 1); }

 protected:
  // Called when the 4 characters are used up. The read functions of a stream catch the exception
  // and set badbit, which sets this case apart from a normal end of file.
  int_type underflow() override { throw std::runtime_error("device error"); }

 private:
  char text_[5] = "1\n2\n";
};

TEST(Prepass, UnreadableFileIsReadFault) {
  FailingBuf buf;
  std::istream in(&buf);
  std::vector<InputWarning> warnings;
  try {
    prepass(in, "ex1.dat", warnings);
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_STREQ(f.what(), "Read error in file \"ex1.dat\", line 3: the file cannot be read");
    EXPECT_EQ(f.kind(), ReadFault::Kind::Unreadable);
  }
}

}  // namespace
}  // namespace vorax
