/*
 * Checks the well section that write2 puts in the Owel listing by comparing it with text built
 * column by column from blanks, rulers and dotted captions. A test sets flags on the simulation,
 * calls add() to fill the well arrays, then calls owel(), which runs write2 and returns the
 * captured lines. Flags can be set before or after add(), but must be set before owel(). Heading
 * blocks shared by several tests are kept as constants, and the iteration block among them repeats
 * the numbers that add() stores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

std::string sp(std::size_t n) { return std::string(n, ' '); }
std::string dashes(std::size_t n) { return std::string(n, '-'); }
// Appends more dots than needed and then cuts to width, so the result has exactly width characters
// for a caption of any length. A caption longer than width would lose its end instead of shifting
// the value column.
std::string with_dots(const std::string& caption, std::size_t width) {
  std::string s = caption + std::string(width, '.');
  s.resize(width);
  return s;
}

// One row of input for add(), written in the tests as {code, x, y, zb, zt, bottom, top}. The layer
// range is 1-based and includes both ends, so {.., 2, 3} is completed in layers 2 and 3.
struct WellSpec {
  int4 code;
  real8 x, y, zb, zt;
  int4 bottom, top;  // completion layers
};

// A 3 x 2 x 4 grid (z 0, 5, 10, 15 m) with the wells given; layer k of well w
// has the well factor 0.001 k w and the effective permeability 1e-12 k w.
struct Wells : ::testing::Test {
  // Owns the simulation that s refers to. It has to be declared before s, because members are
  // initialised in declaration order and s is bound through this pointer.
  std::unique_ptr<TestSim> t = make_tiny_sim(TinyGrid{3, 2, 4});
  Sim& s = t->s;
  Wells() {
    open_memory_units(s);
    // The listing switch is on for each test here; the one that needs it off clears it after
    // add().
    s.mcc.prtwel = true;
  }
  // Allocates the per-well arrays for the given wells and fills them, then sets the riser
  // iteration controls. Properties not in WellSpec are the same for each well, so expected rows
  // differ by position, code, layers and the k w factors alone.
  void add(const std::vector<WellSpec>& wells) {
    auto& mcw = s.mcw;
    const int4 n = static_cast<int4>(wells.size());
    const int4 nz = s.mcg.nz;
    mcw.nwel = n;
    for (Array1<real8>* a : {&mcw.xw, &mcw.yw, &mcw.zwb, &mcw.zwt, &mcw.wbod, &mcw.wrisl, &mcw.wrid, &mcw.wrruf,
                             &mcw.wrangl, &mcw.htcwr, &mcw.dthawr, &mcw.tatwr, &mcw.tabwr})
      a->allocate(n);
    for (Array1<int4>* a : {&mcw.wqmeth, &mcw.lcbw, &mcw.lctw, &mcw.iw, &mcw.jw}) a->allocate(n);
    // Layer data of all wells lie in one flat array with nz entries per well: layer k of well w is
    // entry (w - 1) nz + k, counted from 1. With nz = 4, layer 3 of well 3 is entry 11.
    mcw.wi.allocate(nz * n);
    s.mg2.wcf.allocate(nz * n);
    for (int4 w = 1; w <= n; ++w) {
      // The vector counts from 0 while the simulator's arrays count from 1, hence the shift.
      const WellSpec& ws = wells[static_cast<std::size_t>(w - 1)];
      mcw.wqmeth(w) = ws.code;
      mcw.xw(w) = ws.x;
      mcw.yw(w) = ws.y;
      mcw.zwb(w) = ws.zb;
      mcw.zwt(w) = ws.zt;
      mcw.wbod(w) = 0.2;
      mcw.lcbw(w) = ws.bottom;
      mcw.lctw(w) = ws.top;
      mcw.iw(w) = 1;
      mcw.jw(w) = 1;
      // Fills all nz layers, including those outside the well's screen, so a row printed for a
      // layer that is not completed would carry a plausible number and only the comparison of
      // whole lines shows it.
      for (int4 k = 1; k <= nz; ++k) {
        mcw.wi((w - 1) * nz + k) = 0.001 * k * w;
        s.mg2.wcf((w - 1) * nz + k) = 1e-12 * k * w;
      }
      mcw.wrisl(w) = 100;
      mcw.wrid(w) = 0.1;
      mcw.wrruf(w) = 0.0001;
      mcw.wrangl(w) = 5;
      mcw.htcwr(w) = 10;
      mcw.dthawr(w) = 1e-6;
      mcw.tatwr(w) = 12.5;
      mcw.tabwr(w) = 30.2;
    }
    // These seven values appear as literal text in kIterationData; change both together.
    mcw.mxitqw = 20;
    mcw.tolfpw = 0.001;
    mcw.toldpw = 100;
    mcw.tolqw = 0.05;
    mcw.damwrc = 2;
    mcw.dzmin = 1;
    mcw.epswr = 0.001;
  }
  // Runs write2 on the current state and returns what the Owel unit holds. Flags and wells must be
  // final by then.
  Lines owel() {
    write2(s);
    return memory_lines(s, Unit::Owel);
  }
};

const Lines kWellHeading = {
    "",
    "",
    sp(40) + "*** Well Data ***",
    sp(10) + dashes(95),
    sp(15) + "Well" + sp(7) + "Location" + sp(11) + "Screen Interval" + sp(7) + "Calculation" + sp(10) +
        "Well Diameter",
    sp(15) + "No." + sp(6) + "X" + sp(10) + "Y" + sp(10) + "Z1" + sp(10) + "Z2" + sp(10) + "Type" + sp(16) + "(m)",
    sp(23) + "(m)" + sp(6) + "(m)" + sp(8) + "(m)" + sp(8) + "(m)",
    sp(10) + dashes(95),
};

const Lines kCompletionHeading = {
    "",
    sp(30) + "Element Level" + sp(5) + "Effective Ambient " + sp(5) + "Layer" + sp(5) + "Well Flow Factor",
    sp(35) + "No." + sp(10) + "Permeability" + sp(12) + "No.",
    sp(50) + "(m^2)" + sp(28) + "(m^3)",
    sp(20) + dashes(85),
};

// The closing block of a section with risers. The captions are padded to 60 characters, or to 55
// where the line is indented by 15 instead of 10, so that the names after the dots line up in one
// column.
const Lines kIterationData = {
    "",
    sp(30) + "*** Well Riser Iteration Data ***",
    sp(10) + with_dots("Maximum No. of Iterations Allowed ", 60) + " MXITQW     20",
    sp(10) + "Convergence Criteria:",
    sp(15) + with_dots("Tolerance on Fractional Pressure Change ", 55) + " TOLFPW  0.001",
    sp(15) + with_dots("Tolerance on Actual Pressure Change ", 55) + " TOLDPW  100.0  (Pa)",
    sp(15) + with_dots("Tolerance on Fractional Well Flow Rate Change ", 55) + " TOLQW   0.050",
    sp(10) + with_dots("Damping Factor on Change in Datum Pressure ", 60) + " DAMWRC     2.",
    sp(10) + with_dots("Minimum Step Length Along Well Riser ", 60) + " DZMIN     1.0      (m)",
    sp(10) + with_dots("Fractional Tolerance on Integration ", 60) + " EPSWR   0.001",
};

TEST_F(Wells, WholeSectionWithARiserInAHeatRun) {
  s.mcc.heat = true;
  s.mcw.wrcalc = false;  // found again from the method codes
  // One well of each kind: flow rate with explicit layer rates, observation, and surface pressure
  // with a riser. Well 3 has a single completion layer, which is the edge case of the completion
  // table.
  add({{11, 10, 0, 0, 15, 1, 4}, {0, 20, 10, 5, 10, 2, 3}, {40, 0, 10, 10, 10, 3, 3}});
  auto& mcp = s.mcp;
  mcp.cnvhtci = 0.5;
  mcp.cnvthci = 3;   // the product with the length factor is not the coefficient's factor
  mcp.cnvmfi = 2;    // nor is the mass-flow factor the tolerance's
  const Lines got = owel();

  // The expected text follows the order of the section: heading, one row per well, method labels,
  // completions, riser tables, iteration data.
  Lines want = kWellHeading;
  want.insert(want.end(), {
      sp(15) + "  1" + "   10.0    " + "   0.00    " + "   0.00    " + "   15.0    " + sp(9) + "11" + sp(12) +
          "   0.200",
      sp(15) + "  2" + "   20.0    " + "   10.0    " + "   5.00    " + "   10.0    " + sp(9) + " 0" + sp(12) +
          "   0.200",
      sp(15) + "  3" + "   0.00    " + "   10.0    " + "   10.0    " + "   10.0    " + sp(9) + "40" + sp(12) +
          "   0.200",
      "",
      "  Well No.   1",
      "    Specified Flow Rate",
      "    Allocation by Mobility",
      "    Explicit Layer Rates",
      "",
      "  Well No.   2",
      "    Observation Well",
      "",
      "",
      "",
      "  Well No.   3",
      "    Specified Pressure at Surface",
      "",
      "    Semi-Implicit Layer Rates",
  });
  want.insert(want.end(), kCompletionHeading.begin(), kCompletionHeading.end());
  // A row pairs layer k with the element above it, between layers k and k + 1, so the top
  // completion layer has no element number or permeability. For well 1 the values are 0.001 k and
  // 1e-12 k; for well 3 in layer 3 the factor is 0.001 x 3 x 3 = 9.000E-03. In the riser row the
  // relative roughness is 0.0001 / 0.1 = 0.0010, and the outside diameter is the 0.2 stored in
  // wbod.
  want.insert(want.end(), {
      // Top layer first, then downwards; the observation well is left out.
      "",
      sp(20) + "Well No.   1",
      sp(70) + "  4" + sp(6) + "   4.000E-03",
      sp(35) + "  3" + sp(10) + "   3.000E-12" + sp(10) + "  3" + sp(6) + "   3.000E-03",
      sp(35) + "  2" + sp(10) + "   2.000E-12" + sp(10) + "  2" + sp(6) + "   2.000E-03",
      sp(35) + "  1" + sp(10) + "   1.000E-12" + sp(10) + "  1" + sp(6) + "   1.000E-03",
      // A single layer: an empty line for the layers below it.
      "",
      sp(20) + "Well No.   3",
      sp(70) + "  3" + sp(6) + "   9.000E-03",
      "",
      // Risers.
      "",
      sp(33) + "*** Well Riser Data ***",
      sp(4) + dashes(80),
      sp(4) + "Well" + sp(6) + "Pipe" + sp(11) + "Pipe" + sp(8) + "Casing" + sp(8) + "Roughness" + sp(5) + "Angle of",
      sp(4) + "No." + sp(7) + "Length" + sp(9) + "I.D." + sp(9) + "O.D." + sp(11) + "Ratio" + sp(7) + "Drilling",
      sp(15) + "(m)" + sp(10) + "(m)" + sp(9) + "(m)" + sp(11) + "(-)" + sp(10) + "(Deg.)",
      sp(4) + dashes(80),
      // The roughness relative to the inside diameter.
      sp(4) + "   3" + sp(2) + "    100.0    " + sp(2) + "   0.1000    " + sp(2) + "   0.2000    " + sp(2) +
          "  0.0010" + sp(2) + "       5.0",
      "",
      sp(30) + "*** Well Riser Thermal Data ***",
      sp(4) + dashes(80),
      sp(4) + "Well" + sp(6) + "Surface" + sp(5) + "Well Datum" + sp(5) + "Heat Transfer" + sp(5) +
          "Overburden Thermal",
      sp(4) + "No." + sp(5) + "Temperature" + sp(3) + "Temperature" + sp(5) + "Coefficient" + sp(10) + "Diffusivity",
      sp(13) + "(Deg.C)" + sp(8) + "(Deg.C)" + sp(8) + "(W/m^2-Deg.C)" + sp(8) + "(m^2/s)",
      sp(4) + dashes(80),
      // The coefficient in the heat-transfer-coefficient unit: 10 x 0.5.
      sp(4) + "   3" + "        12.5" + sp(2) + "        30.2" + sp(2) + sp(5) + "    5.000    " + sp(5) +
          "   1.0000E-06",
  });
  want.insert(want.end(), kIterationData.begin(), kIterationData.end());
  EXPECT_EQ(got, want);

  // The main listing gets the same section.
  const Lines out = memory_lines(s, Unit::Out);
  // A search for the block is used because the main listing may hold other text around the
  // section.
  EXPECT_NE(std::search(out.begin(), out.end(), want.begin(), want.end()), out.end());
  // The flag was cleared before the call, so it is the code 40 of well 3 that turned it on.
  EXPECT_TRUE(s.mcw.wrcalc);
  // The conversion factor must come back unchanged, as later output would use it again.
  EXPECT_EQ(mcp.cnvhtci, 0.5);
}

// The three label lines expected under a well's number. An empty string stands for a line that is
// printed blank, not for a line left out.
struct MethodCase {
  int4 code;
  const char* first;
  const char* second;
  const char* third;
};

TEST_F(Wells, LabelsByMethodCode) {
  // Among the flow-rate codes 10 to 13, the odd ones give allocation by mobility with explicit
  // layer rates, and the even ones leave the second line blank and give semi-implicit rates.
  const MethodCase cases[] = {
      {0, "Observation Well", "", ""},
      {10, "Specified Flow Rate", "", "Semi-Implicit Layer Rates"},
      {11, "Specified Flow Rate", "Allocation by Mobility", "Explicit Layer Rates"},
      {12, "Specified Flow Rate", "", "Semi-Implicit Layer Rates"},
      {13, "Specified Flow Rate", "Allocation by Mobility", "Explicit Layer Rates"},
      {20, "Specified Pressure at Well Datum", "", "Semi-Implicit Layer Rates"},
      {30, "Specified Flow Rate,Limiting Pressure at Datum", "", "Semi-Implicit Layer Rates"},
      {40, "Specified Pressure at Surface", "", "Semi-Implicit Layer Rates"},
      {50, "Specified Flow Rate, Limiting Pressure at Surface", "", "Semi-Implicit Layer Rates"},
  };
  std::vector<WellSpec> wells;
  // Position and screen are the same for all wells, so the code alone decides the labels.
  for (const MethodCase& c : cases) wells.push_back({c.code, 0, 0, 0, 15, 1, 4});
  add(wells);
  const Lines got = owel();
  for (std::size_t w = 1; w <= std::size(cases); ++w) {
    // The number is right-justified in four columns: "   9" for well 9, "  10" for well 10.
    const std::string head = "  Well No." + std::string(w < 10 ? "   " : "  ") + std::to_string(w);
    // The whole line is matched, so the completion table's "Well No." lines, indented by 20
    // blanks, are not taken for this one.
    const auto at = std::find(got.begin(), got.end(), head);
    ASSERT_NE(at, got.end()) << head;
    const MethodCase& c = cases[w - 1];
    // A blank label has no indentation either, so it must compare equal to an empty line.
    auto label = [](const char* l) { return *l ? "    " + std::string(l) : std::string(); };
    // Five lines are compared: the blank before the well's number, the number itself and its three
    // labels. The blank also separates this well from the one before it.
    EXPECT_EQ(Lines(at - 1, at + 4), (Lines{"", head, label(c.first), label(c.second), label(c.third)}))
        << c.code;
  }
}

TEST_F(Wells, RiserWithoutHeatHasNoThermalTable) {
  s.mcw.wrcalc = true;
  add({{50, 0, 0, 0, 15, 1, 4}});
  const Lines got = owel();
  EXPECT_NE(std::find(got.begin(), got.end(), sp(33) + "*** Well Riser Data ***"), got.end());
  EXPECT_EQ(std::find(got.begin(), got.end(), sp(30) + "*** Well Riser Thermal Data ***"), got.end());
  // Guards the next statement, where stepping back from the end of a shorter listing would leave
  // its range.
  ASSERT_GE(got.size(), kIterationData.size());
  EXPECT_EQ(Lines(got.end() - static_cast<long>(kIterationData.size()), got.end()), kIterationData);
}

TEST_F(Wells, WithoutRisersTheSectionEndsWithTheCompletions) {
  s.mcw.wrcalc = false;
  add({{10, 0, 0, 0, 15, 1, 4}, {20, 0, 0, 5, 15, 2, 4}});
  const Lines got = owel();
  ASSERT_FALSE(got.empty());
  // The last row is the lowest completion layer of the last well. For k = 2 and w = 2 the
  // permeability is 1e-12 x 2 x 2 = 4e-12 and the factor 0.001 x 2 x 2 = 4e-03.
  EXPECT_EQ(got.back(), sp(35) + "  2" + sp(10) + "   4.000E-12" + sp(10) + "  2" + sp(6) + "   4.000E-03");
  // Neither code 10 nor code 20 has a riser, so the flag stays off.
  EXPECT_FALSE(s.mcw.wrcalc);
}

// A riser header is written whenever the flag is set, with rows only for
// riser wells.
TEST_F(Wells, ARiserFlagAloneGivesTheTablesWithoutRows) {
  // Code 10 does not call for a riser, so the tables appear because of this flag, which write2
  // must not clear.
  s.mcw.wrcalc = true;
  add({{10, 0, 0, 0, 15, 1, 4}});
  const Lines got = owel();
  const auto at = std::find(got.begin(), got.end(), sp(33) + "*** Well Riser Data ***");
  ASSERT_NE(at, got.end());
  // Heading, ruler, three heading lines, ruler: then the iteration data.
  EXPECT_EQ(*(at + 6), "");
  EXPECT_EQ(*(at + 7), sp(30) + "*** Well Riser Iteration Data ***");
}

// add() is not called, so the listing switch alone must not produce even the heading.
TEST_F(Wells, NothingWithoutWells) {
  EXPECT_TRUE(owel().empty());
}

TEST_F(Wells, NothingWhenTheWellListingIsOff) {
  add({{10, 0, 0, 0, 15, 1, 4}});
  // Well data are present, so the empty listing is due to this switch.
  s.mcc.prtwel = false;
  EXPECT_TRUE(owel().empty());
  const Lines out = memory_lines(s, Unit::Out);
  EXPECT_EQ(std::find(out.begin(), out.end(), sp(40) + "*** Well Data ***"), out.end());
}

}  // namespace
}  // namespace vorax::test
