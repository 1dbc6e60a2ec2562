// write5_map_planes: the time planes of the map files "Pmap." and "Pmap2.", when the maps are due.
#include <ostream>
#include <string>

#include "common/format/format.h"
#include "simulator/model/print_control.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/map_values.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

const Format kFmtTimeLine{"(A,I5,A,1P,G13.6,A)"};
const Format kFmtTemperatures{"(16F8.2)"};

void write_time_line(Sim& s, std::ostream& out) {
  write(out, kFmtTimeLine, " Time Step No. ", s.mcv.itime, " Time ", s.mcv.time * s.mcp.cnvtmi,
        " (" + std::string(s.mcch.unittm.trimmed()) + ")");
}

}  // namespace

// The decision is taken also when the contour maps are off, so that the
// map category never holds a passed time for the earliest due time.
void write5_map_planes(Sim& s, const Write5Due& due) {
  auto& mcc = s.mcc;
  const bool now = mcc.primap != 0 && print_control(s, mcc.primap, due.tu, s.mcv.itime, due.tc, mcc.timprpmap);
  if (!now || !mcc.cntmap) return;
  std::ostream& pmap = s.io.out(Unit::Pmap);
  write_time_line(s, pmap);
  write_map_values(s, pmap, kFmtTemperatures);
  std::ostream& pmap2 = s.io.out(Unit::Pmap2);
  write_time_line(s, pmap2);
  write_head_density_values(s, pmap2);
}

}  // namespace vorax
