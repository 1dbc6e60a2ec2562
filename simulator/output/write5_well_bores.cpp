// write5_well_bores: the step's well-bore conditions in the well file, one plot record per well.
#include <cmath>
#include <ostream>
#include <string>

#include "common/array/text.h"
#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

// Fills the bore section of the well summary: a heading, then for each well with a non-negative
// method one line in the well file and, with plttem set, one record in the plot file. The method
// decides where the datum and well-head values come from; they stay in internal units until they
// are written. Quantities that do not apply are blank text in the listing but numbers in the plot
// record, where the unset ones start from zero.
const Format kFmtHeading{
    "(/,20X,2A,/,2X,A,3X,A,4X,A,8X,A,6X,A,7X,A,10X,A,/,2X,A,8X,A,8X,A,9X,A,7X,A,6X,A,9X,A,/,16X,A,14X,A,12X,A,"
    "2(10X,A),14X,A,/,1X,A120)"};
const Format kFmtPlot{"(8X,I5,7(1P,E12.4))"};
const Format kFmtPressure{"(1P,G12.4)"};
const Format kFmtTemperature{"(F8.1)"};
const Format kFmtFraction{"(F8.5)"};
const Format kFmtBore{"(1X,I3,2(8X,1P,G12.4),8X,A12,2X,2(A8,8X),4X,A8)"};

// A well counts as flowing from this rate magnitude on.
constexpr real8 kLeastFlow = 1.0e-8;
constexpr int4 kRiserMethod = 40;
// Its datum values belong to the start of the step on a Cartesian grid.
constexpr int4 kStartOfStepMethod = 11;

}  // namespace

void write5_well_bores(Sim& s) {
  auto& mcw = s.mcw;
  const auto& mcv = s.mcv;
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Owel);
  const std::string pressure = "(" + std::string(mcch.unitp.trimmed()) + ")";
  const std::string temperature = "(Deg." + std::string(mcch.unitt.trimmed()) + ")";

  write(out, kFmtHeading, "The following parameters are averages over ", "the time step just completed", "Well",
        "Top Completion Layer", "Well Datum", "Well Head", "Well Datum", "Well Head", mcch.mflbl, "No.",
        "Cell Pressure", "Pressure", "Pressure", "Temperature", "Temperature", "Fraction", pressure, pressure,
        pressure, temperature, temperature, "(-)", mcch.dash);

  // Scale first, then offset: with a scale of 1.8 and an offset of 32, 20 becomes 68. An unset
  // temperature of 0 passes through as well and comes out as the offset.
  const auto converted = [&mcp](real8 t) { return t * mcp.cnvt1i + mcp.cnvt2i; };
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    const int4 method = mcw.wqmeth(w);
    if (method < 0) continue;
    // This is model state, not a local: it is set anew for each well handled and keeps the last
    // one's value after the return.
    mcw.wrcalc = method >= kRiserMethod;
    const int4 m = s.mcg.cellno(mcw.iw(w), mcw.jw(w), mcw.lctw(w));
    Text<12> chu3;
    Text<8> chu4, chu5, chu6;
    real8 tt = mcv.time;
    real8 pc = mcv.p(m);
    const real8 q = mcw.qwm(w);
    const bool flowing = std::abs(q) >= kLeastFlow;
    // The datum pressure starts as the cell pressure, which is what a well of method 0 reports.
    real8 pd = pc, td = 0, x = 0, ph = 0, th = 0;
    if (method == 0) {
      if (mcc.heat) td = mcv.t(m);
      if (mcc.solute) x = mcv.c(m);
    } else {
      pd = mcw.pwkt(w);
      if (mcc.solute) x = mcw.cwkt(w);
      // Time and cell pressure go back together: at time 100 with a step of 10 the record carries
      // 90 and the pressure before dp was added.
      if (method == kStartOfStepMethod && !mcc.cylind) {
        tt = mcv.time - mcv.deltim;
        pc = mcv.p(m) - mcv.dp(m);
      }
      if (mcw.wrcalc) ph = mcw.pwsur(w);
      if (mcc.heat) {
        td = mcw.twkt(w);
        // Positive rates are injection, so the well-head temperature is fetched only for a
        // producing or idle well.
        if (q <= 0 && mcw.wrcalc) th = mcw.twsur(w);
      }
    }
    // Maps w0 to 0 and w1 to 1: with w0 = 0.01 and w1 = 0.03, a fraction of 0.02 prints as 0.5.
    if (mcc.solute && mcc.scalmf) x = (x - mcp.w0) / (mcp.w1 - mcp.w0);

    if (mcc.plttem)
      write(s.io.out(Unit::Plot), kFmtPlot, w, tt * mcp.cnvtmi, pd * mcp.cnvpi, ph * mcp.cnvpi, converted(td),
            converted(th), x, mcv.den(m) * mcp.cnvdi);

    // A well below the flow limit still gets its line, with both pressures, but its four text
    // columns stay blank.
    if (flowing) {
      if (mcw.wrcalc) write_internal(chu3, kFmtPressure, ph * mcp.cnvpi);
      if (mcc.heat) {
        write_internal(chu4, kFmtTemperature, converted(td));
        if (mcw.wrcalc) write_internal(chu5, kFmtTemperature, converted(th));
      }
      if (mcc.solute) write_internal(chu6, kFmtFraction, x);
    }
    write(out, kFmtBore, w, pc * mcp.cnvpi, pd * mcp.cnvpi, chu3, chu4, chu5, chu6);
  }
}

}  // namespace vorax
