// Orderings, connectivity tables and control of the linear solvers.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/fixed_array.h"

namespace vorax {

struct Mcs {
  Array2<int4> cin;   // neighbours k-1, j-1, i-1, i+1, j+1, k+1; 0 none, negative specified value (6, nxyz)
  Array1<int4> ind;   // natural node at each sweep position (nxyz)
  Array1<int4> mord;  // equation row at each sweep position, red rows first (nxyz)
  Array1<int4> mrno;  // equation row of each natural node (nxyz)
  Array2<int4> ci;    // rows of the six neighbours of each row, 0 outside the grid (6, nxyz)
  Array2<int4> cir;   // columns of the 19-point reduced black rows (19, nxyzh)
  Array2<int4> cirl;  // count and positions of the lower part of each reduced row (10, nxyzh)
  Array2<int4> cirh;  // ... of the upper part (10, nxyzh)
  Array1<int4> ipenv;  // direct solver: envelope row pointers, ipenv(1) = 1 (nxyzh + 2)
  Array1<int4> ip1;    // direct solver: zero-filled, carried in the checkpoint (nxyzh)
  Array1<int4> ip1r;   // the same (nxyzh)
  // mar(a, b): position in the reduced row of the black cell in direction a
  // from a red cell of the black cell in direction b from it.
  Array2<int4> mar = fixed_array<int4>(6, 6, {10, 5,  4,  3,  2,  1,  15, 10, 8,  7,  6,  2,
                                              16, 12, 10, 9,  7,  3,  17, 13, 11, 10, 8,  4,
                                              18, 14, 13, 12, 10, 5,  19, 18, 17, 16, 15, 10});
  // Fill positions of the incomplete factorisations, built by the solver set-up.
  Array2<int4> mar1 = fixed_array<int4>(19, 19);

  int4 nrn = 0;       // red nodes
  int4 nbn = 0;       // black nodes: order of the reduced system
  int4 nd4n = 0;      // nodes numbered by the D4 ordering
  int4 idir = 0;      // sweep direction 1 to 6 of the renumbering
  bool milu = false;  // modified incomplete LU; false: plain incomplete LU
  int4 nsdr = 0;      // search directions kept before the conjugate-gradient solver restarts
  real8 epsslv = 0;   // convergence tolerance of the iterative solver
  int4 maxit2 = 0;    // iterations of the iterative solver at most
  int4 nprist = 0;    // primary solver storage
  int4 nohst = 0;     // overhead solver storage
  int4 nstslv = 0;    // total solver storage
  int4 maxit1 = 0;    // carried in the checkpoint
  int4 nral = 0;      // carried in the checkpoint; not used
};

}  // namespace vorax
