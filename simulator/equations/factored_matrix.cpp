// FactoredMatrix: the bit-exact copy of the matrix a solver's stored factors were made from.
#include <cstddef>
#include <cstring>

#include "simulator/model/allocation.h"
#include "simulator/model/mcs2.h"

namespace vorax {

bool FactoredMatrix::holds(const Array2<real8>& va, int kind) const {
  // Bits, not values: a -0 for a 0 or a different NaN counts as a change.
  const auto n = static_cast<std::size_t>(va.size());
  return held_ && kind_ == kind && copy_.size() == n && (n == 0 || std::memcmp(copy_.data(), va.data(), n * sizeof(real8)) == 0);
}

void FactoredMatrix::record(const Array2<real8>& va, int kind) {
  held_ = false;
  kind_ = kind;
  const auto n = static_cast<std::size_t>(va.size());
  allocate_or_stop("solver, factored matrix", [&] { copy_.resize(n); });
  if (n != 0) std::memcpy(copy_.data(), va.data(), n * sizeof(real8));
}

}  // namespace vorax
