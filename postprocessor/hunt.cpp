// hunt: the shared table search under the post-processor's rule: a table with equal ends descends.
#include "common/grid/grid.h"
#include "postprocessor/talven.h"

namespace talven {

// The simulator's search with the post-processor's direction rule.
void hunt(std::span<const real8> table, int4 n, real8 x, int4& jlo) {
  vorax::hunt(table, n, x, jlo, vorax::HuntDirection::AscendingWhenLastAboveFirst);
}

}  // namespace talven
