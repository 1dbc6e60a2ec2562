// sumflo: one zone's fluid, heat and solute flow rates summed over its marked cells.
#include <cassert>

#include "postprocessor/state.h"
#include "postprocessor/talven.h"
#include "postprocessor/zone_types.h"

namespace talven {

// The cells whose node carries the zone's mark; heat conduction adds its heat
// alone and leaves the fluid and solute arguments untouched.
void sumflo(State& s, int4 zone, const Array1<int4>& cells, const Array1<real8>& fluid, const Array1<real8>& heat,
            const Array1<real8>& solute, Array1<real8>& fluid_total, Array1<real8>& heat_total,
            Array1<real8>& solute_total) {
  const auto& zmask = s.mcg.zmask;
  const int4 t = s.mcg.bctype(zone);
  const int4 count = class_count(s.mcb, t);
  if (count <= 0) return;
  assert(cells.size() == count);
  for (int4 l = 1; l <= count; ++l) {
    if (zmask(cells(l)) != t) continue;
    if (t == vorax::kBcHeatConduction) {
      heat_total(zone) += heat(l);
      continue;
    }
    fluid_total(zone) += fluid(l);
    heat_total(zone) += heat(l);
    solute_total(zone) += solute(l);
  }
}

}  // namespace talven
