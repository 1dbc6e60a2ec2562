// The phases of the end-of-step update that sumcal runs on an accepted step,
// in its order: the cell update, the well and boundary flows, the saturated
// fractions of the free-surface cells, the amounts and balances, and the
// movement of the free surface.
#pragma once

#include "common/array/types.h"

namespace vorax {

struct Sim;

// The density, enthalpy and pressure of level n (mcv.denn, ehn, pn), which the
// equations of the step used, kept before the update replaces them: the
// bookings of the boundary and well flows read them. They lie in the storage
// of the assembled matrix, which the next assembly overwrites;
// drop_level_n, at the end of the update, lets them go.
void keep_level_n(Sim& s);
void drop_level_n(Sim& s);

// New pressures, temperatures and mass fractions of the active cells with
// their pore volumes, matrix heat capacities, densities, viscosities and
// enthalpies. denmax becomes the largest density of an active cell (0 when
// there is none). False after an enthalpy failure (flag 134 and mcc.errexe
// set; the cells after the failing one keep their old values).
bool sumcal_update(Sim& s, real8& denmax);

// Rates at the new level of the wells and of every boundary condition, in
// the order wells, specified value, specified flux, leakage,
// evapotranspiration, aquifer influence, heat conduction: time-weighted step
// rates, cumulative amounts, step and cumulative type totals, and the shares
// of the region's inflow and outflow accumulators. False after an enthalpy
// failure of an inflow (flag 134 and mcc.errexe set).
bool sumcal_boundary_flows(Sim& s);

// Free-surface runs: the saturated fraction of each column's free-surface
// cell from its new pressure, the cell below taking over when it runs dry.
void free_surface_fractions(Sim& s);

// Fluid, heat and solute in the region, the decay of the step, the step
// amounts into the cumulative totals, and the residuals with their fractions
// (0 where nothing moved or changed); heads and the density variation for the pressure
// listing when it includes heads. denmax is the largest density of the step.
void sumcal_balances(Sim& s, real8 denmax);

// Free-surface runs: a rise into the cell above, the new free-surface cell of
// each column (with the warning of a move by more than one layer), full cells
// below it and hydrostatic pressures above it.
void free_surface_move(Sim& s);

}  // namespace vorax
