// Constants tied to the number representation.
#pragma once

#include "common/array/types.h"

namespace vorax::machine_constants {

// The largest double; what a failed table interpolation returns.
inline constexpr real8 kLargestReal = 1.7976931348623157e308;
// The largest double times 1e-15. A transient input value at or above it was
// not given in its period.
inline constexpr real8 kNotGiven = 1.7976931348623157e293;

}  // namespace vorax::machine_constants
