/*
 * Checks that cellno and mtoijk undo each other on small grids. The node number is m = i + nx*(j -
 * 1) + nx*ny*(k - 1), with indices and numbers counted from 1 and i running fastest.
 */
#include <gtest/gtest.h>

#include "common/grid/grid.h"

namespace vorax {
namespace {

struct Shape {
  int4 nx, ny, nz;
};

class NodeNumbering : public ::testing::TestWithParam<Shape> {};

// Walking the grid in natural order must give node numbers 1, 2, 3, ... and
// mtoijk must give every node's indices back.
TEST_P(NodeNumbering, RoundTripsEveryNode) {
  const auto [nx, ny, nz] = GetParam();
  int4 expected = 0;
  for (int4 k = 1; k <= nz; ++k)
    for (int4 j = 1; j <= ny; ++j)
      for (int4 i = 1; i <= nx; ++i) {
        const int4 m = cellno(i, j, k, nx, nx * ny);
        EXPECT_EQ(m, ++expected) << i << "," << j << "," << k;
        int4 ii = -1, jj = -1, kk = -1;
        mtoijk(m, ii, jj, kk, nx, ny);
        EXPECT_EQ(ii, i);
        EXPECT_EQ(jj, j);
        EXPECT_EQ(kk, k);
      }
  EXPECT_EQ(expected, nx * ny * nz);
}

// The last node of a plane is where an off-by-one shows: with nx*ny = 12, node 12 belongs to plane
// 1, but 12 / 12 + 1 would give 2, so the division has to start from m - 1.
TEST_P(NodeNumbering, LastNodeOfEachPlane) {
  const auto [nx, ny, nz] = GetParam();
  for (int4 k = 1; k <= nz; ++k) {
    int4 i = -1, j = -1, kk = -1;
    mtoijk(nx * ny * k, i, j, kk, nx, ny);
    EXPECT_EQ(i, nx);
    EXPECT_EQ(j, ny);
    EXPECT_EQ(kk, k);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, NodeNumbering,
                         ::testing::Values(Shape{3, 4, 5}, Shape{4, 1, 3}, Shape{1, 2, 2}, Shape{1, 1, 1}));

TEST(Cellno, FirstAndLastNode) {
  EXPECT_EQ(cellno(1, 1, 1, 3, 12), 1);
  // 3 + 3*3 + 12*4 = 60, which is also 3*4*5.
  EXPECT_EQ(cellno(3, 4, 5, 3, 12), 60);
  EXPECT_EQ(cellno(2, 3, 4, 3, 12), 2 + 3 * 2 + 12 * 3);
}

}  // namespace
}  // namespace vorax
