// init2_et_list: the evapotranspiration cells with their depths, land-surface elevations and areas.
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
constexpr int kEvapotranspiration = 7;  // digit of the flow z position
}  // namespace

// The list keeps the cell the code names; the equations move each entry to
// the free-surface cell of its column.
void init2_et_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw) {
  auto& mcb = s.mcb;
  auto& mcg = s.mcg;
  const auto& mg2 = s.mg2;
  const auto& ibc = mcb.ibc;
  const int4 nxyz = mcg.nxyz;

  Array1<real8> depth, elev, area;
  AllocationGroup{"init2, number 10"}(depth, nxyz)(elev, nxyz)(area, nxyz);

  int4 n = 0;
  for (int4 m = 1; m <= nxyz; ++m) {
    if (ibc(m) == -1 || bc_digit(ibc(m), 3) != kEvapotranspiration) continue;
    ++n;
    mbcw(n) = m;
    depth(n) = entry_or_zero(mg2.ubetb, m);
    elev(n) = entry_or_zero(mg2.ulsetb, m);
    area(n) = w.arzbc(m);
  }
  mcb.netbc = n;

  allocate_new_run(s, ArrayGroup::Evapotranspiration);
  for (int4 l = 1; l <= n; ++l) {
    mcb.metbc(l) = mbcw(l);
    mcb.betbc(l) = depth(l);
    mcb.zlsetb(l) = elev(l);
    mcg.arzetb(l) = area(l);
  }

  release_or_stop("Array deallocation failed, number 5", depth, elev, area);
}

}  // namespace vorax
