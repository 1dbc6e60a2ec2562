// Flow, heat and solute equations: conductances, right-hand sides, boundary terms,
// time-step selection, the outer iteration and the end-of-step update.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Sim;

void coeff(Sim& s);
void rhsn(Sim& s);
void aplbce(Sim& s);
// Per attempt, once its step length is set: the aquifer-influence and heat-conduction terms of that length.
void aplbce_dt(Sim& s);
// On an accepted step: the heat-conduction profiles advance over it.
void aplbce_accept(Sim& s);
// Cross-dispersion inflow of cell a; the six neighbour numbers of mcg must be those of a.
void crsdsp(Sim& s, int4 a, real8& solute, real8& heat);
// Conduction grid of heat-conduction cell g over a step dt into slice g of x: the profile, or with
// response the answer to a unit change of the cell temperature.
void solve_heat_conduction_grid(Sim& s, int4 g, real8 dt, bool response, Array1<real8>& x);
void timestep(Sim& s);
void iter(Sim& s);
// Cartesian wells' datum pressures after a flow solve, wellbore the pass's well-bore count; true when settled.
bool correct_datum_pressures(Sim& s, int4 wellbore);
void sumcal(Sim& s);

}  // namespace vorax
