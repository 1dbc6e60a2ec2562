/*
 * Checks the printed layout of prchar line by line. Labels builds a grid with a label array, mark
 * puts text on chosen nodes, and print captures the output as lines. Mode 2 prints marked nodes
 * plane by plane, mode 1 a plain numbered list. The blanks in the expected lines are part of the
 * test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::grid_fixture;
using testing::lines_of;
using testing::MemoryRun;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct Labels {
  Labels(int4 nx, int4 ny, int4 nz, int4 orenpr) {
    testing::set_grid(*run.s, grid_fixture(nx, ny, nz));
    run.s->mcc.orenpr = orenpr;
    // The label array is sized from nxyz, so the grid has to be set first.
    labels.allocate(run.s->mcg.nxyz);
  }
  // Sets the mask along with the text, because the plane printout goes by marked nodes: a plane
  // without a mark is passed over.
  void mark(int4 node, const std::string& label) {
    labels(node) = label;
    run.s->mcg.zmask(node) = 1;
  }
  // The meaning of plane depends on the mode: in mode 2 its digits alter the layer heading and the
  // columns, in mode 1 it is the number of entries.
  std::vector<std::string> print(int4 mode, int4 plane) {
    std::ostringstream os;
    prchar(*run.s, mode, labels, run.s->mcg.zmask, os, plane);
    return lines_of(os.str());
  }
  MemoryRun run;
  Array1<Text<10>> labels;
};

// 23 columns split into 10, 10 and 3. The middle block holds no mark, so its column numbers stand
// with no row beneath. In the last block, column 23 comes after two empty columns of 11
// characters, hence the 22 blanks.
TEST(Prchar, TwentyThreeColumnsGiveThreeBlocks) {
  Labels l(23, 1, 1, 12);
  l.mark(1, "1");
  l.mark(23, "2");
  std::string cols1, cols2;
  // Column numbers end on multiples of 11, so a two-digit number takes one blank less.
  for (int c = 1; c <= 10; ++c) cols1 += sp(c < 10 ? 10 : 9) + std::to_string(c);
  for (int c = 11; c <= 20; ++c) cols2 += sp(9) + std::to_string(c);
  EXPECT_EQ(l.print(2, 0), (std::vector<std::string>{
                               "",
                               sp(20) + "Areal Layers",
                               "",
                               sp(60) + "K =  1",
                               "",
                               cols1,
                               "   1   1         ",
                               "",
                               "",
                               "",
                               cols2,
                               "",
                               "",
                               "",
                               sp(9) + "21" + sp(9) + "22" + sp(9) + "23",
                               "   1" + sp(2) + sp(22) + " 2" + sp(9),
                               "",
                               "",
                           }));
}

// With nx = 1 and ny = 2, node 5 is 1 + 2 * (3 - 1), that is j = 1, k = 3. Slice J = 2 has no mark
// and gets no heading, but the empty row 2 inside a printed slice keeps its number.
TEST(Prchar, NegativeOrientationPrintsRowsUpwardAndEmptyPlanesAreSkipped) {
  Labels l(1, 2, 3, -13);  // vertical slices, rows k = 1 .. 3
  l.mark(1, "7");          // j = 1, k = 1
  l.mark(5, "8");          // j = 1, k = 3
  EXPECT_EQ(l.print(2, 0), (std::vector<std::string>{
                               "",
                               sp(20) + "Vertical Slices",
                               "",
                               sp(60) + "J =  1",
                               "",
                               sp(10) + "1",
                               "   1   7         ",
                               "   2",
                               "   3   8         ",
                               "",
                               "",
                           }));
}

TEST(Prchar, UnitsDigitOneKeepsTheFirstLayerUnderTheNumberNz) {
  Labels l(1, 1, 4, 12);
  l.mark(1, "a");
  l.mark(2, "b");
  const auto lines = l.print(2, 1);
  // Guards the access to lines[3], the first plane heading after the title and its empty lines.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], sp(60) + "K =  4");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), sp(60) + "K =  2"), 0);
}

TEST(Prchar, HundredsDigitMinusOneDropsTheLastColumn) {
  Labels l(2, 1, 1, 12);
  l.mark(2, "z");
  // Only column 1 is printed, and it holds no mark: the plane is passed over.
  EXPECT_EQ(l.print(2, -100), (std::vector<std::string>{"", sp(20) + "Areal Layers", "", ""}));
}

// 11 is neither the areal 12 nor the vertical 13, so even a marked node is not printed.
TEST(Prchar, OtherOrientationsPrintTwoEmptyLines) {
  Labels l(2, 1, 1, 11);
  l.mark(1, "z");
  EXPECT_EQ(l.print(2, 0), (std::vector<std::string>{"", ""}));
}

// No node is marked here: list mode prints the twelve entries without help from the mask.
TEST(Prchar, ListModePrintsTheEntriesUnderTheirNumbers) {
  Labels l(12, 1, 1, 12);
  for (int4 n = 1; n <= 12; ++n) l.labels(n) = "L" + std::to_string(n);
  std::string cols;
  for (int c = 1; c <= 10; ++c) cols += sp(c < 10 ? 10 : 9) + std::to_string(c);
  std::string row = sp(4);
  // Text<10> pads each entry to ten characters, which with the blank before it fills an
  // 11-character column.
  for (int c = 1; c <= 10; ++c) row += " " + std::string(Text<10>("L" + std::to_string(c)).view());
  EXPECT_EQ(l.print(1, 12), (std::vector<std::string>{"", cols, row, "", "", "", sp(9) + "11" + sp(9) + "12",
                                                      sp(4) + " L11       " + " L12       ", "", ""}));
}

}  // namespace
}  // namespace talven
