// vpsv: z = y + a x, the vector update of the conjugate-gradient solver.
#include "simulator/equations/product_rows.h"
#include "simulator/equations/solvers.h"

namespace vorax {

void vpsv(Slice<real8> z, Slice<const real8> y, Slice<const real8> x, real8 a, int4 n) {
#if defined(VORAX_CHECK_BOUNDS)
  if (n > 0) (void)z(n), (void)y(n), (void)x(n);
#endif
  real8* const zp = z.data();
  const real8* const yp = y.data();
  const real8* const xp = x.data();
#pragma omp parallel for schedule(static) if (n >= kParallelRows)
  for (int4 i = 0; i < n; ++i) zp[i] = yp[i] + a * xp[i];
}

}  // namespace vorax
