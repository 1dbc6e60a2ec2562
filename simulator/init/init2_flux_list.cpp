// init2_flux_list: the specified-flux cells and their face areas, top-entering cells last.
#include "common/grid/grid.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

// Cells whose flow flux enters through the top of the saturated region go to
// the back of the work lists, so that they end up last in the list, where
// the equations apply them at the free surface of their column.
void init2_flux_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw) {
  auto& mcb = s.mcb;
  auto& mcg = s.mcg;
  const auto& ibc = mcb.ibc;
  const int4 nxyz = mcg.nxyz;

  Array1<real8> ax, ay, az;
  AllocationGroup{"init2, number 6"}(ax, nxyz)(ay, nxyz)(az, nxyz);

  int4 front = 0, back = 0;
  for (int4 m = 1; m <= nxyz; ++m) {
    if (ibc(m) == -1) continue;
    real8 area[3] = {0, 0, 0};
    bool flux = false, top = false;
    for (int p = 1; p <= 9; ++p) {
      const int d = bc_digit(ibc(m), p);
      if (d != 2 && d != 5) continue;
      flux = true;
      switch ((p - 1) % 3) {
        case 0: area[0] = w.arxbc(m); break;
        case 1: area[1] = w.arybc(m); break;
        default: area[2] = w.arzbc(m); break;
      }
      if (p == 3) top = true;
    }
    if (!flux) continue;
    int4 i, j, k;
    mtoijk(m, i, j, k, mcg.nx, mcg.ny);
    const bool free_surface = mcb.fresur && top && k == mcg.ktr(mcg.cellno(i, j, 1));
    const int4 place = free_surface ? nxyz - back++ : ++front;
    mbcw(place) = m;
    ax(place) = area[0];
    ay(place) = area[1];
    az(place) = area[2];
  }
  const int4 n = front + back;
  mcb.nfbc = n;
  mcb.lnz2 = front + 1;

  allocate_new_run(s, ArrayGroup::Fluxes);
  // Entry l of the free-surface part comes from place nxyz + lnz2 - l: both
  // parts ascend.
  for (int4 l = 1; l <= n; ++l) {
    const int4 place = l < mcb.lnz2 ? l : nxyz + mcb.lnz2 - l;
    mcb.mfbc(l) = mbcw(place);
    mcg.arxfbc(l) = ax(place);
    mcg.aryfbc(l) = ay(place);
    mcg.arzfbc(l) = az(place);
  }
  // A period that gives no inflow density must not leave the not-given marker
  // or garbage to be multiplied into a mass balance.
  mcb.denfbc.fill(s.mcp.den0);
  if (s.mg2.qfbcv.allocated()) s.mg2.qfbcv.fill(0);

  release_or_stop("Array deallocation failed, number 3", ax, ay, az);
}

}  // namespace vorax
