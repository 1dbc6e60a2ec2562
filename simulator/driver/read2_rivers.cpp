// read2_rivers: records 2.16.3, the river segments, added to the cells they cross as leakage.
#include <algorithm>
#include <ostream>
#include <span>
#include <string_view>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/driver/river_columns.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelSegment = "XR0,YR0,XR1,YR1,KRBC,BBRBC,ZERBC,[2.16.3]";
constexpr std::string_view kTitle = "** River Leakage Parameters **";
constexpr std::string_view kTitleTail = "  (read echo[2.16.3])";
constexpr std::string_view kColumnsEnds = " XR0     YR0     XR1     YR1";
constexpr std::string_view kColumnsBed = "     KRBC       BBRBC       ZERBC";
constexpr std::string_view kNintrpError = "NINTRP interpolation error in READ2: ";
constexpr std::string_view kRiverWhere = "River locations";

const Format kFmtHeading{"(5X,2A/5X,A/10X,A)"};
const Format kFmtSegment = echo_format("(1X,4G11.3/10X,3G11.3)");
const Format kFmtClogLine{"(10X,2A)"};
const Format kFmtEnds = echo_format("(5X,4G13.4)");

// The flow-z digit of a nine-digit code, and the mark a river adds to it:
// none becomes leakage (3), flux becomes flux and leakage (5).
constexpr int4 kFlowZPlace = 1000000;
constexpr int4 kLeakage = 3;
constexpr int4 kFluxAndLeakage = 5;
constexpr int4 kFlux = 2;
constexpr int4 kLargestCode = 999999999;

}  // namespace

bool read2_rivers(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  auto& mg2 = s.mg2;
  auto& ibc = s.mcb.ibc;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);
  const real8 cnvl = s.mcp.cnvl;
  const int4 nz = mcg.nz;

  if (end_of_list(in, kLabelSegment)) return true;
  write(rde, kFmtHeading, kTitle, kTitleTail, kColumnsEnds, kColumnsBed);

  // XR0, YR0, XR1, YR1, KRBC, BBRBC, ZERBC; like the variables of one read
  // statement they keep their values from segment to segment.
  real8 r[7] = {0, 0, 0, 0, 0, 0, 0};
  std::vector<std::pair<int4, int4>> columns;
  do {
    read_record(in, kLabelSegment, std::span<real8>(r));
    write(rde, kFmtSegment, r);
    const real8 xr0 = r[0] * cnvl, yr0 = r[1] * cnvl, xr1 = r[2] * cnvl, yr1 = r[3] * cnvl;
    const real8 krbc = r[4], bbrbc = r[5], zerbc = r[6];
    const real8 zb = (zerbc - bbrbc) * cnvl;

    if (!river_columns(s, xr0, yr0, xr1, yr1, columns)) {
      write(s.io.out(Unit::Clog), kFmtClogLine, kNintrpError, kRiverWhere);
      const real8 cnvli = s.mcp.cnvli;
      write(s.io.out(Unit::Out), kFmtEnds, xr0 * cnvli, yr0 * cnvli, xr1 * cnvli, yr1 * cnvli);
      flag_execution_error(mcc, kFlagRiverLocation);
      return false;
    }
    for (const auto& [i, j] : columns) {
      // A bed bottom above or below the grid lies in the nearest end layer.
      bool off_grid = false;
      const int4 k = std::max(nintrp(zb, nz, mcn.z.flat(), off_grid), 1);
      const int4 m = mcg.cellno(i, j, k);
      int4& code = ibc(m);
      // An inactive cell takes no river.
      if (code < 0) continue;
      const int4 digit = code <= kLargestCode ? (code / kFlowZPlace) % 10 : -1;
      if (digit == 0 || digit == kFlux) {
        code += kLeakage * kFlowZPlace;
      } else if (digit != kLeakage && digit != kFluxAndLeakage) {
        // Any other mark would turn the condition into another, or carry
        // into the flow-y digit.
        flag_input_error(mcc, kFlagRiverCode);
        continue;
      }
      mg2.unrseg(m) += 1;
      mg2.uklb(m) += krbc;
      mg2.ubblb(m) += bbrbc;
      mg2.uzelb(m) += zerbc;
    }
  } while (!end_of_list(in, kLabelSegment));
  return true;
}

}  // namespace vorax
