// Boundary-condition type codes, the same in both programs: the type of a
// region in the simulator's code lists (each writes its own digit into a cell's
// code) and of a zone in the post-processor's zone file (the class it sums).
#pragma once

#include "common/array/types.h"

namespace vorax {

inline constexpr int4 kBcSpecified = 1;
inline constexpr int4 kBcFlux = 2;
inline constexpr int4 kBcLeakage = 3;
inline constexpr int4 kBcAquiferInfluence = 4;
inline constexpr int4 kBcHeatConduction = 5;
inline constexpr int4 kBcEvapotranspiration = 7;

}  // namespace vorax
