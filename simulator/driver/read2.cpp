// read2: the reader of input group 2, its sections called in reading order.
#include "simulator/driver/read2.h"

#include "simulator/driver/driver.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/sim.h"

namespace vorax {

void read2(Sim& s) {
  const auto& mcb = s.mcb;
  const int4 nxyz = s.mcg.nxyz;
  Read2Work w;

  // Group 1 without a node in some direction (error1 has flagged it) leaves
  // no grid to read into.
  if (s.mcg.nx < 1 || s.mcg.ny < 1 || s.mcg.nz < 1 || nxyz < 1) return;

  allocate_new_run(s, ArrayGroup::InitialWaterTable);
  AllocationGroup{"read2"}(w.i1z, nxyz)(w.i2z, nxyz)(w.j1z, nxyz)(w.j2z, nxyz)(w.k1z, nxyz)(
      w.k2z, nxyz);

  read2_grid(s);
  read2_fluid(s);
  read2_zones(s, w);
  if (s.mcw.nwel > 0) read2_wells(s, w);
  if (mcb.nsbc > 0) read2_sbc(s);
  if (mcb.nfbc > 0) read2_fbc(s);
  if (mcb.nlbc > 0) {
    read2_leakage(s);
    if (!read2_rivers(s)) return;
  }
  if (mcb.netbc > 0) read2_evapotranspiration(s);
  if (mcb.naifc > 0) read2_aquifer_influence(s);
  if (s.mcc.heat && mcb.nhcbc > 0) read2_heat_conduction(s);
  read2_initial_conditions(s);
  read2_options(s);
}

}  // namespace vorax
