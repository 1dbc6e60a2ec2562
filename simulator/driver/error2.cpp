#include "simulator/driver/driver.h"

namespace vorax {

// Placeholder until this stage is built: does nothing.
void error2(Sim&) {}

}  // namespace vorax
