// write3_wells: the transient well table of a new period in the well file.
#include <ostream>
#include <string>

#include "common/array/text.h"
#include "common/format/format.h"
#include "simulator/output/output.h"
#include "simulator/output/write3_sections.h"

namespace vorax {

namespace {

// Writes a table of the period's wells to the well file, one row for each well from 1 to nwel. The
// method number and the sign of the flow rate decide which cells are filled; the others keep
// blanks of the same width, so the columns stay aligned.
const Format kFmtHeading{"(//,40X,'*** Transient Well Data ***')"};
const Format kFmtColumns{
    "(10X,'Well',6X,'Flow Rate',5X,'Surface',5X,'Well Datum',4X,'Pressure',5X,'Injection',10X,"
    "'Injection or Limiting',/,10X,'No. ',6X,'(',A,'^3/',A,')',4X,'Pressure',4X,'Pressure',6X,'Limited?',5X,"
    "'Temperature',8X,A,' Fraction',/,35X,'(',A,')',7X,'(',A,')',23X,'(Deg.',A,')',20X,'(-)',/,10X,A)"};
const Format kFmtWell{"(10X,I3,5X,A,5X,A,5X,A,3X,A,6X,A,6X,A)"};
const Format kFmtGeneral{"(1P,G11.4)"};
const Format kFmtFixed{"(F11.1)"};

constexpr std::size_t kRulerLength = 100;

// Methods of the well calculation.
constexpr int4 kDatumPressure = 20;
constexpr int4 kLimitedRate = 30;
constexpr int4 kSurfacePressure = 40;
constexpr int4 kLimitedSurface = 50;

// The 11 characters of the buffer match the width of both formats it is used with, G11.4 and
// F11.1, and of the blank filler.
std::string cell(const Format& f, real8 v) {
  Text<11> t;
  write_internal(t, f, v);
  return std::string(t.view());
}

}  // namespace

void write3_wells(Sim& s) {
  const auto& mcw = s.mcw;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  std::ostream& os = s.io.out(Unit::Owel);
  const std::string blank(11, ' ');

  write(os, kFmtHeading);
  write(os, kFmtColumns, mcch.unitl.trimmed(), mcch.unittm.trimmed(), mcch.mflbl.trimmed(), mcch.unitp.trimmed(),
        mcch.unitp.trimmed(), mcch.unitt.trimmed(), mcch.dash.view().substr(0, kRulerLength));
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    // A method 30 well with rate -2 shows its rate and datum pressure and a Yes, with blanks for
    // surface pressure and temperature; its fraction is blank too, as 30 % 10 is 0.
    const int4 q = mcw.wqmeth(w);
    const real8 r = mcw.qwv(w);
    std::string rate = blank, surface = blank, datum = blank, temperature = blank, fraction = blank;
    if (q != kDatumPressure && q != kSurfacePressure) rate = cell(kFmtGeneral, r * mcp.cnvl3i / mcp.cnvtmi);
    // Relies on the numbering: methods from 40 up work with a surface pressure, here 40 and 50.
    if (q >= kSurfacePressure) surface = cell(kFmtGeneral, mcp.cnvpi * mcw.pwsurs(w));
    if (q == kDatumPressure || q == kLimitedRate) datum = cell(kFmtGeneral, mcp.cnvpi * mcw.pwkt(w));
    const char* limited = q == kLimitedRate || q == kLimitedSurface ? "Yes " : "No  ";
    // Only a positive rate, meaning injection, has a temperature to show.
    if (r > 0 && s.mcc.heat) temperature = cell(kFmtFixed, user_temperature(mcp, mcw.twsrkt(w)));
    // Injection shows what is injected; a well whose method limits its
    // production shows the limit, also while it is idle.
    if (s.mcc.solute && (r > 0 || q % 10 >= 2))
      fraction = cell(kFmtGeneral, user_mass_fraction(s, r > 0 ? mcw.cwkt(w) : mcw.cwkts(w)));
    write(os, kFmtWell, w, rate, surface, datum, limited, temperature, fraction);
  }
}

}  // namespace vorax
