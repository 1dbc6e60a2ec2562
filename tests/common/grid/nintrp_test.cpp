#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/grid/grid.h"

namespace vorax {
namespace {

struct NintrpCase {
  const char* what;
  std::vector<real8> table;
  int4 n;
  real8 x;
  int4 expected;
  bool flag;
};

void PrintTo(const NintrpCase& c, std::ostream* os) { *os << c.what << " x=" << c.x; }

class Nintrp : public ::testing::TestWithParam<NintrpCase> {};

TEST_P(Nintrp, NearestEntry) {
  const NintrpCase& c = GetParam();
  bool flag = false;
  EXPECT_EQ(nintrp(c.x, c.n, c.table, flag), c.expected);
  EXPECT_EQ(flag, c.flag);
}

// {0, 1, 2}: the nudge toward the middle is s = 1e-6 + 2e-6 = 3e-6.
const std::vector<real8> kAxis{0, 1, 2};

INSTANTIATE_TEST_SUITE_P(
    Points, Nintrp,
    ::testing::Values(NintrpCase{"just below first", kAxis, 3, -1e-7, 1, false},
                      NintrpCase{"just above last", kAxis, 3, 2 + 1e-7, 3, false},
                      NintrpCase{"on first", kAxis, 3, 0.0, 1, false},
                      NintrpCase{"on last", kAxis, 3, 2.0, 3, false},
                      NintrpCase{"far below first", kAxis, 3, -1e-5, 1, true},
                      NintrpCase{"far above last", kAxis, 3, 2 + 1e-5, 3, true},
                      // A midpoint is nudged toward the middle of the table first:
                      // in the lower half it goes up, in the upper half down.
                      NintrpCase{"midpoint of x(1), x(2)", kAxis, 3, 0.5, 2, false},
                      NintrpCase{"midpoint of x(2), x(3)", kAxis, 3, 1.5, 2, false},
                      NintrpCase{"nearer lower", kAxis, 3, 0.4, 1, false},
                      NintrpCase{"nearer upper", kAxis, 3, 0.6, 2, false},
                      NintrpCase{"on the middle node", kAxis, 3, 1.0, 2, false},
                      // At the table's centre there is no nudge: half-way goes up.
                      NintrpCase{"exact midpoint, no nudge", {0, 1}, 2, 0.5, 2, false},
                      NintrpCase{"one entry", {5}, 1, 5.0, 0, true},
                      NintrpCase{"one entry, off it", {5}, 1, 7.0, 0, true},
                      NintrpCase{"leading entries", {0, 1, 2, 99}, 3, 2.0, 3, false}));

#if defined(VORAX_CHECK_BOUNDS)
TEST(Nintrp, CountBeyondTheTableIsRefused) {
  bool flag = false;
  EXPECT_THROW(nintrp(1.0, 4, kAxis, flag), std::out_of_range);
}
#endif

TEST(Nintrp, NeverClearsTheFlag) {
  bool flag = true;
  EXPECT_EQ(nintrp(1.0, 3, kAxis, flag), 2);
  EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace vorax
