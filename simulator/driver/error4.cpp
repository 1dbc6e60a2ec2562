#include <algorithm>
#include <cstdlib>
#include <cstdint>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "simulator/driver/allocation.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/errors.h"
#include "simulator/driver/sim.h"
#include "simulator/driver/unit.h"
#include "simulator/init/init2.h"
#include "simulator/output/output.h"

namespace vorax {

namespace {

// Faults of the water table, the zones and the wells.
constexpr int4 kFlagWaterTable = 45;
constexpr int4 kFlagWellColumn = 51;
constexpr int4 kFlagWellScreen = 52;
constexpr int4 kFlagWellMethod = 53;
constexpr int4 kFlagBottomCompletion = 54;
constexpr int4 kFlagNoActiveCompletion = 55;
constexpr int4 kFlagEndCompletionFactor = 56;
constexpr int4 kFlagNegativeFactor = 61;
constexpr int4 kFlagNoPositiveFactor = 62;
constexpr int4 kFlagZoneCoverage = 63;
constexpr int4 kFlagZoneOrder = 64;
constexpr int4 kFlagCylindricalZone = 65;
constexpr int4 kFlagZoneOutside = 66;
constexpr int4 kFlagAquiferFunction = 34;

constexpr int4 kLargestMethod = 50;
constexpr int4 kIndexFormat = 10;  // whole numbers
constexpr int4 kAllPlanes = 0;
constexpr int4 kArealLayers = 12;
constexpr int4 kVerticalSlices = 13;

const Format kFmtZoneCoverage{"(/,TR10,'** Active Cell Not In Defined Zone;',' Cell I,J,K:M -',4I5)"};
const Format kFmtIndexArrayHeading{"(/,TR40,'Boundary Condition Index Array')"};

constexpr const char* kAllocationGroup = "error4";
constexpr const char* kDeallocationFailed = "Array deallocation failed";

// Any flag that makes the run stop: every set flag but the warnings.
bool fault_flagged(const Mcc& mcc) {
  for (int4 n = 1; n <= kNumFlags; ++n)
    if (mcc.ierr(n) && !warning_flag(n)) return true;
  return false;
}

void raise_input_error_if_flagged(Mcc& mcc) {
  if (fault_flagged(mcc)) mcc.errexi = true;
}

void check_water_table(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& z = s.mcn.z;
  const auto& hwt = s.mg2.hwt;
  if (mcg.nz < 2 || !z.allocated() || z.ubound() < mcg.nz || !hwt.allocated()) return;
  const real8 top = z(mcg.nz) + 0.5 * (z(mcg.nz) - z(mcg.nz - 1));
  const int4 last = std::min<int4>(mcg.nxyz, hwt.ubound());
  for (int4 m = (mcg.nz - 1) * mcg.nxy + 1; m <= last; ++m)
    if (hwt(m) > top) s.mcc.ierr(kFlagWaterTable) = true;
}

// Zones against the codes: a node inside some zone must be active and one
// outside every zone inactive. Only nodes of the grid are marked, whatever
// indices a faulty zone holds.
void check_zones(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  const auto& ibc = s.mcb.ibc;
  const int4 nx = mcg.nx, ny = mcg.ny, nxyz = mcg.nxyz;
  Array1<bool> marked;
  AllocationGroup{kAllocationGroup}(marked, nxyz, false);
  for (int4 iz = 1; iz <= mcg.npmz; ++iz) {
    ZoneBox b;
    if (!zone_box(mcg, iz, b)) break;
    const int4 i1 = mcg.i1z(iz), i2 = mcg.i2z(iz), j1 = mcg.j1z(iz), j2 = mcg.j2z(iz), k1 = mcg.k1z(iz),
               k2 = mcg.k2z(iz);
    if (i2 <= i1 || k1 >= k2 || (!mcc.cylind && j1 >= j2)) mcc.ierr(kFlagZoneOrder) = true;
    if (mcc.cylind && (j1 > 1 || j2 > 1)) mcc.ierr(kFlagCylindricalZone) = true;
    if (i2 > nx || j2 > ny || k2 > mcg.nz) mcc.ierr(kFlagZoneOutside) = true;
    for (int4 k = b.k1; k <= b.k2; ++k)
      for (int4 j = b.j1; j <= b.j2; ++j)
        for (int4 i = b.i1; i <= b.i2; ++i) marked(mcg.cellno(i, j, k)) = true;
  }
  const int4 coded = ibc.allocated() ? std::min<int4>(nxyz, ibc.ubound()) : 0;
  for (int4 m = 1; m <= coded; ++m) {
    if (marked(m) == (ibc(m) != -1)) continue;
    mcc.ierr(kFlagZoneCoverage) = true;
    int4 i, j, k;
    mtoijk(m, i, j, k, nx, ny);
    write(s.io.out(Unit::Clog), kFmtZoneCoverage, i, j, k, m);
  }
  release_or_stop(kDeallocationFailed, marked);
}

// The methods the well model has: inactive, specified rate (shared by
// mobility, with a mass-fraction limit), datum pressure, rate limited by the
// datum pressure, well-head pressure, rate limited by the well-head pressure.
bool defined_method(int4 q) {
  for (int4 m : {0, 10, 11, 12, 13, 20, 30, 40, 50})
    if (q == m) return true;
  return false;
}

// The well's column, screen, method and completion factors. A check whose
// cells or factors lie outside the grid or the well's layers reads nothing.
void check_well(Sim& s, int4 w) {
  auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  const auto& mcw = s.mcw;
  const auto& ibc = s.mcb.ibc;
  const int4 nx = mcg.nx, ny = mcg.ny, nz = mcg.nz;
  auto entry = [w](const Array1<int4>& a) { return a.allocated() && w <= a.ubound() ? a(w) : 0; };
  const int4 iw = entry(mcw.iw), jw = entry(mcw.jw), lcbw = entry(mcw.lcbw), lctw = entry(mcw.lctw);
  const int4 q = entry(mcw.wqmeth);

  const bool column_inside = iw >= 1 && iw <= nx && (mcc.cylind || (jw >= 1 && jw <= ny));
  if (!column_inside) mcc.ierr(kFlagWellColumn) = true;
  if (lcbw < 1 || lctw > nz || lctw <= lcbw) mcc.ierr(kFlagWellScreen) = true;
  if (q < 0 || q > kLargestMethod || !defined_method(q)) mcc.ierr(kFlagWellMethod) = true;

  const int4 j = mcc.cylind ? 1 : jw;
  const bool codes = ibc.allocated() && ibc.ubound() >= mcg.nxyz && iw >= 1 && iw <= nx && j >= 1 && j <= ny;
  if (codes) {
    if (lcbw >= 1 && lcbw <= nz && ibc(mcg.cellno(iw, j, lcbw)) == -1) mcc.ierr(kFlagBottomCompletion) = true;
    bool any_active = false;
    for (int4 k = std::max<int4>(lcbw, 1); k <= std::min<int4>(lctw, nz); ++k)
      if (ibc(mcg.cellno(iw, j, k)) != -1) any_active = true;
    if (!any_active) mcc.ierr(kFlagNoActiveCompletion) = true;
  }

  if (q <= 0) return;
  const auto& wcf = s.mg2.wcf;
  const std::int64_t base = std::int64_t{w - 1} * nz;
  auto factor_exists = [&](int4 k) {
    return k >= 1 && k <= nz - 1 && wcf.allocated() && base + k >= wcf.lbound() && base + k <= wcf.ubound();
  };
  auto factor = [&](int4 k) { return wcf(static_cast<int4>(base + k)); };
  if ((factor_exists(lcbw) && factor(lcbw) <= 0) || (factor_exists(lctw - 1) && factor(lctw - 1) <= 0))
    mcc.ierr(kFlagEndCompletionFactor) = true;
  bool any_negative = false, any_positive = false;
  for (int4 k = 1; k <= nz - 1; ++k) {
    if (!factor_exists(k)) continue;
    any_negative = any_negative || factor(k) < 0;
    any_positive = any_positive || factor(k) > 0;
  }
  if (any_negative) mcc.ierr(kFlagNegativeFactor) = true;
  if (!any_positive) mcc.ierr(kFlagNoPositiveFactor) = true;
}

// The orientation of the run's listings. A run whose input failed skips
// initialisation, which turns cylindrical grids to vertical slices, and a
// group 2 that ended early read none: areal layers then.
int4 index_array_orientation(const Sim& s) {
  if (s.mcc.cylind) return kVerticalSlices;
  const int4 o = std::abs(s.mcc.orenpr) % 10;
  return o == kArealLayers % 10 || o == kVerticalSlices % 10 ? s.mcc.orenpr : kArealLayers;
}

// Every node's code, plane by plane, in the calculation log: the codes as
// the readers left them, also in a run whose input has failed. Group 1
// counts that leave no grid leave nothing to print.
void print_index_array(Sim& s) {
  auto& lprnt1 = s.mcc.lprnt1;
  auto& aprnt1 = s.mct.aprnt1;
  const auto& ibc = s.mcb.ibc;
  const int4 nxyz = s.mcg.nxyz;
  if (s.mcg.nx < 1 || s.mcg.ny < 1 || s.mcg.nz < 1 || nxyz < 1) return;
  if (!lprnt1.allocated() || !aprnt1.allocated() || !ibc.allocated()) return;
  if (lprnt1.ubound() < nxyz || aprnt1.ubound() < nxyz || ibc.ubound() < nxyz) return;
  for (int4 m = 1; m <= nxyz; ++m) {
    lprnt1(m) = 1;
    aprnt1(m) = ibc(m);
  }
  auto& log = s.io.out(Unit::Clog);
  write(log, kFmtIndexArrayHeading);
  prntar(kPrintNodes, aprnt1, lprnt1, log, 1.0, kIndexFormat, kAllPlanes,
         PrintGrid{s.mcg.nx, s.mcg.ny, s.mcg.nz, index_array_orientation(s)});
}

}  // namespace

void error4(Sim& s) {
  auto& mcc = s.mcc;
  if (mcc.ichwt) check_water_table(s);
  raise_input_error_if_flagged(mcc);
  if (!mcc.errexi) {
    check_zones(s);
    raise_input_error_if_flagged(mcc);
  }
  if (!mcc.errexi) {
    for (int4 w = 1; w <= s.mcw.nwel; ++w) check_well(s, w);
    if (s.mcb.naifc > 0 && s.mcb.iaif == 0) mcc.ierr(kFlagAquiferFunction) = true;
    raise_input_error_if_flagged(mcc);
  }
  print_index_array(s);
}

}  // namespace vorax
