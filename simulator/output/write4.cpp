#include "simulator/output/output.h"

namespace vorax {

// Not built yet: writes nothing.
void write4(Sim&) {}

}  // namespace vorax
