/*
 * Drives the allocation helpers through success and failure and checks the stop they raise: its
 * status, its printed lines and the state of the arrays left behind. Failing calls run inside
 * stop_of, which hands back the ProgramStop for inspection. Allocation and release follow the same
 * rule: work goes left to right and ends at the first array that fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "common/array/array.h"
#include "common/array/types.h"
#include "common/io/stop.h"
#include "simulator/model/allocation.h"
#include "tests/simulator/support/program_stop.h"

namespace vorax {
namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();

using test::stop_of;

TEST(AllocateOrStop, BadAllocBecomesTheGroupLine) {
  struct Row {
    const char* where;
    // The expected text opens with a blank, and the caller's label follows the fixed prefix
    // unchanged.
    const char* line;
  };
  const Row rows[] = {
      {"init2, number 4", " Array allocation failed: init2, number 4"},
      {"read1, number 12R", " Array allocation failed: read1, number 12R"},
      {"init1", " Array allocation failed: init1"},
  };
  for (const Row& r : rows) {
    const ProgramStop e = stop_of([&] { allocate_or_stop(r.where, [] { throw std::bad_alloc(); }); });
    EXPECT_NE(e.status(), 0);
    EXPECT_EQ(e.lines(), std::vector<std::string>{r.line});
    EXPECT_EQ(std::string(e.what()), r.line);
  }
}

TEST(AllocateOrStop, PassesWhenNothingFails) {
  Array1<double> a;
  allocate_or_stop("init2, number 4", [&] { a.allocate(5); });
  EXPECT_TRUE(a.allocated());
}

// The first array that cannot be had ends the group: those before it exist,
// those after it are not tried.
TEST(AllocationGroup, StopsAtTheFirstFailure) {
  Array1<int4> first;
  Array2<double> too_big;
  Array1<double> after;
  const ProgramStop e = stop_of([&] {
    AllocationGroup g{"read1, number 12R"};
    // Each call must return something callable for the chain to work, and it completes before the
    // next begins. The second request is about 4.6e18 elements, a count that fits 64 bits, but at
    // 8 bytes each the size does not.
    g(first, 4)(too_big, kBig, kBig)(after, 3);
  });
  EXPECT_EQ(e.status(), kAllocationStopStatus);
  EXPECT_EQ(e.lines(), std::vector<std::string>{" Array allocation failed: read1, number 12R"});
  EXPECT_TRUE(first.allocated());
  EXPECT_FALSE(too_big.allocated());
  EXPECT_FALSE(after.allocated());
}

TEST(AllocationGroup, SizesBeyondAddressableMemoryStop) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each declares its
    // own array.
    void (*run)(AllocationGroup&);
  };
  const Case cases[] = {
      {"product overflows 64 bits",
       [](AllocationGroup& g) {
         Array3<double> a;
         g(a, kBig, kBig, kBig);
       }},
      {"byte count beyond the address space",
       [](AllocationGroup& g) {
         Array2<double> a;
         // The first extent is 2 * kBig + 1 = 4294967295, already too large for 32 bits. Times
         // kBig the count stays just below 2^63, so only the multiplication by the element size
         // goes out of range.
         g(a, {-kBig, kBig}, {1, kBig});
       }},
  };
  for (const Case& c : cases) {
    const ProgramStop e = stop_of([&] {
      AllocationGroup g{"init2, number 20.5"};
      c.run(g);
    });
    EXPECT_EQ(e.lines(), std::vector<std::string>{" Array allocation failed: init2, number 20.5"}) << c.what;
  }
}

TEST(AllocationGroup, BoundsFillAndEmptyExtents) {
  Array1<double> dp;
  Array3<bool> mask;
  Array1<int4> none;
  AllocationGroup g{"init2, number 1"};
  // A trailing value after the bounds fills the array. Bounds are inclusive, so {0, 12} holds 13
  // elements, while {1, -3} would give -3 and must count as 0.
  g(dp, {0, 12}, 0.5)(mask, {0, 4}, {0, 3}, {0, 3}, true)(none, {1, -3});
  EXPECT_EQ(dp.lbound(), 0);
  EXPECT_EQ(dp.ubound(), 12);
  EXPECT_EQ(dp(0), 0.5);
  EXPECT_EQ(dp(12), 0.5);
  EXPECT_EQ(mask.size(), 5 * 4 * 4);
  EXPECT_TRUE(mask(0, 0, 0));
  // An upper bound below the lower bound is an empty array, not a failure.
  EXPECT_TRUE(none.allocated());
  EXPECT_EQ(none.size(), 0);
}

TEST(Release, FreesInOrderUntilOneIsMissing) {
  Array1<double> a, b, c;
  a.allocate(2);
  c.allocate(2);
  EXPECT_FALSE(release(a, b, c));
  EXPECT_FALSE(a.allocated());
  EXPECT_TRUE(c.allocated());  // not reached

  // With b present the second call can run to its end; a is left out because it is already freed
  // and would end the call at once.
  b.allocate(1);
  EXPECT_TRUE(release(b, c));
  EXPECT_FALSE(b.allocated());
  EXPECT_FALSE(c.allocated());
}

TEST(ReleaseOrStop, MissingArrayStopsWithTheLine) {
  Array1<double> a, b;
  a.allocate(3);
  // The caller passes the whole message here, and just the leading blank is added. The stop does
  // not undo the release of a.
  const ProgramStop e = stop_of([&] { release_or_stop("Array deallocation failed, number 8.1", a, b); });
  EXPECT_EQ(e.status(), kAllocationStopStatus);
  EXPECT_EQ(e.lines(), std::vector<std::string>{" Array deallocation failed, number 8.1"});
  EXPECT_FALSE(a.allocated());
}

TEST(ReleaseOrStop, AllPresentDoesNotStop) {
  Array1<double> a;
  Array2<int4> b;
  a.allocate(3);
  b.allocate(2, 2);
  release_or_stop("Array deallocation failed: write3;pnp", a, b);
  EXPECT_FALSE(a.allocated());
  EXPECT_FALSE(b.allocated());
}

}  // namespace
}  // namespace vorax
