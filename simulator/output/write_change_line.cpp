// write_change_line: the line of a step's largest change of one variable and where it is.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/model/sim.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

// For files: the caption field runs to column 50, but the value starts again at column 47.
const Format kAform{"(tr5,a45,t47,1pe12.4,tr1,a7,t68,a,3(1pg10.3,a),2a)"};
// For the terminal.
const Format kAformt{"(tr5,a43,1pe12.4,tr1,a7,tr1,a,3(1pg10.3,a),2a)"};
constexpr std::string_view kAtLocation = "at location (";

// A node coordinate; 0 for a cell index that no step has set yet.
real8 coordinate(const Array1<real8>& axis, int4 n) {
  return axis.allocated() && n >= axis.lbound() && n <= axis.ubound() ? axis(n) : 0;
}

struct ChangeItems {
  std::string caption;
  real8 value;
  std::string unit;
  int4 i, j, k;
};

ChangeItems items(const Sim& s, Change which) {
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  switch (which) {
    case Change::Pressure:
      return {"Maximum change in pressure ", mcv.dpmax * mcp.cnvpi, "(" + std::string(mcch.unitp.trimmed()) + ")",
              mcv.ipmax, mcv.jpmax, mcv.kpmax};
    case Change::Temperature:
      // A change: the scale alone, without the offset of the temperature scale.
      return {"Maximum change in temperature ", mcv.dtmax * mcp.cnvt1i,
              "(Deg." + std::string(mcch.unitt.trimmed()) + ")", mcv.itmax, mcv.jtmax, mcv.ktmax};
    case Change::MassFraction:
      // A change of a scaled mass fraction is the change over the range, without the offset w0.
      return {"Maximum change in " + std::string(mcch.mflbl.trimmed()) + " fraction ",
              s.mcc.scalmf ? mcv.dcmax / (mcp.w1 - mcp.w0) : mcv.dcmax, "(-)", mcv.icmax, mcv.jcmax, mcv.kcmax};
  }
  return {};
}

}  // namespace

void write_change_line(Sim& s, std::ostream& out, Change which, ChangeForm form) {
  const ChangeItems c = items(s, which);
  const auto& mcn = s.mcn;
  const real8 f = s.mcp.cnvli;
  const real8 x = coordinate(mcn.x, c.i) * f;
  const real8 y = coordinate(mcn.y, c.j) * f;
  const real8 z = coordinate(mcn.z, c.k) * f;
  const std::string caption = dotted(s.mcch, c.caption, 45);
  const std::string_view unitl = s.mcch.unitl.trimmed();
  write(out, form == ChangeForm::File ? kAform : kAformt, caption, c.value, c.unit, kAtLocation, x,
        ",", y, ",", z, ")(", unitl, ")");
}

}  // namespace vorax
