// write3_calculation: the period's time-step control (fixed or automatic) and the next change time.
#include <ostream>
#include <string>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write3_sections.h"

namespace vorax {

namespace {

// Reports how the period's time step is chosen, and when the next set of transient parameters is
// due. The heading goes to the main listing alone, while what follows goes to both the listing and
// the log. When prtslm is on, autots picks between one line with the fixed step and a block of
// five automatic-control limits. The change time is written in either case, with times scaled by
// cnvtmi to the user's unit.
const Format kFmtHeading{"(//,40X,'*** Calculation Information ***')"};
const Format kFmtFixedStep{"(/,10X,A,' DELTIM ',1P,G10.3,2X,A)"};
const Format kFmtAutomaticHeading{"(/,20X,'Automatic Time Step Control Parameters')"};
const Format kFmtAutomaticLine{"(10X,A65,A8,1P,G10.2,2X,A)"};
const Format kFmtEmptyLine{"()"};
const Format kFmtChangeTime{"(10X,'Time at which next set of transient',/,15X,A,' TIMCHG ',1P,G10.3,2X,A)"};

// One write to the main listing and then the same to the calculation log.
template <class... Items>
void to_out_and_log(Sim& s, const Format& f, const Items&... items) {
  // The arguments are evaluated once by the caller and written twice, so both files get the same
  // values.
  write(s.io.out(Unit::Out), f, items...);
  write(s.io.out(Unit::Clog), f, items...);
}

}  // namespace

void write3_calculation(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const std::string time_unit = time_unit_in_parentheses(mcch);

  write(s.io.out(Unit::Out), kFmtHeading);
  if (mcc.prtslm) {
    if (!mcc.autots) {
      to_out_and_log(s, kFmtFixedStep, dotted(mcch, "Fixed time step length .......", 65), s.mcv.deltim * mcp.cnvtmi,
                     time_unit);
    } else {
      const std::string mass(mcch.mflbl.trimmed());
      // A target of mass-fraction change is a change: scaled without the offset w0.
      const real8 dctas = mcc.scalmf ? mcc.dctas / (mcp.w1 - mcp.w0) : mcc.dctas;
      const std::string pressure = "(" + std::string(mcch.unitp.trimmed()) + ")";
      const std::string degrees = "(Deg." + std::string(mcch.unitt.trimmed()) + ")";
      // Pointers, because a braced list cannot hold references; each stream gets the full block
      // before the next one starts.
      for (auto* u : {&s.io.out(Unit::Out), &s.io.out(Unit::Clog)}) {
        std::ostream& os = *u;
        write(os, kFmtAutomaticHeading);
        write(os, kFmtAutomaticLine, dotted(mcch, "Maximum pressure change allowed per time step", 65), " DPTAS  ",
              mcp.cnvpi * mcc.dptas, pressure);
        // A temperature change takes the factor cnvt1i but not the offset: with factor 1.8 and
        // offset 32, a limit of 5 prints as 9, not 41.
        write(os, kFmtAutomaticLine, dotted(mcch, "Maximum temperature change allowed per time step ", 65),
              " DTTAS  ", mcp.cnvt1i * mcc.dttas, degrees);
        write(os, kFmtAutomaticLine,
              dotted(mcch, "Maximum " + mass + " fraction change allowed per time step ", 65), " DCTAS  ", dctas,
              "(-)");
        write(os, kFmtAutomaticLine, dotted(mcch, "Minimum time step required ", 65), " DTIMMN ",
              mcp.cnvtmi * mcc.dtimmn, time_unit);
        write(os, kFmtAutomaticLine, dotted(mcch, "Maximum time step allowed ", 65), " DTIMMX ",
              mcp.cnvtmi * mcc.dtimmx, time_unit);
        write(os, kFmtEmptyLine);
      }
    }
  }
  to_out_and_log(s, kFmtChangeTime, dotted(mcch, "parameters will be read ", 60), mcc.timchg * mcp.cnvtmi, time_unit);
}

}  // namespace vorax
