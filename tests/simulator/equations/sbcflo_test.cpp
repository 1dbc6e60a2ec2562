#include <gtest/gtest.h>

#include "simulator/equations/assembly.h"
#include "tests/simulator/equations/assembly_fixture.h"

namespace vorax {
namespace {

// Specified-value cells of the 3x2x2 grid: 1 and 2 (pressure, neighbours of
// each other), 7 (temperature only, above 1) and 12 (pressure, dry).
struct SbcfloTest : ::testing::Test {
  void SetUp() override {
    t = test::make_assembly_sim({.g = {}, .heat = true});
    Sim& s = t->s;
    test::set_specified_cells(s, {{1, 100000000}, {2, 100000000}, {7, 100000}, {12, 100000000}});
    s.mcv.frac(12) = 0;
    for (int4 i = 1; i <= 4; ++i) {
      for (int d = 1; d <= 7; ++d) vasav(d, i) = 10 * i + d;
      rhsav(i) = 0.5 * i;
      q(i) = -99;
    }
    dx.allocate({0, 12});
    for (int4 m = 1; m <= 12; ++m) dx(m) = 0.01 * m * m;
  }
  std::unique_ptr<test::TestSim> t;
  Array2<real8> vasav = [] {
    Array2<real8> a;
    a.allocate(7, 4);
    return a;
  }();
  Array1<real8> rhsav = [] {
    Array1<real8> a;
    a.allocate(4);
    return a;
  }();
  Array1<real8> q = [] {
    Array1<real8> a;
    a.allocate(4);
    return a;
  }();
  Array1<real8> dx;
};

TEST_F(SbcfloTest, FlowIsTheSavedRowAppliedToTheChangesLessItsRightHandSide) {
  Sim& s = t->s;
  ASSERT_EQ(s.mcs.cin(4, 1), -2);  // a specified-value neighbour is negated
  ASSERT_EQ(s.mcs.cin(3, 2), -1);
  sbcflo(s, 1, dx, q, rhsav, vasav);
  // Cell 1: i+1 = 2, j+1 = 4, k+1 = 7; the positions beyond the grid read dx(0).
  EXPECT_DOUBLE_EQ(q(1), 14 * dx(2) + 15 * dx(4) + 16 * dx(7) + 17 * dx(1) - 0.5);
  // Cell 2: i-1 = 1, i+1 = 3, j+1 = 5, k+1 = 8.
  EXPECT_DOUBLE_EQ(q(2), 23 * dx(1) + 24 * dx(3) + 25 * dx(5) + 26 * dx(8) + 27 * dx(2) - 1.0);
  EXPECT_EQ(q(3), 0);  // no specified pressure
  EXPECT_EQ(q(4), 0);  // dry
}

TEST_F(SbcfloTest, HeatCallReportsOnlySpecifiedTemperatures) {
  Sim& s = t->s;
  sbcflo(s, 2, dx, q, rhsav, vasav);
  EXPECT_EQ(q(1), 0);
  EXPECT_EQ(q(2), 0);
  // Cell 7: k-1 = 1 (specified, negated), i+1 = 8, j+1 = 10.
  EXPECT_DOUBLE_EQ(q(3), 31 * dx(1) + 34 * dx(8) + 35 * dx(10) + 37 * dx(7) - 1.5);
  EXPECT_EQ(q(4), 0);
}

TEST_F(SbcfloTest, NoSpecifiedCellsDoesNothing) {
  Sim& s = t->s;
  s.mcb.nsbc = 0;
  sbcflo(s, 1, dx, q, rhsav, vasav);
  for (int4 i = 1; i <= 4; ++i) EXPECT_EQ(q(i), -99);
}

}  // namespace
}  // namespace vorax
