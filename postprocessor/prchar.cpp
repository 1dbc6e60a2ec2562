// prchar: a label per node, plane by plane, or a list of labels: the printer of the zone map.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
using vorax::Format;

const Format kFmtArealLayers{"(/20X,'Areal Layers')"};
const Format kFmtVerticalSlices{"(/20X,'Vertical Slices')"};
const Format kFmtTwoEmptyLines{"(/)"};
const Format kFmtPlaneHeader{"(/60X,A1,' =',I3)"};
const Format kFmtColumnNumbers{"(/10I11)"};
const Format kFmtRowNumber{"(I4)"};

// Pieces of the row layout, assembled for each row.
constexpr std::string_view kII4 = "(I4,TR2";
constexpr std::string_view kTR4 = "(TR4";
constexpr std::string_view kNA1 = ",A11  ";  // one printed cell
constexpr std::string_view kI11X = ",11x";   // one blank cell
constexpr std::string_view kRPRN = ")";

constexpr int4 kPrintList = 1;
// Has to agree with the repeat count in the column-number format, so that the numbers of a block
// fit on one line.
constexpr int4 kColumnsPerBlock = 10;

// A printed cell: a blank, then the label.
std::string caprnt(const Text<10>& label) { return " " + label.str(); }

std::vector<int4> column_numbers(int4 first, int4 last) {
  std::vector<int4> cols;
  for (int4 c = first; c <= last; ++c) cols.push_back(c);
  return cols;
}

void print_list(const Array1<Text<10>>& labels, std::ostream& out, int4 n) {
  for (int4 first = 1; first <= n; first += kColumnsPerBlock) {
    const int4 last = std::min(first + kColumnsPerBlock - 1, n);
    write(out, kFmtColumnNumbers, column_numbers(first, last));
    std::string layout(kTR4);
    std::vector<std::string> cells;
    for (int4 c = first; c <= last; ++c) {
      layout += kNA1;
      cells.push_back(caprnt(labels(c)));
    }
    layout += kRPRN;
    write(out, Format{layout}, cells);
    if (last < n) write(out, kFmtTwoEmptyLines);
  }
}
}  // namespace

// In list mode `plane` is the number of labels, and mask and orientation are not used. In the
// other modes its decimal digits set the extent of each axis. Only nodes with a mask above 0 show
// their label.
void prchar(State& s, int4 mode, const Array1<Text<10>>& labels, const Array1<int4>& mask, std::ostream& out,
            int4 plane) {
  const auto& mcg = s.mcg;
  const int4 orenpr = s.mcc.orenpr;
  if (mode == kPrintList) {
    print_list(labels, out, plane);
    write(out, kFmtTwoEmptyLines);
    return;
  }

  // The last digit picks the layout, so 12 and -12 both give areal layers; the sign matters only
  // for the row order below.
  const int4 orientation = std::abs(orenpr) % 10;
  // Division and remainder keep the sign: -111 gives -1, -1, -1 and drops the last node of each
  // axis, while 101 gives 1, 0, 1 and prints a single layer with all rows.
  const int4 dig_i = plane / 100;
  const int4 dig_j = (plane % 100) / 10;
  const int4 dig_k = plane % 10;
  const int4 nxp = dig_i == -1 ? mcg.nx - 1 : mcg.nx;
  const int4 nyp = dig_j == -1 ? mcg.ny - 1 : (dig_j == 1 ? 1 : mcg.ny);
  const int4 nzp = dig_k == -1 ? mcg.nz - 1 : (dig_k == 1 ? 1 : mcg.nz);

  bool areal = false;
  if (orientation == 2) {
    areal = true;
    write(out, kFmtArealLayers);
  } else if (orientation == 3) {
    write(out, kFmtVerticalSlices);
  } else {
    write(out, kFmtTwoEmptyLines);
    return;
  }
  const int4 planes = areal ? nzp : nyp;
  const int4 nrows = areal ? nyp : nzp;
  // A digit of -1 on an axis with one node leaves nothing to print.
  if (planes <= 0 || nrows <= 0 || nxp <= 0) {
    write(out, kFmtTwoEmptyLines);
    return;
  }

  for (int4 p = 1; p <= planes; ++p) {
    // The strides stay those of the full grid even when an extent is one short, so labels and mask
    // keep the normal node numbering.
    const auto node = [&](int4 i, int4 r) {
      const int4 j = areal ? r : p;
      const int4 k = areal ? p : r;
      return (j - 1) * mcg.nx + (k - 1) * mcg.nxy + i;
    };
    const auto on = [&](int4 i, int4 r) { return mask(node(i, r)) > 0; };
    const auto any_on = [&](int4 first, int4 last, int4 r_lo, int4 r_hi) {
      for (int4 r = r_lo; r <= r_hi; ++r)
        for (int4 i = first; i <= last; ++i)
          if (on(i, r)) return true;
      return false;
    };
    // A plane without a marked node gets no header either.
    if (!any_on(1, nxp, 1, nrows)) continue;
    // With a k digit of 1 the values are read at layer 1 but the header shows nz: on a grid of 8
    // layers it prints K = 8.
    const int4 number = areal && dig_k == 1 ? mcg.nz : p;
    write(out, kFmtPlaneHeader, areal ? "K" : "J", number);

    for (int4 first = 1; first <= nxp; first += kColumnsPerBlock) {
      const int4 last = std::min(first + kColumnsPerBlock - 1, nxp);
      write(out, kFmtColumnNumbers, column_numbers(first, last));
      if (any_on(first, last, 1, nrows)) {
        for (int4 step = 0; step < nrows; ++step) {
          // A positive orientation prints the highest row first, so y or z increases up the page;
          // otherwise row 1 comes first.
          const int4 r = orenpr > 0 ? nrows - step : step + 1;
          if (!any_on(first, last, r, r)) {
            write(out, kFmtRowNumber, r);
            continue;
          }
          // Blank cells take up width but no value, so only marked labels go into the list. Marks
          // in columns 1 and 3 of three give (I4,TR2,A11  ,11x,A11  ).
          std::string iform(kII4);
          std::vector<std::string> cells;
          for (int4 i = first; i <= last; ++i) {
            if (on(i, r)) {
              iform += kNA1;
              cells.push_back(caprnt(labels(node(i, r))));
            } else {
              iform += kI11X;
            }
          }
          iform += kRPRN;
          write(out, Format{iform}, r, cells);
        }
      }
      if (last < nxp) write(out, kFmtTwoEmptyLines);
    }
  }
  write(out, kFmtTwoEmptyLines);
}

}  // namespace talven
