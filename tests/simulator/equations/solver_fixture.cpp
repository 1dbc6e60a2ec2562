/*
 * Builds random 7-point systems and a simulator ready to solve them, and supplies dense reference
 * answers. make_system and dense_solution work in node order, while the simulator keeps red rows
 * before black ones, with mrno mapping a node to its row. make_solver_sim has to run before load,
 * because it fills mrno and allocates va and rhs; after a solve, solution_by_node maps rhs back to
 * node order. dense_reduced and by_positions lay out the black-cell matrix and its packed factors
 * as plain arrays.
 */
#include "tests/simulator/equations/solver_fixture.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <random>
#include <utility>

#include "common/grid/grid.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/solver_tables.h"
#include "simulator/model/unit.h"

namespace vorax::test {

namespace {

struct Ijk {
  int4 i, j, k;
};

// Offsets of the six directions of a 7-point row.
constexpr std::array<Ijk, 7> kDir = {{{0, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Offsets of the 19 positions of a reduced row, position 10 the diagonal.
constexpr std::array<Ijk, 20> kPos = {{{0, 0, 0},  {0, 0, -2}, {0, -1, -1}, {-1, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, -2, 0},
                                       {-1, -1, 0}, {1, -1, 0}, {-2, 0, 0},  {0, 0, 0},   {2, 0, 0},  {-1, 1, 0},
                                       {1, 1, 0},  {0, 2, 0},  {0, -1, 1},  {-1, 0, 1},  {1, 0, 1},  {0, 1, 1},
                                       {0, 0, 2}}};

Ijk cell_of(const Grid3& g, int4 n) {
  Ijk c{};
  mtoijk(n, c.i, c.j, c.k, g.nx, g.ny);
  return c;
}

bool inside(const Grid3& g, Ijk c) {
  return c.i >= 1 && c.i <= g.nx && c.j >= 1 && c.j <= g.ny && c.k >= 1 && c.k <= g.nz;
}

// Inverse of cell_of for cells inside the grid. In a 5x4x3 grid, cell (2, 3, 2) is node 2 + 5 * 2
// + 20 * 1 = 32.
int4 node(const Grid3& g, Ijk c) { return c.i + g.nx * (c.j - 1) + g.nx * g.ny * (c.k - 1); }

Ijk add(Ijk a, Ijk b) { return {a.i + b.i, a.j + b.j, a.k + b.k}; }

// The test's own ordering: red cells (odd i + j + k) in natural order, then
// black ones; every table built from cell geometry.
void natural_tables(Sim& s, const Grid3& g, int4 method) {
  auto& mcs = s.mcs;
  const int4 n = g.nxyz();
  int4 nrn = 0;
  for (int4 m = 1; m <= n; ++m) {
    const Ijk c = cell_of(g, m);
    if ((c.i + c.j + c.k) % 2 == 1) ++nrn;
  }
  mcs.nrn = nrn;
  mcs.nbn = n - nrn;
  int4 red = 0;
  // Black rows continue after the last red one, so nrn must be known before numbering starts. Four
  // cells in a line along i get rows 1, 3, 2, 4.
  int4 black = nrn;
  for (int4 m = 1; m <= n; ++m) {
    const Ijk c = cell_of(g, m);
    mcs.mrno(m) = (c.i + c.j + c.k) % 2 == 1 ? ++red : ++black;
  }
  for (int4 m = 1; m <= n; ++m) {
    const Ijk c = cell_of(g, m);
    for (int d = 1; d <= 6; ++d) {
      const Ijk t = add(c, kDir[d]);
      mcs.ci(d, mcs.mrno(m)) = inside(g, t) ? mcs.mrno(node(g, t)) : 0;
    }
  }
  std::vector<int4> node_of_row(n + 1);
  for (int4 m = 1; m <= n; ++m) node_of_row[mcs.mrno(m)] = m;
  if (method == 1) {
    mcs.ipenv(1) = 1;
    for (int4 ib = 1; ib <= mcs.nbn; ++ib) {
      const int4 b = nrn + ib;
      const Ijk c = cell_of(g, node_of_row[b]);
      // e is the lowest row coupled to b and starts at b, so a row with no earlier neighbour gets
      // width 0. The offsets in kPos keep the parity of i + j + k, so e stays among the black
      // rows. Four cells in a line give ipenv 1, 1, 2.
      int4 e = b;
      for (int q = 1; q <= 19; ++q) {
        const Ijk t = add(c, kPos[q]);
        if (inside(g, t)) e = std::min(e, mcs.mrno(node(g, t)));
      }
      mcs.ipenv(ib + 1) = mcs.ipenv(ib) + (b - e);
    }
    return;
  }
  for (int4 ib = 1; ib <= mcs.nbn; ++ib) {
    const Ijk c = cell_of(g, node_of_row[nrn + ib]);
    mcs.cirl(1, ib) = 0;
    mcs.cirh(1, ib) = 0;
    for (int q = 1; q <= 19; ++q) {
      const Ijk t = add(c, kPos[q]);
      const int4 col = inside(g, t) ? mcs.mrno(node(g, t)) - nrn : 0;
      mcs.cir(q, ib) = col;
      if (col == 0 || q == 10) continue;
      auto& list = col < ib ? mcs.cirl : mcs.cirh;
      // Entry 1 of each list is the count and the positions follow from entry 2. Positions 1 to 9
      // come before the diagonal in this order and 11 to 19 after it, so a list needs at most 1 +
      // 9 = 10 entries.
      const int4 k = ++list(1, ib);
      list(k + 1, ib) = q;
    }
  }
  for (int r = 1; r <= 19; ++r)
    for (int u = 1; u <= 19; ++u) {
      // mar1(r, u) is the position that leads from the cell at r to the cell at u, or 0 when none
      // of the 19 does. From 7 to 8 the step is (2, 0, 0), position 11; from 9 to 11 it is (4, 0,
      // 0), so 0.
      const Ijk want = {kPos[u].i - kPos[r].i, kPos[u].j - kPos[r].j, kPos[u].k - kPos[r].k};
      int4 v = 0;
      for (int q = 1; q <= 19; ++q)
        if (kPos[q].i == want.i && kPos[q].j == want.j && kPos[q].k == want.k) v = q;
      mcs.mar1(r, u) = v;
    }
}

}  // namespace

NodeSystem make_system(Grid3 g, const SystemSpec& spec) {
  const int4 n = g.nxyz();
  std::mt19937 rng(spec.seed);
  // This yields normal values; std::exp at each draw turns them log-normal.
  std::normal_distribution<real8> lognormal(0.0, 1.15);
  std::uniform_real_distribution<real8> unit(0.0, 1.0);
  std::uniform_real_distribution<real8> sym(-1.0, 1.0);
  auto active = [&](int4 m) { return spec.inactive.empty() || !spec.inactive[m - 1]; };

  NodeSystem sys;
  sys.g = g;
  sys.coef.allocate(7, n);
  sys.b.allocate(n);
  // Face values by the lower node of each face and its axis (d = 4, 5, 6).
  Array2<real8> cond, flow;
  cond.allocate(6, n);
  flow.allocate(6, n);
  for (int4 m = 1; m <= n; ++m) {
    const Ijk c = cell_of(g, m);
    for (int d = 4; d <= 6; ++d) {
      const Ijk t = add(c, kDir[d]);
      // Both values are drawn before the face is tested, so switching cells off does not shift the
      // stream and the remaining faces keep their values.
      const real8 t0 = std::exp(lognormal(rng));
      const real8 q0 = sym(rng) * std::exp(lognormal(rng));
      if (!inside(g, t) || !active(m) || !active(node(g, t))) continue;
      real8 scale = 1;
      if (spec.cylindrical) scale = d == 4 ? real8(c.i) : (c.i - 0.5) * (c.i - 0.5);
      cond(d, m) = t0 * scale;
      flow(d, m) = q0 * scale;
    }
  }
  for (int4 m = 1; m <= n; ++m) {
    const Ijk c = cell_of(g, m);
    const real8 storage = (0.05 + 0.1 * unit(rng)) * (spec.cylindrical ? (c.i - 0.5) * (c.i - 0.5) : 1.0);
    const real8 rhs = sym(rng) * spec.rhs_scale;
    if (!active(m)) {
      sys.coef(7, m) = 1;
      continue;
    }
    real8 diag = 0;
    for (int d = 1; d <= 6; ++d) {
      const Ijk t = add(c, kDir[d]);
      if (!inside(g, t)) continue;
      const int4 mt = node(g, t);
      // The face's conductance and its flow from m toward mt.
      const real8 tf = d >= 4 ? cond(d, m) : cond(7 - d, mt);
      const real8 qf = d >= 4 ? flow(d, m) : -flow(7 - d, mt);
      real8 off = 0;
      switch (spec.kind) {
        case Kind::Symmetric:
          off = -tf;
          diag += tf;
          break;
        case Kind::Upstream:
          // Advective form: each inflow face couples to its upstream cell.
          off = -tf - (qf < 0 ? -qf : 0);
          diag += tf + (qf < 0 ? -qf : 0);
          break;
        case Kind::Random:
          // Each side of the face draws its own factor, so the two couplings differ and may be
          // positive; adding the magnitude to diag keeps the row dominant.
          if (tf != 0) off = sym(rng) * tf;
          diag += std::abs(off);
          break;
      }
      sys.coef(d, m) = off;
    }
    // storage is positive, so the diagonal exceeds the sum of the other magnitudes in the row and
    // the system has exactly one solution.
    sys.coef(7, m) = diag + storage;
    sys.b(m) = rhs;
  }
  return sys;
}

std::vector<real8> dense_solution(const NodeSystem& sys) {
  const Grid3& g = sys.g;
  const int4 n = g.nxyz();
  std::vector<real8> a(static_cast<std::size_t>(n) * n, 0.0);
  std::vector<real8> x(n);
  auto at = [&](int4 r, int4 c) -> real8& { return a[static_cast<std::size_t>(r) * n + c]; };
  for (int4 m = 1; m <= n; ++m) {
    const Ijk c = cell_of(g, m);
    at(m - 1, m - 1) = sys.coef(7, m);
    for (int d = 1; d <= 6; ++d) {
      const Ijk t = add(c, kDir[d]);
      if (inside(g, t)) at(m - 1, node(g, t) - 1) = sys.coef(d, m);
    }
    x[m - 1] = sys.b(m);
  }
  for (int4 p = 0; p < n; ++p) {
    int4 piv = p;
    for (int4 r = p + 1; r < n; ++r)
      if (std::abs(at(r, p)) > std::abs(at(piv, p))) piv = r;
    if (piv != p) {
      for (int4 c = 0; c < n; ++c) std::swap(at(p, c), at(piv, c));
      std::swap(x[p], x[piv]);
    }
    for (int4 r = p + 1; r < n; ++r) {
      const real8 f = at(r, p) / at(p, p);
      if (f == 0) continue;
      for (int4 c = p; c < n; ++c) at(r, c) -= f * at(p, c);
      x[r] -= f * x[p];
    }
  }
  for (int4 p = n - 1; p >= 0; --p) {
    real8 v = x[p];
    for (int4 c = p + 1; c < n; ++c) v -= at(p, c) * x[c];
    x[p] = v / at(p, p);
  }
  return x;
}

std::unique_ptr<TestSim> make_solver_sim(const SolverSetup& setup) {
  auto t = std::make_unique<TestSim>();
  Sim& s = t->s;
  auto& mcg = s.mcg;
  auto& mcs = s.mcs;
  const Grid3& g = setup.g;
  mcg.nx = g.nx;
  mcg.ny = g.ny;
  mcg.nz = g.nz;
  mcg.nxy = g.nx * g.ny;
  mcg.nxyz = g.nxyz();
  mcg.nxyzh = (mcg.nxyz + mcg.nxyz % 2) / 2;
  const int4 n = mcg.nxyz;
  mcs.ind.allocate(n);
  mcs.mrno.allocate(n);
  mcs.mord.allocate(n);
  mcs.ci.allocate(6, n);
  mcs.cir.allocate(19, mcg.nxyzh);
  mcs.cirh.allocate(10, mcg.nxyzh);
  mcs.cirl.allocate(10, mcg.nxyzh);
  if (setup.method == 1) {
    mcs.ip1.allocate(mcg.nxyzh);
    mcs.ip1r.allocate(mcg.nxyzh);
    mcs.ipenv.allocate(mcg.nxyzh + 2);
  }
  mcs.idir = setup.idir;
  // The ordering reads the grid sizes and fills tables allocated above. It has to come before the
  // work arrays, whose lengths depend on nrn, nbn and ipenv.
  if (setup.ordering == Ordering::Reordr)
    reordr(s, setup.method);
  else
    natural_tables(s, g, setup.method);

  mcs.nsdr = setup.nsdr;
  mcs.milu = setup.milu;
  mcs.epsslv = setup.epsslv;
  mcs.maxit2 = setup.maxit2;
  s.mcc.slmeth = setup.method;
  s.mcc.prislm = 0;
  // As init2 plans them after the orderings.
  if (setup.method != 1) plan_factors(s, s.mcs2.packed);

  s.mcm.va.allocate(7, n);
  s.mcm.rhs.allocate(n);
  auto& w = s.mcs2;
  const int4 nrn = mcs.nrn;
  const int4 nbn = mcs.nbn;
  if (setup.method == 1) {
    w.diagra.allocate(nbn);
    w.envlra.allocate(mcs.ipenv(nbn + 1));
    w.envura.allocate(mcs.ipenv(nbn + 1));
  } else {
    w.ap.allocate({1, nrn}, {0, setup.nsdr});
    w.bbp.allocate({1, nbn}, {0, setup.nsdr});
    w.rr.allocate(nrn);
    w.sss.allocate(nbn);
    w.xx.allocate(n);
    w.ww.allocate(nrn);
    w.zz.allocate(nbn);
    w.sumfil.allocate(nbn);
  }
  s.io.open_memory(Unit::Out);
  s.io.open_memory(Unit::Clog);
  return t;
}

// Only rows move; entry d keeps its direction, in step with ci(d, r). A direct solve overwrites
// rhs and divides red rows of va, so load again before solving the same system once more.
void load(Sim& s, const NodeSystem& sys) {
  const int4 n = sys.g.nxyz();
  for (int4 m = 1; m <= n; ++m) {
    const int4 r = s.mcs.mrno(m);
    for (int d = 1; d <= 7; ++d) s.mcm.va(d, r) = sys.coef(d, m);
    s.mcm.rhs(r) = sys.b(m);
  }
}

std::vector<real8> solution_by_node(const Sim& s) {
  std::vector<real8> x(s.mcg.nxyz);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) x[m - 1] = s.mcm.rhs(s.mcs.mrno(m));
  return x;
}

real8 relative_error(const std::vector<real8>& x, const std::vector<real8>& y) {
  assert(x.size() == y.size());
  real8 err = 0;
  real8 big = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    err = std::max(err, std::abs(x[i] - y[i]));
    big = std::max(big, std::abs(y[i]));
  }
  // An all-zero reference leaves the absolute error, which avoids a division by zero.
  return big > 0 ? err / big : err;
}

std::vector<real8> dense_reduced(const Sim& s, const NodeSystem& sys) {
  const Grid3& g = sys.g;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;
  std::vector<real8> r(static_cast<std::size_t>(nbn) * nbn, 0.0);
  auto at = [&](int4 row, int4 col) -> real8& { return r[static_cast<std::size_t>(row - 1) * nbn + (col - 1)]; };
  for (int4 m = 1; m <= g.nxyz(); ++m) {
    const int4 row = s.mcs.mrno(m);
    if (row > nrn) at(row - nrn, row - nrn) += sys.coef(7, m);
  }
  // Red cell m couples its neighbours t1 and t2 by -a(t1, m) a(m, t2) / a(m, m).
  for (int4 m = 1; m <= g.nxyz(); ++m) {
    if (s.mcs.mrno(m) > nrn) continue;
    const Ijk c = cell_of(g, m);
    for (int d1 = 1; d1 <= 6; ++d1) {
      const Ijk c1 = add(c, kDir[d1]);
      if (!inside(g, c1)) continue;
      const int4 t1 = node(g, c1);
      const real8 a1 = sys.coef(7 - d1, t1);  // t1's coupling back toward m
      for (int d2 = 1; d2 <= 6; ++d2) {
        const Ijk c2 = add(c, kDir[d2]);
        if (!inside(g, c2)) continue;
        const int4 t2 = node(g, c2);
        // When t1 and t2 are the same cell the term lands on the diagonal. The values come from
        // sys rather than va, whose red rows a solve may already have divided.
        at(s.mcs.mrno(t1) - nrn, s.mcs.mrno(t2) - nrn) -= a1 * sys.coef(d2, m) / sys.coef(7, m);
      }
    }
  }
  return r;
}

Array2<real8> by_positions(const PackedFactors& f) {
  const PackedTriangle& lo = f.lower;
  const PackedTriangle& up = f.upper;
  Array2<real8> ra;
  ra.allocate(19, lo.rows);
  ra.fill(0);
  for (int4 t = 0; t < lo.rows; ++t)
    for (int4 e = lo.start[t]; e < lo.start[t + 1]; ++e) ra(lo.q[e], t + 1) = lo.val[e];
  for (int4 p = 0; p < up.rows; ++p) {
    // Upper rows are stored in an order of their own, so row(p) gives the row to fill, while lower
    // entries follow the row number directly. Positions with no stored entry keep the 0 from fill.
    const int4 i = up.row(p) + 1;
    ra(10, i) = up.pivot[p];
    for (int4 e = up.start[p]; e < up.start[p + 1]; ++e) ra(up.q[e], i) = up.val[e];
  }
  return ra;
}

}  // namespace vorax::test
