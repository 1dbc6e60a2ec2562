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
// Node numbers of the six neighbours of a cell, -x, +x, -y, +y, -z, +z, as
// the assembly takes them from mcs.cin (without the sign); 0 where none.
struct CellNeighbours {
  int4 mimjk = 0;
  int4 mipjk = 0;
  int4 mijmk = 0;
  int4 mijpk = 0;
  int4 mijkm = 0;
  int4 mijkp = 0;
};

// Cross-dispersion inflow of cell a, whose neighbours are nb.
void crsdsp(const Sim& s, int4 a, const CellNeighbours& nb, real8& solute, real8& heat);
// Conduction grid of heat-conduction cell g over a step dt into slice g of x: the profile, or with
// response the answer to a unit change of the cell temperature.
void solve_heat_conduction_grid(Sim& s, int4 g, real8 dt, bool response, Array1<real8>& x);
void timestep(Sim& s);
void iter(Sim& s);
// Cartesian wells' datum pressures after a flow solve, wellbore the pass's well-bore count; true when settled.
bool correct_datum_pressures(Sim& s, int4 wellbore);
void sumcal(Sim& s);

}  // namespace vorax
