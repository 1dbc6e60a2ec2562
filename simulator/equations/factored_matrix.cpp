// FactoredMatrix: the bit-exact copy of the matrix a solver's stored factors were made from.
#include <cstddef>
#include <cstring>

#include "simulator/equations/solvers.h"
#include "simulator/model/allocation.h"
#include "simulator/model/mcs2.h"
#include "simulator/model/sim.h"

namespace vorax {

bool FactoredMatrix::holds(const Array2<real8>& va, int kind) const {
  // Bits, not values: a -0 for a 0 or a different NaN counts as a change.
  const auto n = static_cast<std::size_t>(va.size());
  return serves_ && held_ && kind_ == kind && copy_.size() == n && (n == 0 || std::memcmp(copy_.data(), va.data(), n * sizeof(real8)) == 0);
}

void FactoredMatrix::record(const Array2<real8>& va, int kind) {
  held_ = false;
  kind_ = kind;
  if (!serves_) {
    copy_ = {};
    return;
  }
  const auto n = static_cast<std::size_t>(va.size());
  allocate_or_stop("solver, factored matrix", [&] { copy_.resize(n); });
  if (n != 0) std::memcpy(copy_.data(), va.data(), n * sizeof(real8));
}

bool factorisation_reuse_can_serve(const Sim& s) {
  const auto& mcc = s.mcc;
  // Heat and solute take the solver in turn with the flow, each with its
  // own matrix: only a solve of the equation solved just before can find
  // its matrix again. Flow follows flow in the well-bore pressure loop and
  // when a step is repeated after its flow changes were too large; with
  // both heat and solute, a sub-pass can start with the equation it ended on.
  if (!mcc.heat && !mcc.solute) return true;
  if (mcc.heat && mcc.solute) return true;
  return (s.mcw.nwel >= 1 && !mcc.cylind) || mcc.autots;
}

}  // namespace vorax
