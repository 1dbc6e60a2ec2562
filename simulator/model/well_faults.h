// The well checks that error4 reports and init2 consults before it places a
// well's completion.
#pragma once

#include <vector>

#include "common/array/types.h"

namespace vorax {

struct Sim;

// The faults that error4 finds in well w, as it stands after initialisation:
// its column, screen and method, its completion cells and factors (flags 51
// to 62, in ascending order; none for a sound well).
std::vector<int4> well_faults(const Sim& s, int4 w);

}  // namespace vorax
