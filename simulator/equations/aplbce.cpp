#include "simulator/equations/equations.h"

namespace vorax {

// Placeholder until the equations stage is built: does nothing.
void aplbce(Sim&) {}

}  // namespace vorax
