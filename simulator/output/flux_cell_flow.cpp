// flux_cell_flow: the end-of-step fluid, heat and solute rates of one specified-flux cell.
#include "simulator/model/fluid_properties.h"
#include "simulator/model/free_surface_node.h"
#include "simulator/model/sim.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

// Inflow carries the fluid given with the flux; outflow the cell's own.
FluxCellFlow flux_cell_flow(Sim& s, int4 l, bool& failed) {
  const auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;

  FluxCellFlow r;
  int4 m = mcb.mfbc(l);
  real8 f = mcv.frac(m);
  // Top-layer entries of a free-surface run act on the saturated zone's top.
  if (mcb.fresur && l >= mcb.lnz2) {
    m = free_surface_node(s, m);
    if (m <= 0) return r;
    f = 1;
  }
  r.m = m;

  const real8 q = s.mg2.qfbcv(l);
  if (q > 0) {
    r.f = mcb.denfbc(l) * q * f;
    if (heat) {
      bool flag = false;
      r.h = ehoftp(s, mcb.tflx(l), mcv.p(m), flag) * r.f;
      if (flag) failed = true;
    }
    if (solute) r.s = mcb.cflx(l) * r.f;
  } else {
    r.f = q * mcv.den(m) * f;
    if (heat) r.h = mcv.eh(m) * r.f;
    if (solute) r.s = mcv.c(m) * r.f;
  }
  return r;
}

}  // namespace vorax
