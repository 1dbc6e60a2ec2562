// asembl: assembles the 7-point rows and right-hand sides of one equation for every cell.
#include <array>
#include <cassert>
#include <cstdlib>

#include "common/grid/grid.h"
#include "simulator/equations/assembly.h"
#include "simulator/equations/equations.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Row positions of the six neighbours: k-1, j-1, i-1, i+1, j+1, k+1.
constexpr int kBelow = 1;
constexpr int kAbove = 6;
// Faces in the order their terms are summed: i-1, i+1, j-1, j+1, k-1, k+1.
constexpr std::array<int, 6> kFaceOrder = {3, 4, 2, 5, 1, 6};

// One face of the cell being assembled, with the level-n data of the step.
struct Face {
  bool exists = false;
  int4 lower = 0;    // cell with the smaller index along the axis
  int4 upper = 0;
  real8 sigma = 0;   // +1 when the cell is the upper one
  real8 tf = 0;      // fluid conductance
  real8 th = 0;      // thermal conductance (heat runs)
  real8 ts = 0;      // solute conductance (solute runs)
  real8 s = 0;       // mass flow, positive lower to upper
  real8 w = 0;       // weight of the upper cell
};

real8 upper_weight(real8 flow, real8 fdsmth) { return flow >= 0 ? fdsmth : 1 - fdsmth; }

Face gather_face(const Sim& s, int4 a, int d) {
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  Face f;
  const int4 e = s.mcs.cin(d, a);
  if (e == 0) return f;
  const int4 n = std::abs(e);
  f.exists = true;
  const bool cell_is_upper = d <= 3;
  f.lower = cell_is_upper ? n : a;
  f.upper = cell_is_upper ? a : n;
  f.sigma = cell_is_upper ? 1 : -1;
  const int4 at = f.lower;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  if (d == 1 || d == 6) {
    f.tf = mcp.tfz(at);
    f.th = heat ? mcp.thz(at) : 0;
    f.ts = solute ? mcp.tsz(at) : 0;
    f.s = mcv.szz(at);
  } else if (d == 2 || d == 5) {
    f.tf = mcp.tfy(at);
    f.th = heat ? mcp.thy(at) : 0;
    f.ts = solute ? mcp.tsy(at) : 0;
    f.s = mcv.syy(at);
  } else {
    f.tf = mcp.tfx(at);
    f.th = heat ? mcp.thx(at) : 0;
    f.ts = solute ? mcp.tsx(at) : 0;
    f.s = mcv.sxx(at);
  }
  f.w = upper_weight(f.s, mcp.fdsmth);
  return f;
}

}  // namespace

void asembl(Sim& s) {
  auto& mcm = s.mcm;
  auto& mcw = s.mcw;
  const auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcs = s.mcs;
  const auto& z = s.mcn.z;
  const int4 ieq = mcc.ieq;
  assert(ieq >= 1 && ieq <= 3);
  const bool heat = mcc.heat;
  const bool solute = mcc.solute;
  const real8 theta = mcp.fdtmth;
  const real8 cpf = mcp.cpf;
  const real8 fdsmth = mcp.fdsmth;
  const auto& dp = mcv.dp;
  const auto& dt = mcv.dt;
  const auto& dc = mcv.dc;
  const auto& eh = mcv.eh;
  const auto& c = mcv.c;

  // Every cell writes its own row, its own entries of the per-node arrays and,
  // on the axis of an r-z grid (one cell per layer), its layer's well row.
#pragma omp parallel for schedule(static) if (mcg.nxyz >= kParallelCells)
  for (int4 a = 1; a <= mcg.nxyz; ++a) {
    const int4 r = mcs.mrno(a);
    for (int d = 1; d <= 6; ++d) mcm.va(d, r) = 0;
    if (mcb.ibc(a) == -1) {
      mcm.va(7, r) = 1;
      mcm.rhs(r) = 0;
      continue;
    }
    mcm.rhs(r) = 0;
    mcm.va(7, r) = 0;
    if (mcv.frac(a) <= 0) {
      // Only a free surface dries cells, and it never comes with heat, so
      // aplbci completes every row left empty here.
      assert(mcb.fresur && !heat);
      continue;
    }

    int4 i = 0;
    int4 j = 0;
    int4 k = 0;
    mtoijk(a, i, j, k, mcg.nx, mcg.ny);
    const bool axis = mcc.cylind && i == 1;
    if (axis)
      for (int d = 1; d <= 7; ++d) mcw.vaw(d, k) = 0;

    std::array<Face, 7> face;
    for (int d = 1; d <= 6; ++d) face[d] = gather_face(s, a, d);
    CellNeighbours nb;
    nb.mijkm = std::abs(mcs.cin(1, a));
    nb.mijmk = std::abs(mcs.cin(2, a));
    nb.mimjk = std::abs(mcs.cin(3, a));
    nb.mipjk = std::abs(mcs.cin(4, a));
    nb.mijpk = std::abs(mcs.cin(5, a));
    nb.mijkp = std::abs(mcs.cin(6, a));

    CalccCell cell;
    cell.c = c(a);
    cell.dc = dc(a);
    cell.den = mcv.den(a);
    cell.dp = dp(a);
    cell.dt = dt(a);
    cell.frac = mcv.frac(a);
    cell.fraca = k < mcg.nz ? mcv.frac(a + mcg.nxy) : 0;
    cell.ieq = ieq;
    cell.k = k;
    cell.p = mcv.p(a);
    cell.pmchv = mcp.pmchv(a);
    cell.pmcv = mcp.pmcv(a);
    cell.pmhv = mcp.pmhv(a);
    cell.pv = mcp.pv(a);
    cell.pvk = mcp.pvk(a);
    cell.t = mcv.t(a);
    cell.zk = z(k);
    cell.zkm = k > 1 ? z(k - 1) : 0;
    cell.zkp = k < mcg.nz ? z(k + 1) : 0;
    const int4 below = nb.mijkm;
    const int4 above = nb.mijkp;
    if (below != 0) {
      cell.dpb = dp(below);
      cell.pb = mcv.p(below);
      cell.ibcb = mcb.ibc(below);
    }
    if (above != 0) {
      cell.dpa = dp(above);
      cell.pa = mcv.p(above);
      cell.ibca = mcb.ibc(above);
    }

    // A specified temperature or mass fraction replaces that equation's row
    // at the cell: the rows that would be combined with it keep their terms.
    const bool t_given = heat && bc_digit(mcb.ibc(a), 4) == 1;
    const bool c_given = solute && bc_digit(mcb.ibc(a), 7) == 1;
    Capacitance cap;
    if (ieq == 1) {
      cell.svbc = bc_digit(mcb.ibc(a), 1) == 1;
      cell.eliminate = !t_given && !c_given;
      calcc(s, cell, cap);
      // The coupling copies exist with heat or solute, rh1 with heat and rs1
      // with solute; the terms of what a run lacks are 0.
      if (heat || solute) {
        mcm.cc34(a) = cap.c34;
        mcm.cc35(a) = cap.c35;
      }
      mcm.va(7, r) = cap.c33;
      real8 rh1 = 0;
      real8 rs1 = 0;
      real8 solute_cross = 0;
      real8 heat_cross = 0;
      if (mcc.crosd) crsdsp(s, a, nb, solute_cross, heat_cross);
      if (heat) rh1 = mcm.rh1(a) = mcm.rh(a) + heat_cross;
      if (solute) rs1 = mcm.rs1(a) = mcm.rs(a) + solute_cross;
      const real8 c34 = cap.c34;
      const real8 c35 = cap.c35;
      real8 K = 0;  // heat carried by the temperature changes
      real8 J = 0;  // solute carried by the mass-fraction changes
      for (int d : kFaceOrder) {
        const Face& f = face[d];
        if (!f.exists) continue;
        const int4 lo = f.lower;
        const int4 up = f.upper;
        const real8 hh = heat ? urf2(f.w, eh(lo), eh(up), cpf * dt(lo), cpf * dt(up)) : 0;
        const real8 cc = solute ? urf2(f.w, c(lo), c(up), dc(lo), dc(up)) : 0;
        const real8 coef = f.tf * (1 + c35 * hh + c34 * cc) * theta;
        if (d == kBelow)
          mcm.va(d, r) = cap.cfp - coef + cap.csp * c34;
        else if (d == kAbove)
          mcm.va(d, r) = cap.esp * c34 + cap.efp - coef;
        else
          mcm.va(d, r) = -coef;
        mcm.va(7, r) += coef;
        if (heat) K += f.sigma * urf1(f.th, dt(lo), dt(up), cpf * f.s, f.w);
        if (solute) J += f.sigma * urf1(f.ts, dc(lo), dc(up), f.s, f.w);
        if (axis && (d == 4 || d == kBelow || d == kAbove)) {
          mcw.vaw(d, k) = -f.tf * theta;
          mcw.vaw(7, k) += f.tf * theta;
        }
      }
      if (mcc.gausel && !cell.svbc && cell.eliminate)
        mcm.rhs(r) = mcm.rf(a) + c34 * (rs1 + theta * J) + c35 * (rh1 + theta * K);
      else
        mcm.rhs(r) = mcm.rf(a) - cap.c31 * dc(a) - cap.c32 * dt(a);
      if (axis) mcw.rhsw(k) = mcm.rf(a) - cap.c31 * dc(a) - cap.c32 * dt(a);
      continue;
    }

    // Heat and solute: the flow of the step with the change the pressure
    // changes make to it.
    cell.svbc = ieq == 2 ? t_given : c_given;
    if (ieq == 2) cell.eliminate = !c_given;
    calcc(s, cell, cap);
    if (ieq == 2) {
      mcm.cc24(a) = cap.c24;
      mcm.va(7, r) = cap.c22;
    } else {
      mcm.va(7, r) = cap.c11;
    }
    real8 K = 0;  // heat carried by the flow change
    real8 M = 0;  // solute carried by the mass-fraction changes
    real8 L = 0;  // solute carried by the flow change
    for (int d : kFaceOrder) {
      const Face& f = face[d];
      if (!f.exists) continue;
      const int4 lo = f.lower;
      const int4 up = f.upper;
      const real8 ds = -f.tf * (dp(up) - dp(lo));
      const real8 s1 = f.s + ds;
      const real8 w1 = upper_weight(s1, fdsmth);
      const bool cell_is_upper = d <= 3;
      if (ieq == 2) {
        K += f.sigma * urf3(w1, eh(lo), eh(up), ds);
        if (solute) {
          M += f.sigma * urf1(f.ts, dc(lo), dc(up), s1, w1);
          L += f.sigma * urf3(w1, c(lo), c(up), ds);
        }
        const real8 adv = cpf * s1;
        if (cell_is_upper) {
          mcm.va(d, r) = -theta * (f.th + adv * (1 - w1));
          mcm.va(7, r) += theta * (f.th - adv * w1);
        } else {
          mcm.va(d, r) = -theta * (f.th - adv * w1);
          mcm.va(7, r) += theta * (f.th + adv * (1 - w1));
        }
      } else {
        L += f.sigma * urf3(w1, c(lo), c(up), ds);
        if (cell_is_upper) {
          mcm.va(d, r) = -theta * (f.ts + s1 * (1 - w1));
          mcm.va(7, r) += theta * (f.ts - s1 * w1);
        } else {
          mcm.va(d, r) = -theta * (f.ts - s1 * w1);
          mcm.va(7, r) += theta * (f.ts + s1 * (1 - w1));
        }
      }
    }
    if (ieq == 2) {
      const real8 rs1 = solute ? mcm.rs1(a) : 0;
      if (mcc.gausel && !cell.svbc && cell.eliminate)
        mcm.rhs(r) = mcm.rh1(a) - cap.c23 * dp(a) + theta * K + cap.c24 * (rs1 + theta * (L + M));
      else if (cell.svbc && solute)
        // Saved for the flow the specified temperature needs; the storage of
        // the mass-fraction change is added with its final value at the end
        // of the step (sumcal).
        mcm.rhs(r) = mcm.rh1(a) - cap.c23 * dp(a) + theta * K;
      else
        mcm.rhs(r) = mcm.rh1(a) - cap.c21 * dc(a) - cap.c23 * dp(a) + theta * K;
    } else {
      mcm.rhs(r) = mcm.rs1(a) - cap.c12 * dt(a) - cap.csp * dp(below) - cap.esp * dp(above) - cap.c13 * dp(a) +
                   theta * L;
    }
  }
}

}  // namespace vorax
