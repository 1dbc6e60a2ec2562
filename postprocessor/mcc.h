// Run options from the flow-rate file, print orientation and the error flags.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"
#include "postprocessor/machine_constants.h"

namespace talven {

using vorax::Array1;
using vorax::int4;
using vorax::real8;

struct Mcc {
  Mcc() { ierr.allocate(machine_constants::kNumFlags, false); }

  // Options of the run that wrote the flow-rate file.
  bool heat = false;    // heat transport
  bool solute = false;  // solute transport
  bool eeunit = false;  // U.S. customary units; false: metric
  bool cylind = false;  // cylindrical (r-z) grid
  int4 tmunit = 0;      // time unit: 1 s, 2 min, 3 h, 4 d, 6 yr

  int4 orenpr = 0;        // array prints: 12 areal layers, 13 vertical slices
  bool end_file = false;  // the flow-rate file holds no further time plane

  // Error flags: ierr(n) for fault n, 1..200.
  Array1<bool> ierr;
  bool errexi = false;  // input error: no time plane is read
  bool errexe = false;  // execution error: reported at the end, the planes go on
};

}  // namespace talven
