// river_columns: the plan-view columns a river segment crosses, for the readers of groups 2 and 3.
#pragma once

#include <utility>
#include <vector>

#include "common/array/types.h"

namespace vorax {

struct Sim;

// The columns (i, j) whose plan-view cells a river segment from (x0, y0) to
// (x1, y1), in metres, crosses, j slowest; false, with no columns, when an
// end point lies off the grid. Groups 2 and 3 find the same cells this way.
bool river_columns(const Sim& s, real8 x0, real8 y0, real8 x1, real8 y1, std::vector<std::pair<int4, int4>>& columns);

}  // namespace vorax
