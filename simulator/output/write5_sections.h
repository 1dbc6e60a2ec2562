// The sections of write5, the end-of-step output pass, in the order it calls
// them, with what the pass decides for them and the pieces they share.
#pragma once

#include <iosfwd>
#include <string_view>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/print_control.h"

namespace vorax {

struct Sim;

// What the pass decides once for all its sections.
struct Write5Due {
  real8 tu = 0;      // time, user time units, lifted by kPrintTimeFactor
  real8 tc = 0;      // time of the next change of transient data, user time units
  bool slm = false;  // step summary
  bool ptc = false;  // pressure, temperature and mass-fraction listings
  bool dv = false;   // density and viscosity listings
  bool gfb = false;  // global flow balance
  bool bcf = false;  // boundary-condition flow listing and the flow-rate time plane
  bool wel = false;  // well summary
};

void write5_step_summary(Sim& s);         // iteration counts and largest changes of the step, to the log
void write5_dependent_variables(Sim& s);  // pressure, head, temperature, enthalpy, mass fraction
void write5_density_viscosity(Sim& s);    // density and viscosity
void write5_balance(Sim& s);              // global flow balance of the step and of the run
void write5_wells(Sim& s, const Write5Due& due);  // well summary and the plot file's well records
// Its pieces: the well-bore conditions with one plot record per well (sets
// mcw.wrcalc for each well), and one per-layer table of rates x factor.
void write5_well_bores(Sim& s);
void write5_well_layers(Sim& s, std::string_view title, std::string_view unit_text, const Array1<real8>& rates,
                        real8 factor);
// Boundary-condition flow listing. An enthalpy failure sets flag 134 and
// mcc.errexe; the pass then ends.
void write5_bc_flows(Sim& s, const Write5Due& due);
void write5_map_planes(Sim& s, const Write5Due& due);   // map-file time planes, under their own decision
void write5_bcnfr_plane(Sim& s, const Write5Due& due);  // time plane of the boundary-node flow-rate file

// The fluid mass, heat and solute rates of flux cell l at the end of the step
// (kg/s, W), and the node whose state they take: the free-surface cell of the
// column for the top-layer entries of a free-surface run, 0 when that column
// is dry (no rates then). Heat and solute rates are 0 in runs without them.
struct FluxCellFlow {
  int4 m = 0;
  real8 f = 0;
  real8 h = 0;
  real8 s = 0;
};
// `failed` is set when the enthalpy of an inflow is outside the tables, and
// otherwise left as it was.
FluxCellFlow flux_cell_flow(Sim& s, int4 l, bool& failed);
// That failure: the calculation-log line and flag 134, an execution fault.
void flux_enthalpy_failure(Sim& s);

// The earliest of the change time tc and the next print times of every
// category, the checkpoint's included, into mcc.timprtnxt.
void earliest_due_time(Sim& s, real8 tc);

// The largest change of the step of one variable, as a line in a listing
// (file) or on the terminal.
enum class Change { Pressure, Temperature, MassFraction };
enum class ChangeForm { File, Terminal };
void write_change_line(Sim& s, std::ostream& out, Change which, ChangeForm form);
// The block heading of a listing: step number and time.
void write_step_heading(Sim& s, std::ostream& out);

}  // namespace vorax
