// Fixed sizes of the post-processor's tables.
#pragma once

#include "common/array/types.h"

namespace talven::machine_constants {

using vorax::int4;

// Zones the zone tables hold.
inline constexpr int4 kMaxZones = 50;
// Numbered error flags.
inline constexpr int4 kNumFlags = 200;

}  // namespace talven::machine_constants
