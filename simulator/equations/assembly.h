// The 7-point systems of one solve: assembly of the flow, heat and solute rows
// with their capacitance terms, the implicit boundary and well terms, and the
// flows that specified-value cells need to hold their values.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Sim;

// Below this many cells the assembly and the step's conductances stay on one
// thread: a team of threads costs more than it saves.
inline constexpr int4 kParallelCells = 4096;

// Rows mcm.va and right-hand sides mcm.rhs of equation mcc.ieq (1 flow, 2 heat,
// 3 solute) for every cell, by equation row; also the per-node coupling copies
// mcm.cc34, cc35 (flow) or cc24 (heat), mcm.rh1 and rs1 (flow) and the
// axis-column rows mcw.vaw and mcw.rhsw of a cylindrical run. Inactive cells
// get identity rows; dry cells all-zero rows that aplbci completes. The cells
// are shared among the OpenMP threads: each writes only its own row, so the
// result is the same on any number of threads.
void asembl(Sim& s);

// The values of one cell in layer k and of its k-1 ("below") and k+1
// ("above") neighbours that calcc reads. A missing neighbour has p and dp 0
// and ibc -1; fraca is 0 in the top layer. The elevations are those of the
// layers, whether their cells are active or not (0 outside the grid).
struct CalccCell {
  // The cell is a specified-value cell of the equation being assembled.
  bool svbc = false;
  // False when the row of an equation the elimination would draw on is
  // replaced at this cell (its temperature or mass fraction is specified):
  // the cell then keeps its coupling terms uneliminated, as svbc does.
  bool eliminate = true;
  real8 c = 0, dc = 0, den = 0, dp = 0, dpb = 0, dpa = 0, dt = 0, frac = 0, fraca = 0;
  int4 ibcb = -1, ibca = -1, ieq = 1, k = 1;
  real8 p = 0, pb = 0, pa = 0, pmchv = 0, pmcv = 0, pmhv = 0, pv = 0, pvk = 0, t = 0;
  real8 zk = 0, zkm = 0, zkp = 0;  // z(k), z(k-1), z(k+1)
};

// Capacitance coefficients of one cell; first digit the equation (1 solute,
// 2 heat, 3 flow), second the term (1 dc, 2 dt, 3 dp).
struct Capacitance {
  real8 c11 = 0, c12 = 0, c13 = 0;
  real8 c21 = 0, c22 = 0, c23 = 0;
  real8 c31 = 0, c32 = 0, c33 = 0;
  real8 c24 = 0, c34 = 0, c35 = 0;  // coupling after elimination; c34 is 0 for specified-value cells
  real8 cfp = 0, csp = 0;           // free-surface cell: flow and solute terms of the neighbouring pressure
  real8 efp = 0, esp = 0;           // set to 0 by the capacitance stage
};

// Capacitance coefficients of the cell into cap, with the Gauss-elimination
// coupling when mcc.gausel; a cell with svbc set, or without eliminate, gets
// none. Every member of cap is set (0 where the cell's case has no term).
void calcc(const Sim& s, const CalccCell& a, Capacitance& cap);

// The face terms of the assembly, defined here so that they compile into its
// loop over the faces: as calls, they made it keep every running sum in
// memory, even in the runs that never call them.
// Transport of a change across a face: ((1 - w) x1 + w x2) f - (x2 - x1) cond.
inline real8 urf1(const real8& cond, const real8& x1, const real8& x2, const real8& f, const real8& w) {
  return ((1 - w) * x1 + w * x2) * f - (x2 - x1) * cond;
}
// Face value at the new level: (1 - w) (a + c) + w (b + d).
inline real8 urf2(const real8& w, const real8& a, const real8& b, const real8& c, const real8& d) {
  return (1 - w) * (a + c) + w * (b + d);
}
// Face value times a flow: ((1 - w) x1 + w x2) f.
inline real8 urf3(const real8& w, const real8& x1, const real8& x2, const real8& f) {
  return ((1 - w) * x1 + w * x2) * f;
}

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
