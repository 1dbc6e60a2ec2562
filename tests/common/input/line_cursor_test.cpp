/*
 * Checks how LineCursor moves over a copy without comment lines. Its position counts the data
 * lines taken, while its line number is that of the last one taken in the original input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/input/input.h"
#include "scratch_of.h"

namespace vorax {
namespace {

TEST(LineCursor, WalksForwardAndStepsBack) {
  LineCursor c = test::scratch_of("C head\nfirst\nC mid\nsecond\n");
  EXPECT_EQ(c.file(), "ex1.dat");
  EXPECT_EQ(c.line_number(), 0);
  EXPECT_EQ(c.next().value(), "first");
  EXPECT_EQ(c.line_number(), 2);
  EXPECT_EQ(c.next().value(), "second");
  EXPECT_EQ(c.line_number(), 4);
  EXPECT_TRUE(c.at_end());
  EXPECT_FALSE(c.next().has_value());
  c.back();
  EXPECT_EQ(c.position(), 1u);
  EXPECT_EQ(c.line_number(), 2);
  EXPECT_EQ(c.next().value(), "second");
}

TEST(LineCursor, BackBeforeFirstLineIsRefused) {
  LineCursor c = test::scratch_of("only\n");
  EXPECT_THROW(c.back(), std::logic_error);
}

TEST(LineCursor, EmptyCopyIsAtEnd) {
  LineCursor c = test::scratch_of("C nothing but comments\n");
  EXPECT_TRUE(c.at_end());
  EXPECT_FALSE(c.next().has_value());
}

}  // namespace
}  // namespace vorax
