// The two linear solvers on a steady 7-point system: conductances spread
// log-normally over two decades, specified values on the faces x = 0 and
// x = L (through extra conductances to fixed outside values), no storage.
// Each solve starts from the assembled matrix; restoring it is not timed.
//
// For scale, what a user would otherwise pick, on the same matrix: a plain
// incomplete-Cholesky conjugate gradient in natural order, run to the
// residual the restarted solver reaches, and LAPACK's banded LU and Cholesky
// in natural order with the axes taken so that the band is narrowest. The
// banded solves time the copy into band storage, as the direct solve times
// forming its envelope.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"
#include "simulator/model/solver_tables.h"
#include "simulator/model/unit.h"

namespace vorax {
namespace {

struct Problem {
  std::istringstream in;
  std::ostringstream out;
  std::unique_ptr<Sim> s;
  Array2<real8> node_a;  // the rows by natural node (7, n), as mcm.va holds them
  Array1<real8> node_b;
};

void assemble(Problem& p, int4 nx, int4 ny, int4 nz) {
  const int4 n = nx * ny * nz;
  const int4 nxy = nx * ny;
  std::mt19937 rng(42);
  std::normal_distribution<real8> lognormal(0.0, 1.15);
  Array2<real8> tf;  // conductances of the +x, +y, +z faces of each node
  tf.allocate(3, n);
  for (int4 m = 1; m <= n; ++m)
    for (int a = 1; a <= 3; ++a) tf(a, m) = std::exp(lognormal(rng));
  p.node_a.allocate(7, n);
  p.node_b.allocate(n);
  for (int4 k = 1; k <= nz; ++k)
    for (int4 j = 1; j <= ny; ++j)
      for (int4 i = 1; i <= nx; ++i) {
        const int4 m = i + nx * (j - 1) + nxy * (k - 1);
        const real8 t[7] = {0,
                            k > 1 ? tf(3, m - nxy) : 0,
                            j > 1 ? tf(2, m - nx) : 0,
                            i > 1 ? tf(1, m - 1) : 0,
                            i < nx ? tf(1, m) : 0,
                            j < ny ? tf(2, m) : 0,
                            k < nz ? tf(3, m) : 0};
        real8 diag = 0;
        for (int d = 1; d <= 6; ++d) {
          p.node_a(d, m) = -t[d];
          diag += t[d];
        }
        // Specified values 1 at x = 0 and 0 at x = L, half a cell outside.
        real8 b = 0;
        if (i == 1) {
          diag += 2 * tf(1, m);
          b += 2 * tf(1, m);
        }
        if (i == nx) diag += 2 * tf(1, m);
        p.node_a(7, m) = diag;
        p.node_b(m) = b;
      }
}

std::unique_ptr<Problem> make_problem(int4 nx, int4 ny, int4 nz, int4 method, bool milu, int4 nsdr) {
  auto p = std::make_unique<Problem>();
  p->s = std::make_unique<Sim>(Terminal{p->in, p->out});
  Sim& s = *p->s;
  auto& mcg = s.mcg;
  auto& mcs = s.mcs;
  mcg.nx = nx;
  mcg.ny = ny;
  mcg.nz = nz;
  mcg.nxy = nx * ny;
  mcg.nxyz = mcg.nxy * nz;
  mcg.nxyzh = (mcg.nxyz + mcg.nxyz % 2) / 2;
  const int4 n = mcg.nxyz;
  mcs.ind.allocate(n);
  mcs.mrno.allocate(n);
  mcs.mord.allocate(n);
  mcs.ci.allocate(6, n);
  mcs.cir.allocate(19, mcg.nxyzh);
  mcs.cirh.allocate(10, mcg.nxyzh);
  mcs.cirl.allocate(10, mcg.nxyzh);
  if (method == 1) mcs.ipenv.allocate(mcg.nxyzh + 2);
  mcs.idir = 1;
  reordr(s, method);
  if (method != 1) plan_factors(s, s.mcs2.packed);
  mcs.nsdr = nsdr;
  mcs.milu = milu;
  mcs.epsslv = 1e-8;
  mcs.maxit2 = 10000;
  s.mcc.prislm = -1;  // the report line carries the iteration count
  s.mcc.timchg = 1e30;
  s.mcm.va.allocate(7, n);
  s.mcm.rhs.allocate(n);
  auto& w = s.mcs2;
  const int4 nrn = mcs.nrn;
  const int4 nbn = mcs.nbn;
  if (method == 1) {
    w.diagra.allocate(nbn);
    w.envlra.allocate(mcs.ipenv(nbn + 1));
    w.envura.allocate(mcs.ipenv(nbn + 1));
  } else {
    w.ap.allocate({1, nrn}, {0, nsdr});
    w.bbp.allocate({1, nbn}, {0, nsdr});
    w.rr.allocate(nrn);
    w.sss.allocate(nbn);
    w.xx.allocate(n);
    w.ww.allocate(nrn);
    w.zz.allocate(nbn);
    w.sumfil.allocate(nbn);
  }
  s.io.open_memory(Unit::Out);
  s.io.open_memory(Unit::Clog);
  assemble(*p, nx, ny, nz);
  return p;
}

std::unique_ptr<Problem> make_problem(int4 n1, int4 method, bool milu, int4 nsdr) {
  return make_problem(n1, n1, n1, method, milu, nsdr);
}

// Node offsets of the six neighbours, in the order of the rows' coefficients.
struct Offsets {
  int4 d[7];
};
Offsets offsets(const Sim& s) { return {{0, -s.mcg.nxy, -s.mcg.nx, -1, 1, s.mcg.nx, s.mcg.nxy}}; }

// The assembled rows into the solver's rows.
void reload(Problem& p) {
  Sim& s = *p.s;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    const int4 r = s.mcs.mrno(m);
    for (int d = 1; d <= 7; ++d) s.mcm.va(d, r) = p.node_a(d, m);
    s.mcm.rhs(r) = p.node_b(m);
  }
}

int4 last_count(const Problem& p) {
  const std::string t = p.out.str();
  const std::string key = "No. of solver iterations:";
  const std::size_t at = t.rfind(key);
  return at == std::string::npos ? 0 : std::stoi(t.substr(at + key.size(), 4));
}

// y = A x by natural node; offsets of the six neighbours.
void natural_product(const Problem& p, const Offsets& off, const Array1<real8>& x, Array1<real8>& y) {
  const int4 n = static_cast<int4>(x.size());
  for (int4 m = 1; m <= n; ++m) {
    real8 sum = p.node_a(7, m) * x(m);
    for (int d = 1; d <= 6; ++d)
      if (p.node_a(d, m) != 0) sum += p.node_a(d, m) * x(m + off.d[d]);
    y(m) = sum;
  }
}

// |A x - b| for x by natural node.
real8 residual_of(const Problem& p, const Array1<real8>& x) {
  const int4 n = static_cast<int4>(x.size());
  Array1<real8> y;
  y.allocate(n);
  natural_product(p, offsets(*p.s), x, y);
  real8 sum = 0;
  for (int4 m = 1; m <= n; ++m) sum += (y(m) - p.node_b(m)) * (y(m) - p.node_b(m));
  return std::sqrt(sum);
}

// The same for the solution the solvers leave in mcm.rhs by row.
real8 residual_by_node(const Problem& p) {
  const Sim& s = *p.s;
  Array1<real8> x;
  x.allocate(s.mcg.nxyz);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) x(m) = s.mcm.rhs(s.mcs.mrno(m));
  return residual_of(p, x);
}

void BM_Direct(benchmark::State& state) {
  auto p = make_problem(static_cast<int4>(state.range(0)), static_cast<int4>(state.range(1)),
                        static_cast<int4>(state.range(2)), 1, false, 1);
  Sim& s = *p->s;
  for (auto _ : state) {
    state.PauseTiming();
    reload(*p);
    s.mcs2.factored.forget();  // a factorisation in every solve
    state.ResumeTiming();
    tfrds(s, s.mcs2.diagra, s.mcs2.envlra, s.mcs2.envura);
    benchmark::DoNotOptimize(s.mcm.rhs.data());
  }
  if (s.mcc.errexe) state.SkipWithError("pivot failure");
  state.counters["cells"] = static_cast<double>(s.mcg.nxyz);
  state.counters["unknowns"] = static_cast<double>(s.mcs.nbn);  // the reduced black system
  state.counters["envelope"] = static_cast<double>(s.mcs.ipenv(s.mcs.nbn + 1) - 1);  // one triangle
  state.counters["residual"] = residual_by_node(*p);
}

#if defined(VORAX_BENCH_LAPACK)
}  // namespace
}  // namespace vorax

// LAPACK's reference interface; the trailing lengths are the hidden lengths
// of the character arguments.
extern "C" {
void dgbtrf_(const vorax::int4* m, const vorax::int4* n, const vorax::int4* kl, const vorax::int4* ku,
             vorax::real8* ab, const vorax::int4* ldab, vorax::int4* ipiv, vorax::int4* info);
void dgbtrs_(const char* trans, const vorax::int4* n, const vorax::int4* kl, const vorax::int4* ku,
             const vorax::int4* nrhs, const vorax::real8* ab, const vorax::int4* ldab, const vorax::int4* ipiv,
             vorax::real8* b, const vorax::int4* ldb, vorax::int4* info, std::size_t trans_length);
void dpbtrf_(const char* uplo, const vorax::int4* n, const vorax::int4* kd, vorax::real8* ab, const vorax::int4* ldab,
             vorax::int4* info, std::size_t uplo_length);
void dpbtrs_(const char* uplo, const vorax::int4* n, const vorax::int4* kd, const vorax::int4* nrhs,
             const vorax::real8* ab, const vorax::int4* ldab, vorax::real8* b, const vorax::int4* ldb,
             vorax::int4* info, std::size_t uplo_length);
}

namespace vorax {
namespace {

// Natural order over the axes sorted shortest first: place(m) is the band row
// of node m, width the largest distance of two coupled rows.
struct BandOrder {
  Array1<int4> place;
  int4 width = 0;
};

BandOrder band_order(const Sim& s) {
  const int4 e[3] = {s.mcg.nx, s.mcg.ny, s.mcg.nz};
  int4 axis[3] = {0, 1, 2};
  std::stable_sort(axis, axis + 3, [&](int4 a, int4 b) { return e[a] < e[b]; });
  BandOrder o;
  o.place.allocate(s.mcg.nxyz);
  for (int4 k = 1; k <= s.mcg.nz; ++k)
    for (int4 j = 1; j <= s.mcg.ny; ++j)
      for (int4 i = 1; i <= s.mcg.nx; ++i) {
        const int4 c[3] = {i, j, k};
        const int4 m = i + s.mcg.nx * (j - 1) + s.mcg.nxy * (k - 1);
        o.place(m) = c[axis[0]] + e[axis[0]] * (c[axis[1]] - 1) + e[axis[0]] * e[axis[1]] * (c[axis[2]] - 1);
      }
  o.width = s.mcg.nxyz > 1 ? std::min(e[axis[0]] * e[axis[1]], s.mcg.nxyz - 1) : 0;
  return o;
}

// MemAvailable of the kernel, in bytes; 0 when it cannot be read.
double available_memory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  double kib = 0;
  std::string unit;
  while (meminfo >> key >> kib >> unit)
    if (key == "MemAvailable:") return kib * 1024;
  return 0;
}

// A band that does not fit would send the machine into swap or the OOM killer.
bool band_fits(benchmark::State& state, int4 rows, int4 n) {
  const double need = static_cast<double>(rows) * n * sizeof(real8);
  const double have = available_memory();
  if (have > 0 && need > 0.8 * have) {
    state.SkipWithError(("band storage of " + std::to_string(static_cast<long>(need / 1e6)) + " MB, " +
                         std::to_string(static_cast<long>(have / 1e6)) + " MB available")
                            .c_str());
    return false;
  }
  return true;
}

void band_counters(benchmark::State& state, const Problem& p, const BandOrder& o, const Array1<real8>& b) {
  const int4 n = p.s->mcg.nxyz;
  Array1<real8> x;
  x.allocate(n);
  for (int4 m = 1; m <= n; ++m) x(m) = b(o.place(m));
  state.counters["cells"] = static_cast<double>(n);
  state.counters["unknowns"] = static_cast<double>(n);
  state.counters["band"] = o.width;
  state.counters["band_entries"] = static_cast<double>(n) * o.width;  // one triangle, as the envelope
  state.counters["residual"] = residual_of(p, x);
}

// General banded LU with partial pivoting: dgbtrf, dgbtrs.
void BM_BandLu(benchmark::State& state) {
  auto p = make_problem(static_cast<int4>(state.range(0)), static_cast<int4>(state.range(1)),
                        static_cast<int4>(state.range(2)), 5, false, 1);
  const Sim& s = *p->s;
  const int4 n = s.mcg.nxyz;
  const BandOrder o = band_order(s);
  const int4 kl = o.width, ku = o.width, ldab = 2 * kl + ku + 1, one = 1;
  if (!band_fits(state, ldab, n)) return;
  const Offsets off = offsets(s);
  Array2<real8> ab;
  Array1<real8> b;
  Array1<int4> ipiv;
  ab.allocate(ldab, n);
  b.allocate(n);
  ipiv.allocate(n);
  int4 info = 0;
  for (auto _ : state) {
    ab.fill(0);
    for (int4 m = 1; m <= n; ++m) {
      const int4 i = o.place(m);
      ab(kl + ku + 1, i) = p->node_a(7, m);
      for (int d = 1; d <= 6; ++d)
        if (p->node_a(d, m) != 0) {
          const int4 j = o.place(m + off.d[d]);
          ab(kl + ku + 1 + i - j, j) = p->node_a(d, m);
        }
      b(i) = p->node_b(m);
    }
    dgbtrf_(&n, &n, &kl, &ku, ab.data(), &ldab, ipiv.data(), &info);
    if (info != 0) break;
    dgbtrs_("N", &n, &kl, &ku, &one, ab.data(), &ldab, ipiv.data(), b.data(), &n, &info, 1);
    benchmark::DoNotOptimize(b.data());
  }
  if (info != 0) {
    state.SkipWithError(("dgbtrf/dgbtrs info " + std::to_string(info)).c_str());
    return;
  }
  band_counters(state, *p, o, b);
}

// Banded Cholesky of the symmetric matrix, upper triangle: dpbtrf, dpbtrs.
void BM_BandCholesky(benchmark::State& state) {
  auto p = make_problem(static_cast<int4>(state.range(0)), static_cast<int4>(state.range(1)),
                        static_cast<int4>(state.range(2)), 5, false, 1);
  const Sim& s = *p->s;
  const int4 n = s.mcg.nxyz;
  const BandOrder o = band_order(s);
  const int4 kd = o.width, ldab = kd + 1, one = 1;
  if (!band_fits(state, ldab, n)) return;
  const Offsets off = offsets(s);
  Array2<real8> ab;
  Array1<real8> b;
  ab.allocate(ldab, n);
  b.allocate(n);
  int4 info = 0;
  for (auto _ : state) {
    ab.fill(0);
    for (int4 m = 1; m <= n; ++m) {
      const int4 i = o.place(m);
      ab(kd + 1, i) = p->node_a(7, m);
      for (int d = 1; d <= 6; ++d)
        if (p->node_a(d, m) != 0) {
          const int4 j = o.place(m + off.d[d]);
          if (i < j) ab(kd + 1 + i - j, j) = p->node_a(d, m);
        }
      b(i) = p->node_b(m);
    }
    dpbtrf_("U", &n, &kd, ab.data(), &ldab, &info, 1);
    if (info != 0) break;
    dpbtrs_("U", &n, &kd, &one, ab.data(), &ldab, b.data(), &n, &info, 1);
    benchmark::DoNotOptimize(b.data());
  }
  if (info != 0) {
    state.SkipWithError(("dpbtrf/dpbtrs info " + std::to_string(info)).c_str());
    return;
  }
  band_counters(state, *p, o, b);
}
#endif

void BM_Iterative(benchmark::State& state) {
  auto p = make_problem(static_cast<int4>(state.range(0)), static_cast<int4>(state.range(1)), state.range(2) != 0,
                        static_cast<int4>(state.range(3)));
  Sim& s = *p->s;
  for (auto _ : state) {
    state.PauseTiming();
    reload(*p);
    p->out.str("");
    s.mcs2.factored.forget();  // a factorisation in every solve
    state.ResumeTiming();
    auto& w = s.mcs2;
    gcgris(s, w.ap, w.bbp, w.rr, w.sss, w.xx, w.ww, w.zz, w.sumfil);
    benchmark::DoNotOptimize(s.mcm.rhs.data());
  }
  if (s.mcc.errexe) state.SkipWithError("iteration limit");
  const int4 its = last_count(*p);
  state.counters["cells"] = static_cast<double>(s.mcg.nxyz);
  state.counters["iterations"] = its;
  state.counters["per_iteration"] = benchmark::Counter(
      static_cast<double>(its), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["residual"] = residual_by_node(*p);
}

// Incomplete Cholesky without fill, natural order, stopped at the residual
// that the restarted solver with method 5, MILU and 5 directions reaches.
void BM_NaturalIccg(benchmark::State& state) {
  const int4 n1 = static_cast<int4>(state.range(0));
  auto p = make_problem(n1, 5, true, 5);
  const Offsets off = offsets(*p->s);
  reload(*p);
  auto& w = p->s->mcs2;
  gcgris(*p->s, w.ap, w.bbp, w.rr, w.sss, w.xx, w.ww, w.zz, w.sumfil);
  const real8 target = residual_by_node(*p);

  const int4 n = p->s->mcg.nxyz;
  Array1<real8> d, x, r, z, q, ap;
  for (Array1<real8>* a : {&d, &x, &r, &z, &q, &ap}) a->allocate(n);
  int4 its = 0;
  for (auto _ : state) {
    for (int4 m = 1; m <= n; ++m) {
      real8 v = p->node_a(7, m);
      for (int dd = 1; dd <= 3; ++dd)
        if (p->node_a(dd, m) != 0) v -= p->node_a(dd, m) * p->node_a(dd, m) / d(m + off.d[dd]);
      d(m) = v;
    }
    auto precondition = [&] {
      for (int4 m = 1; m <= n; ++m) {
        real8 v = r(m);
        for (int dd = 1; dd <= 3; ++dd)
          if (p->node_a(dd, m) != 0) v -= p->node_a(dd, m) * z(m + off.d[dd]);
        z(m) = v / d(m);
      }
      for (int4 m = n; m >= 1; --m) {
        real8 v = 0;
        for (int dd = 4; dd <= 6; ++dd)
          if (p->node_a(dd, m) != 0) v += p->node_a(dd, m) * z(m + off.d[dd]);
        z(m) -= v / d(m);
      }
    };
    x.fill(0);
    for (int4 m = 1; m <= n; ++m) r(m) = p->node_b(m);
    precondition();
    for (int4 m = 1; m <= n; ++m) q(m) = z(m);
    real8 rz = dot_product(slice(r), slice(z));
    its = 0;
    while (std::sqrt(dot_product(slice(r), slice(r))) > target && its < 10000) {
      ++its;
      natural_product(*p, off, q, ap);
      const real8 alpha = rz / dot_product(slice(q), slice(ap));
      for (int4 m = 1; m <= n; ++m) {
        x(m) += alpha * q(m);
        r(m) -= alpha * ap(m);
      }
      precondition();
      const real8 rz1 = dot_product(slice(r), slice(z));
      for (int4 m = 1; m <= n; ++m) q(m) = z(m) + (rz1 / rz) * q(m);
      rz = rz1;
    }
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["cells"] = static_cast<double>(n);
  state.counters["iterations"] = its;
  state.counters["per_iteration"] = benchmark::Counter(
      static_cast<double>(its), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["residual"] = target;
}

// The kernels of one iteration on an NX x NX x 10 grid (MILU; method 3
// red-black, whose triangular solves threads share by planes, or 5
// zig-zag, whose solves stay on one thread), each with the bytes it must
// move at the least: the coefficients and neighbour rows it reads once, its
// vectors read and written once. Their rate against the triad's (a = b + s c
// over the black rows, the floor of what a pass over memory costs) is how
// near the bandwidth floor they run; at 316 the black rows' vectors still fit
// in the last-level cache, the coefficients do not: BM_TriadBeyondCache gives
// the floor from memory.
enum Kernel { kAbmult, kArmult, kDbmult, kRbmult, kLsolv, kUsolv, kVpsv, kTriad };

// An NX x NX x 10 problem (MILU) with the triangles of its factors planned
// and its reduced matrix formed into them.
std::unique_ptr<Problem> reduced_problem(int4 nx, int4 method) {
  auto p = make_problem(nx, nx, 10, method, true, 5);
  Sim& s = *p->s;
  reload(*p);
  formr(s, s.mcs2.packed);
  return p;
}

void BM_Kernels(benchmark::State& state) {
  auto p = reduced_problem(static_cast<int4>(state.range(0)), static_cast<int4>(state.range(2)));
  Sim& s = *p->s;
  auto& w = s.mcs2;
  const int4 which = static_cast<int4>(state.range(1));
  if (state.range(3) > 0) {
    plan_factors(s, w.packed, static_cast<int>(state.range(3)));
    reload(*p);
    formr(s, w.packed);
  }
  rfactm(s, w.packed, w.sumfil);
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;
  for (int4 i = 1; i <= nbn; ++i) w.sss(i) = 1.0 / i;
  for (int4 i = 1; i <= nrn; ++i) w.rr(i) = 1.0 / i;
  const Slice<real8> red = column(w.ap, 0);
  std::int64_t lower = 0, upper = 0;
  for (int4 i = 1; i <= nbn; ++i) {
    lower += s.mcs.cirl(1, i);
    upper += s.mcs.cirh(1, i);
  }
  // 8-byte values, 4-byte neighbour rows; six of each per 7-point row.
  const std::int64_t row7 = 6 * (8 + 4);
  std::int64_t bytes = 0;
  switch (which) {
    case kAbmult: bytes = nrn * (row7 + 8) + std::int64_t{nbn} * 8; break;
    case kArmult: bytes = nbn * (row7 + 8) + std::int64_t{nrn} * 8; break;
    case kDbmult: bytes = std::int64_t{nbn} * 24; break;
    case kRbmult: bytes = nbn * (row7 + 8 + 16) + std::int64_t{nrn} * 8; break;
    case kLsolv: bytes = lower * 12 + std::int64_t{nbn} * 16; break;
    case kUsolv: bytes = upper * 12 + std::int64_t{nbn} * 24; break;
    default: bytes = std::int64_t{nbn} * 24; break;
  }
  for (auto _ : state) {
    switch (which) {
      case kAbmult: abmult(s, red, slice(w.sss)); break;
      case kArmult: armult(s, slice(w.zz), red); break;
      case kDbmult: dbmult(s, slice(w.zz), slice(w.sss)); break;
      case kRbmult: rbmult(s, slice(w.zz), slice(w.sss), slice(w.rr)); break;
      case kLsolv: lsolv(w.packed, slice(w.sss), slice(w.ww)); break;
      case kUsolv: usolv(w.packed, slice(w.zz), slice(w.ww)); break;
      case kVpsv: vpsv(slice(w.zz), slice(w.zz), slice(w.sss), 0.5, nbn); break;
      default: {
        real8* const a = w.zz.data();
        const real8* const b = w.sss.data();
        const real8* const c = w.ww.data();
        for (int4 i = 0; i < nbn; ++i) a[i] = b[i] + 0.5 * c[i];
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  if (which == kLsolv || which == kUsolv) state.counters["planes"] = w.packed.lower.planes();
  state.SetLabel(std::array{"abmult", "armult", "dbmult", "rbmult", "lsolv", "usolv", "vpsv", "triad"}[which]);
}

// The triad of BM_Kernels, a = b + s c, on one thread over three arrays of
// MIB MiB each: beyond the last-level cache, what one core gets from memory.
void BM_TriadBeyondCache(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0)) * (1 << 20) / sizeof(real8);
  std::vector<real8> a(n, 0.0), b(n), c(n);
  for (std::size_t i = 0; i < n; ++i) {
    b[i] = 1.0 / static_cast<real8>(i + 1);
    c[i] = static_cast<real8>(i % 7);
  }
  real8* const ap = a.data();
  const real8* const bp = b.data();
  const real8* const cp = c.data();
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) ap[i] = bp[i] + 0.5 * cp[i];
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(3 * n * sizeof(real8)));
  state.SetLabel("triad");
}

// What a factorisation of the iterative solver does on an NX x NX x 10 grid
// (MILU), stage by stage: the order, planes, columns and positions of its
// triangles, the reduced matrix formed into them, its norm and the
// factorisation. Restoring the matrix a stage starts from is not timed.
enum Stage { kFormr, kPlan, kRfactm, kNorm };

void BM_Factorisation(benchmark::State& state) {
  auto p = reduced_problem(static_cast<int4>(state.range(0)), static_cast<int4>(state.range(2)));
  Sim& s = *p->s;
  auto& w = s.mcs2;
  const PackedFactors reduced = w.packed;
  const int4 stage = static_cast<int4>(state.range(1));
  for (auto _ : state) {
    switch (stage) {
      case kFormr:
        state.PauseTiming();
        reload(*p);
        state.ResumeTiming();
        formr(s, w.packed);
        break;
      case kPlan: plan_factors(s, w.packed); break;
      case kRfactm:
        state.PauseTiming();
        w.packed.lower.val = reduced.lower.val;
        w.packed.upper.val = reduced.upper.val;
        w.packed.upper.pivot = reduced.upper.pivot;
        state.ResumeTiming();
        rfactm(s, w.packed, w.sumfil);
        break;
      default: benchmark::DoNotOptimize(reduced_norm(w.packed)); break;
    }
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::array{"formr", "plan", "rfactm", "norm"}[stage]);
}

// The direct solves take seconds to minutes: one each.
BENCHMARK(BM_Direct)
    ->Args({20, 20, 20})
    ->Args({30, 30, 30})
    ->Args({40, 40, 10})
    ->Args({40, 40, 40})
    ->Args({47, 47, 47})
    ->Args({60, 60, 60})
    ->ArgNames({"nx", "ny", "nz"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#if defined(VORAX_BENCH_LAPACK)
BENCHMARK(BM_BandLu)
    ->Args({40, 40, 10})
    ->Args({47, 47, 47})
    ->ArgNames({"nx", "ny", "nz"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BandCholesky)
    ->Args({40, 40, 10})
    ->Args({47, 47, 47})
    ->ArgNames({"nx", "ny", "nz"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#endif
BENCHMARK(BM_Iterative)
    ->ArgsProduct({{47, 60}, {3, 5}, {0, 1}, {5}})
    ->Args({60, 5, 1, 1})
    ->Args({60, 5, 1, 20})
    ->Args({100, 3, 1, 5})
    ->Args({100, 5, 1, 5})
    ->ArgNames({"n", "method", "milu", "nsdr"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaturalIccg)->Arg(47)->Arg(60)->Arg(100)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kernels)
    ->ArgsProduct(
        {{100, 316}, {kTriad, kAbmult, kArmult, kDbmult, kRbmult, kLsolv, kUsolv, kVpsv}, {3, 5}, {0}})
    ->ArgNames({"nx", "kernel", "method", "streams"})
    ->Unit(benchmark::kMicrosecond);
// The upper solve with its planes' sweep lines interleaved in so many streams
// (1: in the order of the sweep, each row waiting on the one before).
BENCHMARK(BM_Kernels)
    ->ArgsProduct({{316}, {kUsolv}, {3}, {1, 2, 3, 4, 6, 8}})
    ->ArgNames({"nx", "kernel", "method", "streams"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriadBeyondCache)->Arg(64)->ArgName("mib")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Factorisation)
    ->ArgsProduct({{100, 316}, {kFormr, kPlan, kRfactm, kNorm}, {3, 5}})
    ->ArgNames({"nx", "stage", "method"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorax
