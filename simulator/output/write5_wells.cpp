// write5_wells: the well summary: flow rates, cumulative amounts, bore conditions and layer tables.
#include <ostream>
#include <string>

#include "common/array/text.h"
#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

// Writes the whole well summary to the well file in reading order: current rates, cumulative
// amounts, bore conditions, then the layer tables. Every number is converted from internal units
// as it is written. Heat and solute values go through text fields so that their columns can stay
// blank, and these fields are reused, first for the wells and then for the totals.
const Format kFmtTitle{"(/,40X,'*** Well Summary ***')"};
const Format kFmtRateHeading{"(/,27X,A,/,2X,A,15X,A,12X,A,12X,A,/,2X,A,15X,A,8X,A,10X,A,/,1X,A70)"};
const Format kFmtRate{"(' ',I3,15X,1P,G12.4,3X,A,3X,A)"};
const Format kFmtRateTotals{"(1X,A70,/,1X,A,1P,G12.4,3X,A,3X,A,/,7X,A,1X,1P,G12.4,2(3X,A))"};
const Format kFmtCumulativeHeading{
    "(/,32X,A,22X,A,/,2X,A,15X,2(A,10X,A,10X,A,12X),/,2X,A,17X,2(A,10X,A,10X,A,14X),/,1X,A105)"};
const Format kFmtCumulative{"(' ',I3,15X,1P,G12.4,2(2X,A),5X,1P,G12.4,2(2X,A))"};
const Format kFmtCumulativeTotals{"(1X,A105,/,1X,A,1P,G12.4,2(2X,A),/,7X,A,46X,1P,G12.4,2(2X,A))"};
const Format kFmtValue{"(1P,G12.4)"};
const Format kFmtClosing{"(/,1X,120('-'),/)"};

using Field = Text<12>;

}  // namespace

// Prints on every call: the Write5Due argument is not looked at, so the decision that the summary
// is due has to be made before.
void write5_wells(Sim& s, const Write5Due&) {
  const auto& mcw = s.mcw;
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Owel);
  const std::string dash(mcch.dash.view());
  const std::string unitm(mcch.unitm.trimmed());
  // Fluid and solute rates share this unit, and likewise the factor cnvmfi.
  const std::string mass_rate = "(" + unitm + "/" + std::string(mcch.unittm.trimmed()) + ")";
  const std::string mass = "(" + unitm + ")";
  const std::string heat = "(" + std::string(mcch.unith.trimmed()) + ")";
  const std::string heat_rate = "(" + std::string(mcch.unithf.trimmed()) + ")";

  write_step_heading(s, out);
  write(out, kFmtTitle);

  // Columns of a quantity the run does not carry stay blank.
  Field chu1a, chu2a, chu3a, chu4a, chu5a, chu6a, chu7a, chu8a;
  const auto put = [](Field& f, real8 v) { write_internal(f, kFmtValue, v); };
  // A production and an injection column of heat or of solute.
  const auto put2 = [&put](bool carried, Field& p, real8 vp, Field& i, real8 vi) {
    // Leaves both fields untouched, which keeps them blank because nothing else fills them for a
    // quantity not carried.
    if (!carried) return;
    put(p, vp);
    put(i, vi);
  };

  write(out, kFmtRateHeading, "Flow Rates (positive is injection)", "Well", "Fluid", "Heat", "Solute", "No.",
        mass_rate, heat_rate, mass_rate, dash);
  // The fields are overwritten for each well, so each line must be written before the next pass.
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    if (mcc.heat) put(chu1a, mcw.qhw(w) * mcp.cnvhfi);
    if (mcc.solute) put(chu2a, mcw.qsw(w) * mcp.cnvmfi);
    write(out, kFmtRate, w, mcw.qwm(w) * mcp.cnvmfi, chu1a, chu2a);
  }
  // Has to follow the loop: chu1a and chu2a still hold the last well's rates and now take the
  // production totals, while chu7a and chu8a serve the injection totals alone.
  put2(mcc.heat, chu1a, mcw.tqwhp * mcp.cnvhfi, chu7a, mcw.tqwhi * mcp.cnvhfi);
  put2(mcc.solute, chu2a, mcw.tqwsp * mcp.cnvmfi, chu8a, mcw.tqwsi * mcp.cnvmfi);
  write(out, kFmtRateTotals, dash, "Total - Production", mcw.tqwfp * mcp.cnvmfi, chu1a, chu2a, "- Injection",
        mcw.tqwfi * mcp.cnvmfi, chu7a, chu8a);

  write(out, kFmtCumulativeHeading, "Cumulative Production", "Cumulative Injection", "Well", "Fluid", "Heat",
        "Solute", "Fluid", "Heat", "Solute", "No.", mass, heat, mass, mass, heat, mass, dash);
  // Amounts take the factors cnvhei and cnvmi, not the rate factors cnvhfi and cnvmfi used above.
  // Production and injection are kept apart here, so a well that has done both shows both instead
  // of a net amount.
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    put2(mcc.heat, chu3a, mcw.whpcum(w) * mcp.cnvhei, chu5a, mcw.whicum(w) * mcp.cnvhei);
    put2(mcc.solute, chu4a, mcw.wspcum(w) * mcp.cnvmi, chu6a, mcw.wsicum(w) * mcp.cnvmi);
    write(out, kFmtCumulative, w, mcw.wfpcum(w) * mcp.cnvmi, chu3a, chu4a, mcw.wficum(w) * mcp.cnvmi, chu5a, chu6a);
  }
  // Replaces the last well's amounts with the totals over the wells, in the same fields and units.
  put2(mcc.heat, chu3a, mcw.totwhp * mcp.cnvhei, chu5a, mcw.totwhi * mcp.cnvhei);
  put2(mcc.solute, chu4a, mcw.totwsp * mcp.cnvmi, chu6a, mcw.totwsi * mcp.cnvmi);
  write(out, kFmtCumulativeTotals, dash, "Total - Production", mcw.totwfp * mcp.cnvmi, chu3a, chu4a, "- Injection",
        mcw.totwfi * mcp.cnvmi, chu5a, chu6a);

  // Writes to the same well file, so the place of this call fixes the place of its section in the
  // listing.
  write5_well_bores(s);

  // The fluid table is printed in every run; the heat and solute tables below depend on what the
  // run carries.
  write5_well_layers(s, "Current Fluid Production(-)/Injection(+) Rates ", "per layer " + mass_rate,
                     s.mcw.qflyr, mcp.cnvmfi);
  if (mcc.heat)
    write5_well_layers(s, "Current Heat Production(-)/Injection(+) Rates ", "per layer " + heat_rate,
                       s.mcw.qhlyr, mcp.cnvhfi);
  if (mcc.solute)
    write5_well_layers(s, "Current Solute Production(-)/Injection(+) Rates ", "per layer " + mass_rate,
                       s.mcw.qslyr, mcp.cnvmfi);

  write(out, kFmtClosing);
}

}  // namespace vorax
