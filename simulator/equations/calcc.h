// calcc's terms, inline for the assembly's loop over the cells.
#pragma once

#include <algorithm>

#include "simulator/equations/assembly.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace calcc_detail {

// Saturated-fraction estimate of a free-surface cell at the new level and its
// derivatives by the cell's pressure (ab) and by that of the cell below (aa).
struct FreeSurface {
  real8 f = 0;
  real8 ab = 0;
  real8 aa = 0;
};

// The water table within the cell's upper half, from the cell's own pressure.
// Without a layer above there is no room above the node for the table.
inline FreeSurface one_cell(const CalccCell& a, real8 rhon, real8 gz, real8 epsfs, bool layer_above) {
  FreeSurface fs;
  const real8 dz = a.zkp - a.zk;
  if (a.p > 0 && layer_above) {
    fs.ab = 2 / (a.den * gz * dz);
    fs.f = 2 * (a.p + a.dp) / (gz * rhon * dz);
  } else if (a.p > 0) {
    fs.f = 1;
  } else {
    fs.f = epsfs;
  }
  return fs;
}

// The water table where the pressure line through the cell and the cell below
// crosses zero; span is the height the fraction is measured over, e the
// factor of the derivatives and d2 the extra divisor of case five.
inline FreeSurface two_cell(const CalccCell& a, real8 span, real8 e, real8 d2, real8 epsfs) {
  FreeSurface fs;
  // Equal pressures give no gradient to place the table by: no derivative,
  // and the fraction stays that of level n.
  const real8 dpl = a.p - a.pb;
  if (dpl != 0) {
    const real8 d = dpl * dpl * d2;
    fs.ab = e * a.pb / d;
    fs.aa = -e * a.p / d;
  }
  const real8 pn = a.p + a.dp;
  const real8 pnb = a.pb + a.dpb;
  if (pnb != pn) {
    const real8 z0 = (a.zk * pnb - a.zkm * pn) / (pnb - pn);
    fs.f = std::max(epsfs, (2 * z0 - a.zkm - a.zk) / span);
  } else {
    fs.f = a.frac;
  }
  return fs;
}

// Member by member: a block fill of the whole record (what assigning an
// empty one compiles to) takes longer than these stores.
inline void clear(Capacitance& cap) {
  cap.c11 = cap.c12 = cap.c13 = 0;
  cap.c21 = cap.c22 = cap.c23 = 0;
  cap.c31 = cap.c32 = cap.c33 = 0;
  cap.c24 = cap.c34 = cap.c35 = 0;
  cap.cfp = cap.csp = 0;
  cap.efp = cap.esp = 0;
}

}  // namespace calcc_detail

// calcc for a run with heat and solute as mcc.heat and mcc.solute: inline,
// so that the assembly's cell record stays in registers and the terms of what
// a run lacks are left out.
template <bool heat, bool solute>
[[gnu::always_inline]] inline void calcc_terms(const Sim& s, const CalccCell& a, Capacitance& cap) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const real8 theta = mcp.fdtmth;
  const real8 lambda = mcp.declam;
  const real8 cpf = mcp.cpf;
  const real8 deltim = s.mcv.deltim;

  const real8 rhon = a.den + mcp.denp * a.dp + mcp.dent * a.dt + mcp.denc * a.dc;
  const real8 S = a.pv / deltim;
  const real8 V = (a.pv + a.pvk) / deltim;
  const real8 P = a.pmcv / deltim;
  const real8 cn = a.c + a.dc;
  const real8 X = cpf * S * a.t;
  // Every coefficient is set: those a cell's case leaves out are 0, whatever
  // cap held before (the assembly reuses one set for all its cells).
  calcc_detail::clear(cap);
  cap.efp = 0;
  cap.esp = 0;

  const bool free_surface_cell =
      s.mcb.fresur && (a.k == s.mcg.nz || a.frac < 1 || (a.frac == 1 && a.fraca == 0));
  if (!free_surface_cell) {
    cap.cfp = 0;
    cap.csp = 0;
    if (solute) {
      const real8 tl = theta * lambda;
      cap.c11 = (mcp.denc * a.c + rhon) * V + (a.den + mcp.denc * cn) * tl * (a.pv + a.pvk);
      cap.c12 = mcp.dent * a.c * V + tl * mcp.dent * cn * (a.pv + a.pvk);
      cap.c13 = rhon * cn * P + a.c * mcp.denp * V + tl * ((a.pv + a.pvk) * mcp.denp + a.pmcv * rhon) * cn;
      if (a.ieq == 3) return;
    }
    if (heat) {
      cap.c21 = mcp.denc * X;
      cap.c22 = S * rhon * cpf + a.pmhv / deltim + mcp.dent * X;
      cap.c23 = (cpf * rhon * P - a.pmchv / deltim) * (a.t + a.dt) + X * mcp.denp;
      cap.c24 = 0;
    }
    cap.c31 = mcp.denc * S;
    cap.c32 = mcp.dent * S;
    cap.c33 = rhon * P + mcp.denp * S;
  } else {
    const real8 gz = mcp.gz;
    const real8 epsfs = mcc.epsfs;
    const bool layer_above = a.k < s.mcg.nz;
    calcc_detail::FreeSurface fs;
    if (a.k == 1) {
      fs = calcc_detail::one_cell(a, rhon, gz, epsfs, layer_above);
    } else if (a.k == s.mcg.nz) {
      fs = calcc_detail::two_cell(a, a.zk - a.zkm, 2, 1, epsfs);
    } else if (a.ibcb == -1) {
      fs = calcc_detail::one_cell(a, rhon, gz, epsfs, layer_above);
    } else if (a.ibca == -1) {
      fs = calcc_detail::two_cell(a, a.zk - a.zkm, 2, 1, epsfs);
    } else {
      fs = calcc_detail::two_cell(a, a.zkp - a.zkm, 2 * (a.zk - a.zkm), a.zkp - a.zkm, epsfs);
    }
    // Free-surface cells weight the decay with 1 - theta.
    const real8 lam1 = (1 - theta) * lambda;
    if (solute && a.ieq == 3) {
      cap.cfp = 0;
      cap.c12 = 0;
      cap.c13 = fs.ab * rhon * a.c * V;
      cap.csp = rhon * a.c * fs.aa * V;
      cap.c11 = (a.frac * a.c * mcp.denc + rhon * fs.f) * V + lam1 * (a.pv + a.pvk) * fs.f * (mcp.denc * a.c + a.den);
      return;
    }
    if (solute) {
      const real8 big_lambda = lam1 * (a.pv + a.pvk);
      cap.c11 = a.frac * big_lambda * (mcp.denc * a.c + a.den) + (a.c * a.frac * mcp.denc + fs.f * rhon) * V;
      const real8 v = V * rhon + big_lambda * a.den;
      cap.c13 = fs.ab * v * a.c;
      cap.csp = v * fs.aa * a.c;
      cap.c12 = 0;
    } else {
      cap.csp = 0;
    }
    cap.c33 = fs.ab * rhon * S;
    cap.cfp = rhon * fs.aa * S;
    cap.c32 = 0;
    cap.c31 = a.frac * mcp.denc * S;
  }

  // Gauss elimination of the capacitance coupling.
  cap.c34 = 0;
  if (a.svbc || !a.eliminate) {
    cap.c35 = 0;
    return;
  }
  if (!mcc.gausel) {
    cap.c35 = 0;
    return;
  }
  if (heat && solute) {
    const real8 r = cap.c21 / cap.c11;
    cap.c22 -= cap.c12 * r;
    cap.c23 -= cap.c13 * r;
    cap.c24 = -r;
  }
  if (a.ieq != 1) {
    cap.c34 = 0;
    cap.c35 = 0;
    return;
  }
  if (solute) {
    const real8 r = cap.c31 / cap.c11;
    cap.c32 -= cap.c12 * r;
    cap.c33 -= cap.c13 * r;
    cap.c34 = -r;
  }
  if (!heat) {
    cap.c35 = 0;
    return;
  }
  const real8 r2 = cap.c32 / cap.c22;
  cap.c33 -= cap.c23 * r2;
  cap.c34 -= cap.c24 * r2;
  cap.c35 = -r2;
}

}  // namespace vorax
