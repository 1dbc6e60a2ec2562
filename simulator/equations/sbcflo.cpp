// sbcflo: flows into the region at specified-value cells, from their saved rows and the changes.
#include <cassert>
#include <cstdlib>

#include "simulator/equations/assembly.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

void sbcflo(Sim& s, int4 ieq, const Array1<real8>& dx, Array1<real8>& q, const Array1<real8>& rhsav,
            const Array2<real8>& vasav) {
  assert(ieq >= 1 && ieq <= 3);
  const auto& mcb = s.mcb;
  const auto& cin = s.mcs.cin;
  const auto& frac = s.mcv.frac;
  // The specified-value digit of this equation: flow 1, heat 4, solute 7.
  const int digit = 3 * (ieq - 1) + 1;
  for (int4 i = 1; i <= mcb.nsbc; ++i) {
    const int4 m = mcb.msbc(i);
    q(i) = 0;
    if (frac(m) <= 0) continue;
    if (bc_digit(mcb.ibc(m), digit) != 1) continue;
    // Element 0 of dx is 0, so a missing neighbour adds nothing.
    real8 sum = 0;
    for (int d = 1; d <= 6; ++d) sum += vasav(d, i) * dx(std::abs(cin(d, m)));
    q(i) = sum + vasav(7, i) * dx(m) - rhsav(i);
  }
}

}  // namespace vorax
