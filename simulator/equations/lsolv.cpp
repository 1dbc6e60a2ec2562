// lsolv: forward solve with the unit lower incomplete factor, packed, level by level.
#include "simulator/equations/level_rows.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void lsolv(const PackedFactors& f, Slice<const real8> v, Slice<real8> y) {
  const PackedTriangle& t = f.lower;
  const int4* const start = t.start.data();
  const int4* const col = t.col.data();
  const real8* const val = t.val.data();
  const real8* const vp = v.data();
  real8* const yp = y.data();
  by_levels(t, [=](int4 i) {
    real8 x = vp[i];
    for (int4 e = start[i]; e < start[i + 1]; ++e) x -= val[e] * yp[col[e]];
    yp[i] = x;
  });
}

}  // namespace vorax
