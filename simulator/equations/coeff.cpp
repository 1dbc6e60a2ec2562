// coeff: fluid conductances, mass flows and velocities of the faces; dispersive conductances.
#include <cmath>
#include <cstdint>

#include "common/grid/grid.h"
#include "simulator/equations/assembly.h"
#include "simulator/equations/equations.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

constexpr real8 kPi = 3.1415926535898;

// A degenerate face (zero area, spacing or viscosity) carries nothing.
real8 over(real8 num, real8 den) { return den != 0 ? num / den : 0; }

bool wet(const Sim& s, int4 m) { return s.mcb.ibc(m) != -1 && s.mcv.frac(m) > 0; }
bool full(const Sim& s, int4 m) { return s.mcb.ibc(m) != -1 && s.mcv.frac(m) >= 1; }

// Zeroes a, the threads sharing its elements.
void clear(Array1<real8>& a) {
  real8* const v = a.data();
  const std::int64_t n = a.size();
#pragma omp parallel for schedule(static) if (n >= kParallelCells)
  for (std::int64_t i = 0; i < n; ++i) v[i] = 0;
}

void clear_fluid(Sim& s) {
  for (Array1<real8>* a : {&s.mcp.tfx, &s.mcp.tfy, &s.mcp.tfz, &s.mcv.sxx, &s.mcv.syy, &s.mcv.szz, &s.mcv.vxx,
                           &s.mcv.vyy, &s.mcv.vzz}) {
    clear(*a);
  }
}

void clear_dispersive(Sim& s) {
  auto& mcp = s.mcp;
  if (s.mcc.heat) {
    for (Array1<real8>* a : {&mcp.thx, &mcp.thy, &mcp.thz, &mcp.thxy, &mcp.thxz, &mcp.thyx, &mcp.thyz, &mcp.thzx,
                             &mcp.thzy}) {
      clear(*a);
    }
  }
  if (s.mcc.solute) {
    for (Array1<real8>* a : {&mcp.tsx, &mcp.tsy, &mcp.tsz, &mcp.tsxy, &mcp.tsxz, &mcp.tsyx, &mcp.tsyz, &mcp.tszx,
                             &mcp.tszy}) {
      clear(*a);
    }
  }
}

// What the fluid connections read and write, as views held by each thread,
// so that the arrays' members stay at hand across the stores.
struct FluidArrays {
  explicit FluidArrays(Sim& s)
      : ibc(s.mcb.ibc.view()), frac(s.mcv.frac.view()), den(s.mcv.den.view()), vis(s.mcv.vis.view()),
        p(s.mcv.p.view()), x(s.mcn.x.view()), y(s.mcn.y.view()), z(s.mcn.z.view()), rm(s.mcn.rm.view()),
        tx(s.mcp.tx.view()), ty(s.mcp.ty.view()), tz(s.mcp.tz.view()), arx(s.mcg.arx.view()),
        ary(s.mcg.ary.view()), arz(s.mcg.arz.view()), tfx(s.mcp.tfx.view()), tfy(s.mcp.tfy.view()),
        tfz(s.mcp.tfz.view()), sxx(s.mcv.sxx.view()), syy(s.mcv.syy.view()), szz(s.mcv.szz.view()),
        vxx(s.mcv.vxx.view()), vyy(s.mcv.vyy.view()), vzz(s.mcv.vzz.view()), gx(s.mcp.gx), gy(s.mcp.gy),
        gz(s.mcp.gz), nx(s.mcg.nx), nxy(s.mcg.nxy), cylind(s.mcc.cylind), fresur(s.mcb.fresur) {}
  ArrayView<const int4, 1> ibc;
  ArrayView<const real8, 1> frac, den, vis, p, x, y, z, rm, tx, ty, tz, arx, ary, arz;
  ArrayView<real8, 1> tfx, tfy, tfz, sxx, syy, szz, vxx, vyy, vzz;
  real8 gx, gy, gz;
  int4 nx, nxy;
  bool cylind, fresur;
};

bool wet(const FluidArrays& f, int4 m) { return f.ibc(m) != -1 && f.frac(m) > 0; }
bool full(const FluidArrays& f, int4 m) { return f.ibc(m) != -1 && f.frac(m) >= 1; }

// With Cover, a connection that does not exist gets zeros in place of those
// that clearing the arrays first would leave: one zone over the whole grid
// then writes every element itself.
template <bool Cover>
void no_connection(const ArrayView<real8, 1>& tf, const ArrayView<real8, 1>& s, const ArrayView<real8, 1>& v,
                   int4 m) {
  if constexpr (Cover) {
    tf(m) = 0;
    s(m) = 0;
    v(m) = 0;
  }
}

// Connection from node m at (i, j, k) to m + 1; on an r-z grid the face
// lies at the cell boundary rm(i), so the mean leans toward the nearer node.
template <bool Cover>
void x_connection(const FluidArrays& f, int4 i, int4 m) {
  const int4 n = m + 1;
  if (!wet(f, m) || !wet(f, n)) return no_connection<Cover>(f.tfx, f.sxx, f.vxx, m);
  const real8 dx = f.x(i + 1) - f.x(i);
  const real8 w = f.cylind ? over(f.rm(i) - f.x(i), dx) : 0.5;
  const real8 rho = (1 - w) * f.den(m) + w * f.den(n);
  const real8 mu = (1 - w) * f.vis(m) + w * f.vis(n);
  const real8 sf = f.fresur ? (1 - w) * f.frac(m) + w * f.frac(n) : 1.0;
  auto& tf = f.tfx(m);
  tf = over(f.tx(m) * rho * sf, mu);
  f.sxx(m) = -tf * (f.gx * rho * dx + f.p(n) - f.p(m));
  f.vxx(m) = over(f.sxx(m), f.arx(m) * rho * sf);
}

// Both nodes must be active and wet, as for x: flow into a dry node would
// leave the balance.
template <bool Cover>
void y_connection(const FluidArrays& f, int4 j, int4 m) {
  const int4 n = m + f.nx;
  if (!wet(f, m) || !wet(f, n)) return no_connection<Cover>(f.tfy, f.syy, f.vyy, m);
  const real8 dy = f.y(j + 1) - f.y(j);
  const real8 rho = 0.5 * (f.den(m) + f.den(n));
  const real8 mu = 0.5 * (f.vis(m) + f.vis(n));
  const real8 sf = f.fresur ? 0.5 * (f.frac(m) + f.frac(n)) : 1.0;
  auto& tf = f.tfy(m);
  tf = over(f.ty(m) * rho * sf, mu);
  f.syy(m) = -tf * (f.p(n) - f.p(m) + f.gy * rho * dy);
  f.vyy(m) = over(f.syy(m), f.ary(m) * rho * sf);
}

// Vertical flow needs the lower node full; the face has no saturation factor.
template <bool Cover>
void z_connection(const FluidArrays& f, int4 k, int4 m) {
  const int4 n = m + f.nxy;
  if (!full(f, m) || !wet(f, n)) return no_connection<Cover>(f.tfz, f.szz, f.vzz, m);
  const real8 dz = f.z(k + 1) - f.z(k);
  const real8 rho = 0.5 * (f.den(m) + f.den(n));
  const real8 mu = 0.5 * (f.vis(m) + f.vis(n));
  auto& tf = f.tfz(m);
  tf = over(f.tz(m) * rho, mu);
  f.szz(m) = -tf * (f.p(n) - f.p(m) + f.gz * rho * dz);
  f.vzz(m) = over(f.szz(m), f.arz(m) * rho);
}

// The connections of the zone's nodes: each node writes only its own, so the
// threads share the rows of nodes.
template <bool Cover>
void zone_connections(Sim& s, int4 iz) {
  const auto& mcg = s.mcg;
  const std::int64_t cells = std::int64_t{mcg.k2z(iz) - mcg.k1z(iz) + 1} * (mcg.j2z(iz) - mcg.j1z(iz) + 1) *
                             (mcg.i2z(iz) - mcg.i1z(iz) + 1);
  const int4 i1 = mcg.i1z(iz);
  const int4 i2 = mcg.i2z(iz);
  const int4 j1 = mcg.j1z(iz);
  const int4 j2 = mcg.j2z(iz);
  const int4 k1 = mcg.k1z(iz);
  const int4 k2 = mcg.k2z(iz);
#pragma omp parallel if (cells >= kParallelCells)
  {
    const FluidArrays f(s);
#pragma omp for collapse(2) schedule(static)
    for (int4 k = k1; k <= k2; ++k) {
      for (int4 j = j1; j <= j2; ++j) {
        // A row's x, y and z connections in turn: each pass keeps fewer
        // arrays in flight, and finds the row's shared ones in the cache.
        const int4 row = cellno(i1, j, k, f.nx, f.nxy) - i1;
        for (int4 i = i1; i < i2; ++i) x_connection<Cover>(f, i, row + i);
        no_connection<Cover>(f.tfx, f.sxx, f.vxx, row + i2);
        if (!f.cylind && j < j2) {
          for (int4 i = i1; i <= i2; ++i) y_connection<Cover>(f, j, row + i);
        } else {
          for (int4 i = i1; i <= i2; ++i) no_connection<Cover>(f.tfy, f.syy, f.vyy, row + i);
        }
        if (k < k2) {
          for (int4 i = i1; i <= i2; ++i) z_connection<Cover>(f, k, row + i);
        } else {
          for (int4 i = i1; i <= i2; ++i) no_connection<Cover>(f.tfz, f.szz, f.vzz, row + i);
        }
      }
    }
  }
}

// One zone over the whole grid, which writes every connection of every node.
bool covers_grid(const Mcg& g) {
  return g.npmz == 1 && g.i1z(1) == 1 && g.i2z(1) == g.nx && g.j1z(1) == 1 && g.j2z(1) == g.ny && g.k1z(1) == 1 &&
         g.k2z(1) == g.nz;
}

// The zones in order, as a later zone's connections replace those of an
// earlier one it overlaps; connections that no zone writes stay 0.
void fluid_connections(Sim& s) {
  if (covers_grid(s.mcg)) {
    zone_connections<true>(s, 1);
    return;
  }
  clear_fluid(s);
  for (int4 iz = 1; iz <= s.mcg.npmz; ++iz) zone_connections<false>(s, iz);
}

// The arrays one edge direction adds to: the direct conductance and the cross
// conductances toward the two transverse directions (the second absent on r-z
// grids).
struct EdgeArrays {
  Array1<real8>* th;
  Array1<real8>* th_b1;
  Array1<real8>* th_b2;
  Array1<real8>* ts;
  Array1<real8>* ts_b1;
  Array1<real8>* ts_b2;
};

// Share of one element at one edge from node lo toward hi: area is the pore
// cross-section share, len the edge length, va the velocity along the edge and
// vb1, vb2 the transverse components.
struct EdgeShare {
  int4 lo;
  real8 area;
  real8 len;
  real8 rho;
  real8 sf;
  real8 va;
  real8 vb1;
  real8 vb2;
};

void add_edge(Sim& s, const EdgeArrays& e, const EdgeShare& x, real8 alphl, real8 alpht, real8 kth) {
  const auto& mcp = s.mcp;
  const real8 v = std::sqrt(x.va * x.va + x.vb1 * x.vb1 + x.vb2 * x.vb2);
  real8 daa = 0;
  real8 dab1 = 0;
  real8 dab2 = 0;
  if (v > 0) {
    daa = (alphl * x.va * x.va + alpht * (x.vb1 * x.vb1 + x.vb2 * x.vb2)) / v;
    dab1 = (alphl - alpht) * x.va * x.vb1 / v;
    dab2 = (alphl - alpht) * x.va * x.vb2 / v;
  }
  if (s.mcc.heat) {
    (*e.th)(x.lo) += over(x.area * x.sf * (daa * x.rho * mcp.cpf + kth), x.len);
    (*e.th_b1)(x.lo) += x.area * dab1 * x.rho * x.sf * mcp.cpf;
    if (e.th_b2) (*e.th_b2)(x.lo) += x.area * dab2 * x.rho * x.sf * mcp.cpf;
  }
  if (s.mcc.solute) {
    (*e.ts)(x.lo) += over((daa + mcp.dm) * x.area * x.rho * x.sf, x.len);
    (*e.ts_b1)(x.lo) += dab1 * x.area * x.rho * x.sf;
    if (e.ts_b2) (*e.ts_b2)(x.lo) += dab2 * x.area * x.rho * x.sf;
  }
}

real8 mean_den(const Sim& s, int4 a, int4 b) { return 0.5 * (s.mcv.den(a) + s.mcv.den(b)); }
real8 mean_sf(const Sim& s, int4 a, int4 b) { return s.mcb.fresur ? 0.5 * (s.mcv.frac(a) + s.mcv.frac(b)) : 1.0; }

void cartesian_element(Sim& s, int4 iz, int4 i, int4 j, int4 k) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const real8 dx = mcn.x(i + 1) - mcn.x(i);
  const real8 dy = mcn.y(j + 1) - mcn.y(j);
  const real8 dz = mcn.z(k + 1) - mcn.z(k);
  const real8 phi = mcp.poros(iz);
  const real8 al = mcp.alphl(iz);
  const real8 at = mcp.alpht(iz);
  auto c = [&](int4 ii, int4 jj, int4 kk) { return mcg.cellno(ii, jj, kk); };

  const EdgeArrays ex{&mcp.thx, &mcp.thxy, &mcp.thxz, &mcp.tsx, &mcp.tsxy, &mcp.tsxz};
  for (int4 kk = k; kk <= k + 1; ++kk) {
    for (int4 jj = j; jj <= j + 1; ++jj) {
      const int4 lo = c(i, jj, kk);
      const int4 hi = lo + 1;
      if (!wet(s, lo) || !wet(s, hi)) continue;
      const real8 vy = 0.5 * (mcv.vyy(c(i, j, kk)) + mcv.vyy(c(i + 1, j, kk)));
      const real8 vz = 0.5 * (mcv.vzz(c(i, jj, k)) + mcv.vzz(c(i + 1, jj, k)));
      add_edge(s, ex, {lo, phi * dy * dz / 4, dx, mean_den(s, lo, hi), mean_sf(s, lo, hi), mcv.vxx(lo), vy, vz},
               al, at, mcp.kthx(iz));
    }
  }

  const EdgeArrays ey{&mcp.thy, &mcp.thyx, &mcp.thyz, &mcp.tsy, &mcp.tsyx, &mcp.tsyz};
  for (int4 kk = k; kk <= k + 1; ++kk) {
    for (int4 ii = i; ii <= i + 1; ++ii) {
      const int4 lo = c(ii, j, kk);
      const int4 hi = lo + mcg.nx;
      if (!wet(s, lo) || !wet(s, hi)) continue;
      const real8 vx = 0.5 * (mcv.vxx(c(i, j, kk)) + mcv.vxx(c(i, j + 1, kk)));
      const real8 vz = 0.5 * (mcv.vzz(c(ii, j, k)) + mcv.vzz(c(ii, j + 1, k)));
      add_edge(s, ey, {lo, phi * dx * dz / 4, dy, mean_den(s, lo, hi), mean_sf(s, lo, hi), mcv.vyy(lo), vx, vz},
               al, at, mcp.kthy(iz));
    }
  }

  const EdgeArrays ez{&mcp.thz, &mcp.thzx, &mcp.thzy, &mcp.tsz, &mcp.tszx, &mcp.tszy};
  for (int4 jj = j; jj <= j + 1; ++jj) {
    for (int4 ii = i; ii <= i + 1; ++ii) {
      const int4 lo = c(ii, jj, k);
      const int4 hi = lo + mcg.nxy;
      if (!full(s, lo) || !wet(s, hi)) continue;
      const real8 vx = 0.5 * (mcv.vxx(c(i, jj, k)) + mcv.vxx(c(i, jj, k + 1)));
      const real8 vy = 0.5 * (mcv.vyy(c(ii, j, k)) + mcv.vyy(c(ii, j, k + 1)));
      add_edge(s, ez, {lo, phi * dx * dy / 4, dz, mean_den(s, lo, hi), 1.0, mcv.vzz(lo), vx, vy}, al, at,
               mcp.kthz(iz));
    }
  }
}

// Element between radial nodes i, i + 1 and layers k, k + 1 of an r-z grid.
void cylindrical_element(Sim& s, int4 iz, int4 i, int4 k) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const real8 dr = mcn.x(i + 1) - mcn.x(i);
  const real8 dz = mcn.z(k + 1) - mcn.z(k);
  const real8 rm = mcn.rm(i);
  const real8 w = over(rm - mcn.x(i), dr);
  const real8 phi = mcp.poros(iz);
  const real8 al = mcp.alphl(iz);
  const real8 at = mcp.alpht(iz);
  auto c = [&](int4 ii, int4 kk) { return mcg.cellno(ii, 1, kk); };

  const EdgeArrays er{&mcp.thx, &mcp.thxz, nullptr, &mcp.tsx, &mcp.tsxz, nullptr};
  const real8 vz = (1 - w) * mcv.vzz(c(i, k)) + w * mcv.vzz(c(i + 1, k));
  for (int4 kk = k; kk <= k + 1; ++kk) {
    const int4 lo = c(i, kk);
    const int4 hi = lo + 1;
    if (!wet(s, lo) || !wet(s, hi)) continue;
    const real8 rho = (1 - w) * mcv.den(lo) + w * mcv.den(hi);
    const real8 sf = s.mcb.fresur ? (1 - w) * mcv.frac(lo) + w * mcv.frac(hi) : 1.0;
    add_edge(s, er, {lo, kPi * rm * dz * phi, dr, rho, sf, mcv.vxx(lo), vz, 0}, al, at, mcp.kthx(iz));
  }

  const EdgeArrays ea{&mcp.thz, &mcp.thzx, nullptr, &mcp.tsz, &mcp.tszx, nullptr};
  const real8 vr = 0.5 * (mcv.vxx(c(i, k)) + mcv.vxx(c(i, k + 1)));
  const real8 inner = kPi * (rm * rm - mcn.x(i) * mcn.x(i)) * phi;
  const real8 outer = kPi * (mcn.x(i + 1) * mcn.x(i + 1) - rm * rm) * phi;
  for (int4 ii = i; ii <= i + 1; ++ii) {
    const int4 lo = c(ii, k);
    const int4 hi = lo + mcg.nxy;
    if (!full(s, lo) || !wet(s, hi)) continue;
    add_edge(s, ea, {lo, ii == i ? inner : outer, dz, mean_den(s, lo, hi), 1.0, mcv.vzz(lo), vr, 0}, al, at,
             mcp.kthz(iz));
  }
}

// Serial: a node's conductances are sums over the elements around it, in
// element order.
void dispersive_conductances(Sim& s) {
  const auto& mcg = s.mcg;
  for (int4 iz = 1; iz <= mcg.npmz; ++iz) {
    for (int4 k = mcg.k1z(iz); k < mcg.k2z(iz); ++k) {
      if (s.mcc.cylind) {
        for (int4 i = mcg.i1z(iz); i < mcg.i2z(iz); ++i) cylindrical_element(s, iz, i, k);
        continue;
      }
      for (int4 j = mcg.j1z(iz); j < mcg.j2z(iz); ++j) {
        for (int4 i = mcg.i1z(iz); i < mcg.i2z(iz); ++i) cartesian_element(s, iz, i, j, k);
      }
    }
  }
}

}  // namespace

void coeff(Sim& s) {
  clear_dispersive(s);
  fluid_connections(s);
  if ((s.mcc.heat || s.mcc.solute) && !s.mcc.thru) dispersive_conductances(s);
}

}  // namespace vorax
