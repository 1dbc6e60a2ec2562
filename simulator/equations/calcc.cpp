// calcc: a cell's capacitance coefficients, free-surface fraction and Gauss-elimination coupling.
#include "simulator/equations/assembly.h"
#include "simulator/equations/calcc.h"
#include "simulator/model/sim.h"

namespace vorax {

void calcc(const Sim& s, const CalccCell& a, Capacitance& cap) {
  if (s.mcc.heat)
    s.mcc.solute ? calcc_terms<true, true>(s, a, cap) : calcc_terms<true, false>(s, a, cap);
  else
    s.mcc.solute ? calcc_terms<false, true>(s, a, cap) : calcc_terms<false, false>(s, a, cap);
}

}  // namespace vorax
