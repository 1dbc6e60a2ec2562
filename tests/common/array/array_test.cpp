#include "common/array/array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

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

// Storage that comes back from the allocator after a release must still read
// as the fill, small blocks and those large enough to be pages of their own.
TEST(Array, StorageReadsAsItsFillAfterEarlierContentsWereReleased) {
  for (const int n : {7, 4096, 1 << 20}) {
    SCOPED_TRACE(n);
    for (int round = 0; round < 3; ++round) {
      Array1<double> v;
      v.allocate({n});
      for (int i = 1; i <= n; ++i) ASSERT_EQ(v(i), 0.0) << i;
      for (int i = 1; i <= n; ++i) v(i) = 1.0 + i;
      Array1<int> w;
      w.allocate({n}, -3);
      for (int i = 1; i <= n; ++i) ASSERT_EQ(w(i), -3) << i;
      w.fill(5);
    }
  }
}

// A fill whose bits are not all zero is written, even one equal to zero.
TEST(Array, NegativeZeroAndNonPlainFillsAreKept) {
  Array1<double> v;
  v.allocate({1000}, -0.0);
  for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(std::signbit(v(i))) << i;
  Array1<std::string> t;
  t.allocate({3}, std::string("well"));
  EXPECT_EQ(t(1), "well");
  EXPECT_EQ(t(3), "well");
  const Array1<std::string> copy = t;
  EXPECT_EQ(copy(2), "well");
}

// A view reaches every element the array does, at the same address, writes
// through to it, and a read-only view can be taken of a writable one.
TEST(ArrayView, ReachesTheArraysElementsByTheirIndices) {
  Array3<int> a;
  a.allocate({-1, 2}, {0, 3}, {2, 4});
  const ArrayView<int, 3> v = a.view();
  const ArrayView<const int, 3> r = v;
  for (int k = 2; k <= 4; ++k)
    for (int j = 0; j <= 3; ++j)
      for (int i = -1; i <= 2; ++i) {
        EXPECT_EQ(&v(i, j, k), &a(i, j, k));
        v(i, j, k) = 100 * k + 10 * j + i;
      }
  EXPECT_EQ(a(2, 3, 4), 432);
  EXPECT_EQ(r(-1, 0, 2), 199);
  Array1<double> d;
  d.allocate({0, 5});
  EXPECT_EQ(&std::as_const(d).view()(0), d.data());
  EXPECT_EQ(&d.view()(5), d.data() + 5);
}

#if defined(VORAX_CHECK_BOUNDS)
TEST(ArrayView, OutOfBoundsIsCaughtInCheckedBuild) {
  Array2<int> a;
  a.allocate({0, 2}, {1, 3});
  const auto v = a.view();
  EXPECT_THROW(v(3, 1), std::out_of_range);
  EXPECT_THROW(v(0, 0), std::out_of_range);
  Array1<int> none;
  EXPECT_THROW(none.view()(1), std::out_of_range);
}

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
