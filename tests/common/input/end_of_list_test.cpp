/*
 * Tests end_of_list, which looks at the next line of a list and takes it off the cursor if it
 * holds END, in either case, within the first 20 columns. Any other line stays where it is, so
 * that read_record can read it as data. Running out of lines before an END is a ReadFault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/input/input.h"
#include "scratch_of.h"

namespace vorax {
namespace {

constexpr const char* kLabel = "X1,X2,Y1,Y2,Z1,Z2,[2.21]";

struct EndCase {
  const char* name;
  std::string line;
  bool ends;
};

// The three letters must fit in columns 1 to 20 as a whole: after 17 blanks they fill 18 to 20 and
// count, after 18 blanks the D falls in column 21 and they do not. They may also stand inside a
// word, as in SEND.
const std::vector<EndCase> kEndCases = {
    {"end_indented_lower_case", "  end", true},
    {"send_in_column_3", "  SEND ME", true},
    {"mixed_case", "EnD of wells", true},
    {"end_in_column_18", std::string(17, ' ') + "END", true},
    {"end_across_column_20", std::string(18, ' ') + "END", false},
    {"end_in_column_21", std::string(20, ' ') + "END", false},
    {"data_line", "0. 100. 0. 50. 0. 10.", false},
    {"empty_line", "", false},
    {"en_d_split", "EN D", false},
};

class EndOfListTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfListTest, ConsumesOnlyTheEndLine) {
  const EndCase& c = GetParam();
  LineCursor cur = test::scratch_of(c.line + "\nnext\n");
  EXPECT_EQ(end_of_list(cur, kLabel), c.ends);
  EXPECT_EQ(cur.position(), c.ends ? 1u : 0u);
}

// The row name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EndOfListTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The loop of every list reader: test, then read the record from the same line.
std::vector<std::vector<real8>> read_boxes(LineCursor& cur) {
  std::vector<std::vector<real8>> boxes;
  while (!end_of_list(cur, kLabel)) {
    std::vector<real8> b(6, -1.0);
    read_record(cur, kLabel, std::span<real8>(b));
    boxes.push_back(b);
  }
  return boxes;
}

TEST(EndOfList, EndBeyondColumn20IsReadAsData) {
  std::string data = "1,2,3,4,5,6";
  // The data takes 11 columns and is padded to 20, which puts END in column 21. The record has its
  // six values before it gets there, so the END is dropped with the rest of that line.
  data.resize(20, ' ');
  LineCursor cur = test::scratch_of(data + "END\n 7 8 9\n 10 11 12\nend\n99\n");
  auto boxes = read_boxes(cur);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (std::vector<real8>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(boxes[1], (std::vector<real8>{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(cur.next().value(), "99");
}

TEST(EndOfList, EmptyList) {
  LineCursor cur = test::scratch_of("END\n99\n");
  EXPECT_TRUE(read_boxes(cur).empty());
  EXPECT_EQ(cur.next().value(), "99");
}

TEST(EndOfList, EndOfFileIsReadFault) {
  // The first record is complete; the fault comes from the second end_of_list call, which finds no
  // line left.
  LineCursor cur = test::scratch_of("1 2 3 4 5 6\n");
  try {
    read_boxes(cur);
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_STREQ(f.what(),
                 "Read error in file \"ex1.dat\": end of file in list X1,X2,Y1,Y2,Z1,Z2,[2.21], "
                 "expected an \"END\" line");
    EXPECT_EQ(f.kind(), ReadFault::Kind::EndInList);
  }
}

}  // namespace
}  // namespace vorax
