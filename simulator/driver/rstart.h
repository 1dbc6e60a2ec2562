// The parts of the restart loader (rstart, declared in driver.h).
#pragma once

#include <functional>
#include <string_view>

#include "common/array/types.h"
#include "simulator/model/sim.h"

namespace vorax {

// A dump matches the restart time when it lies closer to it than this part of
// it: 0.001 as a single-precision constant, widened.
inline constexpr real8 kRestartTimeTolerance = 0.0010000000474974513;

// Called with a group's name ("6R") before the group is allocated.
using AllocationWatch = std::function<void(std::string_view group)>;

// Allocates every array of a restarted model in groups 1R to 21R with the
// counts of the module (as records 1 to 4 of the first dump gave them);
// `envelope` sizes the direct solver's envelope work. A group that cannot be
// allocated stops the program with " Array allocation failed: read1, number 6R".
// `watch`, when given, sees each group before it is allocated; a std::bad_alloc
// thrown from it fails that group.
void rstart_allocate(Sim& s, int4 envelope, const AllocationWatch& watch = {});

// mcb.mfsbc of every column: the node of its top-most cell with a positive
// saturated fraction, 0 when there is none.
void free_surface_cells(Sim& s);

}  // namespace vorax
