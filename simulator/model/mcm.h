// Coefficients and right-hand sides of the finite-difference equations.
#pragma once

#include <span>

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mcm {
  // Seven-point rows, one per node: entries 1 to 6 the neighbours k-1, j-1,
  // i-1, i+1, j+1, k+1, entry 7 the diagonal. (7, nxyz)
  Array2<real8> va;
  Array1<real8> rhs;  // right-hand side being solved; the solution overwrites it (nxyz)
  // Explicit right-hand sides of flow, heat and solute at the start of the step (nxyz).
  Array1<real8> rf, rh, rs;
  Array1<real8> rh1, rs1;          // heat and solute work of the assembly (nxyz)
  Array1<real8> cc24, cc34, cc35;  // per-node copies of c24, c34, c35 (nxyz)
  // Rows of the specified-value cells saved before identity rows replace them,
  // flow, heat, solute (7, nsbc), and their right-hand sides (nsbc).
  Array2<real8> vafsbc, vahsbc, vassbc;
  Array1<real8> rhfsbc, rhhsbc, rhssbc;
  // Red part (rhs entries 1..mcs.nrn) and black part (the next mcs.nbn) of rhs,
  // set by the solvers before use; the views count from 0 and point into this
  // module's rhs, so a copy of the module must set them afresh.
  std::span<real8> rhs_r;
  std::span<real8> rhs_b;
};

}  // namespace vorax
