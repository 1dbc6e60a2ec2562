// rewi3: zone-wise input of three per-node arrays sharing one box per region, echoed.
#include <array>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/allocation.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

// Reads a list of regions from the shared input cursor and applies each to three arrays at once,
// echoing what it reads. One box record is followed by three pairs of value and code, and modify
// applies each pair to its own array at the nodes of the box. A first code of 4 takes another
// path: three full lists of node values follow and overwrite all three arrays. A box that misses
// the grid or holds no node raises the caller's flag, and reading goes on with the next region.
constexpr std::string_view kLabelBox = "X1,X2,Y1,Y2,Z1,Z2";
constexpr std::string_view kLabelValues = "VALUE1,MC1,VALUE2,MC2,VALUE3,MC3";
constexpr std::string_view kLabelNodes[] = {"node values of a region, first array",
                                            "node values of a region, second array",
                                            "node values of a region, third array"};

constexpr std::string_view kCoords = "X1       X2       Y1       Y2       Z1       Z2";
// Labels of the flux headings, data-kind codes 3, 4, 5.
constexpr std::string_view kFluxLabels[] = {"Flow  ", "Heat  ", "Solute"};

const Format kFmtLeakagePeriod{
    "(/5X,'** Aquifer Leakage Parameters  **  (read echo,[3.5.X])'"
    "/30X,'Region',20X,'m.c.- modification code'/7X,A"
    "/15X,'Potential',18X,'Density',18X,'Viscosity'"
    "/14X,'(',A,')',5X,'m.c.',6X,'(',A,'/',A,'^3)',6X,'m.c.',8X,'(',A,')',8X,'m.c.'/1X,A)"};
const Format kFmtFlux{
    "(/5X,'** Specified Flux B.C.  **  (read echo,[3.4.X])',3X,A"
    "/35X,'Region',15X,'(Amt/',A,'^2-',A,')',5X,'m.c. - modification code'/10X,A"
    "/15X,'QFX',5X,'m.c.',6X,'QFY',5X,'m.c.',6X,'QFZ',5X,'m.c.'/1X,A)"};
const Format kFmtLeakage{
    "(/5X,'** Aquifer Leakage Parameters  **  (read echo,[2.16.2])'"
    "/30X,'Region',20X,'m.c. - modification code'/7X,A"
    "/15X,'Aquitard',12X,'Thickness',12X,'Elevation of'"
    "/13X,'Permeability',8X,'of Aquitard',10X,'Outer Boundary'"
    "/14X,'(',A,'^2)',5X,'m.c.',6X,'(',A,')',6X,'m.c.',8X,'(',A,')',8X,'m.c.'/1X,A)"};
const Format kFmtEvapotranspiration{
    "(/5X,'** Evapotranspiration Parameters  **(read echo,[2.17.2])'"
    "/30X,'Region',20X,'m.c. - modification code'/7X,A"
    "/15X,'Land Surface',12X,'Depth to'/13X,'Elevation',8X,'Extinction'"
    "/14X,'(',A,')',5X,'m.c.',6X,'(',A,')',6X,'m.c.'/1X,A)"};
const Format kFmtLegend{"(/5X,A)"};

const Format kFmtRecord = echo_format("(5X,6G11.3/7X,3(3X,G13.5,3X,I3))");
const Format kFmtRow = echo_format("(1X,I6,' -',I6/(10G12.4))");

// The kinds are numbered apart from those of rewi1: 71 here heads land surface and extinction
// depth, while there it heads the evapotranspiration flux. The unit names passed must follow the
// order of the A fields in each format.
void write_heading(Sim& s, std::ostream& rde, int4 kind) {
  const auto& mcch = s.mcch;
  switch (kind) {
    case 1:
      write(rde, kFmtLeakagePeriod, kCoords, mcch.unitep, mcch.unitm, mcch.unitl, mcch.unitvs, kRegionRule);
      break;
    case 3: case 4: case 5:
      // Kinds 3, 4 and 5 index the labels from 0, so 4 gives Heat.
      write(rde, kFmtFlux, kFluxLabels[kind - 3], mcch.unitl, mcch.unittm, kCoords, kRegionRule);
      break;
    case 31:
      write(rde, kFmtLeakage, kCoords, mcch.unitl, mcch.unitl, mcch.unitl, kRegionRule);
      break;
    case 71:
      write(rde, kFmtEvapotranspiration, kCoords, mcch.unitl, mcch.unitl, kRegionRule);
      break;
    default: break;
  }
}

// Codes 1 to 3 act; any other leaves the entry as it is.
void modify(real8& e, int4 mc, real8 value) {
  // Replace goes first so that it can fill an entry still holding the marker, which multiply and
  // add leave alone.
  if (mc == kModReplace) e = value;
  else if (not_given(e)) return;
  else if (mc == kModMultiply) e *= value;
  else if (mc == kModAdd) e += value;
}

}  // namespace

void rewi3(Sim& s, Array1<real8>& a1, Array1<real8>& a2, Array1<real8>& a3, int4 kind, int4 flag) {
  const auto& mcg = s.mcg;
  std::ostream& rde = s.io.out(Unit::Rde);
  LineCursor& in = s.scratch;
  // Lets the node-by-node branch pair array l with list l in one loop.
  const std::array<Array1<real8>*, 3> arrays = {&a1, &a2, &a3};

  write_heading(s, rde, kind);
  write(rde, kFmtLegend, kModificationLegend);

  real8 box[6] = {0, 0, 0, 0, 0, 0};
  real8 v1 = 0, v2 = 0, v3 = 0;
  // Set once, outside the loop: a field left out of a record keeps its value from the region
  // before, codes included. Until a code is given it is 0, which leaves its array unchanged.
  int4 mc1 = 0, mc2 = 0, mc3 = 0;
  while (!end_of_list(in, kLabelBox)) {
    read_record(in, kLabelBox, std::span<real8>(box));
    read_record(in, kLabelValues, v1, mc1, v2, mc2, v3, mc3);
    write(rde, kFmtRecord, box, v1, mc1, v2, mc2, v3, mc3);

    // A box that misses the grid changes no node: its indices are 0 there.
    const RegionBox r = region_box(s, box);
    if (r.miss || r.empty()) flag_input_error(s.mcc, flag);
    // Guards the stores, not the reads: a missed box has indices of 0, yet its node lists must
    // still be taken from the input.
    const bool apply = !r.miss;

    // Only the first code selects this path. A 4 in MC2 or MC3 alone reads no list and leaves its
    // array as it is.
    if (mc1 == kModNodeByNode) {
      // Three lists whatever the other two codes say, each as long as the
      // indices count, also for a flagged box.
      const std::size_t n = static_cast<std::size_t>(r.nodes());
      std::array<std::vector<real8>, 3> v;
      allocate_or_stop("rewi3", [&] {
        for (auto& list : v) list.assign(n, 0.0);
      });
      // The input holds the whole first list, then the second, then the third, so all are read
      // before any is stored or echoed.
      for (int l = 0; l < 3; ++l) read_record(in, kLabelNodes[l], std::span<real8>(v[l]));
      const std::size_t row = static_cast<std::size_t>(r.nodes_x());
      for (int l = 0; l < 3; ++l) {
        // Each list is walked from its own start, i fastest, then j, then k.
        std::size_t p = 0;
        for (int4 k = r.k1; k <= r.k2 && row > 0; ++k)
          for (int4 j = r.j1; j <= r.j2; ++j) {
            if (apply)
              for (int4 i = r.i1; i <= r.i2; ++i)
                (*arrays[l])(mcg.cellno(i, j, k)) = v[l][p + static_cast<std::size_t>(i - r.i1)];
            write(rde, kFmtRow, mcg.cellno(r.i1, j, k), mcg.cellno(r.i2, j, k),
                  std::span<const real8>(v[l]).subspan(p, row));
            // Moves on even when nothing was stored, keeping the echo in step with the list.
            p += row;
          }
      }
      // The lists have settled this region; v1 to v3 were echoed but are not applied.
      continue;
    }

    if (!apply) continue;
    for (int4 k = r.k1; k <= r.k2; ++k)
      for (int4 j = r.j1; j <= r.j2; ++j)
        for (int4 i = r.i1; i <= r.i2; ++i) {
          const int4 m = mcg.cellno(i, j, k);
          // The three changes are independent. With codes 2, 3, 1 and values 0.5, 7, 9, entries of
          // 10, marker and 4 become 5, marker and 9.
          modify(a1(m), mc1, v1);
          modify(a2(m), mc2, v2);
          modify(a3(m), mc3, v3);
        }
  }
}

}  // namespace vorax
