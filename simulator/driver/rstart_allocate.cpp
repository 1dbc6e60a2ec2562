// rstart_allocate: every array of a restarted model allocated, groups 1R to 21R.
#include <string>
#include <string_view>

#include "simulator/driver/rstart.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"

namespace vorax {

// Each group: the watch sees it first, then its arrays are allocated in order.
// Consecutive entries of one number are one group.
void rstart_allocate(Sim& s, int4 envelope, const AllocationWatch& watch) {
  std::string_view watched;
  for (const ArrayGroupEntry& g : array_groups()) {
    if (g.restart.empty() || !g.present(s)) continue;
    const std::string where = "read1, number " + std::string(g.restart);
    allocate_or_stop(where, [&] {
      if (watch && g.restart != watched) watch(g.restart);
      watched = g.restart;
      allocate_group(s, g, where, envelope);
    });
  }
}

}  // namespace vorax
