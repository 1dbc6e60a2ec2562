#include "simulator/driver/sim.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

// Not built yet: writes nothing.
void write5_wells(Sim&, const Write5Due&) {}

}  // namespace vorax
