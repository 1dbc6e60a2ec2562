// Print control: when a listing category is due, and the lift a time takes
// before it meets a print or change time.
#pragma once

#include "common/array/types.h"

namespace vorax {

struct Sim;

// A time in user units is raised by a relative 1e-13 before it meets a print or
// change time, so that a time landing on one counts as reached.
inline constexpr real8 kPrintTimeFactor = 1.0000000000001;

// Print control: true when the category is due now. tnext is the category's next
// print time, advanced when the category prints on a time interval.
bool print_control(const Sim& s, real8 p, real8 t, int4 step, real8 tchg, real8& tnext);

}  // namespace vorax
