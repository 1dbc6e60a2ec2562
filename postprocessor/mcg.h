// Grid counts and zones.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"
#include "common/grid/grid.h"

namespace talven {

using vorax::Array1;
using vorax::int4;

struct Mcg {
  // Counts; node n = i + nx (j - 1) + nxy (k - 1).
  int4 nx = 0;    // nodes along x (r)
  int4 ny = 0;    // nodes along y
  int4 nz = 0;    // nodes along z
  int4 nxy = 0;   // nodes per layer
  int4 nxyz = 0;  // nodes

  int4 nbcz = 0;        // zones read
  Array1<int4> bctype;  // b.c. type code of each zone: 1, 2, 3, 4, 5 or 7 (50)
  // Per-node work mask (nxyz): region values while a zone is read, zones per
  // node in the zone map, one zone's nodes in the sums.
  Array1<int4> zmask;

  int4 cellno(int4 i, int4 j, int4 k) const { return vorax::cellno(i, j, k, nx, nxy); }
};

}  // namespace talven
