/*
 * Runs clip2d on segments against one fixed rectangle and checks the yes-or-no answer it leaves in
 * its last argument. Running along a stretch of the border counts as a hit, while meeting it in a
 * single point from outside does not; a segment of zero length on the border still counts.
 */
#include <gtest/gtest.h>

#include "common/grid/grid.h"

namespace vorax {
namespace {

struct ClipCase {
  const char* what;
  real8 x1, y1, x2, y2;
  bool hit;
};

// gtest finds this by argument-dependent lookup, so a failing row shows its description instead of
// raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.what; }

class Clip2d : public ::testing::TestWithParam<ClipCase> {};

// Rectangle [0, 2] x [0, 1]. The result is set either way, so each case starts
// from the opposite value.
TEST_P(Clip2d, SegmentAgainstRectangle) {
  const ClipCase& c = GetParam();
  bool hit = !c.hit;
  clip2d(c.x1, c.y1, c.x2, c.y2, 0.0, 2.0, 0.0, 1.0, hit);
  EXPECT_EQ(hit, c.hit);
}

// The corner touch runs along x + y = 0, so it shares just the point (0, 0) with the rectangle.
INSTANTIATE_TEST_SUITE_P(
    Segments, Clip2d,
    ::testing::Values(ClipCase{"diagonal crossing", -1, -1, 3, 2, true},
                      ClipCase{"diagonal crossing reversed", 3, 2, -1, -1, true},
                      ClipCase{"vertical crossing", 1, -1, 1, 2, true},
                      ClipCase{"wholly inside", 0.5, 0.5, 1.5, 0.5, true},
                      ClipCase{"corner touch", -1, 1, 1, -1, false},
                      ClipCase{"ends on left edge from outside", -1, 0.5, 0, 0.5, false},
                      ClipCase{"starts on left edge going out", 0, 0.5, -1, 0.5, false},
                      ClipCase{"along part of bottom edge", -0.5, 0, 0.5, 0, true},
                      ClipCase{"on bottom edge line, past the corner", 3, 0, 4, 0, false},
                      ClipCase{"passes above", -1, 2, 3, 2, false},
                      ClipCase{"wholly to the right", 3, -1, 4, 2, false},
                      ClipCase{"point on top edge", 1, 1, 1, 1, true},
                      ClipCase{"point inside", 1, 0.5, 1, 0.5, true},
                      ClipCase{"point outside", 1, 2, 1, 2, false}));

}  // namespace
}  // namespace vorax
