// gcgris: restarted conjugate-gradient (ORTHOMIN) solver of the reduced black system, its report.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "common/format/format.h"
#include "simulator/equations/solvers.h"
#include "simulator/model/errors.h"
#include "simulator/model/print_control.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtLimit{"(/,10X,2A,I5)"};
const Format kFmtReport{"(10X,A,I4,A,1P,E15.6)"};
constexpr std::string_view kLimit1 = "Restarted Conjugate-Gradient Solver ";
constexpr std::string_view kLimit2 = "Reached Maximum Iterations: ";
constexpr std::string_view kReport1 = "No. of solver iterations:";
constexpr std::string_view kReport2 = " Relative residual: ";

// Keeps a print time written in output units from missing the step time by rounding.
constexpr real8 kTimeMatchTolerance = 1e-6;

// Sums over the black vectors go by blocks of kSumBlock elements: each block
// summed as dot_product sums, the block sums added in block order, so that
// the threads share the blocks without changing a bit of the result. Up to
// one block this is dot_product itself.
constexpr int4 kSumBlock = 4096;

int4 block_count(int4 n) { return (n + kSumBlock - 1) / kSumBlock; }

// Four interleaved partial sums of f(j) over j = lo .. hi - 1, as dot_product.
template <class F>
real8 block_sum(int4 lo, int4 hi, F&& f) {
  real8 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  int4 j = lo;
  for (; j + 4 <= hi; j += 4) {
    s0 += f(j);
    s1 += f(j + 1);
    s2 += f(j + 2);
    s3 += f(j + 3);
  }
  for (; j < hi; ++j) s0 += f(j);
  return (s0 + s1) + (s2 + s3);
}

// The two sums block_sum would give of the first and of the second terms
// g(j) returns, in one pass over the elements (each term read once).
template <class G>
void block_sum2(int4 lo, int4 hi, G&& g, real8* out) {
  real8 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  real8 t0 = 0, t1 = 0, t2 = 0, t3 = 0;
  int4 j = lo;
  for (; j + 4 <= hi; j += 4) {
    const std::pair<real8, real8> g0 = g(j);
    const std::pair<real8, real8> g1 = g(j + 1);
    const std::pair<real8, real8> g2 = g(j + 2);
    const std::pair<real8, real8> g3 = g(j + 3);
    s0 += g0.first;
    s1 += g1.first;
    s2 += g2.first;
    s3 += g3.first;
    t0 += g0.second;
    t1 += g1.second;
    t2 += g2.second;
    t3 += g3.second;
  }
  for (; j < hi; ++j) {
    const std::pair<real8, real8> gj = g(j);
    s0 += gj.first;
    t0 += gj.second;
  }
  out[0] = (s0 + s1) + (s2 + s3);
  out[1] = (t0 + t1) + (t2 + t3);
}

// k sums over n elements into sums[0 .. k-1]: block(lo, hi, partial) leaves
// the k sums of its block in partial; parts is scratch.
template <class Block>
void blocked_sums(int4 n, int4 k, std::vector<real8>& parts, real8* sums, Block&& block) {
  const int4 nb = block_count(n);
  parts.assign(static_cast<std::size_t>(nb) * k, 0.0);
#pragma omp parallel for schedule(static) if (nb > 1)
  for (int4 b = 0; b < nb; ++b) block(b * kSumBlock, std::min(n, (b + 1) * kSumBlock), &parts[std::size_t(b) * k]);
  for (int4 i = 0; i < k; ++i) sums[i] = nb > 0 ? parts[i] : 0;
  for (int4 b = 1; b < nb; ++b)
    for (int4 i = 0; i < k; ++i) sums[i] += parts[std::size_t(b) * k + i];
}

real8 dot(std::vector<real8>& parts, Slice<const real8> a, Slice<const real8> b, int4 n) {
  const real8* x = a.data();
  const real8* y = b.data();
  real8 sum = 0;
  blocked_sums(n, 1, parts, &sum, [&](int4 lo, int4 hi, real8* out) {
    out[0] = block_sum(lo, hi, [&](int4 j) { return x[j] * y[j]; });
  });
  return sum;
}

// y = R x without forming R: red is red-length scratch, apart from y.
void rmult(const Sim& s, Slice<real8> y, Slice<const real8> x, Slice<real8> red) {
  abmult(s, red, x);
  rbmult(s, y, x, red);
}

// The solver print category, tested here without moving its print time.
bool report_due(const Sim& s) {
  const real8 p = s.mcc.prislm;
  if (p == 0) return false;
  if (p > 0 && std::abs(s.mcc.timprslm - s.mcv.time * s.mcp.cnvtmi * kPrintTimeFactor) <= kTimeMatchTolerance)
    return true;
  if (p < 0) {
    const real8 every = std::trunc(-p);
    // An interval of less than one step has no whole number of steps: every step.
    if (every < 1 || std::fmod(static_cast<real8>(s.mcv.itime), every) == 0) return true;
  }
  return s.mcv.time >= s.mcc.timchg;
}

}  // namespace

void gcgris(Sim& s, Array2<real8>& ap, Array2<real8>& bbp, Array1<real8>& rr, Array1<real8>& sss,
            Array1<real8>& xx, Array1<real8>& ww, Array1<real8>& zz, Array1<real8>& sumfil) {
  auto& mcm = s.mcm;
  auto& va = mcm.va;
  auto& rhs = mcm.rhs;
  const auto& mcs = s.mcs;
  const int4 nrn = mcs.nrn;
  const int4 nbn = mcs.nbn;
  const int4 nxyz = nrn + nbn;
  const int4 nsdr = mcs.nsdr;
  assert(nsdr >= 1);

  std::vector<real8> parts;  // block sums
  const real8 bnorm = std::sqrt(dot(parts, slice(rhs, 1, nxyz), slice(rhs, 1, nxyz), nxyz));
  xx.fill(0);
  // Only an exactly zero right-hand side has the zero solution: the norm is a
  // rate (kg/s, W), which a dimensionless tolerance cannot judge.
  if (bnorm == 0) {
    for (int4 i = 1; i <= nxyz; ++i) rhs(i) = 0;
    return;
  }

  // The incomplete factors of the last solve serve again when the matrix is
  // the same to the bit.
  auto& factored = s.mcs2.factored;
  auto& packed = s.mcs2.packed;
  const int kind = mcs.milu ? 2 : 1;
  if (factored.holds(va, kind)) {
    scale_red_rows(s);
  } else {
    factored.record(va, kind);
    // Planned with the orderings, by init2 or the restart loader.
    if (!packed.planned) throw std::logic_error("gcgris: the factors of the reduced matrix are not planned");
    formr(s, packed);
    // One running sum in a fixed order: the tolerance test divides by it.
    s.mcs2.anorm = reduced_norm(packed);
    if (mcs.milu)
      rfactm(s, packed, sumfil);
    else
      rfact(s, packed);
    factored.done();
  }
  const real8 anorm = s.mcs2.anorm;

  for (int4 i = 1; i <= nrn; ++i) rhs(i) /= va(7, i);
  mcm.rhs_r = std::span<real8>(rhs.data(), static_cast<std::size_t>(nrn));
  mcm.rhs_b = std::span<real8>(rhs.data() + nrn, static_cast<std::size_t>(nbn));
  const Slice<real8> rhs_r = slice(rhs, 1, nrn);
  const Slice<real8> rhs_b = slice(rhs, nrn + 1, nbn);
  const Slice<real8> r = slice(rr);
  const Slice<real8> w = slice(ww);
  const Slice<real8> z = slice(zz);
  const Slice<real8> q = slice(sss);
  const Slice<real8> x = slice(xx, 1, nbn);

  armult(s, z, rhs_r);
  vpsv(rhs_b, rhs_b, z, -1, nbn);
  // The start iterate is zero, so the first residual is the reduced right-hand side.
  for (int4 ib = 1; ib <= nbn; ++ib) r(ib) = rhs_b(ib);

  // (R p_K, R p_K) of the directions of the current cycle.
  std::vector<real8> den(static_cast<std::size_t>(nsdr));
  std::vector<real8> beta(static_cast<std::size_t>(nsdr));
  real8* const xp = x.data();
  real8* const rp = r.data();
  int4 count = 0;
  real8 rel = 0;
  for (bool done = false; !done;) {
    lsolv(packed, r, w);
    usolv(packed, column(bbp, 0), w);
    for (int4 l = 0;; ++l) {
      ++count;
      const Slice<real8> al = column(ap, l);
      const Slice<real8> pl = column(bbp, l);
      rmult(s, al, pl, w);
      const real8* const a = al.data();
      const real8* const p = pl.data();
      real8 sums[2];
      blocked_sums(nbn, 2, parts, sums, [&](int4 lo, int4 hi, real8* out) {
        block_sum2(lo, hi, [&](int4 j) { return std::pair{a[j] * a[j], rp[j] * a[j]}; }, out);
      });
      den[l] = sums[0];
      const real8 alpha = sums[1] / den[l];
      // x += alpha p and r -= alpha R p, with the squares of their new values.
      blocked_sums(nbn, 2, parts, sums, [&](int4 lo, int4 hi, real8* out) {
        block_sum2(
            lo, hi,
            [&](int4 j) {
              xp[j] = xp[j] + alpha * p[j];
              rp[j] = rp[j] + -alpha * a[j];
              return std::pair{rp[j] * rp[j], xp[j] * xp[j]};
            },
            out);
      });
      rel = std::sqrt(sums[0]) / (std::sqrt(sums[1]) * anorm + bnorm);

      // The limit comes first: the step after the last allowed one fails even
      // when it meets the tolerance.
      if (count > mcs.maxit2) {
        write(s.io.out(Unit::Out), kFmtLimit, kLimit1, kLimit2, mcs.maxit2);
        write(s.io.out(Unit::Clog), kFmtLimit, kLimit1, kLimit2, mcs.maxit2);
        flag_execution_error(s.mcc, kFlagSolverLimit);
        done = true;
        break;
      }
      if (rel <= mcs.epsslv) {
        done = true;
        break;
      }
      if (l >= nsdr - 1) break;  // restart from the current residual and iterate

      lsolv(packed, r, w);
      usolv(packed, q, w);
      rmult(s, w, q, column(ap, l + 1));  // a column of the cycle not yet used
      // p(l+1) = q - sum of beta_K p_K, beta_K = (R q, R p_K) / (R p_K, R p_K),
      // which keeps R p(l+1) orthogonal to every R p_K of the cycle. The l + 1
      // products with R q are summed in one pass, block by block.
      const real8* const wq = w.data();
      blocked_sums(nbn, l + 1, parts, beta.data(), [&](int4 lo, int4 hi, real8* out) {
        for (int4 k = 0; k <= l; ++k) {
          const real8* const ak = column(ap, k).data();
          out[k] = block_sum(lo, hi, [&](int4 j) { return wq[j] * ak[j]; });
        }
      });
      for (int4 k = 0; k <= l; ++k) beta[k] = -(beta[k] / den[k]);
      real8* const pn = column(bbp, l + 1).data();
      const real8* const qv = q.data();
      const int4 nb = block_count(nbn);
#pragma omp parallel for schedule(static) if (nb > 1)
      for (int4 b = 0; b < nb; ++b) {
        const int4 lo = b * kSumBlock;
        const int4 hi = std::min(nbn, lo + kSumBlock);
        for (int4 j = lo; j < hi; ++j) pn[j] = qv[j] + beta[l] * p[j];
        for (int4 k = 0; k < l; ++k) {
          const real8* const pk = column(bbp, k).data();
          const real8 bk = beta[k];
          for (int4 j = lo; j < hi; ++j) pn[j] = pn[j] + bk * pk[j];
        }
      }
    }
  }

  if (report_due(s)) {
    write(s.term.out(), kFmtReport, kReport1, count, kReport2, rel);
    write(s.io.out(Unit::Clog), kFmtReport, kReport1, count, kReport2, rel);
  }

  abmult(s, w, x);
  for (int4 i = 1; i <= nrn; ++i) rhs(i) -= w(i);
  for (int4 ib = 1; ib <= nbn; ++ib) rhs(nrn + ib) = x(ib);
  mcm.rhs_r = {};
  mcm.rhs_b = {};
}

}  // namespace vorax
