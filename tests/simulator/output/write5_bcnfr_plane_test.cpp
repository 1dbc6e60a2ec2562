/*
 * Exercises write5_bcnfr_plane, which appends one time plane of boundary flows to the Bcnfr unit
 * as length-framed binary records. The fixture-based tests build a tiny simulation in memory, call
 * the writer directly and check the raw bytes, the label sequence, the hand-computed flux rates
 * and the two refusals that must leave the unit empty. Value checks go through read_plane, which
 * walks the classes in kBcnfrClassOrder with the same bcnfr_* layout functions for each plane, so
 * the flags and cell counts given to it must match those of the written run. The last test runs a
 * complete case, samples the boundary arrays right after each write and compares them with the
 * file on disk. Node and cell numbers start at 1, while the vectors holding expected values start
 * at 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/bcnfr/bcnfr.h"
#include "common/binary/records.h"
#include "simulator/driver/driver.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"
#include "tests/common/bcnfr/record_bytes.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/output/output_fixture.h"
#include "tests/simulator/support/bc_lists.h"

namespace vorax::test {
namespace {

// Labels are stored as fixed 80-character records, so expected texts are filled with blanks on the
// right before they are compared. A text longer than 80 characters would be cut by the resize.
std::string padded(const std::string& text) {
  std::string l = text;
  l.resize(80, ' ');
  return l;
}

// Makes the given nodes the specified-value cells and allocates the seven rate and cumulative
// arrays for them, filled with zero. The list is copied from 0-based cells to 1-based msbc: with
// {1, 4}, msbc(1) is 1 and msbc(2) is 4.
void set_value_cells(Sim& s, const std::vector<int4>& cells) {
  auto& b = s.mcb;
  b.nsbc = static_cast<int4>(cells.size());
  b.msbc.allocate(b.nsbc);
  for (int4 l = 1; l <= b.nsbc; ++l) b.msbc(l) = cells[static_cast<std::size_t>(l - 1)];
  for (Array1<real8>* a : {&b.qfsbc, &b.qhsbc, &b.qssbc, &b.ccfsb, &b.ccfvsb, &b.cchsb, &b.ccssb})
    a->allocate(b.nsbc, 0.0);
}

// Two cells of every type.
void set_every_type(Sim& s) {
  set_value_cells(s, {1, 4});
  set_flux_cells(s, {7, 8});
  set_leakage_cells(s, {8, 9});
  set_et_cells(s, {10, 11});
  // Both aquifer entries name node 3, and node 8 serves a flux and a leakage cell. Values
  // therefore belong to the entry in a class's list and not to the node.
  set_aquifer_cells(s, {3, 3});
  set_heat_conduction_cells(s, {1, 2}, {0, 1, 3});
}

// Common state of the in-memory tests: step 3 at 172800 s, with cnvtmi turning seconds into days,
// so the plane's time reads 2.0 and its label ends in "(d)".
struct Plane : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  // s refers into *t, and members are initialized in declaration order, so t has to stay declared
  // before s.
  Sim& s = t->s;
  Write5Due due;
  Plane() {
    open_memory_units(s);
    s.mcch.unittm = "d";
    s.mcp.cnvtmi = 1.0 / 86400;
    s.mcv.itime = 3;
    s.mcv.time = 2 * 86400.0;
  }
  // Returns everything written to the unit so far, not just the latest plane.
  std::string bytes() { return s.io.memory_bytes(Unit::Bcnfr); }
};

TEST_F(Plane, ARunWithoutBoundaryCellsWritesTwoRecordsOf108Bytes) {
  write5_bcnfr_plane(s, due);
  const std::string one = bytes();
  const std::string label = padded(" Time Step No.  Time  (d)");
  // Confirms that the 25-character text survived the padding unchanged before the label takes part
  // in the byte comparison.
  ASSERT_EQ(label.substr(0, 25), " Time Step No.  Time  (d)");
  // Each record is its payload between two copies of its length as a 4-byte integer. The label
  // takes 4 + 80 + 4 = 88 bytes, and the step record takes 4 + 12 + 4 = 20 bytes, its payload
  // being a 4-byte step number and an 8-byte time; together that is 108.
  EXPECT_EQ(one, le32(80) + label + le32(80) + le32(12) + le32(3) + le64(2.0) + le32(12));
  EXPECT_EQ(one.size(), 108u);
  // A second call must append behind the first plane: two more records, and 2 * 108 = 216 bytes in
  // total.
  s.mcv.itime = 4;
  write5_bcnfr_plane(s, due);
  EXPECT_EQ(record_payloads(bytes()).size(), 4u);
  EXPECT_EQ(bytes().size(), 216u);
}

// The records of one plane: an 80-byte label as its text, "#" the step
// record, "=" a value record of two cells.
struct SequenceCase {
  const char* name;
  bool heat;
  bool solute;
  // Selects heat conduction cells as the sole boundary type; otherwise the case gets two cells of
  // each type.
  bool only_heat_conduction;
  // Expected payloads in file order. Labels are given without their trailing blanks and are
  // compared exactly, so leading and inner blanks count. Specified flux is the one section that
  // opens with two labels in a row, its title and "Fluid Mass", before the first value record.
  std::vector<std::string> records;
};

const std::vector<SequenceCase>& sequence_cases() {
  static const std::vector<SequenceCase> cases = {
      {"isothermal_without_solute",
       false,
       false,
       false,
       {" Time Step No.  Time  (d)", "#",
        "Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates", "=",
        "Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Specified Flux B.C. Flow Rates", "Fluid Mass", "=",
        "Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Aquifer or River Leakage Flow Rates", "=",
        "Leakage B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Leakage B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Evapotranspiration Flow Rates", "=",
        "Evapotranspiration B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Evapotranspiration B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Aquifer Influence Function Flow Rates", "=",
        "Aquifer Influence Function B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Aquifer Influence Function B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Heat Conduction B.C. Heat Flow Rates", "=",
        " Heat    Cumulative Cell Heat Flow Amounts", "="}},
      {"heat_and_solute",
       true,
       true,
       false,
       {" Time Step No.  Time  (d)", "#",
        "Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates", "=",
        "Heat Flow or Associated Heat", "=",
        "Solute Flow or Associated Solute", "=",
        "Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Heat Flow or Associated Heat    Cumulative Cell Heat Flow Amounts", "=",
        "Solute Flow or Associated Solute  Cumulative Cell Solute Flow Amounts", "=",
        "Specified Flux B.C. Flow Rates", "Fluid Mass", "=",
        "Associated Advective Heat", "=",
        "Associated Advective Solute", "=",
        "Heat", "=",
        "Solute", "=",
        "Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Heat Flow or Associated Heat    Cumulative Cell Heat Flow Amounts", "=",
        "Solute Flow or Associated Solute  Cumulative Cell Solute Flow Amounts", "=",
        "Aquifer or River Leakage Flow Rates", "=",
        "Associated Advective Heat", "=",
        "Associated Advective Solute", "=",
        "Leakage B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Leakage B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Associated Advective Heat Cumulative Cell Heat Flow Amounts", "=",
        "Associated Advective Solute  Cumulative Cell Solute Flow Amounts", "=",
        "Evapotranspiration Flow Rates", "=",
        "Associated Advective Heat", "=",
        "Associated Advective Solute", "=",
        "Evapotranspiration B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Evapotranspiration B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Associated Advective Heat    Cumulative Cell Heat Flow Amounts", "=",
        "Associated Advective Solute  Cumulative Cell Solute Flow Amounts", "=",
        "Aquifer Influence Function Flow Rates", "=",
        "Associated Advective Heat", "=",
        "Associated Advective Solute", "=",
        "Aquifer Influence Function B.C. Cumulative Cell Flow Amounts - Fluid Mass", "=",
        "Aquifer Influence Function B.C. Cumulative Cell Flow Amounts - Fluid Volume", "=",
        "Associated Advective Heat Cumulative Cell Heat Flow Amounts", "=",
        "Associated Advective Solute  Cumulative Cell Solute Flow Amounts", "=",
        "Heat Conduction B.C. Heat Flow Rates", "=",
        " Heat    Cumulative Cell Heat Flow Amounts", "="}},
      // Without the heat flag, conduction cells still get their section.
      {"heat_conduction_in_an_isothermal_run",
       false,
       false,
       true,
       {" Time Step No.  Time  (d)", "#", "Heat Conduction B.C. Heat Flow Rates", "=",
        " Heat    Cumulative Cell Heat Flow Amounts", "="}},
  };
  return cases;
}

TEST_F(Plane, RecordSequencesByTheRunsFlagsWithTheExactLabels) {
  for (const SequenceCase& c : sequence_cases()) {
    SCOPED_TRACE(c.name);
    // A new simulation for each case, because flags, cell lists and deallocated arrays of one case
    // would otherwise carry over into the next. The fixture's own s is not used here.
    auto fresh = make_tiny_sim();
    Sim& r = fresh->s;
    open_memory_units(r);
    r.mcch.unittm = "d";
    r.mcc.heat = c.heat;
    r.mcc.solute = c.solute;
    if (c.only_heat_conduction)
      set_heat_conduction_cells(r, {1, 2}, {0, 1, 3});
    else
      set_every_type(r);
    // A run without heat or solute has no such arrays.
    if (!c.heat) r.mcb.qhsbc.deallocate();
    // With the array gone, the writer has to decide by the flag before it touches the solute
    // values; the heat array above is treated the same way.
    if (!c.solute) r.mcb.ccssb.deallocate();
    write5_bcnfr_plane(r, due);

    const std::vector<std::string> got = record_payloads(r.io.memory_bytes(Unit::Bcnfr));
    // The count is asserted first, since the loop indexes c.records by the position in got and
    // would run past its end if extra records had been written.
    ASSERT_EQ(got.size(), c.records.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      const std::string& want = c.records[k];
      if (want == "#") {
        // 12 bytes are the 4-byte step number plus the 8-byte time.
        EXPECT_EQ(got[k].size(), 12u) << k;
      } else if (want == "=") {
        // 16 bytes are two cells of 8 bytes each.
        EXPECT_EQ(got[k].size(), 16u) << k;
      } else {
        EXPECT_EQ(got[k], padded(want)) << k;
      }
    }
  }
}

// Values of every present class read back through the shared layout.
struct ReadPlane {
  int4 itime = 0;
  real8 time = 0;
  std::map<BcnfrClass, std::vector<Array1<real8>>> values;  // by value row
};

// Reads one plane; counts by class, 0 for an absent one.
bool read_plane(RecordReader& in, bool heat, bool solute, const std::map<BcnfrClass, int4>& counts, ReadPlane& p) {
  Text<kBcnfrLabelLength> label;
  if (!bcnfr_plane_start(in, label, p.itime, p.time)) return false;
  for (BcnfrClass c : kBcnfrClassOrder) {
    const auto it = counts.find(c);
    // A class without cells has no records in the plane, so it is skipped and gets no entry in
    // p.values; looking it up with at() would throw.
    if (it == counts.end() || it->second <= 0) continue;
    std::vector<Array1<real8>>& rows = p.values[c];
    // The vector gets its full size before addresses are taken from it. Growing it afterwards
    // could move the arrays and leave the pointers in given dangling.
    rows.assign(static_cast<std::size_t>(bcnfr_value_rows(c)), {});
    std::vector<Array1<real8>*> given;
    for (Array1<real8>& a : rows) {
      // The fill of -99 keeps a value that was not read from passing as a zero flow.
      a.allocate(it->second, -99.0);
      given.push_back(&a);
    }
    bcnfr_section(in, c, heat, solute, it->second, given);
  }
  return true;
}

// Reads bytes that must hold exactly one plane: the position check fails if records are left over,
// for example from a section whose count was not passed in.
ReadPlane only_plane(const std::string& bytes, bool heat, bool solute, const std::map<BcnfrClass, int4>& counts) {
  MemoryBinaryFile file("Bcnfr.t", bytes);
  RecordReader in(file);
  ReadPlane p;
  // EXPECT is used because gtest's ASSERT macros return without a value and cannot be used in a
  // function that returns a ReadPlane. After a failure the partly filled plane is still returned.
  EXPECT_TRUE(read_plane(in, heat, solute, counts, p));
  EXPECT_EQ(file.position(), file.size());
  return p;
}

// Flux cell 1 at node 2 (column 2, bottom layer; node 8 above it).
struct FluxCase {
  const char* name;
  real8 q;
  bool free_surface;  // the entry acts at its column's free surface
  // Node at the free surface of column 2: 8 is the upper node, and 0 means the column is dry, so
  // no flow is expected.
  int4 surface;       // mfsbc of column 2
  // F, H and S by hand from the cell states below; h_at names the pressure
  // for the inflow's enthalpy (0: none).
  real8 f;
  // Heat carried by one unit of fluid mass: an inflow brings the enthalpy at its own temperature,
  // an outflow takes the cell's eh.
  real8 h_per_f;
  int4 h_at;
  // Mass fraction that goes with the flow: cflx for an inflow, the cell's c for an outflow.
  real8 sv;
};

TEST_F(Plane, FluxCellRatesFromTheInflowOrTheCellsOwnFluid) {
  auto& mcv = s.mcv;
  auto& mcb = s.mcb;
  s.mcc.heat = s.mcc.solute = true;
  // Node 2: half saturated; node 8: a quarter.
  mcv.frac(2) = 0.5, mcv.den(2) = 1010, mcv.eh(2) = 8e4, mcv.c(2) = 0.03, mcv.p(2) = 5e6;
  // Node 8 differs from node 2 in each of these properties, so a rate taken from the wrong node
  // gives a wrong number in at least one row.
  mcv.frac(8) = 0.25, mcv.den(8) = 990, mcv.eh(8) = 9e4, mcv.c(8) = 0.04, mcv.p(8) = 1e5;
  bool flag = false;
  // Expected inflow enthalpies at 40 degrees, the value given to tflx below, once at the pressure
  // of node 2 and once at that of node 8.
  const real8 h_own = ehoftp(s, 40, 5e6, flag);
  ASSERT_FALSE(flag);
  const real8 h_top = ehoftp(s, 40, 1e5, flag);
  ASSERT_FALSE(flag);
  // If the two were equal, the free-surface inflow case could not show which node's pressure was
  // used.
  ASSERT_NE(h_own, h_top);
  ASSERT_GT(h_own, 1.6e5);  // near 167 kJ/kg at 40 deg C
  ASSERT_LT(h_own, 1.8e5);

  // Worked rates: the plain inflow is 1020 * 2e-3 * 0.5 = 1.02, with the density of the inflow and
  // the saturation of node 2. The plain outflow is -2e-3 * 1010 * 0.5 = -1.01, with the cell's
  // density. At the free surface no saturation factor applies: the outflow is -2e-3 * 990 = -1.98
  // and the inflow 1020 * 2e-3 = 2.04.
  const FluxCase cases[] = {
      {"inflow", 2e-3, false, 8, 1020 * 2e-3 * 0.5, h_own, 2, 0.05},
      {"outflow", -2e-3, false, 8, -2e-3 * 1010 * 0.5, 8e4, 0, 0.03},
      {"no_flow", 0, false, 8, 0, 0, 0, 0},
      {"outflow_at_the_free_surface", -2e-3, true, 8, -2e-3 * 990, 9e4, 0, 0.04},
      {"inflow_at_the_free_surface", 2e-3, true, 8, 1020 * 2e-3, h_top, 8, 0.05},
      {"dry_column", 2e-3, true, 0, 0, 0, 0, 0},
  };
  for (const FluxCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens the unit anew so that bytes() holds this case's plane alone, as only_plane requires.
    s.io.open_memory_binary(Unit::Bcnfr, "Bcnfr.t");
    set_flux_cells(s, {2});
    mcb.denfbc(1) = 1020, mcb.tflx(1) = 40, mcb.cflx(1) = 0.05;
    s.mg2.qfbcv(1) = c.q;
    mcb.fresur = c.free_surface;
    // There is a single flux entry. The free-surface cases set lnz2 to that entry's number, the
    // others to one past it.
    mcb.lnz2 = c.free_surface ? 1 : 2;
    mcb.mfsbc.allocate(s.mcg.nxy, 0);
    mcb.mfsbc(2) = c.surface;
    // What another section left in the print arrays must not show.
    s.mct.aprnt1.fill(777), s.mct.aprnt2.fill(777), s.mct.aprnt3.fill(777);
    s.mcp.cnvmfi = 2, s.mcp.cnvhfi = 3;
    write5_bcnfr_plane(s, due);

    // The plane is read with the count of the flux class alone, which holds because the fixture
    // has no other boundary cells.
    const ReadPlane p = only_plane(bytes(), true, true, {{BcnfrClass::SpecifiedFlux, 1}});
    const auto& rows = p.values.at(BcnfrClass::SpecifiedFlux);
    EXPECT_DOUBLE_EQ(rows[0](1), 2 * c.f);
    EXPECT_DOUBLE_EQ(rows[1](1), 3 * c.h_per_f * c.f);
    // Solute is a mass rate, so it takes the fluid mass factor 2 and not the heat factor 3. For
    // the plain inflow that is 2 * 0.05 * 1.02 = 0.102.
    EXPECT_DOUBLE_EQ(rows[2](1), 2 * c.sv * c.f);
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place, so a tiny leftover could pass it.
    // Cases without flow must give exactly zero.
    if (c.f == 0) {
      EXPECT_EQ(rows[0](1), 0.0);
      EXPECT_EQ(rows[1](1), 0.0);
      EXPECT_EQ(rows[2](1), 0.0);
    }
    EXPECT_FALSE(s.mcc.errexe);
  }
}

// Every value record read back equals the run's arrays times their factors.
TEST_F(Plane, ARoundTripGivesTheBoundaryFlowsTimesTheOutputFactors) {
  s.mcc.heat = s.mcc.solute = true;
  // Has to run before the loop that fills the arrays, because the cell lists and their arrays are
  // set up here.
  set_every_type(s);
  auto& b = s.mcb;
  auto& p = s.mcp;
  // Five different primes, so a row scaled with the wrong factor cannot match: 2 for mass rates, 3
  // for heat rates, 5 for cumulative mass, 7 for volume and 11 for cumulative heat.
  p.cnvmfi = 2, p.cnvhfi = 3, p.cnvmi = 5, p.cnvl3i = 7, p.cnvhei = 11;
  // Distinct values: 100 k + l for the k-th array of the table below.
  struct Row {
    BcnfrClass c;
    int row;
    Array1<real8>* a;
    real8 factor;
  };
  using C = BcnfrClass;
  // Rows 0 to 2 of the flux class are not in the table, because they are computed from the flow
  // and the cell state instead of copied from an array. They are checked separately at the end of
  // the test.
  const std::vector<Row> rows = {
      {C::SpecifiedValue, 0, &b.qfsbc, 2},    {C::SpecifiedValue, 1, &b.qhsbc, 3},
      {C::SpecifiedValue, 2, &b.qssbc, 2},    {C::SpecifiedValue, 3, &b.ccfsb, 5},
      {C::SpecifiedValue, 4, &b.ccfvsb, 7},   {C::SpecifiedValue, 5, &b.cchsb, 11},
      {C::SpecifiedValue, 6, &b.ccssb, 5},    {C::SpecifiedFlux, 3, &b.qhfbc, 3},
      {C::SpecifiedFlux, 4, &b.qsfbc, 2},     {C::SpecifiedFlux, 5, &b.ccffb, 5},
      {C::SpecifiedFlux, 6, &b.ccfvfb, 7},    {C::SpecifiedFlux, 7, &b.cchfb, 11},
      {C::SpecifiedFlux, 8, &b.ccsfb, 5},     {C::Leakage, 0, &b.qflbc, 2},
      {C::Leakage, 1, &b.qhlbc, 3},           {C::Leakage, 2, &b.qslbc, 2},
      {C::Leakage, 3, &b.ccflb, 5},           {C::Leakage, 4, &b.ccfvlb, 7},
      {C::Leakage, 5, &b.cchlb, 11},          {C::Leakage, 6, &b.ccslb, 5},
      {C::Evapotranspiration, 0, &b.qfetbc, 2}, {C::Evapotranspiration, 1, &b.qhetbc, 3},
      {C::Evapotranspiration, 2, &b.qsetbc, 2}, {C::Evapotranspiration, 3, &b.ccfetb, 5},
      {C::Evapotranspiration, 4, &b.ccfvetb, 7}, {C::Evapotranspiration, 5, &b.cchetb, 11},
      {C::Evapotranspiration, 6, &b.ccsetb, 5}, {C::AquiferInfluence, 0, &b.qfaif, 2},
      {C::AquiferInfluence, 1, &b.qhaif, 3},  {C::AquiferInfluence, 2, &b.qsaif, 2},
      {C::AquiferInfluence, 3, &b.ccfaif, 5}, {C::AquiferInfluence, 4, &b.ccfvaif, 7},
      {C::AquiferInfluence, 5, &b.cchaif, 11}, {C::AquiferInfluence, 6, &b.ccsaif, 5},
      {C::HeatConduction, 0, &b.qhcbc, 3},    {C::HeatConduction, 1, &b.cchhcb, 11},
  };
  // The eighth entry, flux row 3, gets 801 and 802, which must read back as 2403 and 2406 with
  // factor 3. A row or cell that changed places with another would therefore be noticed.
  for (std::size_t k = 0; k < rows.size(); ++k)
    for (int4 l = 1; l <= 2; ++l) (*rows[k].a)(l) = 100.0 * static_cast<real8>(k + 1) + l;
  // Outflow at both flux cells at the cells' own state.
  s.mg2.qfbcv(1) = -1e-3, s.mg2.qfbcv(2) = -2e-3;
  s.mcv.eh(7) = 5e4, s.mcv.c(7) = 0.1;
  s.mcv.eh(8) = 6e4, s.mcv.c(8) = 0.2;
  write5_bcnfr_plane(s, due);

  const ReadPlane got =
      only_plane(bytes(), true, true,
                 {{C::SpecifiedValue, 2}, {C::SpecifiedFlux, 2}, {C::Leakage, 2}, {C::Evapotranspiration, 2},
                  {C::AquiferInfluence, 2}, {C::HeatConduction, 2}});
  EXPECT_EQ(got.itime, 3);
  EXPECT_DOUBLE_EQ(got.time, 2.0);
  for (const Row& r : rows)
    for (int4 l = 1; l <= 2; ++l)
      EXPECT_EQ(got.values.at(r.c)[static_cast<std::size_t>(r.row)](l), (*r.a)(l) * r.factor)
          << bcnfr_class_name(r.c) << " row " << r.row << " cell " << l;
  // The computed flux rows: q den f, then the cell's enthalpy and mass fraction.
  const auto& flux = got.values.at(C::SpecifiedFlux);
  // The expectation uses the simulation's own density and saturation at nodes 7 and 8, so it holds
  // for whatever state make_tiny_sim sets up.
  for (int4 l = 1; l <= 2; ++l) {
    const int4 m = b.mfbc(l);
    const real8 f = s.mg2.qfbcv(l) * s.mcv.den(m) * s.mcv.frac(m);
    EXPECT_DOUBLE_EQ(flux[0](l), 2 * f);
    EXPECT_DOUBLE_EQ(flux[1](l), 3 * s.mcv.eh(m) * f);
    EXPECT_DOUBLE_EQ(flux[2](l), 2 * s.mcv.c(m) * f);
  }
}

// An inflow whose enthalpy is outside the tables: no plane, the flag and its
// line. The cell's code has no flux digit, so the listing never looked at it.
TEST_F(Plane, AnEnthalpyFailureWritesNoPlane) {
  s.mcc.heat = true;
  set_flux_cells(s, {2});
  s.mcb.ibc(2) = 0;
  // The positive rate matters: an inflow needs its enthalpy looked up at tflx, whereas an outflow
  // would use the cell's eh and not reach the failing lookup.
  s.mg2.qfbcv(1) = 1e-3;
  s.mcb.denfbc(1) = 1000;
  s.mcb.tflx(1) = 400;
  write5_bcnfr_plane(s, due);
  // Not even the label and step record may appear, so the flux rates have to be computed before
  // the first record goes out. Otherwise a failure would leave half a plane in the file.
  EXPECT_EQ(bytes(), "");
  EXPECT_TRUE(s.mcc.ierr(134));
  EXPECT_TRUE(s.mcc.errexe);
  const Lines log = memory_lines(s, Unit::Clog);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "          EHOFTP interpolation error in WRITE5 Specified flux b.c");
}

// 8 bytes a cell: one byte over the largest record. The flux rates are not
// even computed (their buffers would take 6 GiB).
TEST_F(Plane, ASectionTooLargeForItsRecordsIsRefusedBeforeAnyRecord) {
  struct Case {
    // Pointer to the count member under test, so one loop body serves both classes.
    int4 Mcb::*count;
    const char* name;
  };
  for (const Case& c : {Case{&Mcb::nsbc, "specified-value"}, Case{&Mcb::nfbc, "specified-flux"}}) {
    SCOPED_TRACE(c.name);
    // Both counts are cleared so that the second case is not refused because of the class tested
    // before it.
    s.mcb.nsbc = s.mcb.nfbc = 0;
    // 268435456 * 8 = 2147483648, one more than the largest signed 32-bit length. No arrays of
    // that size are allocated, so the refusal must come before the writer looks at a cell.
    s.mcb.*c.count = 268435456;
    try {
      write5_bcnfr_plane(s, due);
      ADD_FAILURE() << "no fault";
    } catch (const RecordFault& f) {
      EXPECT_EQ(std::string(f.what()), "file 'Bcnfr.t': the time plane of step 3 cannot be written: its " +
                                           std::string(c.name) +
                                           " a section of 268435456 cells needs value records of 2147483648 "
                                           "bytes; a record holds at most 2147483647");
    }
    // The check covers the whole plane in advance, so the label and step record are missing too.
    EXPECT_EQ(bytes(), "");
  }
}

// A whole run of every boundary type but wells, heat and solute, five steps
// in two periods: the planes of its Bcnfr. file read back through the shared
// layout equal the run's boundary flows at each step.
TEST(BcnfrPlanes, AMultiStepRunOfEveryBoundaryType) {
  testing::TempDir dir;
  const std::filesystem::path kCase = std::filesystem::path(VORAX_CASES_DIR) / "talven_end_to_end";
  testing::write_file("case.dat", testing::read_file(kCase / "input" / "case.dat"));
  TestSim t(testing::read_file(kCase / "answers"));

  // What one plane should contain, copied while the run is at that step.
  struct Step {
    int4 itime;
    real8 time;
    std::map<BcnfrClass, std::vector<std::vector<real8>>> rows;  // by value row; empty: not compared
  };
  std::vector<Step> steps;
  std::map<BcnfrClass, int4> counts;
  // Copies the first n values, already scaled. Copies are needed because later steps overwrite the
  // simulation's arrays, while the file is read only after the run.
  const auto take = [](const Array1<real8>& a, int4 n, real8 factor) {
    std::vector<real8> v;
    for (int4 l = 1; l <= n; ++l) v.push_back(a(l) * factor);
    return v;
  };
  Stages st = default_stages();
  // Wraps the regular output stage: the plane is written first, then the arrays it was written
  // from are sampled before the next step can change them. A step that ended in an error is not
  // recorded and would show up in the count of five below.
  st.write5 = [&](Sim& s) {
    write5(s);
    if (s.mcc.errexe) return;
    const auto& b = s.mcb;
    const auto& p = s.mcp;
    const real8 r = p.cnvmfi, hr = p.cnvhfi, m = p.cnvmi, v = p.cnvl3i, h = p.cnvhei;
    using C = BcnfrClass;
    // Overwritten at each step, so the last counts are used to read back all planes. This relies
    // on the counts staying the same during the run, as the file states them once, ahead of the
    // planes.
    counts = {{C::SpecifiedValue, b.nsbc},     {C::SpecifiedFlux, b.nfbc},    {C::Leakage, b.nlbc},
              {C::Evapotranspiration, b.netbc}, {C::AquiferInfluence, b.naifc}, {C::HeatConduction, b.nhcbc}};
    Step step{s.mcv.itime, s.mcv.time * p.cnvtmi, {}};
    // Flux rows: inflow at every cell, at the given density, saturated.
    std::vector<real8> f;
    for (int4 l = 1; l <= b.nfbc; ++l) f.push_back(b.denfbc(l) * s.mg2.qfbcv(l) * s.mcv.frac(b.mfbc(l)) * r);
    step.rows[C::SpecifiedValue] = {take(b.qfsbc, b.nsbc, r),  take(b.qhsbc, b.nsbc, hr), take(b.qssbc, b.nsbc, r),
                                    take(b.ccfsb, b.nsbc, m),  take(b.ccfvsb, b.nsbc, v), take(b.cchsb, b.nsbc, h),
                                    take(b.ccssb, b.nsbc, m)};
    // The two empty entries are the associated advective heat and solute, which the writer derives
    // itself. They keep the later rows at their proper index and are skipped in the comparison.
    step.rows[C::SpecifiedFlux] = {f,
                                   {},
                                   {},
                                   take(b.qhfbc, b.nfbc, hr),
                                   take(b.qsfbc, b.nfbc, r),
                                   take(b.ccffb, b.nfbc, m),
                                   take(b.ccfvfb, b.nfbc, v),
                                   take(b.cchfb, b.nfbc, h),
                                   take(b.ccsfb, b.nfbc, m)};
    step.rows[C::Leakage] = {take(b.qflbc, b.nlbc, r), take(b.qhlbc, b.nlbc, hr), take(b.qslbc, b.nlbc, r),
                             take(b.ccflb, b.nlbc, m), take(b.ccfvlb, b.nlbc, v), take(b.cchlb, b.nlbc, h),
                             take(b.ccslb, b.nlbc, m)};
    step.rows[C::Evapotranspiration] = {take(b.qfetbc, b.netbc, r), take(b.qhetbc, b.netbc, hr),
                                        take(b.qsetbc, b.netbc, r), take(b.ccfetb, b.netbc, m),
                                        take(b.ccfvetb, b.netbc, v), take(b.cchetb, b.netbc, h),
                                        take(b.ccsetb, b.netbc, m)};
    step.rows[C::AquiferInfluence] = {take(b.qfaif, b.naifc, r),  take(b.qhaif, b.naifc, hr),
                                      take(b.qsaif, b.naifc, r),  take(b.ccfaif, b.naifc, m),
                                      take(b.ccfvaif, b.naifc, v), take(b.cchaif, b.naifc, h),
                                      take(b.ccsaif, b.naifc, m)};
    step.rows[C::HeatConduction] = {take(b.qhcbc, b.nhcbc, hr), take(b.cchhcb, b.nhcbc, h)};
    steps.push_back(step);
  };
  ASSERT_EQ(run(t.s, st), kStatusNormal) << t.terminal_out.str();
  ASSERT_EQ(steps.size(), 5u);
  // A class without cells would be skipped by read_plane, and the test would no longer cover it.
  for (const auto& [c, n] : counts) EXPECT_GT(n, 0) << bcnfr_class_name(c);

  DiskBinaryFile file("Bcnfr.run1", Access::Read, false);
  RecordReader in(file);
  BcnfrHeader h;
  // The file is read strictly in sequence, so header, grid, and then count and node list of each
  // class must be consumed before the first plane can be found. The sizes in the header are needed
  // to allocate the grid arrays.
  bcnfr_header(in, h);
  EXPECT_TRUE(h.heat);
  EXPECT_TRUE(h.solute);
  Array1<int4> ibc;
  Array1<real8> x, y, z;
  ibc.allocate(h.nxyz);
  x.allocate(h.nx);
  y.allocate(h.ny);
  z.allocate(h.nz);
  bcnfr_grid(in, h, ibc, x, y, z);
  for (BcnfrClass c : kBcnfrClassOrder) {
    int4 n = 0;
    bcnfr_count(in, c, n);
    ASSERT_EQ(n, counts.at(c));
    Array1<int4> list;
    list.allocate(n);
    bcnfr_node_list(in, c, h.nxyz, list);
  }
  // Simulated times in output units: the first three planes are one unit apart, the last two are
  // two units apart.
  const real8 times[] = {1, 2, 3, 5, 7};
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE("plane " + std::to_string(k + 1));
    ReadPlane p;
    ASSERT_TRUE(read_plane(in, true, true, counts, p));
    EXPECT_EQ(p.itime, static_cast<int4>(k + 1));
    EXPECT_EQ(p.itime, steps[k].itime);
    // A tolerance is needed because the time has been summed over steps and multiplied by a
    // conversion factor.
    EXPECT_NEAR(p.time, times[k], 1e-12);
    for (const auto& [c, rows] : steps[k].rows) {
      for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].empty()) continue;
        const Array1<real8>& got = p.values.at(c)[r];
        for (int4 l = 1; l <= counts.at(c); ++l) {
          // The flux mass rate is recomputed here as a product of several factors, whose order of
          // multiplication may differ in the last bits from the writer's. The other rows are one
          // array value times one factor on both sides and must agree exactly.
          if (c == BcnfrClass::SpecifiedFlux && r == 0)
            EXPECT_DOUBLE_EQ(got(l), rows[r][static_cast<std::size_t>(l - 1)]) << l;
          else
            EXPECT_EQ(got(l), rows[r][static_cast<std::size_t>(l - 1)]) << bcnfr_class_name(c) << " " << r << " " << l;
        }
      }
    }
  }
  // The rates move between the periods; the cumulative amounts grow.
  EXPECT_NE(steps[4].rows[BcnfrClass::SpecifiedFlux][0], steps[0].rows[BcnfrClass::SpecifiedFlux][0]);
  // After the fifth plane the reader must find no further one, which shows that the run wrote one
  // plane per step and nothing behind them.
  ReadPlane none;
  EXPECT_FALSE(read_plane(in, true, true, counts, none));
}

}  // namespace
}  // namespace vorax::test
