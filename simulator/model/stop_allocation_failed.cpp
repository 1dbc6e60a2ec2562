// stop_allocation_failed: stops the run with the failed-allocation line naming the group.
#include <string>
#include <string_view>

#include "common/io/stop.h"
#include "simulator/model/allocation.h"

namespace vorax {

// Terminal lines are list-directed: one leading blank.
void stop_allocation_failed(std::string_view where) {
  throw ProgramStop(kAllocationStopStatus, {" " + std::string(kAllocationFailed) + std::string(where)});
}

}  // namespace vorax
