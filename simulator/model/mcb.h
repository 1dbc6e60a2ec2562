// Boundary conditions: the cell codes, one cell list per type with its
// parameters, rates and cumulative amounts, the outer aquifer region and the
// one-dimensional heat-conduction grids. Rates are positive into the region,
// kg/s for fluid mass and solute, m^3/s for fluid volume, W for heat; amounts
// in kg, m^3 and J. Every per-type array is indexed by position in its list.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mcb {
  // -1 inactive, else nine digits: flow x y z, heat x y z, solute x y z. (nxyz)
  Array1<int4> ibc;

  // Cell counts by type; read in record 1.7, recounted from the codes by init2.
  int4 nsbc = 0;   // specified value
  int4 nfbc = 0;   // specified flux
  int4 nlbc = 0;   // leakage
  int4 netbc = 0;  // evapotranspiration
  int4 naifc = 0;  // aquifer influence
  int4 nhcbc = 0;  // heat conduction
  int4 nhcn = 0;    // nodes of each heat-conduction grid outside the region
  int4 nztphc = 0;  // points of the initial heat-conduction temperature profile
  int4 lnz1 = 0;    // carried in the checkpoint; holds 0
  int4 lnz2 = 0;    // flux list: first of the entries that follow the free surface
  int4 lnz3 = 0;    // leakage list: first of the river entries
  int4 lnz4 = 0;    // carried in the checkpoint; holds 0
  int4 lnz7 = 0;    // carried in the checkpoint; holds 0

  bool fresur = false;  // the problem has a free surface
  Array1<int4> mfsbc;   // per column: node holding the free surface, 0 when dry (nxy)
  Array1<int4> isd;     // element corners meeting at the node (nxyz)

  // Specified value (nsbc).
  Array1<int4> msbc;
  Array1<real8> qfsbc, qhsbc, qssbc;         // rates: fluid mass, heat, solute
  Array1<real8> sfsb, sfvsb, shsb, sssb;     // step rates: fluid mass, volume, heat, solute
  Array1<real8> ccfsb, ccfvsb, cchsb, ccssb; // cumulative amounts
  Array1<real8> psbc;    // specified pressure, Pa
  Array1<real8> tsbc;    // specified temperature or that of inflowing fluid, deg C
  Array1<real8> csbc;    // specified mass fraction or that of inflowing fluid
  Array1<real8> fracnp;  // holds 0

  // Specified flux (nfbc).
  Array1<int4> mfbc;
  Array1<real8> qffbc;         // holds 0: fluid fluxes are volumetric, in mg2.qfbcv
  Array1<real8> qhfbc, qsfbc;  // specified diffusive heat and solute rates
  Array1<real8> sffb, sfvfb, shfb, ssfb;
  Array1<real8> ccffb, ccfvfb, cchfb, ccsfb;
  Array1<real8> denfbc;  // density of inflowing fluid, kg/m^3
  Array1<real8> tflx;    // temperature of inflowing fluid, deg C
  Array1<real8> cflx;    // mass fraction of inflowing fluid

  // Leakage (nlbc).
  Array1<int4> mlbc;
  Array1<real8> qflbc, qhlbc, qslbc;
  Array1<real8> sflb, sfvlb, shlb, sslb;
  Array1<real8> ccflb, ccfvlb, cchlb, ccslb;
  Array1<real8> klbc;    // leakage factor, m^3
  Array1<real8> bblbc;   // thickness of the aquitard or river bed, m
  Array1<real8> zelbc;   // elevation of its outer surface, m
  Array1<real8> denlbc;  // density of the outer fluid, kg/m^3
  Array1<real8> vislbc;  // viscosity of the outer fluid, Pa s
  Array1<real8> philbc;  // potential energy per unit mass outside, J/kg
  Array1<real8> tlbc;    // temperature of inflowing fluid, deg C
  Array1<real8> clbc;    // mass fraction of inflowing fluid
  Array1<real8> albc;    // explicit flow term of the step; flow = albc - blbc * dp
  Array1<real8> blbc;    // conductance of the step
  Array1<int4> nlseg;    // leakage faces or river segments merged into the cell

  // Evapotranspiration (netbc).
  Array1<int4> metbc;
  Array1<real8> qfetbc, qhetbc, qsetbc;
  Array1<real8> sfetb, sfvetb, shetb, ssetb;
  Array1<real8> ccfetb, ccfvetb, cchetb, ccsetb;
  Array1<real8> qetbc;   // largest evapotranspiration rate, m^3/s
  Array1<real8> betbc;   // extinction depth, m
  Array1<real8> zlsetb;  // land-surface elevation, m
  Array1<real8> a1etbc;  // explicit flow term of the step
  Array1<real8> a2etbc;  // its pressure derivative

  // Aquifer influence (naifc).
  Array1<int4> maifc;
  Array1<real8> qfaif, qhaif, qsaif;
  Array1<real8> sfaif, sfvaif, shaif, ssaif;
  Array1<real8> ccfaif, ccfvaif, cchaif, ccsaif;
  Array1<real8> vaifc;   // apportionment coefficient times the outer-region capacity
  Array1<real8> wcaif;   // cumulative influence-function flow
  Array1<real8> paif;    // reference pressure of the transient function; holds 0
  Array1<real8> denoar;  // outer-region fluid density, kg/m^3
  Array1<real8> taif;    // temperature of inflowing fluid, deg C
  Array1<real8> caif;    // mass fraction of inflowing fluid
  Array1<real8> aaif;    // explicit flow term of the step
  Array1<real8> baif;    // pressure coefficient of the step

  // Heat conduction (nhcbc).
  Array1<int4> mhcbc;
  Array1<real8> qhcbc;   // heat rate
  Array1<real8> shhcb;   // step heat rate
  Array1<real8> cchhcb;  // cumulative heat
  Array1<real8> karhc;   // exposed area times the outer thermal conductivity
  Array1<real8> dthhc;   // outer thermal diffusivity, m^2/s
  Array1<real8> dqhcdt;  // derivative of the conductive heat flow by the cell temperature

  // Outer aquifer region.
  int4 iaif = 0;      // influence function: 1 pot aquifer, 2 transient
  real8 koar = 0;     // permeability, m^2
  real8 aboar = 0;    // bulk vertical compressibility, 1/Pa
  real8 visoar = 0;   // fluid viscosity, Pa s
  real8 poroar = 0;   // porosity
  real8 boar = 0;     // thickness, m
  real8 rioar = 0;    // radius of the cylinder equivalent to the region, m
  real8 angoar = 0;   // angle of influence, degrees (a fraction of 360 after init2)
  real8 voar = 0;     // pot-aquifer volume, m^3
  real8 f1aif = 0;    // 2 pi koar boar / visoar
  real8 f2aif = 0;    // 1 / ((poroar bp + aboar) 2 pi rioar^2 boar)
  real8 ftdaif = 0;   // time to dimensionless time

  // Heat-conduction grids, m and deg C.
  Array1<real8> zhcbc;   // node distances from the boundary (nhcn)
  Array1<real8> a1hc;    // sub-diagonal (nhcn)
  Array1<real8> a2hc;    // diagonal (nhcn)
  Array1<real8> a3hc;    // super-diagonal (nhcn)
  Array1<real8> thcbc;   // node temperatures, nhcn per cell: entry (l - 1) nhcn + j (nhcn * nhcbc)
  Array1<real8> tphcbc;  // response to a unit change of the cell temperature (nhcn * nhcbc)
  // Initial temperature profile, 10 points at most (allocated with 10).
  Array1<real8> zthc;
  Array1<real8> tvzhc;
};

}  // namespace vorax
