// euslv: back substitution, column by column, with an upper triangle in column-envelope form.
#include <algorithm>
#include <cmath>

#include "simulator/equations/solvers.h"

namespace vorax {

// Column-oriented back substitution: each non-zero result is pushed up its
// column at once, and a zero result costs nothing.
void euslv(int4 n, Slice<const int4> ipenv, Slice<const real8> envu, Slice<const real8> diag, Slice<real8> b) {
  for (int4 i = n; i >= 1; --i) {
    real8 x = b(i);
    if (!(std::abs(x) > 0)) continue;
    x /= diag(i);
    b(i) = x;
    const int4 end = ipenv(i + 1);
    const int4 w = std::min(end - ipenv(i), i - 1);
    for (int4 j = 0; j < w; ++j) b(i - w + j) -= envu(end - w + j) * x;
  }
}

}  // namespace vorax
