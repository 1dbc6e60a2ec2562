// Allocation and release of module arrays in numbered groups. A failure stops
// the program at once with one terminal line naming the routine and group: no
// closing routine, no stop text.
#pragma once

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "common/format/format.h"
#include "common/io/stop.h"

namespace talven {

// The exit status of a resource fault.
inline constexpr int kAllocationStopStatus = 3;
inline constexpr std::string_view kAllocationFailed = "Array allocation failed: ";
inline constexpr std::string_view kDeallocationFailed = "Array deallocation failed: closef, number ";

// Runs `allocate`, which allocates one group; a failure stops with
// "Array allocation failed: " + where (for example "read1, number 2").
template <class F>
void allocate_group(std::string_view where, F&& allocate) {
  try {
    std::forward<F>(allocate)();
  } catch (const std::bad_alloc&) {
    throw vorax::ProgramStop(kAllocationStopStatus, {vorax::list_line(std::string(kAllocationFailed) + std::string(where))});
  }
}

// Frees the arrays of release group n; one that is not allocated stops the
// program with the group's line.
template <class... A>
void release_group(int n, A&... arrays) {
  const bool all = (arrays.allocated() && ...);
  if (!all) {
    throw vorax::ProgramStop(kAllocationStopStatus,
                             {vorax::list_line(std::string(kDeallocationFailed) + std::to_string(n))});
  }
  (arrays.deallocate(), ...);
}

}  // namespace talven
