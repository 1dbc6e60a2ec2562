// efact: envelope LU factorisation by bordering; stops at the first pivot that is not positive.
#include "simulator/equations/solvers.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"

namespace vorax {

// Bordering: row o of L and column o of U come from triangular solves with the
// factors of the leading block that the envelope of row o spans.
bool efact(Sim& s, int4 n, Slice<const int4> ipenv, Slice<real8> envl, Slice<real8> envu, Slice<real8> diag) {
  if (n == 0) return true;
  // A NaN is not a positive pivot either.
  if (!(diag(1) > 0)) {
    flag_execution_error(s.mcc, kFlagSolverPivot);
    return false;
  }
  for (int4 o = 2; o <= n; ++o) {
    const int4 first = ipenv(o);
    const int4 w = ipenv(o + 1) - first;
    real8 d = diag(o);
    if (w > 0) {
      const Slice<const int4> block = ipenv.sub(o - w, w + 1);
      el1slv(w, block, envl, envu.sub(first, w));
      elslv(w, block, envu, diag.sub(o - w, w), envl.sub(first, w));
      d -= dot_product(envl.sub(first, w), envu.sub(first, w));
    }
    if (!(d > 0)) {
      flag_execution_error(s.mcc, kFlagSolverPivot);
      return false;
    }
    diag(o) = d;
  }
  return true;
}

}  // namespace vorax
