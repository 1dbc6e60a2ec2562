/*
 * Runs FormatFloat over a table of masks, values and decimal marks and compares the text it
 * returns.
 */
#include "plugin/dialog/FormatMasks.h"

#include <gtest/gtest.h>

namespace vorax_gui {
namespace {

TEST(FormatFloatTest, PicturesOfNumbers) {
  struct Case {
    const char* mask;
    double value;
    char mark;
    const char* text;
  };
  // Under a decimal comma the thousands mark becomes a point, so 1234.56 gives 1.234,6. A tie
  // rounds away from zero: 2.125 gives 2.13. A negative value that rounds to zero loses its sign.
  const Case cases[] = {
      {"0.00", 3.14159, '.', "3.14"},
      {"0.00", 2.5, ',', "2,50"},
      {"#.##", 0.5, '.', ".5"},
      {"0.##", 2.0, '.', "2"},
      {"0.0#", 2.125, '.', "2.13"},
      {"000", 7, '.', "007"},
      {"#,##0", 1234567, '.', "1,234,567"},
      {"#,##0.0", 1234.56, ',', "1.234,6"},
      {"0.00E+00", 12345, '.', "1.23E+04"},
      {"0.0e-0", 0.00123, '.', "1.2e-3"},
      {"0.0E-0", 123, '.', "1.2E2"},
      {"0.00", -1.5, '.', "-1.50"},
      {"0.0", -0.01, '.', "0.0"},
      {"0.0;(0.0)", -1.5, '.', "(1.5)"},
      {"0.0;(0.0);'zero'", 0, '.', "zero"},
      {"'$'#,##0.00 'each'", 1234.5, '.', "$1,234.50 each"},
      {"", 0.1, '.', "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(FormatFloat(c.mask, c.value, c.mark), c.text);
  }
}

}  // namespace
}  // namespace vorax_gui
