// prntar: one nodal array plane by plane, or a short list, in rows of ten 12-character cells.
#include "common/print/prntar.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/format/format.h"

namespace vorax {

namespace {

// Prints a list of values or the planes of a nodal array as text, in blocks of up to ten columns.
// prntar() looks up the cell format and hands over to print_list() or print_nodes(). The latter
// turns the plane code into extents, checks the array sizes and describes each layer or slice as a
// Plane, so that one NodePrinter serves both orientations. Cells are made as strings of 12
// characters first, which lets a masked node print as blanks and lets two planes be compared by
// their printed text.
const Format kFmtOrientation{"(/,20X,A)"};
// Layer 5 gives an empty line, then 60 blanks and "K =  5".
const Format kFmtPlaneHeader{"(/,60X,A1,' =',I3)"};
const Format kFmtIdenticalPlane{"(60X,A)"};
const Format kFmtColumnNumbers{"(/,10I12)"};
const Format kFmtPlaneRow{"(I3,10A12)"};
// The three blanks stand where a plane row has its row number, so list cells fall in the same
// columns as plane cells.
const Format kFmtListRow{"(3X,10A12)"};
const Format kFmtTwoEmptyLines{"(/)"};

constexpr std::string_view kArealLayers = "Areal Layers";
constexpr std::string_view kVerticalSlices = "Vertical Slices";
constexpr std::string_view kIdenticalPlane = "J =  2 plane is identical";
constexpr std::string_view kSp12 = "            ";
constexpr int kCellWidth = 12;
constexpr int4 kColumnsPerBlock = 10;

struct CellFormat {
  int4 code;
  Format form;
};

// The cell formats by format code.
const CellFormat kAform[] = {
    {10, Format{"  (F12.0)"}}, {11, Format{"  (F12.1)"}}, {12, Format{"  (F12.2)"}},  {13, Format{"  (F12.3)"}},
    {14, Format{"  (F12.4)"}}, {15, Format{"  (F12.5)"}}, {24, Format{"(1PG12.4)"}}, {25, Format{"(1PG12.5)"}},
};

// The reference points into the static table, so a NodePrinter can keep it.
const Format& cell_format(int4 code) {
  for (const CellFormat& c : kAform)
    if (c.code == code) return c.form;
  throw std::logic_error("prntar: no cell format for format code " + std::to_string(code));
}

std::string cell(const Format& form, real8 v) {
  std::string s = format_lines(form, v);
  // Only the text of the line is wanted, not its line end. The resize then pads or cuts to the
  // cell width: 3.14159 under F12.2 becomes eight blanks and "3.14".
  if (!s.empty() && s.back() == '\n') s.pop_back();
  s.resize(kCellWidth, ' ');
  return s;
}

std::vector<int4> column_numbers(int4 first, int4 last) {
  std::vector<int4> cols;
  for (int4 c = first; c <= last; ++c) cols.push_back(c);
  return cols;
}

// Called before the values are read, because Strided checks a position only by an assert, which a
// build with NDEBUG leaves out.
void require_size(std::int64_t have, std::int64_t need, const char* what) {
  if (have < need)
    throw std::logic_error(std::string("prntar: ") + what + " holds " + std::to_string(have) + " entries, " +
                           std::to_string(need) + " are printed");
}

// One plane of a nodal array: columns I, rows from `rows` down to 1; node of
// (column, row) is base + column + row_stride (row - 1).
struct Plane {
  // With nx = 4 and ny = 3, node (3,2,2) is 19. As column 3, row 2 of layer K = 2 it is 12 + 3 + 4
  // * 1; as column 3, row 2 of slice J = 2, where rows are K, it is 4 + 3 + 12 * 1.
  std::int64_t base;
  std::int64_t row_stride;
  int4 rows;
};

// Keeps references to the stream and the format, which must outlive it. `columns` is the
// restricted count, not always the nx of the grid.
class NodePrinter {
 public:
  NodePrinter(Strided<real8> values, Strided<int4> mask, std::ostream& out, real8 factor, const Format& form,
              int4 columns)
      : values_(values), mask_(mask), out_(out), factor_(factor), form_(form), columns_(columns) {}

  bool on(std::int64_t n) const { return mask_(n) == 1; }
  std::int64_t node(const Plane& p, int4 col, int4 row) const { return p.base + col + p.row_stride * (row - 1); }

  // The value of a node that is off is not read.
  std::string printed(std::int64_t n) const { return on(n) ? cell(form_, factor_ * values_(n)) : std::string(kSp12); }

  bool any_on(const Plane& p, int4 first_col, int4 last_col) const {
    for (int4 r = 1; r <= p.rows; ++r)
      for (int4 c = first_col; c <= last_col; ++c)
        if (on(node(p, c, r))) return true;
    return false;
  }

  // Whether the two planes would print the same cells.
  bool same_print(const Plane& a, const Plane& b) const {
    // Compares printed text, not numbers: 1.001 and 1.002 are the same under F12.2, and values
    // under a mask that is off do not count. Both planes must have the same number of rows.
    for (int4 r = 1; r <= a.rows; ++r)
      for (int4 c = 1; c <= columns_; ++c)
        if (printed(node(a, c, r)) != printed(node(b, c, r))) return false;
    return true;
  }

  bool skipped(const Plane& p) const { return !any_on(p, 1, columns_); }

  void print(const Plane& p, char letter, int4 number, bool identical_note) {
    write(out_, kFmtPlaneHeader, letter, number);
    if (identical_note) write(out_, kFmtIdenticalPlane, kIdenticalPlane);
    // 23 columns make the blocks 1 to 10, 11 to 20 and 21 to 23.
    for (int4 first = 1; first <= columns_; first += kColumnsPerBlock) {
      const int4 last = std::min(first + kColumnsPerBlock - 1, columns_);
      write(out_, kFmtColumnNumbers, column_numbers(first, last));
      // A block with no node on keeps its column numbers but gets no rows.
      if (any_on(p, first, last)) {
        std::vector<std::string> cells;
        // The highest row comes first, so row 1 stands at the bottom.
        for (int4 r = p.rows; r >= 1; --r) {
          cells.clear();
          for (int4 c = first; c <= last; ++c) cells.push_back(printed(node(p, c, r)));
          write(out_, kFmtPlaneRow, r, cells);
        }
      }
      if (last < columns_) write(out_, kFmtTwoEmptyLines);
    }
  }

 private:
  Strided<real8> values_;
  Strided<int4> mask_;
  std::ostream& out_;
  real8 factor_;
  const Format& form_;
  int4 columns_;
};

void print_list(Strided<real8> values, std::ostream& out, real8 factor, const Format& form, int4 n) {
  require_size(values.size(), n, "the list");
  std::vector<std::string> cells;
  // With n at 0 or below nothing is printed here, and only the closing empty lines of prntar()
  // appear.
  for (int4 first = 1; first <= n; first += kColumnsPerBlock) {
    const int4 last = std::min(first + kColumnsPerBlock - 1, n);
    write(out, kFmtColumnNumbers, column_numbers(first, last));
    cells.clear();
    for (int4 c = first; c <= last; ++c) cells.push_back(cell(form, factor * values(c)));
    write(out, kFmtListRow, cells);
    if (last < n) write(out, kFmtTwoEmptyLines);
  }
}

void print_nodes(Strided<real8> values, Strided<int4> mask, std::ostream& out, real8 factor, const Format& form,
                 int4 plane_code, const PrintGrid& g) {
  // In 64 bits: the magnitude of the most negative code does not fit 32.
  const auto orientation = static_cast<int4>(std::abs(std::int64_t{g.orenpr}) % 10);
  // Division truncates toward zero and the remainder keeps the sign, so each digit carries the
  // sign of the code: -100 gives (-1, 0, 0), -10 gives (0, -1, 0) and 1 gives (0, 0, 1).
  const int4 dig_i = plane_code / 100;
  const int4 dig_j = (plane_code % 100) / 10;
  const int4 dig_k = plane_code % 10;
  const int4 ni = dig_i == -1 ? g.nx - 1 : g.nx;
  const int4 nj = dig_j == -1 ? g.ny - 1 : (dig_j == 1 ? 1 : g.ny);
  const int4 nk = dig_k == -1 ? g.nz - 1 : (dig_k == 1 ? 1 : g.nz);
  const std::int64_t nx = g.nx;
  // Strides come from the full grid, not from ni and nj, because the restricted arrays keep its
  // node numbering. They are 64-bit so that the products do not overflow.
  const std::int64_t nxy = nx * g.ny;

  if (orientation != 2 && orientation != 3) return;
  write(out, kFmtOrientation, orientation == 2 ? kArealLayers : kVerticalSlices);
  // One node short of a single one leaves nothing: nx = 1 with code -100 prints the title alone.
  if (ni <= 0 || nj <= 0 || nk <= 0) return;
  // The highest node that can be printed. A grid of 4 x 3 x 2 with code -100 has ni = 3 and needs
  // 3 + 4 * 2 + 12 * 1 = 23 entries.
  const std::int64_t last_node = ni + nx * (nj - 1) + nxy * (nk - 1);
  require_size(values.size(), last_node, "the value array");
  require_size(mask.size(), last_node, "the mask");

  NodePrinter printer(values, mask, out, factor, form, ni);
  if (orientation == 2) {
    for (int4 k = 1; k <= nk; ++k) {
      const Plane p{nxy * (k - 1), nx, nj};
      if (printer.skipped(p)) continue;
      // With a units digit of 1 the single plane read is the first, but its header carries the
      // number nz.
      printer.print(p, 'K', dig_k == 1 ? g.nz : k, false);
    }
    return;
  }
  // Vertical slices. Of two slices only the first is printed, with a note,
  // when the second would print exactly the same.
  const auto slice = [&](int4 j) { return Plane{nx * (j - 1), nxy, nk}; };
  // Worked out before the loop, since the note belongs under the header of the first slice. More
  // than two slices are never compared.
  const bool second_identical = nj == 2 && printer.same_print(slice(1), slice(2));
  for (int4 j = 1; j <= nj; ++j) {
    const Plane p = slice(j);
    if (printer.skipped(p)) continue;
    printer.print(p, 'J', j, second_identical);
    if (second_identical) break;
  }
}

}  // namespace

void prntar(int4 kind, Strided<real8> values, Strided<int4> mask, std::ostream& out, real8 factor,
            int4 format_code, int4 count_or_plane, const PrintGrid& grid) {
  // Looked up first, so an unknown code throws before anything is written.
  const Format& form = cell_format(format_code);
  if (kind == kPrintList)
    print_list(values, out, factor, form, count_or_plane);
  else
    print_nodes(values, mask, out, factor, form, count_or_plane, grid);
  // Ends every table, even one in which no plane was printed.
  write(out, kFmtTwoEmptyLines);
}

}  // namespace vorax
