// init1: the grid counts, the unit labels and conversion factors, and the arrays the grid sizes.
#include <cstdint>
#include <limits>

#include "simulator/init/init.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// A product of counts, or 0 when it does not fit a 32-bit count: no array is
// ever sized from a wrapped count (error1 reports the grid).
int4 fitting_count(std::int64_t n) {
  return n >= std::numeric_limits<int4>::min() && n <= std::numeric_limits<int4>::max() ? static_cast<int4>(n)
                                                                                        : 0;
}

struct TimeUnit {
  const char* unittm;
  const char* utulbl;
  real8 cnvtm;  // seconds per unit
};

// Codes 1 or less are seconds; 5 and above 6 have no unit (nullptr).
const TimeUnit* time_unit(int4 tmunit) {
  static constexpr TimeUnit kSeconds{"s  ", "seconds ", 1};
  static constexpr TimeUnit kMinutes{"min", "minutes ", 60};
  static constexpr TimeUnit kHours{"h  ", "hours   ", 3600};
  static constexpr TimeUnit kDays{"d  ", "days    ", 86400};
  static constexpr TimeUnit kYears{"yr ", "years   ", 31558150};
  if (tmunit <= 1) return &kSeconds;
  switch (tmunit) {
    case 2: return &kMinutes;
    case 3: return &kHours;
    case 4: return &kDays;
    case 6: return &kYears;
    default: return nullptr;
  }
}

// U.S. customary fluid conductance: this many times the velocity factor.
constexpr real8 kCnvcnUs = 4633.056;
// Temperature scale F to C as it has always been stored (not 5/9).
constexpr real8 kCnvt1Us = 0.5555556;

}  // namespace

void init1(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcch = s.mcch;
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;

  if (mcc.cylind) mcg.ny = 1;
  mcg.nxy = fitting_count(std::int64_t{mcg.nx} * mcg.ny);
  mcg.nxyz = fitting_count(std::int64_t{mcg.nxy} * mcg.nz);
  mcg.nxyzh = static_cast<int4>((std::int64_t{mcg.nxyz} + mcg.nxyz % 2) / 2);

  allocate_new_run(s, ArrayGroup::Print);

  // A code without a unit keeps the labels as they were; its factors are those
  // of seconds so that nothing divides by zero before error1 stops the run.
  if (const TimeUnit* tu = time_unit(mcc.tmunit)) {
    mcch.unittm = tu->unittm;
    mcch.utulbl = tu->utulbl;
    mcp.cnvtm = tu->cnvtm;
  } else {
    mcp.cnvtm = 1;
  }
  mcp.cnvtmi = 1 / mcp.cnvtm;

  if (mcc.eeunit) {
    mcch.unitm = "lb";
    mcch.unitl = "ft";
    mcch.unitt = "F";
    mcch.unith = "BTU";
    mcch.unithf = "BTU/d";
    mcch.unitp = "psi";
    mcch.unitep = "ft-lbf/lbm";
    mcch.unitvs = "cp";
    mcp.cnvl = 0.3048;
    mcp.cnvm = 0.4535924;
    mcp.cnvp = 6894.757;
    mcp.cnvvs = 0.001;
    mcp.cnvhe = 1055.056;
    mcp.cnvme = 0.09290304;
    mcp.cnvt1 = kCnvt1Us;
    mcp.cnvt2 = 32;
    mcp.cnvthc = 1.7307347696777011;
    mcp.cnvhtc = 5.678263680044951;
    mcp.cnvhf = 3.154591185725581;
  } else {
    mcch.unitm = "kg";
    mcch.unitl = "m";
    mcch.unitt = "C";
    mcch.unith = "J";
    mcch.unithf = "W";
    mcch.unitp = "Pa";
    mcch.unitep = "J/kg";
    mcch.unitvs = "Pa-s";
    mcp.cnvl = 1;
    mcp.cnvm = 1;
    mcp.cnvp = 1;
    mcp.cnvvs = 1;
    mcp.cnvhe = 1;
    mcp.cnvme = 1;
    mcp.cnvt1 = 1;
    mcp.cnvt2 = 0;
    mcp.cnvthc = 1;
    mcp.cnvhtc = 1;
    mcp.cnvhf = 1;
  }

  mcp.cnvl2 = mcp.cnvl * mcp.cnvl;
  mcp.cnvl3 = mcp.cnvl * mcp.cnvl2;
  mcp.cnvd = mcp.cnvm / mcp.cnvl3;
  mcp.cnvvf = mcp.cnvl3 / mcp.cnvtm;
  mcp.cnvff = mcp.cnvvf / mcp.cnvl2;
  mcp.cnvmf = mcp.cnvm / (mcp.cnvtm * mcp.cnvl2);
  mcp.cnvsf = mcp.cnvmf;
  mcp.cnvdf = mcp.cnvl2 / mcp.cnvtm;
  mcp.cnvvl = mcp.cnvl / mcp.cnvtm;
  mcp.cnvcn = mcc.eeunit ? kCnvcnUs * mcp.cnvvl : mcp.cnvvl;
  mcp.cnvhc = mcp.cnvhe / (mcp.cnvm * mcp.cnvt1);

  mcp.cnvli = 1 / mcp.cnvl;
  mcp.cnvmi = 1 / mcp.cnvm;
  mcp.cnvpi = 1 / mcp.cnvp;
  mcp.cnvvsi = 1 / mcp.cnvvs;
  mcp.cnvcni = 1 / mcp.cnvcn;
  mcp.cnvhei = 1 / mcp.cnvhe;
  mcp.cnvmei = 1 / mcp.cnvme;
  mcp.cnvt1i = 1 / mcp.cnvt1;
  mcp.cnvt2i = mcc.eeunit ? 32 : 0;
  mcp.cnvthci = 1 / mcp.cnvthc;
  mcp.cnvhtci = 1 / mcp.cnvhtc;
  mcp.cnvhfi = 1 / mcp.cnvhf;
  mcp.cnvl2i = 1 / mcp.cnvl2;
  mcp.cnvl3i = 1 / mcp.cnvl3;
  mcp.cnvdi = 1 / mcp.cnvd;
  mcp.cnvvfi = 1 / mcp.cnvvf;
  mcp.cnvffi = 1 / mcp.cnvff;
  mcp.cnvsfi = 1 / mcp.cnvsf;
  mcp.cnvdfi = 1 / mcp.cnvdf;
  mcp.cnvhci = 1 / mcp.cnvhc;
  mcp.cnvvli = 1 / mcp.cnvvl;
  // Output factor of mass flow rates (kg/s to mass per user time unit), not of fluxes.
  mcp.cnvmfi = mcp.cnvtm / mcp.cnvm;

  if (!mcc.solute) mcc.scalmf = false;

  allocate_new_run(s, ArrayGroup::State);
}

}  // namespace vorax
