// Conversion of stored input values to SI, in place, with the factors of mcp:
// etom1 for the static data of group 2. The element-wise rules below are the
// ones every conversion uses; transient input converts only the entries that
// its period gave (those below machine_constants::kNotGiven).
#pragma once

#include <algorithm>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/mcp.h"

namespace vorax {

struct Sim;

void etom1(Sim& s);
void etom2(Sim& s);  // transient data of one period: only the entries it gave

// Which entries of an array a conversion touches.
enum class Entries {
  All,    // every entry
  Given,  // only entries below the not-given marker; the marker stays exact
};

// A temperature in input units to deg C: the offset removed before scaling.
inline real8 temperature_to_si(const Mcp& mcp, real8 v) { return (v - mcp.cnvt2) * mcp.cnvt1; }

namespace detail {
// Applies `op` to entries 1..n of `a`, never beyond what is allocated.
template <class Op>
void convert_entries(Array1<real8>& a, int4 n, Entries which, Op op) {
  if (!a.allocated()) return;
  const int4 hi = std::min<int4>(n, a.ubound());
  for (int4 m = std::max<int4>(1, a.lbound()); m <= hi; ++m) {
    real8& v = a(m);
    if (which == Entries::Given && v >= machine_constants::kNotGiven) continue;
    v = op(v);
  }
}
}  // namespace detail

// Entries 1..n: v becomes v * f.
inline void multiply(Array1<real8>& a, int4 n, real8 f, Entries which = Entries::All) {
  detail::convert_entries(a, n, which, [f](real8 v) { return v * f; });
}
// Entries 1..n: v becomes v / f.
inline void divide(Array1<real8>& a, int4 n, real8 f, Entries which = Entries::All) {
  detail::convert_entries(a, n, which, [f](real8 v) { return v / f; });
}
// Entries 1..n: temperatures to deg C.
inline void temperatures_to_si(Array1<real8>& a, int4 n, const Mcp& mcp, Entries which = Entries::All) {
  detail::convert_entries(a, n, which, [&mcp](real8 v) { return temperature_to_si(mcp, v); });
}

}  // namespace vorax
