// sumcal_balances: fluid, heat and solute in the region, the step's amounts, the balance residuals.
#include <algorithm>
#include <cmath>

#include "common/grid/grid.h"
#include "simulator/equations/sumcal.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// The pressure listing shows heads from this selector on.
constexpr int4 kHeadsSelector = 200;

// Where nothing moved and nothing changed there is no residual either: its
// fraction is 0, not a number too large for any field.
real8 fraction(real8 residual, real8 denominator) { return denominator > 0 ? residual / denominator : 0; }

// Fluid, heat and solute in the active wet cells; with heads the head of
// each from its own density and the density variation of the step.
void region_amounts(Sim& s, real8 denmax) {
  auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  const bool heads = s.mcc.iprptc >= kHeadsSelector;
  const real8 rad = phys_const::kTwoPi / 360;
  const real8 cx = std::cos(mcg.thetxz * rad);
  const real8 cy = std::cos(mcg.thetyz * rad);
  const real8 cz = std::cos(mcg.thetzz * rad);
  // The sums in locals, so that the stores into the head listing do not
  // send them through memory at every cell; each in the order of the cells.
  real8 fir = 0;
  real8 firv = 0;
  real8 ehir = 0;
  real8 sir = 0;
  real8 ddnmax = 0;
  for (int4 m = 1; m <= mcg.nxyz; ++m) {
    if (s.mcb.ibc(m) == -1 || mcv.frac(m) <= 0) continue;
    const real8 v = mcv.frac(m) * mcp.pv(m);
    fir += v * mcv.den(m);
    firv += v;
    if (heat) ehir += cell_heat(mcp, mcp.pmhv(m), mcv.den(m) * v, mcv.t(m));
    if (solute) sir += mcv.den(m) * mcv.c(m) * (v + mcv.frac(m) * mcp.pvk(m));
    if (heads) {
      int4 i, j, k;
      mtoijk(m, i, j, k, mcg.nx, mcg.ny);
      s.mg2.hdprnt(m) =
          mcn.x(i) * cx + mcn.y(j) * cy + mcn.z(k) * cz + mcv.p(m) / (mcv.den(m) * phys_const::kGravity);
      ddnmax = std::max(ddnmax, denmax - mcv.den(m));
    }
  }
  mcv.fir = fir;
  mcv.firv = firv;
  if (heat) mcv.ehir = ehir;
  if (solute) mcv.sir = sir;
  mcv.ddnmax = ddnmax;
}

}  // namespace

void sumcal_balances(Sim& s, real8 denmax) {
  auto& mcv = s.mcv;
  const real8 th = s.mcp.fdtmth;
  const real8 dt = mcv.deltim;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;

  region_amounts(s, denmax);
  mcv.dfir = mcv.fir - mcv.firn;
  mcv.dehir = mcv.ehir - mcv.ehirn;
  mcv.dsir = mcv.sir - mcv.sirn;
  mcv.sdecay = 0;
  if (solute) {
    mcv.sdecay = dt * s.mcp.declam * (th * mcv.sir + (1 - th) * mcv.sirn);
    mcv.totsd += mcv.sdecay;
  }

  // The accumulators held rates; from here amounts of the step.
  for (real8* r : {&mcv.stotfi, &mcv.stotfp, &mcv.stothi, &mcv.stothp, &mcv.stotsi, &mcv.stotsp}) *r *= dt;
  mcv.totfi += mcv.stotfi;
  mcv.totfp += mcv.stotfp;
  if (heat) {
    mcv.tothi += mcv.stothi;
    mcv.tothp += mcv.stothp;
  }
  if (solute) {
    mcv.totsi += mcv.stotsi;
    mcv.totsp += mcv.stotsp;
  }

  mcv.sfres = mcv.dfir - mcv.stotfi + mcv.stotfp;
  mcv.tfres = (mcv.fir - mcv.fir0) - mcv.totfi + mcv.totfp;
  mcv.sfresf = fraction(mcv.sfres, std::max({std::abs(mcv.dfir), mcv.stotfi, mcv.stotfp}));
  mcv.tfresf = fraction(mcv.tfres, std::max({std::abs(mcv.fir - mcv.fir0), mcv.totfi, mcv.totfp}));
  if (heat) {
    mcv.shres = mcv.dehir - mcv.stothi + mcv.stothp;
    mcv.thres = (mcv.ehir - mcv.ehir0) - mcv.tothi + mcv.tothp;
    mcv.shresf = fraction(mcv.shres, std::max({std::abs(mcv.dehir), mcv.stothi, mcv.stothp}));
    mcv.thresf = fraction(mcv.thres, std::max({std::abs(mcv.ehir - mcv.ehir0), mcv.tothi, mcv.tothp}));
  }
  if (solute) {
    mcv.ssres = mcv.dsir - mcv.stotsi + mcv.stotsp + mcv.sdecay;
    mcv.tsres = (mcv.sir - mcv.sir0) - mcv.totsi + mcv.totsp + mcv.totsd;
    mcv.ssresf = fraction(mcv.ssres, std::max({std::abs(mcv.dsir), mcv.stotsi, mcv.stotsp}));
    mcv.tsresf = fraction(mcv.tsres, std::max({std::abs(mcv.sir - mcv.sir0), mcv.totsi, mcv.totsp}));
  }
}

}  // namespace vorax
