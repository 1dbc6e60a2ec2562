/*
 * Checks what write2 prints, from the node coordinates through the zone table to the map of zone
 * numbers, and the czmask labels and zmask counts it leaves for the nodes. Map's constructor sets
 * up the grid and arrays and runs init2, zone() then fills in the zones, and lines() runs write2
 * last. That order matters, because write2 works from the zone lists as they stand when it is
 * called.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// A state after read2 and init2: grid, coordinates and zones with their lists.
struct Map {
  Map(int4 nx, int4 ny, int4 nz, int4 zones, bool cylindrical = false) {
    auto f = grid_fixture(nx, ny, nz);
    f.header.cylind = cylindrical;
    // Neighbouring radii have the same ratio of 4. The resize cuts the list to nx, or repeats 8.0
    // when nx is above 3.
    if (cylindrical) f.x = std::vector<real8>{0.5, 2.0, 8.0}, f.x.resize(static_cast<std::size_t>(nx), 8.0);
    testing::set_grid(s(), f);
    s().mcch.czmask.allocate(s().mcg.nxyz);
    s().mcch.zonnam.allocate(50);
    s().mcg.bctype.allocate(50);
    s().mcb.mzmask.allocate({0, s().mcg.nxyz}, 50, 0);
    s().mcg.nbcz = zones;
    s().mcch.unitl = "m";
    init2(s());
  }
  State& s() { return *run.s; }
  void zone(int4 n, const std::string& name, int4 type, std::vector<int4> nodes) {
    s().mcch.zonnam(n) = name;
    s().mcg.bctype(n) = type;
    // Row 0 is the count and the nodes start at row 1, so nodes must not hold more than nxyz
    // entries. A repeated call for the same zone replaces the count and overwrites from row 1.
    s().mcb.mzmask(0, n) = static_cast<int4>(nodes.size());
    for (std::size_t r = 0; r < nodes.size(); ++r) s().mcb.mzmask(static_cast<int4>(r + 1), n) = nodes[r];
  }
  std::vector<std::string> lines() {
    write2(s());
    return lines_of(run.listing());
  }
  // The lines from the map heading on.
  std::vector<std::string> map_lines() {
    auto all = lines();
    auto at = std::find(all.begin(), all.end(), sp(35) + "Zone numbers for boundary facial areas");
    // An expectation, since the ASSERT macros need a function that returns void. Without the
    // heading the result is empty and the caller's comparison fails too.
    EXPECT_NE(at, all.end());
    return {at, all.end()};
  }
  MemoryRun run;
};

TEST(Write2, ZoneLabelsListTheZonesOfANodeWithinTenCharacters) {
  Map m(3, 1, 1, 13);
  for (int4 n = 1; n <= 13; ++n) m.zone(n, "Zone " + std::to_string(n), 1, {});
  // Node 1 in zones 1, 2, 12; node 2 in zones 1 to 7; node 3 in 10 to 13.
  for (int4 n : {1, 2, 12}) m.zone(n, "z", 1, {1});
  // Node 2 goes behind what a zone already lists: zone 1 holds {1} and becomes {1, 2} with count
  // 2, so node 1 keeps its zones.
  for (int4 n : {1, 2, 3, 4, 5, 6, 7}) {
    const int4 rows = m.s().mcb.mzmask(0, n);
    m.s().mcb.mzmask(rows + 1, n) = 2;
    m.s().mcb.mzmask(0, n) = rows + 1;
  }
  for (int4 n : {10, 11, 12, 13}) {
    const int4 rows = m.s().mcb.mzmask(0, n);
    m.s().mcb.mzmask(rows + 1, n) = 3;
    m.s().mcb.mzmask(0, n) = rows + 1;
  }
  m.lines();
  // The numbers are joined by commas in ascending order and cut at 10 characters wherever that
  // falls: five zones with their commas fill node 2's label, and node 3's zone 13 loses its last
  // digit.
  EXPECT_EQ(m.s().mcch.czmask(1).view(), "1,2,12    ");
  EXPECT_EQ(m.s().mcch.czmask(2).view(), "1,2,3,4,5,");
  EXPECT_EQ(m.s().mcch.czmask(3).view(), "10,11,12,1");
  // The count goes on where the label is full.
  EXPECT_EQ(m.s().mcg.zmask(1), 3);
  EXPECT_EQ(m.s().mcg.zmask(2), 7);
  EXPECT_EQ(m.s().mcg.zmask(3), 4);
}

TEST(Write2, ZoneMapInVerticalSlicesWhenNyIsBelowNz) {
  Map m(3, 1, 2, 2);
  m.zone(1, "West", 1, {1, 4});
  m.zone(2, "Top", 3, {4, 5});
  ASSERT_EQ(m.s().mcc.orenpr, 13);
  // Rows run down from k = 2. Node 4 (i = 1, k = 2) lies in both zones and shows 1,2, node 5 only
  // in zone 2. A label takes 10 characters, and a row stops after its last zoned node, so node 6
  // leaves nothing behind node 5's label.
  EXPECT_EQ(m.map_lines(), (std::vector<std::string>{
                               sp(35) + "Zone numbers for boundary facial areas",
                               "",
                               sp(20) + "Vertical Slices",
                               "",
                               sp(60) + "J =  1",
                               "",
                               "          1          2          3",
                               "   2   1,2        2         ",
                               "   1   1         ",
                               "",
                               "",
                               "",
                               " " + std::string(100, '-'),
                           }));
}

TEST(Write2, ZoneMapInArealLayersRowsFromTheTopAndUnzonedRowsShowOnlyTheirNumber) {
  Map m(2, 3, 2, 1);
  m.zone(1, "North", 2, {5, 6});  // k = 1, j = 3
  // ny = 3 is not below nz = 2, so the map goes by layers. Layer k = 2 has no zoned node and is
  // left out altogether, while the unzoned rows of layer 1 remain.
  ASSERT_EQ(m.s().mcc.orenpr, 12);
  EXPECT_EQ(m.map_lines(), (std::vector<std::string>{
                               sp(35) + "Zone numbers for boundary facial areas",
                               "",
                               sp(20) + "Areal Layers",
                               "",
                               sp(60) + "K =  1",
                               "",
                               "          1          2",
                               "   3   1          1         ",
                               "   2",
                               "   1",
                               "",
                               "",
                               "",
                               " " + std::string(100, '-'),
                           }));
}

TEST(Write2, CartesianCoordinatesAndZoneTable) {
  Map m(2, 1, 3, 2);
  // The name has 69 characters and the table prints the first 62, with the type directly behind
  // them. The row for Second shows the same width: 6 + 56 = 62.
  m.zone(1, std::string(62, 'a') + "bcdefgh", 3, {1});
  m.zone(2, "Second", 7, {2});
  const auto lines = m.lines();
  const std::vector<std::string> want = {
      " " + std::string(120, '-'),
      "",
      "",
      sp(30) + "X-direction node coordinates    (m)",
      "",
      "           1           2",
      "           0.00       10.00",
      "",
      "",
      "",
      "",
      sp(30) + "Y-direction node coordinates   (m)",
      "",
      "           1",
      "           0.00",
      "",
      "",
      "",
      "",
      sp(30) + "Z-direction node coordinates   (m)",
      "",
      "           1           2           3",
      "           0.00       10.00       20.00",
      "",
      "",
      "",
      sp(20) + "** Boundary facial area zone definitions  **",
      " Zone no.       Identification" + sp(40) + "B.C. type",
      "     1     " + std::string(62, 'a') + "3",
      "     2     Second" + sp(56) + "7",
  };
  ASSERT_GE(lines.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(want.size())), want);
}

TEST(Write2, CylindricalGridShowsRadiiAndNoYCoordinates) {
  Map m(3, 1, 1, 0, /*cylindrical=*/true);
  const auto lines = m.lines();
  // The cell boundaries are the logarithmic means of neighbouring radii: (2 - 0.5) / ln 4 = 1.08
  // and (8 - 2) / ln 4 = 4.33, so three nodes give two boundaries. RINT and REXT show the first
  // and last radius.
  const std::vector<std::string> want = {
      " " + std::string(120, '-'),
      sp(25) + "*** Cylindrical (r-z) coordinate data ***",
      sp(20) + "Aquifer interior radius .............. RINT .        0.500  (m)",
      sp(20) + "Aquifer exterior radius .............. REXT .        8.0    (m)",
      "",
      "",
      sp(30) + "R-direction node coordinates   (m)",
      "",
      "           1           2           3",
      "           0.50        2.00        8.00",
      "",
      "",
      "",
      "",
      sp(30) + "R-coordinate cell boundary locations (between node(i) and node(i+1))   (m)",
      "",
      "           1           2",
      "           1.08        4.33",
      "",
      "",
      "",
      "",
      sp(30) + "Z-direction node coordinates   (m)",
  };
  ASSERT_GE(lines.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(want.size())), want);
  EXPECT_EQ(m.s().mcch.rxlbl.view(), "R");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), sp(30) + "Y-direction node coordinates   (m)"), 0);
}

TEST(Write2, NoZonesGiveAnEmptyTableRowAndAMapWithoutPlanes) {
  Map m(2, 2, 1, 0);
  const auto lines = m.lines();
  const auto table = std::find(lines.begin(), lines.end(), " Zone no.       Identification" + sp(40) + "B.C. type");
  // Has to stop the test, because table + 1 below is invalid when the heading is missing.
  ASSERT_NE(table, lines.end());
  // The first blank line is the table's only row. The map keeps its two headings but has no plane,
  // just blank lines up to the closing rule.
  EXPECT_EQ(std::vector<std::string>(table + 1, lines.end()),
            (std::vector<std::string>{"", "", sp(35) + "Zone numbers for boundary facial areas", "",
                                      sp(20) + "Areal Layers", "", "", "", " " + std::string(100, '-')}));
}

}  // namespace
}  // namespace talven
