// Wells: static description, the period's specified values, bore profiles per
// completion layer, flow rates and cumulative amounts, and the scalars of the
// riser integration. Per-layer profiles hold nz consecutive entries per well:
// layer k of well w is entry (w - 1) nz + k.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mcw {
  // The single-precision values 0.01 and 0.8, as the riser and watch rules use them.
  static constexpr real8 kDzminFraction = 0.009999999776482582;   // of the riser length
  static constexpr real8 kCwatchFraction = 0.800000011920929;     // of the limiting mass fraction

  // Counts and options.
  int4 nwel = 0;         // wells; read2 stores the largest well number met
  bool wrcalc = false;   // some well uses the riser calculation (method 40 or above)
  int4 mxitqw = 0;       // iterations of the well-rate and riser calculation at most
  real8 tolqw = 0;       // tolerance on the fractional change of the well rate
  real8 tolfpw = 0;      // ... on the fractional change of the riser pressure
  real8 toldpw = 0;      // ... on the change of the riser pressure, Pa
  real8 damwrc = 0;      // damping of the well-pressure adjustment
  real8 dzmin = 0;       // smallest riser integration step, m
  real8 epswr = 0;       // fractional tolerance of the riser integration

  // Per well (nwel).
  Array1<real8> xw, yw;         // coordinates, m
  Array1<real8> zwb, zwt;       // screen bottom and top, m
  Array1<real8> wbod;           // bore outside diameter, m
  Array1<int4> wqmeth;          // method: 0, 10 to 13, 20, 30, 40, 50
  Array1<int4> iw, jw;          // node indices of the well column
  Array1<int4> lcbw, lctw;      // bottom and top completion layers; the datum is at the top
  Array1<real8> wfrac;          // fraction of the well inside the region
  Array1<real8> wrisl;          // riser length, m
  Array1<real8> wrid;           // riser inside diameter, m
  Array1<real8> wrruf;          // riser wall roughness, m
  Array1<real8> wrangl;         // riser angle from the vertical, degrees
  Array1<real8> htcwr;          // riser heat-transfer coefficient, W/(m^2 deg C)
  Array1<real8> kthwr;          // casing thermal conductivity, W/(m deg C)
  Array1<real8> kthawr;         // ambient thermal conductivity, W/(m deg C)
  Array1<real8> dthawr;         // ambient thermal diffusivity, m^2/s
  Array1<real8> tabwr, tatwr;   // ambient temperatures at the riser bottom and top, deg C
  Array1<real8> qwv;            // specified rate, positive injection, m^3/s
  Array1<real8> pwsurs, pwsur;  // specified and current well-head pressure, Pa
  Array1<real8> pwkt;           // datum pressure, Pa
  Array1<real8> pwkts;          // its limit (method 30), Pa
  Array1<real8> dpwkt;          // its change in the last bore-pressure iteration, Pa
  Array1<real8> twsrkt;         // injection temperature at the well head, deg C
  Array1<real8> twkt, twsur;    // datum and well-head temperature, deg C
  Array1<real8> cwkt;           // datum mass fraction (injection mass fraction when injecting)
  Array1<real8> cwkts;          // limiting mass fraction of a production well
  Array1<real8> ehwkt, ehwsur;  // enthalpy at the datum and the well head, J/kg
  Array1<real8> qwm, qhw, qsw;  // fluid, heat and solute rates
  Array1<real8> stfwi, sthwi, stswi;  // injected in the current step
  Array1<real8> stfwp, sthwp, stswp;  // produced in the current step
  Array1<real8> wficum, whicum, wsicum;  // cumulative injected
  Array1<real8> wfpcum, whpcum, wspcum;  // cumulative produced

  // Per layer (nz * nwel).
  Array1<real8> wi;                          // well index, m^3
  Array1<real8> pwk, twk, cwk, denwk, ehwk;  // bore pressure, temperature, mass fraction, density, enthalpy
  Array1<real8> qwlyr, qflyr, qhlyr, qslyr;  // volumetric, fluid, heat, solute rates; injection positive
  Array1<real8> dqwdpl;                      // layer weights of the datum-pressure correction
  Array1<real8> wsf;                         // well factors as read; carried, not used

  // The single cylindrical well and the Cartesian well stage.
  Array2<real8> vaw;    // matrix rows per layer (7, nz)
  Array1<real8> rhsw;   // their right-hand sides (nz)
  Array1<real8> tfw;    // bore conductance between layers k and k + 1 (nz)
  Array1<real8> udenw;  // densities of the Cartesian well stage (nz)

  // Totals of all wells: rates of the step and cumulative amounts.
  real8 tqwfi = 0, tqwhi = 0, tqwsi = 0;
  real8 tqwfp = 0, tqwhp = 0, tqwsp = 0;
  real8 totwfi = 0, totwhi = 0, totwsi = 0;
  real8 totwfp = 0, totwhp = 0, totwsp = 0;

  // Scalars of the well and riser stages, set afresh for the well being computed.
  int4 nshut = 0;        // wells shut in during the step
  bool cwatch = false;   // a limited production well has passed kCwatchFraction of its limit
  real8 p00 = 0, t00 = 0, c00 = 0;  // pressure, temperature, mass fraction at the riser inlet
  real8 tambi = 0;       // ambient temperature at the inlet, deg C
  real8 dtadzw = 0;      // ambient temperature gradient along the riser, deg C/m
  real8 gcosth = 0;      // gravity along the riser, m/s^2
  real8 qwr = 0;         // flow rate through the riser
  real8 wridt = 0;       // riser inside diameter, m
  real8 eod = 0;         // relative roughness
  real8 qhfac = 0;       // heat-exchange factor of the riser
  real8 denwrk = 0;      // density at the integration point, kg/m^3
  real8 pwrend = 0, twrend = 0, ehwend = 0;  // pressure, temperature, enthalpy at the riser end
  real8 dengl = 0;       // kept between the steps of one well computation
  real8 eh00 = 0;        // carried in the checkpoint; not used
  real8 denwkt = 0;      // carried in the checkpoint; not used
};

}  // namespace vorax
