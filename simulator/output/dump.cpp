#include "simulator/output/output.h"

namespace vorax {

// Not built yet: writes nothing.
void dump(Sim&) {}

}  // namespace vorax
