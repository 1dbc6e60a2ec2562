// Test-side builders for the checkpoint: a state as a run holds it when it
// writes a dump, every member filled with a value of its own, and the records
// of a restart file taken apart and put together again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/array/types.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

struct CheckpointCase {
  TinyGrid grid;
  int4 slmeth = 1;
  int4 nwel = 0;
  int4 nsbc = 0;
  int4 nfbc = 0;
  int4 nlbc = 0;
  int4 netbc = 0;
  int4 naifc = 0;
  int4 nhcbc = 0;
  int4 nhcn = 0;
  bool fresur = false;
  // Solver counts: the halves of the tiny grid. The envelope of the direct
  // solver, mcs.ipenv(nbn + 1), is what the grid's ordering gives.
  int4 nbn = 6;
  int4 nrn = 6;
  int4 nsdr = 2;
  int4 idir = 1;  // sweep direction of the iterative solvers
};

// A case of the iterative solver slmeth (3 or 5) on the grid under sweep
// direction idir, its red and black counts the halves of the grid.
CheckpointCase iterative_case(const TinyGrid& grid, int4 slmeth, int4 idir);

// The tiny state of make_tiny_sim with the counts of the case, and every
// array a dump holds allocated with the shape the restart loader gives it
// (those make_tiny_sim leaves out are allocated and 0), with a structure the
// loader accepts (make_loadable). No unit is open.
std::unique_ptr<TestSim> make_checkpoint_sim(const CheckpointCase& c = {});

// Gives every member of every data module a value of its own, in declaration
// order (array elements one by one, logicals alternating), except the counts
// and switches that shape a dump: the grid, zone, boundary-cell, well and
// solver counts, mcc.slmeth, mcb.fresur, mcc.savldo, mcc.restrt, mcc.timrst,
// mcv.time, mcv.nrsttp and the time factors mcp.cnvtm and mcp.cnvtmi. The
// direct solver's envelope pointer mcs.ipenv(nbn + 1) keeps its value.
void fill_every_member(Sim& s);

// Puts the values the restart loader checks as a run holds them, keeping
// every other value: the solver tables of the grid's ordering (sweep
// direction 1 for the iterative solvers), the neighbour table of the codes,
// zones over the whole grid, wells and node lists inside it, boundary codes
// of nine digits, increasing coordinates, a known time unit and a cylindrical
// flag that fits the grid.
void make_loadable(Sim& s);

// Writes a restart file of one dump of the checkpoint state of the case at
// time `time` seconds (the tiny state's time unit), as dump writes it.
void write_checkpoint_file(const std::string& path, real8 time, const CheckpointCase& c = {});

// Whether record n of a dump is in the file for this case, by the conditions
// of the record table: the solver method, the well and cell counts and the
// free surface.
bool record_present(int n, const CheckpointCase& c);

// The payloads of the records of a sequential unformatted file, in order.
std::vector<std::string> record_payloads(const std::string& file_bytes);
// The file made of these payloads.
std::string framed_records(const std::vector<std::string>& payloads);

}  // namespace vorax::test
