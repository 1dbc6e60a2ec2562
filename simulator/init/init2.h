// The sections of init2, the model initialisation of a new run, in the order it
// calls them, with the work arrays they share and the zone boxes they walk.
#pragma once

#include <algorithm>
#include <string_view>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/driver/mcg.h"

namespace vorax {

struct Sim;

// Faults found by init2.
inline constexpr int4 kFlagEnthalpy = 134;          // enthalpy outside the tables (an execution fault)
inline constexpr int4 kFlagPorosity = 135;          // a zone's porosity is zero or less
inline constexpr int4 kFlagCoincidentNodes = 136;   // two neighbouring node planes coincide
inline constexpr int4 kFlagDegenerateWell = 148;    // well screen, bore or cell area without extent: well index 0
inline constexpr int4 kFlagBedThickness = 149;      // leakage or river bed thickness zero or less
inline constexpr int4 kFlagHeatConductionNodes = 150;  // two nodes of the outer heat-conduction grid coincide

// Work arrays of init2 (nxyz each), released when it returns. Entry m belongs
// to the face between node m and its +x, +y, +z neighbour.
struct Init2Work {
  // Unweighted face-area sums, m^2; on cylindrical grids arxsum is the area at
  // the node's own radius.
  Array1<real8> arxsum, arysum, arzsum;
  // Signed area of the faces that look out of the zone elements (negative
  // toward the low side), m^2; the face-area sums where the two sides balance.
  Array1<real8> arxbc, arybc, arzbc;
};

// Set-up: scaled mass fractions, conversion to SI, cylindrical radii, gravity,
// the zone mask and inactive cells, the top active layers and the constants of
// the equation of state. False when the reference enthalpy could not be
// looked up; init2 then ends.
bool init2_setup(Sim& s);
// Element-by-element conductances, storage and face areas (allocation group 2).
void init2_elements(Sim& s, Init2Work& w);
// Pore areas at the high side of the active region, exposed boundary face
// areas and the zones' thermal conductivities.
void init2_faces(Sim& s, Init2Work& w);
// Well locations and well indices; runs only when there are wells.
void init2_wells(Sim& s, Init2Work& w);
// The cell lists of the six boundary-condition types.
void init2_bc_lists(Sim& s, Init2Work& w);
void init2_sbc_list(Sim& s, Array1<int4>& mbcw);  // specified-value cells; mbcw: node-number work list (nxyz)
void init2_flux_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw);  // flux cells, free-surface part last
void init2_leakage_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw);  // leakage cells, river part last
void init2_et_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw);  // evapotranspiration cells
void init2_aquifer_list(Sim& s, Array1<int4>& mbcw);  // aquifer-influence cells and function constants
void init2_hc_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw);  // heat-conduction cells and grid rows
// Neighbour table, density tolerances, solver orderings and matrix arrays.
void init2_solver_tables(Sim& s);
// Initial conditions of time zero; false when an enthalpy lookup failed and
// init2 ends.
bool init2_initial_conditions(Sim& s);
// Initial amounts, cleared totals and run defaults.
void init2_amounts(Sim& s);

// The exit of a failed enthalpy lookup: the calculation-log line naming
// `what`, flag 134 and the execution-error flag.
void init2_enthalpy_failure(Sim& s, std::string_view what);

// Entry m of an input array, or 0 where a group 2 that ended early left the
// array unallocated or short.
template <class T>
inline T entry_or_zero(const Array1<T>& a, int4 m) {
  return a.allocated() && m >= a.lbound() && m <= a.ubound() ? a(m) : T{};
}

// Node index box of porous-media zone iz cut to the grid, so that a zone read
// with faulty indices (0, beyond the grid, reversed) never reaches outside an
// array; a reversed or cut-away box comes out empty (hi < lo). False when the
// zone has no box at all.
struct ZoneBox {
  int4 i1 = 1, i2 = 0, j1 = 1, j2 = 0, k1 = 1, k2 = 0;
};
inline bool zone_box(const Mcg& mcg, int4 iz, ZoneBox& b) {
  for (const Array1<int4>* a : {&mcg.i1z, &mcg.i2z, &mcg.j1z, &mcg.j2z, &mcg.k1z, &mcg.k2z})
    if (!a->allocated() || iz < a->lbound() || iz > a->ubound()) return false;
  b.i1 = std::max<int4>(mcg.i1z(iz), 1);
  b.i2 = std::min<int4>(mcg.i2z(iz), mcg.nx);
  b.j1 = std::max<int4>(mcg.j1z(iz), 1);
  b.j2 = std::min<int4>(mcg.j2z(iz), mcg.ny);
  b.k1 = std::max<int4>(mcg.k1z(iz), 1);
  b.k2 = std::min<int4>(mcg.k2z(iz), mcg.nz);
  return true;
}

}  // namespace vorax
