// error3: the checks of one period's installed data: given values, wells, step limits and reach.
#include <algorithm>
#include <cmath>
#include <limits>

#include "simulator/driver/driver.h"
#include "simulator/driver/read3.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/errors.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

constexpr int4 kDatumPressure = 20;
constexpr int4 kSurfacePressure = 40;

// A period's input array that the block did not read holds no value.
bool defined(const Array1<real8>& a, int4 m) { return a.allocated() && a(m) < machine_constants::kNotGiven; }
bool defined_flux(const Array1<real8>& a, int4 m) {
  return a.allocated() && std::abs(a(m)) < machine_constants::kNotGiven;
}

// One of positions first..first+2 holds the digit.
bool triplet_has(int4 code, int first, int d) {
  return bc_digit(code, first) == d || bc_digit(code, first + 1) == d || bc_digit(code, first + 2) == d;
}
bool flux_in(int4 code, int first) { return triplet_has(code, first, 2) || triplet_has(code, first, 5); }

bool specified_values_defined(const Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mg3 = s.mg3;
  for (int4 l = 1; l <= s.mcb.nsbc; ++l) {
    const int4 m = s.mcb.msbc(l);
    const int4 code = s.mcb.ibc(m);
    const bool t = mcc.heat && defined(mg3.utbc, m);
    const bool c = mcc.solute && defined(mg3.ucbc, m);
    if (bc_digit(code, 1) == 1 && (defined(mg3.pnp, m) || t || c)) return true;
    if (bc_digit(code, 4) == 1 && t) return true;
    if (bc_digit(code, 7) == 1 && c) return true;
  }
  return false;
}

void check_fluxes(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcb = s.mcb;
  const auto& mg3 = s.mg3;
  bool any = false;
  for (int4 l = 1; l <= mcb.nfbc; ++l) {
    const int4 m = mcb.mfbc(l);
    const int4 code = mcb.ibc(m);
    if ((flux_in(code, 1) && defined_flux(mg3.qffx, m)) ||
        (mcc.heat && flux_in(code, 4) && defined_flux(mg3.qhfx, m)) ||
        (mcc.solute && flux_in(code, 7) && defined_flux(mg3.qsfx, m)))
      any = true;
  }
  if (!any) flag_check(mcc, kFlagNoFlux);
  for (int4 l = 1; l <= mcb.nfbc; ++l) {
    const int4 code = mcb.ibc(mcb.mfbc(l));
    if (triplet_has(code, 1, 1) && s.mg2.qfbcv(l) != 0) flag_check(mcc, kFlagPressureWithFlux);
    if (mcc.heat && triplet_has(code, 4, 1) && mcb.qhfbc(l) != 0) flag_check(mcc, kFlagTemperatureWithHeatFlux);
    if (mcc.solute && triplet_has(code, 7, 1) && mcb.qsfbc(l) != 0) flag_check(mcc, kFlagMassFractionWithSoluteFlux);
  }
}

bool leakage_defined(const Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mg3 = s.mg3;
  for (int4 l = 1; l <= s.mcb.nlbc; ++l) {
    const int4 m = s.mcb.mlbc(l);
    if (defined(mg3.uphilb, m) || defined(mg3.udenlb, m) || defined(mg3.uvislb, m) ||
        (mcc.heat && defined(mg3.utbc, m)) || (mcc.solute && defined(mg3.ucbc, m)))
      return true;
  }
  return false;
}

bool evapotranspiration_defined(const Sim& s) {
  for (int4 l = 1; l <= s.mcb.netbc; ++l)
    if (defined_flux(s.mg3.uqetb, s.mcb.metbc(l))) return true;
  return false;
}

bool aquifer_influence_defined(const Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mg3 = s.mg3;
  for (int4 l = 1; l <= s.mcb.naifc; ++l) {
    const int4 m = s.mcb.maifc(l);
    if (defined(mg3.udenbc, m) || (mcc.heat && defined(mg3.utbc, m)) || (mcc.solute && defined(mg3.ucbc, m)))
      return true;
  }
  return false;
}

void check_wells(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcw = s.mcw;
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    const int4 wq = mcw.wqmeth(w);
    // A cylindrical grid has room for one well only, on its axis.
    if (mcc.cylind && w > 1 && wq != 0) flag_check(mcc, kFlagOffAxisWellFlow);
    if (mcw.pwsurs(w) != 0 && wq < kSurfacePressure) flag_check(mcc, kFlagWellHeadDataUnused);
    if ((wq == kDatumPressure || wq == kSurfacePressure) && std::abs(mcw.qwv(w)) > 0)
      flag_check(mcc, kFlagWellFlowDataUnused);
  }
}

// The period's longest step (the fixed one, or the automatic limit) must
// move the time at every point of the period, and the steps must reach the
// change time before the step number runs out; otherwise the run would go
// on for ever.
void check_step_reach(Sim& s, real8 step) {
  auto& mcc = s.mcc;
  const real8 t = s.mcv.time;
  const real8 tchg = mcc.timchg;
  if (!(step > 0) || !(tchg > t)) return;  // flags 84, 85 and 83
  const real8 far = std::max(std::abs(t), std::abs(tchg));
  if (far + step == far) {
    flag_check(mcc, kFlagStepBelowResolution);
    return;
  }
  const real8 steps_left = static_cast<real8>(std::numeric_limits<int4>::max()) - s.mcv.itime;
  if ((tchg - t) / step > steps_left) flag_check(mcc, kFlagStepCountReach);
}

// The checks of the data of the period just installed.
void check_period(Sim& s) {
  auto& mcc = s.mcc;
  if (mcc.rdspbc || mcc.rdstbc || mcc.rdscbc) {
    if (!specified_values_defined(s)) flag_check(mcc, kFlagNoSpecifiedValue);
  }
  if (mcc.rdflxq || mcc.rdflxh || mcc.rdflxs) check_fluxes(s);
  if (mcc.rdlbc && !leakage_defined(s)) flag_check(mcc, kFlagNoLeakage);
  if (mcc.rdetbc && !evapotranspiration_defined(s)) flag_check(mcc, kFlagNoEvapotranspiration);
  if (mcc.rdaif && !aquifer_influence_defined(s)) flag_check(mcc, kFlagNoAquiferInfluence);
  check_wells(s);
  if (s.mcv.time >= mcc.timchg) flag_check(mcc, kFlagChangeTimeNotAhead);
  if (mcc.dtimmn > mcc.dtimmx) flag_check(mcc, kFlagStepLimitsReversed);
  if (!mcc.autots && s.mcv.deltim <= 0) flag_check(mcc, kFlagFixedStepLength);
  check_step_reach(s, mcc.autots ? mcc.dtimmx : s.mcv.deltim);
}

}  // namespace

void error3(Sim& s) {
  auto& mcc = s.mcc;
  // What a block cut short did not read is neither installed nor checked.
  if (!period_cut_short(mcc)) check_period(s);
  for (int4 n = 1; n <= kNumFlags; ++n)
    if (mcc.ierr(n) && !warning_flag(n)) mcc.errexi = true;
  if (mcc.errexi) errprt(s, 1, kNumFlags);
}

}  // namespace vorax
