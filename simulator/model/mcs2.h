// Work arrays of the linear solvers; only those of the method in use exist.
#pragma once

#include <vector>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/packed_factors.h"

namespace vorax {

// The matrix from which a solver's stored factorisation was made. A solve of
// the same matrix, bit for bit, uses that factorisation again: the same
// operations on the same numbers give the same factors, so only the time is
// saved. Work storage of the solver, made on its first solve.
class FactoredMatrix {
 public:
  // True when the factorisation of a recorded matrix is complete, of the
  // same kind (a solver's own number for its variants), and va holds that
  // matrix again.
  bool holds(const Array2<real8>& va, int kind) const;
  // Keeps a copy of va, about to be factorised; not held until done().
  void record(const Array2<real8>& va, int kind);
  void done() { held_ = true; }
  void forget() { held_ = false; }
  // Whether a solve can find the matrix of the one before it: off, no copy
  // is kept and every matrix is factorised.
  void serve(bool on) { serves_ = on; }

 private:
  std::vector<real8> copy_;
  int kind_ = 0;
  bool held_ = false;
  bool serves_ = true;
};

struct Mcs2 {
  // Direct solver (method 1).
  Array1<real8> diagra;  // diagonal of the reduced matrix and of its envelope factor (nbn)
  Array1<real8> envlra;  // lower envelope of the matrix and of its factor (ipenv(nbn + 1))
  Array1<real8> envura;  // upper envelope (ipenv(nbn + 1))

  // Conjugate-gradient solver (methods 3 and 5).
  Array2<real8> ap;      // red-node vectors of the search directions (nrn, 0:nsdr-1)
  Array2<real8> bbp;     // black-node vectors of the search directions (nbn, 0:nsdr-1)
  Array1<real8> rr, ww;  // red-node work (nrn)
  Array1<real8> sss, zz;  // black-node work (nbn)
  Array1<real8> sumfil;  // row sums of the fill dropped by the modified factorisation (nbn)
  Array1<real8> xx;      // the solution of the black rows (nbn)

  // The matrix of the factors in diagra, envlra, envura or in packed; for
  // packed also the norm of the reduced matrix before its factorisation.
  FactoredMatrix factored;
  real8 anorm = 0;
  // The reduced black matrix, then its incomplete factors, as the triangular
  // solves read them.
  PackedFactors packed;
};

}  // namespace vorax
