// ground_heat_function: the transient conduction function of the ground around a riser (a fit).
#include <cmath>

#include "simulator/wells/wells.h"

namespace vorax {

namespace {

constexpr real8 kPi = 3.1415926535898;
// Where the short-time and the long-time forms take over, and the constants
// kept in single precision: 3.6, 1.261, 1.1544, 0.3223.
constexpr real8 kShortTimeEnd = 1;
constexpr real8 kLongTimeStart = 3.5999999046325684;
constexpr real8 kLong1 = 1.2610000371932983;
constexpr real8 kLong2 = 1.1543999910354614;
constexpr real8 kMiddleSlope = 0.322299987077713;

}  // namespace

// The three pieces do not join: the function is kept as the fit gives it.
real8 ground_heat_function(real8 td) {
  if (td <= kShortTimeEnd) return 1 / std::sqrt(kPi * td) + 0.5 - 0.25 * std::sqrt(td / kPi) + td / 8;
  if (td >= kLongTimeStart) {
    const real8 w = 1 / std::log(1.26 * td);
    const real8 poly = (((((5.0637 + w) * w + 3.9969) * w + 0.252) * w - 1.3118) * w - 0.5772) * w + 1;
    return 2 * w * poly - 2 * w * w * w / td + kLong1 * w * w * (1 - kLong2 * w) / td;
  }
  return kMiddleSlope * td + 0.7257;
}

}  // namespace vorax
