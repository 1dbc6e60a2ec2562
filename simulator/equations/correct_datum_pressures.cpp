// correct_datum_pressures: Cartesian wells' datum pressures moved after a flow solve until settled.
#include <algorithm>
#include <cmath>

#include "simulator/equations/equations.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Wells whose net mass rate is at most the single-precision 1e-6 kg/s take
// no part in the loop.
constexpr real8 kNoWellRate = 9.999999974752427e-7;
// A correction that moved by at most this (Pa) since the last solve has settled.
constexpr real8 kDatumChangeTolerance = 10;
constexpr real8 kDatumRelativeTolerance = 0.001;

}  // namespace

bool correct_datum_pressures(Sim& s, int4 wellbore) {
  auto& mcw = s.mcw;
  const auto& mcg = s.mcg;
  const auto& dp = s.mcv.dp;
  bool settled = true;
  for (int4 l = 1; l <= mcw.nwel; ++l) {
    const int4 method = mcw.wqmeth(l);
    if (method == 0 || std::abs(mcw.qwm(l)) <= kNoWellRate || method == 11 || method == 13 || method == 20 ||
        method == 40 || s.mcv.itime == 1)
      continue;
    real8 weighted = 0;
    real8 weights = 0;
    for (int4 k = mcw.lcbw(l); k <= mcw.lctw(l); ++k) {
      const int4 n = mcw.iw(l) + mcg.nx * (mcw.jw(l) - 1) + mcg.nxy * (k - 1);
      const real8 w = mcw.dqwdpl((l - 1) * mcg.nz + k);
      weighted += w * dp(n);
      weights += w;
    }
    // Without pressure-driven layers the datum pressure has nothing to follow.
    if (weights == 0) continue;
    // The correction is over the whole step: it starts from the datum pressure
    // the layer rates were computed with, the bore pressure of the top layer,
    // so that repeated solves and passes do not add it up.
    const real8 base = mcw.pwk((l - 1) * mcg.nz + mcw.lctw(l));
    real8 newp = base + weighted / weights;
    if (method == 30) {
      if (mcw.qwm(l) > 0)
        newp = std::min(newp, mcw.pwkts(l));
      else if (mcw.qwm(l) < 0)
        newp = std::max(newp, mcw.pwkts(l));
    }
    const real8 dpw = newp - base;
    const real8 last = mcw.dpwkt(l);
    real8 measure = 1;
    if (wellbore > 0) {
      if (std::abs(dpw - last) <= kDatumChangeTolerance)
        measure = 0;
      else if (last != 0)
        measure = std::abs(dpw / last - 1);
      // else it moved more than the tolerance away from no correction: not settled
    }
    if (measure > kDatumRelativeTolerance) {
      settled = false;
      mcw.dpwkt(l) = dpw;
    } else {
      // Settled: the correction stays the one the last flow solve took, so
      // that the heat and solute equations and the well's balance carry the
      // layer rates the flow equation moved.
      mcw.pwkt(l) = base + last;
    }
  }
  return settled;
}

}  // namespace vorax
