// usolv: back solve with the upper incomplete factor, packed, plane by plane in its interleaved order.
#include "simulator/equations/plane_rows.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void usolv(const PackedFactors& f, Slice<real8> x, Slice<const real8> y) {
  const PackedTriangle& t = f.upper;
  const int4* const order = t.order.data();
  const int4* const start = t.start.data();
  const int4* const col = t.col.data();
  const real8* const val = t.val.data();
  const real8* const pivot = t.pivot.data();
  const real8* const yp = y.data();
  real8* const xp = x.data();
  in_planes(t, [=](int4 lo, int4 hi) {
    for (int4 p = lo; p < hi; ++p) {
      const int4 i = order[p];
      real8 sum = yp[i];
      for (int4 e = start[p]; e < start[p + 1]; ++e) sum -= val[e] * xp[col[e]];
      xp[i] = sum / pivot[p];
    }
  });
}

}  // namespace vorax
