#include "simulator/driver/read2.h"

namespace vorax {

// Placeholder until these records are built: reads nothing.
void read2_wells(Sim&, Read2Work&) {}

}  // namespace vorax
