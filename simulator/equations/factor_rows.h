// factor_row: one row of the incomplete factorisations, eliminated by the pivot rows before it.
#pragma once

#include <cassert>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/mcs.h"
#include "simulator/model/packed_factors.h"

namespace vorax {

// Row t (from 0) of the reduced matrix in f, left-looking: its lower entries
// by rising column i, each divided by the pivot of row i to its multiplier,
// which takes that multiple of the upper part of row i off row t where row
// t's pattern has the column (kModified: off its dropped fill otherwise,
// which then goes to the diagonal of row t; returned). Each entry of row t
// gets its updates pivot by rising pivot, in the order of the right-looking
// elimination, so the factors are the same to the bit; the row reads only
// the finished rows its lower entries reach. The row is worked on by its
// 19-point positions (mcs.mar1 gives the fill's), from and back to f.
template <bool kModified>
real8 factor_row(const Mcs& mcs, PackedFactors& f, int4 t) {
  PackedTriangle& lo = f.lower;
  PackedTriangle& up = f.upper;
  const int4 l0 = lo.start[t];
  const int4 nl = lo.start[t + 1] - l0;
  const int4 pt = up.position(t);
  const int4 u0 = up.start[pt];
  const int4 u1 = up.start[pt + 1];
  assert(nl <= 9);

  // Row t by 19-point position; the pattern lies within the 19.
  real8 row[19] = {};
  // Lower positions of row t and their columns, by rising column.
  int4 pos[9];
  int4 col[9];
  for (int4 m = 0; m < nl; ++m) {
    const int4 q = lo.q[l0 + m];
    const int4 c = lo.col[l0 + m];
    row[q - 1] = lo.val[l0 + m];
    int4 j = m;
    for (; j > 0 && col[j - 1] > c; --j) {
      pos[j] = pos[j - 1];
      col[j] = col[j - 1];
    }
    pos[j] = q;
    col[j] = c;
  }
  row[9] = up.pivot[pt];
  for (int4 e = u0; e < u1; ++e) row[up.q[e] - 1] = up.val[e];

  real8 fill = 0;
  for (int4 m = 0; m < nl; ++m) {
    const int4 i = col[m];
    const int4 r = 20 - pos[m];  // the position of row t in row i
    const int4 pi = up.position(i);
    const real8 l = row[pos[m] - 1] / up.pivot[pi];
    row[pos[m] - 1] = l;
    for (int4 e = up.start[pi]; e < up.start[pi + 1]; ++e) {
      assert(up.q[e] != r || up.col[e] == t);
      const int4 v = mcs.mar1(r, up.q[e]);
      if (v > 0)
        row[v - 1] -= l * up.val[e];
      else if (kModified)
        fill -= l * up.val[e];
    }
  }
  if (kModified) row[9] += fill;

  for (int4 m = 0; m < nl; ++m) lo.val[l0 + m] = row[lo.q[l0 + m] - 1];
  up.pivot[pt] = row[9];
  for (int4 e = u0; e < u1; ++e) up.val[e] = row[up.q[e] - 1];
  return fill;
}

}  // namespace vorax
