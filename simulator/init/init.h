// Initialisation stages: grid counts and unit factors, the model set-up of a new
// run, and the installation of each period's transient data.
#pragma once

namespace vorax {

struct Sim;

void init1(Sim& s);
void init2(Sim& s);
void init3(Sim& s);

}  // namespace vorax
