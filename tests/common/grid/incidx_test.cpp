#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/grid/grid.h"

namespace vorax {
namespace {

// Nodes 1..5 at 0, 100, ..., 400: tol = 400*1e-7 + 1e-6 = 4.1e-5.
const std::vector<real8> kNodes{0, 100, 200, 300, 400};

struct IncidxCase {
  const char* what;
  real8 x1, x2;
  int4 i1, i2;
  bool flag;
};

void PrintTo(const IncidxCase& c, std::ostream* os) { *os << c.what; }

class Incidx : public ::testing::TestWithParam<IncidxCase> {};

TEST_P(Incidx, SelectsNodesInWidenedRange) {
  const IncidxCase& c = GetParam();
  // An ascending table reads alike under both direction rules.
  for (HuntDirection dir : {HuntDirection::AscendingWhenLastNotBelowFirst, HuntDirection::AscendingWhenLastAboveFirst}) {
    int4 i1 = -9, i2 = -9;
    bool flag = false;
    incidx(c.x1, c.x2, 5, kNodes, i1, i2, flag, dir);
    EXPECT_EQ(i1, c.i1);
    EXPECT_EQ(i2, c.i2);
    EXPECT_EQ(flag, c.flag);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, Incidx,
    ::testing::Values(IncidxCase{"on nodes", 100, 300, 2, 4, false}, IncidxCase{"one node", 200, 200, 3, 3, false},
                      IncidxCase{"whole table", 0, 400, 1, 5, false},
                      IncidxCase{"overlapping the start", -50, 150, 1, 2, false},
                      IncidxCase{"between two nodes", 120, 180, 3, 2, false},
                      IncidxCase{"miss above", 500, 600, 0, 0, true},
                      IncidxCase{"miss below", -200, -100, 0, 0, true},
                      // Reversed by less than 2*tol: still a range.
                      IncidxCase{"reversed, node inside", 200 + 3e-5, 200, 3, 3, false},
                      IncidxCase{"reversed, no node inside", 200 + 5e-5, 200, 4, 3, false},
                      // Reversed by more than 2*tol: a miss.
                      IncidxCase{"reversed beyond 2 tol", 200 + 9e-5, 200, 0, 0, true},
                      // The tolerance: 4.0e-5 off a node still takes it, 4.2e-5 does not.
                      IncidxCase{"within tol above node", 100 + 4.0e-5, 100 + 4.0e-5, 2, 2, false},
                      IncidxCase{"beyond tol above node", 100 + 4.2e-5, 100 + 4.2e-5, 3, 2, false},
                      IncidxCase{"within tol below node", 100 - 4.0e-5, 100 - 4.0e-5, 2, 2, false},
                      IncidxCase{"beyond tol below node", 100 - 4.2e-5, 100 - 4.2e-5, 2, 1, false},
                      IncidxCase{"within tol past last", 400 + 4.0e-5, 500, 5, 5, false},
                      IncidxCase{"beyond tol past last", 400 + 4.2e-5, 500, 0, 0, true},
                      IncidxCase{"within tol before first", -100, -4.0e-5, 1, 1, false},
                      IncidxCase{"beyond tol before first", -100, -4.2e-5, 0, 0, true}));

#if defined(VORAX_CHECK_BOUNDS)
TEST(Incidx, CountBeyondTheTableIsRefused) {
  int4 i1 = 0, i2 = 0;
  bool flag = false;
  EXPECT_THROW(incidx(0, 1, 6, kNodes, i1, i2, flag), std::out_of_range);
}
#endif

TEST(Incidx, NeverClearsTheFlag) {
  int4 i1 = 0, i2 = 0;
  bool flag = true;
  incidx(100, 300, 5, kNodes, i1, i2, flag);
  EXPECT_TRUE(flag);
  EXPECT_EQ(i1, 2);
  EXPECT_EQ(i2, 4);
}

TEST(Incidx, UsesOnlyTheFirstNEntries) {
  // With all four entries the last one would widen the tolerance and shift
  // the end of the table.
  const std::vector<real8> xs{0, 1, 2, 1000};
  int4 i1 = 0, i2 = 0;
  bool flag = false;
  incidx(1.5, 1500, 3, xs, i1, i2, flag);
  EXPECT_FALSE(flag);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 3);
}

}  // namespace
}  // namespace vorax
