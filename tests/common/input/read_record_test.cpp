/*
 * Tests read_record, which fills a list of variables from free-form text. Items are separated by
 * blanks, tabs, commas or line ends; n*value repeats a value, a null leaves its variable as it
 * was, and a slash ends the record early. Reading runs on over further lines until the list is
 * full, and the rest of the last line is dropped, so the next record starts on a fresh line. Rows
 * of cases cover integers, reals and logicals, the reals are also compared with strtod, and the
 * last part checks what a ReadFault reports.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/array/array.h"
#include "common/input/input.h"
#include "scratch_of.h"

namespace vorax {
namespace {

using test::scratch_of;

// ---------------------------------------------------------------- integers

struct IntCase {
  const char* name;
  std::string input;
  // The three start values differ, so the result shows which variable a null or a slash left
  // alone.
  std::array<int4, 3> want;  // the variables start as -1, -2, -3
  // Data lines taken from the cursor, blank ones among them.
  std::size_t lines_used;
};

// A line end next to a comma belongs to the same separator: "1\n,2,3" gives 1, 2, 3. Two commas
// make a null even across a line end, so "1,\n,2" gives 1, then leaves the second variable at -2,
// then gives 2. A repeat without a value, as in "2*", stands for that many nulls, and repeats
// beyond the end of the list are dropped.
const std::vector<IntCase> kIntCases = {
    {"plain", "1 2 3", {1, 2, 3}, 1},
    {"repeat", "3*0", {0, 0, 0}, 1},
    {"repeat_then_value", "2*7 8", {7, 7, 8}, 1},
    {"repeat_beyond_list", "4*1\n9", {1, 1, 1}, 1},
    {"null_between_commas", "1,,3", {1, -2, 3}, 1},
    {"null_between_commas_with_blanks", "1 , , 3", {1, -2, 3}, 1},
    {"leading_comma_is_null", ",5,6", {-1, 5, 6}, 1},
    {"leading_blanks_then_comma", "   ,7,8", {-1, 7, 8}, 1},
    {"slash_keeps_rest", "1 2 /", {1, 2, -3}, 1},
    {"slash_after_value", "1/2 3", {1, -2, -3}, 1},
    {"slash_alone", "/", {-1, -2, -3}, 1},
    {"repeat_nulls", "2*\n9", {-1, -2, 9}, 2},
    {"repeat_nulls_then_blank", "2* 5", {-1, -2, 5}, 1},
    {"repeat_nulls_then_comma", "2*,5", {-1, -2, 5}, 1},
    {"repeat_nulls_then_slash", "2*/ 5", {-1, -2, -3}, 1},
    {"trailing_comma_continues", "1,2,\n3", {1, 2, 3}, 2},
    {"comma_after_line_end_is_separator", "1\n,2,3", {1, 2, 3}, 2},
    {"comma_line_end_comma_is_null", "1,\n,2", {1, -2, 2}, 2},
    {"blank_lines_are_separators", "1\n\n   \n2\n3", {1, 2, 3}, 5},
    {"blank_line_first", "\n4 5 6", {4, 5, 6}, 2},
    {"three_lines_trailing_text", "1\n2\n3 rest of the line is ignored 4\n5", {1, 2, 3}, 3},
    {"extra_values_ignored", "1 2 3 4 5\n6", {1, 2, 3}, 1},
    {"signs", "+4 -5 -0", {4, -5, 0}, 1},
    {"tabs", "\t1\t2 ,\t3", {1, 2, 3}, 1},
    {"int4_limits", "-2147483648 2147483647 0", {-2147483648, 2147483647, 0}, 1},
};

class IntRecordTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRecordTest, Fills) {
  const IntCase& c = GetParam();
  LineCursor cur = scratch_of(c.input + "\n");
  int4 a = -1, b = -2, d = -3;
  read_record(cur, "A,B,C,[t]", a, b, d);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the commas in
  // the template list and the braces.
  EXPECT_EQ((std::array<int4, 3>{a, b, d}), c.want);
  EXPECT_EQ(cur.position(), c.lines_used);
}

// gtest builds the test names from the row names, which therefore must be unique and free of
// blanks and punctuation other than the underscore.
INSTANTIATE_TEST_SUITE_P(Cases, IntRecordTest, ::testing::ValuesIn(kIntCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- reals

struct RealCase {
  const char* name;
  std::string input;
  std::array<real8, 2> want;  // the variables start as -7, -7
};

// D and E mean the same, and a signed exponent may follow with no letter at all: "1.0+5" is 1e5
// and "1-2" is 0.01. A number too small for a double becomes 0, whereas one too large is a fault.
const std::vector<RealCase> kRealCases = {
    {"d_exponent", "1.5D3 2", {1500.0, 2.0}},
    {"lower_d_and_e", "1.5d-1 2.5e+1", {0.15, 25.0}},
    {"upper_e", "1.5E2 -3E-2", {150.0, -0.03}},
    {"whole_numbers", "5 -12", {5.0, -12.0}},
    {"point_forms", "1. +.5", {1.0, 0.5}},
    {"exponent_without_point", "1e5 -2D0", {1e5, -2.0}},
    {"signed_exponent_without_letter", "1.0+5 1-2", {1e5, 0.01}},
    {"repeat", "2*1.5E+02", {150.0, 150.0}},
    {"repeat_d", "2*-1.25d1", {-12.5, -12.5}},
    {"underflow_is_zero", "1e-999 5", {0.0, 5.0}},
    {"null_second", "3.25,", {3.25, -7.0}},
    {"slash_right_after", "1.0/", {1.0, -7.0}},
};

class RealRecordTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealRecordTest, Fills) {
  const RealCase& c = GetParam();
  // The added line with a comma serves the row "3.25,": after that comma the line ends with y
  // still open, so reading goes on, and the next comma makes y a null that stays at -7. In the
  // other rows the record is finished on its first line.
  LineCursor cur = scratch_of(c.input + "\n,\n");
  real8 x = -7, y = -7;
  read_record(cur, "X,Y,[t]", x, y);
  EXPECT_EQ(x, c.want[0]);
  EXPECT_EQ(y, c.want[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealRecordTest, ::testing::ValuesIn(kRealCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadRecord, ThreeLinesWithRepeatAndSlash) {
  LineCursor cur = scratch_of("1\n 2*9,\n3 / 4\n5\n");
  std::array<int4, 5> v{-1, -1, -1, -1, -1};
  // The values are 1, then 9 twice, then 3; the slash leaves the fifth at -1 and hides the 4. The
  // line with 5 belongs to the next record, hence position 3.
  read_record(cur, "V,[t]", std::span<int4>(v));
  EXPECT_EQ(v, (std::array<int4, 5>{1, 9, 9, 3, -1}));
  EXPECT_EQ(cur.position(), 3u);
}

TEST(ReadRecord, NegativeZeroKeepsSign) {
  LineCursor cur = scratch_of("-0.0\n");
  real8 x = 1;
  read_record(cur, "X,[t]", x);
  EXPECT_EQ(x, 0.0);
  // 0.0 and -0.0 compare equal, so the check above cannot see the sign.
  EXPECT_TRUE(std::signbit(x));
}

// Every real must come out bit for bit as strtod rounds it.
real8 strtod_of(std::string s) {
  // strtod does not know the exponent letter D, so it is replaced in the local copy first.
  for (char& ch : s)
    if (ch == 'D' || ch == 'd') ch = 'E';
  return std::strtod(s.c_str(), nullptr);
}

// Puts each text on a line of its own and reads them as one record, so a long list also crosses as
// many lines as it has values.
void expect_as_strtod(const std::vector<std::string>& texts) {
  std::string input;
  for (const auto& t : texts) input += t + "\n";
  LineCursor cur = scratch_of(input);
  std::vector<real8> got(texts.size(), -1.0);
  read_record(cur, "V,[t]", std::span<real8>(got));
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const real8 want = strtod_of(texts[k]);
    // Comparing the bytes catches an error in the last bit and a lost sign of zero, and unlike
    // EXPECT_DOUBLE_EQ it grants no tolerance.
    EXPECT_EQ(std::memcmp(&got[k], &want, sizeof want), 0) << texts[k] << " read as " << got[k];
  }
}

// Many of these lie on or close to the middle between two doubles. 9007199254740993 is 2^53 + 1, a
// tie that goes to the even neighbour 9007199254740992. The long 1.000... texts are 1 + 2^-53 and
// its neighbours, where the last digit decides the direction. 2.4703282292062327e-324 is just
// under half the smallest double and becomes 0, while the one ending in 8 rounds up.
// 1.7976931348623158e308 still rounds to the largest double and must not be refused as overflow.
TEST(ReadRecord, RoundsLikeStrtodOnHardCases) {
  expect_as_strtod({
      "0.1",
      "0.30000000000000004",
      "9007199254740993",
      "2.2250738585072011e-308",
      "2.2250738585072012e-308",
      "4.9406564584124654e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "1e-320",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.00000000000000011102230246251565404236316680908203125",
      "1.00000000000000011102230246251565404236316680908203124",
      "1.00000000000000011102230246251565404236316680908203126",
      "7.2057594037927933D16",
      "3.141592653589793238462643383279502884197169399375105820974944592307816406286",
      "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890.5",
      "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000001234567",
      "1.2345D+02",
      "-6.02214076d23",
  });
}

TEST(ReadRecord, RoundsLikeStrtodOnRandomValues) {
  // The seed is fixed, so a failure can be repeated with the same standard library.
  std::mt19937_64 gen(20240611);
  std::uniform_real_distribution<double> mant(-10.0, 10.0);
  std::uniform_int_distribution<int> expo(-300, 300);
  std::vector<std::string> texts;
  char buf[64];
  for (int k = 0; k < 2000; ++k) {
    // The size stays below 10 * 10^300, so no text can overflow and raise a fault in the middle of
    // the record.
    const double v = mant(gen) * std::pow(10.0, expo(gen));
    // Odd rounds print 18 significant digits, more than the 17 that identify a double; even rounds
    // print 5.
    std::snprintf(buf, sizeof buf, (k % 2) ? "%.17E" : "%.4E", v);
    texts.emplace_back(buf);
  }
  expect_as_strtod(texts);
}

// Short mantissas with powers of ten around 10^22, where exact arithmetic
// stops and the general conversion takes over.
TEST(ReadRecord, RoundsLikeStrtodNearExactPowers) {
  std::mt19937_64 gen(7);
  // The range reaches past 2^53, up to which a double holds every whole number, so both sides of
  // that limit occur.
  std::uniform_int_distribution<std::uint64_t> mant(1, std::uint64_t{1} << 54);
  std::uniform_int_distribution<int> digits(1, 19);
  std::uniform_int_distribution<int> expo(-30, 30);
  std::vector<std::string> texts;
  for (int k = 0; k < 3000; ++k) {
    // Keeps the leading digits; a number shorter than the count drawn is taken whole.
    std::string m = std::to_string(mant(gen)).substr(0, static_cast<std::size_t>(digits(gen)));
    // The point moves through all places, from before the first digit to after the last, so forms
    // like ".123" and "123." occur too.
    const std::size_t point = static_cast<std::size_t>(k) % (m.size() + 1);
    m.insert(point, ".");
    texts.push_back(m + ((k % 3 == 0) ? "D" : "E") + std::to_string(expo(gen)));
  }
  // Fixed values at the limits: 2^53 + 1 and 2^53 as mantissas, 10^22 as the largest power of ten
  // that a double holds exactly, 10^23 just beyond it, more digits than fit in 64 bits, and a zero
  // with many digits.
  texts.push_back("9007199254740993E0");
  texts.push_back("9007199254740992E22");
  texts.push_back("1E23");
  texts.push_back("123456789012345678E-22");
  texts.push_back("1234567890123456789012345");
  texts.push_back("0.000000000000000000000000000000000000000000000000000000000000000E5");
  expect_as_strtod(texts);
}

// ---------------------------------------------------------------- logicals

struct LogicalCase {
  const char* name;
  std::string input;
  std::array<bool, 3> want;  // the variables start as F, T, F
};

// The first letter after an optional point decides, and what follows up to a separator is ignored,
// so "Txyz" is true. A slash ends the word as well as the record: ".TRUE./" sets the first
// variable and leaves the others at T and F.
const std::vector<LogicalCase> kLogicalCases = {
    {"spellings", ".TRUE. t False", {true, true, false}},
    {"points_and_trailing", ".f. Txyz .t", {false, true, true}},
    {"repeat_then_slash", "2*T /", {true, true, false}},
    {"null_and_slash", "T,,/", {true, true, false}},
    {"trailing_slash_in_word", ".TRUE./", {true, true, false}},
};

class LogicalRecordTest : public ::testing::TestWithParam<LogicalCase> {};

TEST_P(LogicalRecordTest, Fills) {
  const LogicalCase& c = GetParam();
  LineCursor cur = scratch_of(c.input + "\n");
  // The second variable starts as true, so a null that wrongly stored false would show up there.
  bool a = false, b = true, d = false;
  read_record(cur, "HEAT,SOLUTE,EEUNIT,[t]", a, b, d);
  EXPECT_EQ((std::array<bool, 3>{a, b, d}), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogicalRecordTest, ::testing::ValuesIn(kLogicalCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- mixed lists

TEST(ReadRecord, MixedTypesShareOneRepeat) {
  // The repeated 5 is converted for each variable by that variable's own type, first as an integer
  // and then as a real.
  LineCursor cur = scratch_of("2*5 T\n");
  int4 n = 0;
  real8 x = 0;
  bool l = false;
  read_record(cur, "N,X,L,[t]", n, x, l);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(x, 5.0);
  EXPECT_TRUE(l);
}

TEST(ReadRecord, ArraysFillInStorageOrder) {
  LineCursor cur = scratch_of("1 2 3*4.5\n  6,\n 7 8 / 99\n");
  Array1<real8> v;
  // The bounds 0 to 4 make five elements, filled by 1, 2 and three times 4.5, so the first record
  // needs just one line.
  v.allocate({0, 4}, -1.0);
  Array2<int4> m;
  m.allocate({1, 2}, {1, 2}, -1);
  read_record(cur, "V,[t]", v);
  EXPECT_EQ(cur.position(), 1u);
  read_record(cur, "M,[t]", m);
  EXPECT_EQ((std::vector<real8>(v.begin(), v.end())), (std::vector<real8>{1, 2, 4.5, 4.5, 4.5}));
  // The first index runs fastest: 6 and 7 go down column 1, 8 starts column 2, and the slash
  // leaves m(2, 2) at its initial -1.
  EXPECT_EQ(m(1, 1), 6);
  EXPECT_EQ(m(2, 1), 7);
  EXPECT_EQ(m(1, 2), 8);
  EXPECT_EQ(m(2, 2), -1);
}

TEST(ReadRecord, ScalarsAndSpanInOneRecord) {
  LineCursor cur = scratch_of("3 1.5 2*T F\n");
  int4 n = 0;
  real8 x = 0;
  std::array<bool, 3> flags{};
  // The list runs on from the scalars into the span, where 2*T covers the first two flags.
  read_record(cur, "N,X,F1,F2,F3,[t]", n, x, std::span<bool>(flags));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(flags, (std::array<bool, 3>{true, true, false}));
}

TEST(ReadRecord, EmptyListConsumesOneLine) {
  LineCursor cur = scratch_of("1 2\n3\n");
  std::vector<real8> none;
  // A list of length zero still takes a line, so the records after it keep their places in the
  // file.
  read_record(cur, "V,[t]", std::span<real8>(none));
  EXPECT_EQ(cur.position(), 1u);
}

TEST(ReadRecord, ConsecutiveRecordsStartOnFreshLines) {
  // "extra" is never converted, since the list is full after 2500.; the next record starts on the
  // following data line.
  LineCursor cur = scratch_of("C group 1\nT 2500. extra\nC\n1 2 3 4\n");
  bool restrt = false;
  real8 timrst = 0;
  read_record(cur, "RESTRT,TIMRST,[1.3]", restrt, timrst);
  std::array<int4, 4> n{};
  read_record(cur, "NX,NY,NZ,NHCN,[1.6]", std::span<int4>(n));
  EXPECT_TRUE(restrt);
  EXPECT_EQ(timrst, 2500.0);
  EXPECT_EQ(n, (std::array<int4, 4>{1, 2, 3, 4}));
  EXPECT_TRUE(cur.at_end());
}

// ---------------------------------------------------------------- read faults

TEST(ReadFaultMessage, LettersInIntegerField) {
  LineCursor cur = scratch_of("C title lines come first\nx\nC\n5 abc 3 4\n");
  cur.next();
  int4 nx = 0, ny = 0, nz = 0, nhcn = 0;
  try {
    read_record(cur, "NX,NY,NZ,NHCN,[1.6]", nx, ny, nz, nhcn);
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_STREQ(f.what(),
                 "Read error in file \"ex1.dat\", line 4, record NX,NY,NZ,NHCN,[1.6]: "
                 "expected an integer, found \"abc\"");
    EXPECT_EQ(f.kind(), ReadFault::Kind::BadValue);
    EXPECT_EQ(f.file(), "ex1.dat");
    EXPECT_EQ(f.line(), 4);
    EXPECT_EQ(f.label(), "NX,NY,NZ,NHCN,[1.6]");
    EXPECT_EQ(f.expected(), "an integer");
    EXPECT_EQ(f.found(), "abc");
  }
  // Values read before the fault stay stored; the record is not rolled back.
  EXPECT_EQ(nx, 5);
}

TEST(ReadFaultMessage, EndOfFileInsideRecord) {
  // The blank line is a mere separator, so the file holds three values for four variables. The
  // fault still says what type the fourth was waiting for.
  LineCursor cur = scratch_of("1 2\n\n3\n");
  int4 n[4] = {};
  try {
    read_record(cur, "NX,NY,NZ,NHCN,[1.6]", n[0], n[1], n[2], n[3]);
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_STREQ(f.what(), "Read error in file \"ex1.dat\": end of file inside record NX,NY,NZ,NHCN,[1.6]");
    EXPECT_EQ(f.kind(), ReadFault::Kind::EndInsideRecord);
    EXPECT_EQ(f.expected(), "an integer");
  }
}

TEST(ReadFaultMessage, EndOfFileBeforeRecord) {
  // Without a single data line the record never starts, which is reported as a different kind from
  // a record that breaks off.
  LineCursor cur = scratch_of("C nothing\n");
  real8 x = 0;
  try {
    read_record(cur, "X,[t]", x);
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_STREQ(f.what(), "Read error in file \"ex1.dat\": end of file before record X,[t]");
    EXPECT_EQ(f.kind(), ReadFault::Kind::EndBeforeRecord);
  }
}

struct FaultCase {
  const char* name;
  std::string input;
  char type;  // 'i' integer, 'r' real, 'l' logical
  std::string expected;
  std::string found;
  // Line of the faulty item, which can be later than the line where the record starts.
  int4 line;
};

// The text reported as found is the whole item up to a separator, so "1;2;3" comes back complete.
// A bad repeat count is quoted with its value, as in "0*1", but a bad value after a good count
// stands alone: "2*x" reports "x". In "1.5E 2" the blank ends the item, so the 2 is not taken as
// its exponent. The spellings inf and nan are refused, although strtod would accept them.
const std::vector<FaultCase> kFaultCases = {
    {"real_in_integer", "1 1.5 3", 'i', "an integer", "1.5", 1},
    {"quoted_in_integer", "'1' 2 3", 'i', "an integer", "'1'", 1},
    {"exponent_in_integer", "1e3", 'i', "an integer", "1e3", 1},
    {"sign_alone", "1 - 3", 'i', "an integer", "-", 1},
    {"integer_overflow", "2147483648", 'i', "an integer from -2147483648 to 2147483647", "2147483648", 1},
    {"zero_repeat", "0*1 2", 'i', "a repeat count from 1 to 2147483647", "0*1", 1},
    {"huge_repeat", "99999999999*1", 'i', "a repeat count from 1 to 2147483647", "99999999999*1", 1},
    {"letters_after_repeat", "1\n2*x", 'i', "an integer", "x", 2},
    {"semicolon_is_no_separator", "1;2;3", 'i', "an integer", "1;2;3", 1},
    {"letters_in_real", "1.5x 2", 'r', "a real", "1.5x", 1},
    {"quoted_in_real", "\"1\" 2", 'r', "a real", "\"1\"", 1},
    {"point_alone", ". 1", 'r', "a real", ".", 1},
    {"exponent_without_digits", "1.5E 2", 'r', "a real", "1.5E", 1},
    {"q_exponent", "1.5q2 2", 'r', "a real", "1.5q2", 1},
    {"infinity", "inf 2", 'r', "a real", "inf", 1},
    {"nan", "1 nan", 'r', "a real", "nan", 1},
    {"logical_in_real", "1 T", 'r', "a real", "T", 1},
    {"overflow", "1e999 1", 'r', "a real within the range of 64-bit reals", "1e999", 1},
    {"bad_logical", ".x t", 'l', "a logical (T or F)", ".x", 1},
    {"number_as_logical", "T\n\n1", 'l', "a logical (T or F)", "1", 3},
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, NamesWhatWasExpected) {
  const FaultCase& c = GetParam();
  // The added line holds further numbers, so a number reader that let the bad item pass would fill
  // its list and reach FAIL instead of stopping at the end of the file.
  LineCursor cur = scratch_of(c.input + "\n9 9 9\n");
  int4 i[3] = {};
  real8 r[3] = {};
  bool l[3] = {};
  try {
    if (c.type == 'i') read_record(cur, "L,[t]", std::span<int4>(i));
    if (c.type == 'r') read_record(cur, "L,[t]", std::span<real8>(r));
    if (c.type == 'l') read_record(cur, "L,[t]", std::span<bool>(l));
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_EQ(f.expected(), c.expected);
    EXPECT_EQ(f.found(), c.found);
    EXPECT_EQ(f.line(), c.line);
    // The full message is put together from the same parts, which ties its wording to the separate
    // fields checked above.
    EXPECT_EQ(std::string(f.what()), "Read error in file \"ex1.dat\", line " + std::to_string(c.line) +
                                         ", record L,[t]: expected " + c.expected + ", found \"" + c.found +
                                         "\"");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vorax
