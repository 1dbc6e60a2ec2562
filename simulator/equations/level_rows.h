// by_levels: the rows of a triangle of the incomplete factors, level by level, on the threads.
#pragma once

#if defined(_OPENMP)
#include <omp.h>
#endif

#include "common/array/types.h"
#include "simulator/equations/product_rows.h"
#include "simulator/model/packed_factors.h"

namespace vorax {

// Levels of fewer rows than this on average keep a triangle on one thread:
// every level ends at a barrier, which costs more than a few rows.
inline constexpr int4 kLevelRows = 64;

// Whether the threads share the rows of t's levels: more than one thread,
// and enough rows in all and per level.
inline bool shares_rows(const PackedTriangle& t) {
  const int4 n = t.size();
  bool share = n >= kParallelRows && n >= kLevelRows * t.levels();
#if defined(_OPENMP)
  share = share && omp_get_max_threads() > 1;
#endif
  return share;
}

// row(i) for every row i of t, each after the rows its entries reach. One
// thread, or a triangle too small to share, takes the rows in storage order
// (from the last for an upper triangle); threads share each level's rows.
template <class Row>
void by_levels(const PackedTriangle& t, Row&& row) {
  const int4 n = t.size();
  const int4 levels = t.levels();
  if (!shares_rows(t)) {
    if (t.upper)
      for (int4 i = n - 1; i >= 0; --i) row(i);
    else
      for (int4 i = 0; i < n; ++i) row(i);
    return;
  }
  const int4* const rows = t.rows.data();
  const int4* const level = t.level.data();
#pragma omp parallel
  for (int4 l = 0; l < levels; ++l) {
#pragma omp for schedule(static)
    for (int4 p = level[l]; p < level[l + 1]; ++p) row(rows[p]);
  }
}

}  // namespace vorax
