#include "common/array/array.h"

#include <gtest/gtest.h>

namespace vorax {
namespace {

TEST(Array, LowerBoundsAndFirstIndexFastest) {
  Array3<int> a;
  EXPECT_FALSE(a.allocated());
  const int nx = 3, ny = 2, nz = 2;
  a.allocate({0, nx + 1}, {0, ny + 1}, {0, nz + 1});
  EXPECT_TRUE(a.allocated());
  EXPECT_EQ(a.size(), 5 * 4 * 4);
  EXPECT_EQ(a.lbound(1), 0);
  EXPECT_EQ(a.ubound(3), nz + 1);
  a(0, 0, 0) = 7;
  a(1, 0, 0) = 8;
  a(0, 1, 0) = 9;
  a(nx + 1, ny + 1, nz + 1) = 10;
  EXPECT_EQ(a.data()[0], 7);
  EXPECT_EQ(a.data()[1], 8);
  EXPECT_EQ(a.data()[5], 9);
  EXPECT_EQ(a.data()[a.size() - 1], 10);
}

TEST(Array, DefaultLowerBoundIsOneAndFillApplies) {
  Array1<double> v;
  v.allocate({4}, 2.5);
  EXPECT_EQ(v.lbound(), 1);
  EXPECT_EQ(v.ubound(), 4);
  EXPECT_EQ(v(1), 2.5);
  EXPECT_EQ(v(4), 2.5);
  v.deallocate();
  EXPECT_FALSE(v.allocated());
  EXPECT_EQ(v.size(), 0);
}

TEST(Array, EmptyRangeAllocatesNothingButCountsAsAllocated) {
  Array1<int> v;
  v.allocate({1, 0});
  EXPECT_TRUE(v.allocated());
  EXPECT_EQ(v.size(), 0);
}

#if defined(VORAX_CHECK_BOUNDS)
TEST(Array, OutOfBoundsIsCaughtInCheckedBuild) {
  Array2<int> a;
  a.allocate({0, 2}, {1, 3});
  EXPECT_THROW(a(3, 1), std::out_of_range);
  EXPECT_THROW(a(0, 0), std::out_of_range);
  Array1<int> none;
  EXPECT_THROW(none(1), std::out_of_range);
}
#endif

}  // namespace
}  // namespace vorax

namespace vorax {
namespace {
TEST(Array, LogicalArraysHoldAddressableBools) {
  Array1<bool> f;
  f.allocate({200}, false);
  bool& r = f(112);
  r = true;
  EXPECT_TRUE(f.data()[111]);
  Array1<bool> g = f;
  f(112) = false;
  EXPECT_TRUE(g(112));
}
}  // namespace
}  // namespace vorax
