/*
 * Checks the plug-in's growing lists of numbers and its fixed three-dimensional grids of reals and
 * integers: order of storage, start values, bounds and impossible sizes. list_error runs a call
 * and yields the text of the list error it raises, while box_texts reads the message boxes
 * collected by a TestDesk. The bounds tests use both, because a read outside a T3DRealList shows
 * boxes before it raises, whereas its writes and both accesses of T3DIntegerList raise silently.
 */
#include "plugin/host/RealListUnit.h"

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "tests/plugin/host/host_test_support.h"

namespace vorax_gui {
namespace {

TEST(TRealListTest, KeepsValuesInTheOrderAdded) {
  TRealList list;
  EXPECT_EQ(list.Count(), 0);
  // Exact comparison is fine because the values are stored and not computed; 1e300 would not
  // survive storage as a float.
  for (double v : {2.5, -1.0, 1e300}) list.Add(v);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Items(0), 2.5);
  EXPECT_EQ(list.Items(1), -1.0);
  EXPECT_EQ(list.Items(2), 1e300);
}

TEST(TRealListTest, IndexesOutsideTheListRaiseTheListIndexError) {
  TRealList reals;
  reals.Add(1);
  reals.Add(2);
  TIntegerList integers;
  integers.Add(7);
  // With two items, 2 is the first index past the end; the negative ones must not wrap into a
  // large unsigned index.
  for (int index : {-1, 2, INT_MIN}) {
    EXPECT_EQ(list_error([&] { reals.Items(index); }),
              "List index out of bounds (" + std::to_string(index) + ")");
  }
  for (int index : {-1, 1}) {
    EXPECT_EQ(list_error([&] { integers.Items(index); }),
              "List index out of bounds (" + std::to_string(index) + ")");
  }
  // The same text as every other list of the plug-in.
  EXPECT_EQ(list_error([&] { reals.Items(5); }), EListError::IndexOutOfBounds(5).Message());
}

TEST(TIntegerListTest, FirstIsTheFirstAddedAndRaisesOnAnEmptyList) {
  TIntegerList list;
  // An empty list fails as a read of item 0 would, hence the 0 in the text.
  EXPECT_EQ(list_error([&] { list.First(); }), "List index out of bounds (0)");
  list.Add(-4);
  list.Add(9);
  EXPECT_EQ(list.First(), -4);
  EXPECT_EQ(list.Items(1), 9);
  EXPECT_EQ(list.Count(), 2);
}

// The position is x + NX * (y + NY * z). For the last cell (1, 2, 3) of a 2 x 3 x 4 list that is 1
// + 2 * (2 + 3 * 3) = 23, one less than the count of 24.
TEST(T3DRealListTest, HoldsEveryCellOnceWithXFastest) {
  T3DRealList list(2, 3, 4);
  EXPECT_EQ(list.NX(), 2);
  EXPECT_EQ(list.NY(), 3);
  EXPECT_EQ(list.NZ(), 4);
  EXPECT_EQ(list.Count(), 24u);
  EXPECT_EQ(list.Position(1, 0, 0), 1u);
  EXPECT_EQ(list.Position(0, 1, 0), 2u);
  EXPECT_EQ(list.Position(0, 0, 1), 6u);
  EXPECT_EQ(list.Position(1, 2, 3), 23u);
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 2; ++x) EXPECT_EQ(list.GetValue(x, y, z), 0.0);
  // Distinct values everywhere read back from their own cells only.
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 2; ++x) list.SetValue(x, y, z, 100 * x + 10 * y + z + 0.5);
  // Reads only after all the writes are done, so two cells sharing a position would show up as an
  // overwritten value. No two cells get the same number, since y and z stay below 10.
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 2; ++x) EXPECT_EQ(list.GetValue(x, y, z), 100 * x + 10 * y + z + 0.5);
}

// Boxes name only indexes that are too large. In (0, -1, 9) both Y and Z are outside, yet just Z
// gets a box; a negative index raises the error without one.
TEST(T3DRealListTest, AReadOutsideNamesEachTooLargeIndexThenRaises) {
  const struct {
    int x, y, z;
    std::vector<std::string> boxes;
  } cases[] = {
      {2, 0, 0, {"X"}},
      {0, 3, 0, {"Y"}},
      {1, 2, 4, {"Z"}},
      {2, 3, 4, {"X", "Y", "Z"}},
      {-1, 0, 0, {}},
      {0, -1, 9, {"Z"}},
      {INT_MIN, INT_MAX, 0, {"Y"}},
  };
  const T3DRealList list(2, 3, 4);
  for (const auto& c : cases) {
    // A fresh desk for each case keeps the boxes of earlier cases out of the comparison.
    testdesk::TestDesk desk;
    EXPECT_EQ(list_error([&] { list.GetValue(c.x, c.y, c.z); }),
              "X, Y, or Z is out of bounds in a T3DRealList")
        << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(box_texts(desk), c.boxes) << c.x << "," << c.y << "," << c.z;
  }
}

TEST(T3DRealListTest, AWriteOutsideRaisesWithoutAMessageBox) {
  T3DRealList list(2, 3, 4);
  testdesk::TestDesk desk;
  // Each triple has exactly one index outside, so every limit is tested on its own.
  for (const auto& [x, y, z] : {std::tuple{2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {-1, 0, 0}, {0, 0, -1}}) {
    EXPECT_EQ(list_error([&] { list.SetValue(x, y, z, 1); }),
              "X, Y, or Z is out of bounds in a T3DRealList");
  }
  EXPECT_TRUE(box_texts(desk).empty());
}

TEST(T3DIntegerListTest, HoldsEveryCellOnceAndRaisesOutsideWithoutAMessageBox) {
  T3DIntegerList list(3, 2, 2);
  EXPECT_EQ(list.Count(), 12u);
  // x runs fastest here too: 2 + 3 * (1 + 2 * 1) = 11, the last of the 12 cells.
  EXPECT_EQ(list.Position(2, 1, 1), 11u);
  for (int z = 0; z < 2; ++z)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(list.GetValue(x, y, z), 0);
        list.SetValue(x, y, z, 100 * x + 10 * y + z);
      }
  for (int z = 0; z < 2; ++z)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(list.GetValue(x, y, z), 100 * x + 10 * y + z);

  // Reads and writes share this one desk, which must still be empty after all the cases.
  testdesk::TestDesk desk;
  for (const auto& [x, y, z] : {std::tuple{3, 0, 0}, {0, 2, 0}, {0, 0, 2}, {-1, 0, 0}}) {
    EXPECT_EQ(list_error([&] { list.GetValue(x, y, z); }),
              "X, Y, or Z is out of bounds in a T3DIntegerList");
    EXPECT_EQ(list_error([&] { list.SetValue(x, y, z, 1); }),
              "X, Y, or Z is out of bounds in a T3DIntegerList");
  }
  EXPECT_TRUE(box_texts(desk).empty());
}

TEST(T3DListsTest, NegativeDimensionsRaiseTheBoundsErrorAndEmptyOnesHoldNothing) {
  EXPECT_EQ(list_error([] { T3DRealList(2, -1, 4); }),
            "X, Y, or Z is out of bounds in a T3DRealList");
  EXPECT_EQ(list_error([] { T3DIntegerList(-3, 1, 1); }),
            "X, Y, or Z is out of bounds in a T3DIntegerList");
  // A dimension of zero is accepted, unlike a negative one. Even cell (0, 0, 0) is then outside: X
  // = 0 is already too large for NX = 0, while Y and Z fit, so the single box names X.
  const T3DRealList empty(0, 5, 5);
  EXPECT_EQ(empty.Count(), 0u);
  testdesk::TestDesk desk;
  EXPECT_EQ(list_error([&] { empty.GetValue(0, 0, 0); }),
            "X, Y, or Z is out of bounds in a T3DRealList");
  EXPECT_EQ(box_texts(desk), std::vector<std::string>{"X"});
}

TEST(T3DListsTest, ASizeBeyondSixtyFourBitsIsRefusedBeforeAnyAllocation) {
  // The cell count overflows 64 bits; wrapped, it would be a small list that
  // every later write overruns.
  EXPECT_THROW(T3DRealList(INT_MAX, INT_MAX, INT_MAX), std::bad_alloc);
  EXPECT_THROW(T3DIntegerList(INT_MAX, INT_MAX, INT_MAX), std::bad_alloc);
}

}  // namespace
}  // namespace vorax_gui
