// init2_amounts: the fluid, heat and solute in the region at time zero, cleared totals, defaults.
#include <algorithm>
#include <cmath>

#include "simulator/init/init2.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Well and riser control values that the input may leave at 0.
constexpr real8 kDefaultDamwrc = 2.0;
constexpr int4 kDefaultMxitqw = 20;
constexpr real8 kDefaultTolfpw = 0.001;
constexpr real8 kDefaultTolqw = 0.1;
constexpr real8 kDefaultEpswr = 0.001;

constexpr int4 kLeastMaxitn = 5;
constexpr int4 kFirstIterativeMethod = 3;
constexpr real8 kDefaultEpsslv = 1e-6;
constexpr int4 kDefaultMaxit2 = 100;
constexpr int4 kVerticalSlices = 13;

void clear_totals(Sim& s) {
  auto& mcv = s.mcv;
  auto& mcw = s.mcw;
  mcv.itime = 0;
  mcv.time = 0;
  mcv.dtmsav = 0;
  for (real8* v : {&mcv.fir0, &mcv.firv0, &mcv.ehir0, &mcv.sir0, &mcv.totfp, &mcv.tothp, &mcv.totsp, &mcv.totfi,
                   &mcv.tothi, &mcv.totsi, &mcv.totsd, &mcw.totwfi, &mcw.totwfp, &mcw.totwhi, &mcw.totwhp,
                   &mcw.totwsi, &mcw.totwsp, &mcv.tcfsbc, &mcv.tcffbc, &mcv.tcflbc, &mcv.tcfetb, &mcv.tcfaif,
                   &mcv.tchsbc, &mcv.tchfbc, &mcv.tchlbc, &mcv.tchetb, &mcv.tchaif, &mcv.tchhcb, &mcv.tcssbc,
                   &mcv.tcsfbc, &mcv.tcslbc, &mcv.tcsetb, &mcv.tcsaif})
    *v = 0;
  if (mcw.nwel >= 1) {
    for (Array1<real8>* a : {&mcw.wficum, &mcw.wfpcum, &mcw.whicum, &mcw.whpcum, &mcw.wsicum, &mcw.wspcum})
      if (a->allocated()) a->fill(0);
  }
  mcv.nrsttp = 0;
  mcv.nmapr = 0;
}

// Fluid, heat and solute in the region at time zero, with the pore volumes
// moved to the initial pressures. On a free surface only full cells under a
// wet cell are compressed; the others keep their reference pore volume.
void initial_amounts(Sim& s) {
  auto& mcv = s.mcv;
  auto& mcp = s.mcp;
  const auto& ibc = s.mcb.ibc;
  const bool fresur = s.mcb.fresur, heat = s.mcc.heat, solute = s.mcc.solute;
  const real8 epsfs = s.mcc.epsfs;
  const int4 nxy = s.mcg.nxy, nxyz = s.mcg.nxyz;
  for (int4 m = 1; m <= nxyz; ++m) {
    if (ibc(m) == -1) continue;
    const bool compressed =
        !fresur || (m <= nxyz - nxy && std::abs(mcv.frac(m) - 1) <= epsfs && mcv.frac(m + nxy) > 0);
    if (compressed) mcp.pv(m) += mcp.pmcv(m) * (mcv.p(m) - mcp.p0);
    const real8 v = mcp.pv(m) * mcv.frac(m);
    mcv.fir0 += mcv.den(m) * v;
    mcv.firv0 += v;
    if (heat) mcv.ehir0 += cell_heat(mcp, mcp.pmhv(m), mcv.den(m) * v, mcv.t(m));
    if (solute) mcv.sir0 += mcv.den(m) * mcv.c(m) * (v + mcp.pvk(m) * mcv.frac(m));
  }
  mcv.fir = mcv.fir0;
  mcv.ehir = mcv.ehir0;
  mcv.sir = mcv.sir0;
}

void run_defaults(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcs = s.mcs;
  auto& mcw = s.mcw;
  if (mcw.nwel >= 1) {
    if (mcw.damwrc <= 0) mcw.damwrc = kDefaultDamwrc;
    if (mcw.mxitqw <= 0) mcw.mxitqw = kDefaultMxitqw;
    if (mcw.tolfpw <= 0) mcw.tolfpw = kDefaultTolfpw;
    if (mcw.tolqw <= 0) mcw.tolqw = kDefaultTolqw;
    if (mcw.epswr <= 0) mcw.epswr = kDefaultEpswr;
  }
  // Decoupling by elimination does not hold for partly saturated cells.
  mcc.gausel = !s.mcb.fresur;
  mcc.maxitn = std::max(mcc.maxitn, kLeastMaxitn);
  if (mcc.slmeth >= kFirstIterativeMethod) {
    if (mcs.epsslv <= 0) mcs.epsslv = kDefaultEpsslv;
    if (mcs.maxit2 == 0) mcs.maxit2 = kDefaultMaxit2;
  }
  if (mcc.cylind) mcc.orenpr = kVerticalSlices;
}

}  // namespace

void init2_amounts(Sim& s) {
  clear_totals(s);
  initial_amounts(s);
  // The first pass of the time loop finds the change time reached and reads
  // the first period.
  s.mcc.timchg = 0;
  s.mcc.thru = false;
  run_defaults(s);
}

}  // namespace vorax
