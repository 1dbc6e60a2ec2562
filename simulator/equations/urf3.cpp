// urf3: the weighted face value times a flow.
#include "simulator/equations/assembly.h"

namespace vorax {

real8 urf3(const real8& w, const real8& x1, const real8& x2, const real8& f) {
  return ((1 - w) * x1 + w * x2) * f;
}

}  // namespace vorax
