// irewi: the regions of one zone from the zone input file, its nodes marked, with the echo.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/input/input.h"
#include "postprocessor/allocation.h"
#include "postprocessor/errors.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
constexpr std::string_view kLabelBox = "X1,X2,Y1,Y2,Z1,Z2,[2.n.2]";
constexpr std::string_view kLabelCodes = "B.C. type code, modification code,[2.n.2]";
constexpr std::string_view kLabelNodes = "node-by-node values,[2.n.2]";
constexpr std::string_view kLabelRegionEnd = "regions of a zone,[2.n.2]";

constexpr std::string_view kTitle = "** Flow rate and cumulative flow zones **";
constexpr std::string_view kTitleRecord = "(read echo,[2.n.2])";
constexpr std::string_view kRegion = "Region";
constexpr std::string_view kCodes = "B.C. type code, m.c.";
constexpr std::string_view kCoordsXY = "X1          X2            Y1        Y2        ";
constexpr std::string_view kCoordsZ = "Z1          Z2";
constexpr std::string_view kLegend1 = "Modification code: 1-replace, ";
constexpr std::string_view kLegend2 = "2-multiply, 3-add, 4-node-by-node";
const vorax::Format kFmtHeading{"(/5X,2A/35X,A,30X,A/5X,2A/1X,A95)"};
const vorax::Format kFmtLegend{"(/5X,2A/(18X,2A/))"};
const vorax::Format kFmtRegion{"(1X,6(1PG12.4),2X,I6,3X,I1)"};
const vorax::Format kFmtNodeRow{"(1X,I6,A,I6/(10I8))"};
constexpr std::string_view kRowDash = " -";

// Modification codes: 1 to 3 replace alike, 4 reads one value per node, 5 reads only.
constexpr int4 kModNodeByNode = 4;
constexpr int4 kModReadOnly = 5;

// Node index ranges of a region's box. An axis the box misses has 0..0.
struct Ranges {
  int4 i1 = 0, i2 = 0, j1 = 1, j2 = 1, k1 = 0, k2 = 0;
  bool missed = false;
};

// The post-processor's search takes a table with equal ends as descending. On
// an axis of one node that would put the node outside every box (i1 = 2,
// i2 = 0) and flag every region of a two-dimensional grid; one node has no
// direction, so such an axis is searched as ascending.
vorax::HuntDirection direction_of(int4 n) {
  return n == 1 ? vorax::HuntDirection::AscendingWhenLastNotBelowFirst
                : vorax::HuntDirection::AscendingWhenLastAboveFirst;
}

Ranges ranges_of(const State& s, const real8 (&box)[6]) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  Ranges r;
  vorax::incidx(box[0], box[1], mcg.nx, mcn.x.flat(), r.i1, r.i2, r.missed, direction_of(mcg.nx));
  // A cylindrical grid has one plane in y, whatever the box says.
  if (!s.mcc.cylind)
    vorax::incidx(box[2], box[3], mcg.ny, mcn.y.flat(), r.j1, r.j2, r.missed, direction_of(mcg.ny));
  vorax::incidx(box[4], box[5], mcg.nz, mcn.z.flat(), r.k1, r.k2, r.missed, direction_of(mcg.nz));
  return r;
}

bool faulty(const Ranges& r, const Mcg& g) {
  return r.missed || r.i2 > g.nx || r.i2 < r.i1 || r.j1 < 0 || r.j2 > g.ny || r.j2 < r.j1 || r.k1 < 0 ||
         r.k2 > g.nz || r.k2 < r.k1;
}

// Index combinations of a range as the node-by-node read counts them: a
// missed axis (0..0) counts one, a reversed range none.
std::int64_t extent(int4 lo, int4 hi) { return hi >= lo ? std::int64_t{hi} - lo + 1 : 0; }

// Whether the ranges address real nodes: no missed axis, every index in the grid.
bool on_grid(const Ranges& r, const Mcg& g) {
  return !r.missed && r.i1 >= 1 && r.i2 <= g.nx && r.j1 >= 1 && r.j2 <= g.ny && r.k1 >= 1 && r.k2 <= g.nz;
}

void read_node_by_node(State& s, const Ranges& r, Array1<int4>& mask) {
  const auto& mcg = s.mcg;
  std::ostream& rde = s.io.out(Unit::Rde);
  const std::int64_t n = extent(r.i1, r.i2) * extent(r.j1, r.j2) * extent(r.k1, r.k2);
  std::vector<int4> values;
  allocate_group("irewi", [&] { values.resize(static_cast<std::size_t>(n)); });
  vorax::read_record(s.scratch, kLabelNodes, std::span<int4>(values));
  if (!on_grid(r, mcg)) return;  // the values are read over, no node is marked
  std::size_t at = 0;
  std::vector<int4> row;
  for (int4 k = r.k1; k <= r.k2; ++k)
    for (int4 j = r.j1; j <= r.j2; ++j) {
      row.clear();
      for (int4 i = r.i1; i <= r.i2; ++i) {
        int4& m = mask(mcg.cellno(i, j, k));
        m = values[at++];
        row.push_back(m);
      }
      write(rde, kFmtNodeRow, mcg.cellno(r.i1, j, k), kRowDash, mcg.cellno(r.i2, j, k), row);
    }
}
}  // namespace

void irewi(State& s, int4& value, Array1<int4>& mask, int4 echo, int4 flag) {
  const auto& mcg = s.mcg;
  std::ostream& rde = s.io.out(Unit::Rde);
  vorax::LineCursor& in = s.scratch;

  if (echo == 1) {
    write(rde, kFmtHeading, kTitle, kTitleRecord, kRegion, kCodes, kCoordsXY, kCoordsZ, s.mcch.dash);
    write(rde, kFmtLegend, kLegend1, kLegend2);
  }

  real8 box[6] = {0, 0, 0, 0, 0, 0};
  int4 mc = 0;
  for (;;) {
    if (at_end_line(in, kLabelRegionEnd)) return;
    vorax::read_record(in, kLabelBox, std::span<real8>(box));
    vorax::read_record(in, kLabelCodes, value, mc);
    write(rde, kFmtRegion, box, value, mc);

    const Ranges r = ranges_of(s, box);
    if (faulty(r, mcg)) flag_input_error(s.mcc, flag);

    if (mc == kModNodeByNode) {
      read_node_by_node(s, r, mask);
      continue;
    }
    if (mc == kModReadOnly) continue;
    if (mc > kModReadOnly) {
      flag_input_error(s.mcc, flag);
      continue;
    }
    if (mc < 1) flag_input_error(s.mcc, flag);  // and replaces, as code 1
    if (!on_grid(r, mcg)) continue;
    for (int4 k = r.k1; k <= r.k2; ++k)
      for (int4 j = r.j1; j <= r.j2; ++j)
        for (int4 i = r.i1; i <= r.i2; ++i) mask(mcg.cellno(i, j, k)) = value;
  }
}

}  // namespace talven
