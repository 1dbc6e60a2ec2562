// riser_iteration_rows: the head and row of one riser integration, to the log and the well file.
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

// Prints one riser integration as a titled table row, first to the calculation log and then to the
// well file. The numbers come from the scratch scalars of mcw, so the call belongs after the
// integration and before another one overwrites them. Inlet means where the integration began: the
// datum going up, the well head going down.
const Format kFmtIterationHead{"(/,5X,2A,/,5X,2A,/,30X,2A,/,5X,A90)"};
constexpr std::string_view kHead1a = "well iteration iteration  mass flow  riser inlet";
constexpr std::string_view kHead1b = "  riser inlet  riser outlet  riser outlet";
constexpr std::string_view kHead2a = "no.   count#1   count#2     rate      pressure";
constexpr std::string_view kHead2b = "    temperature    pressure    temperature";
constexpr std::string_view kHead3a = "   (kg/s)       (Pa)        ";
constexpr std::string_view kHead3b = "(Deg.C)        (Pa)        (Deg.C)";
// The head the well file gets after the production riser of a rate-limited well.
constexpr std::string_view kHeadP1a = "well iteration iteration mass flow  riser inlet";
constexpr std::string_view kHeadP1b = "   riser inlet   riser outlet  riser outlet";
constexpr std::string_view kHeadP2a = "no.   count#1   count#2      rate      pressure ";
constexpr std::string_view kHeadP2b = "    temperature     pressure     temperature";
constexpr std::string_view kHeadP3a = "(kg/s)      (Pa)          ";
constexpr std::string_view kHeadP3b = "(Deg.C)       (Pa)          (Deg.C)";
// The scale factor 1P stays in force until it is changed, so 0P must precede each F12.1; without
// it a temperature of 85.0 would print as 850.0.
const Format kFmtIterationRow{"(3X,I5,I6,I10,1P,G15.6,1P,G13.5,0P,F12.1,1P,G15.6,0P,F12.1)"};

}  // namespace

void riser_iteration_rows(Sim& s, int4 well, int4 npass, int4 nriser, real8 w, bool production_head) {
  if (!s.mcc.prtwel) return;
  const auto& mcw = s.mcw;
  // Cut to 90 characters to match the A90 field that closes the head.
  const std::string ruler(s.mcch.dash.view().substr(0, 90));
  write(s.io[Unit::Clog], kFmtIterationHead, kHead1a, kHead1b, kHead2a, kHead2b, kHead3a, kHead3b, ruler);
  write(s.io[Unit::Clog], kFmtIterationRow, well, npass, nriser, w, mcw.p00, mcw.t00, mcw.pwrend, mcw.twrend);
  // Only the well file's head varies; the log keeps the standard one, and the row layout is
  // shared.
  if (production_head)
    write(s.io[Unit::Owel], kFmtIterationHead, kHeadP1a, kHeadP1b, kHeadP2a, kHeadP2b, kHeadP3a, kHeadP3b, ruler);
  else
    write(s.io[Unit::Owel], kFmtIterationHead, kHead1a, kHead1b, kHead2a, kHead2b, kHead3a, kHead3b, ruler);
  write(s.io[Unit::Owel], kFmtIterationRow, well, npass, nriser, w, mcw.p00, mcw.t00, mcw.pwrend, mcw.twrend);
}

}  // namespace vorax
