#include <gtest/gtest.h>

#include <vector>

#include "postprocessor/talven.h"

namespace talven {
namespace {

struct HuntCase {
  const char* name;
  std::vector<real8> table;
  real8 x;
  int4 guess;
  int4 jlo;
};

const HuntCase kCases[] = {
    {"ascending_inside", {0, 10, 20, 30, 40}, 25, 1, 3},
    // The hunt moves onto an equal entry, the bisection stops below it.
    {"ascending_on_entry_bisected", {0, 10, 20, 30, 40}, 20, 1, 2},
    {"ascending_on_entry_hunted", {0, 10, 20, 30, 40}, 20, 3, 3},
    {"ascending_below", {0, 10, 20, 30, 40}, -5, 3, 0},
    {"ascending_above", {0, 10, 20, 30, 40}, 45, 2, 5},
    {"ascending_hunt_down", {0, 10, 20, 30, 40}, 5, 5, 1},
    {"descending_inside", {40, 30, 20, 10, 0}, 25, 1, 2},
    {"descending_above_first", {40, 30, 20, 10, 0}, 50, 3, 0},
    {"descending_below_last", {40, 30, 20, 10, 0}, -1, 1, 5},
    // Equal ends count as descending: x above them lies "before" the table.
    {"equal_ends_x_above", {5, 5, 5}, 6, 2, 0},
    {"equal_ends_x_below", {5, 5, 5}, 4, 2, 3},
    {"guess_below_one", {0, 10, 20, 30, 40}, 15, 0, 2},
    {"guess_above_n", {0, 10, 20, 30, 40}, 15, 6, 2},
    {"guess_far_off", {0, 10, 20, 30, 40}, 35, -7, 4},
    {"single_entry", {3}, 4, 1, 0},
};

TEST(Hunt, PostProcessorRule) {
  for (const HuntCase& c : kCases) {
    SCOPED_TRACE(c.name);
    int4 jlo = c.guess;
    hunt(c.table, static_cast<int4>(c.table.size()), c.x, jlo);
    EXPECT_EQ(jlo, c.jlo);
  }
}

}  // namespace
}  // namespace talven
