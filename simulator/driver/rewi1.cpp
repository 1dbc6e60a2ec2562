// rewi1: zone-wise input of one per-node array (values, node by node, or along a line), echoed.
#include <cmath>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/input/input.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/allocation.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

// Reads a list of regions from the shared input cursor and changes one per-node array with each,
// echoing what it reads. A region is a box record, then a value with its modification code, then
// node values for code 4 or two line points for code 5. region_box turns the box into index
// ranges, and the code picks how the nodes in them change. Regions act in input order, so a later
// one works on what an earlier one left. A faulty region raises the caller's flag and reading goes
// on, which is why each branch takes its records before it decides whether to store anything.
constexpr std::string_view kLabelBox = "X1,X2,Y1,Y2,Z1,Z2";
constexpr std::string_view kLabelValue = "VALUE,MC";
constexpr std::string_view kLabelLine = "XS1,FS1,XS2,FS2";
constexpr std::string_view kLabelNodes = "node values of a region";

// Labels by the last digit of the data-kind code.
constexpr std::string_view kLabels[] = {"                ", "Pressure        ", "W.T. Elev.      ",
                                        "Temperature     ", "Mass Fraction   ", "Density         "};

const Format kFmtAif{
    "(/5X,'** Aquifer Influence Functions ** (read echo,[2.18.2])'"
    "/35X,'Region',13X,'Face Factor',5X,'Modification Code'/6X,A/1X,A)"};
const Format kFmtHcDiffusivity{
    "(/5X,'** Thermal Diffusivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.3])'"
    "/35X,'Region',30X,'B.C. Code'/6X,A,5X,'UDTHHC',10X,'Modification Code'/1X,A)"};
const Format kFmtHcConductivity{
    "(/5X,'** Thermal Conductivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.4])'"
    "/35X,'Region'/6X,A,5X,'UKHCBC',10X,'Modification Code'/1X,A)"};
const Format kFmtInitial{
    "(/5X,'** Aquifer Initial Conditions ** (read echo,[2.21.X])'"
    "/35X,'Region',10X,'m.c. - modification code',10X,'B.C. Code'/6X,A,8X,A,3X,'m.c.'/1X,A)"};
const Format kFmtSpecified{
    "(/5X,'** Specified ',A,' B.C. **  (read echo,[3.3.X])'"
    "/35X,'Region',20X,'m.c. - modification code'/10X,A,10X,A,'m.c.'/1X,A)"};
const Format kFmtInflowPressure{
    "(/5X,'** ',A,' for Inflow at Specified Pressure B.C. **  (read echo,[3.3.X])'"
    "/35X,'Region'/10X,A,6X,A,2X,'m.c.'/1X,A)"};
const Format kFmtInflowFlux{
    "(/5X,'** ',A,' for Inflow at Specified Fluid Flux B.C. **  (read echo,[3.4.X])'"
    "/35X,'Region',25X,'m.c. - modification code'/10X,A,8X,A,2X,'m.c.'/1X,A)"};
const Format kFmtLeakage{
    "(5X,'** Aquifer Leakage Parameters ** (read echo,[3.5.X])'"
    "/35X,'Region',13X,A,10X,'Modification Code'/6X,A/1X,A)"};
const Format kFmtInflowAif{
    "(/5X,'** ',A,' for Inflow at A.I.F. B.C. **  (read echo,[3.7.X])'"
    "/5X,'Region',40X,'m.c. - modification code'/41X,'Region',30X,'B.C. Code'/6X,A,5X,A,2X,'m.c.'/1X,A)"};
const Format kFmtEvapotranspiration{
    "(/5X,'** Flux for Evapotranspiration B.C. **  (read echo,[3.6.X])'"
    "/35X,'Region',25X,'m.c. - modification code'/10X,A,8X,'QETBC',2X,'m.c.'/1X,A)"};
const Format kFmtLegend{"(5X,A)"};

const Format kFmtRecord = echo_format("(5X,6G11.3,2X,G12.4,5X,I1)");
const Format kFmtLine = echo_format("(5X,4G11.3)");
const Format kFmtRow = echo_format("(1X,I6,' -',I6/(10G12.4))");

// The last digit of the kind picks the label: 303 gives digit 3, Temperature, and 325 gives digit
// 5, Density. Digits above 5 fall back to the blank label. The arguments of each call follow the A
// fields of its format, so the two must change together. A kind without a case prints no heading.
void write_heading(std::ostream& rde, int4 kind) {
  const std::string_view label = kLabels[(kind % 10 >= 0 && kind % 10 <= 5) ? kind % 10 : 0];
  switch (kind) {
    case 41: write(rde, kFmtAif, kRegionCoords, kRegionRule); break;
    case 51: write(rde, kFmtHcDiffusivity, kRegionCoords, kRegionRule); break;
    case 52: write(rde, kFmtHcConductivity, kRegionCoords, kRegionRule); break;
    case 101: case 102: case 103: case 104:
      write(rde, kFmtInitial, kRegionCoords, label, kRegionRule);
      break;
    case 301: case 303: case 304:
      write(rde, kFmtSpecified, label, kRegionCoords, label, kRegionRule);
      break;
    case 313: case 314:
      write(rde, kFmtInflowPressure, label, kRegionCoords, label, kRegionRule);
      break;
    case 323: case 324: case 325:
      write(rde, kFmtInflowFlux, label, kRegionCoords, label, kRegionRule);
      break;
    case 333: case 334:
      write(rde, kFmtLeakage, label, kRegionCoords, kRegionRule);
      break;
    case 343: case 344: case 345:
      write(rde, kFmtInflowAif, label, kRegionCoords, label, kRegionRule);
      break;
    case 71: write(rde, kFmtEvapotranspiration, kRegionCoords, kRegionRule); break;
    default: break;
  }
}

// Coordinate axis of a two-point line: VALUE rounded half away from zero.
int4 line_axis(real8 value) {
  // Written as a negated test so that NaN also gives 0, and so that the cast below stays within
  // int4. The cast drops the fraction: 1.5 becomes 2.0 and gives 2, 0.4 becomes 0.9 and gives 0.
  if (!(std::abs(value) < 1e9)) return 0;
  return static_cast<int4>(value < 0 ? value - 0.5 : value + 0.5);
}

}  // namespace

void rewi1(Sim& s, Array1<real8>& a, int4 kind, int4 flag) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  std::ostream& rde = s.io.out(Unit::Rde);
  LineCursor& in = s.scratch;

  write_heading(rde, kind);
  write(rde, kFmtLegend, kModificationLegend);

  // Like the variables of one read statement, the fields keep their values
  // from one region to the next when a record leaves some of them out.
  real8 box[6] = {0, 0, 0, 0, 0, 0};
  real8 value = 0;
  int4 mc = 0;
  real8 xs1 = 0, fs1 = 0, xs2 = 0, fs2 = 0;
  while (!end_of_list(in, kLabelBox)) {
    read_record(in, kLabelBox, std::span<real8>(box));
    read_record(in, kLabelValue, value, mc);
    write(rde, kFmtRecord, box, value, mc);

    // A box that misses the grid changes no node: its indices are 0 there.
    const RegionBox r = region_box(s, box);
    // The flag does not end the loop, so the remaining regions are still read and checked. A code
    // outside 1 to 5 reaches the default branch and changes nothing.
    if (r.miss || r.empty() || mc < kModReplace || mc > kModInterpolate) flag_input_error(s.mcc, flag);
    // An empty box needs no test here, since its loops do not run; a missed one has ranges 0 to 0,
    // which would run once.
    const bool apply = !r.miss;

    switch (mc) {
      case kModReplace:
      case kModMultiply:
      case kModAdd:
        if (!apply) break;
        for (int4 k = r.k1; k <= r.k2; ++k)
          for (int4 j = r.j1; j <= r.j2; ++j)
            for (int4 i = r.i1; i <= r.i2; ++i) {
              real8& e = a(mcg.cellno(i, j, k));
              // Replace comes before the marker test because it is what gives a value to an entry
              // that has none. Multiply and add skip such an entry: with value 2 and code 3, an
              // entry of 5 becomes 7 and a marker stays a marker.
              if (mc == kModReplace) e = value;
              else if (not_given(e)) continue;
              else if (mc == kModMultiply) e *= value;
              else e += value;
            }
        break;

      case kModNodeByNode: {
        // As many values as the indices count, also for a flagged box, so
        // that the next region is read in step.
        std::vector<real8> v;
        // A box that misses in x but spans 3 nodes in y and 2 in z still takes 1 * 3 * 2 = 6
        // values.
        allocate_or_stop("rewi", [&] { v.assign(static_cast<std::size_t>(r.nodes()), 0.0); });
        read_record(in, kLabelNodes, std::span<real8>(v));
        std::size_t p = 0;
        const std::size_t row = static_cast<std::size_t>(r.nodes_x());
        // Values come with i fastest, then j, then k. Without the row test an empty x range would
        // still echo a line for each j and k.
        for (int4 k = r.k1; k <= r.k2 && row > 0; ++k)
          for (int4 j = r.j1; j <= r.j2; ++j) {
            if (apply)
              for (int4 i = r.i1; i <= r.i2; ++i) a(mcg.cellno(i, j, k)) = v[p + static_cast<std::size_t>(i - r.i1)];
            // The echo shows the values read even when none are stored.
            write(rde, kFmtRow, mcg.cellno(r.i1, j, k), mcg.cellno(r.i2, j, k),
                  std::span<const real8>(v).subspan(p, row));
            // Advances whether or not the row was stored, so that the echo of the next row starts
            // at its own values.
            p += row;
          }
        break;
      }

      case kModInterpolate: {
        // Read before any test, so that a region that is not applied still uses up its line
        // record.
        read_record(in, kLabelLine, xs1, fs1, xs2, fs2);
        write(rde, kFmtLine, xs1, fs1, xs2, fs2);
        // Positions go to metres to match the node coordinates; the values at the two points stay
        // in input units, as the array does.
        const real8 xt[2] = {xs1 * s.mcp.cnvl, xs2 * s.mcp.cnvl};
        const real8 ft[2] = {fs1, fs2};
        // Two points at one position define no line.
        if (xt[0] == xt[1]) {
          flag_input_error(s.mcc, flag);
          break;
        }
        // With code 5, VALUE is not a value but the axis the line runs along: 1 for x, 2 for y, 3
        // for z. Other numbers change no node.
        const int4 axis = line_axis(value);
        if (!apply || axis < 1 || axis > 3) break;
        for (int4 k = r.k1; k <= r.k2; ++k)
          for (int4 j = r.j1; j <= r.j2; ++j)
            for (int4 i = r.i1; i <= r.i2; ++i) {
              const real8 at = axis == 1 ? mcn.x(i) : axis == 2 ? mcn.y(j) : mcn.z(k);
              // Overwrites the entry, marker or not. Nodes with the same coordinate on the axis
              // get the same value: with 10 at 0 m and 20 at 100 m, a node at 25 m gets 12.5.
              a(mcg.cellno(i, j, k)) = interp1d(at, 2, xt, ft);
            }
        break;
      }

      default:
        break;
    }
  }
}

}  // namespace vorax
