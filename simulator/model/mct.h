// Print work: per-cell values gathered, scaled or converted before the array
// printer prints them (nxyz). The masks that go with them are mcc.lprnt1 to 3.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mct {
  Array1<real8> aprnt1;
  Array1<real8> aprnt2;
  Array1<real8> aprnt3;
  Array1<real8> aprnt4;
  Array1<real8> aprnt5;
};

}  // namespace vorax
