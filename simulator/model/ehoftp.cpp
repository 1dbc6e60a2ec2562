// ehoftp: the specific enthalpy of water at a temperature and pressure, from the enthalpy tables.
#include "common/grid/grid.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

real8 ehoftp(Sim& s, const real8& t, const real8& p, bool& flag) {
  const auto& mcp = s.mcp;
  const real8 pa = p + mcp.paatm;
  flag = false;
  const real8 hs = interp1d(t, mcp.nehst, mcp.tehst.flat(), mcp.ehst.flat());
  // Outside the deviation table this is the largest double, which the sum keeps.
  const real8 dh = interp2d(t, pa, mcp.ntehdt, mcp.npehdt, mcp.tehdt.flat(), mcp.paehdt.flat(), mcp.ehdt, flag,
                            s.io[Unit::Clog]);
  return hs + dh;
}

}  // namespace vorax
