// closef: the abort or completion lines, the listing and echo closed, the arrays released.
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "postprocessor/allocation.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
const vorax::Format kFmtAbortListing{"(//30X,A/)"};
const vorax::Format kFmtAbortTerminal{"(//10X,A/)"};
const vorax::Format kFmtCompleted{"(//40X,A)"};
constexpr std::string_view kInputErrors = "*** Job Aborted Due to Input Errors ***";
constexpr std::string_view kExecutionErrors = "*** Execution Errors Encountered ***";
constexpr std::string_view kCompleted = "***** Job Completed ***** ";

constexpr int4 kFirstFlag = 1;
constexpr int4 kLastFlag = 200;

// The listing and the echo stay open: they are closed, kept, when the program ends.
void abort_run(State& s, std::string_view text) {
  write(s.io.out(Unit::Bczf), kFmtAbortListing, text);
  write(s.term.out(), kFmtAbortTerminal, text);
  errprt(s, kFirstFlag, kLastFlag);
  s.term.out().flush();
}

void release_arrays(State& s) {
  auto& b = s.mcb;
  auto& n = s.mcn;
  release_group(1, n.x, n.y, n.z, n.rm, b.ibc);
  if (b.nsbc > 0) release_group(2, b.msbc, b.qfsbc, b.qhsbc, b.qssbc, b.ccfsb, b.ccfvsb, b.cchsb, b.ccssb);
  if (b.nfbc > 0)
    release_group(3, b.mfbc, b.qffbc, b.qhafbc, b.qsafbc, b.qhfbc, b.qsfbc, b.ccffb, b.ccfvfb, b.cchfb, b.ccsfb);
  if (b.nlbc > 0) release_group(4, b.mlbc, b.qflbc, b.qhlbc, b.qslbc, b.ccflb, b.ccfvlb, b.cchlb, b.ccslb);
  if (b.netbc > 0)
    release_group(5, b.metbc, b.qfetbc, b.qhetbc, b.qsetbc, b.ccfetb, b.ccfveb, b.cchetb, b.ccsetb);
  if (b.naifbc > 0)
    release_group(6, b.maifbc, b.qfaifbc, b.qhaifbc, b.qsaifbc, b.ccfaif, b.ccfvaif, b.cchaif, b.ccsaif);
  if (b.nhcbc > 0) release_group(7, b.mhcbc, b.qhcbc, b.cchhcb);
  release_group(8, s.mcg.zmask, s.mcch.czmask);
  release_group(9, s.mcg.bctype, s.mcch.zonnam, b.mzmask, b.tzfsbc, b.tzhsbc, b.tzssbc, b.czfsbc, b.czfvsb,
                b.czhsbc, b.czssbc, b.tzffbc, b.tzhfbc, b.tzsfbc, b.czffbc, b.czfvfb, b.czhfbc, b.czsfbc, b.tzflbc,
                b.tzhlbc, b.tzslbc, b.czflbc, b.czfvlb, b.czhlbc, b.czslbc, b.tzfetb, b.tzhetb, b.tzsetb, b.czfetb,
                b.czfveb, b.czhetb, b.czsetb, b.tzfaif, b.tzhaif, b.tzsaif, b.czfaif, b.czfvaif, b.czhaif,
                b.czsaif, b.tzhcbc, b.czhcbc);
}
}  // namespace

void closef(State& s) {
  s.scratch = vorax::LineCursor{};  // the scratch copy is gone
  if (s.mcc.errexi) {
    abort_run(s, kInputErrors);
    return;
  }
  if (s.mcc.errexe) {
    abort_run(s, kExecutionErrors);
    return;
  }
  write(s.io.out(Unit::Rde), kFmtCompleted, kCompleted);
  write(s.io.out(Unit::Bczf), kFmtCompleted, kCompleted);
  s.io.close(Unit::Rde);
  s.io.close(Unit::Bczf);
  release_arrays(s);
}

}  // namespace talven
