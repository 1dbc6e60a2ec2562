#include <cassert>
#include <cmath>
#include <span>
#include <string_view>

#include "common/format/format.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/errors.h"
#include "simulator/driver/sim.h"
#include "simulator/driver/unit.h"
#include "simulator/equations/solvers.h"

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

real8 dot(Slice<const real8> a, Slice<const real8> b, int4 n) { return dot_product(a.sub(1, n), b.sub(1, n)); }

real8 norm(Slice<const real8> a, int4 n) { return std::sqrt(dot(a, a, n)); }

// y = R x without forming R: red is red-length scratch, tmp black-length
// scratch; y may be red.
void rmult(const Sim& s, Slice<real8> y, Slice<const real8> x, Slice<real8> red, Slice<real8> tmp) {
  const int4 nbn = s.mcs.nbn;
  abmult(s, red, x);
  armult(s, tmp, red);
  dbmult(s, y, x);
  vpsv(y, y, tmp, -1, nbn);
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

void gcgris(Sim& s, Array2<real8>& ap, Array2<real8>& bbp, Array2<real8>& ra, Array1<real8>& rr,
            Array1<real8>& sss, Array1<real8>& xx, Array1<real8>& ww, Array1<real8>& zz, Array1<real8>& sumfil) {
  auto& mcm = s.mcm;
  auto& va = mcm.va;
  auto& rhs = mcm.rhs;
  const auto& mcs = s.mcs;
  const int4 nrn = mcs.nrn;
  const int4 nbn = mcs.nbn;
  const int4 nxyz = nrn + nbn;
  const int4 nsdr = mcs.nsdr;
  assert(nsdr >= 1);

  const real8 bnorm = norm(slice(rhs, 1, nxyz), nxyz);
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
  const int kind = mcs.milu ? 2 : 1;
  if (factored.holds(va, kind)) {
    scale_red_rows(s);
  } else {
    factored.record(va, kind);
    for (int4 ib = 1; ib <= nbn; ++ib)
      for (int q = 1; q <= 19; ++q) ra(q, ib) = 0;
    for (int4 ib = 1; ib <= nbn; ++ib) sumfil(ib) = 0;
    formr(s, ra);
    real8 asum = 0;
    for (int4 ib = 1; ib <= nbn; ++ib)
      for (int q = 1; q <= 19; ++q) asum += ra(q, ib) * ra(q, ib);
    s.mcs2.anorm = std::sqrt(asum);
    if (mcs.milu)
      rfactm(s, ra, sumfil);
    else
      rfact(s, ra);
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
  const Slice<real8> x = slice(xx, nrn + 1, nbn);

  armult(s, z, rhs_r);
  vpsv(rhs_b, rhs_b, z, -1, nbn);
  // The start iterate is zero, so the first residual is the reduced right-hand side.
  for (int4 ib = 1; ib <= nbn; ++ib) r(ib) = rhs_b(ib);

  int4 count = 0;
  real8 rel = 0;
  for (bool done = false; !done;) {
    lsolv(s, ra, r, w);
    usolv(s, column(bbp, 0), ra, w);
    for (int4 l = 0;; ++l) {
      ++count;
      const Slice<real8> al = column(ap, l);
      const Slice<real8> pl = column(bbp, l);
      rmult(s, al, pl, al, w);
      const real8 den = dot(al, al, nbn);
      const real8 alpha = dot(r, al, nbn) / den;
      vpsv(x, x, pl, alpha, nbn);
      vpsv(r, r, al, -alpha, nbn);
      rel = norm(r, nbn) / (norm(x, nbn) * anorm + bnorm);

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

      lsolv(s, ra, r, w);
      usolv(s, q, ra, w);
      rmult(s, w, q, w, z);
      // p(l+1) = q - sum of beta_K p_K, beta_K = (R q, R p_K) / (R p_K, R p_K),
      // which keeps R p(l+1) orthogonal to every R p_K of the cycle.
      // (R p_K, R p_K) is computed again rather than kept: the same sum of the
      // same column gives the same value, and nothing is stored per call.
      const Slice<real8> pn = column(bbp, l + 1);
      vpsv(pn, q, pl, -(dot(w, al, nbn) / den), nbn);
      for (int4 k = 0; k < l; ++k) {
        const Slice<real8> ak = column(ap, k);
        vpsv(pn, pn, column(bbp, k), -(dot(w, ak, nbn) / dot(ak, ak, nbn)), nbn);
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
