/*
 * Checks that a fixed-length Text pads short input with blanks, cuts long input and can return it
 * without padding.
 */
#include "common/array/text.h"

#include <gtest/gtest.h>

namespace vorax {
namespace {

TEST(Text, PadsCutsAndTrims) {
  Text<10> t("v2_2_16");
  EXPECT_EQ(t.view(), "v2_2_16   ");
  EXPECT_EQ(t.trimmed(), "v2_2_16");
  t = "0123456789ABC";
  EXPECT_EQ(t.view(), "0123456789");
  Text<5> blank;
  EXPECT_EQ(blank.view(), "     ");
  EXPECT_EQ(blank.trimmed(), "");
}

}  // namespace
}  // namespace vorax
