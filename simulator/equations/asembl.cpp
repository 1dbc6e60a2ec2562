// asembl: assembles the 7-point rows and right-hand sides of one equation for every cell.
#include <array>
#include <cassert>
#include <cstdlib>

#include "simulator/equations/assembly.h"
#include "simulator/equations/calcc.h"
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
// No member initialisers: the six faces of every cell are written in full,
// and zeroing them first cost the assembly a fifth of its time.
struct Face {
  bool exists;
  int4 lower;   // cell with the smaller index along the axis
  int4 upper;
  real8 sigma;  // +1 when the cell is the upper one
  real8 tf;     // fluid conductance
  real8 th;     // thermal conductance (heat runs)
  real8 ts;     // solute conductance (solute runs)
  real8 s;      // mass flow, positive lower to upper
  real8 w;      // weight of the upper cell
};

real8 upper_weight(real8 flow, real8 fdsmth) { return flow >= 0 ? fdsmth : 1 - fdsmth; }

// The module arrays the assembly reads and writes, as views, under the
// modules' names; each thread holds its own copy, so that the arrays' members
// stay at hand across the calls into calcc and crsdsp. The arrays of what a
// run lacks (heat, solute) are views of nothing and are not read.
struct McmView {
  explicit McmView(Mcm& m)
      : va(m.va.view()), rhs(m.rhs.view()), cc24(m.cc24.view()), cc34(m.cc34.view()), cc35(m.cc35.view()),
        rf(m.rf.view()), rh(m.rh.view()), rh1(m.rh1.view()), rs(m.rs.view()), rs1(m.rs1.view()) {}
  ArrayView<real8, 2> va;
  ArrayView<real8, 1> rhs, cc24, cc34, cc35, rf, rh, rh1, rs, rs1;
};

struct McwView {
  explicit McwView(Mcw& m) : vaw(m.vaw.view()), rhsw(m.rhsw.view()) {}
  ArrayView<real8, 2> vaw;
  ArrayView<real8, 1> rhsw;
};

struct McvView {
  explicit McvView(const Mcv& m)
      : den(m.den.view()), frac(m.frac.view()), p(m.p.view()), t(m.t.view()), sxx(m.sxx.view()),
        syy(m.syy.view()), szz(m.szz.view()) {}
  ArrayView<const real8, 1> den, frac, p, t, sxx, syy, szz;
};

struct McpView {
  explicit McpView(const Mcp& m)
      : pmchv(m.pmchv.view()), pmcv(m.pmcv.view()), pmhv(m.pmhv.view()), pv(m.pv.view()), pvk(m.pvk.view()),
        tfx(m.tfx.view()), tfy(m.tfy.view()), tfz(m.tfz.view()), thx(m.thx.view()), thy(m.thy.view()),
        thz(m.thz.view()), tsx(m.tsx.view()), tsy(m.tsy.view()), tsz(m.tsz.view()), fdsmth(m.fdsmth) {}
  ArrayView<const real8, 1> pmchv, pmcv, pmhv, pv, pvk, tfx, tfy, tfz, thx, thy, thz, tsx, tsy, tsz;
  real8 fdsmth;
};

struct McsView {
  explicit McsView(const Mcs& m) : mrno(m.mrno.view()), cin(m.cin.view()) {}
  ArrayView<const int4, 1> mrno;
  ArrayView<const int4, 2> cin;
};

struct McbView {
  explicit McbView(const Mcb& m) : ibc(m.ibc.view()) {}
  ArrayView<const int4, 1> ibc;
};

template <bool heat, bool solute>
Face gather_face(const McpView& mcp, const McvView& mcv, const McsView& mcs, int4 a, int d) {
  Face f{};
  const int4 e = mcs.cin(d, a);
  if (e == 0) return f;
  const int4 n = std::abs(e);
  f.exists = true;
  const bool cell_is_upper = d <= 3;
  f.lower = cell_is_upper ? n : a;
  f.upper = cell_is_upper ? a : n;
  f.sigma = cell_is_upper ? 1 : -1;
  const int4 at = f.lower;
  if (d == 1 || d == 6) {
    f.tf = mcp.tfz(at);
    f.th = heat ? mcp.thz(at) : 0;
    f.ts = solute ? mcp.tsz(at) : 0;
    if (heat || solute) f.s = mcv.szz(at);
  } else if (d == 2 || d == 5) {
    f.tf = mcp.tfy(at);
    f.th = heat ? mcp.thy(at) : 0;
    f.ts = solute ? mcp.tsy(at) : 0;
    if (heat || solute) f.s = mcv.syy(at);
  } else {
    f.tf = mcp.tfx(at);
    f.th = heat ? mcp.thx(at) : 0;
    f.ts = solute ? mcp.tsx(at) : 0;
    if (heat || solute) f.s = mcv.sxx(at);
  }
  // The flow and its weight serve the heat and solute terms only: a flow run
  // does not read the flows.
  if (heat || solute) f.w = upper_weight(f.s, mcp.fdsmth);
  return f;
}

// The cells of asembl for a run with or without heat and solute: what a run
// lacks is left out when the loop compiles, not tested at every face.
template <bool heat, bool solute>
void assemble_cells(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  const int4 ieq = mcc.ieq;
  const real8 theta = s.mcp.fdtmth;
  const real8 cpf = s.mcp.cpf;
  const real8 fdsmth = s.mcp.fdsmth;
  const bool fresur = s.mcb.fresur;

  // Every cell writes its own row, its own entries of the per-node arrays and,
  // on the axis of an r-z grid (one cell per layer), its layer's well row.
  // Each thread fills one cell record and one set of coefficients in turn
  // (calcc sets all of them), which spares zeroing them for every cell.
#pragma omp parallel if (mcg.nxyz >= kParallelCells)
  {
    const McmView mcm(s.mcm);
    const McwView mcw(s.mcw);
    const McbView mcb(s.mcb);
    const McpView mcp(s.mcp);
    const McvView mcv(s.mcv);
    const McsView mcs(s.mcs);
    const auto z = s.mcn.z.view();
    const auto dp = s.mcv.dp.view();
    const auto dt = s.mcv.dt.view();
    const auto dc = s.mcv.dc.view();
    const auto eh = s.mcv.eh.view();
    const auto c = s.mcv.c.view();
    CalccCell cell;
    Capacitance cap;
#pragma omp for schedule(static)
    for (int4 a = 1; a <= mcg.nxyz; ++a) {
      const int4 r = mcs.mrno(a);
#pragma GCC unroll 6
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
        assert(s.mcb.fresur && !heat);
        continue;
      }

      // The layer and, on an r-z grid, whether the cell is on the axis (i = 1),
      // without the three divisions of mtoijk for every cell.
      const int4 k = (a - 1) / mcg.nxy + 1;
      const bool axis = mcc.cylind && (a - 1) % mcg.nx == 0;
      if (axis)
        for (int d = 1; d <= 7; ++d) mcw.vaw(d, k) = 0;

      // The loops over the six faces are unrolled: the faces then stay in
      // registers, and each face's tests of its direction fall away.
      std::array<Face, 7> face;
#pragma GCC unroll 6
      for (int d = 1; d <= 6; ++d) face[d] = gather_face<heat, solute>(mcp, mcv, mcs, a, d);
      CellNeighbours nb;
      nb.mijkm = std::abs(mcs.cin(1, a));
      nb.mijmk = std::abs(mcs.cin(2, a));
      nb.mimjk = std::abs(mcs.cin(3, a));
      nb.mipjk = std::abs(mcs.cin(4, a));
      nb.mijpk = std::abs(mcs.cin(5, a));
      nb.mijkp = std::abs(mcs.cin(6, a));

      // calcc reads the mass fraction only with solute, the temperature and
      // the rock's heat terms only with heat.
      if (solute) cell.c = c(a);
      cell.dc = dc(a);
      cell.den = mcv.den(a);
      cell.dp = dp(a);
      cell.dt = dt(a);
      cell.frac = mcv.frac(a);
      cell.ieq = ieq;
      cell.k = k;
      if (heat) {
        cell.pmchv = mcp.pmchv(a);
        cell.pmhv = mcp.pmhv(a);
        cell.t = mcv.t(a);
      }
      cell.pmcv = mcp.pmcv(a);
      cell.pv = mcp.pv(a);
      cell.pvk = mcp.pvk(a);
      const int4 below = nb.mijkm;
      const int4 above = nb.mijkp;
      // calcc reads the pressures, the layers' elevations and the cells
      // below and above only for free-surface cells: in other runs they are
      // not fetched, seven arrays fewer for every cell.
      if (fresur) {
        cell.fraca = k < mcg.nz ? mcv.frac(a + mcg.nxy) : 0;
        cell.p = mcv.p(a);
        cell.zk = z(k);
        cell.zkm = k > 1 ? z(k - 1) : 0;
        cell.zkp = k < mcg.nz ? z(k + 1) : 0;
        if (below != 0) {
          cell.dpb = dp(below);
          cell.pb = mcv.p(below);
          cell.ibcb = mcb.ibc(below);
        } else {
          cell.dpb = 0;
          cell.pb = 0;
          cell.ibcb = -1;
        }
        if (above != 0) {
          cell.dpa = dp(above);
          cell.pa = mcv.p(above);
          cell.ibca = mcb.ibc(above);
        } else {
          cell.dpa = 0;
          cell.pa = 0;
          cell.ibca = -1;
        }
      }

      // A specified temperature or mass fraction replaces that equation's row
      // at the cell: the rows that would be combined with it keep their terms.
      const bool t_given = heat && bc_digit(mcb.ibc(a), 4) == 1;
      const bool c_given = solute && bc_digit(mcb.ibc(a), 7) == 1;
      if (ieq == 1) {
        cell.svbc = bc_digit(mcb.ibc(a), 1) == 1;
        cell.eliminate = !t_given && !c_given;
        calcc_terms<heat, solute>(s, cell, cap);
        // The coupling copies exist with heat or solute, rh1 with heat and rs1
        // with solute; the terms of what a run lacks are 0.
        if (heat || solute) {
          mcm.cc34(a) = cap.c34;
          mcm.cc35(a) = cap.c35;
        }
        // The diagonal is summed after the faces, from their terms: in the
        // loop over the faces the running sum would be kept in memory.
        std::array<real8, 7> coefs{};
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
#pragma GCC unroll 6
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
          coefs[d] = coef;
          if (heat) K += f.sigma * urf1(f.th, dt(lo), dt(up), cpf * f.s, f.w);
          if (solute) J += f.sigma * urf1(f.ts, dc(lo), dc(up), f.s, f.w);
          if (axis && (d == 4 || d == kBelow || d == kAbove)) {
            mcw.vaw(d, k) = -f.tf * theta;
            mcw.vaw(7, k) += f.tf * theta;
          }
        }
        real8 diag = cap.c33;
#pragma GCC unroll 6
        for (int d : kFaceOrder)
          if (face[d].exists) diag += coefs[d];
        mcm.va(7, r) = diag;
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
      cell.eliminate = ieq == 2 ? !c_given : true;
      calcc_terms<heat, solute>(s, cell, cap);
      real8 diag = 0;
      if (ieq == 2) {
        mcm.cc24(a) = cap.c24;
        diag = cap.c22;
      } else {
        diag = cap.c11;
      }
      real8 K = 0;  // heat carried by the flow change
      real8 M = 0;  // solute carried by the mass-fraction changes
      real8 L = 0;  // solute carried by the flow change
#pragma GCC unroll 6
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
            diag += theta * (f.th - adv * w1);
          } else {
            mcm.va(d, r) = -theta * (f.th - adv * w1);
            diag += theta * (f.th + adv * (1 - w1));
          }
        } else {
          L += f.sigma * urf3(w1, c(lo), c(up), ds);
          if (cell_is_upper) {
            mcm.va(d, r) = -theta * (f.ts + s1 * (1 - w1));
            diag += theta * (f.ts - s1 * w1);
          } else {
            mcm.va(d, r) = -theta * (f.ts - s1 * w1);
            diag += theta * (f.ts + s1 * (1 - w1));
          }
        }
      }
      mcm.va(7, r) = diag;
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
}

}  // namespace

void asembl(Sim& s) {
  assert(s.mcc.ieq >= 1 && s.mcc.ieq <= 3);
  if (s.mcc.heat)
    s.mcc.solute ? assemble_cells<true, true>(s) : assemble_cells<true, false>(s);
  else
    s.mcc.solute ? assemble_cells<false, true>(s) : assemble_cells<false, false>(s);
}

}  // namespace vorax
