// Well-bore and riser model: well flow rates and bore profiles.
#pragma once

namespace vorax {

struct Sim;

void wellsc(Sim& s);  // cylindrical single well
void wellsr(Sim& s);  // Cartesian wells

}  // namespace vorax
