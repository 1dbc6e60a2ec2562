// urf1: transport of a change across a face, the weighted value times the flow less the conduction.
#include "simulator/equations/assembly.h"

namespace vorax {

real8 urf1(const real8& cond, const real8& x1, const real8& x2, const real8& f, const real8& w) {
  return ((1 - w) * x1 + w * x2) * f - (x2 - x1) * cond;
}

}  // namespace vorax
