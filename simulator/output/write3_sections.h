// The sections of write3, the echo of a period, in the order it calls them,
// and the user-unit forms they share.
#pragma once

#include "common/array/types.h"
#include "simulator/model/sim.h"

namespace vorax {

void write3_boundary_conditions(Sim& s);  // the tables of the period's boundary-condition values
void write3_wells(Sim& s);                // the transient well table
void write3_calculation(Sim& s);          // time-step control and the time of the next change

// A temperature in deg C in user units.
inline real8 user_temperature(const Mcp& mcp, real8 t) { return mcp.cnvt1i * t + mcp.cnvt2i; }
// A mass fraction as the user gives it: on the 0..1 scale of w0..w1 when scaled.
inline real8 user_mass_fraction(const Sim& s, real8 c) {
  return s.mcc.scalmf ? (c - s.mcp.w0) / (s.mcp.w1 - s.mcp.w0) : c;
}

}  // namespace vorax
