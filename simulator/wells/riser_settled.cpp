// riser_settled: whether a riser pressure moved by no more than its absolute or relative tolerance.
#include <algorithm>
#include <cmath>

#include "simulator/model/mcw.h"
#include "simulator/wells/wells.h"

namespace vorax {

bool riser_settled(const Mcw& mcw, real8 change, real8 reference) {
  return std::abs(change) <= std::max(mcw.toldpw, mcw.tolfpw * std::abs(reference));
}

}  // namespace vorax
