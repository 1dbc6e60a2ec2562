// B.C. type codes of zones, and the class each sums.
#pragma once

#include "common/array/types.h"
#include "postprocessor/mcb.h"

namespace talven {

inline constexpr int4 kTypeSpecifiedValue = 1;
inline constexpr int4 kTypeFlux = 2;
inline constexpr int4 kTypeLeakage = 3;
inline constexpr int4 kTypeAquiferInfluence = 4;
inline constexpr int4 kTypeHeatConduction = 5;
inline constexpr int4 kTypeEvapotranspiration = 7;

// The cell count of the class a zone type sums; 0 for a type that sums nothing.
inline int4 class_count(const Mcb& b, int4 type) {
  const int4 nbc[] = {b.nsbc, b.nfbc, b.nlbc, b.netbc, b.naifbc, b.nhcbc};
  switch (type) {
    case kTypeSpecifiedValue: return nbc[0];
    case kTypeFlux: return nbc[1];
    case kTypeLeakage: return nbc[2];
    case kTypeAquiferInfluence: return nbc[4];
    case kTypeHeatConduction: return nbc[5];
    case kTypeEvapotranspiration: return nbc[3];
    default: return 0;
  }
}

}  // namespace talven
