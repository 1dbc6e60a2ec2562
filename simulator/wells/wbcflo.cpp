#include "simulator/wells/wells.h"

namespace vorax {

// Placeholder until the well-bore model is built: does nothing.
void wbcflo(Sim&) {}

}  // namespace vorax
