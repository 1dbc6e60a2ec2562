#include "simulator/init/init2.h"

namespace vorax {

// Placeholder until the initial conditions are built: does nothing and never
// fails.
bool init2_initial_conditions(Sim&) { return true; }

}  // namespace vorax
