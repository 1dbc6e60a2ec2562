// cellno: the node number of cell (i, j, k).
#include "common/grid/grid.h"

namespace vorax {

int4 cellno(int4 i, int4 j, int4 k, int4 nx, int4 nxy) { return i + nx * (j - 1) + nxy * (k - 1); }

}  // namespace vorax
