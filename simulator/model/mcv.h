// The state the simulation advances: per-cell pressure, temperature and mass
// fraction with the derived properties, the changes of the step, face flows
// and velocities, time and step counters, and the balances of the region and
// of each boundary type. Fluid and solute in kg, heat in J, fluid volume in m^3;
// their rates in kg/s, W and m^3/s.
#pragma once

#include <vector>

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

// One cell value at level n per cell (1..n), in storage lent to it; read
// only while it is attached.
class LevelN {
 public:
  void attach(real8* data, int4 n) {
    data_ = data;
    n_ = n;
  }
  void detach() { attach(nullptr, 0); }
  real8& operator()(int4 m) {
#if defined(VORAX_CHECK_BOUNDS)
    if (m < 1 || m > n_) array_bounds_fault(0, m, Bounds{n_});
#endif
    return data_[m - 1];
  }
  real8 operator()(int4 m) const { return const_cast<LevelN&>(*this)(m); }
  bool attached() const { return data_ != nullptr; }

 private:
  real8* data_ = nullptr;
  int4 n_ = 0;
};

struct Mcv {
  // Per cell (nxyz).
  Array1<real8> p;     // pressure relative to atmospheric, Pa
  Array1<real8> t;     // temperature, deg C
  Array1<real8> c;     // mass fraction
  Array1<real8> den;   // density, kg/m^3
  Array1<real8> vis;   // viscosity, Pa s
  Array1<real8> eh;    // specific enthalpy, J/kg
  Array1<real8> frac;  // saturated fraction of the cell
  // Changes over the step (0:nxyz); entry 0 stays 0 and stands for an absent neighbour.
  Array1<real8> dp;
  Array1<real8> dt;
  Array1<real8> dc;
  // Density, enthalpy and pressure at the start of the step being closed: the
  // end-of-step update books the boundary and well flows with the values the
  // equations used (nxyz), kept only while it runs.
  LevelN denn, ehn, pn;
  std::vector<real8> level_n_own;  // their storage where the assembled matrix cannot lend its own
  // Fluid mass flow rate across the +x, +y, +z face, positive toward +, kg/s.
  Array1<real8> sxx, syy, szz;
  // Interstitial velocity across the +x, +y, +z face, m/s.
  Array1<real8> vxx, vyy, vzz;

  // Time and step control.
  real8 time = 0;    // s
  real8 deltim = 0;  // step length, s
  real8 dtmsav = 0;  // full step saved when a step is shortened to land on a due time, s
  int4 itime = 0;    // step number
  int4 nrsttp = 0;   // checkpoint dumps written
  int4 nmapr = 0;    // map records; never counted
  // Largest signed changes of the step and the i, j, k of their cells.
  real8 dpmax = 0, dtmax = 0, dcmax = 0;
  int4 ipmax = 0, jpmax = 0, kpmax = 0;
  int4 itmax = 0, jtmax = 0, ktmax = 0;
  int4 icmax = 0, jcmax = 0, kcmax = 0;
  real8 ddnmax = 0;  // largest spatial density variation of the step, kg/m^3

  // Balances of the region: fluid, fluid volume, heat, solute.
  real8 fir = 0, firv = 0, ehir = 0, sir = 0;       // amount in the region
  real8 fir0 = 0, firv0 = 0, ehir0 = 0, sir0 = 0;   // initial amount
  real8 firn = 0, ehirn = 0, sirn = 0;              // at the start of the step
  real8 dfir = 0, dehir = 0, dsir = 0;              // change over the step
  real8 stotfi = 0, stotfp = 0;                     // fluid in and out of the step
  real8 stothi = 0, stothp = 0;                     // heat
  real8 stotsi = 0, stotsp = 0;                     // solute
  real8 totfi = 0, totfp = 0;                       // cumulative in and out
  real8 tothi = 0, tothp = 0;
  real8 totsi = 0, totsp = 0;
  real8 sfres = 0, sfresf = 0;                      // residual of the step and its fraction
  real8 shres = 0, shresf = 0;
  real8 ssres = 0, ssresf = 0;
  real8 tfres = 0, tfresf = 0;                      // cumulative residual and its fraction
  real8 thres = 0, thresf = 0;
  real8 tsres = 0, tsresf = 0;
  real8 sdecay = 0, totsd = 0;                      // solute decayed, step and cumulative

  // Net inflow by boundary type: step (st...) and cumulative (tc...); fluid, heat, solute.
  real8 stfsbc = 0, sthsbc = 0, stssbc = 0;  // specified value
  real8 tcfsbc = 0, tchsbc = 0, tcssbc = 0;
  real8 stffbc = 0, sthfbc = 0, stsfbc = 0;  // specified flux
  real8 tcffbc = 0, tchfbc = 0, tcsfbc = 0;
  real8 stflbc = 0, sthlbc = 0, stslbc = 0;  // leakage
  real8 tcflbc = 0, tchlbc = 0, tcslbc = 0;
  real8 stfetb = 0, sthetb = 0, stsetb = 0;  // evapotranspiration
  real8 tcfetb = 0, tchetb = 0, tcsetb = 0;
  real8 stfaif = 0, sthaif = 0, stsaif = 0;  // aquifer influence
  real8 tcfaif = 0, tchaif = 0, tcsaif = 0;
  real8 sthhcb = 0, tchhcb = 0;              // heat conduction (heat only)
  real8 stfwel = 0, sthwel = 0, stswel = 0;  // wells; their cumulative totals are in mcw
};

}  // namespace vorax
