// axis_datum_held: whether the cylindrical well's top cell is held at its datum pressure this step.
#include <cmath>

#include "simulator/model/mcw.h"
#include "simulator/model/well_codes.h"

namespace vorax {

bool axis_datum_held(const Mcw& mcw) {
  const int4 code = std::abs(mcw.wqmeth(1)) % 100;
  if (code == 20 || code == 40) return true;
  if (code != 30 && code != 50) return false;
  // 30 limits the datum pressure, 50 the well-head pressure: from above for
  // injection, from below for production.
  const real8 value = code == 30 ? mcw.pwkt(1) : mcw.pwsur(1);
  const real8 limit = code == 30 ? mcw.pwkts(1) : mcw.pwsurs(1);
  if (value == limit) return true;
  const real8 q = mcw.qwm(1);
  return (q > 0 && value > limit) || (q < 0 && value < limit);
}

}  // namespace vorax
