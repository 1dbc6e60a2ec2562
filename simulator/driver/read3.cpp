#include "simulator/driver/driver.h"
#include "simulator/driver/sim.h"

namespace vorax {

// Placeholder until the group 3 reader is built: reads nothing and reports that
// no transient data follow, so that a run ends at its first change time.
void read3(Sim& s) { s.mcc.thru = true; }

}  // namespace vorax
