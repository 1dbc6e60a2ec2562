// write5_step_summary: a step's iteration count, repeats and largest changes, to log and terminal.
#include <ostream>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {
const Format kFmtIterations{"(/,5X,'No. of P,T,C loop iterations used ',26('.'),I4)"};
// The widths follow the arguments: the first text is 42 characters with its trailing blank, and
// A23 matches the 23 passed to dotted. Change them together.
const Format kFmtRepeats{"(/,5X,A42,A23,I4)"};
}  // namespace

// Iteration and repeat counts go to the log only, while each largest change goes to both log and
// terminal, in a form chosen for each.
void write5_step_summary(Sim& s) {
  const auto& mcc = s.mcc;
  std::ostream& log = s.io.out(Unit::Clog);
  std::ostream& term = s.term.out();
  write_step_heading(s, log);
  if (mcc.heat || mcc.solute) write(log, kFmtIterations, mcc.itrn);
  // The repeat count appears only under automatic time stepping and when at least one repeat was
  // counted, so a zero is never printed.
  if (mcc.autots && mcc.ntsfal > 0)
    write(log, kFmtRepeats, "Number of repeats of time step to achieve ", dotted(s.mcch, "truncation error", 23),
          mcc.ntsfal);
  write_change_line(s, log, Change::Pressure, ChangeForm::File);
  write_change_line(s, term, Change::Pressure, ChangeForm::Terminal);
  if (mcc.heat) {
    write_change_line(s, log, Change::Temperature, ChangeForm::File);
    write_change_line(s, term, Change::Temperature, ChangeForm::Terminal);
  }
  if (mcc.solute) {
    write_change_line(s, log, Change::MassFraction, ChangeForm::File);
    write_change_line(s, term, Change::MassFraction, ChangeForm::Terminal);
  }
}

}  // namespace vorax
