// axis_rate_at_level_n: whether the flow equation's explicit side carries the axis well's rate.
#include "simulator/model/well_codes.h"

namespace vorax {

bool axis_rate_at_level_n(int4 code) { return code < 21 || code == 40; }

}  // namespace vorax
