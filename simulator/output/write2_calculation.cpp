// write2_calculation: the calculation information (iteration, differencing, solver), Out. and Clog.
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// Lists the numerical choices of the run: iteration limits, time and space differencing, and the
// iterative solver's settings. write_information does the work for one unit, and
// write2_calculation calls it once for each of two units. Parts that do not apply are left out,
// depending on whether heat or solute is transported and on the solver method.
const Format kFmtHeading{"(/,40X,A)"};
const Format kFmtIteration{"(/,10X,A80,A,F6.4,/,10X,A80,A,I6)"};
const Format kFmtImplicitInTime{"(10X,'Backwards-in-time (implicit) differencing for ','temporal derivative')"};
const Format kFmtCenteredInTime{"(10X,'Centered-in-time (Crank-Nicholson) differencing ','for temporal derivative')"};
const Format kFmtTwoTexts{"(10X,2A)"};
const Format kFmtSolver{"(/,10X,A65,A,I5,/,10X,A65,A,L5,/,10X,A65,A,I5,/,10X,A65,A,1P,E8.1)"};

constexpr int4 kRedBlack = 3;
constexpr int4 kZigZag = 5;

void write_information(Sim& s, Unit u) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcs = s.mcs;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(u);
  const bool transport = mcc.heat || mcc.solute;

  write(out, kFmtHeading, "*** Calculation Information ***");
  // The coupled P,T,C iteration is described only if heat or solute is simulated; a pure flow run
  // goes straight to the time differencing.
  if (transport)
    write(out, kFmtIteration, dotted(mcch, "Tolerance for P,T,C iteration (fractional density change) ", 80),
          " TOLDEN ", mcc.tolden,
          dotted(mcch, "Maximum number of iterations allowed on sequential solution of P,T,C equations ", 80),
          " MAXITN ", mcc.maxitn);
  // The comparison is strict: a weight of 1 is reported as implicit, while exactly 0.5 is reported
  // as Crank-Nicholson.
  write(out, mcp.fdtmth > 0.5 ? kFmtImplicitInTime : kFmtCenteredInTime);
  if (transport) {
    // Here values below 0.5 mean upstream, so 0 prints the upstream line and 0.5 the centered one.
    if (mcp.fdsmth < 0.5)
      write(out, kFmtTwoTexts, "Backwards-in-space (upstream) differencing for ", "advective terms");
    else
      write(out, kFmtTwoTexts, "Centered-in-space differencing for advective terms");
    write(out, kFmtTwoTexts, "The cross-derivative heat and solute flux terms ", "will be calculated explicitly");
  }

  std::string_view direction;
  if (mcc.slmeth == kRedBlack) direction = "Direction index for red-black renumbering ";
  if (mcc.slmeth == kZigZag) direction = "Direction index for d4 zig-zag renumbering ";
  // An empty direction means a method other than 3 or 5. The direct solver, method 1, therefore
  // ends here without the search and tolerance lines.
  if (direction.empty()) return;
  write(out, kFmtSolver, dotted(mcch, direction, 65), " IDIR..", mcs.idir,
        dotted(mcch, "Incomplete LU [f] or modified ILU [t] factorization ", 65), " MILU.. ", mcs.milu,
        dotted(mcch, "Number of search directions before restart ", 65), " NSDR..", mcs.nsdr,
        dotted(mcch, "Tolerance on iterative solution ", 65), " EPSSLV", mcs.epsslv);
}

}  // namespace

// The calculation log gets the same lines as the main listing.
void write2_calculation(Sim& s) {
  write_information(s, Unit::Out);
  write_information(s, Unit::Clog);
}

}  // namespace vorax
