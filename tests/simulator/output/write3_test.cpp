#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/io/stop.h"
#include "simulator/output/output.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

const std::string kRuler = " " + std::string(120, '-');
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A period on the tiny grid (x 0, 10, 20; y 0, 10; z 0, 5; node m = i + 3
// (j - 1) + 6 (k - 1)), printed by areal layers, its input arrays allocated.
struct Write3 : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Write3() {
    open_memory_units(s);
    s.mcc.orenpr = 12;
    s.mcch.mflbl = "mass";
    s.mcc.timchg = 100;
    s.mcv.deltim = 1;
    allocate_period(s);
  }
  Lines out() { return memory_lines(s, Unit::Out); }
  // The headings of the tables: lines of 30 or 35 blanks and a text.
  Lines headings() {
    Lines h;
    for (const std::string& l : out())
      if ((l.rfind(sp(30), 0) == 0 && l[30] != ' ') || (l.rfind(sp(35), 0) == 0 && l[35] != ' ')) h.push_back(l);
    return h;
  }
  // The row of j = 1 in layer k = 1 of the table under `heading`.
  std::string first_row(const std::string& heading) {
    const Lines o = out();
    auto at = std::find(o.begin(), o.end(), heading);
    if (at == o.end()) return "no table " + heading;
    const auto row = std::find_if(at, o.end(), [](const std::string& l) { return l.rfind("  1", 0) == 0; });
    return row == o.end() ? "no row" : *row;
  }
};

// Without boundary-condition tables and wells: the header, the calculation
// information and the closing lines; times in the user's unit.
TEST_F(Write3, AFixedStepPeriodInDays) {
  s.mcch.unittm = "d";
  s.mcp.cnvtm = 86400;
  s.mcp.cnvtmi = 1 / 86400.0;
  s.mcv.time = 2 * 86400.0;
  s.mcv.deltim = 43200;
  s.mcc.timchg = 864000;
  s.mcc.prtslm = true;
  write3(s);
  const std::string fixed = sp(10) + "Fixed time step length " + std::string(42, '.') + " DELTIM  0.500      (d)";
  const Lines timchg = {sp(10) + "Time at which next set of transient",
                        sp(15) + "parameters will be read .................................... TIMCHG   10.0      (d)"};
  const Lines want = {kRuler, "", "", sp(40) + "*** Transient Data ***", "",
                      "     Time ..............................    2.00      (d)", "", "",
                      sp(40) + "*** Calculation Information ***", "", fixed, timchg[0], timchg[1], "", kRuler};
  EXPECT_EQ(out(), want);
  EXPECT_EQ(memory_lines(s, Unit::Clog), (Lines{"", fixed, timchg[0], timchg[1], "", kRuler}));
  EXPECT_TRUE(memory_lines(s, Unit::Owel).empty());
}

// Without the period's print flag neither time-step block is written, but
// the change time is.
TEST_F(Write3, NoTimeStepControlWithoutThePeriodsPrintFlag) {
  for (bool autots : {false, true}) {
    s.io.open_memory(Unit::Out);
    allocate_period(s);
    s.mcc.autots = autots;
    write3(s);
    const Lines o = out();
    ASSERT_EQ(o.size(), 13u);
    EXPECT_EQ(o[9], sp(10) + "Time at which next set of transient");
  }
}

TEST_F(Write3, AutomaticStepControlWithAScaledMassFractionTarget) {
  auto& mcc = s.mcc;
  mcc.prtslm = mcc.autots = true;
  mcc.solute = mcc.scalmf = true;
  s.mcch.mflbl = "scaled mass";
  s.mcp.w0 = 0.01;
  s.mcp.w1 = 0.05;
  mcc.dptas = 5e4;
  mcc.dttas = 5;
  mcc.dctas = 0.004;  // installed from a target of 0.1 of the range
  mcc.dtimmn = 1e4;
  mcc.dtimmx = 1e7;
  write3(s);
  const Lines block = {
      "",
      sp(20) + "Automatic Time Step Control Parameters",
      sp(10) + "Maximum pressure change allowed per time step.................... DPTAS    5.00E+04  (Pa)",
      sp(10) + "Maximum temperature change allowed per time step ................ DTTAS     5.0      (Deg.C)",
      sp(10) + "Maximum scaled mass fraction change allowed per time step ....... DCTAS    0.10      (-)",
      sp(10) + "Minimum time step required ...................................... DTIMMN   1.00E+04  (s)",
      sp(10) + "Maximum time step allowed ....................................... DTIMMX   1.00E+07  (s)",
      "",
  };
  const Lines o = out();
  EXPECT_TRUE(std::search(o.begin(), o.end(), block.begin(), block.end()) != o.end());
  const Lines clog = memory_lines(s, Unit::Clog);
  EXPECT_TRUE(std::equal(block.begin(), block.end(), clog.begin()));
}

// Cell 1 a specified pressure, cell 2 pressure and temperature, cell 3
// pressure and mass fraction: each table shows exactly its cells.
TEST_F(Write3, SpecifiedValueTablesShowTheirOwnCells) {
  auto& mcc = s.mcc;
  mcc.prtbc = mcc.heat = mcc.solute = true;
  mcc.rdspbc = mcc.rdstbc = mcc.rdscbc = true;
  set_specified_cells(s, {1, 2, 3}, 100000000, 0);
  s.mcb.ibc(2) = 100100000;
  s.mcb.ibc(3) = 100000100;
  for (int4 l = 1; l <= 3; ++l) {
    s.mcb.psbc(l) = 1e5 * l;
    s.mcb.tsbc(l) = 10.0 * l;
    s.mcb.csbc(l) = 0.1 * l;
  }
  write3(s);
  EXPECT_EQ(first_row(sp(30) + "Specified Boundary Pressures (Pa)"), "  1  1.0000E+05  2.0000E+05  3.0000E+05");
  EXPECT_EQ(first_row(sp(30) + "Associated boundary temperatures for inflow  (Deg.C)"),
            "  1       10.00                   30.00");
  EXPECT_EQ(first_row(sp(30) + "Associated boundary mass fractions for inflow (-)"), "  1     0.10000     0.20000");
  EXPECT_EQ(first_row(sp(30) + "Specified boundary temperatures  (Deg.C)"), "  1                   20.00");
  EXPECT_EQ(first_row(sp(30) + "Specified boundary mass fractions (-)"), "  1" + sp(29) + "0.30000");
}

// Without specified pressures this period, tables 1 to 3 are left out; the
// inflow headings are left out when no cell has a value to show.
TEST_F(Write3, SpecifiedValueTablesByTheFlagsOfThePeriod) {
  auto& mcc = s.mcc;
  mcc.prtbc = mcc.heat = true;
  mcc.rdstbc = true;
  set_specified_cells(s, {2}, 100100000, 10);
  write3(s);
  EXPECT_EQ(headings(), (Lines{sp(30) + "Specified boundary temperatures  (Deg.C)"}));
  s.io.open_memory(Unit::Out);
  allocate_period(s);
  mcc.rdspbc = true;
  mcc.rdstbc = false;
  write3(s);
  EXPECT_EQ(headings(), (Lines{sp(30) + "Specified Boundary Pressures (Pa)"}));
}

// Cell 1 holds flux and leakage ("5") in its flow triplet, cell 2 a heat flux
// only, cell 3 a solute flux; entries 4 and 5 are top-layer entries of a
// free-surface run, at nodes 9 and 10: column 3 is wet with its surface at
// node 3, column 4 is dry.
TEST_F(Write3, FluxTablesSelectTheirCellsAndTheFreeSurface) {
  auto& mcc = s.mcc;
  mcc.prtbc = mcc.heat = mcc.solute = true;
  mcc.rdflxq = true;
  set_flux_cells(s, {1, 2, 4, 9, 10}, 2000000, 0);
  s.mcb.ibc(1) = 5000000;
  s.mcb.ibc(2) = 2000;
  s.mcb.ibc(4) = 2;
  s.mcb.fresur = true;
  s.mcb.lnz2 = 4;
  s.mcb.mfsbc(3) = 3;
  s.mcb.mfsbc(4) = 0;
  for (int4 l = 1; l <= 5; ++l) {
    s.mg2.qfbcv(l) = 1e-3 * l;
    s.mcb.denfbc(l) = 1000 + l;
    s.mcb.tflx(l) = 10.0 * l;
    s.mcb.cflx(l) = 0.1 * l;
    s.mcb.qhfbc(l) = 5.0 * l;
    s.mcb.qsfbc(l) = 7.0 * l;
  }
  write3(s);
  const Lines want = {
      sp(35) + "Flux B.C.: Fluid Volumetric Flow Rates (m^3/s)",
      sp(35) + "Associated Boundary Densities for Inflow (kg/m^3)",
      sp(35) + "Associated Boundary Temperatures for Inflow  (Deg.C)",
      sp(30) + "Associated Boundary mass Fractions for Inflow ( - )",
      sp(35) + "Flux B.C.: Heat Flow Rates (diffusive only)  (W)",
      sp(35) + "Flux B.C.: Solute Flow Rates (diffusive only)   (kg/s)",
  };
  EXPECT_EQ(headings(), want);
  EXPECT_EQ(first_row(want[0]), "  1  1.0000E-03              4.0000E-03");
  EXPECT_EQ(first_row(want[1]), "  1     1001.00                 1004.00");
  EXPECT_EQ(first_row(want[4]), "  1" + sp(15) + "10.00");
  // The solute table: the "5" of cell 1 and the "2" of cell 3 (node 4, row j = 2).
  const Lines o = out();
  auto solute = std::find(o.begin(), o.end(), want[5]);
  ASSERT_NE(solute, o.end());
  EXPECT_NE(std::find(solute, o.end(), "  2   21.00"), o.end());
  EXPECT_NE(std::find(solute, o.end(), "  1   7.000"), o.end());
}

TEST_F(Write3, FluidFluxTablesOnlyWhenSomeCellHasAFluidFlux) {
  auto& mcc = s.mcc;
  mcc.prtbc = mcc.heat = true;
  mcc.rdflxq = true;
  mcc.eeunit = true;
  set_flux_cells(s, {2}, 2000, 5);
  write3(s);
  EXPECT_EQ(headings(), (Lines{sp(35) + "Flux B.C.: Heat Flow Rates (diffusive only)  (W)"}));
}

TEST_F(Write3, DensitiesInUSCustomaryUnitsWithThreeDecimals) {
  auto& mcc = s.mcc;
  mcc.prtbc = mcc.rdflxq = mcc.eeunit = true;
  set_flux_cells(s, {1}, 2000000, 62.4);
  write3(s);
  EXPECT_EQ(first_row(sp(35) + "Associated Boundary Densities for Inflow (kg/m^3)"), "  1      62.400");
}

// Leakage, evapotranspiration and aquifer-influence tables are printed for
// every period while the boundary conditions are, changed or not; densities
// and viscosities only with PRTDV.
TEST_F(Write3, LeakageEvapotranspirationAndAquiferInfluenceTables) {
  auto& mcc = s.mcc;
  mcc.prtbc = mcc.heat = mcc.solute = true;
  set_leakage_cells(s, {1}, {}, {}, 3000000, 1);
  set_evapotranspiration_cells(s, {7}, 1, -2e-6);
  set_aquifer_influence_cells(s, {3}, 1000);
  const Lines leakage = {
      sp(35) + "Exterior Aquifer or River Potential Distribution (J/kg)",
      sp(35) + "Leakage Boundary Temperatures for Inflow (Deg.C)",
      sp(30) + "Leakage Boundary mass Fractions for Inflow ( - )",
      sp(35) + "Maximum Evapotranspiration Volumetric Flow Rates (m^3/s)",
      sp(35) + "A.I.F. Boundary Temperatures for Inflow (Deg.C)",
      sp(30) + "A.I.F. Boundary mass Fractions for Inflow ( - )",
  };
  write3(s);
  EXPECT_EQ(headings(), leakage);
  EXPECT_EQ(first_row(leakage[4]), "  1" + sp(29) + "1000.00");

  s.io.open_memory(Unit::Out);
  allocate_period(s);
  mcc.prtdv = true;
  write3(s);
  const Lines with_dv = {leakage[0],
                         sp(35) + "Exterior Aquifer or River Density (kg/m^3)",
                         sp(35) + "Exterior Aquifer or River Viscosity (Pa-s)",
                         leakage[1],
                         leakage[2],
                         leakage[3],
                         sp(35) + "A.I.F. Exterior Aquifer Region Density (kg/m^3)",
                         leakage[4],
                         leakage[5]};
  EXPECT_EQ(headings(), with_dv);
}

TEST_F(Write3, WellRowsByMethod) {
  auto& mcw = s.mcw;
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.prtwel = true;
  set_wells(s, {40, 50, 20, 12, 10, 30});
  mcw.pwsurs(1) = 1e5;
  mcw.qwv(2) = 1e-3;
  mcw.pwsurs(2) = 2e5;
  mcw.pwkt(3) = 2e6;
  mcw.qwv(4) = -2e-3;
  mcw.cwkts(4) = 0.03;
  mcw.cwkt(4) = 0.01;  // the computed datum value, not shown for a producer
  mcw.qwv(5) = 3e-3;
  mcw.cwkt(5) = 0.02;
  mcw.twsrkt(5) = 25;
  mcw.qwv(6) = 4e-3;
  mcw.pwkt(6) = 3e6;
  mcw.twsrkt(6) = 40;
  write3(s);
  const Lines want = {
      "",
      "",
      sp(40) + "*** Transient Well Data ***",
      sp(10) + "Well      Flow Rate     Surface     Well Datum    Pressure     Injection" + sp(10) +
          "Injection or Limiting",
      sp(10) + "No.       (m^3/s)    Pressure    Pressure      Limited?     Temperature        mass Fraction",
      sp(35) + "(Pa)       (Pa)                       (Deg.C)                    (-)",
      sp(10) + std::string(100, '-'),
      sp(10) + "  1                      1.0000E+05                   No",
      sp(10) + "  2      1.0000E-03      2.0000E+05                   Yes               0.0        0.000",
      sp(10) + "  3                                      2.0000E+06   No",
      sp(10) + "  4     -2.0000E-03                                   No                          3.0000E-02",
      sp(10) + "  5      3.0000E-03                                   No               25.0       2.0000E-02",
      sp(10) + "  6      4.0000E-03" + sp(22) + "3.0000E+06   Yes              40.0        0.000",
  };
  EXPECT_EQ(memory_lines(s, Unit::Owel), want);
}

TEST_F(Write3, NoWellTableWithoutTheWellPrintFlag) {
  set_wells(s, {10});
  write3(s);
  EXPECT_TRUE(memory_lines(s, Unit::Owel).empty());
}

// After the echo the period's input arrays are gone, so that the next
// block's reader allocates only what it reads.
TEST_F(Write3, ReleasesThePeriodsInputArrays) {
  auto& mg3 = s.mg3;
  s.mcb.nfbc = s.mcb.nlbc = s.mcb.netbc = 1;
  allocate_period(s, {&mg3.pnp, &mg3.qffx, &mg3.qffy, &mg3.qffz, &mg3.qsfx, &mg3.qsfy, &mg3.qsfz, &mg3.udenlb,
                      &mg3.uphilb, &mg3.uvislb, &mg3.uqetb});
  write3(s);
  for (const Array1<real8>* a : {&mg3.pnp, &mg3.qffx, &mg3.qffy, &mg3.qffz, &mg3.qhfx, &mg3.qhfy, &mg3.qhfz,
                                 &mg3.qsfx, &mg3.qsfy, &mg3.qsfz, &mg3.udenlb, &mg3.uphilb, &mg3.uvislb, &mg3.uqetb,
                                 &mg3.ucbc, &mg3.udenbc, &mg3.utbc})
    EXPECT_FALSE(a->allocated());
}

TEST_F(Write3, AFailedReleaseStopsWithItsGroupsLine) {
  s.mcb.nfbc = 1;
  s.mg3.qffx.allocate(12);  // its group incomplete
  try {
    write3(s);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.lines(), std::vector<std::string>{" Array deallocation failed: write3;qffx..."});
  }
  // The shared arrays of a period whose reader never ran.
  s.mg3 = Mg3{};
  try {
    write3(s);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.lines(), std::vector<std::string>{" Array deallocation failed: write3"});
  }
}

}  // namespace
}  // namespace vorax::test
