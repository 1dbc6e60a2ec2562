// Work arrays of the linear solvers; only those of the method in use exist.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mcs2 {
  // Direct solver (method 1).
  Array1<real8> diagra;  // diagonal of the reduced matrix and of its envelope factor (nbn)
  Array1<real8> envlra;  // lower envelope of the matrix and of its factor (ipenv(nbn + 1))
  Array1<real8> envura;  // upper envelope (ipenv(nbn + 1))

  // Conjugate-gradient solver (methods 3 and 5).
  Array2<real8> ra;      // reduced 19-point black matrix, then its incomplete factors (19, nbn)
  Array2<real8> ap;      // red-node vectors of the search directions (nrn, 0:nsdr)
  Array2<real8> bbp;     // black-node vectors of the search directions (nbn, 0:nsdr)
  Array1<real8> rr, ww;  // red-node work (nrn)
  Array1<real8> sss, zz;  // black-node work (nbn)
  Array1<real8> sumfil;  // row sums of the fill dropped by the modified factorisation (nbn)
  Array1<real8> xx;      // work vector of the whole system (nxyz)
};

}  // namespace vorax
