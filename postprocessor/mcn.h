// Node coordinates in the run's length unit.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace talven {

using vorax::Array1;
using vorax::real8;

struct Mcn {
  Array1<real8> x;   // (nx)
  Array1<real8> y;   // (ny)
  Array1<real8> z;   // (nz)
  Array1<real8> rm;  // (nx) cylindrical grids: log-mean radius between node i and i+1, i < nx
};

}  // namespace talven
