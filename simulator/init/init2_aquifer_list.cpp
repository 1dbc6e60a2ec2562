// init2_aquifer_list: the aquifer-influence cells, their exchange weights and function constants.
#include "common/format/format.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr int kAquiferInfluence = 4;  // digit of a flow position
constexpr int4 kPotAquifer = 1;       // mcb.iaif
constexpr real8 kFullCircle = 360;    // degrees
constexpr real8 kCornerShare = 0.25;  // of a Cartesian element face

const Format kFmtNoWeight{
    "(TR10,'INIT2 - Aquifer-influence weights sum to zero; every aquifer-influence coefficient is set to zero')"};

// Adds k times the share to the face sum of node n when the code of n has an
// aquifer-influence digit in position p.
void add_share(Sim& s, int4 n, int p, real8 k, real8 share) {
  if (bc_digit(s.mcb.ibc(n), p) == kAquiferInfluence) s.mg2.uvka(n) += k * share;
}

// Each element gives its low face in each direction, the last element of the
// zone in that direction its high face instead.
void cartesian_faces(Sim& s, int4 iz, const ZoneBox& b) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const auto& mcp = s.mcp;
  for (int4 k = b.k1; k < b.k2; ++k) {
    for (int4 j = b.j1; j < b.j2; ++j) {
      for (int4 i = b.i1; i < b.i2; ++i) {
        const real8 dx = mcn.x(i + 1) - mcn.x(i);
        const real8 dy = mcn.y(j + 1) - mcn.y(j);
        const real8 dz = mcn.z(k + 1) - mcn.z(k);
        const int4 fi = i == b.i2 - 1 ? i + 1 : i;
        const int4 fj = j == b.j2 - 1 ? j + 1 : j;
        const int4 fk = k == b.k2 - 1 ? k + 1 : k;
        const real8 sx = kCornerShare * dy * dz, sy = kCornerShare * dz * dx, sz = kCornerShare * dx * dy;
        for (int4 n : {mcg.cellno(fi, j, k), mcg.cellno(fi, j + 1, k), mcg.cellno(fi, j + 1, k + 1),
                       mcg.cellno(fi, j, k + 1)})
          add_share(s, n, 1, mcp.kxx(iz), sx);
        for (int4 n : {mcg.cellno(i, fj, k), mcg.cellno(i + 1, fj, k), mcg.cellno(i + 1, fj, k + 1),
                       mcg.cellno(i, fj, k + 1)})
          add_share(s, n, 2, mcp.kyy(iz), sy);
        for (int4 n : {mcg.cellno(i, j, fk), mcg.cellno(i + 1, j, fk), mcg.cellno(i + 1, j + 1, fk),
                       mcg.cellno(i, j + 1, fk)})
          add_share(s, n, 3, mcp.kzz(iz), sz);
      }
    }
  }
}

// Annular elements: the radial face at the node's radius, split between its
// two nodes; the z face split at the mean radius rm(i).
void cylindrical_faces(Sim& s, int4 iz, const ZoneBox& b) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const auto& mcp = s.mcp;
  constexpr real8 kPi = phys_const::kPi;
  for (int4 k = b.k1; k < b.k2; ++k) {
    for (int4 i = b.i1; i < b.i2; ++i) {
      const real8 dz = mcn.z(k + 1) - mcn.z(k);
      const int4 fi = i == b.i2 - 1 ? i + 1 : i;
      const int4 fk = k == b.k2 - 1 ? k + 1 : k;
      const real8 sr = kPi * mcn.x(fi) * dz;
      add_share(s, mcg.cellno(fi, 1, k), 1, mcp.kxx(iz), sr);
      add_share(s, mcg.cellno(fi, 1, k + 1), 1, mcp.kxx(iz), sr);
      const real8 xi = mcn.x(i), xo = mcn.x(i + 1), rm = mcn.rm(i);
      add_share(s, mcg.cellno(i, 1, fk), 3, mcp.kzz(iz), kPi * (rm * rm - xi * xi));
      add_share(s, mcg.cellno(i + 1, 1, fk), 3, mcp.kzz(iz), kPi * (xo * xo - rm * rm));
    }
  }
}

bool aquifer_cell(int4 code) {
  for (int p = 1; p <= 3; ++p)
    if (bc_digit(code, p) == kAquiferInfluence) return true;
  return false;
}

}  // namespace

// The exchange of the whole boundary with the outer aquifer is shared among
// the cells by boundary conductance (permeability times face area) weighted
// with the apportionment factors; the weights are normalised to sum to 1.
void init2_aquifer_list(Sim& s, Array1<int4>& mbcw) {
  auto& mcb = s.mcb;
  auto& mg2 = s.mg2;
  const auto& mcg = s.mcg;
  const auto& mcp = s.mcp;
  const auto& ibc = mcb.ibc;
  const int4 nxyz = mcg.nxyz;

  Array1<real8> weight;
  AllocationGroup{"init2, number 12"}(mg2.uvka, nxyz)(weight, nxyz);

  if (!(mcb.angoar > 0)) mcb.angoar = kFullCircle;
  mcb.angoar /= kFullCircle;

  mg2.uvka.fill(0);
  for (int4 iz = 1; iz <= mcg.npmz; ++iz) {
    ZoneBox b;
    if (!zone_box(mcg, iz, b)) break;
    if (s.mcc.cylind)
      cylindrical_faces(s, iz, b);
    else
      cartesian_faces(s, iz, b);
  }

  int4 n = 0;
  real8 sum = 0;
  for (int4 m = 1; m <= nxyz; ++m) {
    if (ibc(m) == -1 || !aquifer_cell(ibc(m))) continue;
    ++n;
    mbcw(n) = m;
    weight(n) = mg2.uvka(m) * entry_or_zero(mg2.uvaifc, m);
    sum += weight(n);
  }
  mcb.naifc = n;

  allocate_new_run(s, ArrayGroup::AquiferInfluence);

  const real8 storage = mcb.poroar * mcp.bp + mcb.aboar;
  if (mcb.iaif == 2) {
    const real8 ri2 = mcb.rioar * mcb.rioar;
    mcb.f1aif = phys_const::kTwoPi * mcb.koar * mcb.boar / mcb.visoar;
    mcb.ftdaif = mcb.koar / (storage * mcb.visoar * ri2);
    mcb.f2aif = 1 / (storage * phys_const::kTwoPi * ri2 * mcb.boar);
  }
  const real8 scale = mcb.iaif == kPotAquifer ? storage * mcb.voar : mcb.angoar;

  // No face share reached any cell, or every factor is 0: no cell takes part
  // in the exchange rather than every one taking 0/0.
  const bool shared = sum != 0;
  if (n > 0 && !shared) write(s.io[Unit::Clog], kFmtNoWeight);
  const bool factors = mg2.uvaifc.allocated();
  for (int4 l = 1; l <= n; ++l) {
    const int4 m = mbcw(l);
    mcb.maifc(l) = m;
    const real8 share = shared ? weight(l) / sum : 0;
    if (factors && m <= mg2.uvaifc.ubound()) mg2.uvaifc(m) = share;
    mcb.vaifc(l) = scale * share;
  }

  release_or_stop("Array deallocation failed, number 7", mg2.uvka, weight);
}

}  // namespace vorax
