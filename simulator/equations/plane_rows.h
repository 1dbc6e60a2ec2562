// in_planes: the rows of a triangle of the incomplete factors, plane by plane on the threads.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#if defined(_OPENMP)
#include <omp.h>
#endif

#include "common/array/types.h"
#include "simulator/equations/product_rows.h"
#include "simulator/model/packed_factors.h"

namespace vorax {

// Whether threads share the planes of t: more than one thread and plane,
// and rows enough.
inline bool shares_planes(const PackedTriangle& t) {
  bool share = t.rows >= kParallelRows && t.planes() > 1;
#if defined(_OPENMP)
  share = share && omp_get_max_threads() > 1;
#endif
  return share;
}

namespace plane_rows_detail {

// Rows done in one plane, on a cache line of its own.
struct alignas(64) Progress {
  std::atomic<int4> done{0};
};

inline void wait_for(const Progress& plane, int4 need) {
  for (int spin = 0; plane.done.load(std::memory_order_acquire) < need; ++spin)
    if (spin >= 64) std::this_thread::yield();
}

}  // namespace plane_rows_detail

// run(lo, hi) for stretches of the positions of t, each after the positions
// its rows reach: all at once on one thread; with planes and several
// threads, each thread takes every so many planes, each in its chunks of
// kPlaneChunk rows in order, a chunk after the rows of the two planes
// before that it reaches. Each position is the same computation either way.
template <class Run>
void in_planes(const PackedTriangle& t, Run&& run) {
  using namespace plane_rows_detail;
  if (!shares_planes(t)) {
    run(0, t.rows);
    return;
  }
  const int4 planes = t.planes();
  const int4* const plane = t.plane.data();
  const int4* const chunk = t.chunk.data();
  const int4* const wait = t.wait.data();
  const auto progress = std::make_unique<Progress[]>(static_cast<std::size_t>(planes));
  // A thread with no plane would only wait, and hold a core the others need.
  int4 threads = planes;
#if defined(_OPENMP)
  if (omp_get_max_threads() < threads) threads = omp_get_max_threads();
#endif
#pragma omp parallel num_threads(threads)
  {
    int4 team = 1, me = 0;
#if defined(_OPENMP)
    team = omp_get_num_threads();
    me = omp_get_thread_num();
#endif
    for (int4 b = me; b < planes; b += team) {
      for (int4 c = chunk[b]; c < chunk[b + 1]; ++c) {
        const int4 lo = plane[b] + (c - chunk[b]) * kPlaneChunk;
        const int4 hi = lo + kPlaneChunk < plane[b + 1] ? lo + kPlaneChunk : plane[b + 1];
        if (wait[2 * c] > 0) wait_for(progress[b - 1], wait[2 * c]);
        if (wait[2 * c + 1] > 0) wait_for(progress[b - 2], wait[2 * c + 1]);
        run(lo, hi);
        progress[b].done.store(hi - plane[b], std::memory_order_release);
      }
    }
  }
}

}  // namespace vorax
