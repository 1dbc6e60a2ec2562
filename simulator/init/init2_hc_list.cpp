// init2_hc_list: the heat-conduction cells, their coefficients and the outer grid they share.
#include <cmath>
#include <cstdint>

#include "common/format/format.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr int kHeatConduction = 4;  // digit of a heat position

const Format kFmtCoincident{
    "(TR10,'INIT2 - Heat-conduction grid nodes ',I3,' and ',I3,' coincide at',1PE14.6,' m from the boundary')"};

// Nodes i and j of the outer grid at the same distance leave a second
// difference without a spacing to divide by.
bool apart(Sim& s, const Array1<real8>& z, int4 i, int4 j) {
  if (z(i) != z(j)) return true;
  write(s.io[Unit::Clog], kFmtCoincident, i, j, z(i));
  flag_input_error(s.mcc, kFlagHeatConductionNodes);
  return false;
}

}  // namespace

// Every heat-conduction cell shares one one-dimensional grid outside the
// region; only the conduction coefficient and the diffusivity differ per cell.
void init2_hc_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw) {
  auto& mcb = s.mcb;
  const auto& mg2 = s.mg2;
  const auto& ibc = mcb.ibc;
  const int4 nxyz = s.mcg.nxyz;
  const int4 nhcn = mcb.nhcn;

  Array1<real8> kar, dth;
  AllocationGroup{"init2, number 14"}(kar, nxyz)(dth, nxyz);

  int4 n = 0;
  for (int4 m = 1; m <= nxyz; ++m) {
    if (ibc(m) == -1) continue;
    real8 area = 0;
    bool conduction = false;
    const real8 face[3] = {w.arxbc(m), w.arybc(m), w.arzbc(m)};
    for (int p = 4; p <= 6; ++p) {
      if (bc_digit(ibc(m), p) != kHeatConduction) continue;
      conduction = true;
      area += std::abs(face[p - 4]);
    }
    if (!conduction) continue;
    ++n;
    mbcw(n) = m;
    kar(n) = area * entry_or_zero(mg2.ukhcbc, m);
    dth(n) = entry_or_zero(mg2.udthhc, m);
  }
  mcb.nhcbc = n;

  allocate_new_run(s, ArrayGroup::HeatConduction);

  // Second difference on an uneven spacing; rows 1 and nhcn stay 0.
  const auto& z = mcb.zhcbc;
  if (z.allocated() && z.lbound() <= 1 && z.ubound() >= nhcn) {
    for (int4 j = 1; j < nhcn; ++j) apart(s, z, j, j + 1);
    for (int4 j = 2; j < nhcn; ++j) {
      if (z(j) == z(j - 1) || z(j + 1) == z(j) || !apart(s, z, j - 1, j + 1)) continue;
      mcb.a1hc(j) = 2 / ((z(j) - z(j - 1)) * (z(j + 1) - z(j - 1)));
      mcb.a3hc(j) = 2 / ((z(j + 1) - z(j)) * (z(j + 1) - z(j - 1)));
      mcb.a2hc(j) = mcb.a1hc(j) + mcb.a3hc(j);
    }
  }
  for (int4 l = 1; l <= n; ++l) {
    mcb.mhcbc(l) = mbcw(l);
    mcb.karhc(l) = kar(l);
    mcb.dthhc(l) = dth(l);
  }

  release_or_stop("Array deallocation failed, number 8", kar, dth);
}

}  // namespace vorax
