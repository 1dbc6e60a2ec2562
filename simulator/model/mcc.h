// Run control: options of the three input groups, time-step and iteration
// control, print control, the checkpoint tables and the error flags.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/fixed_array.h"

namespace vorax {

struct Mcc {
  // Run options (group 1).
  bool restrt = false;  // this run starts from a checkpoint
  real8 timrst = 0;     // restart time, user time units
  bool heat = false;    // heat transport simulated
  bool solute = false;  // solute transport simulated
  bool eeunit = false;  // U.S. customary units; false: metric
  bool cylind = false;  // cylindrical (r-z) grid; false: Cartesian
  bool scalmf = false;  // solute as scaled mass fraction between mcp.w0 and mcp.w1
  int4 tmunit = 0;      // time unit: 1 s, 2 min, 3 h, 4 d, 6 yr
  int4 slmeth = 0;      // solver: 1 direct D4, 3 and 5 conjugate gradient (red-black, D4 zig-zag)

  // Static calculation and print options (group 2).
  bool argrid = false;  // generate the radial node coordinates
  bool ichydp = false;  // hydrostatic initial pressure from mcp.pinit at mcp.zpinit
  bool ichwt = false;   // initial condition as water-table elevation
  real8 tolden = 0;     // tolerance on the fractional density change of the P, T, C iteration
  real8 toldnt = 0;     // the same, due to temperature
  real8 toldnc = 0;     // the same, due to mass fraction
  int4 maxitn = 0;      // outer P, T, C iterations per step at most
  bool gausel = false;  // equations decoupled by eliminating the capacitance terms
  bool crosd = false;   // cross-dispersion terms computed
  real8 eps = 1e-5;     // tolerance of the temperature-from-enthalpy search and the cylindrical well
  real8 epsfs = 1e-5;   // smallest saturated fraction of a cell treated as wet
  int4 iprptc = 0;      // P, T, C listing selector: hundreds pressure (2 with head), tens T, units C
  int4 orenpr = 0;      // array listings: abs mod 10 = 2 areal layers, 3 vertical slices
  bool prtpmp = false;  // list porous-media properties
  bool prtfp = false;   // list fluid properties
  bool prtic = false;   // list initial conditions
  bool prtbc = false;   // list boundary-condition data (also the period echo's selector)
  bool prtslm = false;  // list solution-method data (also the period echo's selector)
  bool prtwel = false;  // list well data (also the period echo's selector)
  bool prtdv = false;   // list initial density and viscosity
  bool pltzon = false;  // write the porous-media zone plot file
  bool plttem = false;  // write temporal well data for plots

  // Transient-data control (group 3, one set per period).
  bool thru = false;    // no further transient data: the run ends
  bool rdwtd = false;   // the period brings well data
  bool rdspbc = false;  // ... specified pressures
  bool rdstbc = false;  // ... specified temperatures
  bool rdscbc = false;  // ... specified mass fractions
  bool rdflxq = false;  // ... specified fluid fluxes
  bool rdflxh = false;  // ... specified heat fluxes
  bool rdflxs = false;  // ... specified solute fluxes
  bool rdlbc = false;   // ... leakage data
  bool rdetbc = false;  // ... evapotranspiration data
  bool rdaif = false;   // ... aquifer-influence data
  bool rdcalc = false;  // ... time-step data
  bool autots = false;  // automatic time-step control
  real8 dptas = 0;      // target largest pressure change per step, Pa
  real8 dttas = 0;      // target largest temperature change per step, deg C
  real8 dctas = 0;      // target largest mass-fraction change per step
  real8 dtimmn = 0;     // smallest step, s
  real8 dtimmx = 0;     // largest step, s
  real8 dtimu = 0;      // step value of the period as installed; only carried in the checkpoint
  real8 timchg = 0;     // time at which the period ends and the next group 3 is read, s
  bool chkptd = false;  // write checkpoint dumps
  bool savldo = true;   // keep only the latest dump
  bool cntmap = false;  // write the contour-map files
  bool vecmap = false;  // write the velocity vector-map file

  // Print intervals, stored with the opposite sign of the input: above 0 every
  // that many user time units, below 0 every abs(value) steps, 0 never.
  real8 prislm = 0;  // solution-method data
  real8 prikd = 0;   // conductances
  real8 priptc = 0;  // P, T, C arrays
  real8 pridv = 0;   // density and viscosity
  real8 privel = 0;  // velocities
  real8 prigfb = 0;  // global balances
  real8 pribcf = 0;  // boundary-condition flow rates
  real8 priwel = 0;  // wells
  real8 pricpd = 0;  // checkpoint dumps
  real8 primap = 0;  // map files
  // Next print times of the categories, user time units.
  real8 timprslm = 0;
  real8 timprkd = 0;
  real8 timprptc = 0;
  real8 timprdv = 0;
  real8 timprvel = 0;
  real8 timprgfb = 0;
  real8 timprbcf = 0;
  real8 timprwel = 0;
  real8 timprcpd = 0;
  real8 timprpmap = 0;  // contour maps
  real8 timprvmap = 0;  // vector map
  real8 timprtnxt = 0;  // earliest of the next print times and the change time, user time units
  real8 primin = 0;     // only listed; no stage computes it
  // Print masks for the array printer: a cell prints where its entry is 1. (nxyz)
  Array1<int4> lprnt1;
  Array1<int4> lprnt2;
  Array1<int4> lprnt3;
  Array1<real8> dmptm = fixed_array<real8>(100);  // times of the dumps written, user time units
  Array1<int4> idmptm = fixed_array<int4>(100);   // step numbers of the dumps written

  // Iteration and time-step state.
  int4 ieq = 0;          // equation being solved: 1 flow, 2 heat, 3 solute
  int4 itrn = 0;         // outer iterations used in the current step
  int4 jtime = 0;        // steps taken in the current period
  int4 ntsfal = 0;       // repeats of the current step
  bool tsfail = false;   // the step just computed is rejected

  // Error flags: ierr(n) for fault n, 1..200.
  Array1<bool> ierr = fixed_array<bool>(200);
  bool errexi = false;  // an input or initialisation fault was found
  bool errexe = false;  // an execution fault was found
};

}  // namespace vorax
