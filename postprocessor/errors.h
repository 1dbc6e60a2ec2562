// Error flags: the numbers the stages set and the helpers that set them.
#pragma once

#include <cassert>

#include "common/array/types.h"
#include "postprocessor/machine_constants.h"
#include "postprocessor/mcc.h"

namespace talven {

inline constexpr int4 kFlagRegion = 64;        // a region's box or modification code is faulty
inline constexpr int4 kFlagZoneList = 134;     // a zone holds more nodes than its list
inline constexpr int4 kFlagTooManyZones = 135; // a zone beyond the 50 the tables hold
// No cells of the zone's type in a zone: specified value, flux, leakage,
// evapotranspiration, aquifer influence, heat conduction.
inline constexpr int4 kFlagNoCellsFirst = 140;
inline constexpr int4 kFlagNoCellsLast = 145;

// An input fault: flag n and the input-error summary flag.
inline void flag_input_error(Mcc& mcc, int4 n) {
  assert(n >= 1 && n <= machine_constants::kNumFlags);
  mcc.ierr(n) = true;
  mcc.errexi = true;
}

// An execution fault: flag n and the execution-error summary flag.
inline void flag_execution_error(Mcc& mcc, int4 n) {
  assert(n >= 1 && n <= machine_constants::kNumFlags);
  mcc.ierr(n) = true;
  mcc.errexe = true;
}

}  // namespace talven
