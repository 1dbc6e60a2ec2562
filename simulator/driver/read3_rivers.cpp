// read3_rivers: record 3.5.5, the period's river segments added to the river cells they cross.
#include <algorithm>
#include <ostream>
#include <span>
#include <string_view>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/driver/read3.h"
#include "simulator/driver/river_columns.h"
#include "simulator/model/errors.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelSegment = "XR0,YR0,XR1,YR1,UHRBC,UDNRBC,UVSRBC,UTRBC,UCRBC,[3.5.5]";
constexpr std::string_view kTitle = "** River Leakage Parameters **";
constexpr std::string_view kTitleTail = "  (read echo[3.5.5])";
constexpr std::string_view kColumnsEnds = " XR0     YR0     XR1     YR1";
constexpr std::string_view kColumnsValues = "     UHRBC       UDNRBC       UVSRBC   UTRBC    UCRBC";
constexpr std::string_view kNintrpError = "NINTRP interpolation error in READ3:";
constexpr std::string_view kRiverWhere = "River locations";
constexpr std::string_view kNoRiverCell =
    "River segment passed over in READ3, its column has no river cell: I,J =";

const Format kFmtHeading{"(5X,2A/5X,A/10X,A)"};
const Format kFmtSegment = echo_format("(1X,4(G11.3)/10X,5(G11.3))");
const Format kFmtClogLine{"(10X,2A,I4)"};
const Format kFmtEnds = echo_format("(5X,6(G13.4))");
const Format kFmtNoRiverCell{"(10X,A,2I5)"};

// The river cell of column (i, j): the first entry of the river part of the
// leakage list in that column, whatever its layer; 0 when there is none.
int4 river_cell(const Sim& s, int4 i, int4 j) {
  const auto& mcb = s.mcb;
  for (int4 l = std::max<int4>(mcb.lnz3, 1); l <= mcb.nlbc; ++l) {
    const int4 m = mcb.mlbc(l);
    int4 ic = 0, jc = 0, kc = 0;
    mtoijk(m, ic, jc, kc, s.mcg.nx, s.mcg.ny);
    if (ic == i && jc == j) return m;
  }
  return 0;
}

// A value that has no sum yet starts from 0.
void add(real8& sum, real8 v) {
  if (sum >= machine_constants::kNotGiven) sum = 0;
  sum += v;
}

}  // namespace

bool read3_rivers(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  auto& mg3 = s.mg3;
  LineCursor& in = s.scratch;
  std::ostream& clog = s.io.out(Unit::Clog);

  if (end_of_list(in, kLabelSegment)) return true;
  write(s.io.out(Unit::Rde), kFmtHeading, kTitle, kTitleTail, kColumnsEnds, kColumnsValues);

  // XR0, YR0, XR1, YR1, UHRBC, UDNRBC, UVSRBC, UTRBC, UCRBC; like the
  // variables of one read statement they keep their values from segment to segment.
  real8 r[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::pair<int4, int4>> columns;
  do {
    read_record(in, kLabelSegment, std::span<real8>(r));
    write(s.io.out(Unit::Rde), kFmtSegment, r);
    const real8 xr0 = r[0] * mcp.cnvl, yr0 = r[1] * mcp.cnvl, xr1 = r[2] * mcp.cnvl, yr1 = r[3] * mcp.cnvl;
    const real8 uhrbc = r[4], udnrbc = r[5], uvsrbc = r[6], utrbc = r[7], ucrbc = r[8];

    if (!river_columns(s, xr0, yr0, xr1, yr1, columns)) {
      write(clog, kFmtClogLine, kNintrpError, kRiverWhere);
      write(clog, kFmtEnds, xr0 * mcp.cnvli, yr0 * mcp.cnvli, xr1 * mcp.cnvli, yr1 * mcp.cnvli);
      flag_execution_error(mcc, kFlagRiverLocation);
      return false;
    }
    for (const auto& [i, j] : columns) {
      const int4 m = river_cell(s, i, j);
      if (m == 0) {
        // Group 2 gave this column no river: the values have no cell to go to.
        write(clog, kFmtNoRiverCell, kNoRiverCell, i, j);
        continue;
      }
      if (mg3.uphilb(m) >= machine_constants::kNotGiven) mg3.uphilb(m) = mg3.udenlb(m) = mg3.uvislb(m) = 0;
      mg3.uphilb(m) += mcp.gz * mcp.cnvli * uhrbc;
      mg3.udenlb(m) += udnrbc;
      mg3.uvislb(m) += uvsrbc;
      if (mcc.heat) add(mg3.utbc(m), utrbc);
      if (mcc.solute) add(mg3.ucbc(m), ucrbc);
    }
  } while (!end_of_list(in, kLabelSegment));
  return true;
}

}  // namespace vorax
