/*
 * Checks the position that hunt leaves in jlo for a value x in a sorted table. The answer j runs
 * from 0 to n, counted from 1: x lies between entries j and j + 1, with 0 for a value before the
 * first entry and n for one past the last. The same variable carries the first guess in, and on an
 * exact hit the guess decides whether the position of the equal entry or the one before it comes
 * back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/array/array.h"
#include "common/grid/grid.h"

namespace vorax {
namespace {

constexpr auto kSim = HuntDirection::AscendingWhenLastNotBelowFirst;
constexpr auto kPost = HuntDirection::AscendingWhenLastAboveFirst;

struct HuntCase {
  const char* what;
  std::vector<real8> table;
  int4 n;
  real8 x;
  // May lie outside 1..n: some rows start from 0, 6 or -4 on a table of 5 and still expect the
  // right bracket.
  int4 guess;
  HuntDirection dir;
  int4 expected;
};

// Several rows share a description and x, so the guess is printed to tell them apart.
void PrintTo(const HuntCase& c, std::ostream* os) { *os << c.what << " x=" << c.x << " guess=" << c.guess; }

class Hunt : public ::testing::TestWithParam<HuntCase> {};

TEST_P(Hunt, Brackets) {
  const HuntCase& c = GetParam();
  // hunt overwrites its guess with the answer, so it gets a copy and the row stays as it was.
  int4 jlo = c.guess;
  hunt(c.table, c.n, c.x, jlo, c.dir);
  EXPECT_EQ(jlo, c.expected);
}

const std::vector<real8> kUp{1, 2, 3, 4, 5};
const std::vector<real8> kDown{5, 4, 3, 2, 1};
const std::vector<real8> kFlat{3, 3, 3};

// In kUp 2.5 lies between entry 2 (value 2) and entry 3 (value 3), so the answer is 2; in kDown
// 3.5 lies between entry 2 (value 4) and entry 3 (value 3), again 2.
INSTANTIATE_TEST_SUITE_P(
    Tables, Hunt,
    ::testing::Values(
        // Below the first entry and beyond the last, from any first guess.
        HuntCase{"below", kUp, 5, 0.0, 0, kSim, 0}, HuntCase{"below", kUp, 5, 0.0, 1, kSim, 0},
        HuntCase{"below", kUp, 5, 0.0, 3, kSim, 0}, HuntCase{"below", kUp, 5, 0.0, 5, kSim, 0},
        HuntCase{"below", kUp, 5, 0.0, 6, kSim, 0}, HuntCase{"beyond", kUp, 5, 9.0, 0, kSim, 5},
        HuntCase{"beyond", kUp, 5, 9.0, 1, kSim, 5}, HuntCase{"beyond", kUp, 5, 9.0, 3, kSim, 5},
        HuntCase{"beyond", kUp, 5, 9.0, 5, kSim, 5}, HuntCase{"beyond", kUp, 5, 9.0, -4, kSim, 5},
        // Between entries, from either side and by bisection.
        HuntCase{"between", kUp, 5, 2.5, 1, kSim, 2}, HuntCase{"between", kUp, 5, 2.5, 5, kSim, 2},
        HuntCase{"between", kUp, 5, 2.5, 0, kSim, 2},
        // Exact hit: a hunt that reaches the equal entry stands on it, the
        // bisection stops below it.
        HuntCase{"hit from below", kUp, 5, 3.0, 2, kSim, 3}, HuntCase{"hit from above", kUp, 5, 3.0, 4, kSim, 3},
        HuntCase{"hit on guess", kUp, 5, 3.0, 3, kSim, 3},
        HuntCase{"hit after bisection", kUp, 5, 3.0, 5, kSim, 2},
        HuntCase{"hit after bisection", kUp, 5, 3.0, 1, kSim, 2},
        HuntCase{"hit by bisection", kUp, 5, 3.0, 0, kSim, 2}, HuntCase{"first entry", kUp, 5, 1.0, 1, kSim, 1},
        HuntCase{"first entry", kUp, 5, 1.0, 0, kSim, 0}, HuntCase{"last entry", kUp, 5, 5.0, 5, kSim, 5},
        HuntCase{"last entry", kUp, 5, 5.0, 0, kSim, 4}, HuntCase{"last entry", kUp, 5, 5.0, 6, kSim, 4},
        // Descending table.
        HuntCase{"descending", kDown, 5, 3.5, 0, kSim, 2}, HuntCase{"descending", kDown, 5, 3.5, 5, kSim, 2},
        HuntCase{"descending", kDown, 5, 3.5, 1, kSim, 2},
        HuntCase{"descending before first", kDown, 5, 6.0, 3, kSim, 0},
        HuntCase{"descending past last", kDown, 5, 0.0, 3, kSim, 5},
        HuntCase{"descending", kDown, 5, 3.5, 0, kPost, 2}, HuntCase{"descending", kDown, 5, 3.5, 5, kPost, 2},
        // The two rules agree on a strictly ascending table.
        HuntCase{"ascending", kUp, 5, 3.0, 5, kPost, 2}, HuntCase{"ascending", kUp, 5, 5.0, 0, kPost, 4},
        HuntCase{"ascending", kUp, 5, 2.5, 1, kPost, 2},
        // Equal first and last entries: ascending for one rule, descending
        // for the other.
        HuntCase{"flat", kFlat, 3, 3.0, 0, kSim, 0}, HuntCase{"flat", kFlat, 3, 3.0, 0, kPost, 3},
        HuntCase{"flat", kFlat, 3, 4.0, 0, kSim, 3}, HuntCase{"flat", kFlat, 3, 4.0, 0, kPost, 0},
        HuntCase{"flat", kFlat, 3, 4.0, 2, kSim, 3}, HuntCase{"flat", kFlat, 3, 4.0, 2, kPost, 0},
        HuntCase{"flat", kFlat, 3, 2.0, 0, kSim, 0}, HuntCase{"flat", kFlat, 3, 2.0, 0, kPost, 3},
        // Only the first n entries count: the trailing 0 would turn the table
        // descending.
        HuntCase{"leading entries", {1, 2, 3, 4, 5, 0}, 5, 9.0, 0, kSim, 5},
        HuntCase{"one entry", {2}, 1, 2.0, 1, kSim, 1}, HuntCase{"one entry", {2}, 1, 1.0, 1, kSim, 0}));

#if defined(VORAX_CHECK_BOUNDS)
TEST(Hunt, CountBeyondTheTableIsRefused) {
  int4 jlo = 0;
  // kUp holds 5 entries, so a count of 6 goes past its end; a count of 0 is refused as well.
  EXPECT_THROW(hunt(kUp, 6, 1.0, jlo), std::out_of_range);
  EXPECT_THROW(hunt(kUp, 0, 1.0, jlo), std::out_of_range);
}
#endif

TEST(Hunt, TakesA1BasedArrayWithoutCopy) {
  Array1<real8> x;
  x.allocate({4});
  for (int4 i = 1; i <= 4; ++i) x(i) = 10.0 * i;
  int4 jlo = 0;
  // Positions count from 1 as in x: 25 lies between x(2) = 20 and x(3) = 30, giving 2.
  hunt(x.flat(), 4, 25.0, jlo);
  EXPECT_EQ(jlo, 2);
}

}  // namespace
}  // namespace vorax
