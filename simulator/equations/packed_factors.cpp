// plan_factors, pack_factors: order, planes and columns of the incomplete factors, values from ra.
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

// The grid axis (1 x, 2 y, 3 z) of the third coordinate of each sweep
// direction, the one that numbers its planes.
constexpr int kPlaneAxis[7] = {0, 3, 2, 3, 1, 2, 1};

// First black row of each plane of the sweep, then nbn, when the ordering
// numbers the black rows plane after plane (red-black); empty otherwise.
std::vector<int4> sweep_planes(const Sim& s) {
  const auto& mcg = s.mcg;
  const auto& mcs = s.mcs;
  if (mcs.idir < 1 || mcs.idir > 6 || mcg.nxyz <= 0 || mcs.mord.size() != mcg.nxyz) return {};
  const int axis = kPlaneAxis[mcs.idir];
  const int4 n3 = axis == 1 ? mcg.nx : axis == 2 ? mcg.ny : mcg.nz;
  if (n3 <= 0 || mcg.nxyz % n3 != 0) return {};
  const int4 cells = mcg.nxyz / n3;
  std::vector<int4> first;
  first.reserve(static_cast<std::size_t>(n3) + 1);
  int4 next = 0;
  for (int4 k = 0; k < n3; ++k) {
    int4 lo = mcs.nbn, hi = -1, count = 0;
    for (int4 p = k * cells + 1; p <= (k + 1) * cells; ++p) {
      const int4 b = mcs.mord(p) - mcs.nrn - 1;
      if (b < 0) continue;
      lo = std::min(lo, b);
      hi = std::max(hi, b);
      ++count;
    }
    if (count == 0) continue;
    if (lo != next || hi - lo + 1 != count) return {};
    first.push_back(lo);
    next = hi + 1;
  }
  if (next != mcs.nbn) return {};
  first.push_back(mcs.nbn);
  return first;
}

// The chunks of each plane of t and what each waits for; false when a row
// reaches further back than the two planes before its own.
bool plan_chunks(PackedTriangle& t) {
  const int4 planes = t.planes();
  allocate_or_stop(kPackedGroup,
                   [&] { t.chunk.assign(static_cast<std::size_t>(planes) + 1, 0); });
  for (int4 b = 0; b < planes; ++b)
    t.chunk[b + 1] = t.chunk[b] + (t.plane[b + 1] - t.plane[b] + kPlaneChunk - 1) / kPlaneChunk;
  allocate_or_stop(kPackedGroup,
                   [&] { t.wait.assign(2 * static_cast<std::size_t>(t.chunk[planes]), 0); });
  for (int4 b = 0; b < planes; ++b)
    for (int4 p = t.plane[b]; p < t.plane[b + 1]; ++p) {
      const int4 chunk = t.chunk[b] + (p - t.plane[b]) / kPlaneChunk;
      int4* const w = &t.wait[2 * static_cast<std::size_t>(chunk)];
      for (int4 e = t.start[p]; e < t.start[p + 1]; ++e) {
        const int4 q = t.position(t.col[e]);
        if (q >= t.plane[b]) continue;
        if (b >= 1 && q >= t.plane[b - 1]) {
          w[0] = std::max(w[0], q - t.plane[b - 1] + 1);
        } else if (b >= 2 && q >= t.plane[b - 2]) {
          w[1] = std::max(w[1], q - t.plane[b - 2] + 1);
        } else {
          return false;
        }
      }
    }
  return true;
}

// The triangle whose entries each row lists in list (cirl or cirh), its rows
// at positions in the order of its solve, cut at the planes of the sweep.
void plan_triangle(const Mcs& mcs, const Array2<int4>& list, bool upper,
                   const std::vector<int4>& planes, PackedTriangle& t) {
  const int4 nbn = mcs.nbn;
  std::int64_t entries = 0;
  for (int4 i = 1; i <= nbn; ++i) entries += list(1, i);
  if (entries > std::numeric_limits<int4>::max()) stop_allocation_failed(kPackedGroup);
  allocate_or_stop(kPackedGroup, [&] {
    t.start.resize(static_cast<std::size_t>(nbn) + 1);
    t.col.resize(static_cast<std::size_t>(entries));
    t.val.resize(static_cast<std::size_t>(entries));
    t.pivot.resize(upper ? static_cast<std::size_t>(nbn) : 0);
    t.plane.resize(planes.size());
  });
  t.upper = upper;
  t.rows = nbn;
  // The upper triangle's planes from the last one.
  const std::size_t np = planes.size();
  for (std::size_t b = 0; b < np; ++b) t.plane[b] = upper ? nbn - planes[np - 1 - b] : planes[b];

  t.start[0] = 0;
  for (int4 p = 0; p < nbn; ++p) {
    const int4 i = t.row(p) + 1;
    int4 e = t.start[p];
    for (int4 m = 2; m <= list(1, i) + 1; ++m) {
      const int4 c = mcs.cir(list(m, i), i) - 1;
      assert(t.position(c) < p);
      t.col[e++] = c;
    }
    t.start[p + 1] = e;
  }
  if (t.plane.empty() || !plan_chunks(t)) {
    t.plane.clear();
    t.chunk.clear();
    t.wait.clear();
  }
}

void pack_triangle(const Array2<int4>& list, const Array2<real8>& ra, PackedTriangle& t) {
  const int4 n = t.rows;
#pragma omp parallel for schedule(static) if (n >= kParallelRows)
  for (int4 p = 0; p < n; ++p) {
    const int4 i = t.row(p) + 1;
    int4 e = t.start[p];
    for (int4 m = 2; m <= list(1, i) + 1; ++m) t.val[e++] = ra(list(m, i), i);
    if (t.upper) t.pivot[p] = ra(10, i);
  }
}

}  // namespace

void plan_factors(const Sim& s, PackedFactors& f) {
  const std::vector<int4> planes = sweep_planes(s);
  plan_triangle(s.mcs, s.mcs.cirl, false, planes, f.lower);
  plan_triangle(s.mcs, s.mcs.cirh, true, planes, f.upper);
  f.planned = true;
}

void pack_factors(const Sim& s, const Array2<real8>& ra, PackedFactors& f) {
  pack_triangle(s.mcs.cirl, ra, f.lower);
  pack_triangle(s.mcs.cirh, ra, f.upper);
}

}  // namespace vorax
