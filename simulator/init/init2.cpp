// init2: the model set-up of a new run, its sections called in order over shared work arrays.
#include "simulator/init/init.h"
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/sim.h"

namespace vorax {

void init2(Sim& s) {
  Init2Work w;
  const int4 n = s.mcg.nxyz;
  AllocationGroup{"init2"}(w.arxsum, n)(w.arysum, n)(w.arzsum, n)(w.arxbc, n)(w.arybc, n)(w.arzbc, n);

  if (!init2_setup(s)) return;
  init2_elements(s, w);
  init2_faces(s, w);
  if (s.mcw.nwel >= 1) init2_wells(s, w);
  init2_bc_lists(s, w);
  init2_solver_tables(s);
  if (!init2_initial_conditions(s)) return;
  init2_amounts(s);
}

}  // namespace vorax
