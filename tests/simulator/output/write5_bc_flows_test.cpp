#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"
#include "tests/simulator/output/output_fixture.h"
#include "tests/simulator/support/bc_lists.h"

namespace vorax::test {
namespace {

constexpr real8 kNoChange = 1e30;

// A heat and solute state at the end of step 1 on the 3 x 2 x 2 grid, areal
// layers, every factor 1.
struct BcFlows : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Write5Due due;
  BcFlows() {
    open_memory_units(s);
    s.mcc.orenpr = 2;
    s.mcc.heat = s.mcc.solute = true;
    s.mcv.itime = 1;
    s.mcv.time = 50;
    s.mcv.deltim = 50;
    s.mcb.mfsbc.allocate(s.mcg.nxy, 0);
  }
  Lines listing() { return memory_lines(s, Unit::Obcf); }
  void set_value_cells(const std::vector<int4>& cells) {
    auto& b = s.mcb;
    b.nsbc = static_cast<int4>(cells.size());
    b.msbc.allocate(b.nsbc);
    for (int4 l = 1; l <= b.nsbc; ++l) b.msbc(l) = cells[static_cast<std::size_t>(l - 1)];
    for (Array1<real8>* a : {&b.qfsbc, &b.qhsbc, &b.qssbc}) a->allocate(b.nsbc, 0.0);
  }
};

bool starts_with(const std::string& line, const std::string& head) { return line.compare(0, head.size(), head) == 0; }

// A printout's heading: 20 blanks, then a caption with its unit in parentheses.
bool is_heading(const std::string& line) {
  return starts_with(line, std::string(20, ' ')) && line.size() > 20 && line[20] != ' ' &&
         line.find('(') != std::string::npos;
}

// Where a printed value stands: the heading of its printout, the title of its
// section, its layer line; empty texts when it is not printed.
struct Place {
  std::string heading;
  std::string title;
  std::string layer;
  int count = 0;  // how often the value is printed
};

Place place_of(const Lines& lines, const std::string& value) {
  Place p;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (lines[n].find(value) == std::string::npos) continue;
    if (++p.count > 1) continue;
    for (std::size_t b = n; b-- > 0;) {
      const std::string& l = lines[b];
      const bool layer = l.find("K =") != std::string::npos;
      if (p.layer.empty() && layer) p.layer = l.substr(l.find("K ="));
      if (p.heading.empty() && is_heading(l)) p.heading = l.substr(20);
      // Titles stand at column 26 or 41; the sign note and the layer lines further right.
      if (p.heading.empty() || layer || l.find("(positive is into the region)") != std::string::npos) continue;
      if (starts_with(l, std::string(25, ' ')) && l.size() > 25) {
        p.title = l.substr(l.find_first_not_of(' '));
        break;
      }
    }
  }
  return p;
}

constexpr char kValueTitle[] =
    "Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates (average over time step)";
constexpr char kFluxTitle[] = "Specified Flux B.C. Flow Rates (at end of time step)";

// The grid column (I) in which a value of a row line stands: three columns of
// row number, then twelve per node; 0 when the line does not hold it.
int column_of(const Lines& lines, const std::string& value) {
  for (const std::string& line : lines) {
    const std::size_t at = line.find(value);
    if (at != std::string::npos) return static_cast<int>((at + value.size() - 3) / 12);
  }
  return 0;
}

struct Shown {
  const char* value;    // as the (1PG12.4) field prints it
  const char* heading;  // "" when it must not be printed
  const char* title;
  const char* layer = nullptr;  // checked when given
  int column = 0;
};

void expect_shown(const Lines& lines, const std::vector<Shown>& table) {
  for (const Shown& w : table) {
    SCOPED_TRACE(w.value);
    const Place p = place_of(lines, w.value);
    if (std::string(w.heading).empty()) {
      EXPECT_EQ(p.count, 0);
      continue;
    }
    EXPECT_EQ(p.count, 1);
    EXPECT_EQ(p.heading, w.heading);
    EXPECT_EQ(p.title, w.title);
    if (w.layer != nullptr) {
      EXPECT_EQ(p.layer, w.layer);
    }
    if (w.column != 0) {
      EXPECT_EQ(column_of(lines, w.value), w.column);
    }
  }
}

// The printout a value of a specified-value cell lands in follows the
// characters of its code: 1 in character 1 (pressure), 4 (temperature), 7
// (mass fraction).
TEST_F(BcFlows, SpecifiedValuesAreRoutedByTheCodesCharacters) {
  auto& b = s.mcb;
  set_value_cells({1, 2, 3, 4});
  const int4 codes[] = {100000000, 100100000, 100000, 100};
  for (int4 l = 1; l <= 4; ++l) {
    b.ibc(b.msbc(l)) = codes[l - 1];
    b.qfsbc(l) = 1.1e4 + 1e3 * (l - 1);
    b.qhsbc(l) = 2.1e4 + 1e3 * (l - 1);
    b.qssbc(l) = 3.1e4 + 1e3 * (l - 1);
  }
  write5_bc_flows(s, due);
  const Lines l = listing();
  expect_shown(l, {
                      // pressure only: fluid, and the heat and solute its fluid carries
                      {"1.1000E+04", "Fluid   (kg/s)", kValueTitle},
                      {"2.1000E+04", "Associated Heat   (W)", kValueTitle},
                      {"3.1000E+04", "Associated Solute   (kg/s)", kValueTitle},
                      // pressure and temperature: the heat rate in the heat printout
                      {"1.2000E+04", "Fluid   (kg/s)", kValueTitle},
                      {"2.2000E+04", "Heat   (W)", kValueTitle},
                      {"3.2000E+04", "Associated Solute   (kg/s)", kValueTitle},
                      // temperature alone, no flow condition: the heat printout only
                      {"1.3000E+04", "", ""},
                      {"2.3000E+04", "Heat   (W)", kValueTitle},
                      {"3.3000E+04", "", ""},
                      // mass fraction alone
                      {"1.4000E+04", "", ""},
                      {"2.4000E+04", "", ""},
                      {"3.4000E+04", "Solute   (kg/s)", kValueTitle},
                  });
  // The order of the printouts.
  std::vector<std::string> headings;
  for (const std::string& line : l)
    if (is_heading(line)) headings.push_back(line.substr(20));
  EXPECT_EQ(headings, (std::vector<std::string>{"Fluid   (kg/s)", "Associated Heat   (W)",
                                                "Associated Solute   (kg/s)", "Heat   (W)", "Solute   (kg/s)"}));
}

TEST_F(BcFlows, AnIsothermalRunWithoutSoluteShowsOnlyTheFluid) {
  s.mcc.heat = s.mcc.solute = false;
  set_value_cells({1, 3});
  s.mcb.ibc(1) = 100000000;
  s.mcb.ibc(3) = 100100100;
  s.mcb.qfsbc(1) = 1.1e4, s.mcb.qhsbc(1) = 2.1e4, s.mcb.qssbc(1) = 3.1e4;
  s.mcb.qfsbc(2) = 1.2e4, s.mcb.qhsbc(2) = 2.2e4, s.mcb.qssbc(2) = 3.2e4;
  write5_bc_flows(s, due);
  expect_shown(listing(), {{"1.1000E+04", "Fluid   (kg/s)", kValueTitle},
                           {"1.2000E+04", "Fluid   (kg/s)", kValueTitle},
                           {"2.1000E+04", "", ""},
                           {"2.2000E+04", "", ""},
                           {"3.1000E+04", "", ""},
                           {"3.2000E+04", "", ""}});
}

// Flow digits 2 or 5 make a fluid flux cell; in the heat and solute digits only 2 counts.
TEST_F(BcFlows, FluxCellsAreRoutedByTheirDigits) {
  auto& b = s.mcb;
  auto& v = s.mcv;
  set_flux_cells(s, {7, 8, 9, 10, 11});
  const int4 codes[] = {2000000, 5000000, 2000, 2, 5005};
  const real8 q[] = {-10, -20, -70, -90, -60};
  for (int4 l = 1; l <= 5; ++l) {
    const int4 m = b.mfbc(l);
    b.ibc(m) = codes[l - 1];
    s.mg2.qfbcv(l) = q[l - 1];
    v.den(m) = 1000;
    v.frac(m) = 1;
  }
  v.eh(7) = 3, v.c(7) = 5;
  v.eh(8) = 4, v.c(8) = 6;
  b.qhfbc(3) = 7.7e4, b.qsfbc(3) = 6.6e4;
  b.qhfbc(4) = 5.5e4, b.qsfbc(4) = 8.8e4;
  b.qhfbc(5) = 4.4e4, b.qsfbc(5) = 3.3e4;
  write5_bc_flows(s, due);
  expect_shown(listing(), {
                              {"-1.0000E+04", "Fluid Mass   (kg/s)", kFluxTitle},
                              {"-3.0000E+04", "Associated Advective Heat   (W)", kFluxTitle},
                              {"-5.0000E+04", "Associated Advective Solute   (kg/s)", kFluxTitle},
                              {"-2.0000E+04", "Fluid Mass   (kg/s)", kFluxTitle},
                              {"-8.0000E+04", "Associated Advective Heat   (W)", kFluxTitle},
                              {"-1.2000E+05", "Associated Advective Solute   (kg/s)", kFluxTitle},
                              // heat digit 2: its conductive heat flux, no fluid
                              {"-7.0000E+04", "", ""},
                              {"7.7000E+04", "Heat   (W)", kFluxTitle},
                              {"6.6000E+04", "", ""},
                              // solute digit 2
                              {"-9.0000E+04", "", ""},
                              {"5.5000E+04", "", ""},
                              {"8.8000E+04", "Solute   (kg/s)", kFluxTitle},
                              // 5 in the heat and solute digits is no flux
                              {"-6.0000E+04", "", ""},
                              {"4.4000E+04", "", ""},
                              {"3.3000E+04", "", ""},
                          });
}

// In a free-surface run the top-layer flux entries (from lnz2 on) show at
// their column's free-surface cell, with its state and a saturated fraction
// of 1; a dry column shows nowhere. Their specified heat flux stays at the
// entry's own node.
TEST_F(BcFlows, TopLayerFluxEntriesShowAtTheColumnsFreeSurfaceCell) {
  auto& b = s.mcb;
  auto& v = s.mcv;
  s.mcc.solute = false;
  set_flux_cells(s, {1, 8, 9});
  b.fresur = true;
  b.lnz2 = 2;
  b.mfsbc(2) = 2;  // column of node 8: its free surface in the bottom layer
  b.mfsbc(3) = 0;  // column of node 9: dry
  b.ibc(1) = 2000000;
  b.ibc(8) = 2002000;
  b.ibc(9) = 2000000;
  const real8 q[] = {-100, -200, -30};
  for (int4 l = 1; l <= 3; ++l) s.mg2.qfbcv(l) = q[l - 1];
  v.den(1) = 1000, v.frac(1) = 0.5, v.eh(1) = 7;
  v.den(2) = 1000, v.frac(2) = 0.3, v.eh(2) = 3;
  v.den(8) = 500, v.frac(8) = 0.4, v.eh(8) = 11;
  v.den(9) = 1000, v.frac(9) = 1, v.eh(9) = 13;
  b.qhfbc(2) = 9.9e4;
  write5_bc_flows(s, due);
  const Lines l = listing();

  expect_shown(l, {
                      // entry 1, below lnz2: its own node 1 at its own saturated fraction
                      {"-5.0000E+04", "Fluid Mass   (kg/s)", kFluxTitle, "K =  1", 1},
                      {"-3.5000E+05", "Associated Advective Heat   (W)", kFluxTitle, "K =  1", 1},
                      // entry 2, node 8: at node 2 below it, q den(2) 1
                      {"-2.0000E+05", "Fluid Mass   (kg/s)", kFluxTitle, "K =  1", 2},
                      {"-6.0000E+05", "Associated Advective Heat   (W)", kFluxTitle, "K =  1", 2},
                      {"9.9000E+04", "Heat   (W)", kFluxTitle, "K =  2", 2},
                      // what entry 2 would show with its own node's state or
                      // fraction, or the surface cell's fraction
                      {"-4.0000E+04", "", ""},
                      {"-1.0000E+05", "", ""},
                      {"-8.0000E+04", "", ""},
                      {"-6.0000E+04", "", ""},
                      // entry 3, dry column
                      {"-3.0000E+04", "", ""},
                  });
}

// Each section's first lines after the step heading, column for column.
TEST_F(BcFlows, SectionTitlesStandAtTheirColumns) {
  const std::string sign = std::string(50, ' ') + "(positive is into the region)";
  struct Case {
    const char* name;
    void (*setup)(Sim&);
    Lines head;
  };
  const Case cases[] = {
      {"specified_value",
       [](Sim& r) {
         auto& b = r.mcb;
         b.nsbc = 1;
         b.msbc.allocate(1, 1);
         for (Array1<real8>* a : {&b.qfsbc, &b.qhsbc, &b.qssbc}) a->allocate(1, 0.0);
         b.ibc(1) = 100000000;
       },
       {"", "",
        std::string(25, ' ') +
            "Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates (average over time step)",
        sign, std::string(20, ' ') + "Fluid   (kg/s)"}},
      {"specified_flux",
       [](Sim& r) {
         set_flux_cells(r, {1});
         r.mcb.ibc(1) = 2000000;
       },
       {"", "", std::string(40, ' ') + "Specified Flux B.C. Flow Rates (at end of time step)", sign,
        std::string(20, ' ') + "Fluid Mass   (kg/s)"}},
      {"evapotranspiration", [](Sim& r) { set_et_cells(r, {7}); },
       {"", "", std::string(40, ' ') + "Evapotranspiration Flow Rates", sign,
        std::string(20, ' ') + "Fluid   (kg/s)"}},
      {"aquifer_influence", [](Sim& r) { set_aquifer_cells(r, {1}); },
       {"", "", std::string(40, ' ') + "Aquifer Influence Function Flow Rates", sign,
        std::string(20, ' ') + "Fluid   (kg/s)"}},
      {"heat_conduction", [](Sim& r) { set_heat_conduction_cells(r, {1}, {0, 1}); },
       {"", "", std::string(40, ' ') + "Heat Conduction B.C. Heat Flow Rates", sign,
        std::string(20, ' ') + "Heat   (W)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = make_tiny_sim();
    Sim& r = fresh->s;
    open_memory_units(r);
    r.mcb.mfsbc.allocate(r.mcg.nxy, 0);
    c.setup(r);
    write5_bc_flows(r, due);
    const Lines l = memory_lines(r, Unit::Obcf);
    ASSERT_GE(l.size(), 5 + c.head.size());
    EXPECT_EQ(Lines(l.begin() + 5, l.begin() + 5 + static_cast<std::ptrdiff_t>(c.head.size())), c.head);
  }
}

// Flux cells without a fluid flux still get the fluid printout, all blank.
TEST_F(BcFlows, TheFluidMassPrintoutIsWrittenWhenNoCellHasAFluidFlux) {
  s.mcc.heat = s.mcc.solute = false;
  set_flux_cells(s, {7});
  s.mcb.ibc(7) = 2000;
  s.mg2.qfbcv(1) = -1;
  s.mct.aprnt1.fill(4.5e4);
  write5_bc_flows(s, due);
  const Lines l = listing();
  std::vector<std::string> headings;
  for (const std::string& line : l)
    if (is_heading(line)) headings.push_back(line.substr(20));
  EXPECT_EQ(headings, (std::vector<std::string>{"Fluid Mass   (kg/s)"}));
  EXPECT_EQ(place_of(l, "E+0").count, 0);
  EXPECT_EQ(place_of(l, "4.5").count, 0);
}

// The whole leakage section of an isothermal run, line by line.
TEST_F(BcFlows, TheLeakageSectionLineByLine) {
  s.mcc.heat = s.mcc.solute = false;
  set_leakage_cells(s, {2, 12});
  s.mcb.qflbc(1) = 1.5e-3;
  s.mcb.qflbc(2) = -2.25;
  s.mcp.cnvmfi = 2;
  s.mcch.unittm = "d";
  write5_bc_flows(s, due);
  const Lines want = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  50.0000      (d)",
      "",
      "",
      "                                        Aquifer or River Leakage Flow Rates",
      "                                                  (positive is into the region)",
      "                    Fluid   (kg/d)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  2",
      "  1              3.0000E-03",
      "",
      "                                                            K =  2",
      "",
      "           1           2           3",
      "  2                          -4.500",
      "  1",
      "",
      "",
  };
  EXPECT_EQ(listing(), want);
}

// Two aquifer-influence entries of one node show their sum; an
// evapotranspiration cell shows at its column's free-surface cell, and not
// at all when the column is dry.
TEST_F(BcFlows, AquiferInfluenceSumsAndEvapotranspirationAtTheFreeSurface) {
  s.mcc.heat = s.mcc.solute = false;
  set_aquifer_cells(s, {3, 3, 4});
  s.mcb.qfaif(1) = 1.0e4, s.mcb.qfaif(2) = 2.5e4, s.mcb.qfaif(3) = 4.0e4;
  set_et_cells(s, {8, 9});
  s.mcb.qfetbc(1) = 4.4e4;
  s.mcb.qfetbc(2) = 6.6e4;
  s.mcb.mfsbc(2) = 2;  // column of node 8: its free surface in the bottom layer
  s.mcb.mfsbc(3) = 0;  // column of node 9: dry
  write5_bc_flows(s, due);
  const Lines l = listing();
  const Place sum = place_of(l, "3.5000E+04");
  EXPECT_EQ(sum.count, 1);
  EXPECT_EQ(sum.title, "Aquifer Influence Function Flow Rates");
  EXPECT_EQ(place_of(l, "1.0000E+04").count, 0);
  EXPECT_EQ(place_of(l, "2.5000E+04").count, 0);
  EXPECT_EQ(place_of(l, "4.0000E+04").count, 1);

  const Place et = place_of(l, "4.4000E+04");
  EXPECT_EQ(et.count, 1);
  EXPECT_EQ(et.title, "Evapotranspiration Flow Rates");
  EXPECT_EQ(et.layer, "K =  1");
  // Row J = 1, column I = 2.
  for (const std::string& line : l) {
    if (line.find("4.4000E+04") == std::string::npos) continue;
    EXPECT_EQ(line.substr(0, 28), "  1              4.4000E+04");
  }
  EXPECT_EQ(place_of(l, "6.6000E+04").count, 0);
}

// The profile has a buffer of its own: the outer grid may have more nodes
// than the region has cells (15 against 12 here).
TEST_F(BcFlows, HeatConductionRatesAndProfilesNumberedInListOrder) {
  std::vector<real8> z;
  for (int j = 0; j < 15; ++j) z.push_back(j);
  set_heat_conduction_cells(s, {5, 1}, z);
  s.mcb.qhcbc(1) = 1.25e5;
  s.mcb.qhcbc(2) = -2.5e5;
  for (int4 j = 1; j <= 30; ++j) s.mcb.thcbc(j) = 10 + j;
  s.mcp.cnvt1i = 2, s.mcp.cnvt2i = 1;  // shows 2 T + 1
  write5_bc_flows(s, due);
  const Lines l = listing();
  EXPECT_EQ(place_of(l, "1.2500E+05").heading, "Heat   (W)");
  EXPECT_EQ(place_of(l, "-2.5000E+05").title, "Heat Conduction B.C. Heat Flow Rates");
  const std::string columns =
      "           1           2           3           4           5           6           7           8           9"
      "          10";
  const std::string more = "          11          12          13          14          15";
  const Lines want = {
      "  1",
      "",
      columns,
      "          23.00       25.00       27.00       29.00       31.00       33.00       35.00       37.00       39.00"
      "       41.00",
      "",
      "",
      "",
      more,
      "          43.00       45.00       47.00       49.00       51.00",
      "",
      "",
      "  2",
      "",
      columns,
      "          53.00       55.00       57.00       59.00       61.00       63.00       65.00       67.00       69.00"
      "       71.00",
      "",
      "",
      "",
      more,
      "          73.00       75.00       77.00       79.00       81.00",
      "",
      "",
  };
  ASSERT_GE(l.size(), want.size());
  const Lines tail(l.end() - static_cast<std::ptrdiff_t>(want.size()), l.end());
  EXPECT_EQ(tail, want);
  bool caption = false;
  for (std::size_t n = 0; n + 3 < l.size(); ++n) {
    if (l[n] != "                                        Heat Conduction B.C. Temperature Profiles") continue;
    EXPECT_EQ(l[n + 1], "                                                  Rows are normal to the boundary");
    EXPECT_EQ(l[n + 2], "                    Temperature  (Deg.C)");
    EXPECT_EQ(l[n + 3], " B.C. Node No.");
    caption = true;
  }
  EXPECT_TRUE(caption);
}

// An inflow whose enthalpy is outside the tables ends the pass: the line in
// the log, flag 134, no fluid printout, no later section, no plane, and the
// earliest due time keeps its value.
TEST_F(BcFlows, AnEnthalpyFailureEndsThePass) {
  auto& mcc = s.mcc;
  for (real8* next : {&mcc.timprslm, &mcc.timprptc, &mcc.timprdv, &mcc.timprgfb, &mcc.timprbcf, &mcc.timprwel,
                      &mcc.timprkd, &mcc.timprvel, &mcc.timprpmap, &mcc.timprvmap, &mcc.timprcpd})
    *next = kNoChange;
  mcc.timchg = kNoChange;
  mcc.pribcf = -1;
  mcc.timprtnxt = 123;
  set_flux_cells(s, {7});
  s.mcb.ibc(7) = 2000000;
  s.mg2.qfbcv(1) = 1e-3;
  s.mcb.denfbc(1) = 1000;
  s.mcb.tflx(1) = 400;
  set_leakage_cells(s, {2});
  write5(s);

  EXPECT_TRUE(mcc.ierr(134));
  EXPECT_TRUE(mcc.errexe);
  const Lines log = memory_lines(s, Unit::Clog);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "          EHOFTP interpolation error in WRITE5 Specified flux b.c");
  const Lines l = listing();
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), "                                                  (positive is into the region)");
  EXPECT_EQ(place_of(l, "Leakage").count, 0);
  EXPECT_EQ(s.io.memory_bytes(Unit::Bcnfr), "");
  EXPECT_EQ(mcc.timprtnxt, 123);
}

}  // namespace
}  // namespace vorax::test
