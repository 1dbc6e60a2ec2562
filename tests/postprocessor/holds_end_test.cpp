/*
 * Checks, with a table of input lines, where and in which letter case holds_end accepts the end
 * mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "postprocessor/talven.h"

namespace talven {
namespace {

struct EndCase {
  const char* name;
  std::string line;
  bool end;
};

// The mark must lie wholly in the first 20 columns: after 17 blanks END fills columns 18 to 20 and
// counts, after 18 its last letter falls in column 21.
const EndCase kCases[] = {
    {"upper_case", "END", true},
    {"lower_case", "end", true},
    {"indented", "     end of zones", true},
    {"inside_a_word", "Calendar zone", true},
    {"upper_inside_a_word", "WEND", true},
    {"in_columns_18_to_20", std::string(17, ' ') + "END", true},
    {"across_column_20", std::string(18, ' ') + "END", false},
    {"from_column_21", std::string(20, ' ') + "end", false},
    {"capital_then_lower", "Endicott well field", false},
    {"mixed_case", "eNd", false},
    {"empty", "", false},
    {"zone_name", "West boundary", false},
};

TEST(HoldsEnd, EndMarkTable) {
  for (const EndCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(holds_end(c.line), c.end);
  }
}

}  // namespace
}  // namespace talven
