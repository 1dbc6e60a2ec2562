// error2: the checks of group 2: radii, tilt, free surface, mass fractions, codes, initial state.
#include "simulator/driver/driver.h"
#include "simulator/driver/read2.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Largest tilt angles from the axes: x and y from z, z from the vertical.
constexpr real8 kLargestTiltXY = 135;
constexpr real8 kLargestTiltZ = 45;

constexpr int4 kLargestCode = 999999999;

// The nine digits of a code, leftmost first.
void digits_of(int4 code, int (&d)[9]) {
  for (int p = 8; p >= 0; --p) {
    d[p] = code % 10;
    code /= 10;
  }
}

}  // namespace

void error2(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  const auto& mcb = s.mcb;
  const auto& mcn = s.mcn;

  // read2 read no grid when group 1 gave no nodes.
  if (mcc.cylind && mcg.nx >= 1 && mcn.x.size() >= mcg.nx && mcn.x(1) >= mcn.x(mcg.nx))
    flag_check(mcc, kFlagWellBeyondRegion);
  if (mcg.thetxz > kLargestTiltXY || mcg.thetyz > kLargestTiltXY || mcg.thetzz > kLargestTiltZ)
    flag_check(mcc, kFlagTilt);
  if (mcb.fresur && mcg.tilt) flag_check(mcc, kFlagFreeSurfaceTilt);
  if (mcb.fresur && mcc.heat) flag_check(mcc, kFlagFreeSurfaceHeat);
  if (mcc.solute && s.mcp.w1 == s.mcp.w0) flag_check(mcc, kFlagMassFractions);

  const int4 nxyz = mcb.ibc.allocated() ? static_cast<int4>(mcb.ibc.size()) : 0;
  for (int4 m = 1; m <= nxyz; ++m) {
    const int4 code = mcb.ibc(m);
    if (code < 0 || code > kLargestCode) continue;
    int d[9];
    digits_of(code, d);
    // A specified value leaves no room for another condition of its equation.
    for (int e = 0; e < 3; ++e)
      if (d[3 * e] == 1 && (d[3 * e + 1] != 0 || d[3 * e + 2] != 0)) flag_check(mcc, kFlagSpecifiedWithFlow);
    // A fluid flux in a direction excludes a heat or solute flux in the same one.
    for (int p = 0; p < 3; ++p)
      if ((d[p] == 2 || d[p] == 5) && (d[p + 3] == 2 || d[p + 6] == 2)) flag_check(mcc, kFlagFluxWithDiffusiveFlux);
  }

  if (mcc.ichydp && mcc.ichwt) flag_check(mcc, kFlagHydrostaticWithWaterTable);
  if (mcc.ichwt && !mcb.fresur) flag_check(mcc, kFlagWaterTableWithoutFreeSurface);

  if (any_error_flag(mcc)) mcc.errexi = true;
  if (mcc.errexi) errprt(s, 1, kNumFlags);
}

}  // namespace vorax
