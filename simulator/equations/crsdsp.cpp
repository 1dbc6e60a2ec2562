// crsdsp: cross-dispersive heat and solute inflow of one cell from the gradients across its faces.
#include <array>

#include "common/grid/grid.h"
#include "simulator/equations/equations.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;
constexpr int kMinus = 0;
constexpr int kPlus = 1;

real8 over(real8 num, real8 den) { return den != 0 ? num / den : 0; }

// Cross gradient at a connection's face from the means of its two nodes at the
// three positions across it: weighted forward and backward differences.
real8 crdf1(real8 g, real8 a1, real8 a2, real8 b1, real8 b2, real8 d1, real8 d2, real8 fp, real8 fm, real8 w) {
  return g * 0.5 * (w * over(a1 + a2 - b1 - b2, fp) + (1 - w) * over(b1 + b2 - d1 - d2, fm));
}

// The same with the connection's upper node weighted by wr instead of one half.
real8 crdf2(real8 g, real8 up, real8 lp, real8 u0, real8 l0, real8 um, real8 lm, real8 fp, real8 fm, real8 wr,
            real8 w) {
  return g * (wr * (w * over(up - u0, fp) + (1 - w) * over(u0 - um, fm)) +
              (1 - wr) * (w * over(lp - l0, fp) + (1 - w) * over(l0 - lm, fm)));
}

// The cell, its face neighbours (0 when absent) and the spacings across it in
// each direction; spacings only where both neighbours exist.
struct Around {
  std::array<int4, 3> ijk{};
  int4 cell = 0;
  int4 nb[3][2] = {};
  bool both[3] = {};
  real8 fp[3] = {};
  real8 fm[3] = {};
  real8 w[3] = {};
};

class CrossTerms {
 public:
  CrossTerms(const Sim& s, const Around& c) : s_(s), c_(c) {}

  // Net cross inflow of the cell for the new-level values v and the cross
  // conductances g[a][b] of direction a driven by gradients along b.
  real8 net(const Array1<real8>& v, const Array1<real8>& dv, const Array1<real8>* const g[3][3]) const {
    static constexpr int kPairs[6][2] = {{kX, kY}, {kX, kZ}, {kY, kX}, {kY, kZ}, {kZ, kX}, {kZ, kY}};
    real8 sum = 0;
    for (const auto& ab : kPairs) {
      const int a = ab[0];
      const int b = ab[1];
      if (s_.mcc.cylind && (a == kY || b == kY)) continue;
      sum += face(v, dv, *g[a][b], a, kPlus, b);
      sum -= face(v, dv, *g[a][b], a, kMinus, b);
    }
    return sum;
  }

 private:
  int4 edge(int a, int sa, int b, int sb) const {
    std::array<int4, 3> n = c_.ijk;
    n[a] += sa == kPlus ? 1 : -1;
    n[b] += sb == kPlus ? 1 : -1;
    const auto& mcg = s_.mcg;
    return mcg.xd_mask(n[0], n[1], n[2]) ? mcg.cellno(n[0], n[1], n[2]) : 0;
  }

  real8 face(const Array1<real8>& v, const Array1<real8>& dv, const Array1<real8>& g, int a, int side,
             int b) const {
    if (!c_.both[b]) return 0;
    const int4 n = c_.nb[a][side];
    const int4 ep = edge(a, side, b, kPlus);
    const int4 em = edge(a, side, b, kMinus);
    if (n == 0 || ep == 0 || em == 0) return 0;
    auto val = [&](int4 m) { return v(m) + dv(m); };
    const int4 bp = c_.nb[b][kPlus];
    const int4 bm = c_.nb[b][kMinus];
    const int4 lower = side == kPlus ? c_.cell : n;
    if (s_.mcc.cylind && a == kX && b == kZ) {
      const auto& mcn = s_.mcn;
      const int4 l = side == kPlus ? c_.ijk[kX] : c_.ijk[kX] - 1;
      const real8 wr = over(mcn.rm(l) - mcn.x(l), mcn.x(l + 1) - mcn.x(l));
      if (side == kPlus) {
        return crdf2(g(lower), val(ep), val(bp), val(n), val(c_.cell), val(em), val(bm), c_.fp[b], c_.fm[b], wr,
                     c_.w[b]);
      }
      return crdf2(g(lower), val(bp), val(ep), val(c_.cell), val(n), val(bm), val(em), c_.fp[b], c_.fm[b], wr,
                   c_.w[b]);
    }
    return crdf1(g(lower), val(ep), val(bp), val(n), val(c_.cell), val(em), val(bm), c_.fp[b], c_.fm[b], c_.w[b]);
  }

  const Sim& s_;
  const Around& c_;
};

Around around(const Sim& s, int4 a, const CellNeighbours& nb) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  Around c;
  c.cell = a;
  mtoijk(a, c.ijk[0], c.ijk[1], c.ijk[2], mcg.nx, mcg.ny);
  auto present = [](int4 m) { return m >= 1 ? m : 0; };
  c.nb[kX][kMinus] = present(nb.mimjk);
  c.nb[kX][kPlus] = present(nb.mipjk);
  c.nb[kY][kMinus] = present(nb.mijmk);
  c.nb[kY][kPlus] = present(nb.mijpk);
  c.nb[kZ][kMinus] = present(nb.mijkm);
  c.nb[kZ][kPlus] = present(nb.mijkp);

  const Array1<real8>* coord[3] = {&mcn.x, &mcn.y, &mcn.z};
  const int4 count[3] = {mcg.nx, mcg.ny, mcg.nz};
  for (int d = kX; d <= kZ; ++d) {
    const int4 i = c.ijk[d];
    c.both[d] = c.nb[d][kMinus] != 0 && c.nb[d][kPlus] != 0 && i > 1 && i < count[d];
    if (!c.both[d]) continue;
    const Array1<real8>& x = *coord[d];
    c.fp[d] = x(i + 1) - x(i);
    c.fm[d] = x(i) - x(i - 1);
    c.w[d] = over(c.fm[d], c.fp[d] + c.fm[d]);
  }
  if (s.mcc.cylind && c.both[kX]) {
    const int4 i = c.ijk[kX];
    c.w[kX] = over(mcn.x(i) - mcn.rm(i - 1), mcn.rm(i) - mcn.rm(i - 1));
  }
  return c;
}

}  // namespace

void crsdsp(const Sim& s, int4 a, const CellNeighbours& nb, real8& solute, real8& heat) {
  solute = 0;
  heat = 0;
  if (!s.mcc.heat && !s.mcc.solute) return;
  const Around c = around(s, a, nb);
  const CrossTerms terms(s, c);
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  if (s.mcc.heat) {
    const Array1<real8>* const g[3][3] = {
        {nullptr, &mcp.thxy, &mcp.thxz}, {&mcp.thyx, nullptr, &mcp.thyz}, {&mcp.thzx, &mcp.thzy, nullptr}};
    heat = terms.net(mcv.t, mcv.dt, g);
  }
  if (s.mcc.solute) {
    const Array1<real8>* const g[3][3] = {
        {nullptr, &mcp.tsxy, &mcp.tsxz}, {&mcp.tsyx, nullptr, &mcp.tsyz}, {&mcp.tszx, &mcp.tszy, nullptr}};
    solute = terms.net(mcv.c, mcv.dc, g);
  }
}

}  // namespace vorax
