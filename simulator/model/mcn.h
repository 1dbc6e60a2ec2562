// Node coordinates, m.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mcn {
  Array1<real8> x;   // x or radial node coordinates (nx)
  Array1<real8> y;   // (ny); 0 on cylindrical grids
  Array1<real8> z;   // (nz), increasing upward
  Array1<real8> rm;  // cylindrical: logarithmic-mean cell boundary between nodes i and i + 1 (nx)
};

}  // namespace vorax
