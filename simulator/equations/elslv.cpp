// elslv: forward substitution with a lower triangle in row-envelope form and its diagonal.
#include <algorithm>
#include <cmath>

#include "simulator/equations/solvers.h"

namespace vorax {

// As el1slv, each result divided by its diagonal.
void elslv(int4 n, Slice<const int4> ipenv, Slice<const real8> envl, Slice<const real8> diag, Slice<real8> b) {
  int4 i = 1;
  while (i <= n && b(i) == 0) ++i;
  int4 last = 0;
  for (; i <= n; ++i) {
    real8 x = b(i);
    b(i) = 0;
    const int4 end = ipenv(i + 1);
    const int4 w = std::min(end - ipenv(i), i - 1);
    if (w > 0 && i - w <= last) {
      x -= dot_product(envl.sub(end - w, w), b.sub(i - w, w));
    }
    if (std::abs(x) > 0) {
      b(i) = x / diag(i);
      last = i;
    }
  }
}

}  // namespace vorax
