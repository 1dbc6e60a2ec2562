// The simulator's driver and the routines of its own folder: start-up, files and
// prompts, the input readers, the checks and print control.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "common/array/text.h"
#include "common/array/types.h"
#include "common/program/program.h"
#include "simulator/model/print_control.h"
#include "simulator/model/well_faults.h"

namespace vorax {

struct Sim;

// One stage of the run; every stage reads and writes the state it is given.
using Stage = std::function<void(Sim&)>;

// Answers whether a category with interval p is due at time t (user time units)
// and step `step`, tchg being the change time; may advance tnext.
using PrintQuestion = std::function<bool(const Sim&, real8 p, real8 t, int4 step, real8 tchg, real8& tnext)>;

// The stages in the driver's order of first call. Tests replace them to watch the order.
struct Stages {
  Stage openf, read1, init1, error1, write1, read2, error2, init2, error4, write2;
  Stage coeff, write4, rhsn, read3, init3, error3, write3, write6;
  Stage wellsc, wellsr, aplbce, timestep, iter, sumcal, write5, dump, closef;
  PrintQuestion print_control;
};

// The production stages.
Stages default_stages();

// Runs one simulation from the first prompt to the stop text "Simulation completed".
// Returns the exit status: 0 for a normal end, 1 when the run ended through an input
// or an execution error. Stops that bypass the driver's end are exceptions.
int run(Sim& s, const Stages& stages);

// The whole program on a terminal: runs one simulation and turns every stop
// (a quit reply, a read fault, a failed allocation) into its terminal lines and
// exit status; files are closed on every path.
int program(std::istream& in, std::ostream& out);

// The program's revision ident (100 characters).
std::string_view revision_ident();

// Stages of this folder.
void openf(Sim& s);
void read1(Sim& s);
void error1(Sim& s);
void read2(Sim& s);
void error2(Sim& s);
void read3(Sim& s);
void error3(Sim& s);
void error4(Sim& s);

// The restart branch of read1: restores the saved state from the named restart file.
void rstart(Sim& s, std::string_view file_name);

}  // namespace vorax
