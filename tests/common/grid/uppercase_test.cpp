#include <gtest/gtest.h>

#include <string>

#include "common/grid/grid.h"

namespace vorax {
namespace {

TEST(Uppercase, OnlyAsciiLowerCaseLettersChange) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"abcxyz", "ABCXYZ"},
      {"Hello, World! 123", "HELLO, WORLD! 123"},
      {"c", "C"},
      // Neighbours of the letter ranges: ` (96), { (123), @ (64), [ (91).
      {"`{@[", "`{@["},
      {"0123456789 .,;:-+*/()", "0123456789 .,;:-+*/()"},
      // Bytes above 127 (Latin-1 and UTF-8 letters) stay as they are.
      {"\xe4\xf6x\xc3\xa9", "\xe4\xf6X\xc3\xa9"},
      {std::string("a\0b", 3), std::string("A\0B", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(uppercase(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vorax
