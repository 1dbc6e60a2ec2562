// free_surface_node: the free-surface cell of a node's column, which several stages look up.
#pragma once

#include "common/array/types.h"

namespace vorax {

struct Sim;

// The free-surface cell of the column of node m; 0 when the column is dry.
int4 free_surface_node(const Sim& s, int4 m);

}  // namespace vorax
