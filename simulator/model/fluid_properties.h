// Properties of the fluid: specific enthalpy of liquid water and its inverse,
// the dynamic viscosity and the density. SI throughout; pressures are gauge (the
// atmospheric pressure of the run is added), temperatures in deg C.
#pragma once

#include "common/array/types.h"
#include "simulator/model/mcp.h"

namespace vorax {

struct Sim;

// Specific enthalpy, J/kg, at temperature t and gauge pressure p. The flag is
// cleared on entry and set, with a line in the calculation log and the largest
// double returned, outside 0..350 deg C or 0..22090000 Pa absolute.
real8 ehoftp(Sim& s, const real8& t, const real8& p, bool& flag);

// Temperature, deg C, whose enthalpy at gauge pressure p is h. The flag is
// cleared on entry and set when an enthalpy lookup fails; failures and
// non-convergence are reported in the calculation log.
real8 tofep(Sim& s, const real8& h, const real8& p, bool& flag);

// Dynamic viscosity, Pa s, at gauge pressure p, temperature t and solute mass
// fraction c (pressure first). Out-of-range arguments raise flags 67 and 68.
real8 viscos(Sim& s, const real8& p, const real8& t, const real8& c);

// Density, kg/m^3, of the linear equation of state at gauge pressure p,
// temperature t and solute mass fraction c.
inline real8 fluid_density(const Mcp& mcp, real8 p, real8 t, real8 c) {
  return mcp.den0 + mcp.denp * (p - mcp.p0) + mcp.dent * (t - mcp.t0) + mcp.denc * (c - mcp.w0);
}

// Heat of a cell, J: its rock's heat capacity pmhv and its fluid mass at the
// fluid's specific heat cpf, at temperature t. This is the heat the heat
// equation stores (its capacitance terms are the exact changes of it); the
// enthalpy tables, whose values also grow with the pressure (the work of
// pushing the fluid in, about 1 J/kg per kPa), price the heat that flows carry.
inline real8 cell_heat(const Mcp& mcp, real8 pmhv, real8 fluid_mass, real8 t) {
  return (pmhv + mcp.cpf * fluid_mass) * t;
}

}  // namespace vorax
