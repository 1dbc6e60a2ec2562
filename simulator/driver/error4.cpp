// error4: the checks after initialisation (wells, water table, zones) and the printed index array.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/print/prntar.h"
#include "simulator/driver/driver.h"
#include "simulator/model/allocation.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr int4 kIndexFormat = 10;  // whole numbers
constexpr int4 kAllPlanes = 0;
constexpr int4 kArealLayers = 12;
constexpr int4 kVerticalSlices = 13;

const Format kFmtZoneCoverage{"(/,TR10,'** Active Cell Not In Defined Zone;',' Cell I,J,K:M -',4I5)"};
const Format kFmtIndexArrayHeading{"(/,TR40,'Boundary Condition Index Array')"};

constexpr const char* kAllocationGroup = "error4";
constexpr const char* kDeallocationFailed = "Array deallocation failed";

// Whether a flag makes the run stop: every set flag but the warnings. A
// well that initialisation gave no index (kFlagDegenerateWell) stops it only once the checks
// here have run, so that it hides none of their faults.
bool fault_flagged(const Mcc& mcc, bool checks_done) {
  for (int4 n = 1; n <= kNumFlags; ++n)
    if (mcc.ierr(n) && !warning_flag(n) && (checks_done || n != kFlagDegenerateWell)) return true;
  return false;
}

void raise_input_error_if_flagged(Mcc& mcc, bool checks_done) {
  if (fault_flagged(mcc, checks_done)) mcc.errexi = true;
}

void check_water_table(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& z = s.mcn.z;
  const auto& hwt = s.mg2.hwt;
  if (mcg.nz < 2 || !z.allocated() || z.ubound() < mcg.nz || !hwt.allocated()) return;
  const real8 top = z(mcg.nz) + 0.5 * (z(mcg.nz) - z(mcg.nz - 1));
  const int4 last = std::min<int4>(mcg.nxyz, hwt.ubound());
  for (int4 m = (mcg.nz - 1) * mcg.nxy + 1; m <= last; ++m)
    if (hwt(m) > top) flag_check(s.mcc, kFlagWaterTable);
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
    if (i2 <= i1 || k1 >= k2 || (!mcc.cylind && j1 >= j2)) flag_check(mcc, kFlagZoneOrder);
    if (mcc.cylind && (j1 > 1 || j2 > 1)) flag_check(mcc, kFlagCylindricalZone);
    if (i2 > nx || j2 > ny || k2 > mcg.nz) flag_check(mcc, kFlagZoneOutside);
    for (int4 k = b.k1; k <= b.k2; ++k)
      for (int4 j = b.j1; j <= b.j2; ++j)
        for (int4 i = b.i1; i <= b.i2; ++i) marked(mcg.cellno(i, j, k)) = true;
  }
  const int4 coded = ibc.allocated() ? std::min<int4>(nxyz, ibc.ubound()) : 0;
  for (int4 m = 1; m <= coded; ++m) {
    if (marked(m) == (ibc(m) != -1)) continue;
    flag_check(mcc, kFlagZoneCoverage);
    int4 i, j, k;
    mtoijk(m, i, j, k, nx, ny);
    write(s.io.out(Unit::Clog), kFmtZoneCoverage, i, j, k, m);
  }
  release_or_stop(kDeallocationFailed, marked);
}

// The orientation of the run's listings. A run whose input failed skips
// initialisation, which turns cylindrical grids to vertical slices, and a
// group 2 that ended early read none: areal layers then.
int4 index_array_orientation(const Sim& s) {
  if (s.mcc.cylind) return kVerticalSlices;
  const std::int64_t o = std::abs(std::int64_t{s.mcc.orenpr}) % 10;  // the most negative code too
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
  raise_input_error_if_flagged(mcc, false);
  if (!mcc.errexi) {
    check_zones(s);
    raise_input_error_if_flagged(mcc, false);
  }
  if (!mcc.errexi) {
    for (int4 w = 1; w <= s.mcw.nwel; ++w)
      for (int4 n : well_faults(s, w)) flag_check(mcc, n);
    if (s.mcb.naifc > 0 && s.mcb.iaif == 0) flag_check(mcc, kFlagAquiferFunction);
  }
  raise_input_error_if_flagged(mcc, true);
  print_index_array(s);
}

}  // namespace vorax
