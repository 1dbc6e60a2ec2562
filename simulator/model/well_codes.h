// The cylindrical well's codes as the flow equation reads them: whether the
// datum pressure holds its top cell and whether the explicit side carries its rate.
#pragma once

#include "common/array/types.h"

namespace vorax {

struct Mcw;

// The cylindrical well's top completion cell is held at the datum pressure
// mcw.pwkt(1) in this step (an identity row of the flow equation), its rate
// following from the solution: always for a datum or well-head pressure
// (codes 20, 40), for a limited rate (30, 50) when the datum pressure or the
// well-head pressure sits at its limit or beyond it in the direction of flow.
bool axis_datum_held(const Mcw& mcw);

// Whether the explicit right-hand side of the flow equation (rhsn) carries the
// level-n rate of the cylindrical well of this code at its top completion cell.
bool axis_rate_at_level_n(int4 code);

}  // namespace vorax
