#include "simulator/output/output.h"

namespace vorax {

// Not built yet: writes nothing.
void write5(Sim&) {}

}  // namespace vorax
