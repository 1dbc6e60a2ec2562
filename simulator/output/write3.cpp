#include "simulator/output/output.h"

namespace vorax {

// Not built yet: writes nothing.
void write3(Sim&) {}

}  // namespace vorax
