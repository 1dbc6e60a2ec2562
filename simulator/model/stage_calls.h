// The routines one stage calls inside another: the flow equations solve with
// the well bores; the initialisation and the restart loader plan the solver's
// factors. Declared here, beside the model, so that a stage includes the
// model and common/ only and never another stage's header.
#pragma once

namespace vorax {

struct Sim;

void wellsc(Sim& s);  // cylindrical single well: rates and bore profile of the step
void wbcflo(Sim& s);  // cylindrical well: layer flows after each flow solve

// Well balances of an accepted step: final layer flows and bore profiles,
// the rates of each well, and the riser values.
void wbbal(Sim& s);

// The order, planes and columns of the conjugate-gradient solver's factors
// (mcs2.packed) from the pattern of the reduced rows and the ordering, once a
// run of method 3 or 5 has them: the pattern is the run's.
void plan_packed_factors(Sim& s);

}  // namespace vorax
