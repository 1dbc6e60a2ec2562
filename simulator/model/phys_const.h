// Physical constants of the simulator, kept at the decimal values its numbers
// were always computed with.
#pragma once

#include "common/array/types.h"

namespace vorax::phys_const {

// Not the full double-precision value: face areas, volumes and well geometry of
// cylindrical grids depend on these digits.
inline constexpr real8 kPi = 3.1415926535898;
// Degrees to radians (angle * kTwoPi / 360), the aquifer-influence constants and
// the end-of-step update.
inline constexpr real8 kTwoPi = 6.2831853071796;
// Standard gravity, m/s^2.
inline constexpr real8 kGravity = 9.80665;

}  // namespace vorax::phys_const
