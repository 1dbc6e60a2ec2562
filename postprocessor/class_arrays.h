// The arrays of each boundary-condition class in the order of the flow-rate
// file: its count, its cell list and its per-cell values in the order of the
// value records of its time-plane section.
#pragma once

#include <vector>

#include "common/bcnfr/bcnfr.h"
#include "postprocessor/mcb.h"

namespace talven {

struct ClassArrays {
  vorax::BcnfrClass bc;
  int4& count;  // the class switch until the header's count replaces it
  Array1<int4>& list;
  std::vector<Array1<real8>*> values;
};

std::vector<ClassArrays> class_arrays(Mcb& b);

}  // namespace talven
