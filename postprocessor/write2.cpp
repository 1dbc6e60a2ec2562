// write2: the listing's node coordinates, zone table and map of the zones' boundary nodes.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "common/print/prntar.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
using vorax::Format;

// Lists the node coordinates, one row per zone, and a map showing at each boundary node the
// numbers of the zones that hold it. The coordinate part branches on the cylindrical flag and
// prints through print_list. For the map, build_zone_labels turns the zones' node lists in mzmask
// into a label and a count per node, and prchar then prints the labels where the count is above 0.
// The call leaves rxlbl, czmask and zmask changed in the State.
const Format kFmtRuler{"(1X,A120)"};
const Format kFmtCylindrical{
    "(25X,'*** Cylindrical (r-z) coordinate data ***'/"
    "20X,'Aquifer interior radius .............. RINT . ',F12.3,2X,'(',A,')'/"
    "20X,'Aquifer exterior radius .............. REXT . ',F10.1,4X,'(',A,')')"};
// Takes up to four texts. The Y and Z captions pass three, and the line ends at the field that has
// no item.
const Format kFmtCaption{"(//30X,4A)"};
const Format kFmtZoneHeading{"(/20X,A/1X,A,40X,A)"};
const Format kFmtZoneRow{"(1X,I5,5X,A62,I1)"};
const Format kFmtMapHeading{"(/35X,A)"};
const Format kFmtMapEnd{"(/1X,100('-'))"};
const Format kFmtZoneNumber{"(I2)"};

constexpr std::string_view kNodeCoordinates = "-direction node coordinates   (";
constexpr std::string_view kXNodeCoordinates = "-direction node coordinates    (";
constexpr std::string_view kYNodeCoordinates = "Y-direction node coordinates   (";
constexpr std::string_view kZNodeCoordinates = "Z-direction node coordinates   (";
constexpr std::string_view kCellBoundaries = "-coordinate cell boundary locations ";
constexpr std::string_view kBetweenNodes = "(between node(i) and node(i+1))   (";
constexpr std::string_view kClose = ")";
constexpr std::string_view kZoneTitle = "** Boundary facial area zone definitions  **";
constexpr std::string_view kZoneColumns = "Zone no.       Identification";
constexpr std::string_view kZoneType = "B.C. type";
constexpr std::string_view kMapTitle = "Zone numbers for boundary facial areas";

// prntar arguments of the coordinate lists.
constexpr vorax::int4 kFormatF12_2 = 12;
constexpr vorax::real8 kAsRead = 1.0;
constexpr int4 kMapPlaneCode = 0;
constexpr int4 kPrintNodes = 2;

// Has to equal the width of Text<10>, because add_zone bounds its indexes into a label with it.
constexpr std::size_t kLabelLength = 10;

void print_list(State& s, const Array1<real8>& values, int4 n) {
  const vorax::PrintGrid grid{s.mcg.nx, s.mcg.ny, s.mcg.nz, s.mcc.orenpr};
  vorax::prntar(vorax::kPrintList, values, s.mcb.ibc, s.io.out(Unit::Bczf), kAsRead, kFormatF12_2, n, grid);
}

// Adds zone n's number to a node's label: at its start, or after a comma at
// the first blank past position 1; what passes position 10 is cut.
void add_zone(Text<10>& label, std::string_view digits) {
  // Zones 1, 12 and 3 in turn give "1", "1,12" and "1,12,3". On "1,2,3,12" zone 13 leaves
  // "1,2,3,12,1", its second digit cut.
  std::size_t at = 0;
  if (label[0] != ' ') {
    std::size_t p = 1;
    while (p < kLabelLength && label[p] != ' ') ++p;
    // A full label stays as it is, though the caller still counts the zone in zmask.
    if (p == kLabelLength) return;
    label[p] = ',';
    at = p + 1;
  }
  for (std::size_t d = 0; d < digits.size() && at + d < kLabelLength; ++d) label[at + d] = digits[d];
}

void build_zone_labels(State& s) {
  auto& mcg = s.mcg;
  auto& mcch = s.mcch;
  const auto& mcb = s.mcb;
  // Both tables are added to below, so what an earlier call left has to go first.
  mcg.zmask.fill(0);
  mcch.czmask.fill(Text<10>{});
  for (int4 n = 1; n <= mcg.nbcz; ++n) {
    Text<2> cibz;
    vorax::write_internal(cibz, kFmtZoneNumber, n);
    // I2 writes 7 as " 7". The blank must go, since add_zone takes a label that starts with a
    // blank for an unused one and would overwrite it.
    const std::string_view digits = n < 10 ? cibz.view().substr(1) : cibz.view();
    // Row 0 of a zone's column holds the number of its nodes, and the node numbers follow from row
    // 1.
    for (int4 r = 1; r <= mcb.mzmask(0, n); ++r) {
      const int4 l = mcb.mzmask(r, n);
      add_zone(mcch.czmask(l), digits);
      ++mcg.zmask(l);
    }
  }
}
}  // namespace

void write2(State& s) {
  auto& mcch = s.mcch;
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  std::ostream& out = s.io.out(Unit::Bczf);
  const std::string unit(mcch.unitl.trimmed());

  mcch.rxlbl = "X";
  write(out, kFmtRuler, mcch.dash);
  if (s.mcc.cylind) {
    write(out, kFmtCylindrical, mcn.x(1), unit, mcn.x(mcg.nx), unit);
    // Replaces the "X" set above before the captions use it; the Cartesian branch relies on that
    // first value.
    mcch.rxlbl = "R";
    write(out, kFmtCaption, mcch.rxlbl, kNodeCoordinates, unit, kClose);
    print_list(s, mcn.x, mcg.nx);
    write(out, kFmtCaption, std::string(mcch.rxlbl.view()) + std::string(kCellBoundaries), kBetweenNodes, unit,
          kClose);
    // There is one boundary between each two neighbouring nodes, hence one value fewer than nodes.
    print_list(s, mcn.rm, mcg.nx - 1);
  } else {
    write(out, kFmtCaption, mcch.rxlbl, kXNodeCoordinates, unit, kClose);
    print_list(s, mcn.x, mcg.nx);
    write(out, kFmtCaption, kYNodeCoordinates, unit, kClose);
    print_list(s, mcn.y, mcg.ny);
  }
  write(out, kFmtCaption, kZNodeCoordinates, unit, kClose);
  print_list(s, mcn.z, mcg.nz);

  write(out, kFmtZoneHeading, kZoneTitle, kZoneColumns, kZoneType);
  // A row per zone; without zones the row layout still ends one empty line.
  if (mcg.nbcz == 0) write(out, kFmtZoneRow);
  for (int4 n = 1; n <= mcg.nbcz; ++n) write(out, kFmtZoneRow, n, mcch.zonnam(n), mcg.bctype(n));

  // Has to run before prchar, which reads both the labels and the mask built here.
  build_zone_labels(s);
  write(out, kFmtMapHeading, kMapTitle);
  prchar(s, kPrintNodes, mcch.czmask, mcg.zmask, out, kMapPlaneCode);
  write(out, kFmtMapEnd);
}

}  // namespace talven
