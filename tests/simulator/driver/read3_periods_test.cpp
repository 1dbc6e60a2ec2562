#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/init/init.h"
#include "simulator/output/output.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

namespace fs = std::filesystem;
using test::kMarker;
using test::lines_of;
using test::sim_reading;

const fs::path kSource{VORAX_SOURCE_DIR};

std::vector<std::string> lines_without_trailing_blanks(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    l.erase(l.find_last_not_of(' ') + 1);
    out.push_back(l);
  }
  return out;
}

// The lines that hold any of the pieces.
std::vector<std::string> matching(const std::vector<std::string>& lines, std::initializer_list<const char*> pieces) {
  std::vector<std::string> out;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), [&pieces](const std::string& l) {
    return std::any_of(pieces.begin(), pieces.end(), [&l](const char* p) { return l.find(p) != std::string::npos; });
  });
  return out;
}

// Example 3 through the whole program. Until the equations advance the time,
// the step lands on the change time directly, so that each pass of the time
// loop reads the next period.
class Example3 : public testing::TempDirTest {};

TEST_F(Example3, TwoPeriodsAndThruEndTheRunNormallyWithEachPeriodEchoed) {
  fs::copy_file(kSource / "examples" / "ex3.dat", "case.dat");
  test::TestSim t{testing::read_file(kSource / "tests" / "cases" / "two_periods" / "answers")};
  Sim& s = t.s;
  Stages st = default_stages();
  st.timestep = [](Sim& r) { ++r.mcv.itime; };
  st.sumcal = [](Sim& r) { r.mcv.time = r.mcc.timchg; };
  EXPECT_EQ(run(s, st), kStatusNormal);
  const std::vector<std::string> terminal = lines_without_trailing_blanks(t.terminal_out.str());
  ASSERT_FALSE(terminal.empty());
  EXPECT_EQ(terminal.back(), " Simulation completed");
  EXPECT_EQ(s.mcv.time, 30 * 86400.0);

  const std::vector<std::string> out = lines_without_trailing_blanks(testing::read_file("Out.run1"));
  EXPECT_EQ(matching(out, {"Transient Data"}),
            std::vector<std::string>(2, std::string(40, ' ') + "*** Transient Data ***"));
  EXPECT_EQ(matching(out, {"     Time ..."}),
            (std::vector<std::string>{"     Time ..............................    0.00      (d)",
                                      "     Time ..............................    10.0      (d)"}));
  EXPECT_EQ(matching(out, {"TIMCHG"}),
            (std::vector<std::string>{
                "               parameters will be read .................................... TIMCHG   10.0      (d)",
                "               parameters will be read .................................... TIMCHG   30.0      (d)"}));
  EXPECT_EQ(matching(out, {"DELTIM", "DTIMMN", "DTIMMX"}),
            (std::vector<std::string>{
                "          Fixed time step length .......................................... DELTIM   1.00      (d)",
                "          Minimum time step required ...................................... DTIMMN   0.10      (d)",
                "          Maximum time step allowed ....................................... DTIMMX    5.0      (d)"}));
  // The group 3 echo of the read echo file, as the whole-program case checks it.
  const std::vector<std::string> rde = lines_without_trailing_blanks(testing::read_file("Rde.run1"));
  const std::vector<std::string> tail = lines_without_trailing_blanks(
      testing::read_file(kSource / "tests" / "cases" / "two_periods" / "expected" / "Rde.run1.tail"));
  ASSERT_GE(rde.size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), rde.end() - static_cast<std::ptrdiff_t>(tail.size())));
}

// A warning raised during the steps (viscosity outside its correlation) does
// not stop the run at the next period: the run ends normally and the report
// is printed once, at the end.
TEST_F(Example3, AWarningIsReportedOnceAtTheNormalEnd) {
  fs::copy_file(kSource / "examples" / "ex3.dat", "case.dat");
  test::TestSim t{testing::read_file(kSource / "tests" / "cases" / "two_periods" / "answers")};
  Sim& s = t.s;
  Stages st = default_stages();
  st.timestep = [](Sim& r) { ++r.mcv.itime; };
  st.iter = [](Sim& r) { r.mcc.ierr(67) = true; };
  st.sumcal = [](Sim& r) { r.mcv.time = r.mcc.timchg; };
  EXPECT_EQ(run(s, st), kStatusNormal);
  const std::string text =
      "     67  - VISCOS - Viscosity temperature or pressure out of range or pressure less than saturation pressure";
  const std::vector<std::string> terminal = lines_without_trailing_blanks(t.terminal_out.str());
  ASSERT_GE(terminal.size(), 2u);
  EXPECT_EQ(std::count(terminal.begin(), terminal.end(), text), 1);
  EXPECT_EQ(terminal[terminal.size() - 2], text);
  EXPECT_EQ(terminal.back(), " Simulation completed");
  EXPECT_EQ(s.mcv.time, 30 * 86400.0);  // both periods ran
  const std::vector<std::string> clog = lines_without_trailing_blanks(testing::read_file("Clog.run1"));
  EXPECT_EQ(matching(clog, {"The Following Errors Were Detected"}).size(), 1u);
  EXPECT_EQ(std::count(clog.begin(), clog.end(), text), 1);
}

// Two periods and THRU over specified-pressure cells 1, 4, 7 and two wells:
// the second period names cell 4 and well 2 only; everything else keeps what
// the first period gave it.
TEST(Read3Periods, EachPeriodChangesOnlyWhatItNames) {
  const std::string block1 =
      "F\nT\n1 5. 0. 0. 0. 0.\n2 7. 0. 2.e6 0. 0.\nEND\nT F F\n0. 20. 0. 10. 0. 5.\n3.e5 1\nEND\n"
      "T\nF\n1.\n10.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n";
  const std::string block2 =
      "F\nT\n2 9. 0. 3.e6 0. 0.\nEND\nT F F\n0. 0. 10. 10. 0. 0.\n4.e5 1\nEND\n"
      "F\n25.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n";
  auto t = sim_reading(block1 + block2 + "T\n");
  Sim& s = t->s;
  s.io.open_memory(Unit::Owel);
  s.mcc.orenpr = 12;
  test::set_specified_cells(s, {1, 4, 7}, 100000000, 0);
  test::set_wells(s, {10, 30});

  std::vector<std::vector<real8>> psbc;
  std::vector<std::vector<real8>> wells;
  for (;;) {
    read3(s);
    if (s.mcc.thru) break;
    init3(s);
    error3(s);
    write3(s);
    ASSERT_FALSE(s.mcc.errexi);
    psbc.push_back({s.mcb.psbc(1), s.mcb.psbc(2), s.mcb.psbc(3)});
    wells.push_back({s.mcw.qwv(1), s.mcw.qwv(2), s.mcw.pwkt(2), s.mcw.pwkts(2)});
    s.mcv.time = s.mcc.timchg;  // the period's steps, taken at once
  }
  ASSERT_EQ(psbc.size(), 2u);
  EXPECT_EQ(psbc[0], (std::vector<real8>{3e5, 3e5, 3e5}));
  EXPECT_EQ(psbc[1], (std::vector<real8>{3e5, 4e5, 3e5}));
  EXPECT_EQ(wells[0], (std::vector<real8>{5, 7, 2e6, 2e6}));
  EXPECT_EQ(wells[1], (std::vector<real8>{5, 9, 3e6, 3e6}));
  // The second period kept the fixed step of the first and its new change time.
  EXPECT_EQ(s.mcv.deltim, 1);
  EXPECT_EQ(s.mcc.timchg, 25);
  for (const Array1<real8>* a : {&s.mg3.pnp, &s.mg3.ucbc, &s.mg3.udenbc, &s.mg3.utbc}) EXPECT_FALSE(a->allocated());
  // Each period's echo went to the listing.
  const std::vector<std::string> out = lines_of(s, Unit::Out);
  EXPECT_EQ(std::count(out.begin(), out.end(), std::string(40, ' ') + "*** Transient Data ***"), 2);
  EXPECT_EQ(std::count(out.begin(), out.end(), std::string(30, ' ') + "Specified Boundary Pressures (Pa)"), 2);
}

// A period whose river segment lies off the grid is echoed, reported and
// ends the run: its rest is neither read, installed nor checked.
TEST(Read3Periods, ARiverOffTheGridEndsTheRunAfterTheEcho) {
  auto t = sim_reading("F\nT\nEND\n100. 2. 120. 2. 10. 1000. 0.001 50. 0.1\nEND\nF\n30.\n");
  Sim& s = t->s;
  test::set_leakage_cells(s, {}, {8}, {1}, 3000000, 7);
  s.mcc.timchg = 0;
  read3(s);
  init3(s);
  error3(s);
  write3(s);
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_EQ(test::set_flags(s), std::vector<int4>{145});
  EXPECT_EQ(s.mcb.philbc(1), 7);
  EXPECT_EQ(s.mcc.timchg, 0);
  for (const Array1<real8>* a : {&s.mg3.uphilb, &s.mg3.ucbc}) EXPECT_FALSE(a->allocated());
}

}  // namespace
}  // namespace vorax
