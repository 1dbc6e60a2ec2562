// The sections of init2, the model initialisation of a new run, in the order it
// calls them, with the work arrays they share and the zone boxes they walk.
#pragma once

#include <algorithm>
#include <string_view>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/errors.h"
#include "simulator/model/mcg.h"

namespace vorax {

struct Sim;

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


}  // namespace vorax
