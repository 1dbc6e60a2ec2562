// mtoijk: the cell indices (i, j, k) of a node number, the inverse of cellno.
#include "common/grid/grid.h"

namespace vorax {

void mtoijk(int4 m, int4& i, int4& j, int4& k, int4 nx, int4 ny) {
  const int4 p = nx * ny;
  k = m / p + (m % p != 0 ? 1 : 0);
  const int4 r = m - (k - 1) * p;
  j = r / nx + (r % nx != 0 ? 1 : 0);
  i = r - (j - 1) * nx;
}

}  // namespace vorax
