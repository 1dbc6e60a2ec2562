// wfdydz: derivatives of pressure and temperature along the riser from steady pipe-flow balances.
#include <cmath>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

constexpr real8 kPi = 3.1415926535898;
constexpr real8 kKelvin = 273.15;

}  // namespace

// Steady flow along the pipe, per unit mass, with dz running up the riser:
//   momentum  c p' - a T' = G + F
//   energy    -b p' + cpf T' = Q
// where the velocity follows the density through the constant mass rate.
// Friction F = f v |v| / (2 d) opposes the flow and heats the fluid, so it
// enters both; the expansion term of the enthalpy takes the temperature in
// kelvin.
void wfdydz(Sim& s, real8 z, const Riser2& y, Riser2& dydz) {
  auto& mcw = s.mcw;
  const auto& mcp = s.mcp;
  const real8 p = y[0];
  const real8 t = y[1];
  const real8 rho = fluid_density(mcp, p, t, mcw.c00);
  mcw.denwrk = rho;
  const real8 d = mcw.wridt;
  const real8 v = 4 * mcw.qwr / (rho * kPi * d * d);

  const bool failed_before = s.mcc.errexe;
  const real8 mu = viscos(s, p, t, mcw.c00);
  if (s.mcc.errexe && !failed_before) return;

  // No flow, no friction (the friction factor of a fluid at rest is not defined).
  const real8 re = std::abs(v) * d * rho / mu;
  const real8 friction = re > 0 ? riser_friction_factor(re, mcw.eod) * v * std::abs(v) / (2 * d) : 0;
  const real8 gravity = mcw.gcosth;

  const real8 c = (mcp.denp * v * v - 1) / rho;
  if (!s.mcc.heat) {
    dydz[0] = (gravity + friction) / c;
    dydz[1] = 0;
    return;
  }
  const real8 ambient = mcw.tambi + mcw.dtadzw * z;
  const real8 q = friction + mcw.qhfac * (ambient - t);
  const real8 a = -v * v * mcp.dent / rho;
  const real8 b = -(t + kKelvin) * mcp.dent / (rho * rho);
  const real8 det = mcp.cpf * c - a * b;
  dydz[0] = (mcp.cpf * (gravity + friction) + a * q) / det;
  dydz[1] = (b * (gravity + friction) + c * q) / det;
}

}  // namespace vorax
