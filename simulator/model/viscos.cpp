// viscos: the viscosity of water or brine, with warnings outside the correlation's range.
#include <algorithm>
#include <array>
#include <cmath>

#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

constexpr real8 kTmaxCorrelation = 300;  // deg C
constexpr real8 kPmaxCorrelation = 8e7;  // Pa, absolute
constexpr real8 kWmaxCorrelation = 25;   // weight percent

// Saturation pressure of water: 22088000 exp((374.136 - tc) S(e) / tk).
constexpr real8 kPcritical = 22088000;
constexpr real8 kTcritical = 374.136;
constexpr std::array<real8, 8> kSatCoeff = {-7.419242,   -0.29721,   -0.1155286,  -0.008685635,
                                            0.001094098, 0.00439993, 0.002520658, 0.0005218684};
constexpr real8 kSalinityTemp = 0.0135f;  // single precision: 0.013500000350177288

real8 saturation_pressure(real8 tc, real8 tk) {
  // The polynomial's variable is formed from the Celsius temperature: with
  // kelvin the boiling point at one atmosphere would come out near 77.8 kPa.
  const real8 e = 0.65 - 0.01 * tc;
  real8 sum = 0;
  for (auto a = kSatCoeff.rbegin(); a != kSatCoeff.rend(); ++a) sum = sum * e + *a;
  return kPcritical * std::exp((kTcritical - tc) * sum / tk);
}

}  // namespace

real8 viscos(Sim& s, const real8& p, const real8& t, const real8& c) {
  const auto& mcp = s.mcp;
  auto& mcc = s.mcc;
  if (mcp.visfac < 0) return -mcp.visfac;

  const real8 tc = std::max(t, 0.0);
  const real8 pa = std::max(p, 0.0) + mcp.paatm;
  const real8 tk = tc + 273.15;
  const real8 psat = saturation_pressure(tc, tk);
  if (t < 0 || t > kTmaxCorrelation || pa > kPmaxCorrelation || pa < psat) flag_warning(mcc, kFlagViscosityRange);

  // Pure water, with the pressure correction in bar.
  const real8 mw =
      2.4318e-5 * std::pow(10.0, 247.8 / (tk - 140)) * (1 + 1.0467e-6 * (tk - 305) * (1e-5 * pa - 1e-5 * psat));
  const real8 cc = std::max(c, 0.0);
  if (!mcc.solute || cc <= 0) return mcp.visfac * mw;

  real8 w = 100 * cc;
  if (w > kWmaxCorrelation) flag_warning(mcc, kFlagSalinityRange);
  w = std::min(w, kWmaxCorrelation);
  // The salinity correlation works in degrees Fahrenheit, whatever the units of
  // the run's output.
  const real8 ts = 1.8 * tc + 32;
  const real8 f = 1 - 0.00187 * std::sqrt(w) + 2.18e-4 * std::pow(w, 2.5) +
                  (std::sqrt(ts) - kSalinityTemp * ts) * (0.00276 * w - 3.44e-4 * std::pow(w, 1.5));
  return mcp.visfac * mw * f;
}

}  // namespace vorax
