// write2_plot_file: the well positions and initial well-cell values at the start of the plot file.
#include <ostream>

#include "common/format/format.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// Starts the plot file with two tables keyed by well number: first the position, screen ends and
// method of each well, then one record per well with its initial state. Values are converted to
// output units as they are written.
const Format kFmtCount{"(12I10)"};
const Format kFmtHeads{"(2X,8(A8,4X))"};
const Format kFmtPosition{"(I5,4(1P,G14.5),5X,I2)"};
const Format kFmtInitial{"(8X,I5,7(1P,E12.4))"};

}  // namespace

void write2_plot_file(Sim& s) {
  const auto& mcw = s.mcw;
  const auto& mcn = s.mcn;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcc = s.mcc;
  const real8 cnvli = mcp.cnvli;
  std::ostream& out = s.io.out(Unit::Plot);

  write(out, kFmtCount, mcw.nwel);
  write(out, kFmtHeads, "Well no.", "x", "y", "z_bot", "z_top", "wqmeth");
  for (int4 w = 1; w <= mcw.nwel; ++w)
    write(out, kFmtPosition, w, node_coordinate(mcn.x, mcw.iw(w)) * cnvli, node_coordinate(mcn.y, mcw.jw(w)) * cnvli,
          node_coordinate(mcn.z, mcw.lcbw(w)) * cnvli, node_coordinate(mcn.z, mcw.lctw(w)) * cnvli, mcw.wqmeth(w));

  write(out, kFmtHeads, "Well no.", "time", "p_wd", "p_sur", "t_wd", "t_sur", "w_wd", "den_wd");
  // The state of the cell of the top completion layer.
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    const int4 m = s.mcg.cellno(mcw.iw(w), mcw.jw(w), mcw.lctw(w));
    // Without heat transport the column holds cnvt2i, the converted form of a stored zero, which
    // t_sur shows in either case.
    const real8 t = mcc.heat ? mcv.t(m) * mcp.cnvt1i + mcp.cnvt2i : mcp.cnvt2i;
    real8 c = 0;
    if (mcc.solute) c = mcc.scalmf ? (mcv.c(m) - mcp.w0) / (mcp.w1 - mcp.w0) : mcv.c(m);
    // The seven values after the well number must keep the order of the headings above; p_sur is a
    // plain zero.
    write(out, kFmtInitial, w, mcv.time * mcp.cnvtmi, mcv.p(m) * mcp.cnvpi, 0.0, t, mcp.cnvt2i, c,
          mcv.den(m) * mcp.cnvdi);
  }
}

}  // namespace vorax
