// Single fields against the table that gfortran wrote (tools/fortran_format).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/format/format.h"

namespace vorax {
namespace {

// One row of the table: a layout, one item as a two-character kind and its value, the field
// expected from it and a remark. The line number counts from 1 for use in messages.
struct Case {
  int line = 0;
  std::string layout, item, expected, note;
};

// A file that cannot be opened gives an empty vector, which the size check in the first test
// catches. A row with too few tabs leaves its later fields empty, and the note takes the rest of
// the line.
std::vector<Case> read_cases() {
  std::ifstream in(std::string(VORAX_FORMAT_DATA_DIR) + "/cases.tsv");
  std::vector<Case> cases;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    Case c;
    c.line = line;
    std::istringstream fields(text);
    std::getline(fields, c.layout, '\t');
    std::getline(fields, c.item, '\t');
    std::getline(fields, c.expected, '\t');
    std::getline(fields, c.note);
    // The field is stored between brackets so that its blanks stay visible.
    if (c.expected.size() >= 2 && c.expected.front() == '[' && c.expected.back() == ']')
      c.expected = c.expected.substr(1, c.expected.size() - 2);
    cases.push_back(c);
  }
  return cases;
}

std::string written(const Case& c) {
  const Format f(c.layout);
  const std::string kind = c.item.substr(0, 2);
  const std::string value = c.item.substr(2);
  std::string out;
  if (kind == "r:") {
    // Reals are given as the hexadecimal bits of the double, so no decimal conversion can disturb
    // the value: 3ff0000000000000 is 1.0.
    out = format_lines(f, std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(value, nullptr, 16))));
  } else if (kind == "i:") {
    out = format_lines(f, static_cast<std::int64_t>(std::stoll(value)));
  } else if (kind == "l:") {
    out = format_lines(f, value == "T");
  } else if (kind == "a:") {
    out = format_lines(f, value);
  } else {
    ADD_FAILURE() << "line " << c.line << ": unknown item " << c.item;
  }
  // Removes the line end that format_lines adds, as the table holds the bare field.
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST(FormatCases, EveryFieldAsTheFortranLibraryWritesIt) {
  const std::vector<Case> cases = read_cases();
  ASSERT_GT(cases.size(), 10000u) << "reference table missing or cut short";
  int failures = 0;
  for (const Case& c : cases) {
    const std::string got = written(c);
    // The counter rises on a mismatch before it is compared, so the total stays right although
    // messages stop after 50.
    if (got != c.expected && ++failures <= 50)
      ADD_FAILURE() << "cases.tsv line " << c.line << ": " << c.layout << " of " << c.item << " (" << c.note
                    << ")\n  expected [" << c.expected << "]\n  got      [" << got << "]";
  }
  EXPECT_EQ(failures, 0);
}

// The cases that the listings rely on most, so that a cut table cannot hide them.
TEST(FormatCases, TableHoldsTheKeyCases) {
  const std::vector<Case> cases = read_cases();
  const auto has = [&](const std::string& layout, const std::string& expected) {
    for (const Case& c : cases)
      if (c.layout == layout && c.expected == expected) return true;
    return false;
  };
  EXPECT_TRUE(has("(F12.0)", "          3."));
  // "-0.0357" would need seven columns, so the zero before the point is given up.
  EXPECT_TRUE(has("(F6.4)", "-.0357"));
  // A three-digit exponent pushes out the letter E.
  EXPECT_TRUE(has("(1PE12.4)", "  1.0000+100"));
  EXPECT_TRUE(has("(1PE12.4)", "  0.0000E+00"));
  EXPECT_TRUE(has("(1PG12.4)", "  1.2346E+04"));
  EXPECT_TRUE(has("(1PG12.4)", "   123.5    "));
  // This row and the next lie on either side of the lower limit of G's fixed form: 0.1 is still
  // fixed, 0.09999 takes an exponent.
  EXPECT_TRUE(has("(1PG12.4)", "  0.1000    "));
  EXPECT_TRUE(has("(1PG12.4)", "  9.9990E-02"));
  EXPECT_TRUE(has("(1PG12.4)", " -0.5000    "));
  EXPECT_TRUE(has("(1PG12.1)", "     2.5E+03"));
  EXPECT_TRUE(has("(G12.1)", "     0.2E+04"));
  EXPECT_TRUE(has("(1PG11.3)", "   5.00    "));
  EXPECT_TRUE(has("(1PG11.3)", "  1.000-100"));
  EXPECT_TRUE(has("(G12.4)", "  0.1798+294"));
  // A number too wide for its field fills it with asterisks instead of losing digits.
  EXPECT_TRUE(has("(I6)", "******"));
}

}  // namespace
}  // namespace vorax
