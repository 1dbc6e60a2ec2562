// write5_density_viscosity: the step's density and viscosity listings, "O.d." and "O.vs.".
#include <ostream>
#include <string>

#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {
const Format kFmtCaption{"(/,30X,10A)"};
constexpr int4 kAllPlanes = 0;
constexpr int4 kFixed2 = 12;
constexpr int4 kFixed3 = 13;
constexpr int4 kFixed5 = 15;
constexpr int4 kGeneral4 = 24;
}  // namespace

// Prints with the mask as it stands: the dependent-variable listings of this
// pass blank dry cells too, the step's velocity output only inactive cells.
void write5_density_viscosity(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const std::string unitm(mcch.unitm.trimmed());
  const std::string unitl(mcch.unitl.trimmed());

  std::ostream& den = s.io.out(Unit::Od);
  write_step_heading(s, den);
  write(den, kFmtCaption, "Density (" + unitm + "/" + unitl + "^3)");
  prntar(s, kPrintNodes, mcv.den, mcc.lprnt1, Unit::Od, mcp.cnvdi, mcc.eeunit ? kFixed3 : kFixed2, kAllPlanes);

  std::ostream& vis = s.io.out(Unit::Ovs);
  write_step_heading(s, vis);
  write(vis, kFmtCaption, "Viscosity   (" + std::string(mcch.unitvs.trimmed()) + ")");
  prntar(s, kPrintNodes, mcv.vis, mcc.lprnt1, Unit::Ovs, mcp.cnvvsi, mcc.eeunit ? kFixed5 : kGeneral4, kAllPlanes);
}

}  // namespace vorax
