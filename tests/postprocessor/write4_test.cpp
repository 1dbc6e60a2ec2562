/*
 * Runs write4 on a 3x2x2 grid held in memory and compares the text it prints, and the flags it
 * raises, with what is expected. A Listing builds the state; a test then installs zones with
 * set_zones, usually stores numbers in the totals of a zone, calls write4 and reads the text back
 * through lines(). The order matters, because write4 prints what the state holds at the call. Two
 * tests reduce the text with value_lines to label, rounded value and unit; the others compare
 * whole lines, which pins columns and number formats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "postprocessor/errors.h"
#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::grid_fixture;
using testing::lines_of;
using testing::MemoryRun;
using testing::ZoneDef;

// `n` must not be negative: the cast would turn -1 into a huge count and the string constructor
// would throw.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// A label and its dot leader, cut to `width`.
std::string lead(const std::string& label, std::size_t width) {
  // A full `width` of dots is added first, so the cut has enough text even for an empty label:
  // lead("Time ", 65) is the 5 characters of the label and 60 dots. A label longer than `width`
  // loses its end.
  return (label + std::string(width, '.')).substr(0, width);
}

// A state of a 3x2x2 grid whose nodes 1, 2, ... carry `codes` (the rest 0),
// with its unit labels set for the run's units and time unit.
struct Listing {
  // `codes` may hold at most 12 entries, one for each node of the grid; its index 0 belongs to
  // node 1. By default the run uses metric units and days.
  Listing(const std::vector<int4>& codes, bool heat, bool solute, bool eeunit = false, int4 tmunit = 4) {
    auto f = grid_fixture(3, 2, 2);
    for (std::size_t m = 0; m < codes.size(); ++m) f.ibc[m] = codes[m];
    testing::set_grid(s(), f);
    s().mcc.heat = heat;
    s().mcc.solute = solute;
    s().mcc.eeunit = eeunit;
    s().mcc.tmunit = tmunit;
    // Called last, since the unit labels it sets depend on `eeunit` and `tmunit`.
    init1(s());
  }
  // The constructor can call this already, because `run` is constructed before the constructor's
  // body starts.
  State& s() { return *run.s; }
  // The text builds up over calls of write4 on the same Listing; EmptyZoneRepeatsOnEveryPlane
  // counts on that.
  std::vector<std::string> lines() { return lines_of(run.listing()); }
  MemoryRun run;
};

// The seven totals a zone of each type prints: fluid, heat, solute rates; fluid
// mass, fluid volume, heat, solute amounts. Heat conduction has heat alone.
std::vector<Array1<real8>*> totals_of(Mcb& b, int4 type) {
  // The place in the vector is what the tests rely on: they store by index, so the null entries of
  // type 5 keep its heat rate at index 1 and its heat amount at index 5, as for the other types.
  // The pointers lead into `b` and are valid only while it lives.
  switch (type) {
    case 1: return {&b.tzfsbc, &b.tzhsbc, &b.tzssbc, &b.czfsbc, &b.czfvsb, &b.czhsbc, &b.czssbc};
    case 2: return {&b.tzffbc, &b.tzhfbc, &b.tzsfbc, &b.czffbc, &b.czfvfb, &b.czhfbc, &b.czsfbc};
    case 3: return {&b.tzflbc, &b.tzhlbc, &b.tzslbc, &b.czflbc, &b.czfvlb, &b.czhlbc, &b.czslbc};
    case 4: return {&b.tzfaif, &b.tzhaif, &b.tzsaif, &b.czfaif, &b.czfvaif, &b.czhaif, &b.czsaif};
    case 5: return {nullptr, &b.tzhcbc, nullptr, nullptr, nullptr, &b.czhcbc, nullptr};
    case 7: return {&b.tzfetb, &b.tzhetb, &b.tzsetb, &b.czfetb, &b.czfveb, &b.czhetb, &b.czsetb};
  }
  // A type without a case, such as 6, has no totals here, and a loop over the result does nothing.
  return {};
}

// Value lines as "label|value|unit"; a zone without values as "none".
std::vector<std::string> value_lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    // The note is 21 characters long. The size is tested first because size() - 21 is unsigned and
    // would wrap on a shorter line, making compare throw.
    if (l.size() >= 21 && l.compare(l.size() - 21, 21, "; No values available") == 0) out.push_back("none");
    // A value line has a blank, 60 columns of label and leader, 14 of number, two blanks and the
    // unit from index 77 on, so 78 characters is the least with a unit. The heading "Total flow
    // rates ..." is passed over, as it starts with five blanks.
    if (l.size() < 78 || l.compare(0, 7, " Total ") != 0) continue;
    std::string label = l.substr(1, 60);
    // The label ends at the first dot, so a label containing a dot would be cut short; the loop
    // below then drops the blank that stands before the leader.
    label = label.substr(0, label.find('.'));
    while (!label.empty() && label.back() == ' ') label.pop_back();
    // Rounded to a whole number, since only the identity of the total matters here: "
    // 2.000000E+00" becomes 2. Fractions are lost, so checking a format needs the raw line.
    const long v = std::lround(std::strtod(l.substr(61, 14).c_str(), nullptr));
    out.push_back(label + "|" + std::to_string(v) + "|" + l.substr(77));
  }
  return out;
}

// One zone and the text expected for it. The zone has as many nodes as `codes` has entries, and
// `lines` is in print order, in the form value_lines returns.
struct LabelCase {
  const char* name;
  int4 type;
  std::vector<int4> codes;  // of the zone's nodes 1, 2, ...
  bool heat, solute;
  std::vector<std::string> lines;
  int4 flag;  // raised for the zone, 0 for none
};

// The lines of a zone whose fluid flow carries heat and solute along. The numbers 1 to 7 are the
// index in totals_of plus one, so a line that printed the wrong total would show another number.
const std::vector<std::string> kAdvective = {"Total fluid flow|1|(kg/d)",
                                             "Total associated advective heat flow|2|(W)",
                                             "Total associated advective solute flow|3|(kg/d)",
                                             "Total fluid mass flow|4|(kg)",
                                             "Total fluid volumetric flow|5|(m^3)",
                                             "Total associated advective heat flow|6|(J)",
                                             "Total associated advective solute flow|7|(kg)"};
const std::vector<std::string> kNone = {"none"};

// A code is read as nine digits with leading zeros, in groups of three for flow, heat and solute:
// 200000 is 000 200 000, a flux in the heat group. A fitting digit in the flow group brings the
// advective lines; for types 1 and 2, one in the heat or solute group replaces that advective line
// by a direct one, printed after the advective ones. For type 1 the digit has to stand in the
// first place, so 10000000, or 010 000 000, finds nothing.
const LabelCase kLabels[] = {
    {"flux_fluid", 2, {200000000}, true, true, kAdvective, 0},
    {"flux_five_counts_as_fluid_flux", 2, {500000000}, true, true, kAdvective, 0},
    {"flux_digit_anywhere_in_the_flow_group", 2, {20000000}, true, true, kAdvective, 0},
    {"flux_heat_only", 2, {200000}, true, true, {"Total heat flow|2|(W)", "Total heat flow|6|(J)"}, 0},
    {"flux_fluid_and_heat",
     2,
     {200200000},
     true,
     true,
     {"Total fluid flow|1|(kg/d)", "Total associated advective solute flow|3|(kg/d)", "Total heat flow|2|(W)",
      "Total fluid mass flow|4|(kg)", "Total fluid volumetric flow|5|(m^3)",
      "Total associated advective solute flow|7|(kg)", "Total heat flow|6|(J)"},
     0},
    {"flux_fluid_and_heat_on_two_nodes",
     2,
     {200000000, 200000},
     true,
     true,
     {"Total fluid flow|1|(kg/d)", "Total associated advective solute flow|3|(kg/d)", "Total heat flow|2|(W)",
      "Total fluid mass flow|4|(kg)", "Total fluid volumetric flow|5|(m^3)",
      "Total associated advective solute flow|7|(kg)", "Total heat flow|6|(J)"},
     0},
    {"flux_short_codes_are_solute",
     2,
     {200, 2},
     true,
     true,
     {"Total solute flow|3|(kg/d)", "Total solute flow|7|(kg)"},
     0},
    {"flux_without_heat_and_solute_transport",
     2,
     {200200200},
     false,
     false,
     {"Total fluid flow|1|(kg/d)", "Total fluid mass flow|4|(kg)", "Total fluid volumetric flow|5|(m^3)"},
     0},
    {"flux_inactive_node", 2, {-1}, true, true, kNone, 141},
    {"flux_leakage_code", 2, {300000000}, true, true, kNone, 141},
    {"value_fluid", 1, {100000000}, true, true, kAdvective, 0},
    {"value_all_three",
     1,
     {100100100},
     true,
     true,
     {"Total fluid flow|1|(kg/d)", "Total specified temperature cell heat flow|2|(W)",
      "Total specified concentration cell solute flow|3|(kg/d)", "Total fluid mass flow|4|(kg)",
      "Total fluid volumetric flow|5|(m^3)", "Total specified temperature cell heat flow|6|(J)",
      "Total specified concentration cell solute flow|7|(kg)"},
     0},
    {"value_temperature_only",
     1,
     {100000},
     true,
     false,
     {"Total specified temperature cell heat flow|2|(W)", "Total specified temperature cell heat flow|6|(J)"},
     0},
    {"value_one_only_in_position_one", 1, {10000000}, true, true, kNone, 140},
    {"value_flux_code", 1, {200000000}, true, true, kNone, 140},
    {"leakage", 3, {300000000}, true, true, kAdvective, 0},
    {"leakage_digit_in_position_three", 3, {3000000}, true, true, kAdvective, 0},
    {"leakage_solute_run",
     3,
     {300000000},
     false,
     true,
     {"Total fluid flow|1|(kg/d)", "Total associated advective solute flow|3|(kg/d)", "Total fluid mass flow|4|(kg)",
      "Total fluid volumetric flow|5|(m^3)", "Total associated advective solute flow|7|(kg)"},
     0},
    {"leakage_digit_in_the_solute_group", 3, {300}, true, true, kNone, 142},
    // A "5" is flux and leakage at once: the run lists the cell among its leakage cells.
    {"leakage_with_flux_five", 3, {500000000}, true, true, kAdvective, 0},
    {"leakage_with_flux_five_in_position_three", 3, {5000000}, true, true, kAdvective, 0},
    {"leakage_five_in_the_heat_group", 3, {500000}, true, true, kNone, 142},
    {"evapotranspiration", 7, {700000000}, true, true, kAdvective, 0},
    {"evapotranspiration_in_the_solute_group", 7, {7}, true, true, kNone, 143},
    {"aquifer_influence", 4, {400000000}, true, true, kAdvective, 0},
    {"aquifer_influence_digit_in_the_heat_group", 4, {400000}, true, true, kNone, 144},
    {"conduction_without_heat_transport",
     5,
     {400000},
     false,
     false,
     {"Total heat flow|2|(W)", "Total heat flow|6|(J)"},
     0},
    {"conduction_digit_in_the_flow_group", 5, {400000000}, true, true, kNone, 145},
};

// Each case gets a fresh Listing, so neither text nor flags carry over from the case before.
TEST(Write4, CodeDigitsChooseTheLines) {
  for (const LabelCase& c : kLabels) {
    SCOPED_TRACE(c.name);
    Listing l(c.codes, c.heat, c.solute);
    std::vector<int4> nodes;
    for (std::size_t m = 1; m <= c.codes.size(); ++m) nodes.push_back(static_cast<int4>(m));
    testing::set_zones(l.s(), {{"Zone", c.type, nodes}});
    const auto totals = totals_of(l.s().mcb, c.type);
    // Total k gets the value k + 1, which identifies it in the output; the null entries of type 5
    // are skipped, so heat conduction still prints 2 and 6.
    for (std::size_t k = 0; k < totals.size(); ++k)
      if (totals[k]) (*totals[k])(1) = static_cast<real8>(k + 1);
    write4(l.s());
    EXPECT_EQ(value_lines(l.lines()), c.lines);
    // The whole range is checked, not just the expected flag, so a flag raised for another zone
    // type fails the case; with `flag` 0 each one has to stay down.
    for (int4 n = kFlagNoCellsFirst; n <= kFlagNoCellsLast; ++n) EXPECT_EQ(l.s().mcc.ierr(n), n == c.flag) << n;
    EXPECT_EQ(l.s().mcc.errexe, c.flag != 0);
  }
}

TEST(Write4, TimeLineInG12Point3) {
  struct Row {
    real8 time;
    int4 tmunit;
    std::string line;
  };
  // Both forms of G12.3 occur. 8.64e4 and 0.05 lie outside 0.1 to 1000 and take an exponent; 10.0
  // and 0.0 are printed in fixed form with four blanks in the exponent's place, which is why six
  // blanks, not two, stand before their units.
  const Row rows[] = {
      {8.64e4, 4, sp(10) + lead("Time ", 65) + "   8.640E+04  (d)"},
      {10.0, 6, sp(10) + lead("Time ", 65) + "    10.0      (yr)"},
      {0.0, 2, sp(10) + lead("Time ", 65) + "    0.00      (min)"},
      {0.05, 1, sp(10) + lead("Time ", 65) + "   5.000E-02  (s)"},
  };
  for (const Row& r : rows) {
    Listing l({}, false, false, false, r.tmunit);
    testing::set_zones(l.s(), {});
    l.s().mcv.time = r.time;
    write4(l.s());
    // No zones: the time line, the totals line and the ruler.
    EXPECT_EQ(l.lines(), (std::vector<std::string>{"", r.line, "",
                                                   sp(5) + "Total flow rates and cumulative amounts for each zone ", "",
                                                   " " + std::string(100, '-')}));
  }
}

// Sends the same seven values through an advective leakage zone in each row, so that only the unit
// column may differ between rows.
TEST(Write4, ValuesInE14Point6WithTheRunsUnits) {
  struct Row {
    const char* name;
    bool eeunit;
    int4 tmunit;
    std::vector<std::string> units;  // fluid rate, heat rate, solute rate, mass, volume, heat, solute
  };
  // In metric runs the time unit reaches only the fluid and solute rates: from days to hours
  // (kg/d) becomes (kg/h), but the heat rate stays in (W). The amounts carry no time unit.
  const Row rows[] = {
      {"metric_days", false, 4, {"(kg/d)", "(W)", "(kg/d)", "(kg)", "(m^3)", "(J)", "(kg)"}},
      {"customary_days", true, 4, {"(lb/d)", "(BTU/d)", "(lb/d)", "(lb)", "(ft^3)", "(BTU)", "(lb)"}},
      {"metric_hours", false, 3, {"(kg/h)", "(W)", "(kg/h)", "(kg)", "(m^3)", "(J)", "(kg)"}},
  };
  const std::vector<std::string> labels = {"Total fluid flow ",
                                           "Total associated advective heat flow ",
                                           "Total associated advective solute flow ",
                                           "Total fluid mass flow ",
                                           "Total fluid volumetric flow ",
                                           "Total associated advective heat flow ",
                                           "Total associated advective solute flow "};
  // The values cover rounding to seven digits, a minus sign, zero, and exponents of two and three
  // digits. A purely advective zone prints in the order of totals_of, so one index serves labels,
  // values and units.
  const real8 values[] = {123456.789, -0.5, 0.0, 1.0e-10, 1.0e100, -1.25e-100, 3.0};
  // A three-digit exponent drops the E.
  const std::vector<std::string> numbers = {"  1.234568E+05", " -5.000000E-01", "  0.000000E+00", "  1.000000E-10",
                                            "  1.000000+100", " -1.250000-100", "  3.000000E+00"};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Listing l({300000000}, true, true, r.eeunit, r.tmunit);
    testing::set_zones(l.s(), {{"River", 3, {1}}});
    const auto totals = totals_of(l.s().mcb, 3);
    // No null check is needed, as type 3 has all seven totals.
    for (std::size_t k = 0; k < totals.size(); ++k) (*totals[k])(1) = values[k];
    write4(l.s());
    // The raw lines are kept here: value_lines would round the numbers, and strtod stops at the
    // sign in "1.000000+100" and would read 1.
    std::vector<std::string> got;
    for (const std::string& line : l.lines())
      if (line.compare(0, 7, " Total ") == 0) got.push_back(line);
    std::vector<std::string> want;
    for (std::size_t k = 0; k < labels.size(); ++k)
      want.push_back(" " + lead(labels[k], 60) + numbers[k] + "  " + r.units[k]);
    EXPECT_EQ(got, want);
  }
}

TEST(Write4, BlockOfAHeatAndSoluteRunLineByLine) {
  // Node 1: specified pressure and temperature; node 2: heat conduction.
  Listing l({100100000, 400000}, true, true);
  // Type 6 prints nothing but keeps its place in the count: the river stays zone 3 and the
  // conduction zone 4. The leading blank of the last name has to survive in the output.
  testing::set_zones(
      l.s(),
      {{"Western boundary", 1, {1}}, {"Not summed", 6, {1, 2}}, {"Empty river", 3, {}}, {" Conduction base", 5, {2}}});
  auto& b = l.s().mcb;
  b.tzfsbc(1) = 1.5;
  b.tzhsbc(1) = 1234.5678;
  b.tzssbc(1) = -2.25e-3;
  b.czfsbc(1) = 8.64e4;
  b.czfvsb(1) = 86.4;
  b.czhsbc(1) = 1.0666e8;
  b.czssbc(1) = -0.1944;
  // Index 4 is the zone number, although the zone's node is 2. Its rate tzhcbc(4) is not set and
  // is expected as 0.000000E+00.
  b.czhcbc(4) = -3.5e-12;
  l.s().mcv.time = 8.64e4;
  write4(l.s());

  // Pads a name to 80 columns. A longer one would hand sp a negative count.
  const auto name = [](const std::string& n) { return n + sp(80 - static_cast<int>(n.size())); };
  const auto value = [](const std::string& label, const std::string& number, const std::string& unit) {
    return " " + lead(label, 60) + number + "  " + unit;
  };
  // The code 100100000 makes heat a specified value of its own, so its line follows the advective
  // solute line in both halves. The subtitle differs by type: an average over the step for
  // specified values, the end of the step for the other two.
  const std::vector<std::string> want = {
      "",
      sp(10) + "Time ............................................................   8.640E+04  (d)",
      "",
      "     Total flow rates and cumulative amounts for each zone ",
      "",
      "",
      "     Specified pressure, temperature, or mass fraction b.c.",
      sp(15) + "(average over time step, positive is into the region)",
      "",
      " Zone no.  1  " + name("Western boundary"),
      "",
      sp(15) + "Current Time Value" + sp(35) + "Rates",
      "",
      value("Total fluid flow ", "  1.500000E+00", "(kg/d)"),
      "",
      value("Total associated advective solute flow ", " -2.250000E-03", "(kg/d)"),
      "",
      value("Total specified temperature cell heat flow ", "  1.234568E+03", "(W)"),
      "",
      sp(15) + "Cumulative Summary" + sp(32) + "Amounts",
      "",
      value("Total fluid mass flow ", "  8.640000E+04", "(kg)"),
      "",
      value("Total fluid volumetric flow ", "  8.640000E+01", "(m^3)"),
      "",
      value("Total associated advective solute flow ", " -1.944000E-01", "(kg)"),
      "",
      value("Total specified temperature cell heat flow ", "  1.066600E+08", "(J)"),
      "",
      "",
      "     Aquifer or river leakage b.c.",
      sp(15) + "(at end of time step, positive is into the region)",
      "",
      " Zone no.  3  " + name("Empty river") + "; No values available",
      "",
      "",
      "     Heat conduction b.c.",
      sp(15) + "(at end of time step, positive is into the region)",
      "",
      " Zone no.  4  " + name(" Conduction base"),
      "",
      sp(15) + "Current Time Value" + sp(35) + "Rates",
      "",
      value("Total heat flow ", "  0.000000E+00", "(W)"),
      "",
      sp(15) + "Cumulative Summary" + sp(32) + "Amounts",
      "",
      value("Total heat flow ", " -3.500000E-12", "(J)"),
      "",
      " " + std::string(100, '-'),
  };
  const auto got = l.lines();
  EXPECT_EQ(got, want);
  // Repeats the comparison line by line so that a failure names its line; std::min keeps the index
  // inside the shorter list when the counts differ.
  for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  // The empty zone's line: the name in 80 columns and the note, 101 characters after the number.
  EXPECT_EQ(got[33].size(), 14u + 101u);
  // One zone without values is enough to raise its flag and the run's error, even though zones 1
  // and 4 printed theirs.
  EXPECT_TRUE(l.s().mcc.ierr(142));
  EXPECT_TRUE(l.s().mcc.errexe);
}

// The flag raised by the first call does not silence the second: the note has to come out twice.
TEST(Write4, EmptyZoneRepeatsOnEveryPlane) {
  Listing l({}, false, false);
  testing::set_zones(l.s(), {{"Nothing here", 7, {}}});
  write4(l.s());
  write4(l.s());
  int none = 0;
  for (const std::string& line : l.lines()) none += value_lines({line}) == kNone;
  EXPECT_EQ(none, 2);
  EXPECT_TRUE(l.s().mcc.ierr(143));
  EXPECT_TRUE(l.s().mcc.errexe);
  // An empty zone counts as an execution error; the input-error summary is left alone.
  EXPECT_FALSE(l.s().mcc.errexi);
}

}  // namespace
}  // namespace talven
