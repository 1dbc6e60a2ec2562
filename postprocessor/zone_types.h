// The class a zone of each boundary-condition type (common/bcnfr/bc_types.h) sums.
#pragma once

#include "common/array/types.h"
#include "common/bcnfr/bc_types.h"
#include "postprocessor/mcb.h"

namespace talven {

// The cell count of the class a zone type sums; 0 for a type that sums nothing.
inline int4 class_count(const Mcb& b, int4 type) {
  const int4 nbc[] = {b.nsbc, b.nfbc, b.nlbc, b.netbc, b.naifbc, b.nhcbc};
  switch (type) {
    case vorax::kBcSpecified: return nbc[0];
    case vorax::kBcFlux: return nbc[1];
    case vorax::kBcLeakage: return nbc[2];
    case vorax::kBcAquiferInfluence: return nbc[4];
    case vorax::kBcHeatConduction: return nbc[5];
    case vorax::kBcEvapotranspiration: return nbc[3];
    default: return 0;
  }
}

}  // namespace talven
