// rhsn: level-n right-hand sides of a step: interior transport, well and boundary rates.
#include <cmath>

#include "common/format/format.h"
#include "simulator/equations/equations.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/free_surface_node.h"
#include "simulator/model/sim.h"
#include "simulator/model/stage_calls.h"
#include "simulator/model/unit.h"
#include "simulator/model/well_codes.h"

namespace vorax {

namespace {

// Rates below this are no injection: the single-precision 1e-8.
constexpr real8 kSmallWellRate = 9.99999993922529e-9;

const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};

// A zero denominator gives 0 instead of a division fault, so a boundary entry whose density is 0
// reports no volumetric rate while its mass rate is still applied.
real8 over(real8 num, real8 den) { return den != 0 ? num / den : 0; }

// Everything after this adds with +=, so it must run first: it zeroes the three right-hand sides
// and the step sums, and copies fir, ehir and sir into firn, ehirn and sirn as they stand on
// entry.
void clear_step(Sim& s) {
  auto& mcv = s.mcv;
  auto& mcb = s.mcb;
  auto& mcw = s.mcw;
  s.mcm.rf.fill(0);
  s.mcm.rh.fill(0);
  s.mcm.rs.fill(0);
  mcv.firn = mcv.fir;
  mcv.ehirn = mcv.ehir;
  mcv.sirn = mcv.sir;
  for (real8* r : {&mcv.stotfi, &mcv.stothi, &mcv.stotsi, &mcv.stotfp, &mcv.stothp, &mcv.stotsp, &mcv.stfsbc,
                   &mcv.sthsbc, &mcv.stssbc, &mcv.stffbc, &mcv.sthfbc, &mcv.stsfbc, &mcv.stflbc, &mcv.sthlbc,
                   &mcv.stslbc, &mcv.stfetb, &mcv.sthetb, &mcv.stsetb, &mcv.stfaif, &mcv.sthaif, &mcv.stsaif,
                   &mcv.sthhcb, &mcv.stfwel, &mcv.sthwel, &mcv.stswel}) {
    *r = 0;
  }
  if (mcw.nwel >= 1) {
    // wells() sets only one side of each pair, injected or produced. Without this clearing, a well
    // that changes from production to injection would keep its old stfwp beside the new stfwi.
    for (Array1<real8>* a : {&mcw.stfwi, &mcw.sthwi, &mcw.stswi, &mcw.stfwp, &mcw.sthwp, &mcw.stswp}) a->fill(0);
  }
  // Entries passed over below (dry cells or columns) must not keep the rates
  // of an earlier step.
  for (Array1<real8>* a : {&mcb.sfvfb, &mcb.sffb, &mcb.shfb, &mcb.ssfb, &mcb.sfvlb, &mcb.sflb, &mcb.shlb,
                           &mcb.sslb, &mcb.sfvetb, &mcb.sfetb, &mcb.shetb, &mcb.ssetb, &mcb.sfvaif, &mcb.sfaif,
                           &mcb.shaif, &mcb.ssaif, &mcb.shhcb}) {
    a->fill(0);
  }
  s.mcc.ntsfal = 0;
}

// What the interior transport reads and adds to, as views, so that the
// arrays' members stay at hand across the stores into the sums.
struct InteriorArrays {
  explicit InteriorArrays(Sim& s)
      : rf(s.mcm.rf.view()), rh(s.mcm.rh.view()), rs(s.mcm.rs.view()), ibc(s.mcb.ibc.view()),
        frac(s.mcv.frac.view()), eh(s.mcv.eh.view()), t(s.mcv.t.view()), c(s.mcv.c.view()),
        den(s.mcv.den.view()), sxx(s.mcv.sxx.view()), syy(s.mcv.syy.view()), szz(s.mcv.szz.view()),
        pv(s.mcp.pv.view()), pvk(s.mcp.pvk.view()), thx(s.mcp.thx.view()), thy(s.mcp.thy.view()),
        thz(s.mcp.thz.view()), tsx(s.mcp.tsx.view()), tsy(s.mcp.tsy.view()), tsz(s.mcp.tsz.view()) {}
  // Right-hand sides of flow, heat and solute, the only members written through; the rest are
  // read-only views. The views refer to the arrays in Sim, so these must not be resized while this
  // object lives.
  ArrayView<real8, 1> rf, rh, rs;
  ArrayView<const int4, 1> ibc;
  ArrayView<const real8, 1> frac, eh, t, c, den, sxx, syy, szz, pv, pvk, thx, thy, thz, tsx, tsy, tsz;
};

// Level-n transport across the connection from m to its upper node n; the
// terms of what a run lacks (heat, solute) are left out when it compiles.
template <bool heat, bool solute>
void transport(const InteriorArrays& a, real8 fdsmth, int4 m, int4 n, real8 flow, const ArrayView<const real8, 1>& th,
               const ArrayView<const real8, 1>& ts) {
  // w is the weight of the upper node n, and positive flow runs from m to n. With fdsmth 0 the
  // upstream value is carried: flow 2 gives w = 0 and adv = 2 eh(m), flow -2 gives w = 1 and adv =
  // -2 eh(n). With fdsmth 0.5 both directions take the mean.
  const real8 w = flow >= 0 ? fdsmth : 1 - fdsmth;
  a.rf(n) += flow;
  a.rf(m) -= flow;
  if constexpr (heat) {
    const real8 adv = ((1 - w) * a.eh(m) + w * a.eh(n)) * flow;
    // Positive when n is the warmer node, so conduction is a gain for m and a loss for n, the
    // opposite sense to adv. Whatever one node gains the other loses, which keeps the sum of rh
    // over the two unchanged.
    const real8 cond = th(m) * (a.t(n) - a.t(m));
    a.rh(n) += adv - cond;
    a.rh(m) += cond - adv;
  }
  if constexpr (solute) {
    const real8 adv = flow * ((1 - w) * a.c(m) + w * a.c(n));
    const real8 disp = ts(m) * (a.c(n) - a.c(m));
    a.rs(n) += adv - disp;
    a.rs(m) += disp - adv;
  }
}

template <bool heat, bool solute>
void interior_cells(Sim& s) {
  // Visits each connection once, from its lower-numbered cell, and lets transport() add to both
  // ends. Because a pass for m also writes to m + 1, m + nx and m + nxy, the loops can't simply be
  // shared among threads.
  const auto& mcg = s.mcg;
  const InteriorArrays a(s);
  const real8 fdsmth = s.mcp.fdsmth;
  const real8 declam = s.mcp.declam;
  const bool cylind = s.mcc.cylind;
  const int4 nx = mcg.nx;
  const int4 ny = mcg.ny;
  const int4 nz = mcg.nz;
  const int4 nxy = mcg.nxy;
  for (int4 k = 1; k <= nz; ++k) {
    for (int4 j = 1; j <= ny; ++j) {
      const int4 row = mcg.cellno(1, j, k) - 1;
      for (int4 i = 1; i <= nx; ++i) {
        const int4 m = row + i;
        // Such a cell starts no connection and has no decay term.
        if (a.ibc(m) == -1) continue;
        if (i < nx && a.frac(m + 1) > 0) transport<heat, solute>(a, fdsmth, m, m + 1, a.sxx(m), a.thx, a.tsx);
        // On a cylindrical grid there is no connection in the second direction.
        if (!cylind && j < ny && a.frac(m + nx) > 0)
          transport<heat, solute>(a, fdsmth, m, m + nx, a.syy(m), a.thy, a.tsy);
        if (k < nz) transport<heat, solute>(a, fdsmth, m, m + nxy, a.szz(m), a.thz, a.tsz);
        // First-order decay of the solute in the cell, with pvk added to the pore volume pv; it is
        // a loss from m alone, with no partner node.
        if constexpr (solute) a.rs(m) -= (a.pv(m) + a.pvk(m)) * declam * a.den(m) * a.c(m);
      }
    }
  }
}

void interior(Sim& s) {
  // Turns the two run-time switches into one of four compiled loops, so that the tests on heat and
  // solute are not repeated for each connection.
  if (s.mcc.heat)
    s.mcc.solute ? interior_cells<true, true>(s) : interior_cells<true, false>(s);
  else
    s.mcc.solute ? interior_cells<false, true>(s) : interior_cells<false, false>(s);
}

void wells(Sim& s, real8 om) {
  const auto& mcg = s.mcg;
  auto& mcw = s.mcw;
  auto& mcm = s.mcm;
  auto& mcv = s.mcv;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  for (int4 l = 1; l <= mcw.nwel; ++l) {
    const int4 meth = mcw.wqmeth(l);
    if (meth == 0) continue;
    // The layer rates of all wells lie end to end, nz to a well: with nz = 10, layer 4 of well 3
    // is at 20 + 4 = 24.
    const int4 base = (l - 1) * mcg.nz;
    // Here each completion layer passes its own fluid, heat and solute rates to its cell. The
    // other branch spreads only heat and solute over the layers.
    if (!s.mcc.cylind || meth == 11 || meth == 13) {
      for (int4 k = mcw.lcbw(l); k <= mcw.lctw(l); ++k) {
        const int4 m = mcg.cellno(mcw.iw(l), mcw.jw(l), k);
        mcm.rf(m) += om * mcw.qflyr(base + k);
        if (heat) mcm.rh(m) += om * mcw.qhlyr(base + k);
        if (solute) mcm.rs(m) += om * mcw.qslyr(base + k);
      }
    } else {
      // The single well on the axis. Its level-n bore flows between the
      // completion cells enter with the well model's new conductances (wellsc).
      for (int4 k = mcw.lcbw(l); k < mcw.lctw(l); ++k) {
        const int4 m = mcg.cellno(mcw.iw(l), 1, k);
        if (heat) mcm.rh(m) += om * mcw.qhlyr(base + k);
        if (solute) mcm.rs(m) += om * mcw.qslyr(base + k);
      }
      // The loop above stops one short of the top completion cell, which is handled here because
      // it alone can take the fluid rate, and then the whole of qwm rather than a layer's share.
      const int4 kt = mcw.lctw(l);
      const int4 mt = mcg.cellno(mcw.iw(l), mcw.jw(l), kt);
      if (axis_rate_at_level_n(meth)) mcm.rf(mt) += om * mcw.qwm(l);
      if (heat) mcm.rh(mt) += om * mcw.qhlyr(base + kt);
      if (solute) mcm.rs(mt) += om * mcw.qslyr(base + kt);
    }
    const real8 q = mcw.qwm(l);
    // Production rates are negative, so the sign is turned to make the produced sums positive: om
    // 0.5 and q -4 give stfwp = 2. A positive q below the threshold also lands here and enters as
    // a tiny negative production.
    if (std::abs(q) < kSmallWellRate || q <= 0) {
      mcw.stfwp(l) = -om * q;
      mcw.sthwp(l) = -om * mcw.qhw(l);
      mcw.stswp(l) = -om * mcw.qsw(l);
      mcv.stotfp += mcw.stfwp(l);
      mcv.stothp += mcw.sthwp(l);
      mcv.stotsp += mcw.stswp(l);
    } else {
      mcw.stfwi(l) = om * q;
      mcw.sthwi(l) = om * mcw.qhw(l);
      mcw.stswi(l) = om * mcw.qsw(l);
      mcv.stotfi += mcw.stfwi(l);
      mcv.stothi += mcw.sthwi(l);
      mcv.stotsi += mcw.stswi(l);
    }
  }
}

// A diffusive rate into the inflow sum when positive, else into the outflow sum.
void add_signed(real8 rate, real8& in, real8& out) {
  if (rate > 0) {
    in += rate;
  } else {
    out -= rate;
  }
}

// Returns false when an enthalpy lookup failed.
bool specified_flux(Sim& s, real8 om) {
  // Fluid entering brings the boundary's density, temperature and concentration; fluid leaving
  // takes those of the cell. A failed lookup is remembered but doesn't end the loop, so the
  // remaining entries are still added before false is returned.
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  bool failed = false;
  for (int4 i = 1; i <= mcb.nfbc; ++i) {
    int4 node = mcb.mfbc(i);
    real8 sat = mcv.frac(node);
    // Entries from lnz2 on follow the free surface: the rate moves to the node found there and is
    // applied in full, no longer scaled by the listed cell's frac. If no node is found the entry
    // is skipped and keeps the zeros from clear_step().
    if (mcb.fresur && i >= mcb.lnz2) {
      node = free_surface_node(s, node);
      if (node == 0) continue;
      sat = 1;
    }
    const real8 v = sat * s.mg2.qfbcv(i);
    mcb.sfvfb(i) = v;
    real8 mass = 0;
    real8 h = 0;
    real8 sol = 0;
    if (v > 0) {
      mass = v * mcb.denfbc(i);
      if (heat) {
        bool flag = false;
        // The enthalpy is that of the boundary's temperature at the cell's pressure; times the
        // mass rate it becomes a heat rate.
        h = ehoftp(s, mcb.tflx(i), mcv.p(node), flag) * mass;
        failed = failed || flag;
      }
      if (solute) sol = mcb.cflx(i) * mass;
      mcv.stotfi += om * mass;
      mcv.stothi += om * h;
      mcv.stotsi += om * sol;
    } else {
      mass = v * mcv.den(node);
      if (heat) h = mcv.eh(node) * mass;
      if (solute) sol = mcv.c(node) * mass;
      mcv.stotfp -= om * mass;
      mcv.stothp -= om * h;
      mcv.stotsp -= om * sol;
    }
    mcm.rf(node) += om * mass;
    mcb.sffb(i) = mass;
    mcv.stffbc += om * mass;
    if (heat) {
      const real8 qh = sat * mcb.qhfbc(i);
      // The diffusive part is sorted by its own sign, not by that of the flow. With om 0.5, h -10
      // and qh 4, stothp grows by 5 and stothi by 2, while rh gets the net -3.
      add_signed(om * qh, mcv.stothi, mcv.stothp);
      mcm.rh(node) += om * (h + qh);
      mcb.shfb(i) = h + qh;
      mcv.sthfbc += om * (h + qh);
    }
    if (solute) {
      const real8 qs = sat * mcb.qsfbc(i);
      add_signed(om * qs, mcv.stotsi, mcv.stotsp);
      mcm.rs(node) += om * (sol + qs);
      mcb.ssfb(i) = sol + qs;
      mcv.stsfbc += om * (sol + qs);
    }
  }
  return !failed;
}

void leakage(Sim& s, real8 om) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  for (int4 i = 1; i <= mcb.nlbc; ++i) {
    int4 node = mcb.mlbc(i);
    // The test for 0 must come first, since it keeps frac from being read at node 0.
    if (node == 0 || mcv.frac(node) <= 0) continue;
    if (mcb.fresur && i >= mcb.lnz3) {
      node = free_surface_node(s, node);
      if (node == 0) continue;
    }
    const real8 q = mcb.qflbc(i);
    // The sign of the fluid rate alone decides the side on which heat and solute are booked,
    // unlike the diffusive rates in specified_flux().
    if (q > 0) {
      mcv.stotfi += om * q;
      if (s.mcc.heat) mcv.stothi += om * mcb.qhlbc(i);
      if (s.mcc.solute) mcv.stotsi += om * mcb.qslbc(i);
      mcb.sfvlb(i) = over(q, mcb.denlbc(i));
    } else {
      mcv.stotfp -= om * q;
      if (s.mcc.heat) mcv.stothp -= om * mcb.qhlbc(i);
      if (s.mcc.solute) mcv.stotsp -= om * mcb.qslbc(i);
      mcb.sfvlb(i) = over(q, mcv.den(node));
    }
    mcm.rf(node) += om * q;
    // The per-entry arrays hold the full rate, whereas the right-hand sides and the sums hold it
    // weighted by om. The other boundary routines keep the same distinction.
    mcb.sflb(i) = q;
    mcv.stflbc += om * q;
    if (s.mcc.heat) {
      mcm.rh(node) += om * mcb.qhlbc(i);
      mcb.shlb(i) = mcb.qhlbc(i);
      mcv.sthlbc += om * mcb.qhlbc(i);
    }
    if (s.mcc.solute) {
      mcm.rs(node) += om * mcb.qslbc(i);
      mcb.sslb(i) = mcb.qslbc(i);
      mcv.stslbc += om * mcb.qslbc(i);
    }
  }
}

// Evapotranspiration only ever leaves the region, whatever the sign of its rate.
void evapotranspiration(Sim& s, real8 om) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  for (int4 i = 1; i <= mcb.netbc; ++i) {
    // Each entry is applied at the free-surface node found from its listed cell, and is passed
    // over when there is none.
    const int4 node = free_surface_node(s, mcb.metbc(i));
    if (node == 0) continue;
    mcv.stotfp -= om * mcb.qfetbc(i);
    mcm.rf(node) += om * mcb.qfetbc(i);
    mcv.stfetb += om * mcb.qfetbc(i);
    mcb.sfvetb(i) = over(mcb.qfetbc(i), mcv.den(node));
    mcb.sfetb(i) = mcb.qfetbc(i);
    if (s.mcc.heat) {
      mcv.stothp -= om * mcb.qhetbc(i);
      mcm.rh(node) += om * mcb.qhetbc(i);
      mcv.sthetb += om * mcb.qhetbc(i);
      mcb.shetb(i) = mcb.qhetbc(i);
    }
    if (s.mcc.solute) {
      mcv.stotsp -= om * mcb.qsetbc(i);
      mcm.rs(node) += om * mcb.qsetbc(i);
      mcv.stsetb += om * mcb.qsetbc(i);
      mcb.ssetb(i) = mcb.qsetbc(i);
    }
  }
}

void aquifer_influence(Sim& s, real8 om) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  auto& mcm = s.mcm;
  for (int4 i = 1; i <= mcb.naifc; ++i) {
    const int4 node = mcb.maifc(i);
    if (node == 0) continue;
    // As in leakage(), a positive rate is inflow and is turned into a volume with the outer
    // density denoar; otherwise the cell's own density serves.
    const real8 q = mcb.qfaif(i);
    if (q > 0) {
      mcv.stotfi += om * q;
      if (s.mcc.heat) mcv.stothi += om * mcb.qhaif(i);
      if (s.mcc.solute) mcv.stotsi += om * mcb.qsaif(i);
      mcb.sfvaif(i) = over(q, mcb.denoar(i));
    } else {
      mcv.stotfp -= om * q;
      if (s.mcc.heat) mcv.stothp -= om * mcb.qhaif(i);
      if (s.mcc.solute) mcv.stotsp -= om * mcb.qsaif(i);
      mcb.sfvaif(i) = over(q, mcv.den(node));
    }
    mcm.rf(node) += om * q;
    mcb.sfaif(i) = q;
    mcv.stfaif += om * q;
    if (s.mcc.heat) {
      mcm.rh(node) += om * mcb.qhaif(i);
      mcb.shaif(i) = mcb.qhaif(i);
      mcv.sthaif += om * mcb.qhaif(i);
    }
    if (s.mcc.solute) {
      mcm.rs(node) += om * mcb.qsaif(i);
      mcb.ssaif(i) = mcb.qsaif(i);
      mcv.stsaif += om * mcb.qsaif(i);
    }
  }
}

// Touches only the heat equation, so rhsn() calls it only when heat is simulated; each rate goes
// into the gain or loss sum by its sign.
void heat_conduction(Sim& s, real8 om) {
  auto& mcb = s.mcb;
  auto& mcv = s.mcv;
  for (int4 i = 1; i <= mcb.nhcbc; ++i) {
    const real8 q = mcb.qhcbc(i);
    add_signed(om * q, mcv.stothi, mcv.stothp);
    mcb.shhcb(i) = q;
    mcv.sthhcb += om * q;
    s.mcm.rh(mcb.mhcbc(i)) += om * q;
  }
}

}  // namespace

void rhsn(Sim& s) {
  // Weight of the old time level in the boundary and well rates: fdtmth 1 gives om = 0, so they
  // add nothing to the right-hand sides, and 0.5 gives half. interior() takes no such weight.
  const real8 om = 1 - s.mcp.fdtmth;
  clear_step(s);
  interior(s);
  wells(s, om);
  if (!specified_flux(s, om)) {
    write(s.io[Unit::Clog], kFmtEnthalpyFailure, "EHOFTP interpolation error in RHSN ",
          "Associated heat flux: Specified flux b.c.");
    flag_execution_error(s.mcc, kFlagEnthalpy);
    // The right-hand sides are incomplete at this point, lacking leakage and all that follows, so
    // the caller must look at the error flag before using them.
    return;
  }
  leakage(s, om);
  evapotranspiration(s, om);
  aquifer_influence(s, om);
  if (s.mcc.heat) heat_conduction(s, om);
}

}  // namespace vorax
