// The sections of init3, the installation of one period's transient data, in
// the order it calls them, and the test of a transient input value.
#pragma once

#include <cmath>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/print_control.h"

namespace vorax {

struct Sim;

// Entry m of a period's input array was given: the array exists this period
// and the entry lies below the not-given marker.
inline bool given(const Array1<real8>& a, int4 m) { return a.allocated() && a(m) < machine_constants::kNotGiven; }
// The same for fluxes, which are not given at or beyond the marker on either side.
inline bool given_flux(const Array1<real8>& a, int4 m) {
  return a.allocated() && std::abs(a(m)) < machine_constants::kNotGiven;
}

// Well values that depend on the method, when the period brings well data.
void init3_wells(Sim& s);
// Specified pressures, temperatures and mass fractions.
void init3_sbc(Sim& s);
// Fluid, heat and solute flow rates of the flux cells and their inflow properties.
void init3_flux(Sim& s);
// Exterior values of the leakage cells, the river means.
void init3_leakage(Sim& s);
// Largest evapotranspiration rates.
void init3_evapotranspiration(Sim& s);
// Inflow properties of the aquifer-influence cells.
void init3_aquifer_influence(Sim& s);
// Time-step limits, change time and next due times of the output categories.
void init3_schedule(Sim& s);

}  // namespace vorax
