// Grid counts, tilt, porous-media zones, zone mask, face areas and the
// neighbour scratch of the node being worked on.
#pragma once

#include <algorithm>

#include "common/array/array.h"
#include "common/array/types.h"
#include "common/grid/grid.h"

namespace vorax {

struct Mcg {
  // Counts; node n = i + nx (j - 1) + nxy (k - 1).
  int4 nx = 0;     // nodes in x (r)
  int4 ny = 0;     // nodes in y; 1 on cylindrical grids
  int4 nz = 0;     // nodes in z
  int4 nxy = 0;    // nodes per layer
  int4 nxyz = 0;   // nodes in the grid
  int4 nxyzh = 0;  // (nxyz + mod(nxyz, 2)) / 2: size of the red and black halves of the solver tables

  bool unigrx = false;  // uniform spacing in x: only the end coordinates are read
  bool unigry = false;
  bool unigrz = false;
  bool tilt = false;    // the coordinate system is tilted
  // Angles between the x, y, z axes and the vertical, degrees.
  real8 thetxz = 90;
  real8 thetyz = 90;
  real8 thetzz = 0;

  // Porous-media zones: node index ranges, (npmz).
  int4 npmz = 0;
  Array1<int4> i1z;
  Array1<int4> i2z;
  Array1<int4> j1z;
  Array1<int4> j2z;
  Array1<int4> k1z;
  Array1<int4> k2z;
  // True for nodes of some zone; false elsewhere and on the border layer. (0:nx+1, 0:ny+1, 0:nz+1)
  Array3<bool> xd_mask;
  Array1<int4> ktr;  // per column: layer of the top-most active cell, 0 if none (nxy)

  // Face areas, m^2: face between node m and its +x, +y, +z neighbour (nxyz).
  Array1<real8> arx;
  Array1<real8> ary;
  Array1<real8> arz;
  // Signed exposed face areas of the specified-flux cells, in the order of mcb.mfbc (nfbc).
  Array1<real8> arxfbc;
  Array1<real8> aryfbc;
  Array1<real8> arzfbc;
  Array1<real8> arzetb;  // z-face area of each evapotranspiration cell, order of mcb.metbc (netbc)

  int4 cellno(int4 i, int4 j, int4 k) const { return vorax::cellno(i, j, k, nx, nxy); }
};

// Node index box of porous-media zone iz cut to the grid, so that a zone read
// with faulty indices (0, beyond the grid, reversed) never reaches outside an
// array; a reversed or cut-away box comes out empty (hi < lo). False when the
// zone has no box at all.
struct ZoneBox {
  int4 i1 = 1, i2 = 0, j1 = 1, j2 = 0, k1 = 1, k2 = 0;
};
inline bool zone_box(const Mcg& mcg, int4 iz, ZoneBox& b) {
  for (const Array1<int4>* a : {&mcg.i1z, &mcg.i2z, &mcg.j1z, &mcg.j2z, &mcg.k1z, &mcg.k2z})
    if (!a->allocated() || iz < a->lbound() || iz > a->ubound()) return false;
  b.i1 = std::max<int4>(mcg.i1z(iz), 1);
  b.i2 = std::min<int4>(mcg.i2z(iz), mcg.nx);
  b.j1 = std::max<int4>(mcg.j1z(iz), 1);
  b.j2 = std::min<int4>(mcg.j2z(iz), mcg.ny);
  b.k1 = std::max<int4>(mcg.k1z(iz), 1);
  b.k2 = std::min<int4>(mcg.k2z(iz), mcg.nz);
  return true;
}

}  // namespace vorax
