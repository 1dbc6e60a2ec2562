/*
 * Runs the terminal on string streams instead of a console, comparing its output as one exact text
 * and its input reply by reply.
 */
#include "common/io/terminal.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vorax {
namespace {

// prompt and list put one blank before their text while line adds none, so line("") gives a bare
// line end.
TEST(Terminal, LinesListLinesAndPrompts) {
  std::istringstream in;
  std::ostringstream out;
  Terminal term(in, out);
  term.prompt("Enter name of input data file");
  term.line("vrx.in                         Does Not Exist");
  term.list("Execution terminated");
  term.line("");
  EXPECT_EQ(out.str(),
            " Enter name of input data file\n"
            "vrx.in                         Does Not Exist\n"
            " Execution terminated\n"
            "\n");
}

// An empty line comes back as an empty string, not nullopt, so a blank reply stays distinct from
// the end of input. Text after the last line end still counts as a reply.
TEST(Terminal, RepliesLoseTheirLineEndAndCarriageReturnAndEndWithNullopt) {
  std::istringstream in("first\r\n\n  blanks kept  \nq\r\nlast without end");
  std::ostringstream out;
  Terminal term(in, out);
  EXPECT_EQ(term.read_line(), "first");
  EXPECT_EQ(term.read_line(), "");
  EXPECT_EQ(term.read_line(), "  blanks kept  ");
  EXPECT_EQ(term.read_line(), "q");
  EXPECT_EQ(term.read_line(), "last without end");
  EXPECT_EQ(term.read_line(), std::nullopt);
  EXPECT_EQ(term.read_line(), std::nullopt);
  EXPECT_EQ(out.str(), "");
}

TEST(Terminal, EmptyInputEndsAtOnce) {
  std::istringstream in("");
  std::ostringstream out;
  Terminal term(in, out);
  EXPECT_EQ(term.read_line(), std::nullopt);
}

}  // namespace
}  // namespace vorax
