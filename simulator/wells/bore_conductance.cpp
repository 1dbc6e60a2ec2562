#include <algorithm>
#include <cmath>

#include "simulator/driver/sim.h"
#include "simulator/equations/fluid_properties.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

constexpr real8 kPi = 3.1415926535898;
// Band limits of log10(Re) and the Colebrook constant, as single-precision values.
constexpr real8 kLaminarTop = 3.299999952316284;
constexpr real8 kTransitionTop = 3.5999999046325684;
constexpr real8 kColebrook = 9.279999732971191;
constexpr real8 kTransitionSlope = 6.394400119781494;

// Darcy friction factor of a turbulent section (Re above the laminar band).
real8 turbulent_friction(real8 re, real8 eod, real8 eps) {
  const real8 m = std::log10(re);
  if (m <= kTransitionTop) return std::pow(10.0, m * ((66.307 - kTransitionSlope * m) * m - 228.62) + 260.67);
  const real8 rough = 1.14 - 2 * std::log10(eod);
  if (m > 7) return 1 / (rough * rough);
  real8 x = rough;
  for (;;) {
    const real8 next = 1.14 - 2 * std::log10(eod + kColebrook * x / re);
    const bool done = std::abs(next - x) <= eps * std::abs(next);
    x = next;
    if (done) break;
  }
  return 1 / (x * x);
}

}  // namespace

real8 bore_conductance(Sim& s, real8 flow, real8 p, real8 t, real8 c, real8 rho, real8 dz) {
  const real8 r = s.mcn.x(1);
  const real8 mu = viscos(s, p, t, c);
  if (s.mcc.errexe) return 0;
  // Laminar limit rho pi r^4 / (8 mu dz); it also stands for a section without flow.
  const real8 laminar = rho * kPi * std::pow(r, 4) / (8 * mu * dz);
  const real8 v = std::abs(flow) / (kPi * r * r * rho);
  const real8 re = 2 * r * v * rho / mu;
  if (!(re > 0) || std::log10(re) <= kLaminarTop) return laminar;
  // A smooth bore still has the smallest roughness the riser model allows.
  const real8 eod = std::max(s.mcw.eod, 1.25e-5 / (2 * r));
  const real8 f = turbulent_friction(re, eod, s.mcc.eps);
  return 4 * kPi * r * r * r / (v * f * dz);
}

}  // namespace vorax
