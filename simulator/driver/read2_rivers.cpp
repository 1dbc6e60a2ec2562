#include "simulator/driver/read2.h"

namespace vorax {

// Placeholder until these records are built: reads nothing.
bool read2_rivers(Sim&) { return true; }

}  // namespace vorax
