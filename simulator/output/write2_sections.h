// The sections of the static-data listing, in the order write2 calls them.
#pragma once

namespace vorax {

struct Sim;

void write2_porous_media(Sim& s);      // zones, properties, conductance factors, reference conditions
void write2_fluid_properties(Sim& s);  // equation of state, thermal properties, viscosity

}  // namespace vorax
