// Simulator output: the run header, the static-data listing, the period echo,
// the per-step listings, the checkpoint dump and the closing summary.
#pragma once

#include "common/array/types.h"
#include "common/print/prntar.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

void write1(Sim& s);  // run header and the headers of the map, zone and boundary-flow files
void write2(Sim& s);  // static-data listing
void write3(Sim& s);  // echo of the period just installed
void write4(Sim& s);  // velocity output of the step
void write5(Sim& s);  // end-of-step output
void write6(Sim& s);  // conductance output of the step
void dump(Sim& s);    // checkpoint dump
void closef(Sim& s);  // closing summary, disposal of the files, release of the arrays

// The array printer on one of the simulator's units, with the run's grid and
// print orientation.
inline void prntar(Sim& s, int4 kind, Strided<real8> values, Strided<int4> mask, Unit unit, real8 factor,
                   int4 format_code, int4 count_or_plane) {
  prntar(kind, values, mask, s.io.out(unit), factor, format_code, count_or_plane,
         PrintGrid{s.mcg.nx, s.mcg.ny, s.mcg.nz, s.mcc.orenpr});
}

}  // namespace vorax
