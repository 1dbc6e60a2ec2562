// init1: the time-unit and unit labels of the flow-rate file's run, the error flags cleared.
#include <string_view>

#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
struct TimeUnitLabels {
  int4 code;
  std::string_view unittm;
  std::string_view utulbl;
};
// Codes below 2 count as seconds; codes not listed set no label.
constexpr TimeUnitLabels kTimeUnits[] = {
    {1, "s", "seconds"}, {2, "min", "minutes"}, {3, "h", "hours"}, {4, "d", "days"}, {6, "yr", "years"},
};

struct UnitLabels {
  std::string_view m, l, t, h, hf, p, ep, vs;
};
constexpr UnitLabels kCustomary{"lb", "ft", "F", "BTU", "BTU/d", "psi", "ft-lbf/lbm", "cp"};
constexpr UnitLabels kMetric{"kg", "m", "C", "J", "W", "Pa", "J/kg", "Pa-s"};
}  // namespace

void init1(State& s) {
  auto& mcc = s.mcc;
  auto& mcch = s.mcch;
  const int4 code = mcc.tmunit < 2 ? 1 : mcc.tmunit;
  for (const TimeUnitLabels& t : kTimeUnits) {
    if (t.code != code) continue;
    mcch.unittm = t.unittm;
    mcch.utulbl = t.utulbl;
  }
  const UnitLabels& u = mcc.eeunit ? kCustomary : kMetric;
  mcch.unitm = u.m;
  mcch.unitl = u.l;
  mcch.unitt = u.t;
  mcch.unith = u.h;
  mcch.unithf = u.hf;
  mcch.unitp = u.p;
  mcch.unitep = u.ep;
  mcch.unitvs = u.vs;
  mcc.ierr.fill(false);
  mcc.end_file = false;
}

}  // namespace talven
