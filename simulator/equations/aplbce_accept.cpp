// aplbce_accept: advances the heat-conduction profiles outside the region over an accepted step.
#include "simulator/equations/equations.h"
#include "simulator/model/sim.h"

namespace vorax {

// The profiles advance over the accepted step only: a rejected attempt
// leaves them where the step began, so its repeat starts from there.
void aplbce_accept(Sim& s) {
  if (!s.mcc.heat) return;
  for (int4 g = 1; g <= s.mcb.nhcbc; ++g) solve_heat_conduction_grid(s, g, s.mcv.deltim, false, s.mcb.thcbc);
}

}  // namespace vorax
