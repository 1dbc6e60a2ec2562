/*
 * Checks interp2d on a 3 x 4 table filled from a known surface. Inside the table, edges included,
 * the result must match the surface; outside it the call sets a flag, writes to a stream and
 * returns a huge value instead of throwing. The fixture is built anew for each test, but within
 * one test the flag and the stream carry over from call to call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/array/array.h"
#include "common/grid/grid.h"

namespace vorax {
namespace {

// Unevenly spaced axes and a bilinear surface, which bilinear interpolation
// must reproduce everywhere inside the table.
class Interp2d : public ::testing::Test {
 protected:
  // The x*y term makes the surface bilinear rather than a plane. At the far corner (25, 1e6) the
  // terms are 1 + 50 + 3 + 12.5 = 66.5, so y has a visible share despite its small factors.
  static real8 surface(real8 x, real8 y) { return 1.0 + 2.0 * x + 3e-6 * y + 5e-7 * x * y; }
  void SetUp() override {
    vt.allocate({3}, {4});
    for (int4 i = 1; i <= 3; ++i)
      for (int4 j = 1; j <= 4; ++j) vt(i, j) = surface(xt[i - 1], yt[j - 1]);
  }
  real8 at(real8 x, real8 y) { return interp2d(x, y, 3, 4, xt, yt, vt, flag, clog); }

  std::vector<real8> xt{0.0, 10.0, 25.0};
  std::vector<real8> yt{1e5, 2e5, 6e5, 1e6};
  Array2<real8> vt;
  bool flag = false;
  std::ostringstream clog;
};

TEST_F(Interp2d, CornersAreExact) {
  EXPECT_EQ(at(0.0, 1e5), vt(1, 1));
  EXPECT_EQ(at(25.0, 1e5), vt(3, 1));
  EXPECT_EQ(at(0.0, 1e6), vt(1, 4));
  EXPECT_EQ(at(25.0, 1e6), vt(3, 4));
  EXPECT_FALSE(flag);
  EXPECT_EQ(clog.str(), "");
}

TEST_F(Interp2d, ReproducesABilinearSurface) {
  // Besides points inside a table cell, the list has the node (10, 2e5), a point on the last x
  // line and one on the last y line.
  const real8 points[][2] = {{5.0, 1.5e5}, {17.0, 3e5}, {10.0, 2e5}, {25.0, 7e5}, {3.0, 1e6}, {24.9, 9.9e5}};
  for (const auto& p : points) EXPECT_NEAR(at(p[0], p[1]), surface(p[0], p[1]), 1e-12) << p[0] << " " << p[1];
  EXPECT_FALSE(flag);
}

struct Outside {
  real8 x, y;
  const char* line;
};

TEST_F(Interp2d, OutsideSetsFlagWritesTwoLinesAndReturnsLargestDouble) {
  // The rows leave the table above x, below x, below y and above y in turn. In the first and last
  // the excess is lost in the printed digits, so 25 + 1e-9 shows as 25.00 although it is outside.
  const Outside cases[] = {
      {25.0 + 1e-9, 5e5, "                                25.00     or  5.0000E+05 is outside table range in INTERP"},
      {-1.5, 1e5, "                               -1.500     or  1.0000E+05 is outside table range in INTERP"},
      {10.0, 5e-2, "                                10.00     or  5.0000E-02 is outside table range in INTERP"},
      {10.0, 1e6 * (1 + 1e-12), "                                10.00     or  1.0000E+06 is outside table range in INTERP"},
  };
  for (const auto& c : cases) {
    flag = false;
    // The stream keeps what earlier rows wrote, so it is emptied before the exact comparison.
    clog.str("");
    EXPECT_EQ(at(c.x, c.y), std::numeric_limits<real8>::max());
    EXPECT_EQ(at(c.x, c.y), 1.7976931348623157e308);
    EXPECT_TRUE(flag);
    // Written twice above: each call an empty line and the message line.
    const std::string one = std::string("\n") + c.line + "\n";
    EXPECT_EQ(clog.str(), one + one);
  }
}

TEST_F(Interp2d, NeverClearsTheFlag) {
  flag = true;
  at(5.0, 2e5);
  EXPECT_TRUE(flag);
}

TEST_F(Interp2d, ValueTableKeepsItsOwnLowerBounds) {
  Array2<real8> shifted;
  // Indices run from 0 here, so the value of vt(3, 4) sits at shifted(2, 3), and interp2d has to
  // start from the table's own lower bounds.
  shifted.allocate({0, 2}, {0, 3});
  for (int4 i = 1; i <= 3; ++i)
    for (int4 j = 1; j <= 4; ++j) shifted(i - 1, j - 1) = vt(i, j);
  EXPECT_EQ(interp2d(25.0, 1e6, 3, 4, xt, yt, shifted, flag, clog), vt(3, 4));
  EXPECT_NEAR(interp2d(5.0, 1.5e5, 3, 4, xt, yt, shifted, flag, clog), surface(5.0, 1.5e5), 1e-12);
}

#if defined(VORAX_CHECK_BOUNDS)
TEST_F(Interp2d, CountsBeyondAxesOrValuesAreRefused) {
  EXPECT_THROW(interp2d(5.0, 2e5, 4, 4, xt, yt, vt, flag, clog), std::out_of_range);
  EXPECT_THROW(interp2d(5.0, 2e5, 3, 5, xt, yt, vt, flag, clog), std::out_of_range);
  // One entry on an axis leaves no interval to interpolate in, so a count of 1 is refused even
  // though the table is larger.
  EXPECT_THROW(interp2d(0.0, 2e5, 1, 4, xt, yt, vt, flag, clog), std::out_of_range);
}
#endif

}  // namespace
}  // namespace vorax
