// Renumbering of the equation rows for the linear solvers and the index tables
// of the reduced black system.
#pragma once

#include "common/array/types.h"

namespace vorax {

struct Sim;

// Builds the ordering of solution method slmeth (1 direct D4, 3 red-black,
// 5 D4 zig-zag) and its tables: mcs.ind, mord, mrno, nrn, nbn, ci, and for
// method 1 mcs.idir (chosen here), nd4n and ipenv; for 3 and 5 nd4n (5 only),
// cir, cirl, cirh and mar1, with mcs.idir as given in 1..6. The arrays must be
// allocated in their solver shapes; cirl, cirh and ipenv zeroed.
void reordr(Sim& s, int4 slmeth);

}  // namespace vorax
