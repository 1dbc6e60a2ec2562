// init3_evapotranspiration: the period's largest evapotranspiration rate of each cell.
#include "simulator/init/init3.h"
#include "simulator/model/sim.h"

namespace vorax {

void init3_evapotranspiration(Sim& s) {
  auto& mcb = s.mcb;
  const auto& uqetb = s.mg3.uqetb;
  for (int4 i = 1; i <= mcb.netbc; ++i) {
    const int4 m = mcb.metbc(i);
    // The input gives the largest loss as a positive flux; the rate out of the
    // region is negative.
    if (given_flux(uqetb, m)) mcb.qetbc(i) = -uqetb(m) * s.mcg.arzetb(i);
  }
}

}  // namespace vorax
