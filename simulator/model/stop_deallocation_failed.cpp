// stop_deallocation_failed: stops the run with the line of a failed release.
#include <string>
#include <string_view>

#include "common/io/stop.h"
#include "simulator/model/allocation.h"

namespace vorax {

// Terminal lines are list-directed: one leading blank.
void stop_deallocation_failed(std::string_view text) {
  throw ProgramStop(kAllocationStopStatus, {" " + std::string(text)});
}

}  // namespace vorax
