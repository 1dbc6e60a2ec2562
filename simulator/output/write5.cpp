// write5: the end-of-step output pass: decides what is due, then writes its sections in order.
#include <string>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/model/print_control.h"
#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

const Format kFmtProgress{"(/,1X,A,I6,A,1P,G13.6,2X,A)"};
const std::string kProgressTime = "; Time " + std::string(30, '.');

// The due flags of the six categories, in this order; a zero interval is never due.
Write5Due due_now(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  Write5Due due;
  due.tu = s.mcv.time * mcp.cnvtmi * kPrintTimeFactor;
  due.tc = mcc.timchg * mcp.cnvtmi;
  if (mcc.errexe) {
    // The state of an unfinished step is shown, and no next print time moves.
    due.slm = due.ptc = due.dv = true;
    return due;
  }
  const auto decide = [&](real8 interval, real8& next) {
    return interval != 0 && print_control(s, interval, due.tu, s.mcv.itime, due.tc, next);
  };
  due.slm = decide(mcc.prislm, mcc.timprslm);
  due.ptc = decide(mcc.priptc, mcc.timprptc);
  due.dv = decide(mcc.pridv, mcc.timprdv);
  due.gfb = decide(mcc.prigfb, mcc.timprgfb);
  due.bcf = decide(mcc.pribcf, mcc.timprbcf);
  due.wel = decide(mcc.priwel, mcc.timprwel);
  return due;
}

}  // namespace

void write5(Sim& s) {
  auto& mcc = s.mcc;
  const Write5Due due = due_now(s);

  write(s.term.out(), kFmtProgress, "Finished time step no. ", s.mcv.itime, kProgressTime,
        s.mcv.time * s.mcp.cnvtmi, time_unit_in_parentheses(s.mcch));
  if (due.slm) write5_step_summary(s);
  if (due.ptc) write5_dependent_variables(s);
  if (due.dv) write5_density_viscosity(s);

  // After an execution error the step is not finished: its balances, wells,
  // flows and maps would show a state that never was.
  if (mcc.errexe) return;

  if (due.gfb) write5_balance(s);
  if (due.wel) write5_wells(s, due);
  if (due.bcf) {
    write5_bc_flows(s, due);
    if (mcc.errexe) return;
  }
  write5_map_planes(s, due);
  if (due.bcf) write5_bcnfr_plane(s, due);
  earliest_due_time(s, due.tc);
}

}  // namespace vorax
