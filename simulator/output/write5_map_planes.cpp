#include "simulator/driver/sim.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

// Not built yet: writes nothing.
void write5_map_planes(Sim&, const Write5Due&) {}

}  // namespace vorax
