// init2_leakage_list: the leakage cells with their bed parameters, river cells last.
#include <cmath>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtBedThickness{"(TR10,'INIT2 - Bed thickness of leakage cell ',I10,' is zero or less:',1PE14.6)"};

bool leakage_digit(int d) { return d == 3 || d == 5; }

}  // namespace

// Cells crossed by river segments hold the sums over their segments; they
// take the means and go to the back of the work lists, so that the river
// part ends the list.
void init2_leakage_list(Sim& s, const Init2Work& w, Array1<int4>& mbcw) {
  auto& mcb = s.mcb;
  auto& mg2 = s.mg2;
  const auto& mcg = s.mcg;
  const auto& ibc = mcb.ibc;
  const int4 nxyz = mcg.nxyz;

  Array1<real8> wk, wb, wz;
  Array1<int4> wseg;
  AllocationGroup{"init2, number 8"}(wk, nxyz)(wb, nxyz)(wz, nxyz)(wseg, nxyz);

  int4 front = 0, back = 0;
  for (int4 m = 1; m <= nxyz; ++m) {
    const int4 code = ibc(m);
    if (code == -1) continue;
    const bool in_x = leakage_digit(bc_digit(code, 1));
    const bool in_y = leakage_digit(bc_digit(code, 2));
    const bool in_z = leakage_digit(bc_digit(code, 3));
    if (!in_x && !in_y && !in_z) continue;

    real8 area = 0;
    if (in_x) area += std::abs(w.arxbc(m));
    if (in_y) area += std::abs(w.arybc(m));
    if (in_z) area += std::abs(w.arzbc(m));
    const int4 segments = in_z ? entry_or_zero(mg2.unrseg, m) : 0;
    real8 perm = entry_or_zero(mg2.uklb, m);
    real8 thick = entry_or_zero(mg2.ubblb, m);
    real8 elev = entry_or_zero(mg2.uzelb, m);
    if (segments >= 1) {
      // A river cell carries the mean bed of its segments, also when it leaks
      // sideways as well: the layer elevation divided by a count means nothing.
      perm /= segments;
      thick /= segments;
      elev /= segments;
    } else if (in_x || in_y) {
      int4 i, j, k;
      mtoijk(m, i, j, k, mcg.nx, mcg.ny);
      elev = s.mcn.z(k);
    }
    real8 factor = 0;
    if (thick > 0) {
      factor = area * perm / thick;
    } else {
      write(s.io[Unit::Clog], kFmtBedThickness, m, thick);
      flag_input_error(s.mcc, kFlagBedThickness);
    }

    const bool river = segments >= 1;
    const int4 place = river ? nxyz - back++ : ++front;
    mbcw(place) = m;
    wseg(place) = river ? segments : 1;
    wk(place) = factor;
    wb(place) = thick;
    wz(place) = elev;
  }
  const int4 n = front + back;
  mcb.nlbc = n;
  mcb.lnz3 = front + 1;

  allocate_new_run(s, ArrayGroup::Leakages);
  for (int4 l = 1; l <= n; ++l) {
    const int4 place = l < mcb.lnz3 ? l : nxyz + mcb.lnz3 - l;
    mcb.mlbc(l) = mbcw(place);
    mcb.nlseg(l) = wseg(place);
    mcb.klbc(l) = wk(place);
    mcb.bblbc(l) = wb(place);
    mcb.zelbc(l) = wz(place);
  }

  release_or_stop("Array deallocation failed, number 4", mg2.unrseg, wk, wb, wz, mg2.uklb, mg2.ubblb, mg2.uzelb, wseg);
}

}  // namespace vorax
