#include "simulator/driver/driver.h"

namespace vorax {

// Placeholder until this stage is built: does nothing.
void error3(Sim&) {}

}  // namespace vorax
