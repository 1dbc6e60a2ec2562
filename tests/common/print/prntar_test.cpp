/*
 * Compares the printed tables of prntar line by line with expected text, for plain lists and for
 * nodal arrays on a grid. The helpers build values and masks, print into a string stream and split
 * the result into lines without trailing blanks. Most grid tests use the node number as the value,
 * so a wrong stride or a wrong order of rows or layers shows directly in the figures. The expected
 * texts also fix the blank lines, the captions and the column widths. Later tests cover format
 * codes, refused arguments and the kinds of array view that can be passed in.
 */
#include "common/print/prntar.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorax {
namespace {

using Lines = std::vector<std::string>;

// The lines of a text, each without its trailing blanks (they carry no meaning).
Lines lines_of(const std::string& text) {
  // The final line end adds no extra entry, so each empty string at the end of an expected list
  // stands for a line really written.
  Lines out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    // For a line of blanks only, find_last_not_of gives npos; adding 1 wraps to 0 and the whole
    // line is erased, which is why such lines compare equal to "".
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  return out;
}

struct Grid {
  int4 nx, ny, nz;
};

// A nodal array of the grid with value(i, j, k) and mask(i, j, k).
struct Nodes {
  std::vector<real8> values;
  std::vector<int4> mask;
};

// Calls value and mask with indices from 1 and stores the results with i running fastest, then j,
// then k. node_number counts in the same order, so in a 3 x 2 x 2 grid node (1, 2, 2) has the
// value 1 + 3 + 6 = 10 and is the tenth element. Without a mask argument all nodes are on.
Nodes nodes(Grid g, const std::function<real8(int4, int4, int4)>& value,
            const std::function<int4(int4, int4, int4)>& mask = [](int4, int4, int4) { return 1; }) {
  Nodes n;
  for (int4 k = 1; k <= g.nz; ++k)
    for (int4 j = 1; j <= g.ny; ++j)
      for (int4 i = 1; i <= g.nx; ++i) {
        n.values.push_back(value(i, j, k));
        n.mask.push_back(mask(i, j, k));
      }
  return n;
}

// Value = node number.
real8 node_number(Grid g, int4 i, int4 j, int4 k) { return i + g.nx * (j - 1) + g.nx * g.ny * (k - 1); }

// Prints the whole grid, with the orientation code travelling inside PrintGrid. The spans only
// refer to n, which outlives the call.
Lines print_nodes(Grid g, int4 orenpr, const Nodes& n, int4 code, int4 plane_code, real8 factor = 1.0) {
  std::ostringstream out;
  prntar(kPrintNodes, std::span<const real8>(n.values), std::span<const int4>(n.mask), out, factor, code,
         plane_code, PrintGrid{g.nx, g.ny, g.nz, orenpr});
  return lines_of(out.str());
}

// A list has no mask and no grid, and the argument that holds the plane code for nodes holds the
// number of values here.
Lines print_list(const std::vector<real8>& v, int4 code, int4 count, real8 factor = 1.0) {
  std::ostringstream out;
  prntar(kPrintList, std::span<const real8>(v), {}, out, factor, code, count, PrintGrid{});
  return lines_of(out.str());
}

const std::string kAreal = "                    Areal Layers";
const std::string kVertical = "                    Vertical Slices";
// Sixty blanks that come before each plane caption such as "K =  1".
const std::string kBlank60 = "                                                            ";
// Column numbers are right-aligned in 12 characters each. The cells below are also 12 wide but
// start after 3 characters, which hold the row number in a map and blanks in a list.
const std::string kCols1to2 = "           1           2";
const std::string kCols1to3 = "           1           2           3";

// A block holds ten columns, so 13 values split into 10 and 3, with three blank lines between the
// blocks and two at the end. The factor is applied before rounding to two decimals: 1.25 * 2
// prints as 2.50.
TEST(Prntar, ListOfThirteenValuesInTwoBlocks) {
  std::vector<real8> v;
  for (int i = 1; i <= 13; ++i) v.push_back(i + 0.25);
  const Lines want = {
      "",
      "           1           2           3           4           5           6           7           8           9"
      "          10",
      "           2.50        4.50        6.50        8.50       10.50       12.50       14.50       16.50       18.50"
      "       20.50",
      "",
      "",
      "",
      "          11          12          13",
      "          22.50       24.50       26.50",
      "",
      "",
  };
  EXPECT_EQ(print_list(v, 12, 13, 2.0), want);
}

// The vector holds four values but the count is 2, so 3 and 4 must not appear.
TEST(Prntar, ListReadsOnlyTheCountGiven) {
  const std::vector<real8> v = {1, 2, 3, 4};
  const Lines want = {"", kCols1to2, "             1.          2.", "", ""};
  EXPECT_EQ(print_list(v, 10, 2), want);
}

TEST(Prntar, ArealMapPrintsTheLargestRowFirst) {
  const Grid g{3, 2, 1};
  const Lines want = {
      "",
      kAreal,
      "",
      kBlank60 + "K =  1",
      "",
      kCols1to3,
      "  2          4.          5.          6.",
      "  1          1.          2.          3.",
      "",
      "",
  };
  EXPECT_EQ(print_nodes(g, 2, nodes(g, [&](int4 i, int4 j, int4 k) { return node_number(g, i, j, k); }), 10, 0),
            want);
}

// Orientation 12 gives the same kind of map as 2, since the last digit decides. Layers go up from
// K = 1 while rows within each layer go down from the largest j.
TEST(Prntar, ArealLayersAscendAndRowsDescend) {
  const Grid g{2, 3, 2};
  const Lines want = {
      "",
      kAreal,
      "",
      kBlank60 + "K =  1",
      "",
      kCols1to2,
      "  3          5.          6.",
      "  2          3.          4.",
      "  1          1.          2.",
      "",
      kBlank60 + "K =  2",
      "",
      kCols1to2,
      "  3         11.         12.",
      "  2          9.         10.",
      "  1          7.          8.",
      "",
      "",
  };
  EXPECT_EQ(print_nodes(g, 12, nodes(g, [&](int4 i, int4 j, int4 k) { return node_number(g, i, j, k); }), 10, 0),
            want);
}

// In a vertical slice the rows are layers, numbered by k, and the largest k comes first.
TEST(Prntar, VerticalSlicesPutTheTopLayerFirst) {
  const Grid g{3, 1, 2};
  const Lines want = {
      "",
      kVertical,
      "",
      kBlank60 + "J =  1",
      "",
      kCols1to3,
      "  2          4.          5.          6.",
      "  1          1.          2.          3.",
      "",
      "",
  };
  // The sign of the orientation code does not count.
  EXPECT_EQ(print_nodes(g, -13, nodes(g, [&](int4 i, int4 j, int4 k) { return node_number(g, i, j, k); }), 10, 0),
            want);
}

// Layer 2 has no node on, so even its caption is missing, and layer 3 keeps its own number. The
// cell of node (2, 1, 1) is blank and disappears with the trailing blanks.
TEST(Prntar, MaskedCellsAreBlankAndPlanesWithoutPrintedNodesAreSkipped) {
  const Grid g{2, 1, 3};
  // Layer 2 entirely off (0 and -1 are both "off"); node (2, 1, 1) off.
  const auto mask = [](int4 i, int4, int4 k) { return k == 2 ? (i == 1 ? 0 : -1) : (k == 1 && i == 2 ? 0 : 1); };
  const Lines want = {
      "",
      kAreal,
      "",
      kBlank60 + "K =  1",
      "",
      kCols1to2,
      "  1          1.",
      "",
      kBlank60 + "K =  3",
      "",
      kCols1to2,
      "  1          5.          6.",
      "",
      "",
  };
  EXPECT_EQ(
      print_nodes(g, 2, nodes(g, [&](int4 i, int4 j, int4 k) { return node_number(g, i, j, k); }, mask), 10, 0),
      want);
}

// The orientation title is written even when no plane follows it, in contrast to an unknown
// orientation, which leaves out the title too.
TEST(Prntar, NoNodeOnPrintsOnlyTheOrientationAndTheClosing) {
  const Grid g{2, 2, 2};
  const Lines want = {"", kAreal, "", ""};
  EXPECT_EQ(print_nodes(g, 2, nodes(g, [](int4, int4, int4) { return 1.0; }, [](int4, int4, int4) { return 0; }),
                        10, 0),
            want);
}

// Last digits 0, 4 and 8 select no map. The smallest int4 is -2147483648, whose magnitude has to
// be taken in a wider type to get its last digit.
TEST(Prntar, OtherOrientationPrintsOnlyTheClosing) {
  const Grid g{2, 2, 2};
  const Lines want = {"", ""};
  EXPECT_EQ(print_nodes(g, 0, nodes(g, [](int4, int4, int4) { return 1.0; }), 10, 0), want);
  EXPECT_EQ(print_nodes(g, 14, nodes(g, [](int4, int4, int4) { return 1.0; }), 10, 0), want);
  // Its magnitude does not fit 32 bits; its last digit is 8.
  EXPECT_EQ(print_nodes(g, std::numeric_limits<int4>::min(), nodes(g, [](int4, int4, int4) { return 1.0; }), 10, 0), want);
}

// The 25 columns make blocks of 10, 10 and 5, and only the middle one has nodes on. The outer
// blocks keep their column numbers but lose the row together with its number; the plane as a whole
// is printed because some of its nodes are on.
TEST(Prntar, BlocksWithoutPrintedNodesShowOnlyTheirColumnNumbers) {
  const Grid g{25, 1, 1};
  const auto mask = [](int4 i, int4, int4) { return i >= 11 && i <= 20 ? 1 : 0; };
  const Lines want = {
      "",
      kAreal,
      "",
      kBlank60 + "K =  1",
      "",
      "           1           2           3           4           5           6           7           8           9"
      "          10",
      "",
      "",
      "",
      "          11          12          13          14          15          16          17          18          19"
      "          20",
      "  1         11.         12.         13.         14.         15.         16.         17.         18.         19."
      "         20.",
      "",
      "",
      "",
      "          21          22          23          24          25",
      "",
      "",
  };
  EXPECT_EQ(print_nodes(g, 2, nodes(g, [](int4 i, int4, int4) { return real8(i); }, mask), 10, 0), want);
}

// One plane code with the grid it is applied to and the full expected text. The name becomes part
// of the test name, so it has to be unique and made of characters that gtest accepts there.
struct PlaneCodeCase {
  const char* name;
  Grid grid;
  int4 plane_code;
  Lines want;
};

class PrntarPlaneCode : public ::testing::TestWithParam<PlaneCodeCase> {};

// The plane code narrows the printed ranges but not the strides. With -100 the 3 columns become 2,
// yet row 2 still starts at 4 and layer 2 at 7, as in the full grid. Negative digits drop one node
// in x, y or z, so a single row under -10 leaves nothing to print. Code 1 prints layer 1 under the
// number 2, whereas code 10 keeps the row number 1.
TEST_P(PrntarPlaneCode, RestrictsTheRanges) {
  const PlaneCodeCase& c = GetParam();
  const Grid g = c.grid;
  EXPECT_EQ(
      print_nodes(g, 2, nodes(g, [&](int4 i, int4 j, int4 k) { return node_number(g, i, j, k); }), 10, c.plane_code),
      c.want);
}

// Grid 3 x 2 x 2, value = node number, areal layers.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrntarPlaneCode,
    ::testing::Values(
        PlaneCodeCase{"XFaces",
                      {3, 2, 2},
                      -100,
                      {"", kAreal, "", kBlank60 + "K =  1", "", kCols1to2, "  2          4.          5.",
                       "  1          1.          2.", "", kBlank60 + "K =  2", "", kCols1to2,
                       "  2         10.         11.", "  1          7.          8.", "", ""}},
        PlaneCodeCase{"YFaces",
                      {3, 2, 2},
                      -10,
                      {"", kAreal, "", kBlank60 + "K =  1", "", kCols1to3, "  1          1.          2.          3.",
                       "", kBlank60 + "K =  2", "", kCols1to3, "  1          7.          8.          9.", "", ""}},
        PlaneCodeCase{"ZFaces",
                      {3, 2, 2},
                      -1,
                      {"", kAreal, "", kBlank60 + "K =  1", "", kCols1to3, "  2          4.          5.          6.",
                       "  1          1.          2.          3.", "", ""}},
        PlaneCodeCase{"XAndYFaces",
                      {3, 2, 2},
                      -110,
                      {"", kAreal, "", kBlank60 + "K =  1", "", kCols1to2, "  1          1.          2.", "",
                       kBlank60 + "K =  2", "", kCols1to2, "  1          7.          8.", "", ""}},
        // The first layer only, shown under the number of the top layer.
        PlaneCodeCase{"TopLayer",
                      {3, 2, 2},
                      1,
                      {"", kAreal, "", kBlank60 + "K =  2", "", kCols1to3, "  2          4.          5.          6.",
                       "  1          1.          2.          3.", "", ""}},
        PlaneCodeCase{"FirstRowOnly",
                      {3, 2, 2},
                      10,
                      {"", kAreal, "", kBlank60 + "K =  1", "", kCols1to3, "  1          1.          2.          3.",
                       "", kBlank60 + "K =  2", "", kCols1to3, "  1          7.          8.          9.", "", ""}},
        PlaneCodeCase{"YFacesOfASingleRow", {3, 1, 2}, -10, {"", kAreal, "", ""}}),
    [](const ::testing::TestParamInfo<PlaneCodeCase>& i) { return std::string(i.param.name); });

// With two slices the second is left out, with a note, only when it would
// print exactly as the first.
TEST(Prntar, TwoSlicesIdenticalPrintOneWithTheNote) {
  // The value i + 10k does not depend on j, so both slices hold 11, 12 and 21, 22. The note goes
  // under the caption of the first slice, before its column numbers.
  const Grid g{2, 2, 2};
  const Lines want = {
      "",
      kVertical,
      "",
      kBlank60 + "J =  1",
      kBlank60 + "J =  2 plane is identical",
      "",
      kCols1to2,
      "  2         21.         22.",
      "  1         11.         12.",
      "",
      "",
  };
  EXPECT_EQ(print_nodes(g, 3, nodes(g, [](int4 i, int4, int4 k) { return real8(i + 10 * k); }), 10, 0), want);
}

// With node numbers the slices differ in their values, so each gets its own caption and no note
// appears.
TEST(Prntar, TwoSlicesThatDifferAreBothPrinted) {
  const Grid g{2, 2, 2};
  const Lines want = {
      "",
      kVertical,
      "",
      kBlank60 + "J =  1",
      "",
      kCols1to2,
      "  2          5.          6.",
      "  1          1.          2.",
      "",
      kBlank60 + "J =  2",
      "",
      kCols1to2,
      "  2          7.          8.",
      "  1          3.          4.",
      "",
      "",
  };
  EXPECT_EQ(print_nodes(g, 3, nodes(g, [&](int4 i, int4 j, int4 k) { return node_number(g, i, j, k); }), 10, 0),
            want);
}

// Both slices hold the values 1 and 2, but node (2, 2, 1) is off. A comparison of values alone
// would leave out the second slice and hide the blank cell.
TEST(Prntar, TwoSlicesWithTheSameValuesButOtherMasksAreBothPrinted) {
  const Grid g{2, 2, 1};
  const auto mask = [](int4 i, int4 j, int4) { return j == 2 && i == 2 ? 0 : 1; };
  const Lines want = {
      "",
      kVertical,
      "",
      kBlank60 + "J =  1",
      "",
      kCols1to2,
      "  1          1.          2.",
      "",
      kBlank60 + "J =  2",
      "",
      kCols1to2,
      "  1          1.",
      "",
      "",
  };
  EXPECT_EQ(print_nodes(g, 3, nodes(g, [](int4 i, int4, int4) { return real8(i); }, mask), 10, 0), want);
}

// Code -10 reduces two slices to one. The values would be equal in both, so a test on the grid's
// ny instead of the reduced count would wrongly add the note.
TEST(Prntar, OneYFaceSliceOfTwoHasNoNote) {
  const Grid g{2, 2, 1};
  const Lines want = {"", kVertical, "", kBlank60 + "J =  1", "", kCols1to2, "  1          1.          2.", "", ""};
  EXPECT_EQ(print_nodes(g, 3, nodes(g, [](int4 i, int4, int4) { return real8(i); }), 10, -10), want);
}

struct CellCase {
  int4 code;
  real8 value;
  std::string row;  // the row of a one-value list, trailing blanks dropped
};

class PrntarCell : public ::testing::TestWithParam<CellCase> {};

// The second value makes trailing blanks of the first cell visible, which lines_of would otherwise
// strip: fixed output under code 24 ends in four blanks, so 123.5 stands further left than a plain
// 12-wide number. The five lines are a blank one, the column numbers, the row and two closing
// blanks, which puts the row at index 2.
TEST_P(PrntarCell, FormatsTheValue) {
  const CellCase& c = GetParam();
  // A second value of 1 shows where the cell of the first one ends.
  const Lines got = print_list({c.value, 1.0}, c.code, 2);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[2], c.row);
}

// Codes 10 to 15 print a fixed number of decimals given by the last digit. With 15, 1.0e7 would
// need 14 characters, so the cell fills with 12 asterisks. Codes 24 and 25 choose the layout by
// size: 12345.6 takes an exponent under 24 but prints as 12346. under 25. A three-digit exponent
// drops its E, as in 1.5000-100.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrntarCell,
    ::testing::Values(CellCase{10, 3.0, "             3.          1."},
                      CellCase{11, -2.26, "           -2.3         1.0"},
                      CellCase{13, 0.5, "          0.500       1.000"},
                      CellCase{15, 1.0e7, "   ************     1.00000"},
                      CellCase{24, 12345.6, "     1.2346E+04   1.000"},
                      CellCase{24, 123.456, "      123.5       1.000"},
                      CellCase{24, 0.0, "      0.000       1.000"},
                      CellCase{24, -0.001234, "    -1.2340E-03   1.000"},
                      CellCase{24, 1.5e-100, "     1.5000-100   1.000"},
                      CellCase{25, 12345.6, "     12346.      1.0000"},
                      CellCase{25, 123456.7, "    1.23457E+05  1.0000"}));

// Code 16 lies just past the accepted 15 and has to throw instead of printing in some default
// form.
TEST(Prntar, RefusesAnUnknownFormatCode) {
  EXPECT_THROW(print_list({1.0}, 16, 1), std::logic_error);
}

// The grid needs 3 * 2 * 2 = 12 values and 11 are left, so the full print is refused. Under plane
// code -1 only one layer is read, 6 values, and the length needed follows that smaller range.
TEST(Prntar, RefusesArraysShorterThanThePrintedNodes) {
  const Grid g{3, 2, 2};
  Nodes n = nodes(g, [](int4, int4, int4) { return 1.0; });
  n.values.pop_back();
  EXPECT_THROW(print_nodes(g, 2, n, 10, 0), std::logic_error);
  EXPECT_THROW(print_list({1.0, 2.0}, 10, 3), std::logic_error);
  // The same array printed one node short in z is long enough.
  EXPECT_NO_THROW(print_nodes(g, 2, n, 10, -1));
}

TEST(Prntar, StridedViewsReadEveryNthElement) {
  // Row 2 of a (3, 4) table stored first index fastest.
  Array2<real8> t;
  t.allocate(3, 4);
  for (int4 j = 1; j <= 4; ++j)
    for (int4 i = 1; i <= 3; ++i) t(i, j) = 10 * i + j;
  std::ostringstream out;
  // Neighbours in a row lie 3 elements apart because the first index runs fastest, so the view
  // starts at t(2, 1) and takes 4 elements in steps of 3.
  prntar(kPrintList, Strided<real8>(&t(2, 1), 4, 3), {}, out, 1.0, 10, 4, PrintGrid{});
  EXPECT_EQ(lines_of(out.str())[2], "            21.         22.         23.         24.");
}

// The array runs from 0 to 2, and the 99 at index 0 must not be printed: node 1 takes dp(1), not
// the first stored element. The row is at index 6, after the title, the caption, the column
// numbers and the blank lines between them.
TEST(Prntar, ArraysFromNodeZeroArePrintedFromNodeOne) {
  const Grid g{2, 1, 1};
  Array1<real8> dp;
  dp.allocate({0, 2});
  dp(0) = 99;
  dp(1) = 1;
  dp(2) = 2;
  Array1<int4> mask;
  mask.allocate(2, 1);
  std::ostringstream out;
  prntar(kPrintNodes, dp, mask, out, 1.0, 10, 0, PrintGrid{g.nx, g.ny, g.nz, 2});
  EXPECT_EQ(lines_of(out.str())[6], "  1          1.          2.");
}

}  // namespace
}  // namespace vorax
