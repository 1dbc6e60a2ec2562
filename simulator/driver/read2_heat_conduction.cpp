#include "simulator/driver/read2.h"

namespace vorax {

// Placeholder until these records are built: reads nothing.
void read2_heat_conduction(Sim&) {}

}  // namespace vorax
