// errprt: the error report, the text of every raised flag to the calculation log and the terminal.
#include <algorithm>
#include <cassert>
#include <ostream>

#include "common/format/format.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

const Format kFmtHeader{"(//,tr40,'**** The Following Errors Were Detected ****')"};
const Format kFmtLine5{"(tr5,a)"};
const Format kFmtLine20{"(tr20,a)"};

void write_text(std::ostream& os, const FlagText& t) {
  for (const FlagLine& line : t.lines) {
    if (line.text.empty()) continue;
    assert(line.indent == 5 || line.indent == 20);
    write(os, line.indent == 20 ? kFmtLine20 : kFmtLine5, line.text);
  }
}

}  // namespace

void errprt(Sim& s, int4 i1, int4 i2) {
  // Flags outside the table do not exist; a range beyond it scans what is there.
  const int4 lo = std::max<int4>(i1, 1);
  const int4 hi = std::min<int4>(i2, kNumFlags);
  bool any = false;
  for (int4 n = lo; n <= hi && !any; ++n) any = s.mcc.ierr(n);
  if (!any) return;

  std::ostream& clog = s.io.out(Unit::Clog);
  write(clog, kFmtHeader);
  for (const FlagText& t : flag_texts()) {
    if (!s.mcc.ierr(t.flag)) continue;
    write_text(clog, t);
    write_text(s.term.out(), t);
  }
}

}  // namespace vorax
