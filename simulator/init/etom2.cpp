// etom2: one period's transient data converted to SI, only the entries the period gave.
#include <algorithm>
#include <cmath>

#include "simulator/init/etom.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Fluxes are not given at or beyond the marker on either side: the zone-wise
// input leaves the marker in place when it multiplies or adds to it.
void multiply_given_flux(Array1<real8>& a, int4 first, int4 last, real8 f) {
  if (!a.allocated()) return;
  const int4 hi = std::min<int4>(last, a.ubound());
  for (int4 m = std::max<int4>(first, a.lbound()); m <= hi; ++m)
    if (std::abs(a(m)) < machine_constants::kNotGiven) a(m) *= f;
}

}  // namespace

void etom2(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  auto& mg3 = s.mg3;
  const int4 nxyz = s.mcg.nxyz;
  const int4 nxy = s.mcg.nxy;

  if (nxyz >= 1) {
    multiply(mg3.udenbc, nxyz, mcp.cnvd, Entries::Given);
    if (mcc.heat) temperatures_to_si(mg3.utbc, nxyz, mcp, Entries::Given);
  }
  if (mcb.nsbc >= 1 && mcc.rdspbc) multiply(mg3.pnp, nxyz, mcp.cnvp, Entries::Given);
  if (mcb.nfbc >= 1) {
    if (mcc.rdflxq)
      for (Array1<real8>* a : {&mg3.qffx, &mg3.qffy, &mg3.qffz}) multiply_given_flux(*a, 1, nxyz, mcp.cnvff);
    if (mcc.rdflxh)
      for (Array1<real8>* a : {&mg3.qhfx, &mg3.qhfy, &mg3.qhfz}) multiply_given_flux(*a, 1, nxyz, mcp.cnvhf);
    if (mcc.rdflxs)
      for (Array1<real8>* a : {&mg3.qsfx, &mg3.qsfy, &mg3.qsfz}) multiply_given_flux(*a, 1, nxyz, mcp.cnvsf);
  }
  if (mcb.nlbc >= 1 && mcc.rdlbc) {
    multiply(mg3.uvislb, nxyz, mcp.cnvvs, Entries::Given);
    multiply(mg3.uphilb, nxyz, mcp.cnvme, Entries::Given);
    multiply(mg3.udenlb, nxyz, mcp.cnvd, Entries::Given);
  }
  // Evapotranspiration acts on the top node layer only.
  if (mcb.netbc >= 1 && mcc.rdetbc) multiply_given_flux(mg3.uqetb, nxyz - nxy + 1, nxyz, mcp.cnvff);
  if (mcc.rdcalc && mcc.autots) {
    mcc.dptas *= mcp.cnvp;
    // A change of temperature: scaled, without the offset.
    mcc.dttas *= mcp.cnvt1;
  }
}

}  // namespace vorax
