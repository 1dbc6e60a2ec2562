// The 7-point rows as the product kernels of the iterative solver read them:
// plain pointers into mcm.va and mcs.ci, row r at 7 (r - 1) and 6 (r - 1).
#pragma once

#include <cstddef>

#include "common/array/types.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

// Below this many rows a product or vector pass stays on one thread.
inline constexpr int4 kParallelRows = 16384;

struct ProductRows {
  explicit ProductRows(const Sim& s) : va(s.mcm.va.data()), ci(s.mcs.ci.data()), nrn(s.mcs.nrn) {}

  // Sum of va(d, r) x(ci(d, r) - shift) over the directions d whose
  // neighbour row exists, in direction order.
  real8 sum(int4 r, Slice<const real8> x, int4 shift) const {
    const real8* const a = va + 7 * static_cast<std::size_t>(r - 1);
    const int4* const c = ci + 6 * static_cast<std::size_t>(r - 1);
    real8 s = 0;
    for (int d = 0; d < 6; ++d)
      if (c[d] >= 1) s += a[d] * x(c[d] - shift);
    return s;
  }
  real8 diagonal(int4 r) const { return va[7 * static_cast<std::size_t>(r - 1) + 6]; }

  const real8* va;
  const int4* ci;
  int4 nrn;
};

}  // namespace vorax
