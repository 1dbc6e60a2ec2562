// shut_in_report: the time and the list of the wells shut in by a call of the well model.
#include <vector>

#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

const Format kFmtShutIn{
    "(/,/,20X,'Time =',1P,G10.4,2X,3A,/,10X,'The following wells were shut in due to net flow ',/,25X,"
    "'reversal or due to reservoir pressure too',/,25X,'low (high) relative to bore hole pressure for ',"
    "'prodution (injection)',/,25X,'or production concentration limit reached',/,1(30X,25I4))"};

}  // namespace

void shut_in_report(Sim& s, const Array1<int4>& shut) {
  const int4 n = s.mcw.nshut;
  if (n <= 0) return;
  std::vector<int4> wells(shut.begin(), shut.begin() + n);
  const real8 when = s.mcv.time * s.mcp.cnvtmi;
  for (Unit u : {Unit::Owel, Unit::Clog}) write(s.io[u], kFmtShutIn, when, "(", s.mcch.unittm.view(), ")", wells);
}

}  // namespace vorax
