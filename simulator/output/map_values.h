// The value blocks that the map files repeat in their start-of-run plane and
// in every time plane.
#pragma once

#include <iosfwd>

#include "common/format/format.h"
#include "simulator/model/sim.h"

namespace vorax {

// "Pmap.": pressures, then temperatures (in the layout the plane asks for) in
// heat runs and mass fractions in solute runs, each after its label.
void write_map_values(Sim& s, std::ostream& out, const Format& temperatures);
// "Pmap2.": the free-surface index in free-surface runs, the heads when the
// print selector has them computed, then the densities.
void write_head_density_values(Sim& s, std::ostream& out);

}  // namespace vorax
