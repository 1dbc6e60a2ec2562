// reordr: the row orderings of the D4, red-black and D4 zig-zag solvers and their index tables.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/sim.h"
#include "simulator/model/solver_tables.h"

namespace vorax {

namespace {

struct Extents {
  int4 n1 = 0, n2 = 0, n3 = 0;
};

// Sweep coordinates (i1, i2, i3) of cell (i, j, k) under direction idir.
std::array<int4, 3> sweep_coords(int4 idir, int4 i, int4 j, int4 k) {
  switch (idir) {
    case 1: return {i, j, k};
    case 2: return {i, k, j};
    case 3: return {j, i, k};
    case 4: return {j, k, i};
    case 5: return {k, i, j};
    default: return {k, j, i};
  }
}

Extents sweep_extents(int4 idir, int4 nx, int4 ny, int4 nz) {
  const auto e = sweep_coords(idir, nx, ny, nz);
  return {e[0], e[1], e[2]};
}

// Longest axis first, shortest last.
int4 choose_idir(int4 nx, int4 ny, int4 nz) {
  if (nz <= nx && nz <= ny) return nx < ny ? 3 : 1;
  if (ny <= nx && ny <= nz) return nz < nx ? 2 : 5;
  return nz < ny ? 4 : 6;
}

int4 sweep_position(const Extents& g, int4 i1, int4 i2, int4 i3) {
  return i1 + g.n1 * (i2 - 1) + g.n1 * g.n2 * (i3 - 1);
}

// Diagonal planes s = i1 + i2 + i3, odd planes (red) first, then even ones.
void d4ord(Mcs& mcs, const Extents& g) {
  const int4 smax = g.n1 + g.n2 + g.n3;
  int4 row = 0;
  for (int4 first : {3, 4}) {
    for (int4 s = first; s <= smax; s += 2) {
      for (int4 i3 = std::min(s - 2, g.n3); i3 >= 1; --i3) {
        int4 i2 = std::min(s - i3 - 1, g.n2);
        int4 i1 = s - i3 - i2;
        if (i1 > g.n1) break;
        for (; i2 >= 1 && i1 <= g.n1; --i2, ++i1) mcs.mord(sweep_position(g, i1, i2, i3)) = ++row;
      }
    }
    if (first == 3) mcs.nrn = row;
  }
  mcs.nd4n = row;
  mcs.nbn = row - mcs.nrn;
}

// The same planes, each line travelled in one of six directions that zig-zag
// from line to line. Axes are 0, 1, 2 for i1, i2, i3.
void d4zord(Mcs& mcs, const Extents& g) {
  struct Direction {
    int outer, down, up;
  };
  static constexpr std::array<Direction, 7> kDirections = {{
      {0, 0, 0},  // unused
      {2, 1, 0}, {2, 0, 1}, {1, 0, 2}, {1, 2, 0}, {0, 1, 2}, {0, 2, 1},
  }};
  static constexpr std::array<int, 7> kReversal = {0, 2, 1, 4, 3, 6, 5};
  static constexpr std::array<int, 3> kPlaneStart = {1, 3, 6};

  const std::array<int4, 3> n = {g.n1, g.n2, g.n3};
  const int4 smax = g.n1 + g.n2 + g.n3;
  int4 row = 0;
  for (int4 first : {3, 4}) {
    int plane = 0;
    for (int4 s = first; s <= smax; s += 2, ++plane) {
      int dir = kPlaneStart[plane % 3];
      const int outer = kDirections[dir].outer;  // the reversal keeps it
      for (int4 o = std::min(s - 2, n[outer]); o >= 1; --o) {
        const Direction& d = kDirections[dir];
        std::array<int4, 3> c{};
        c[d.outer] = o;
        c[d.down] = std::min(s - o - 1, n[d.down]);
        c[d.up] = s - o - c[d.down];
        if (c[d.up] > n[d.up]) break;
        for (; c[d.down] >= 1 && c[d.up] <= n[d.up]; --c[d.down], ++c[d.up])
          mcs.mord(sweep_position(g, c[0], c[1], c[2])) = ++row;
        dir = kReversal[dir];
      }
    }
    if (first == 3) mcs.nrn = row;
  }
  mcs.nd4n = row;
  mcs.nbn = row - mcs.nrn;
}

// Red cells (odd i1 + i2 + i3) take the odd half of the sweep, black cells
// the even half, each pair 2q - 1, 2q sharing its number q.
void rbord(Mcs& mcs, const Extents& g) {
  const int4 n = g.n1 * g.n2 * g.n3;
  mcs.nrn = (n + 1) / 2;
  mcs.nbn = n - mcs.nrn;
  for (int4 i3 = 1; i3 <= g.n3; ++i3)
    for (int4 i2 = 1; i2 <= g.n2; ++i2)
      for (int4 i1 = 1; i1 <= g.n1; ++i1) {
        const int4 p = sweep_position(g, i1, i2, i3);
        const int4 half = (p + 1) / 2;
        mcs.mord(p) = (i1 + i2 + i3) % 2 == 1 ? half : half + mcs.nrn;
      }
}

void ldind(Mcs& mcs, const Mcg& mcg, int4 idir, const Extents& g) {
  for (int4 k = 1; k <= mcg.nz; ++k)
    for (int4 j = 1; j <= mcg.ny; ++j)
      for (int4 i = 1; i <= mcg.nx; ++i) {
        const auto c = sweep_coords(idir, i, j, k);
        mcs.ind(sweep_position(g, c[0], c[1], c[2])) = mcg.cellno(i, j, k);
      }
}

// Rows of the neighbours k-1, j-1, i-1, i+1, j+1, k+1 of every row.
void ldci(Mcs& mcs, const Mcg& mcg) {
  for (int4 k = 1; k <= mcg.nz; ++k)
    for (int4 j = 1; j <= mcg.ny; ++j)
      for (int4 i = 1; i <= mcg.nx; ++i) {
        const int4 n = mcg.cellno(i, j, k);
        const int4 r = mcs.mrno(n);
        mcs.ci(1, r) = k > 1 ? mcs.mrno(n - mcg.nxy) : 0;
        mcs.ci(2, r) = j > 1 ? mcs.mrno(n - mcg.nx) : 0;
        mcs.ci(3, r) = i > 1 ? mcs.mrno(n - 1) : 0;
        mcs.ci(4, r) = i < mcg.nx ? mcs.mrno(n + 1) : 0;
        mcs.ci(5, r) = j < mcg.ny ? mcs.mrno(n + mcg.nx) : 0;
        mcs.ci(6, r) = k < mcg.nz ? mcs.mrno(n + mcg.nxy) : 0;
      }
}

// Row ib of the reduced matrix reaches back to the lowest black row that
// shares a red neighbour with it; the envelope holds every column from there.
void ldipen(Mcs& mcs) {
  std::int64_t next = 1;
  mcs.ipenv(1) = 1;
  for (int4 ib = 1; ib <= mcs.nbn; ++ib) {
    const int4 b = mcs.nrn + ib;
    int4 e = b;
    for (int d = 1; d <= 6; ++d) {
      const int4 f = mcs.ci(d, b);
      if (f <= 0) continue;
      for (int d2 = 1; d2 <= 6; ++d2) {
        const int4 g = mcs.ci(d2, f);
        if (g > 0) e = std::min(e, g);
      }
    }
    next += b - e;
    // Envelope arrays are sized by ipenv(nbn + 1), a 32-bit count; a larger
    // envelope cannot be stored, so it stops the run as the allocation that
    // would have held it.
    if (next > std::numeric_limits<int4>::max())
      stop_allocation_failed(array_group(ArrayGroup::DirectMatrix).new_run);
    mcs.ipenv(ib + 1) = static_cast<int4>(next);
  }
}

// The two steps from a black cell to the column of each of the 19 positions:
// the direction to the red neighbour, then that red cell's direction.
struct Path {
  int first, second;
};
constexpr std::array<Path, 20> kPaths = {{
    {0, 0},                                                  // unused
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},                  // 1..5
    {2, 2}, {2, 3}, {2, 4},                                  // 6..8
    {3, 3},                                                  // 9
    {0, 0},                                                  // 10: the diagonal
    {4, 4},                                                  // 11
    {5, 3}, {5, 4}, {5, 5},                                  // 12..14
    {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6},                  // 15..19
}};

}  // namespace

void ldcir(Mcs& mcs) {
  for (int4 ib = 1; ib <= mcs.nbn; ++ib) {
    const int4 b = mcs.nrn + ib;
    mcs.cirl(1, ib) = 0;
    mcs.cirh(1, ib) = 0;
    for (int q = 1; q <= 19; ++q) {
      if (q == 10) {
        mcs.cir(10, ib) = ib;
        continue;
      }
      const int4 f = mcs.ci(kPaths[q].first, b);
      const int4 g = f > 0 ? mcs.ci(kPaths[q].second, f) : 0;
      const int4 c = g > 0 ? g - mcs.nrn : 0;
      mcs.cir(q, ib) = c;
      if (c == 0) continue;
      auto& list = c < ib ? mcs.cirl : mcs.cirh;
      const int4 m = ++list(1, ib);
      assert(m <= 9);
      list(m + 1, ib) = q;
    }
  }
}

namespace {

// Offsets (di, dj, dk) of the 19 positions of a reduced row.
constexpr std::array<std::array<int, 3>, 20> kOffsets = {{
    {0, 0, 0},  // unused
    {0, 0, -2}, {0, -1, -1}, {-1, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, -2, 0}, {-1, -1, 0},
    {1, -1, 0}, {-2, 0, 0},  {0, 0, 0},   {2, 0, 0},  {-1, 1, 0}, {1, 1, 0},  {0, 2, 0},
    {0, -1, 1}, {-1, 0, 1},  {1, 0, 1},   {0, 1, 1},  {0, 0, 2},
}};

void ldmar1(Mcs& mcs) {
  for (int r = 1; r <= 19; ++r)
    for (int u = 1; u <= 19; ++u) {
      const std::array<int, 3> want = {kOffsets[u][0] - kOffsets[r][0], kOffsets[u][1] - kOffsets[r][1],
                                       kOffsets[u][2] - kOffsets[r][2]};
      int4 v = 0;
      for (int q = 1; q <= 19; ++q)
        if (kOffsets[q] == want) v = q;
      mcs.mar1(r, u) = v;
    }
}

}  // namespace

void reordr(Sim& s, int4 slmeth) {
  auto& mcs = s.mcs;
  const auto& mcg = s.mcg;
  if (slmeth != 1 && slmeth != 3 && slmeth != 5)
    throw std::invalid_argument("reordr: solution method " + std::to_string(slmeth) + " has no ordering");
  if (slmeth == 1) mcs.idir = choose_idir(mcg.nx, mcg.ny, mcg.nz);
  // The input checks keep other values away from here.
  if (mcs.idir < 1 || mcs.idir > 6)
    throw std::invalid_argument("reordr: sweep direction " + std::to_string(mcs.idir) + " outside 1..6");

  const Extents g = sweep_extents(mcs.idir, mcg.nx, mcg.ny, mcg.nz);
  if (slmeth == 1)
    d4ord(mcs, g);
  else if (slmeth == 3)
    rbord(mcs, g);
  else
    d4zord(mcs, g);
  ldind(mcs, mcg, mcs.idir, g);
  for (int4 p = 1; p <= mcg.nxyz; ++p) mcs.mrno(mcs.ind(p)) = mcs.mord(p);
  ldci(mcs, mcg);
  if (slmeth == 1) {
    ldipen(mcs);
  } else {
    ldcir(mcs);
    ldmar1(mcs);
  }
}

}  // namespace vorax
