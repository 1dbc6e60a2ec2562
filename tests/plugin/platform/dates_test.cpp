/*
 * Checks that dates are written and read by a picture such as yyyy-mm-dd, given explicitly or
 * taken from the current platform's short date setting. Tables cover the picture letters and the
 * accepted and refused input, and the last case checks the raised message.
 */
#include "plugin/platform/dates.h"

#include <gtest/gtest.h>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {
namespace {

// A single letter writes the bare number and a doubled one pads it, so day 9 is "9" or "09".
// Minutes are n, since m is the month, and quoted text is copied without its quotes.
TEST(DatesTest, PicturesTable) {
  const DateTime moment{2024, 2, 9, 7, 5, 3, 42};
  struct Row {
    const char* picture;
    const char* text;
  };
  const Row rows[] = {
      {"yyyy-mm-dd", "2024-02-09"},
      {"d/m/yy", "9/2/24"},
      {"dd.mm.yyyy hh:nn:ss.zzz", "09.02.2024 07:05:03.042"},
      {"\"day\" d 'of' m", "day 9 of 2"},
      {"h:n", "7:5"},
  };
  for (const Row& row : rows) EXPECT_EQ(FormatDateTime(row.picture, moment), row.text) << row.picture;
}

TEST(DatesTest, ShortDateFollowsTheSetting) {
  Platform platform;
  ScopedPlatform scope(platform);
  const DateTime day{1999, 12, 31};
  EXPECT_EQ(DateToStr(day), "1999-12-31");
  platform.settings().SetShortDateFormat("dd/mm/yyyy");
  EXPECT_EQ(DateToStr(day), "31/12/1999");
  // The same setting decides the reading order: day first, so 1 February.
  EXPECT_EQ(StrToDate("1/2/2003"), (DateTime{2003, 2, 1}));
}

// The picture fixes the order of the parts, not the separator: slashes pass for dashes. Exactly
// three numbers are needed. Two-digit years up to 49 fall in the 2000s, and 50 becomes 1950.
TEST(DatesTest, ReadingTable) {
  struct Row {
    const char* text;
    const char* picture;
    bool ok;
    DateTime date;
  };
  const Row rows[] = {
      {"2024-2-29", "yyyy-mm-dd", true, {2024, 2, 29}},
      {" 2024/12/01 ", "yyyy-mm-dd", true, {2024, 12, 1}},
      {"3.4.49", "d.m.yy", true, {2049, 4, 3}},
      {"3.4.50", "d.m.yy", true, {1950, 4, 3}},
      {"2023-2-29", "yyyy-mm-dd", false, {}},
      {"2024-13-01", "yyyy-mm-dd", false, {}},
      {"2024-1", "yyyy-mm-dd", false, {}},
      {"2024-1-2-3", "yyyy-mm-dd", false, {}},
      {"t", "yyyy-mm-dd", false, {}},
      {"-2024-1-2", "yyyy-mm-dd", false, {}},
      {"2024-1-2x", "yyyy-mm-dd", false, {}},
      {"", "yyyy-mm-dd", false, {}},
  };
  for (const Row& row : rows) {
    DateTime value{};
    EXPECT_EQ(TryStrToDate(row.text, row.picture, value), row.ok) << "'" << row.text << "'";
    if (row.ok) {
      EXPECT_EQ(value, row.date) << row.text;
    }
  }
  try {
    StrToDate("2023-2-29", "yyyy-mm-dd");
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'2023-2-29' is not a valid date");
  }
}

}  // namespace
}  // namespace vorax_gui
