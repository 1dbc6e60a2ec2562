#include "simulator/init/init2.h"

namespace vorax {

// Placeholder until the initial amounts and run defaults are built: does nothing.
void init2_amounts(Sim&) {}

}  // namespace vorax
