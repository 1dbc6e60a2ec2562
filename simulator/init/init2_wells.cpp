#include "simulator/init/init2.h"

namespace vorax {

// Placeholder until the well locations and well indices are built: does nothing.
void init2_wells(Sim&, Init2Work&) {}

}  // namespace vorax
