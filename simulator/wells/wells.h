// Well-bore and riser model: well flow rates and bore profiles.
#pragma once

namespace vorax {

struct Sim;

void wellsc(Sim& s);  // cylindrical single well
void wellsr(Sim& s);  // Cartesian wells
void wbcflo(Sim& s);  // cylindrical well: layer flows after each flow solve

}  // namespace vorax
