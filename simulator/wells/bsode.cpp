// bsode: one Bulirsch-Stoer step of the riser's pressure and temperature, with step-size control.
#include <algorithm>
#include <cmath>

#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

constexpr int kColumns = 10;
// Half the number of midpoint substeps of each column.
constexpr int4 kHalfCounts[kColumns] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
// Columns that take part in the extrapolation, and the first that may be accepted.
constexpr int kMostUsed = 7;
constexpr int kFirstAccepted = 4;
// The next step shrinks by this from column to column beyond kMostUsed.
constexpr real8 kShrink = 0.7071068;
// A first-column value this many times the one before means divergence.
constexpr real8 kDivergence = 1e7;

// Squared ratios of the substep counts, one column for the odd and one for
// the even columns of the extrapolation; row k of the column being worked
// stands for the square of its own half count.
constexpr real8 kQuot[11][2] = {{1, 1},     {9.0 / 4, 16.0 / 9}, {4, 4},      {9, 64.0 / 9},
                                {16, 16},   {36, 256.0 / 9},     {64, 64},    {144, 1024.0 / 9},
                                {256, 256}, {576, 4096.0 / 9},   {1024, 1024}};

}  // namespace

void bsode(Sim& s, BsodeState& st, const RiserRhs& f, real8& z, Riser2& y, Riser2& dydz, real8& h, Riser2& ymax,
           Riser2& yerr, int4& fail, int4 first) {
  const real8 eps = s.mcw.epswr;
  const real8 dzmin = s.mcw.dzmin;
  if (first > 0) {
    st.ysav = y;
    st.ymaxsav = ymax;
    f(z, y, st.dysav);
    // Half-step values of an earlier step start from another state.
    st.navail = 0;
  } else {
    y = st.ysav;
    ymax = st.ymaxsav;
  }

  bool first_attempt = true;
  for (;;) {
    const real8 znew = z + h;
    for (auto& row : st.extrap) row.fill(0);
    // Only the first attempt stores its half-way values, for the halved step.
    const bool storing = first_attempt && st.navail == 0;
    int4 stored_now = 0;
    bool diverged = false;
    real8 g = 1;

    for (int k = 1; k <= kColumns; ++k) {
      const int4 e = kHalfCounts[k - 1];
      const int4 n = 2 * e;
      const real8 sub = h / n;
      const int col = (k - 1) % 2;
      const int used = std::min(k, kMostUsed);
      g = k <= kMostUsed ? 1 + static_cast<real8>(kMostUsed - k) / 6 : g * kShrink;

      Riser2 ycur{}, yprev{};
      if (k <= st.navail) {
        const auto& set = st.stored[k - 1];
        ycur = set.ycur;
        yprev = set.yprev;
        ymax = set.ymax;
      } else {
        yprev = st.ysav;
        for (int c = 0; c < 2; ++c) ycur[c] = st.ysav[c] + sub * st.dysav[c];
        ymax = st.ymaxsav;
        Riser2 d{};
        for (int4 j = 2; j <= n; ++j) {
          f(z + (j - 1) * sub, ycur, d);
          for (int c = 0; c < 2; ++c) {
            const real8 next = yprev[c] + 2 * sub * d[c];
            yprev[c] = ycur[c];
            ycur[c] = next;
          }
          if (storing && e % 2 == 0 && j == e) st.stored[stored_now++] = {ycur, yprev, ymax};
        }
      }

      // Gragg's smoothing at the end of the step.
      f(znew, ycur, dydz);
      Riser2 t0{};
      for (int c = 0; c < 2; ++c) t0[c] = (ycur[c] + yprev[c] + sub * dydz[c]) / 2;
      if (used >= 2) {
        for (int c = 0; c < 2; ++c)
          if (std::abs(t0[c]) > kDivergence * std::abs(st.extrap[c][0])) diverged = true;
        if (diverged) break;
      }

      // Rational extrapolation to a zero substep. The error is measured
      // against the largest magnitudes of the state at the step's start and
      // of the extrapolated values, not of the midpoint values inside the
      // step: those of a column that is unstable on a stiff riser (a small
      // rate exchanging heat with the ground) grow without bound and would
      // let any error pass.
      bool converged = true;
      for (int c = 0; c < 2; ++c) {
        auto& table = st.extrap[c];
        real8 v = table[0];
        real8 cc = t0[c];
        real8 sum = t0[c];
        table[0] = t0[c];
        for (int i = 1; i <= used - 1; ++i) {
          const real8 r = i + 1 == k ? static_cast<real8>(e) * e : kQuot[i][col];
          const real8 b1 = r * v;
          real8 b = b1 - cc;
          real8 di;
          if (std::abs(b) > 0) {
            b = (cc - v) / b;
            di = cc * b;
            cc = b1 * b;
          } else {
            di = v;
          }
          v = table[i];
          table[i] = di;
          sum += di;
        }
        ymax[c] = std::max(ymax[c], std::abs(sum));
        yerr[c] = std::abs(y[c] - sum);
        y[c] = sum;
        if (yerr[c] > ymax[c] * eps) converged = false;
      }
      if (k >= kFirstAccepted && converged) {
        z = znew;
        h *= g;
        fail = 0;
        return;
      }
    }

    // After a divergence the half-step values are not taken over: those of an
    // attempt that was itself using them belong to a step twice as long.
    st.navail = diverged ? 0 : stored_now;
    if (std::abs(h) <= dzmin) {
      fail = 1;
      z = znew;
      h *= g;
      return;
    }
    first_attempt = false;
    if (std::abs(h / 2) >= dzmin) {
      h /= 2;
    } else {
      h = std::copysign(dzmin, h);
      st.navail = 0;
    }
  }
}

}  // namespace vorax
