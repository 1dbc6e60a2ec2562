// print_control: whether an output category is due at this time or step; advances its next time.
#include <cmath>

#include "simulator/model/print_control.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
// A time within this fraction of the step length of the next print time matches it.
constexpr real8 kMatchFraction = 0.01;

// The first multiple of p after t. The count stays a double, so times far beyond
// 32-bit counts still give the next multiple.
real8 next_multiple(real8 t, real8 p) { return (std::trunc(t / p) + 1) * p; }
}  // namespace

bool print_control(const Sim& s, real8 p, real8 t, int4 step, real8 tchg, real8& tnext) {
  if (t >= tchg) {
    if (p > 0) tnext = next_multiple(t, p);
    return true;
  }
  if (p > 0) {
    if (std::abs(tnext - t) <= kMatchFraction * s.mcv.deltim * s.mcp.cnvtmi) {
      tnext = next_multiple(t, p);
      return true;
    }
    return false;
  }
  if (p < 0) {
    const real8 every = std::trunc(-p);
    // An interval of less than one step has no whole number of steps: every step.
    if (every < 1) return true;
    return std::fmod(static_cast<real8>(step), every) == 0;
  }
  return false;
}

}  // namespace vorax
