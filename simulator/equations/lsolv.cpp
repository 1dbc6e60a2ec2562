// lsolv: forward solve with the unit lower incomplete factor, packed, plane by plane.
#include "simulator/equations/plane_rows.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void lsolv(const PackedFactors& f, Slice<const real8> v, Slice<real8> y) {
  const PackedTriangle& t = f.lower;
  const int4* const start = t.start.data();
  const int4* const col = t.col.data();
  const real8* const val = t.val.data();
  const real8* const vp = v.data();
  real8* const yp = y.data();
  in_planes(t, [=](int4 lo, int4 hi) {
    for (int4 i = lo; i < hi; ++i) {
      real8 x = vp[i];
      for (int4 e = start[i]; e < start[i + 1]; ++e) x -= val[e] * yp[col[e]];
      yp[i] = x;
    }
  });
}

}  // namespace vorax
