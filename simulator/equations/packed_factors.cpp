// plan_factors: order, planes, columns and 19-point positions of the triangles of the incomplete factors.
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

// The chunks of each plane of t and what each waits for, position holding
// the position of each row (empty: the row's own number); false when a row
// reaches further back than the two planes before its own.
bool plan_chunks(PackedTriangle& t, const std::vector<int4>& position) {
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
        const int4 q = position.empty() ? t.col[e] : position[t.col[e]];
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

// The columns (from 0) of row i (from 0) that list holds, in its order, to f.
template <class F>
void for_columns(const Mcs& mcs, const Array2<int4>& list, int4 i, F&& f) {
  for (int4 m = 2; m <= list(1, i + 1) + 1; ++m) f(mcs.cir(list(m, i + 1), i + 1) - 1);
}

// The rows of the positions lo..hi-1 of the upper triangle whose entries
// list (cirh) holds into order. In the order of the sweep, from the last
// row, the row at position p is nbn - 1 - p and reads only rows at earlier
// positions. A chain of positions each of whose rows reads the row just
// before it (a sweep line) goes to stream c mod streams, c counting the
// chains; then, position by position, the next row of the stream whose
// rows it reads are all placed and were placed longest ago (on a tie the
// stream after the last one taken). The earliest row not placed in the
// sweep is always one that can be, so every row gets a position after all
// those it reads. position: the new position of each row placed (-1: not
// yet).
void interleave(const Mcs& mcs, const Array2<int4>& list, int4 lo, int4 hi, int streams,
                std::vector<int4>& order, std::vector<int4>& position) {
  const int4 nbn = mcs.nbn;
  std::vector<std::vector<int4>> stream(static_cast<std::size_t>(streams));
  int4 chains = -1;
  for (int4 p = lo; p < hi; ++p) {
    bool chained = false;
    if (p > lo) for_columns(mcs, list, nbn - 1 - p, [&](int4 c) { chained = chained || c == nbn - p; });
    if (!chained) ++chains;
    stream[static_cast<std::size_t>(chains % streams)].push_back(nbn - 1 - p);
  }
  std::vector<std::size_t> next(static_cast<std::size_t>(streams), 0);
  int last = streams - 1;
  for (int4 n = lo; n < hi; ++n) {
    int take = -1;
    int4 latest = 0;
    for (int k = 1; k <= streams; ++k) {
      const int m = (last + k) % streams;
      const std::vector<int4>& rows = stream[m];
      if (next[m] == rows.size()) continue;
      int4 reach = -1;
      bool ready = true;
      for_columns(mcs, list, rows[next[m]], [&](int4 c) {
        ready = ready && position[c] >= 0;
        reach = std::max(reach, position[c]);
      });
      if (ready && (take < 0 || reach < latest)) {
        take = m;
        latest = reach;
      }
    }
    assert(take >= 0);
    const int4 i = stream[take][next[take]++];
    order[n] = i;
    position[i] = n;
    last = take;
  }
}

// The triangle whose entries each row lists in list (cirl or cirh), its rows
// at positions in the order of its solve, cut at the planes of the sweep;
// the upper one's positions interleaved in upper_streams streams. Its values
// are allocated last, after the planning's scratch is gone.
void plan_triangle(const Mcs& mcs, const Array2<int4>& list, bool upper, int upper_streams,
                   const std::vector<int4>& planes, PackedTriangle& t) {
  const int4 nbn = mcs.nbn;
  std::int64_t entries = 0;
  for (int4 i = 1; i <= nbn; ++i) entries += list(1, i);
  if (entries > std::numeric_limits<int4>::max()) stop_allocation_failed(kPackedGroup);
  allocate_or_stop(kPackedGroup, [&] {
    t.start.resize(static_cast<std::size_t>(nbn) + 1);
    t.col.resize(static_cast<std::size_t>(entries));
    t.q.resize(static_cast<std::size_t>(entries));
    t.plane.resize(planes.size());
    t.order.resize(upper ? static_cast<std::size_t>(nbn) : 0);
    t.at.assign(upper ? static_cast<std::size_t>(nbn) : 0, -1);
  });
  t.upper = upper;
  t.rows = nbn;
  // The upper triangle's planes from the last one.
  const std::size_t np = planes.size();
  for (std::size_t b = 0; b < np; ++b) t.plane[b] = upper ? nbn - planes[np - 1 - b] : planes[b];
  if (upper) {
    const int4 cuts = np == 0 ? 1 : static_cast<int4>(np) - 1;
    for (int4 b = 0; b < cuts; ++b)
      interleave(mcs, list, np == 0 ? 0 : t.plane[b], np == 0 ? nbn : t.plane[b + 1], std::max(upper_streams, 1),
                 t.order, t.at);
  }

  t.start[0] = 0;
  for (int4 p = 0; p < nbn; ++p) {
    const int4 i = t.row(p) + 1;
    int4 e = t.start[p];
    for (int4 m = 2; m <= list(1, i) + 1; ++m) {
      const int4 q = list(m, i);
      const int4 c = mcs.cir(q, i) - 1;
      assert(t.position(c) < p);
      assert(m == 2 || q > t.q[e - 1]);
      t.col[e] = c;
      t.q[e++] = static_cast<std::uint8_t>(q);
    }
    t.start[p + 1] = e;
  }
  if (t.plane.empty() || !plan_chunks(t, t.at)) {
    t.plane.clear();
    t.chunk.clear();
    t.wait.clear();
  }
  allocate_or_stop(kPackedGroup, [&] {
    t.val.resize(static_cast<std::size_t>(entries));
    t.pivot.resize(upper ? static_cast<std::size_t>(nbn) : 0);
  });
}

}  // namespace

void plan_factors(const Sim& s, PackedFactors& f, int upper_streams) {
  const std::vector<int4> planes = sweep_planes(s);
  plan_triangle(s.mcs, s.mcs.cirl, false, 1, planes, f.lower);
  plan_triangle(s.mcs, s.mcs.cirh, true, upper_streams, planes, f.upper);
  f.planned = true;
}

}  // namespace vorax
