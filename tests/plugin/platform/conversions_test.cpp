/*
 * Pins down how numbers become text and text becomes numbers, including the exact boundary values
 * and error messages. Most tests walk a table of rows and print the row's text or value on
 * failure. The decimal mark is passed in explicitly, except where a test installs a Platform to
 * show that the current setting is used. The Try and Scan functions report a refusal in their
 * result, while StrToFloat and StrToInt raise EConvertError.
 */
#include "plugin/platform/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {
namespace {

struct FloatText {
  long double value;
  char mark;
  const char* text;
};

// Fifteen significant digits are kept. 99999999999999.9 has exactly fifteen and stays as it is,
// while 999999999999999.9 has sixteen, rounds up and turns into 1E15. At the small end 0.00001 is
// still written out and 9.9e-6 takes an exponent. Negative zero loses its sign.
TEST(FloatToStrTest, GeneralFormTable) {
  const FloatText rows[] = {
      {0.1 + 0.2, '.', "0.3"},
      {1e-7, '.', "1E-7"},
      {1e20, '.', "1E20"},
      {999999999999999.9, '.', "1E15"},
      {99999999999999.9, '.', "99999999999999.9"},
      {0.00001, '.', "0.00001"},
      {9.9e-6, '.', "9.9E-6"},
      {2.5, ',', "2,5"},
      {-2.5e-20, ',', "-2,5E-20"},
      {0, '.', "0"},
      {-0.0, '.', "0"},
      {100, '.', "100"},
      {123456789012345.0, '.', "123456789012345"},
      {1234567890123456.0, '.', "1.23456789012346E15"},
      {-0.000123, '.', "-0.000123"},
      {2.0 / 3.0, '.', "0.666666666666667"},
      {1.7976931348623157e308, '.', "1.79769313486232E308"},
      {4.9e-324, '.', "4.94065645841247E-324"},
      {std::numeric_limits<double>::infinity(), '.', "INF"},
  };
  for (const FloatText& row : rows) {
    EXPECT_EQ(FloatToStr(row.value, row.mark), row.text) << static_cast<double>(row.value);
  }
}

TEST(FloatToStrTest, UsesTheMarkOfTheCurrentPlatform) {
  Platform platform;
  ScopedPlatform scope(platform);
  EXPECT_EQ(FloatToStr(2.5), "2.5");
  // The mark is looked up at each call, so a changed setting shows in the very next conversion.
  platform.settings().SetDecimalSeparator(',');
  EXPECT_EQ(FloatToStr(2.5), "2,5");
}

struct TextFloat {
  const char* text;
  char mark;
  bool ok;
  double value;
};

// Only the given mark counts, so "1.5" is refused when the mark is a comma. Too small a number,
// 1e-400, quietly becomes 0, but too large a one, 1e309, is refused.
TEST(StrToFloatTest, SyntaxTable) {
  const TextFloat rows[] = {
      {"1.5", '.', true, 1.5},
      {"  -1.5e3  ", '.', true, -1500},
      {"+.5", '.', true, 0.5},
      {"5.", '.', true, 5},
      {"1E-2", '.', true, 0.01},
      {"2,5", ',', true, 2.5},
      {"1e-400", '.', true, 0},
      {"1.2.3", '.', false, 0},
      {"", '.', false, 0},
      {"   ", '.', false, 0},
      {"inf", '.', false, 0},
      {"nan", '.', false, 0},
      {".", '.', false, 0},
      {"1e", '.', false, 0},
      {"e5", '.', false, 0},
      {"1.5", ',', false, 0},
      {"1 5", '.', false, 0},
      {"0x10", '.', false, 0},
      {"1e309", '.', false, 0},
      {"--1", '.', false, 0},
  };
  for (const TextFloat& row : rows) {
    // No row expects -99, so a call that reports success without storing a value is caught.
    double value = -99;
    EXPECT_EQ(TryStrToFloat(row.text, row.mark, value), row.ok) << "'" << row.text << "'";
    if (row.ok) {
      EXPECT_EQ(value, row.value) << row.text;
    }
  }
}

TEST(StrToFloatTest, RefusalRaisesTheConversionMessage) {
  try {
    StrToFloat("1.2.3", '.');
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'1.2.3' is not a valid floating point value");
  }
}

TEST(StrToFloatTest, ReadsTheShortestRoundTripTextExactly) {
  for (double x : {0.1, 1.0 / 3.0, 6.02214076e23, 2.2250738585072014e-308}) {
    char buffer[40];
    // Seventeen significant digits identify a double uniquely, so reading them back must give
    // exactly x, down to the smallest normal value.
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    EXPECT_EQ(StrToFloat(buffer, '.'), x) << buffer;
  }
}

// Entry syntax lets unfinished numbers through: "1e" and "1e-" read as 1, "." and "-." as 0. A
// bare sign is refused by both. 1e999 passes because the result is a long double, beyond the range
// of TryStrToFloat above.
TEST(TextToExtendedTest, EntrySyntaxAcceptsWhatATypedFieldPassesThrough) {
  struct Row {
    const char* text;
    bool strict_ok, entry_ok;
    long double value;
  };
  const Row rows[] = {
      {"1e", false, true, 1},         {"1e-", false, true, 1}, {".", false, true, 0},
      {"-.", false, true, 0},         {"+", false, false, 0},  {"-", false, false, 0},
      {"1e999", true, true, 1e999L},  {"1e5000", false, false, 0},
      {" 2.5 ", true, true, 2.5L},    {"2.5x", false, false, 0},
  };
  for (const Row& row : rows) {
    long double value = -99;
    EXPECT_EQ(TryTextToExtended(row.text, '.', RealSyntax::Strict, value), row.strict_ok) << row.text;
    // Reset, so the second call can't pass on a value left by the first.
    value = -99;
    EXPECT_EQ(TryTextToExtended(row.text, '.', RealSyntax::Entry, value), row.entry_ok) << row.text;
    if (row.entry_ok) {
      EXPECT_EQ(value, row.value) << row.text;
    }
  }
}

struct IntText {
  const char* text;
  bool ok;
  int32_t value;
  // Zero-based index of the first character that can't be used, or the text's length on success.
  // For "12a3" it is 2; for "2147483648" it is 9, the digit that overflows.
  size_t failed_at;
};

// Hexadecimal may start with $, x or 0x. Blanks are allowed in front but not behind. $80000000 is
// refused rather than wrapped to a negative number, and the lowest value needs its minus sign to
// fit.
TEST(StrToIntTest, SyntaxTable) {
  const IntText rows[] = {
      {"$1F", true, 31, 3},
      {"x1f", true, 31, 3},
      {"0x1F", true, 31, 4},
      {"-$10", true, -16, 4},
      {"  +42", true, 42, 5},
      {"0", true, 0, 1},
      {"2147483647", true, 2147483647, 10},
      {"-2147483648", true, -2147483647 - 1, 11},
      {"$7FFFFFFF", true, 2147483647, 9},
      {"12a", false, 0, 2},
      {"12a3", false, 0, 2},
      {"abc", false, 0, 0},
      {"", false, 0, 0},
      {"-", false, 0, 1},
      {"0x", false, 0, 2},
      {"2147483648", false, 0, 9},
      {"-2147483649", false, 0, 10},
      {"$80000000", false, 0, 8},
      {"12 ", false, 0, 2},
      {"1.5", false, 0, 1},
  };
  for (const IntText& row : rows) {
    const IntegerScan scan = ScanInteger(row.text);
    EXPECT_EQ(scan.ok, row.ok) << "'" << row.text << "'";
    if (row.ok) {
      EXPECT_EQ(scan.value, row.value) << row.text;
    }
    EXPECT_EQ(scan.failed_at, row.failed_at) << row.text;
  }
}

TEST(StrToIntTest, RefusalRaisesTheConversionMessage) {
  EXPECT_EQ(StrToInt("$1F"), 31);
  try {
    StrToInt("12a");
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'12a' is not a valid integer value");
  }
}

TEST(TextHelpersTest, CaseAndBlanks) {
  EXPECT_TRUE(SameText("Zone Name", "zONE nAME"));
  // A common beginning is not enough: the lengths must match too.
  EXPECT_FALSE(SameText("Zone", "Zones"));
  EXPECT_EQ(Trim(" \t run1 \t"), "run1");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(UpperCase("aZ1"), "AZ1");
  EXPECT_EQ(LowerCase("aZ1"), "az1");
}

}  // namespace
}  // namespace vorax_gui
