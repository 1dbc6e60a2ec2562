// plan_factors, pack_factors: levels and columns of the incomplete factors, values from ra.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "simulator/equations/product_rows.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/allocation.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

constexpr std::string_view kPackedGroup = "solver, packed factors";

// The triangle whose entries each row lists in list (cirl or cirh). A row's
// level is one past the deepest level of the rows its entries reach, which
// all come before it (lower) or after it (upper).
void plan_triangle(const Mcs& mcs, const Array2<int4>& list, bool upper, PackedTriangle& t) {
  const int4 nbn = mcs.nbn;
  std::int64_t entries = 0;
  for (int4 i = 1; i <= nbn; ++i) entries += list(1, i);
  if (entries > std::numeric_limits<int4>::max()) stop_allocation_failed(kPackedGroup);
  std::vector<int4> depth;
  allocate_or_stop(kPackedGroup, [&] {
    depth.resize(static_cast<std::size_t>(nbn));
    t.start.resize(static_cast<std::size_t>(nbn) + 1);
    t.col.resize(static_cast<std::size_t>(entries));
    t.val.resize(static_cast<std::size_t>(entries));
    t.pivot.resize(upper ? static_cast<std::size_t>(nbn) : 0);
    t.rows.resize(static_cast<std::size_t>(nbn));
  });
  t.upper = upper;

  t.start[0] = 0;
  for (int4 i = 1; i <= nbn; ++i) {
    int4 e = t.start[i - 1];
    for (int4 m = 2; m <= list(1, i) + 1; ++m) t.col[e++] = mcs.cir(list(m, i), i) - 1;
    t.start[i] = e;
  }

  int4 levels = 0;
  for (int4 k = 0; k < nbn; ++k) {
    const int4 i = upper ? nbn - 1 - k : k;
    int4 d = 0;
    for (int4 e = t.start[i]; e < t.start[i + 1]; ++e) {
      assert(upper ? t.col[e] > i : t.col[e] < i);
      d = std::max(d, depth[t.col[e]] + 1);
    }
    depth[i] = d;
    levels = std::max(levels, d + 1);
  }
  // Rows by level, rising within each.
  allocate_or_stop(kPackedGroup, [&] { t.level.assign(static_cast<std::size_t>(levels) + 1, 0); });
  for (int4 i = 0; i < nbn; ++i) ++t.level[depth[i] + 1];
  for (int4 l = 0; l < levels; ++l) t.level[l + 1] += t.level[l];
  std::vector<int4> next(t.level.begin(), t.level.end() - 1);
  for (int4 i = 0; i < nbn; ++i) t.rows[next[depth[i]]++] = i;
}

void pack_triangle(const Array2<int4>& list, const Array2<real8>& ra, PackedTriangle& t) {
  const int4 n = t.size();
#pragma omp parallel for schedule(static) if (n >= kParallelRows)
  for (int4 i = 1; i <= n; ++i) {
    int4 e = t.start[i - 1];
    for (int4 m = 2; m <= list(1, i) + 1; ++m) t.val[e++] = ra(list(m, i), i);
    if (t.upper) t.pivot[i - 1] = ra(10, i);
  }
}

}  // namespace

void plan_factors(const Sim& s, PackedFactors& f) {
  plan_triangle(s.mcs, s.mcs.cirl, false, f.lower);
  plan_triangle(s.mcs, s.mcs.cirh, true, f.upper);
}

void pack_factors(const Sim& s, const Array2<real8>& ra, PackedFactors& f) {
  pack_triangle(s.mcs.cirl, ra, f.lower);
  pack_triangle(s.mcs.cirh, ra, f.upper);
}

}  // namespace vorax
