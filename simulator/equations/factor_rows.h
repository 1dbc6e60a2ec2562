// factor_row: one row of the incomplete factorisations, eliminated by the pivot rows before it.
#pragma once

#include <cassert>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/mcs.h"

namespace vorax {

// Row t of ra, left-looking: its lower entries by rising column i, each
// divided by the pivot of row i to its multiplier, which takes that multiple
// of the upper part of row i off row t where row t's pattern has the column
// (kModified: off its dropped fill otherwise, returned). Each entry of row t
// gets its updates pivot by rising pivot, in the order of the right-looking
// elimination, so the factors are the same to the bit; the row reads only
// the finished rows its lower entries reach.
template <bool kModified>
real8 factor_row(const Mcs& mcs, Array2<real8>& ra, int4 t) {
  // Lower positions of row t and their columns, by rising column.
  int4 pos[9];
  int4 col[9];
  const int4 nl = mcs.cirl(1, t);
  assert(nl <= 9);
  for (int4 m = 0; m < nl; ++m) {
    const int4 q = mcs.cirl(m + 2, t);
    const int4 c = mcs.cir(q, t);
    int4 j = m;
    for (; j > 0 && col[j - 1] > c; --j) {
      pos[j] = pos[j - 1];
      col[j] = col[j - 1];
    }
    pos[j] = q;
    col[j] = c;
  }

  real8* const at = &ra(1, t);
  real8 fill = 0;
  for (int4 m = 0; m < nl; ++m) {
    const int4 i = col[m];
    const int4 r = 20 - pos[m];  // the position of row t in row i
    assert(mcs.cir(r, i) == t);
    const real8* const ai = &ra(1, i);
    const real8 l = at[pos[m] - 1] / ai[9];
    at[pos[m] - 1] = l;
    const int4 nh = mcs.cirh(1, i);
    for (int4 mu = 2; mu <= nh + 1; ++mu) {
      const int4 u = mcs.cirh(mu, i);
      const int4 v = mcs.mar1(r, u);
      if (v > 0)
        at[v - 1] -= l * ai[u - 1];
      else if (kModified)
        fill -= l * ai[u - 1];
    }
  }
  return fill;
}

}  // namespace vorax
