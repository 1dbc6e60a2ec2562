// Renumbering of the equation rows for the linear solvers and the index tables
// of the reduced black system.
#pragma once

#include "common/array/types.h"

namespace vorax {

struct Mcs;
struct Sim;

// Builds the ordering of solution method slmeth (1 direct D4, 3 red-black,
// 5 D4 zig-zag) over every cell, active or not, and its tables: mcs.ind,
// mord, mrno, nrn, nbn and ci; nd4n for methods 1 and 5. Method 1 chooses
// mcs.idir and fills ipenv; methods 3 and 5 take mcs.idir as given (1..6) and
// fill cir, cirl, cirh and mar1. The arrays must be allocated in their solver
// shapes. An envelope beyond a 32-bit count stops the run as a failed
// allocation of the envelope arrays.
void reordr(Sim& s, int4 slmeth);

// The pattern of the reduced black rows of methods 3 and 5 (cir, cirl, cirh)
// from the ordering's ci, nrn and nbn, as reordr builds it, into arrays
// allocated in their solver shapes and filled with 0.
void ldcir(Mcs& mcs);

}  // namespace vorax
