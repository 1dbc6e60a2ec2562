#include "simulator/init/init.h"

namespace vorax {

// Placeholder until the model initialisation is built: does nothing.
void init3(Sim&) {}

}  // namespace vorax
