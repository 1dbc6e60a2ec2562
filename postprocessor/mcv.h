// The time plane just read.
#pragma once

#include "common/array/types.h"

namespace talven {

using vorax::int4;
using vorax::real8;

struct Mcv {
  int4 itime = 0;  // time-step number
  real8 time = 0;  // time, in the run's time unit
};

}  // namespace talven
