// bore_conductance: fluid conductance of a section of the cylindrical well's bore, with friction.
#include <algorithm>
#include <cmath>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

constexpr real8 kPi = 3.1415926535898;
// The smallest wall roughness the riser model allows, m.
constexpr real8 kSmoothWall = 1.25e-5;

}  // namespace

real8 bore_conductance(Sim& s, real8 flow, real8 p, real8 t, real8 c, real8 rho, real8 dz) {
  const real8 r = s.mcn.x(1);
  const real8 mu = viscos(s, p, t, c);
  // Laminar limit rho pi r^4 / (8 mu dz); it also stands for a section without flow.
  const real8 laminar = rho * kPi * std::pow(r, 4) / (8 * mu * dz);
  const real8 v = std::abs(flow) / (kPi * r * r * rho);
  const real8 re = 2 * r * v * rho / mu;
  if (!(re > 0)) return laminar;
  const real8 eod = std::max(s.mcw.eod, kSmoothWall / (2 * r));
  const real8 f = riser_friction_factor(re, eod, s.mcc.eps);
  return 4 * kPi * r * r * r / (v * f * dz);
}

}  // namespace vorax
