// well_faults: what error4 finds wrong with one well: column, screen, method, cells, factors.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/well_faults.h"

namespace vorax {

namespace {

constexpr int4 kLargestMethod = 50;

// The methods the well model has: inactive, specified rate (shared by
// mobility, with a mass-fraction limit), datum pressure, rate limited by the
// datum pressure, well-head pressure, rate limited by the well-head pressure.
bool defined_method(int4 q) {
  for (int4 m : {0, 10, 11, 12, 13, 20, 30, 40, 50})
    if (q == m) return true;
  return false;
}

}  // namespace

// A check whose cells or factors lie outside the grid or the well's layers
// reads nothing.
std::vector<int4> well_faults(const Sim& s, int4 w) {
  const auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  const auto& mcw = s.mcw;
  const auto& ibc = s.mcb.ibc;
  const int4 nx = mcg.nx, ny = mcg.ny, nz = mcg.nz;
  std::vector<int4> faults;
  auto entry = [w](const Array1<int4>& a) { return a.allocated() && w <= a.ubound() ? a(w) : 0; };
  const int4 iw = entry(mcw.iw), jw = entry(mcw.jw), lcbw = entry(mcw.lcbw), lctw = entry(mcw.lctw);
  const int4 q = entry(mcw.wqmeth);

  const bool column_inside = iw >= 1 && iw <= nx && (mcc.cylind || (jw >= 1 && jw <= ny));
  if (!column_inside) faults.push_back(kFlagWellColumn);
  if (lcbw < 1 || lctw > nz || lctw <= lcbw) faults.push_back(kFlagWellScreen);
  if (q < 0 || q > kLargestMethod || !defined_method(q)) faults.push_back(kFlagWellMethod);

  const int4 j = mcc.cylind ? 1 : jw;
  const bool codes = ibc.allocated() && ibc.ubound() >= mcg.nxyz && iw >= 1 && iw <= nx && j >= 1 && j <= ny;
  if (codes) {
    if (lcbw >= 1 && lcbw <= nz && ibc(mcg.cellno(iw, j, lcbw)) == -1) faults.push_back(kFlagBottomCompletion);
    bool any_active = false;
    for (int4 k = std::max<int4>(lcbw, 1); k <= std::min<int4>(lctw, nz); ++k)
      if (ibc(mcg.cellno(iw, j, k)) != -1) any_active = true;
    if (!any_active) faults.push_back(kFlagNoActiveCompletion);
  }

  if (q <= 0) return faults;
  const auto& wcf = s.mg2.wcf;
  const std::int64_t base = std::int64_t{w - 1} * nz;
  auto factor_exists = [&](int4 k) {
    return k >= 1 && k <= nz - 1 && wcf.allocated() && base + k >= wcf.lbound() && base + k <= wcf.ubound();
  };
  auto factor = [&](int4 k) { return wcf(static_cast<int4>(base + k)); };
  if ((factor_exists(lcbw) && factor(lcbw) <= 0) || (factor_exists(lctw - 1) && factor(lctw - 1) <= 0))
    faults.push_back(kFlagEndCompletionFactor);
  bool any_negative = false, any_positive = false;
  for (int4 k = 1; k <= nz - 1; ++k) {
    if (!factor_exists(k)) continue;
    any_negative = any_negative || factor(k) < 0;
    any_positive = any_positive || factor(k) > 0;
  }
  if (any_negative) faults.push_back(kFlagNegativeFactor);
  if (!any_positive) faults.push_back(kFlagNoPositiveFactor);
  return faults;
}

}  // namespace vorax
