#include "simulator/init/init2.h"

namespace vorax {

// Placeholder until the neighbour table and the solver structures are built
// (with the ordering of reordr): does nothing.
void init2_solver_tables(Sim&) {}

}  // namespace vorax
