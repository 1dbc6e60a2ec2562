#include "simulator/output/output.h"

namespace vorax {

// Not built yet: writes nothing.
void write6(Sim&) {}

}  // namespace vorax
