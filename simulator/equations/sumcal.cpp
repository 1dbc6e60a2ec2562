#include "simulator/equations/equations.h"

namespace vorax {

// Placeholder until the equations stage is built: does nothing.
void sumcal(Sim&) {}

}  // namespace vorax
