// Test-side runner of init2's first three sections, keeping the work arrays
// that init2 itself releases when it returns. Header only.
#pragma once

#include <memory>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"

namespace vorax::test {

// The set-up, then (unless it failed) the element loop and the boundary faces.
inline std::unique_ptr<Init2Work> run_to_faces(Sim& s) {
  auto w = std::make_unique<Init2Work>();
  const int4 n = s.mcg.nxyz;
  for (Array1<real8>* a : {&w->arxsum, &w->arysum, &w->arzsum, &w->arxbc, &w->arybc, &w->arzbc}) a->allocate(n);
  if (!init2_setup(s)) return w;
  init2_elements(s, *w);
  init2_faces(s, *w);
  return w;
}

}  // namespace vorax::test
