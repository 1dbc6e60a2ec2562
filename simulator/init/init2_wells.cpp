// init2_wells: the wells' locations, completion factors and well indices from the zones they cross.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "simulator/init/init2.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/errors.h"
#include "simulator/model/phys_const.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/model/well_faults.h"

namespace vorax {

namespace {

const Format kFmtDegenerateWell{"(TR10,'INIT2 - Well ',I5,': ',A,'; its well index is set to zero')"};

constexpr std::string_view kBoreWithoutExtent = "bore diameter zero or less";
constexpr std::string_view kCellWithoutArea = "bottom completion cell without horizontal area";

template <class T>
bool holds(const Array1<T>& a, int4 n) {
  return a.allocated() && a.lbound() <= 1 && a.ubound() >= n;
}

// First zone in zone order whose node box holds (i, j, k); 0 when none does.
int4 zone_of(const Mcg& mcg, int4 i, int4 j, int4 k) {
  for (int4 iz = 1; iz <= mcg.npmz; ++iz) {
    ZoneBox b;
    if (!zone_box(mcg, iz, b)) break;
    if (b.i1 <= i && i <= b.i2 && b.j1 <= j && j <= b.j2 && b.k1 <= k && k <= b.k2) return iz;
  }
  return 0;
}

// Only the flag: the checks after initialisation make it an input error
// once they have run, so that it hides none of the faults they find.
void degenerate(Sim& s, int4 l, std::string_view why) {
  write(s.io[Unit::Clog], kFmtDegenerateWell, l, why);
  flag_check(s.mcc, kFlagDegenerateWell);
}

}  // namespace

void init2_wells(Sim& s, Init2Work& w) {
  auto& mcw = s.mcw;
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const auto& mcp = s.mcp;
  const auto& ibc = s.mcb.ibc;
  auto& wcf = s.mg2.wcf;
  const int4 nwel = mcw.nwel, nx = mcg.nx, ny = mcg.ny, nz = mcg.nz;
  const int4 layers = nz * nwel;
  const bool cartesian = !s.mcc.cylind;

  allocate_new_run(s, ArrayGroup::WellFlows);

  // A group 2 that ended early leaves the well list unread; nothing to place.
  for (const Array1<real8>* a : {&mcw.xw, &mcw.yw, &mcw.zwb, &mcw.zwt, &mcw.wbod})
    if (!holds(*a, nwel)) return;
  if (!holds(mcw.wqmeth, nwel) || !holds(mcw.lcbw, nwel) || !holds(mcw.lctw, nwel) || !holds(wcf, layers)) return;
  if (!holds(mcn.x, nx) || !holds(mcn.y, ny) || !holds(mcn.z, nz)) return;

  for (int4 l = 1; l <= nwel; ++l) {
    bool failed = false;
    mcw.iw(l) = 1;
    mcw.jw(l) = 1;
    if (cartesian) {
      mcw.iw(l) = nintrp(mcw.xw(l), nx, mcn.x.flat(), failed);
      mcw.jw(l) = nintrp(mcw.yw(l), ny, mcn.y.flat(), failed);
    }
    incidx(mcw.zwb(l), mcw.zwt(l), nz, mcn.z.flat(), mcw.lcbw(l), mcw.lctw(l), failed);
    if (failed) {
      flag_input_error(s.mcc, kFlagWellLocation);
      continue;
    }
    if (mcw.wqmeth(l) <= 0) continue;

    const int4 iw = mcw.iw(l), jw = mcw.jw(l), lcbw = mcw.lcbw(l), lctw = mcw.lctw(l);
    const int4 base = (l - 1) * nz;
    auto cf = [&](int4 k) -> real8& { return wcf(base + k); };

    // Completion factors of the screened element layers, weighted by the
    // permeability of the zone that holds them.
    for (int4 k = std::max<int4>(lcbw, 1); k <= std::min<int4>(lctw - 1, nz - 1); ++k) {
      const int4 iz = zone_of(mcg, iw, jw, k);
      if (iz == 0) continue;
      cf(k) *= cartesian ? std::sqrt(mcp.kxx(iz) * mcp.kyy(iz)) : mcp.kxx(iz);
    }

    // A well that the checks after initialisation reject (a screen of fewer
    // than two node layers, a method the well model lacks, inactive or
    // uncompleted cells) keeps index 0 and gets no message here: theirs say
    // what is wrong. The rest has 1 <= lcbw < lctw <= nz.
    if (!well_faults(s, l).empty()) continue;
    const int4 m = mcg.cellno(iw, jw, lcbw);
    bool usable = true;
    real8 gfac = 1;
    mcw.wfrac(l) = 1;
    if (cartesian) {
      real8 a = std::abs(w.arzbc(m));
      // Half of the well lies outside the region in x, in y, or both.
      if (iw == 1 || iw == nx || ibc(m - 1) == -1 || ibc(m + 1) == -1) {
        mcw.wfrac(l) *= 0.5;
        a *= 2;
      }
      if (jw == 1 || jw == ny || ibc(m - nx) == -1 || ibc(m + nx) == -1) {
        mcw.wfrac(l) *= 0.5;
        a *= 2;
      }
      const real8 d = mcw.wbod(l);
      if (!(d > 0)) {
        degenerate(s, l, kBoreWithoutExtent);
        usable = false;
      } else if (!(a > 0)) {
        degenerate(s, l, kCellWithoutArea);
        usable = false;
      } else {
        // Squared ratio of the cell's equivalent radius to the bore radius.
        const real8 r = 4 * a / (phys_const::kPi * d * d);
        if (r <= 1) flag_check(s.mcc, kFlagWellRadius);
        // At r = 1 the radial factor has no finite value.
        if (r == 1)
          usable = false;
        else
          gfac = phys_const::kTwoPi * mcw.wfrac(l) * (r - 1) / (0.5 * (1 - r + r * std::log(r)));
      }
    }

    // Half of G wcf dz of each screened element layer goes to each of its two
    // node layers.
    if (!usable) continue;
    const auto& z = mcn.z;
    auto& wi = mcw.wi;
    wi(base + lcbw) = 0.5 * gfac * cf(lcbw) * (z(lcbw + 1) - z(lcbw));
    wi(base + lctw) = 0.5 * gfac * cf(lctw - 1) * (z(lctw) - z(lctw - 1));
    for (int4 k = lcbw + 1; k <= lctw - 1; ++k)
      wi(base + k) = 0.5 * gfac * ((z(k) - z(k - 1)) * cf(k - 1) + (z(k + 1) - z(k)) * cf(k));
  }
}

}  // namespace vorax
