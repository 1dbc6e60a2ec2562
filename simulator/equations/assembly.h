// The 7-point systems of one solve: assembly of the flow, heat and solute rows
// with their capacitance terms, the implicit boundary and well terms, and the
// flows that specified-value cells need to hold their values.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Sim;

// Rows mcm.va and right-hand sides mcm.rhs of equation mcc.ieq (1 flow, 2 heat,
// 3 solute) for every cell, by equation row; also the per-node coupling copies
// mcm.cc34, cc35 (flow) or cc24 (heat), mcm.rh1 and rs1 (flow), the axis-column
// rows mcw.vaw and mcw.rhsw of a cylindrical run, and the neighbour scratch of
// mcg. Inactive cells get identity rows; dry cells all-zero rows that aplbci
// completes.
void asembl(Sim& s);

// The values of one cell in layer k and of its k-1 ("below") and k+1
// ("above") neighbours that calcc reads. A missing neighbour has p and dp 0
// and ibc -1; fraca is 0 in the top layer. The elevations are those of the
// layers, whether their cells are active or not (0 outside the grid).
struct CalccCell {
  // False when the row of an equation the elimination would draw on is
  // replaced at this cell (its temperature or mass fraction is specified):
  // the cell then keeps its coupling terms uneliminated, as mcc.svbc does.
  bool eliminate = true;
  real8 c = 0, dc = 0, den = 0, dp = 0, dpb = 0, dpa = 0, dt = 0, frac = 0, fraca = 0;
  int4 ibcb = -1, ibca = -1, ieq = 1, k = 1;
  real8 p = 0, pb = 0, pa = 0, pmchv = 0, pmcv = 0, pmhv = 0, pv = 0, pvk = 0, t = 0;
  real8 zk = 0, zkm = 0, zkp = 0;  // z(k), z(k-1), z(k+1)
};

// Capacitance coefficients of the cell into the scalars of mcm (c11..c35,
// cfp, csp, efp, esp), with the Gauss-elimination coupling when mcc.gausel;
// a cell with mcc.svbc set, or without CalccCell::eliminate, gets none.
void calcc(Sim& s, const CalccCell& a);

// Transport of a change across a face: ((1 - w) x1 + w x2) f - (x2 - x1) cond.
real8 urf1(const real8& cond, const real8& x1, const real8& x2, const real8& f, const real8& w);
// Face value at the new level: (1 - w) (a + c) + w (b + d).
real8 urf2(const real8& w, const real8& a, const real8& b, const real8& c, const real8& d);
// Face value times a flow: ((1 - w) x1 + w x2) f.
real8 urf3(const real8& w, const real8& x1, const real8& x2, const real8& f);

// Implicit well and boundary terms of equation mcc.ieq into mcm.va and
// mcm.rhs; specified-value rows saved (mcm.vafsbc/rhfsbc, vahsbc/rhhsbc,
// vassbc/rhssbc) and replaced by identity rows; dry-cell rows completed. An
// enthalpy lookup that fails sets flag 134 and mcc.errexe and ends the call.
void aplbci(Sim& s);

// Flows into the region at the specified-value cells of equation ieq (1, 2,
// 3) from their saved rows and the changes dx (0:nxyz): q(i) for list
// position i, 0 at dry cells and at cells whose value for this equation is
// not specified. The saturation is read from mcv.frac.
void sbcflo(Sim& s, int4 ieq, const Array1<real8>& dx, Array1<real8>& q, const Array1<real8>& rhsav,
            const Array2<real8>& vasav);

}  // namespace vorax
