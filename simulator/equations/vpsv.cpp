#include "simulator/equations/solvers.h"

namespace vorax {

void vpsv(Slice<real8> z, Slice<const real8> y, Slice<const real8> x, real8 a, int4 n) {
  for (int4 i = 1; i <= n; ++i) z(i) = y(i) + a * x(i);
}

}  // namespace vorax
