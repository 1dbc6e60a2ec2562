// write2_wells: the well table, calculation methods, completions and riser data, Out. and O.wel.
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "common/array/text.h"
#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// Writes the well section to two listings. A table of positions and methods comes first, then the
// flow factors by layer, then the riser data if a well needs them. The method code steers all
// three parts: its tens digit picks the label, codes of 0 or less get no completion rows, and
// codes from 40 up get riser rows. The completion step also sets mcw.wrcalc, which decides whether
// the riser tables follow, so those steps cannot change places.
const Format kFmtWellHeading{
    "(//,40X,'*** Well Data ***',/,10X,A,/,"
    "15X,'Well',7X,'Location',11X,'Screen Interval',7X,'Calculation',10X,'Well Diameter',/,"
    "15X,'No.',6X,'X',10X,'Y',10X,'Z1',10X,'Z2',10X,'Type',16X,'(',A,')',/,"
    "23X,'(',A,')',6X,'(',A,')',8X,'(',A,')',8X,'(',A,')',/,10X,A)"};
const Format kFmtWell{"(15X,I3,4(1P,G11.3),9X,I2,12X,1P,G12.3)"};

const Format kFmtMethods{"(/,2X,'Well No.',I4,/,4X,A,/,4X,A,/,4X,A)"};

const Format kFmtCompletionHeading{
    "(/,30X,'Element Level',5X,'Effective Ambient ',5X,'Layer',5X,'Well Flow Factor',/,"
    "35X,'No.',10X,'Permeability',12X,'No.',/,50X,'(',A,'^2)',28X,'(',A,'^3)',/,20X,A)"};
const Format kFmtCompletionTop{"(/,20X,'Well No.',I4,/,70X,I3,6X,1P,E12.3)"};
const Format kFmtCompletionLayer{"(35X,I3,10X,1P,E12.3,10X,I3,6X,1P,E12.3)"};
const Format kFmtEmptyLine{"()"};

const Format kFmtRiserHeading{
    "(/,33X,'*** Well Riser Data ***',/,4X,A,/,"
    "4X,'Well',6X,'Pipe',11X,'Pipe',8X,'Casing',8X,'Roughness',5X,'Angle of',/,"
    "4X,'No.',7X,'Length',9X,'I.D.',9X,'O.D.',11X,'Ratio',7X,'Drilling',/,"
    "15X,'(',A,')',10X,'(',A,')',9X,'(',A,')',11X,'(-)',10X,'(Deg.)',/,4X,A)"};
const Format kFmtRiser{"(4X,I4,3(2X,1P,G13.4),2X,0P,F8.4,2X,F10.1)"};

const Format kFmtThermalHeading{
    "(/,30X,'*** Well Riser Thermal Data ***',/,4X,A,/,"
    "4X,'Well',6X,'Surface',5X,'Well Datum',5X,'Heat Transfer',5X,'Overburden Thermal',/,"
    "4X,'No.',5X,'Temperature',3X,'Temperature',5X,'Coefficient',10X,'Diffusivity',/,"
    "13X,'(Deg.',A,')',8X,'(Deg.',A,')',8X,A,8X,'(',A,'^2/',A,')',/,4X,A)"};
const Format kFmtThermal{"(4X,I4,F12.1,2X,F12.1,2X,5X,1P,G13.4,5X,1P,G13.4)"};

const Format kFmtIteration{
    "(/,30X,'*** Well Riser Iteration Data ***',/,"
    "10X,A,A,I6,/,"
    "10X,'Convergence Criteria:',/,"
    "15X,A,A,F6.3,/,"
    "15X,A,A,F6.1,2X,'(',A,')',/,"
    "15X,A,A,F6.3,/,"
    "10X,A,A,F6.0,/,"
    "10X,A,A,1P,G10.2,2X,'(',A,')',/,"
    "10X,A,A,0P,F6.3)"};

// Codes from here up have the surface-pressure labels, the fifth and sixth in kFirstLabels, and
// these are the wells with riser data.
constexpr int4 kRiserMethod = 40;
constexpr std::size_t kWellRuler = 95;
constexpr std::size_t kCompletionRuler = 85;
constexpr std::size_t kRiserRuler = 80;

// Labels of the calculation methods, blank-padded to their full lengths.
constexpr std::string_view kFirstLabels[] = {
    "Observation Well",
    "Specified Flow Rate",
    "Specified Pressure at Well Datum",
    "Specified Flow Rate,Limiting Pressure at Datum",
    "Specified Pressure at Surface",
    "Specified Flow Rate, Limiting Pressure at Surface",
};
// The last entry of kFirstLabels fills all 49 characters, so a longer label needs a larger value
// here.
constexpr std::size_t kFirstLength = 49;
constexpr std::size_t kSecondLength = 49;
constexpr std::size_t kThirdLength = 40;

struct MethodLabels {
  Text<kFirstLength> first;
  Text<kSecondLength> second;
  Text<kThirdLength> third;
};

// A code outside 0..59 cannot pass the input checks; it gets blank labels
// rather than a label of another method.
MethodLabels method_labels(int4 code) {
  MethodLabels l;
  // The tens digit is the index into kFirstLabels. Code 11 gives "Specified Flow Rate" with
  // mobility allocation and explicit rates; code 42 gives "Specified Pressure at Surface" with
  // semi-implicit rates.
  const int4 decade = code / 10;
  // The sign test is needed because integer division truncates towards zero: -5 / 10 is 0 and
  // would otherwise be labelled an observation well.
  if (code < 0 || decade >= static_cast<int4>(std::size(kFirstLabels))) return l;
  l.first = kFirstLabels[decade];
  if (decade == 0) return l;
  // Code 12 shares the first label of 11 and 13 but falls to the other branch, where the second
  // label stays blank.
  if (code == 11 || code == 13) {
    l.second = "Allocation by Mobility";
    l.third = "Explicit Layer Rates";
  } else {
    l.third = "Semi-Implicit Layer Rates";
  }
  return l;
}

void write_well_table(Sim& s, std::ostream& out) {
  const auto& mcw = s.mcw;
  const real8 cnvli = s.mcp.cnvli;
  const std::string_view unitl = s.mcch.unitl.trimmed();
  const std::string_view ruler = s.mcch.dash.view().substr(0, kWellRuler);
  // The first unit belongs to the diameter and the next four to X, Y, Z1 and Z2, following the
  // order of the fields in the heading.
  write(out, kFmtWellHeading, ruler, unitl, unitl, unitl, unitl, unitl, ruler);
  for (int4 w = 1; w <= mcw.nwel; ++w)
    write(out, kFmtWell, w, mcw.xw(w) * cnvli, mcw.yw(w) * cnvli, mcw.zwb(w) * cnvli, mcw.zwt(w) * cnvli,
          mcw.wqmeth(w), mcw.wbod(w) * cnvli);
  // A second loop keeps the label blocks below the finished table.
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    const MethodLabels l = method_labels(mcw.wqmeth(w));
    write(out, kFmtMethods, w, l.first.view(), l.second.view(), l.third.view());
  }
}

void write_completions(Sim& s, std::ostream& out) {
  auto& mcw = s.mcw;
  const auto& mcp = s.mcp;
  const auto& wcf = s.mg2.wcf;
  const int4 nz = s.mcg.nz;
  const std::string_view unitl = s.mcch.unitl.trimmed();
  write(out, kFmtCompletionHeading, unitl, unitl, s.mcch.dash.view().substr(0, kCompletionRuler));
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    // Set here but not cleared, so a single riser well is enough to bring in the riser tables.
    if (mcw.wqmeth(w) >= kRiserMethod) mcw.wrcalc = true;
    if (mcw.wqmeth(w) <= 0) continue;
    // Both wi and wcf are indexed with nz entries per well, end to end: with nz 10, layer 4 of
    // well 3 is entry 24.
    const int4 base = (w - 1) * nz;
    const int4 top = mcw.lctw(w);
    const int4 bottom = mcw.lcbw(w);
    // The top layer stands alone, without a permeability, because an element spans the gap between
    // two layers. A screen over layers 3 to 5 has three flow factors but two elements, listed as 4
    // and 3.
    write(out, kFmtCompletionTop, w, top, mcw.wi(base + top) * mcp.cnvl3i);
    // A screen of a single layer has no elements, and an empty line takes the place of their rows.
    if (top <= bottom) write(out, kFmtEmptyLine);
    for (int4 k = top - 1; k >= bottom; --k)
      write(out, kFmtCompletionLayer, k, wcf(base + k) * mcp.cnvl2i, k, mcw.wi(base + k) * mcp.cnvl3i);
  }
}

// The wall roughness relative to the inside diameter, which is what the riser
// model uses and what the column's heading names.
real8 relative_roughness(const Mcw& mcw, int4 w) {
  // Negating the comparison also catches a NaN diameter, and a zero one never reaches the
  // division. The ratio needs no unit conversion: a roughness of 0.0001 in a pipe of 0.1 gives
  // 0.001.
  if (!(mcw.wrid(w) > 0)) return std::numeric_limits<real8>::quiet_NaN();
  return mcw.wrruf(w) / mcw.wrid(w);
}

void write_risers(Sim& s, std::ostream& out) {
  const auto& mcw = s.mcw;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const std::string_view unitl = mcch.unitl.trimmed();
  const std::string_view ruler = mcch.dash.view().substr(0, kRiserRuler);

  write(out, kFmtRiserHeading, ruler, unitl, unitl, unitl, ruler);
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    // Other wells are skipped but keep their numbers, so the numbering in the riser tables can
    // have gaps.
    if (mcw.wqmeth(w) < kRiserMethod) continue;
    write(out, kFmtRiser, w, mcw.wrisl(w) * mcp.cnvli, mcw.wrid(w) * mcp.cnvli, mcw.wbod(w) * mcp.cnvli,
          relative_roughness(mcw, w), mcw.wrangl(w));
  }

  if (s.mcc.heat) {
    const std::string_view unitt = mcch.unitt.trimmed();
    // An area per length: the coefficient is held in W/(m^2 deg C).
    const std::string htc_unit =
        "(" + std::string(mcch.unithf.trimmed()) + "/" + std::string(unitl) + "^2-Deg." + std::string(unitt) + ")";
    write(out, kFmtThermalHeading, ruler, unitt, unitt, htc_unit, unitl, mcch.unittm.trimmed(), ruler);
    for (int4 w = 1; w <= mcw.nwel; ++w) {
      if (mcw.wqmeth(w) < kRiserMethod) continue;
      // Diffusivity is an area per time, so the area factor is divided by the time factor. The two
      // temperatures need the offset as well as the factor.
      write(out, kFmtThermal, w, mcw.tatwr(w) * mcp.cnvt1i + mcp.cnvt2i, mcw.tabwr(w) * mcp.cnvt1i + mcp.cnvt2i,
            mcw.htcwr(w) * mcp.cnvhtci, mcw.dthawr(w) * mcp.cnvl2i / mcp.cnvtmi);
    }
  }

  // The flow-rate tolerance is a fraction, shown as such in every unit system.
  write(out, kFmtIteration,                                                                                  //
        dotted(mcch, "Maximum No. of Iterations Allowed ", 60), " MXITQW ", mcw.mxitqw,                       //
        dotted(mcch, "Tolerance on Fractional Pressure Change ", 55), " TOLFPW ", mcw.tolfpw,                 //
        dotted(mcch, "Tolerance on Actual Pressure Change ", 55), " TOLDPW ", mcw.toldpw * mcp.cnvpi,         //
        mcch.unitp.trimmed(),                                                                                 //
        dotted(mcch, "Tolerance on Fractional Well Flow Rate Change ", 55), " TOLQW  ", mcw.tolqw,            //
        dotted(mcch, "Damping Factor on Change in Datum Pressure ", 60), " DAMWRC ", mcw.damwrc,              //
        dotted(mcch, "Minimum Step Length Along Well Riser ", 60), " DZMIN  ", mcw.dzmin * mcp.cnvli, unitl,  //
        dotted(mcch, "Fractional Tolerance on Integration ", 60), " EPSWR  ", mcw.epswr);
}

void write_section(Sim& s, Unit u) {
  std::ostream& out = s.io.out(u);
  write_well_table(s, out);
  write_completions(s, out);
  // Tested only after write_completions has gone through the wells. Tested earlier, the first
  // listing could lack the riser tables while the second had them.
  if (s.mcw.wrcalc) write_risers(s, out);
}

}  // namespace

// The main listing and the well listing get the same section.
void write2_wells(Sim& s) {
  write_section(s, Unit::Out);
  write_section(s, Unit::Owel);
}

}  // namespace vorax
