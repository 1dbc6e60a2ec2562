// urf2: the time-weighted face value at the new level.
#include "simulator/equations/assembly.h"

namespace vorax {

real8 urf2(const real8& w, const real8& a, const real8& b, const real8& c, const real8& d) {
  return (1 - w) * (a + c) + w * (b + d);
}

}  // namespace vorax
