// Well-bore and riser model: well flow rates and bore profiles.
#pragma once

#include "common/array/types.h"

namespace vorax {

struct Sim;

void wellsc(Sim& s);  // cylindrical single well
void wellsr(Sim& s);  // Cartesian wells
void wbcflo(Sim& s);  // cylindrical well: layer flows after each flow solve

// Fluid conductance (kg/(s Pa)) of a bore section of the cylindrical well
// between node elevations dz apart, carrying the mass flow `flow`, with the
// section's mean pressure, temperature, mass fraction and density. Sets
// mcc.errexe (and returns 0) when the viscosity cannot be found.
real8 bore_conductance(Sim& s, real8 flow, real8 p, real8 t, real8 c, real8 rho, real8 dz);

}  // namespace vorax
