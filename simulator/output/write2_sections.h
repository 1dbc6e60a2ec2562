// The sections of the static-data listing, in the order write2 calls them.
#pragma once

#include <limits>

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Sim;

void write2_porous_media(Sim& s);         // zones, properties, conductance factors, reference conditions
void write2_fluid_properties(Sim& s);     // equation of state, thermal properties, viscosity
void write2_wells(Sim& s);                // well table, methods, completions, risers (Out. and O.wel.)
void write2_plot_file(Sim& s);            // well positions and initial values of the plot file
void write2_boundary_conditions(Sim& s);  // cell maps and parameters by type, the free-surface line
void write2_initial_conditions(Sim& s);   // initial fields, also to the per-variable listings
void write2_calculation(Sim& s);          // calculation information (Out. and Clog.)
void write2_zone_file(Sim& s);            // zone boxes of "Pzon."
void write2_map_files(Sim& s);            // grid and initial-condition blocks of the map files
void write2_bcnfr(Sim& s);                // grid records and cell lists of "Bcnfr."

// Node i of a coordinate array; NaN (printed as such) when the grid has no such
// node, as after an input error in the grid counts.
inline real8 node_coordinate(const Array1<real8>& x, int4 i) {
  if (!x.allocated() || i < x.lbound() || i > x.ubound()) return std::numeric_limits<real8>::quiet_NaN();
  return x(i);
}

}  // namespace vorax
