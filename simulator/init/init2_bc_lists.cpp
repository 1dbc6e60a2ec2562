#include "simulator/init/init2.h"

namespace vorax {

// Placeholder until the boundary-condition cell lists are built: does nothing.
void init2_bc_lists(Sim&, Init2Work&) {}

}  // namespace vorax
