// Test-side builder: boundary-condition lists and wells of given cells, with
// every array of the type allocated at 0, as the initialisation leaves them.
#pragma once

#include <vector>

#include "common/array/types.h"
#include "simulator/model/sim.h"

namespace vorax::test {

// Each sets the count (and lnz2, lnz3 to count + 1: no free-surface part)
// and the cell numbers; mg2.qfbcv gets nxyz entries.
void set_flux_cells(Sim& s, const std::vector<int4>& cells);
void set_leakage_cells(Sim& s, const std::vector<int4>& cells);
void set_et_cells(Sim& s, const std::vector<int4>& cells);
void set_aquifer_cells(Sim& s, const std::vector<int4>& cells);
// nhcn grid nodes at the distances z per cell, with the coefficient rows of
// the second difference on them.
void set_heat_conduction_cells(Sim& s, const std::vector<int4>& cells, const std::vector<real8>& z);
// n wells, method 0, no layers given; per-layer arrays nz * n, tfw nz.
void set_wells(Sim& s, int4 n);

}  // namespace vorax::test
