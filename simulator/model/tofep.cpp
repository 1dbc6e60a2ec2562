// tofep: the temperature of water at an enthalpy and pressure, by regula falsi on the tables.
#include <cmath>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtNotConverged{
    "(5X,'TOFEP Did Not Converge. Current Values of ','T_calc  E_calc Arguments:Enthalpy,Pressure',/,30X,"
    "4(1P,G12.1))"};

constexpr int kMaxIterations = 20;

}  // namespace

real8 tofep(Sim& s, const real8& h, const real8& p, bool& flag) {
  const auto& mcp = s.mcp;
  const real8 pa = p + mcp.paatm;
  flag = false;
  // Saturation enthalpy plus the compressed-liquid deviation at (T, pa); a
  // failed lookup only ever sets the flag.
  auto enthalpy = [&](real8 temp) {
    return interp1d(temp, mcp.nehst, mcp.tehst.flat(), mcp.ehst.flat()) +
           interp2d(temp, pa, mcp.ntehdt, mcp.npehdt, mcp.tehdt.flat(), mcp.paehdt.flat(), mcp.ehdt, flag,
                    s.io[Unit::Clog]);
  };
  auto not_converged = [&](real8 temp, real8 e) { write(s.io[Unit::Clog], kFmtNotConverged, temp, e, h, p); };

  real8 tlo = mcp.tehst(1);
  real8 thi = mcp.tehst(mcp.nehst);
  real8 hlo = enthalpy(tlo);
  real8 hhi = enthalpy(thi);
  if (flag) {
    // The pressure lies outside the table: no temperature can be found.
    not_converged(tlo, 0.0);
    return tlo;
  }
  if (hlo > h) return tlo;
  if (h > hhi) return thi;

  real8 temp = tlo;
  real8 e = hlo;
  for (int it = 1; it <= kMaxIterations; ++it) {
    temp = tlo + (thi - tlo) * (h - hlo) / (hhi - hlo);
    e = enthalpy(temp);
    if (flag) {
      not_converged(temp, e);
      return temp;
    }
    // Relative to |h|, so that a negative enthalpy (near vacuum) is not taken
    // as converged at the first estimate.
    if (std::abs(e - h) < s.mcc.eps * std::abs(h)) return temp;
    if (e >= h) {
      thi = temp;
      hhi = e;
    } else {
      tlo = temp;
      hlo = e;
    }
  }
  not_converged(temp, e);
  return temp;
}

}  // namespace vorax
