// free_surface_node: the free-surface cell of the column that holds node m.
#include "simulator/model/free_surface_node.h"

#include "simulator/model/sim.h"

namespace vorax {

int4 free_surface_node(const Sim& s, int4 m) {
  const int4 nxy = s.mcg.nxy;
  const int4 column = m % nxy == 0 ? nxy : m % nxy;
  return s.mcb.mfsbc(column);
}

}  // namespace vorax
