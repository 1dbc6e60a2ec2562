// Well-bore and riser model: well flow rates and bore profiles.
#pragma once

#include <string_view>

#include <array>
#include <functional>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/stage_calls.h"
#include "simulator/model/well_codes.h"

namespace vorax {

struct Sim;
struct Mcw;

void wellsr(Sim& s);  // Cartesian wells

// A riser pressure has settled when it moved by no more than the larger of
// the absolute and the fractional tolerance of its reference: a well head at
// atmospheric pressure (gauge 0) can settle too.
bool riser_settled(const Mcw& mcw, real8 change, real8 reference);

// Fluid conductance (kg/(s Pa)) of a bore section of the cylindrical well
// between node elevations dz apart, carrying the mass flow `flow`, with the
// section's mean pressure, temperature, mass fraction and density. Sets
// mcc.errexe (and returns 0) when the viscosity cannot be found.
real8 bore_conductance(Sim& s, real8 flow, real8 p, real8 t, real8 c, real8 rho, real8 dz);

// Bulirsch-Stoer integration of pressure and temperature along a well riser,
// distance measured from the well datum (0) to the well head (the riser length).
using Riser2 = std::array<real8, 2>;  // (pressure, temperature)
using RiserRhs = std::function<void(real8 z, const Riser2& y, Riser2& dydz)>;

// What one integration keeps from step to step: the state at the start of
// the step with its derivative, the extrapolation table, and the midpoint
// values of the first attempt half-way along the step, which are the
// complete runs of the halved step.
struct BsodeState {
  struct HalfStep {
    Riser2 ycur{}, yprev{}, ymax{};
  };
  Riser2 ysav{}, ymaxsav{}, dysav{};
  std::array<std::array<real8, 11>, 2> extrap{};  // [component][column]
  std::array<HalfStep, 12> stored{};
  int4 navail = 0;  // stored sets the next attempt takes over
};

// One step of length h (in: the trial; out: the next one) from z with the
// state y; ymax holds the magnitudes the error test scales by. first > 0
// starts a new step, otherwise the saved step is repeated. fail = 1 when the
// step had to be taken at mcw.dzmin without reaching mcw.epswr.
void bsode(Sim& s, BsodeState& st, const RiserRhs& f, real8& z, Riser2& y, Riser2& dydz, real8& h, Riser2& ymax,
           Riser2& yerr, int4& fail, int4 first);

// Derivatives of pressure and temperature along the riser of the well being
// integrated (the scratch scalars of mcw set by welris); mcw.denwrk gets the
// density.
void wfdydz(Sim& s, real8 z, const Riser2& y, Riser2& dydz);

// Pressure and temperature along the riser of well iwel from the inlet values
// mcw.p00, mcw.t00, mcw.c00: upward from the datum (idir 1) or downward from
// the well head (idir -1), with mass rate qw (kg/s, positive upward). Leaves
// mcw.pwrend, mcw.twrend, mcw.ehwend; an integration failure sets
// mcc.errexe and leaves them as they were.
void welris(Sim& s, int4 iwel, int4 idir, real8 qw);

// Darcy friction factor at Reynolds number re > 0 and relative roughness eod:
// laminar, a transition fit, the Colebrook iteration (at most 50 passes,
// stopping at the relative change `tolerance`), fully rough.
inline constexpr real8 kRiserColebrookTolerance = 0.0010000000474974513;  // single-precision 0.001
real8 riser_friction_factor(real8 re, real8 eod, real8 tolerance = kRiserColebrookTolerance);

// The head and the row of one riser integration of the well model (well,
// density-pass count, riser iteration count, mass rate) to the calculation
// log and the well file when the well output is on; production_head gives the
// well file the head of the production riser of a rate-limited well.
void riser_iteration_rows(Sim& s, int4 well, int4 npass, int4 nriser, real8 w, bool production_head);

// Transient conduction function of the ground around a riser at the
// dimensionless time td (an empirical fit; not monotonic between its pieces).
real8 ground_heat_function(real8 td);


// Bore passes shared by the well model and the well balances: the fluid of
// one well walked from the datum down (injection) or from the bottom up
// (production), mixing what the layers deliver.
enum class BoreCaller { Wellsr, Wellsc, Wbbal };
struct BorePass {
  int4 well = 0;
  real8 pd = 0, td = 0, cd = 0, hd = 0;  // datum pressure, temperature, mass fraction, enthalpy
  real8 s0 = 0;                          // mass rate entering at the datum (injection, negative)
  real8 s = 0, h = 0, c = 0;             // running mass, heat and solute flows down the bore
  bool approx = false;                   // a flow the profile cannot represent was met
};
// Both return false after a failed temperature lookup (flag 129 and
// mcc.errexe set, the message in the calculation log).
bool bore_injection_pass(Sim& s, BorePass& b, BoreCaller caller);
bool bore_production_pass(Sim& s, BorePass& b, BoreCaller caller);
// The words of a bore-flow message: the well as the well model and as the
// well balances name it, the flow, and the well model's rate label.
struct BoreFlowWords {
  std::string_view well_model, well_wbbal, flow, rate_model;
};
// A bore flow against the well's direction, from level `from` to level `to`.
void bore_flow_message(Sim& s, BoreCaller caller, const BoreFlowWords& words, int4 well, int4 from, int4 to,
                       int4 itime, real8 rate);
// A bore temperature that cannot be found: the caller's text with the well
// (well_text names its direction), flag 129 and mcc.errexe.
void bore_temperature_failure(Sim& s, BoreCaller caller, std::string_view well_text, int4 well);

// The wells shut in during one call of the well model: well i is added to the
// list `shut` (once; mcw.nshut counts them) and its layer flows are zeroed.
void shut_in_well(Sim& s, int4 i, Array1<int4>& shut);
// The report of the wells on the list, to the well file and the calculation
// log; nothing when mcw.nshut is 0.
void shut_in_report(Sim& s, const Array1<int4>& shut);
// The produced mass fraction of well i after its store: mcw.cwatch for a
// producing well of code 12 or 13 in a solute run (false for any other). True
// when the fraction is above its limit: the well is then shut in with rate 0
// and must be computed again.
bool mass_fraction_watch(Sim& s, int4 i, bool producing, Array1<int4>& shut);

}  // namespace vorax
