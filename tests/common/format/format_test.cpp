/*
 * Checks the formatting interface from C++: which layouts are accepted, how arguments of different
 * types become items, and where the text goes. A layout is parsed when its Format is built, so
 * malformed text throws there, while an item of the wrong type throws when it is written. Items
 * are consumed in order; when they outlast the layout, a new line starts and the layout is taken
 * up again from its last group. The expected strings carry their blanks and line ends, since
 * column positions are part of the result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ranges>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/array/array.h"
#include "common/array/text.h"
#include "common/format/format.h"

namespace vorax {
namespace {

// The echo notation's Gw.d: one digit before the point in exponent form.
TEST(EchoFormat, GeneralFormHasOneDigitBeforeThePoint) {
  // In fixed form, G leaves the last four columns blank where an exponent would stand: "   5.00"
  // fills seven of the eleven.
  EXPECT_EQ(format_lines(echo_format("(G11.3)"), 5.0), "   5.00    \n");
  EXPECT_EQ(format_lines(echo_format("(G12.1)"), 2500.0), "     2.5E+03\n");
  EXPECT_EQ(format_lines(echo_format("G12.4"), 1.0e-100), "  1.0000-100\n");
  // The fourth item goes back to the group 2(G12.4) and not to the start, so the second line has
  // neither the 5X nor the integer.
  EXPECT_EQ(format_lines(echo_format("5X,I5,2X,2(G12.4)"), 3, 0.5, 12345.6, 2.0),
            "         3    0.5000      1.2346E+04\n   2.000    \n");
}

TEST(EchoFormat, KeepsTheLayoutTextInside) {
  EXPECT_EQ(echo_format("(5X,A80)").text(), "(1P,5X,A80)");
  // The closing parenthesis here belongs to the repeated group, not to the whole layout, so the
  // scale factor goes in front. With outer parentheses, as above, it goes inside them.
  EXPECT_EQ(echo_format("5X,I5,2X,10(G12.4)").text(), "1P,5X,I5,2X,10(G12.4)");
}

TEST(ListLine, OneLeadingBlank) {
  EXPECT_EQ(list_line("Execution terminated"), " Execution terminated");
  EXPECT_EQ(list_line(""), " ");
}

TEST(FormatText, KeptExactlyAsGiven) {
  const Format f("(tr5, a45,t47,1pe12.4)");
  EXPECT_EQ(f.text(), "(tr5, a45,t47,1pe12.4)");
  const Format copy = f;
  EXPECT_EQ(copy.text(), f.text());
  EXPECT_EQ(format_lines(copy, "x", 1.5), format_lines(f, "x", 1.5));
}

// Spellings that Fortran takes as the same layout.
TEST(FormatText, EquivalentSpellings) {
  // Case and blanks do not matter, the comma may be left out after a scale factor and around a
  // slash, and 2/ equals two slashes.
  const struct {
    const char* a;
    const char* b;
  } pairs[] = {
      {"(1PE12.4,I3)", "(1P,E12.4,I3)"}, {"(/10X,E12.4,I3)", "(/,10X,E12.4,I3)"},
      {"e12.4,i3", "(E12.4,I3)"},        {"( E 12 . 4 , I 3 )", "(E12.4,I3)"},
      {"(E12.4/I3)", "(E12.4,/,I3)"},    {"(E12.4,2/I3)", "(E12.4,/,/,I3)"},
      {"((E12.4,I3))", "(1(E12.4,I3))"}, {"(d12.4,i3)", "(D12.4,I3)"},
  };
  for (const auto& p : pairs)
    EXPECT_EQ(format_lines(Format(p.a), 1.5, 7), format_lines(Format(p.b), 1.5, 7)) << p.a << " vs " << p.b;
}

TEST(FormatItems, RangesAreFlattenedInOrder) {
  const Format f("(3I3)");
  const std::vector<int> v{1, 2, 3, 4};
  EXPECT_EQ(format_lines(f, v), "  1  2  3\n  4\n");
  const std::array<std::int64_t, 2> a{5, 6};
  // The subspan holds 3 and 4, so scalars and ranges together give the five items 0, 5, 6, 3, 4.
  EXPECT_EQ(format_lines(f, 0, a, std::span<const int>(v).subspan(2)), "  0  5  6\n  3  4\n");
  // The empty inner vector adds no item; it must not leave a blank field.
  const std::vector<std::vector<int>> nested{{1}, {}, {2, 3}};
  EXPECT_EQ(format_lines(f, nested), "  1  2  3\n");
  // This view computes its elements on the fly, so items have to be accepted by value and not just
  // as references to stored numbers.
  EXPECT_EQ(format_lines(f, std::views::iota(1, 5) | std::views::transform([](int i) { return i * i; })),
            "  1  4  9\n 16\n");
}

TEST(FormatItems, ModuleArraysFirstIndexFastest) {
  Array<double, 2> p;
  p.allocate({0, 1}, {1, 2});
  p(0, 1) = 1;
  p(1, 1) = 2;
  p(0, 2) = 3;
  p(1, 2) = 4;
  EXPECT_EQ(format_lines(Format("(4F4.1)"), p), " 1.0 2.0 3.0 4.0\n");
  Array<int, 1> n;
  n.allocate({-1, 1}, 7);
  EXPECT_EQ(format_lines(Format("(3I2)"), n), " 7 7 7\n");
}

TEST(FormatItems, LogicalsIncludingPackedVectors) {
  // vector<bool> hands out proxy objects instead of bool references, and these too must be taken
  // as logicals.
  const std::vector<bool> flags{true, false, true};
  EXPECT_EQ(format_lines(Format("(3L2)"), flags), " T F T\n");
  Array<bool, 1> b;
  b.allocate(2, true);
  EXPECT_EQ(format_lines(Format("(2L3)"), b), "  T  T\n");
}

TEST(FormatItems, Texts) {
  const Text<6> t("ab");
  const std::string s = "xyz";
  const char* c = "q";
  const std::vector<Text<3>> list{Text<3>("a"), Text<3>("bcd")};
  // A Text keeps its trailing blanks under A, while A2 keeps the leftmost two characters of
  // "long".
  EXPECT_EQ(format_lines(Format("(A,'|',A,'|',A,'|',A,'|',A2)"), t, s, c, 'k', std::string_view("long")),
            "ab    |xyz|q|k|lo\n");
  // A4 sets the three characters to the right: "a  " becomes " a  ", blanks included.
  EXPECT_EQ(format_lines(Format("(2A4)"), list), " a   bcd\n");
  // A null pointer counts as an empty text.
  EXPECT_EQ(format_lines(Format("(A,A)"), static_cast<const char*>(nullptr), "x"), "x\n");
}

TEST(FormatItems, WideIntegersAndOtherArithmeticTypes) {
  const Format f("(I21)");
  EXPECT_EQ(format_lines(f, std::numeric_limits<std::int64_t>::min()), " -9223372036854775808\n");
  // This value does not fit a signed 64-bit integer, so unsigned items must not pass through one.
  EXPECT_EQ(format_lines(f, std::numeric_limits<std::uint64_t>::max()), " 18446744073709551615\n");
  EXPECT_EQ(format_lines(Format("(I4,I4)"), static_cast<short>(-7), 12u), "  -7  12\n");
  EXPECT_EQ(format_lines(Format("(F5.2)"), 0.25f), " 0.25\n");
}

TEST(FormatItems, TypeThatDoesNotMatchItsDescriptorIsRejected) {
  EXPECT_THROW(format_lines(Format("(I5)"), 1.5), std::invalid_argument);
  EXPECT_THROW(format_lines(Format("(F5.1)"), 1), std::invalid_argument);
  EXPECT_THROW(format_lines(Format("(E12.4)"), "x"), std::invalid_argument);
  EXPECT_THROW(format_lines(Format("(L2)"), 1), std::invalid_argument);
  EXPECT_THROW(format_lines(Format("(A)"), true), std::invalid_argument);
  try {
    // Items are counted from 1 in the message, and it quotes the layout so that the faulty call
    // can be found.
    format_lines(Format("(I3,I5)"), 1, 2.5);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("(I3,I5)"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("item 2"), std::string::npos) << e.what();
  }
}

// Fortran would loop for ever or stop: a clear error instead.
TEST(FormatItems, ItemsWithoutDataDescriptorAreRejected) {
  EXPECT_THROW(format_lines(Format("('x')"), 1), std::invalid_argument);
  EXPECT_THROW(format_lines(Format("()"), 1), std::invalid_argument);
  // The first item fits I5, but the second goes back to the last group, 3('x'), which could never
  // take it.
  EXPECT_THROW(format_lines(Format("(I5,3('x'))"), 1, 2), std::invalid_argument);
  EXPECT_EQ(format_lines(Format("(I5,3('x'))"), 1), "    1xxx\n");
  // The group to repeat is 2('x') and what follows it, so 3 and 4 each get a line beginning with
  // xx.
  EXPECT_EQ(format_lines(Format("(I2,2('x'),I2)"), 1, 2, 3, 4), " 1xx 2\nxx 3\nxx 4\n");
}

TEST(FormatLayout, MalformedLayoutsAreRejectedWhenBuilt) {
  // Some rows are valid in one Fortran standard or another, such as (I0), (E12.4E3) and (5H12345);
  // this parser refuses them on purpose of the test, so accepting one means changing this list.
  const char* bad[] = {
      "(I5",     "I5)",     "(I5))",   "(I)",     "(F8)",    "(F8.)",   "(E12)",   "(G12.0)",
      "(X5)",    "(0X)",    "(0I5)",   "(T0)",    "(2T5)",   "(3'ab')", "('abc)",  "(I5,,I3)",
      "(,I5)",   "(I5,)",   "(Q5)",    "(I5:I3)", "(-I5)",   "(I5.3.2)",   "(I0)",    "(I256)",
      "(100P)",  "(E12.4E3)", "(5H12345)", "(TL)",  "(A0)",    "(I5.)",   "(L)",     "(2(I3)",
  };
  for (const char* layout : bad) {
    try {
      Format f(layout);
      ADD_FAILURE() << layout << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(layout), std::string::npos) << e.what();
    }
  }
}

TEST(FormatLayout, GroupsNestedDeeply) {
  // 2 * 2 * 2 = 8 items fill a line and the ninth starts the next. Nesting has a limit, checked
  // when the layout is built.
  EXPECT_EQ(format_lines(Format("(2(2(2(I2))))"), std::vector<int>(9, 1)), " 1 1 1 1 1 1 1 1\n 1\n");
  EXPECT_THROW(Format("((((((((((((((((((I2))))))))))))))))))"), std::invalid_argument);
}

TEST(FormatWrite, StreamGetsTheSameTextAsTheString) {
  const Format f("(1P,10G12.4)");
  std::vector<double> v(30000);
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = 1.0 / static_cast<double>(i + 1) - 0.3;
  std::ostringstream os;
  os << "before\n";
  write(os, f, v);
  write(os, Format("(A)"), "after");
  const std::string text = os.str();
  EXPECT_EQ(text, "before\n" + format_lines(f, v) + "after\n");
  // 30000 values at ten to a line make 3000 lines, plus "before" and "after".
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3002);
}

TEST(FormatWrite, LinesEndEvenWithoutItems) {
  std::ostringstream os;
  // Without items, output runs up to the first data descriptor: literal text still appears, and
  // (A) alone gives an empty line.
  write(os, Format("(/,40X,'*** Well Summary ***')"));
  write(os, Format("(A)"));
  EXPECT_EQ(os.str(), "\n                                        *** Well Summary ***\n\n");
}

TEST(InternalWrite, FirstLineBlankPaddedAndCut) {
  std::array<char, 8> buf;
  // The filler shows up in any column that the call fails to blank. No terminating zero is
  // written, as the full-width result below uses all eight characters.
  buf.fill('#');
  write_internal(buf, Format("(I3)"), 42);
  EXPECT_EQ(std::string(buf.data(), buf.size()), " 42     ");
  write_internal(buf, Format("(A)"), "abcdefghijk");
  EXPECT_EQ(std::string(buf.data(), buf.size()), "abcdefgh");
  // The second line of the layout is dropped, not run on into the buffer.
  write_internal(buf, Format("(I2,/,I2)"), 1, 2);
  EXPECT_EQ(std::string(buf.data(), buf.size()), " 1      ");

  Text<10> t("old text!!");
  write_internal(t, Format("(1PE10.3)"), 2500.0);
  EXPECT_EQ(t.view(), " 2.500E+03");
  write_internal(t, Format("(A,I2)"), "n=", 5);
  EXPECT_EQ(t.view(), "n= 5      ");
}

}  // namespace
}  // namespace vorax
