// init3_flux: the period's fluid, heat and solute rates of the flux cells, their inflow properties.
#include <cmath>

#include "simulator/init/init3.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// A flux in one of positions first..first+2 of the code: digit 2, or 5 (flux and leakage).
bool flux_code(int4 code, int first) {
  for (int p = first; p < first + 3; ++p) {
    const int d = bc_digit(code, p);
    if (d == 2 || d == 5) return true;
  }
  return false;
}

// A flow rate from flux components and exposed face areas is known when every
// component that meets a face was given: a component not given stands for
// nothing, even on a small face where the marker times the area would pass
// for a value.
bool components_known(const Array1<real8>& qx, const Array1<real8>& qy, const Array1<real8>& qz, int4 m, real8 ax,
                      real8 ay, real8 az) {
  return (ax == 0 || given_flux(qx, m)) && (ay == 0 || given_flux(qy, m)) && (az == 0 || given_flux(qz, m));
}

bool installable(real8 sum) { return std::abs(sum) < machine_constants::kNotGiven; }

}  // namespace

void init3_flux(Sim& s) {
  const auto& mcc = s.mcc;
  auto& mcb = s.mcb;
  const auto& mcg = s.mcg;
  const auto& mg3 = s.mg3;
  auto& qfbcv = s.mg2.qfbcv;
  for (int4 i = 1; i <= mcb.nfbc; ++i) {
    const int4 m = mcb.mfbc(i);
    const int4 code = mcb.ibc(m);
    const real8 ax = mcg.arxfbc(i), ay = mcg.aryfbc(i), az = mcg.arzfbc(i);

    // The inflow properties belong to the cell's fluid flux: a cell that this
    // period gives no flux keeps them, whatever the shared temperature,
    // mass-fraction and density arrays hold there for its other conditions.
    if (mcc.rdflxq && flux_code(code, 1) && given_flux(mg3.qffx, m)) {
      if (components_known(mg3.qffx, mg3.qffy, mg3.qffz, m, ax, ay, az)) {
        const real8 sum = mg3.qffx(m) * ax + mg3.qffy(m) * ay + mg3.qffz(m) * az;
        // A flux along an axis leaves through an exposed face on the high side,
        // whose area is positive: the inflow is minus the sum.
        if (installable(sum)) qfbcv(i) = -sum;
      }
      if (given(mg3.udenbc, m)) mcb.denfbc(i) = mg3.udenbc(m);
      if (mcc.heat && given(mg3.utbc, m)) mcb.tflx(i) = mg3.utbc(m);
      if (mcc.solute && given(mg3.ucbc, m)) mcb.cflx(i) = mg3.ucbc(m);
    }
    if (mcc.heat && mcc.rdflxh && flux_code(code, 4) && given_flux(mg3.qhfx, m) &&
        components_known(mg3.qhfx, mg3.qhfy, mg3.qhfz, m, ax, ay, az)) {
      const real8 d = mg3.qhfy(m) * ay + mg3.qhfz(m) * az + ax * mg3.qhfx(m);
      if (installable(d)) mcb.qhfbc(i) = -d;
    }
    if (mcc.solute && mcc.rdflxs && flux_code(code, 7) && given_flux(mg3.qsfx, m) &&
        components_known(mg3.qsfx, mg3.qsfy, mg3.qsfz, m, ax, ay, az)) {
      const real8 d = mg3.qsfy(m) * ay + mg3.qsfz(m) * az + ax * mg3.qsfx(m);
      if (installable(d)) mcb.qsfbc(i) = -d;
    }
  }
}

}  // namespace vorax
