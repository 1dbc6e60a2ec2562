#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/grid/grid.h"

namespace vorax {
namespace {

struct Interp1dCase {
  std::vector<real8> xt, yt;
  int4 n;
  real8 x;
  real8 expected;
};

void PrintTo(const Interp1dCase& c, std::ostream* os) { *os << "n=" << c.n << " x=" << c.x; }

class Interp1d : public ::testing::TestWithParam<Interp1dCase> {};

TEST_P(Interp1d, Value) {
  const Interp1dCase& c = GetParam();
  EXPECT_DOUBLE_EQ(interp1d(c.x, c.n, c.xt, c.yt), c.expected);
}

const std::vector<real8> kX2{0, 1}, kY2{10, 20};
const std::vector<real8> kX3{0, 1, 3}, kY3{0, 10, 30};

INSTANTIATE_TEST_SUITE_P(
    Tables, Interp1d,
    ::testing::Values(
        // Two points; beyond the ends the end interval runs on as a straight line.
        Interp1dCase{kX2, kY2, 2, 0.0, 10}, Interp1dCase{kX2, kY2, 2, 0.5, 15}, Interp1dCase{kX2, kY2, 2, 1.0, 20},
        Interp1dCase{kX2, kY2, 2, 2.0, 30}, Interp1dCase{kX2, kY2, 2, -1.0, 0},
        // Three points of different slope: each interval uses its own.
        Interp1dCase{kX3, kY3, 3, 1.0, 10}, Interp1dCase{kX3, kY3, 3, 2.0, 20}, Interp1dCase{kX3, kY3, 3, 0.5, 5},
        Interp1dCase{kX3, kY3, 3, 4.0, 40}, Interp1dCase{kX3, kY3, 3, -1.0, -10},
        // Entries past n are not read.
        Interp1dCase{{0, 1, 2}, {0, 10, 100}, 2, 2.0, 20},
        // One point: its value everywhere.
        Interp1dCase{{3}, {7}, 1, 9.0, 7}));

#if defined(VORAX_CHECK_BOUNDS)
TEST(Interp1d, CountBeyondEitherTableIsRefused) {
  const std::vector<real8> three{0, 1, 2};
  EXPECT_THROW(interp1d(0.5, 3, kX2, three), std::out_of_range);
  EXPECT_THROW(interp1d(0.5, 3, three, kY2), std::out_of_range);
}
#endif

TEST(Interp1d, TableEntriesComeBackExactly) {
  const std::vector<real8> xt{0.1, 0.35, 0.7, 2.2}, yt{1.0 / 3.0, 2.0 / 7.0, 5.0 / 9.0, 1e7 / 3.0};
  for (std::size_t i = 0; i < xt.size(); ++i) EXPECT_EQ(interp1d(xt[i], 4, xt, yt), yt[i]) << i;
}

}  // namespace
}  // namespace vorax
