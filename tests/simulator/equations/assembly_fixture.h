// Test-side builder for the assembly and the outer iteration: a tiny model
// state with the solver tables, conductances, storage and the arrays the
// boundary and well terms read, all set directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/array/types.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

struct AssemblySetup {
  TinyGrid g;
  bool heat = false;
  bool solute = false;
  int4 slmeth = 1;  // 1 direct; 3, 5 conjugate gradient
  real8 deltim = 100;
};

// On top of make_tiny_sim: the solver tables of slmeth through reordr with
// their work arrays, the neighbour table, per-cell storage (pv 50 m^3, pmcv
// 1e-7 m^3/Pa, pmhv 1e6 J/deg C, pvk and pmchv 0), face conductances and
// flows at 0 (the cross-dispersion ones too), heat and solute options with
// cpf 4180 and enthalpies cpf t, decay 0, theta 1, fdsmth 0, the step length,
// the saved specified-value rows for no cells, and the units Out and Clog in
// memory.
std::unique_ptr<TestSim> make_assembly_sim(const AssemblySetup& setup);

// mcs.cin from the grid: the neighbour's node, 0 outside the grid or where it
// is inactive, negated where it is a specified-value cell.
void build_cin(Sim& s);

// Specified-value cells at the given nodes with the given nine-digit codes;
// the lists, values (the cell's own p, t, c) and saved rows are allocated and
// cin rebuilt.
struct SpecifiedCell {
  int4 m = 0;
  int4 code = 100000000;
};
void set_specified_cells(Sim& s, const std::vector<SpecifiedCell>& cells);

// Every face of the grid gets the same fluid, thermal and solute conductance
// per axis (faces to inactive cells and outside the grid stay 0).
void set_conductances(Sim& s, real8 tfx, real8 tfy, real8 tfz, real8 th = 0, real8 ts = 0);

// The well arrays of nwel wells, all zero, each in column (1, 1) and
// completed in every layer.
void allocate_wells(Sim& s, int4 nwel);

// Lines of a memory unit or of the terminal that contain the text.
int count_lines(const std::string& text, const std::string& part);

}  // namespace vorax::test
