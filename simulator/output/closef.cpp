// closef: the closing lines (abort or completion, dumps, warnings), then files and arrays released.
#include <algorithm>
#include <cmath>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "common/format/format.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/captions.h"
#include "simulator/model/errors.h"
#include "simulator/output/output.h"

namespace vorax {

namespace {

// Ends a run on one of three paths: input errors, execution errors or normal completion, chosen by
// the flags mcc.errexi and mcc.errexe. Each path writes its closing lines first and then has
// errprt go through the error flags. Only normal completion goes on to close the listings, maps
// and checkpoint file and to release the arrays, so its reports must come before that. Failures to
// close a file are collected on the way and rethrown as the last act.
const Format kFmtInputAbortOut{
    "(//,30X,'*** Simulation Aborted Due to Input Errors ***',/,40X,'Please examine Clog file and Rde file')"};
const Format kFmtInputAbortClog{"(//,10X,'*** Simulation Aborted Due to Input Errors ***',/,15X,'Please examine Rde file')"};
const Format kFmtInputAbortTerminal{
    "(//,10X,'*** Simulation Aborted Due To Input Errors ***',/,15X,'Please examine Clog file and Rde file')"};
const Format kFmtExecutionAbortOut{
    "(//,30X,'*** Simulation Aborted Due To Execution Errors ***',/,40X,'Time - ',1P,G12.6,A,//)"};
const Format kFmtExecutionAbortLog{
    "(//,10X,'*** Simulation Aborted Due To Execution Errors ***',/,15X,'Time - ',1P,G12.6,A,/)"};

const Format kFmtCompleted{
    "(//,40X,'***** Simulation Completed ***** ',/,15X,A70,1P,G11.4,0P,2X,A,/,15X,A70,I8)"};
const Format kFmtCount{"(15X,A70,I8)"};
const Format kFmtDumpHeading{"(15X,'Check-point dump made at ','the following times (',A,')')"};
const Format kFmtDumpSteps{"(5X,10I10)"};
const Format kFmtDumpTimes{"(5X,1P,10G12.5)"};
const Format kFmtEmptyLine{"()"};
const Format kFmtDumpAtLastStep{"(15X,'Check-point dump made at last time step')"};
const Format kFmtOnlyLastDump{"(15X,'Only the most recent dump has been saved')"};

constexpr int4 kFirstFlag = 1;
constexpr int4 kLastFlag = 200;
// Equals the repeat count in kFmtDumpSteps and kFmtDumpTimes, so one block fills one line of steps
// and one line of times.
constexpr int4 kDumpsPerBlock = 10;

// Only the size of the interval counts: a negative one is a request too, and 0 means no output.
bool requested(real8 interval) { return std::abs(interval) > 0; }

void input_error_abort(Sim& s) {
  write(s.io.out(Unit::Out), kFmtInputAbortOut);
  write(s.io.out(Unit::Clog), kFmtInputAbortClog);
  write(s.term.out(), kFmtInputAbortTerminal);
  errprt(s, kFirstFlag, kLastFlag);
}

// The time is multiplied by cnvtmi so that it agrees with the unit printed after it.
void execution_error_abort(Sim& s) {
  const real8 time = s.mcv.time * s.mcp.cnvtmi;
  const std::string unit = time_unit_in_parentheses(s.mcch);
  write(s.io.out(Unit::Out), kFmtExecutionAbortOut, time, unit);
  write(s.io.out(Unit::Clog), kFmtExecutionAbortLog, time, unit);
  write(s.term.out(), kFmtExecutionAbortLog, time, unit);
  errprt(s, kFirstFlag, kLastFlag);
}

void write_completion(Sim& s) {
  const auto& mcch = s.mcch;
  const real8 time = s.mcv.time * s.mcp.cnvtmi;
  const std::string unit = time_unit_in_parentheses(mcch);
  // The width 70 matches the A70 fields of kFmtCompleted and kFmtCount, which keeps the values in
  // one column.
  const std::string last_time = dotted(mcch, "Last time value calculated ", 70);
  const std::string last_step = dotted(mcch, "Last time step index ", 70);
  // Listings that were not requested get these lines too; dispose_of_files deletes them
  // afterwards.
  for (Unit u : {Unit::Op, Unit::Oc, Unit::Ovel, Unit::Owel, Unit::Obal, Unit::Okd, Unit::Obcf, Unit::Clog, Unit::Ot,
                 Unit::Od, Unit::Ovs, Unit::Out})
    write(s.io.out(u), kFmtCompleted, last_time, time, unit, last_step, s.mcv.itime);
}

// One write to the main listing and then the same to the calculation log.
template <class... Items>
void to_out_and_log(Sim& s, const Format& f, const Items&... items) {
  write(s.io.out(Unit::Out), f, items...);
  write(s.io.out(Unit::Clog), f, items...);
}

// The dump tables hold the first dumps only; mcv.nrsttp counts them all.
void write_checkpoint_report(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const int4 capacity = static_cast<int4>(mcc.idmptm.size());
  // Keeps the table indices in range when more dumps were made than the tables hold. With room for
  // 50 and 53 dumps made, 50 are listed, while the count line below still prints 53.
  const int4 listed = std::clamp(mcv.nrsttp, 0, capacity);
  if (requested(mcc.pricpd)) {
    to_out_and_log(s, kFmtDumpHeading, s.mcch.unittm.trimmed());
    std::vector<int4> steps;
    std::vector<real8> times;
    int4 last = 0;
    // The test first == 1 lets the body run once even with nothing listed, writing both lines from
    // empty lists. With 23 listed the blocks are 1-10, 11-20 and 21-23; with 20 the loop ends
    // after the second, as last has reached listed.
    for (int4 first = 1; first == 1 || last < listed; first += kDumpsPerBlock) {
      last = std::min(first + kDumpsPerBlock - 1, listed);
      steps.clear();
      times.clear();
      for (int4 k = first; k <= last; ++k) {
        steps.push_back(mcc.idmptm(k));
        times.push_back(mcc.dmptm(k));
      }
      to_out_and_log(s, kFmtDumpSteps, steps);
      to_out_and_log(s, kFmtDumpTimes, times);
      // Only a full block is followed by an empty line, so a short last block such as 21-23 has
      // none.
      if (last - first + 1 == kDumpsPerBlock) to_out_and_log(s, kFmtEmptyLine);
    }
  }
  // Testing listed > 0 first keeps index 0 of the table from being read.
  if (listed > 0 && mcc.idmptm(listed) == mcv.itime) to_out_and_log(s, kFmtDumpAtLastStep);
  to_out_and_log(s, kFmtCount, dotted(s.mcch, "Number of restart time planes written ", 70), mcv.nrsttp);
  if (mcc.savldo) to_out_and_log(s, kFmtOnlyLastDump);
}

// Closes every unit in the order given, keeping or deleting its file; a unit
// that fails does not keep the others from being closed. The first failure is
// handed back.
class Disposal {
 public:
  explicit Disposal(Sim& s) : s_(s) {}
  void operator()(Unit u, bool keep) {
    try {
      s_.io.close(u, keep ? Disposition::Keep : Disposition::Delete);
    } catch (const UnitFault&) {
      // Later failures are dropped. The exception pointer keeps the first one alive after this
      // handler ends.
      if (!first_failure_) first_failure_ = std::current_exception();
    }
  }
  std::exception_ptr first_failure() const { return first_failure_; }

 private:
  Sim& s_;
  std::exception_ptr first_failure_;
};

// The keep conditions follow the print switches, so a file opened for output nobody requested is
// deleted. Concentration and temperature style listings need both the priptc interval and their
// own solute or heat switch.
void dispose_of_files(Sim& s, Disposal& close) {
  const auto& mcc = s.mcc;
  const bool ptc = requested(mcc.priptc);
  close(Unit::Rde, true);
  // With no dump counted, the checkpoint file is deleted.
  close(Unit::Rst, s.mcv.nrsttp != 0);
  close(Unit::Out, true);
  close(Unit::Op, ptc);
  close(Unit::Oc, ptc && mcc.solute);
  close(Unit::Ovel, requested(mcc.privel));
  close(Unit::Owel, requested(mcc.priwel));
  close(Unit::Obal, requested(mcc.prigfb));
  close(Unit::Okd, requested(mcc.prikd) || mcc.prtpmp);
  close(Unit::Obcf, requested(mcc.pribcf));
  close(Unit::Clog, true);
  close(Unit::Ot, ptc && mcc.heat);
  close(Unit::Od, requested(mcc.pridv));
  close(Unit::Ovs, requested(mcc.pridv));
  close(Unit::Plot, mcc.plttem);
  close(Unit::Pmap, mcc.cntmap);
  close(Unit::Pmap2, mcc.cntmap);
  close(Unit::Vmap, mcc.vecmap);
  close(Unit::Pzon, mcc.pltzon);
  // A record file ends after the last record written.
  close(Unit::Bcnfr, requested(mcc.pribcf));
}

}  // namespace

void closef(Sim& s) {
  Disposal close(s);
  // Done before the branch, so the scratch copy is deleted on the abort paths as well.
  close(Unit::Scratch, false);
  // Tested first: a run with both flags set is reported as an input error.
  if (s.mcc.errexi) {
    // Every other file stays open, and is kept, until the program ends.
    input_error_abort(s);
  } else if (s.mcc.errexe) {
    execution_error_abort(s);
  } else {
    write_completion(s);
    if (s.mcv.nmapr >= 1)
      to_out_and_log(s, kFmtCount, dotted(s.mcch, "Number of map records written ", 70), s.mcv.nmapr);
    if (s.mcc.chkptd) write_checkpoint_report(s);
    errprt(s, kFirstFlag, kLastFlag);  // the warnings of a run that ended normally, once
    dispose_of_files(s, close);
    release_array_groups(s);
    // The solver's factors and the copy of their matrix go with its arrays.
    s.mcs2.packed = {};
    s.mcs2.factored = {};
  }
  // Rethrown only here, so that a file that fails to close prevents neither the closing messages
  // nor the release of the arrays.
  if (close.first_failure()) std::rethrow_exception(close.first_failure());
}

}  // namespace vorax
