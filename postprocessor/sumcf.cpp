// sumcf: one zone's cumulative fluid mass, volume, heat and solute amounts over its marked cells.
#include <cassert>

#include "postprocessor/state.h"
#include "postprocessor/talven.h"
#include "postprocessor/zone_types.h"

namespace talven {

// As sumflo, for the four cumulative amounts.
void sumcf(State& s, int4 zone, const Array1<int4>& cells, const Array1<real8>& mass, const Array1<real8>& volume,
           const Array1<real8>& heat, const Array1<real8>& solute, Array1<real8>& mass_total,
           Array1<real8>& volume_total, Array1<real8>& heat_total, Array1<real8>& solute_total) {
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
    mass_total(zone) += mass(l);
    volume_total(zone) += volume(l);
    heat_total(zone) += heat(l);
    solute_total(zone) += solute(l);
  }
}

}  // namespace talven
