#include <cmath>

#include "simulator/driver/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

// Rates of smaller magnitude count as zero (1e-8 in single precision).
constexpr real8 kSmallWellRate = 9.99999993922529e-9;

real8 eos(const Sim& s, real8 p, real8 t, real8 c) {
  const auto& mcp = s.mcp;
  return mcp.den0 + mcp.denp * (p - mcp.p0) + mcp.dent * (t - mcp.t0) + mcp.denc * (c - mcp.w0);
}

// Codes whose layer flows are shares of the rate by mobility, without bore flow.
bool shared_by_mobility(int4 method) { return method == 11 || method == 13; }

}  // namespace

void wellsc(Sim& s) {
  auto& mcw = s.mcw;
  auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  const auto& mcg = s.mcg;
  const auto& z = s.mcn.z;
  const real8 theta = s.mcp.fdtmth;
  const real8 gz = s.mcp.gz;
  mcw.nshut = 0;
  mcw.cwatch = false;
  for (int4 l = 1; l <= mcw.nwel; ++l) {
    const int4 method = std::abs(mcw.wqmeth(l)) % 100;
    const int4 base = (l - 1) * mcg.nz;
    const int4 kb = mcw.lcbw(l);
    const int4 kt = mcw.lctw(l);
    auto cell = [&](int4 k) { return mcg.cellno(mcw.iw(l), 1, k); };
    if (method == 0) {
      for (int4 k = 1; k <= mcg.nz; ++k) {
        mcw.qwlyr(base + k) = mcw.qflyr(base + k) = mcw.dqwdpl(base + k) = 0;
        mcw.qhlyr(base + k) = mcw.qslyr(base + k) = 0;
      }
      continue;
    }
    if (kt < kb) continue;
    if (mcv.itime == 0) {
      for (int4 k = kb; k <= kt; ++k) {
        const int4 m = cell(k);
        mcw.pwk(base + k) = mcv.p(m);
        mcw.denwk(base + k) = mcv.den(m);
        if (s.mcc.heat) mcw.twk(base + k) = mcv.t(m);
        if (s.mcc.solute) mcw.cwk(base + k) = mcv.c(m);
      }
    }
    real8 total_mobility = 0;
    for (int4 k = kb; k <= kt; ++k) {
      const int4 m = cell(k);
      real8 mob = mcw.wi(base + k) / mcv.vis(m);
      if (s.mcb.fresur) mob *= mcv.frac(m);
      mcw.dqwdpl(base + k) = 0;
      if (mob > 0) total_mobility += mob;
    }
    const real8 rate = mcw.qwv(l);
    const bool injection = rate > kSmallWellRate;
    const real8 pd = mcw.pwk(base + kt);
    const real8 td = injection ? mcw.twsrkt(l) : mcw.twk(base + kt);
    const real8 cd = injection ? mcw.cwkt(l) : mcw.cwk(base + kt);
    for (int4 k = kb; k <= kt; ++k)
      mcw.denwk(base + k) = eos(s, mcw.pwk(base + k), mcw.twk(base + k), mcw.cwk(base + k));
    const real8 rhod = injection ? eos(s, pd, td, cd) : mcw.denwk(base + kt);

    // Injection and the mobility-shared codes get their layer flows here;
    // the others keep those of the last flow solve.
    if (shared_by_mobility(method) || injection) {
      for (int4 k = kb; k <= kt; ++k) {
        const int4 m = cell(k);
        real8 mob = mcw.wi(base + k) / mcv.vis(m);
        if (s.mcb.fresur) mob *= mcv.frac(m);
        const real8 q = mob > 0 && total_mobility > 0 ? rate * mob / total_mobility : 0;
        mcw.qwlyr(base + k) = q;
        mcw.qflyr(base + k) = (injection ? rhod : mcv.den(m)) * q;
      }
    }

    for (int4 k = 1; k <= mcg.nz; ++k) mcw.tfw(k) = 0;
    if (shared_by_mobility(method)) {
      mcw.qwm(l) = 0;
      for (int4 k = kb; k <= kt; ++k) mcw.qwm(l) += mcw.qflyr(base + k);
    } else {
      // Mass flow up the bore through the section above layer k: what the
      // layers below it take from the formation.
      real8 up = 0;
      for (int4 k = kb; k < kt; ++k) {
        up -= mcw.qflyr(base + k);
        const int4 a = base + k;
        const int4 b = a + 1;
        mcw.tfw(k) = bore_conductance(s, up, 0.5 * (mcw.pwk(a) + mcw.pwk(b)), 0.5 * (mcw.twk(a) + mcw.twk(b)),
                                      0.5 * (mcw.cwk(a) + mcw.cwk(b)), 0.5 * (mcw.denwk(a) + mcw.denwk(b)),
                                      z(k + 1) - z(k));
        if (s.mcc.errexe) return;
      }
      mcw.qwm(l) = std::abs(rate) < kSmallWellRate ? 0 : rhod * rate;
    }
    mcw.pwkt(l) = pd;
    if (s.mcc.heat) mcw.twkt(l) = td;
    if (s.mcc.solute) mcw.cwkt(l) = cd;

    // Explicit well terms of the flow equation.
    if (shared_by_mobility(method)) {
      for (int4 k = kb; k <= kt; ++k) mcm.rf(cell(k)) += theta * mcw.qflyr(base + k);
    } else {
      // The bore flow at level n, at full weight like the flows between cells.
      for (int4 k = kb; k < kt; ++k) {
        const int4 m = cell(k);
        const int4 mu = cell(k + 1);
        const real8 f = -mcw.tfw(k) * ((mcv.p(mu) - mcv.p(m)) + gz * mcw.denwk(base + k) * (z(k + 1) - z(k)));
        mcm.rf(mu) += f;
        mcm.rf(m) -= f;
      }
      mcm.rf(cell(kt)) += theta * mcw.qwm(l);
    }
  }
}

}  // namespace vorax
