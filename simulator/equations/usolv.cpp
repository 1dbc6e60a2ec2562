// usolv: back solve with the upper incomplete factor, packed, level by level.
#include "simulator/equations/level_rows.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void usolv(const PackedFactors& f, Slice<real8> x, Slice<const real8> y) {
  const PackedTriangle& t = f.upper;
  const int4* const start = t.start.data();
  const int4* const col = t.col.data();
  const real8* const val = t.val.data();
  const real8* const pivot = t.pivot.data();
  const real8* const yp = y.data();
  real8* const xp = x.data();
  by_levels(t, [=](int4 i) {
    real8 sum = yp[i];
    for (int4 e = start[i]; e < start[i + 1]; ++e) sum -= val[e] * xp[col[e]];
    xp[i] = sum / pivot[i];
  });
}

}  // namespace vorax
