#include <algorithm>
#include <ostream>
#include <span>
#include <string_view>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/input/input.h"
#include "simulator/driver/errors.h"
#include "simulator/driver/read2.h"
#include "simulator/driver/sim.h"
#include "simulator/driver/unit.h"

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

// Plan-view edges of node i's cell along one axis of n nodes.
void cell_edges(const Array1<real8>& v, int4 n, int4 i, real8& lo, real8& hi) {
  lo = i == 1 ? v(1) : (v(i - 1) + v(i)) / 2;
  hi = i == n ? v(n) : (v(i) + v(i + 1)) / 2;
}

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
  const int4 nx = mcg.nx;
  const int4 ny = mcg.ny;
  const int4 nz = mcg.nz;

  if (end_of_list(in, kLabelSegment)) return true;
  write(rde, kFmtHeading, kTitle, kTitleTail, kColumnsEnds, kColumnsBed);

  // Only the lower edges move inward, so that a segment on the edge shared by
  // two cells reaches the one of lower index alone.
  const real8 tolx = (mcn.x(nx) - mcn.x(1)) * 1e-7 + 1e-6;
  const real8 toly = (mcn.y(ny) - mcn.y(1)) * 1e-7 + 1e-6;
  // XR0, YR0, XR1, YR1, KRBC, BBRBC, ZERBC; like the variables of one read
  // statement they keep their values from segment to segment.
  real8 r[7] = {0, 0, 0, 0, 0, 0, 0};
  do {
    read_record(in, kLabelSegment, std::span<real8>(r));
    write(rde, kFmtSegment, r);
    const real8 xr0 = r[0] * cnvl, yr0 = r[1] * cnvl, xr1 = r[2] * cnvl, yr1 = r[3] * cnvl;
    const real8 krbc = r[4], bbrbc = r[5], zerbc = r[6];
    const real8 zb = (zerbc - bbrbc) * cnvl;

    bool miss = false;
    const int4 i0 = nintrp(xr0, nx, mcn.x.flat(), miss);
    const int4 i1 = nintrp(xr1, nx, mcn.x.flat(), miss);
    const int4 j0 = nintrp(yr0, ny, mcn.y.flat(), miss);
    const int4 j1 = nintrp(yr1, ny, mcn.y.flat(), miss);
    if (miss) {
      write(s.io.out(Unit::Clog), kFmtClogLine, kNintrpError, kRiverWhere);
      const real8 cnvli = s.mcp.cnvli;
      write(s.io.out(Unit::Out), kFmtEnds, xr0 * cnvli, yr0 * cnvli, xr1 * cnvli, yr1 * cnvli);
      flag_execution_error(mcc, kFlagRiverLocation);
      return false;
    }

    // A segment drawn either way reaches the same cells. The nearest node of
    // a point on the edge between two cells is the upper one, while the edge
    // belongs to the lower cell: one more cell each side is tried, and the
    // clipping decides.
    const int4 ilo = std::max(std::min(i0, i1) - 1, 1), ihi = std::min(std::max(i0, i1) + 1, nx);
    const int4 jlo = std::max(std::min(j0, j1) - 1, 1), jhi = std::min(std::max(j0, j1) + 1, ny);
    for (int4 j = jlo; j <= jhi; ++j)
      for (int4 i = ilo; i <= ihi; ++i) {
        real8 xlo, xhi, ylo, yhi;
        cell_edges(mcn.x, nx, i, xlo, xhi);
        cell_edges(mcn.y, ny, j, ylo, yhi);
        bool hit = false;
        clip2d(xr0, yr0, xr1, yr1, xlo + tolx, xhi, ylo + toly, yhi, hit);
        if (!hit) continue;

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
