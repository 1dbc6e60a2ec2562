// init2_bc_lists: the cell lists of the six boundary-condition types, built over one work list.
#include "simulator/init/init2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/sim.h"

namespace vorax {

// A count of record 1.7 below 1 switches its type off: no scan and no arrays.
// Every type that runs replaces its count by the cells it finds.
void init2_bc_lists(Sim& s, Init2Work& w) {
  const auto& mcb = s.mcb;
  Array1<int4> mbcw;
  AllocationGroup{"init2, number 4"}(mbcw, s.mcg.nxyz);
  if (mcb.nsbc >= 1) init2_sbc_list(s, mbcw);
  if (mcb.nfbc >= 1) init2_flux_list(s, w, mbcw);
  if (mcb.nlbc >= 1) init2_leakage_list(s, w, mbcw);
  if (mcb.netbc >= 1) init2_et_list(s, w, mbcw);
  if (mcb.naifc >= 1) init2_aquifer_list(s, mbcw);
  if (mcb.nhcbc >= 1) init2_hc_list(s, w, mbcw);
  release_or_stop("Array deallocation failed, number 8.1", mbcw);
}

}  // namespace vorax
