// clip2d: whether a segment meets a rectangle in more than one point (Liang-Barsky clipping).
#include <algorithm>

#include "common/grid/grid.h"

namespace vorax {

// Parametric (Liang-Barsky) clipping of P(t) = P1 + t*(P2 - P1), 0 <= t <= 1.
void clip2d(real8 x1, real8 y1, real8 x2, real8 y2, real8 xmin, real8 xmax, real8 ymin, real8 ymax,
            bool& hit) {
  if (x2 == x1 && y2 == y1 && xmin <= x1 && x1 <= xmax && ymin <= y1 && y1 <= ymax) {
    hit = true;
    return;
  }
  const real8 dx = x2 - x1;
  const real8 dy = y2 - y1;
  // Left, right, bottom, top.
  const real8 p[4] = {dx, -dx, dy, -dy};
  const real8 q[4] = {xmin - x1, x1 - xmax, ymin - y1, y1 - ymax};
  real8 t0 = 0.0;
  real8 t1 = 1.0;
  for (int e = 0; e < 4; ++e) {
    if (p[e] > 0.0) {
      const real8 r = q[e] / p[e];
      if (r > t1) {
        hit = false;
        return;
      }
      t0 = std::max(t0, r);
    } else if (p[e] < 0.0) {
      const real8 r = q[e] / p[e];
      if (t0 > r) {
        hit = false;
        return;
      }
      t1 = std::min(t1, r);
    } else if (q[e] > 0.0) {
      hit = false;
      return;
    }
  }
  // Touching in a single point does not count.
  hit = t0 != t1;
}

}  // namespace vorax
