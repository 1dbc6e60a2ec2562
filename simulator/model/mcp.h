// Physical parameters: fluid and reference state, porous-media zone properties,
// static per-cell conductance factors and capacities, the per-face conductances
// of the step, the built-in water tables and the unit-conversion factors.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/fixed_array.h"

namespace vorax {

struct Mcp {
  // Fluid and reference state.
  real8 bp = 0;      // fluid compressibility, 1/Pa
  real8 p0 = 0;      // reference pressure of the density function, Pa
  real8 t0 = 0;      // reference temperature, deg C
  real8 w0 = 0;      // reference mass fraction; smallest of a scaled run
  real8 denf0 = 0;   // density at the reference state, kg/m^3
  real8 w1 = 0;      // largest mass fraction of a scaled run
  real8 denf1 = 0;   // density at w1, kg/m^3
  real8 visfac = 0;  // below 0: constant viscosity -visfac, Pa s; else factor on water's viscosity
  real8 paatm = 0;   // atmospheric absolute pressure, Pa
  real8 p0h = 0;     // reference pressure of the enthalpy, Pa
  real8 t0h = 0;     // reference temperature of the enthalpy; aquifer temperature when isothermal
  real8 cpf = 0;     // fluid heat capacity, J/(kg deg C)
  real8 kthf = 0;    // fluid thermal conductivity, W/(m deg C)
  real8 bt = 0;      // fluid thermal expansion, 1/deg C
  real8 dm = 0;      // molecular diffusivity in the porous medium, m^2/s
  real8 declam = 0;  // solute decay rate, 1/s
  real8 fdsmth = 0;  // spatial weighting of the difference equations
  real8 fdtmth = 0;  // temporal weighting
  real8 pinit = 0;   // pressure of the hydrostatic initial condition, Pa
  real8 zpinit = 0;  // its elevation, m

  // Linear equation of state den = den0 + denp (p - p0) + dent (t - t0) + denc (c - w0).
  real8 den0 = 0;
  real8 denp = 0;
  real8 dent = 0;
  real8 denc = 0;
  real8 eh0 = 0;  // enthalpy at t0h, p0h, J/kg
  // Gravity components along the axes, m/s^2.
  real8 gx = 0;
  real8 gy = 0;
  real8 gz = 0;

  // Porous-media zone properties (npmz).
  Array1<real8> kxx, kyy, kzz;           // permeabilities, m^2
  Array1<real8> poros;                   // porosity
  Array1<real8> abpm;                    // bulk vertical compressibility, 1/Pa
  Array1<real8> rcppm;                   // solid density-heat capacity product, J/(m^3 deg C)
  Array1<real8> kthxpm, kthypm, kthzpm;  // solid thermal conductivities, W/(m deg C)
  Array1<real8> alphl, alpht;            // longitudinal and transverse dispersivity, m
  Array1<real8> dbkd;                    // bulk density times distribution coefficient
  Array1<real8> kthx, kthy, kthz;        // conductivities of the dispersion terms, W/(m deg C)

  // Static per-cell data (nxyz).
  Array1<real8> tx, ty, tz;  // conductance factors of the +x, +y, +z faces, m^3
  Array1<real8> pv;          // pore volume, m^3
  Array1<real8> pmcv;        // pore-volume compressibility, m^3/Pa
  Array1<real8> pvk;         // sorption capacity, m^3
  Array1<real8> pmhv;        // solid heat capacity, J/deg C
  Array1<real8> pmchv;       // volume * abpm * rcppm, J/(deg C Pa)

  // Per-face conductances of the step; entry m is the face to the + neighbour
  // (nxyz). Two letters: the face, then the direction of the gradient.
  Array1<real8> tfx, tfy, tfz;                          // fluid, kg/(s Pa)
  Array1<real8> thx, thy, thz;                          // thermal dispersive, W/deg C
  Array1<real8> thxy, thxz, thyx, thyz, thzx, thzy;     // thermal cross-dispersive, W/deg C
  Array1<real8> tsx, tsy, tsz;                          // solute dispersive, kg/s
  Array1<real8> tsxy, tsxz, tsyx, tsyz, tszx, tszy;     // solute cross-dispersive, kg/s

  // Saturated-liquid enthalpy of water, J/kg, on a temperature axis, deg C;
  // nehst entries used, the rest 0.
  int4 nehst = 29;
  Array1<real8> tehst = fixed_array<real8>(
      32, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 220, 240, 250, 260, 270, 280, 290,
           300, 310, 320, 330, 340, 350});
  Array1<real8> ehst = fixed_array<real8>(
      32, {0,      42010,  83960,  125790,  167570,  209330,  251130,  292980,  334910,  376920,
           419040, 503710, 589130, 675550,  763220,  852450,  943620,  1037300, 1085400, 1134400,
           1184500, 1236000, 1289100, 1344000, 1401300, 1461500, 1525300, 1594200, 1670600});
  // Deviation of the enthalpy from the saturation value, J/kg, over temperature
  // (deg C) and absolute pressure (Pa): ehdt(temperature, pressure).
  int4 ntehdt = 14;
  Array1<real8> tehdt = fixed_array<real8>(14, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 260, 300, 350});
  int4 npehdt = 10;
  Array1<real8> paehdt = fixed_array<real8>(
      10, {0, 2500000, 5000000, 7500000, 10000000, 12500000, 15000000, 17500000, 20000000, 22090000});
  Array2<real8> ehdt = fixed_array<real8>(
      14, 10,
      {-30,   -10,   -10,   -10,   -40,   -80,   -140,  -240,  -360,  -500,  -650, 0,    0,      0,
       2500,  2340,  2200,  2080,  1950,  1810,  1620,  1390,  1100,  750,   350,  0,    0,      0,
       5040,  4690,  4400,  4170,  3940,  3680,  3380,  3020,  2570,  2030,  1450, -70,  0,      0,
       7540,  7030,  6610,  6270,  5930,  5580,  5150,  4650,  4040,  3330,  2450, -370, 0,      0,
       10040, 9370,  8810,  8360,  7920,  7460,  6930,  6290,  5530,  4620,  3550, -670, -1700,  0,
       12560, 11710, 11010, 10450, 9910,  9350,  8700,  7940,  7030,  5940,  4650, -870, -4400,  0,
       15050, 14030, 13210, 12540, 11900, 11240, 10480, 9590,  8540,  7280,  5750, -970, -6700,  0,
       17530, 16350, 15390, 14630, 13890, 13130, 12260, 11250, 10050, 8620,  6850, -970, -8800,  -8500,
       20010, 18660, 17590, 16720, 15890, 15020, 14050, 12910, 11570, 9980,  8050, -870, -10700, -25000,
       22080, 20600, 19410, 18460, 17550, 16610, 15540, 14310, 12850, 11110, 9050, -770, -12100, -35400});
  // Coefficients of the approximating equation of the transient aquifer-influence function.
  Array1<real8> bbaif = fixed_array<real8>(4, {-0.82092, 0.000368, -0.28908, -0.02882});

  // Conversion factors, user unit to SI by multiplication; the names ending in
  // "i" convert back. Temperature: T(SI) = (T - cnvt2) cnvt1, back T cnvt1i + cnvt2i.
  real8 cnvtm = 0, cnvtmi = 0;    // time: seconds per user time unit
  real8 cnvl = 0, cnvli = 0;      // length
  real8 cnvl2 = 0, cnvl2i = 0;    // area
  real8 cnvl3 = 0, cnvl3i = 0;    // volume
  real8 cnvm = 0, cnvmi = 0;      // mass
  real8 cnvp = 0, cnvpi = 0;      // pressure
  real8 cnvd = 0, cnvdi = 0;      // density
  real8 cnvvs = 0, cnvvsi = 0;    // viscosity
  real8 cnvvf = 0, cnvvfi = 0;    // volumetric flow rate
  real8 cnvff = 0, cnvffi = 0;    // volumetric flux
  real8 cnvmf = 0, cnvmfi = 0;    // mass flux; cnvmfi is the output factor of mass flow rates
  real8 cnvsf = 0, cnvsfi = 0;    // solute flux
  real8 cnvdf = 0, cnvdfi = 0;    // diffusivity
  real8 cnvvl = 0, cnvvli = 0;    // velocity
  real8 cnvcn = 0, cnvcni = 0;    // fluid conductance
  real8 cnvhe = 0, cnvhei = 0;    // heat
  real8 cnvhc = 0, cnvhci = 0;    // heat capacity
  real8 cnvme = 0, cnvmei = 0;    // energy per unit mass
  real8 cnvt1 = 0, cnvt1i = 0;    // temperature scale
  real8 cnvt2 = 0, cnvt2i = 0;    // temperature offset
  real8 cnvthc = 0, cnvthci = 0;  // thermal conductivity
  real8 cnvhtc = 0, cnvhtci = 0;  // heat-transfer coefficient
  real8 cnvhf = 0, cnvhfi = 0;    // heat flux
};

}  // namespace vorax
