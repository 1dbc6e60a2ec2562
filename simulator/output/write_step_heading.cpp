// write_step_heading: the heading of a step's block in a listing: step number and time.
#include <ostream>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/model/sim.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {
const Format kFmtStepNumber{"(/,/,30X,A,I5,A)"};
const Format kFmtStepTime{"(/,5X,A60,1P,G13.6,2X,A)"};
}  // namespace

void write_step_heading(Sim& s, std::ostream& out) {
  write(out, kFmtStepNumber, "*** Output at End of Time Step No. ", s.mcv.itime, " ***");
  write(out, kFmtStepTime, dotted(s.mcch, "Time ", 60), s.mcv.time * s.mcp.cnvtmi, time_unit_in_parentheses(s.mcch));
}

}  // namespace vorax
