#include "simulator/wells/wells.h"

namespace vorax {

// Placeholder until the well-bore model is built: does nothing.
void wellsc(Sim&) {}

}  // namespace vorax
