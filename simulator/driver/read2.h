// The sections of read2, the reader of input group 2, in reading order, and
// the work storage they share.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/errors.h"

namespace vorax {

struct Sim;

// Points of the initial temperature profile outside the heat-conduction cells.
inline constexpr int4 kProfilePoints = 10;

// Work storage of read2, freed when read2 returns, on every path.
struct Read2Work {
  // Node index ranges of the porous-media zones by zone number (nxyz each),
  // kept until the list has shown how many zones there are.
  Array1<int4> i1z, i2z, j1z, j2z, k1z, k2z;
};

// Records 2.2: node coordinates, converted to metres once complete.
void read2_grid(Sim& s);
// Records 2.3 to 2.7: tilt and fluid properties.
void read2_fluid(Sim& s);
// Records 2.8 to 2.12: porous-media zones and their properties.
void read2_zones(Sim& s, Read2Work& w);
// Records 2.13: wells (NWEL > 0).
void read2_wells(Sim& s, Read2Work& w);
// Record 2.14: specified-value cells (NSBC > 0).
void read2_sbc(Sim& s);
// Record 2.15: specified-flux cells (NFBC > 0).
void read2_fbc(Sim& s);
// Records 2.16.1 and 2.16.2: leakage cells and parameters (NLBC > 0).
void read2_leakage(Sim& s);
// Records 2.16.3: river segments (NLBC > 0). False when a segment lies off
// the grid: read2 then returns at once.
bool read2_rivers(Sim& s);
// Records 2.17: evapotranspiration cells and parameters (NETBC > 0).
void read2_evapotranspiration(Sim& s);
// Records 2.18: aquifer-influence cells, weights and function (NAIFC > 0).
void read2_aquifer_influence(Sim& s);
// Records 2.19: heat-conduction grid, cells and parameters (HEAT and NHCBC > 0).
void read2_heat_conduction(Sim& s);
// Records 2.20 and 2.21: free surface and initial conditions.
void read2_initial_conditions(Sim& s);
// Records 2.22 and 2.23: calculation and print options.
void read2_options(Sim& s);

}  // namespace vorax
