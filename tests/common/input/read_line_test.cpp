/*
 * Tests read_line, which takes one data line and returns it at exactly the length asked for,
 * padded with blanks or cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/input/input.h"
#include "scratch_of.h"

namespace vorax {
namespace {

TEST(ReadLine, PadsAndCutsToLength) {
  const std::string long_title = "T" + std::string(98, 'x') + "Z";
  LineCursor c = test::scratch_of("Short title\n" + long_title + "\n");
  // "Short title" has 11 characters, so 69 blanks make up the 80; the second title has 100 and
  // loses its last 20.
  EXPECT_EQ(read_line(c, 80, "TITLE"), "Short title" + std::string(69, ' '));
  EXPECT_EQ(read_line(c, 80, "TITLE"), long_title.substr(0, 80));
  EXPECT_EQ(c.position(), 2u);
}

TEST(ReadLine, TitleStartingWithCIsDropped) {
  // The comment rule looks at column 1 alone, so two of these titles vanish before read_line sees
  // them.
  LineCursor c = test::scratch_of("Cased title\ncase study\nActual title\n");
  EXPECT_EQ(read_line(c, 12, "TITLE"), "Actual title");
}

TEST(ReadLine, EndOfFileIsReadFault) {
  LineCursor c = test::scratch_of("C only a comment\n");
  try {
    read_line(c, 80, "TITLE,[1.1]");
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_STREQ(f.what(), "Read error in file \"ex1.dat\": end of file before record TITLE,[1.1]");
    EXPECT_EQ(f.kind(), ReadFault::Kind::EndBeforeRecord);
    EXPECT_EQ(f.label(), "TITLE,[1.1]");
  }
}

}  // namespace
}  // namespace vorax
