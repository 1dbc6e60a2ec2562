#include "simulator/driver/read2.h"

namespace vorax {

// Placeholder until these records are built: reads nothing.
void read2_specified_flux(Sim&) {}

}  // namespace vorax
