/*
 * Runs init2 on small box inputs and checks the error flags, the messages and which arrays exist
 * afterwards, because an array left unallocated shows that init2 stopped before the stage that
 * creates it. One helper builds an input whose enthalpy lookup fails; it is used first with init2
 * alone and then inside run, with the other stages replaced by recorders. The remaining tests
 * cover a sound box, geometry faults that must not stop the later stages, and zones or grids at
 * the edge of what the loops can index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/init/init.h"
#include "simulator/init/init2.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "tests/simulator/support/box_input.h"

namespace vorax {
namespace {

using test::make_box_input;
using test::set_zones;

// Compared as a whole line, so the ten leading blanks count.
constexpr const char* kReferenceEnthalpyLine = "          EHOFTP interpolation error in INIT2 Reference enthalpy";

// A heat run whose reference temperature lies beyond the enthalpy tables
// (0 to 350 deg C).
std::unique_ptr<test::TestSim> make_enthalpy_failure() {
  auto t = make_box_input();
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcp.t0h = 400;
  s.mcp.p0h = 0;
  // denf0 times bt is 1000 x 2e-4 = 0.2, the size of the dent of -0.2 expected below; change them
  // together.
  s.mcp.denf0 = 1000;
  s.mcp.bt = 2e-4;
  return t;
}

TEST(Init2, ReferenceEnthalpyFailureEndsInitialisation) {
  auto t = make_enthalpy_failure();
  Sim& s = t->s;
  init2(s);
  const auto lines = test::clog_lines(s);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), kReferenceEnthalpyLine);
  EXPECT_TRUE(s.mcc.ierr(kFlagEnthalpy));
  // A failed lookup counts as an execution error (errexe), while bad geometry counts as an input
  // error (errexi).
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_FALSE(s.mcc.errexi);
  EXPECT_EQ(s.mcp.dent, -0.2);  // computed before the test of the lookup
  EXPECT_EQ(s.mcp.denc, 0.0);
  // The set-up ran to its end; nothing of the later stages exists.
  EXPECT_TRUE(s.mcg.xd_mask.allocated());
  EXPECT_FALSE(s.mcp.tx.allocated());
  EXPECT_FALSE(s.mcb.isd.allocated());
  EXPECT_FALSE(s.mcg.arx.allocated());
}

TEST(Init2, ReferenceEnthalpyFailureEndsTheRunThroughTheClosingStage) {
  auto t = make_enthalpy_failure();
  Sim& s = t->s;
  s.io.open_memory(Unit::Out, "Out.test");
  std::vector<std::string> ran;
  // The inner lambda copies name, since that parameter is gone by the time a stage is called, but
  // refers to ran, which must therefore outlive st.
  auto record = [&ran](const char* name) { return [&ran, name](Sim&) { ran.emplace_back(name); }; };
  Stages st;
  for (auto [stage, name] : std::initializer_list<std::pair<Stage*, const char*>>{
           {&st.openf, "openf"},       {&st.read1, "read1"},   {&st.init1, "init1"},   {&st.error1, "error1"},
           {&st.write1, "write1"},     {&st.read2, "read2"},   {&st.error2, "error2"}, {&st.error4, "error4"},
           {&st.write2, "write2"},     {&st.coeff, "coeff"},   {&st.write4, "write4"}, {&st.rhsn, "rhsn"},
           {&st.read3, "read3"},       {&st.init3, "init3"},   {&st.error3, "error3"}, {&st.write3, "write3"},
           {&st.write6, "write6"},     {&st.wellsc, "wellsc"}, {&st.wellsr, "wellsr"}, {&st.aplbce, "aplbce"},
           {&st.timestep, "timestep"}, {&st.iter, "iter"},     {&st.sumcal, "sumcal"}, {&st.write5, "write5"},
           {&st.dump, "dump"}})
    *stage = record(name);
  // The real init2 and closef are installed without a recorder, so neither name can appear in ran.
  st.init2 = init2;
  st.closef = closef;
  st.print_control = [](const Sim&, real8, real8, int4, real8, real8&) { return false; };

  EXPECT_EQ(run(s, st), kStatusRunError);
  // Nothing from coeff onwards may follow write2: the run has to end before any period is read or
  // any step taken.
  const std::vector<std::string> want = {"openf", "read1", "init1", "error1", "write1",
                                         "read2", "error2", "error4", "write2"};
  EXPECT_EQ(ran, want);
  const std::string terminal = t->terminal_out.str();
  EXPECT_NE(terminal.find("134 - EHOFTP - Interpolation failure for enthalpy as a function of temperature and "
                          "pressure"),
            std::string::npos)
      << terminal;
  EXPECT_NE(terminal.find("Simulation completed"), std::string::npos);
}

TEST(Init2, SoundBoxRunsWithoutMessages) {
  auto t = make_box_input();
  Sim& s = t->s;
  s.mcc.heat = true;
  // Within the 0 to 350 deg C of the enthalpy tables, so the lookup succeeds and init2 goes on to
  // the later stages.
  s.mcp.t0h = 20;
  init2(s);
  EXPECT_EQ(s.io.memory_text(Unit::Clog), "");
  for (int4 n = 1; n <= 200; ++n) EXPECT_FALSE(s.mcc.ierr(n)) << n;
  EXPECT_FALSE(s.mcc.errexi);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_TRUE(s.mcp.tx.allocated());
  // The element pore volume 0.2, moved from the reference pressure to the initial one.
  const int4 m = s.mcg.cellno(2, 2, 2);
  EXPECT_DOUBLE_EQ(s.mcp.pv(m) - s.mcp.pmcv(m) * (s.mcv.p(m) - s.mcp.p0), 0.2);
}

TEST(Init2, InputFaultsOfTheGeometryAreReportedWithTheirTexts) {
  auto t = make_box_input({.poros = 0});
  Sim& s = t->s;
  // Leaves no width between nodes 2 and 3. Together with the zero porosity this gives two
  // independent faults, and both must be reported.
  s.mcn.x(3) = s.mcn.x(2);
  init2(s);
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_FALSE(s.mcc.errexe);
  EXPECT_TRUE(s.mcp.tx.allocated());  // the later stages still run
  // The messages reach the terminal through this call, and the whole text is compared, so an
  // additional flag with a message would fail the test.
  errprt(s, 1, 200);
  const std::string terminal = t->terminal_out.str();
  EXPECT_EQ(terminal,
            "     135 - INIT2 - Porosity of a porous-media zone is zero or less\n"
            "     136 - INIT2 - Coincident node coordinates, a cell has no width\n");
}

// Zones that the checks after initialisation report (indices 0, beyond the
// grid, reversed, a single plane) and grids of one plane: init2 runs through
// without reaching outside an array (checked in the sanitizer build) and
// leaves only finite values.
TEST(Init2, FaultyZonesAndFlatGridsStayInsideTheArrays) {
  struct Case {
    test::Box box;
    std::vector<test::ZoneSpec> zones;
  };
  // Each zone gives first and last node in x, y and z. For example {3, 1, 3, 1, 3, 1} is reversed
  // on all axes, and the last case reaches to j = 2 on a grid with ny = 1.
  const Case cases[] = {
      {{}, {{0, 0, 0, 0, 0, 0}}},
      {{}, {{0, 5, -1, 7, 0, 9}}},
      {{}, {{3, 1, 3, 1, 3, 1}}},
      {{}, {{2, 2, 1, 3, 1, 3}, {1, 3, 2, 2, 1, 3}}},
      {{.nx = 3, .ny = 1, .nz = 3}, {{1, 3, 1, 1, 1, 3}}},
      {{.nx = 1, .ny = 1, .nz = 1}, {{1, 1, 1, 1, 1, 1}}},
      {{.nx = 3, .ny = 1, .nz = 3, .cylind = true}, {{1, 3, 1, 2, 0, 3}}},
  };
  for (const Case& c : cases) {
    auto t = make_box_input(c.box);
    Sim& s = t->s;
    set_zones(s, c.zones);
    // The heat path is exercised too, with a reference temperature inside the tables; a failed
    // lookup would leave tx unallocated and the loop below would read it.
    s.mcc.heat = true;
    s.mcp.t0h = 20;
    init2(s);
    // Covers all cells, including those that no zone contains.
    for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
      for (const Array1<real8>* a : {&s.mcp.tx, &s.mcp.ty, &s.mcp.tz, &s.mcg.arx, &s.mcg.ary, &s.mcg.arz, &s.mcp.pv})
        EXPECT_TRUE(std::isfinite((*a)(m))) << m;
    }
    // ktr has one entry per column. Zero is accepted besides 1 to nz, so it cannot be used as a
    // layer index without a test.
    for (int4 c2 = 1; c2 <= s.mcg.nxy; ++c2) {
      EXPECT_GE(s.mcg.ktr(c2), 0);
      EXPECT_LE(s.mcg.ktr(c2), s.mcg.nz);
    }
  }
}

}  // namespace
}  // namespace vorax
