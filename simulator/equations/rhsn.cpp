#include "simulator/equations/equations.h"

namespace vorax {

// Placeholder until the equations stage is built: does nothing.
void rhsn(Sim&) {}

}  // namespace vorax
