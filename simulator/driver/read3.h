// The sections of read3, the reader of one group 3 block, in reading order,
// and what they share: the echo of a record of flags and the allocation of a
// period's input arrays preset to "not given".
#pragma once

#include <string_view>

#include "common/array/array.h"
#include "common/array/types.h"
#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/mcc.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

// Records 3.2: well rates, pressures, temperatures and mass fractions (NWEL > 0).
void read3_wells(Sim& s);
// Records 3.3: specified pressures, temperatures and mass fractions (NSBC > 0).
void read3_sbc(Sim& s);
// Records 3.4: specified fluxes and the inflow properties (NFBC > 0).
void read3_fbc(Sim& s);
// Records 3.5: leakage exterior values and river segments (NLBC > 0). False
// when a river segment lies off the grid: read3 then returns at once.
bool read3_leakage(Sim& s);
// Record 3.5.5: the river segments of the period, added to the river cells.
// False, with flag 145 and the execution-error flag, for a segment off the grid.
bool read3_rivers(Sim& s);
// Records 3.6: largest evapotranspiration fluxes (NETBC > 0).
void read3_evapotranspiration(Sim& s);
// Records 3.7: inflow properties of the aquifer-influence cells (NAIFC > 0).
void read3_aquifer_influence(Sim& s);
// Records 3.8 to 3.10: time-step control, change time, print intervals,
// checkpoint and map options.
void read3_calculation(Sim& s);


// Reads one record of logical flags and echoes it under its label.
template <class... Flags>
void read3_flag_record(Sim& s, std::string_view label, Flags&... flags) {
  static const Format kFmtFlags = echo_format("(5X,A/5X,8L5)");
  read_record(s.scratch, label, flags...);
  write(s.io.out(Unit::Rde), kFmtFlags, label, flags...);
}

// Allocates a period's input arrays (nxyz each), every entry "not given".
template <class... A>
void allocate_not_given(Sim& s, A&... arrays) {
  AllocationGroup g{"read3"};
  (g(arrays, s.mcg.nxyz, machine_constants::kNotGiven), ...);
}

}  // namespace vorax
