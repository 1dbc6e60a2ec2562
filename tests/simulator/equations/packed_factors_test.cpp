// The reduced matrix, its factors and the triangular solves on threads against the serial forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include "simulator/equations/plane_rows.h"
#include "simulator/equations/solvers.h"
#include "tests/simulator/equations/solver_fixture.h"

#if defined(_OPENMP)
#include <omp.h>
#endif

namespace vorax {
namespace {

using test::Grid3;
using test::Kind;

// The serial forms: formr scattering each red row into the rows of its black
// neighbours, the right-looking factorisations, and the solves reading the
// factors in ra through the pattern lists.
void formr_by_red_rows(Sim& s, Array2<real8>& ra) {
  auto& va = s.mcm.va;
  const auto& ci = s.mcs.ci;
  const auto& mar = s.mcs.mar;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;
  ra.fill(0);
  for (int4 ib = 1; ib <= nbn; ++ib) ra(10, ib) = va(7, nrn + ib);
  for (int4 i = 1; i <= nrn; ++i) {
    const real8 d = va(7, i);
    for (int k = 1; k <= 6; ++k) va(k, i) /= d;
  }
  for (int4 i = 1; i <= nrn; ++i)
    for (int k = 1; k <= 6; ++k) {
      const int4 bk = ci(k, i);
      if (bk < 1) continue;
      const real8 c = va(7 - k, bk);
      for (int l = 1; l <= 6; ++l) {
        const int4 bl = ci(l, i);
        if (bl < 1) continue;
        ra(mar(k, l), bk - nrn) -= c * va(l, i);
      }
    }
}

void factor_right_looking(const Sim& s, Array2<real8>& ra, Array1<real8>& sumfil, bool milu) {
  const auto& cir = s.mcs.cir;
  const auto& cirh = s.mcs.cirh;
  const auto& mar1 = s.mcs.mar1;
  const int4 nbn = s.mcs.nbn;
  sumfil.fill(0);
  for (int4 i = 1; i <= nbn - 1; ++i) {
    if (milu) ra(10, i) += sumfil(i);
    const int4 nh = cirh(1, i);
    for (int4 m = 2; m <= nh + 1; ++m) {
      const int4 r = cirh(m, i);
      const int4 t = cir(r, i);
      const real8 l = ra(20 - r, t) / ra(10, i);
      ra(20 - r, t) = l;
      for (int4 mu = 2; mu <= nh + 1; ++mu) {
        const int4 u = cirh(mu, i);
        const int4 v = mar1(r, u);
        if (v > 0)
          ra(v, t) -= l * ra(u, i);
        else if (milu)
          sumfil(t) -= l * ra(u, i);
      }
    }
  }
  if (milu && nbn >= 1) ra(10, nbn) += sumfil(nbn);
}

void lsolv_by_lists(const Sim& s, const Array2<real8>& ra, const Array1<real8>& v,
                    Array1<real8>& y) {
  for (int4 i = 1; i <= s.mcs.nbn; ++i) {
    real8 x = v(i);
    for (int4 m = 2; m <= s.mcs.cirl(1, i) + 1; ++m) {
      const int4 q = s.mcs.cirl(m, i);
      x -= ra(q, i) * y(s.mcs.cir(q, i));
    }
    y(i) = x;
  }
}

void usolv_by_lists(const Sim& s, Array1<real8>& x, const Array2<real8>& ra,
                    const Array1<real8>& y) {
  for (int4 i = s.mcs.nbn; i >= 1; --i) {
    real8 sum = y(i);
    for (int4 m = 2; m <= s.mcs.cirh(1, i) + 1; ++m) {
      const int4 q = s.mcs.cirh(m, i);
      sum -= ra(q, i) * x(s.mcs.cir(q, i));
    }
    x(i) = sum / ra(10, i);
  }
}

struct Case {
  const char* name;
  Grid3 g;
  int4 method;
  int4 idir;
  bool milu;
  bool cylindrical;
  bool specified;  // specified values on the perimeter of every layer: unit rows, no couplings
  Kind kind;
  int4 planes;  // planes of the sweep the factors are cut into
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

test::NodeSystem system_of(const Case& c) {
  test::SystemSpec spec;
  spec.kind = c.kind;
  spec.seed = 11;
  spec.cylindrical = c.cylindrical;
  if (c.specified) {
    spec.inactive.assign(static_cast<std::size_t>(c.g.nxyz()), false);
    std::size_t m = 0;
    for (int4 k = 1; k <= c.g.nz; ++k)
      for (int4 j = 1; j <= c.g.ny; ++j)
        for (int4 i = 1; i <= c.g.nx; ++i, ++m)
          spec.inactive[m] = i == 1 || i == c.g.nx || (c.g.ny > 1 && (j == 1 || j == c.g.ny));
  }
  return test::make_system(c.g, spec);
}

std::unique_ptr<test::TestSim> state_of(const Case& c, const test::NodeSystem& sys) {
  test::SolverSetup setup;
  setup.g = c.g;
  setup.method = c.method;
  setup.idir = c.idir;
  setup.milu = c.milu;
  auto t = test::make_solver_sim(setup);
  test::load(t->s, sys);
  return t;
}

bool same_bits(const real8* a, const real8* b, std::size_t n) {
  return std::memcmp(a, b, n * sizeof(real8)) == 0;
}
bool same_bits(const Array1<real8>& a, const Array1<real8>& b) {
  return a.size() == b.size() && same_bits(a.data(), b.data(), static_cast<std::size_t>(a.size()));
}
bool same_bits(const Array2<real8>& a, const Array2<real8>& b) {
  return a.size() == b.size() && same_bits(a.data(), b.data(), static_cast<std::size_t>(a.size()));
}

// Sets the thread count for its lifetime.
class Threads {
 public:
  explicit Threads(int n) {
#if defined(_OPENMP)
    before_ = omp_get_max_threads();
    omp_set_num_threads(n);
#else
    (void)n;
#endif
  }
  ~Threads() {
#if defined(_OPENMP)
    omp_set_num_threads(before_);
#endif
  }
  Threads(const Threads&) = delete;
  Threads& operator=(const Threads&) = delete;

 private:
  int before_ = 1;
};

class PackedFactorsTest : public testing::TestWithParam<Case> {};

// Every row has one position; its entries reach rows at earlier positions,
// and, where the positions are cut into planes, rows of its own plane or of
// earlier ones: what lets a solve take the positions in order, and threads
// each take a plane. For the upper triangle's interleaving in any number of
// streams; in one, the rows keep the order of the sweep.
TEST_P(PackedFactorsTest, RowsReachOnlyEarlierPositionsAndPlanes) {
  const Case& c = GetParam();
  const test::NodeSystem sys = system_of(c);
  auto t = state_of(c, sys);
  const int4 nbn = t->s.mcs.nbn;
  for (int streams : {1, 2, kUpperStreams, 7}) {
    SCOPED_TRACE(testing::Message() << streams << " streams");
    PackedFactors f;
    plan_factors(t->s, f, streams);
    for (const PackedTriangle* tri : {&f.lower, &f.upper}) {
      SCOPED_TRACE(tri->upper ? "upper" : "lower");
      ASSERT_EQ(tri->rows, nbn);
      EXPECT_EQ(tri->planes(), c.planes);
      std::vector<int4> position_of(static_cast<std::size_t>(nbn), -1);
      for (int4 p = 0; p < nbn; ++p) {
        const int4 i = tri->row(p);
        ASSERT_TRUE(i >= 0 && i < nbn);
        ASSERT_EQ(position_of[i], -1) << "row " << i << " twice";
        position_of[i] = p;
      }
      if (!tri->upper || streams == 1) {
        for (int4 p = 0; p < nbn; ++p) ASSERT_EQ(tri->row(p), tri->upper ? nbn - 1 - p : p);
      }
      std::vector<int4> plane_of(static_cast<std::size_t>(nbn), 0);
      if (tri->planes() > 0) {
        ASSERT_EQ(tri->plane.front(), 0);
        ASSERT_EQ(tri->plane.back(), nbn);
        for (int4 b = 0; b < tri->planes(); ++b) {
          ASSERT_LT(tri->plane[b], tri->plane[b + 1]);
          for (int4 p = tri->plane[b]; p < tri->plane[b + 1]; ++p) plane_of[p] = b;
        }
      }
      for (int4 p = 0; p < nbn; ++p)
        for (int4 e = tri->start[p]; e < tri->start[p + 1]; ++e) {
          const int4 q = position_of[tri->col[e]];
          ASSERT_LT(q, p) << "row " << tri->row(p) << " reaches " << tri->col[e];
          if (tri->planes() == 0) continue;
          // A chunk waits for every row its rows reach in the two planes before.
          const int4 b = plane_of[p];
          const int4 back = b - plane_of[q];
          ASSERT_GE(back, 0);
          ASSERT_LE(back, 2);
          if (back == 0) continue;
          const std::size_t chunk = tri->chunk[b] + (p - tri->plane[b]) / kPlaneChunk;
          EXPECT_GE(tri->wait[2 * chunk + back - 1], q - tri->plane[b - back] + 1)
              << "position " << p;
        }
    }
  }
}

// The upper triangle's positions rarely take a row that reads the row just
// before it, where a plane holds several sweep lines to interleave; in the
// order of the sweep nearly all do, and each would wait on the whole of the
// row before.
TEST_P(PackedFactorsTest, UpperRowsRarelyReadTheRowJustBefore) {
  const Case& c = GetParam();
  if (c.method != 3 || c.cylindrical) GTEST_SKIP() << "one sweep line a plane";
  const test::NodeSystem sys = system_of(c);
  auto t = state_of(c, sys);
  const int4 nbn = t->s.mcs.nbn;
  for (int streams : {1, kUpperStreams}) {
    SCOPED_TRACE(testing::Message() << streams << " streams");
    PackedFactors f;
    plan_factors(t->s, f, streams);
    const PackedTriangle& u = f.upper;
    int4 reading = 0;
    for (int4 p = 1; p < nbn; ++p)
      for (int4 e = u.start[p]; e < u.start[p + 1]; ++e)
        if (u.col[e] == u.row(p - 1)) ++reading;
    if (streams == 1)
      EXPECT_GT(reading, nbn / 2);
    else
      EXPECT_LT(reading, nbn / 16);
  }
}

// Every entry's 19-point position is that of its column in the pattern, and
// a row's entries, the diagonal with them, are its positions in the pattern,
// each once: what formr, the factorisations and the norm find entries by.
TEST_P(PackedFactorsTest, EachEntryHoldsThePositionOfItsColumn) {
  const Case& c = GetParam();
  const test::NodeSystem sys = system_of(c);
  auto t = state_of(c, sys);
  const Mcs& mcs = t->s.mcs;
  PackedFactors f;
  plan_factors(t->s, f);
  std::vector<int> seen(20 * static_cast<std::size_t>(mcs.nbn), 0);
  for (const PackedTriangle* tri : {&f.lower, &f.upper})
    for (int4 p = 0; p < tri->rows; ++p) {
      const int4 i = tri->row(p) + 1;
      int prev = 0;
      for (int4 e = tri->start[p]; e < tri->start[p + 1]; ++e) {
        const int q = tri->q[e];
        ASSERT_TRUE(q >= 1 && q <= 19 && q != 10) << "row " << i;
        EXPECT_EQ(mcs.cir(q, i), tri->col[e] + 1) << "row " << i << " position " << q;
        EXPECT_GT(q, prev) << "row " << i;  // by rising position
        prev = q;
        ++seen[20 * static_cast<std::size_t>(i - 1) + q];
      }
    }
  for (int4 i = 1; i <= mcs.nbn; ++i) {
    EXPECT_EQ(f.upper.position(f.upper.row(i - 1)), i - 1);
    for (int q = 1; q <= 19; ++q) {
      if (q == 10) continue;
      EXPECT_EQ(seen[20 * static_cast<std::size_t>(i - 1) + q], mcs.cir(q, i) != 0 ? 1 : 0)
          << "row " << i << " position " << q;
    }
  }
}

// The reduced matrix, the factors, the fill sums and both solves equal to
// the bit to the serial algorithms', on one, two and four threads.
TEST_P(PackedFactorsTest, EqualToTheSerialAlgorithmsToTheBit) {
  const Case& c = GetParam();
  const test::NodeSystem sys = system_of(c);

  auto ref = state_of(c, sys);
  Sim& r = ref->s;
  const int4 nbn = r.mcs.nbn;
  Array2<real8> ra;
  ra.allocate(19, nbn);
  Array1<real8> sumfil;
  sumfil.allocate(nbn);
  formr_by_red_rows(r, ra);
  const Array2<real8> reduced = ra;
  factor_right_looking(r, ra, sumfil, c.milu);
  Array1<real8> v, y_ref, x_ref;
  v.allocate(nbn);
  y_ref.allocate(nbn);
  x_ref.allocate(nbn);
  for (int4 i = 1; i <= nbn; ++i) v(i) = std::sin(0.37 * i) + 0.1;
  lsolv_by_lists(r, ra, v, y_ref);
  usolv_by_lists(r, x_ref, ra, y_ref);

  for (int threads : {1, 2, 4}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    const Threads team(threads);
    auto run = state_of(c, sys);
    Sim& s = run->s;
    auto& w = s.mcs2;
    plan_factors(s, w.packed);
    for (PackedTriangle* tri : {&w.packed.lower, &w.packed.upper}) {
      std::fill(tri->val.begin(), tri->val.end(), -1.0);  // formr writes every entry
      std::fill(tri->pivot.begin(), tri->pivot.end(), -1.0);
    }
    formr(s, w.packed);
    EXPECT_TRUE(same_bits(s.mcm.va, r.mcm.va)) << "red rows scaled";
    // Outside the pattern the serial form leaves 0: nothing is lost.
    EXPECT_TRUE(same_bits(test::by_positions(w.packed), reduced)) << "reduced matrix";
#if defined(_OPENMP)
    EXPECT_EQ(shares_planes(w.packed.lower), threads > 1 && c.planes > 1);
    EXPECT_EQ(shares_planes(w.packed.upper), threads > 1 && c.planes > 1);
#endif
    w.sumfil.fill(-1);
    if (c.milu) {
      rfactm(s, w.packed, w.sumfil);
      EXPECT_TRUE(same_bits(w.sumfil, sumfil)) << "dropped fill";
    } else {
      rfact(s, w.packed);
    }
    EXPECT_TRUE(same_bits(test::by_positions(w.packed), ra)) << "factors";
    Array1<real8> y, x;
    y.allocate(nbn);
    x.allocate(nbn);
    lsolv(w.packed, slice(v), slice(y));
    usolv(w.packed, slice(x), slice(y));
    EXPECT_TRUE(same_bits(y, y_ref)) << "lower solve";
    EXPECT_TRUE(same_bits(x, x_ref)) << "upper solve";
  }
}

// The reduced matrix old-style by 19-point positions and the norm as summed
// over it: row by row, each row's positions 1 to 19 in turn.
real8 norm_by_positions(Sim& s) {
  Array2<real8> ra;
  ra.allocate(19, s.mcs.nbn);
  formr_by_red_rows(s, ra);
  real8 sum = 0;
  for (int4 ib = 1; ib <= s.mcs.nbn; ++ib)
    for (int q = 1; q <= 19; ++q) sum += ra(q, ib) * ra(q, ib);
  return std::sqrt(sum);
}

// A 7 x 7 x 7 system with one black row of R that dominates the norm: a
// diagonal of 1.5 * 2^20 and, at the positions before it, entries each of
// whose squares is just under half a unit in the last place of the sum that
// the diagonal's square makes. Summed before the diagonal, those squares
// move the sum by four or five units; after it, each is lost: the norm's
// last bits tell the order of a row's sum.
struct Dominated {
  test::NodeSystem sys;
  int4 row = 0;  // the black row (from 1)
};

Dominated dominated_system(const Case& c) {
  Dominated d{system_of(c), 0};
  const Grid3 g = c.g;
  auto probe = state_of(c, d.sys);
  const Mcs& mcs = probe->s.mcs;
  auto node = [&](int4 i, int4 j, int4 k) { return i + g.nx * (j - 1) + g.nx * g.ny * (k - 1); };
  // The directions of a 7-point row as (di, dj, dk).
  constexpr int kStep[7][3] = {{0, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  int4 bi = 4, bj = 4, bk = 4;
  if (mcs.mrno(node(bi, bj, bk)) <= mcs.nrn) ++bk;
  const int4 b = node(bi, bj, bk);
  d.row = mcs.mrno(b) - mcs.nrn;
  for (int dir = 1; dir <= 6; ++dir) d.sys.coef(dir, b) = 1;
  d.sys.coef(7, b) = 1.5 * 1048576;
  for (int dir = 1; dir <= 6; ++dir) {
    const int4 i = node(bi + kStep[dir][0], bj + kStep[dir][1], bk + kStep[dir][2]);
    d.sys.coef(7, i) = 1;
    for (int l = 1; l <= 6; ++l) {
      const int o[3] = {kStep[dir][0] + kStep[l][0], kStep[dir][1] + kStep[l][1], kStep[dir][2] + kStep[l][2]};
      // Positions 1 to 9 are the offsets before the diagonal, by k, j, i.
      const bool before = o[2] < 0 || (o[2] == 0 && (o[1] < 0 || (o[1] == 0 && o[0] < 0)));
      const bool one_path = o[0] * o[0] + o[1] * o[1] + o[2] * o[2] == 4;
      d.sys.coef(l, i) = !before ? 0.0 : one_path ? 0.0155 : 0.00775;
    }
  }
  return d;
}

// The norm of the reduced matrix, which the tolerance test divides by, is
// summed as over the 19-point rows, to the bit. The fixture's order of a
// row's sum shows in the norm's bits: backwards along the row, and, in the
// sweeps whose lower entries of the dominant row miss some positions before
// the diagonal, in the triangles' own order (lower entries, the diagonal,
// upper entries) where the entries it moves past the diagonal weigh enough.
TEST(ReducedNorm, SumsEachRowByRisingPosition) {
  const struct {
    int4 method, idir;
    bool tells_stored_order;
  } sweeps[] = {{3, 1, false}, {3, 2, true}, {3, 3, true}, {3, 4, false}, {3, 5, true}, {3, 6, true}, {5, 1, true}};
  for (const auto& sweep : sweeps) {
    SCOPED_TRACE(testing::Message() << "method " << sweep.method << " sweep " << sweep.idir);
    const Case c{"norm", {7, 7, 7}, sweep.method, sweep.idir, false, false, false, Kind::Random, 0};
    const Dominated d = dominated_system(c);
    auto ref = state_of(c, d.sys);
    const real8 want = norm_by_positions(ref->s);

    auto run = state_of(c, d.sys);
    PackedFactors& f = run->s.mcs2.packed;
    plan_factors(run->s, f);
    formr(run->s, f);
    const real8 got = reduced_norm(f);
    EXPECT_TRUE(same_bits(&got, &want, 1)) << got << " " << want;

    real8 backwards = 0, as_stored = 0;
    for (int4 t = 0; t < f.lower.rows; ++t) {
      const int4 p = f.upper.position(t);
      for (int4 e = f.upper.start[p + 1] - 1; e >= f.upper.start[p]; --e) backwards += f.upper.val[e] * f.upper.val[e];
      for (int4 e = f.lower.start[t]; e < f.lower.start[t + 1]; ++e) as_stored += f.lower.val[e] * f.lower.val[e];
      backwards += f.upper.pivot[p] * f.upper.pivot[p];
      as_stored += f.upper.pivot[p] * f.upper.pivot[p];
      for (int4 e = f.upper.start[p]; e < f.upper.start[p + 1]; ++e) as_stored += f.upper.val[e] * f.upper.val[e];
      for (int4 e = f.lower.start[t + 1] - 1; e >= f.lower.start[t]; --e) backwards += f.lower.val[e] * f.lower.val[e];
    }
    EXPECT_NE(std::sqrt(backwards), want);
    if (sweep.tells_stored_order) {
      EXPECT_NE(std::sqrt(as_stored), want);
    }
  }
}

// Grids large enough for threads to share the planes of the red-black
// sweeps (the planes of the third sweep axis: z for directions 1 and 3, x
// for 6); the zig-zag ordering numbers its black rows by diagonal planes.
constexpr Case kCases[] = {
    {"cartesian_milu", {40, 30, 30}, 3, 1, true, false, false, Kind::Upstream, 30},
    {"cartesian_ilu_sweep_x_last", {40, 30, 30}, 3, 6, false, false, false, Kind::Random, 40},
    {"cylindrical_milu", {384, 1, 128}, 3, 1, true, true, false, Kind::Upstream, 128},
    {"cylindrical_ilu", {384, 1, 128}, 3, 1, false, true, false, Kind::Symmetric, 128},
    {"specified_perimeter_milu", {40, 30, 30}, 3, 1, true, false, true, Kind::Upstream, 30},
    {"specified_perimeter_ilu", {40, 30, 30}, 3, 3, false, false, true, Kind::Upstream, 30},
    {"zig_zag_milu", {40, 30, 30}, 5, 1, true, false, false, Kind::Upstream, 0},
};

INSTANTIATE_TEST_SUITE_P(Systems, PackedFactorsTest, testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vorax
