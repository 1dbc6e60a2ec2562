// Flow, heat and solute equations: conductances, right-hand sides, boundary terms,
// time-step selection, the outer iteration and the end-of-step update.
#pragma once

namespace vorax {

struct Sim;

void coeff(Sim& s);
void rhsn(Sim& s);
void aplbce(Sim& s);
void timestep(Sim& s);
void iter(Sim& s);
void sumcal(Sim& s);

}  // namespace vorax
