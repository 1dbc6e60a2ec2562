// Reading a boundary-condition code as its nine decimal digits with leading
// zeros: position p (1 leftmost) belongs to equation (p - 1) / 3 (flow, heat,
// solute) and direction (p - 1) % 3 (x or r, y, z).
#pragma once

#include <cassert>

#include "common/array/types.h"

namespace vorax {

// Digit 0..9 at position p (1..9) of the code, or -1 when the code has no
// nine-digit form (an inactive cell's -1, any negative or ten-digit code), so
// that such a code matches no digit test.
inline int bc_digit(int4 ibc, int p) {
  assert(p >= 1 && p <= 9);
  if (ibc < 0 || ibc > 999999999) return -1;
  // One division by the digit's place: eight divisions by ten in turn cost
  // the assembly a tenth of its time.
  constexpr int4 kPlace[10] = {0, 100000000, 10000000, 1000000, 100000, 10000, 1000, 100, 10, 1};
  return static_cast<int>(ibc / kPlace[p] % 10);
}

}  // namespace vorax
