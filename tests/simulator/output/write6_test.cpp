/*
 * Checks when write6 prints its conductance listing, what the listing holds and how the due times
 * move on. A test changes a few members of a tiny in-memory simulation, calls write6, and compares
 * the text gathered by the memory unit Okd or the due times left in mcc. The listing belongs to
 * the step about to start, so the due checks work with its number, itime + 1, or its end, time +
 * deltim. The unit keeps its text between calls, so a test that calls write6 more than once has to
 * allow for what is already there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// Later than the times used in these tests, so a due time holding it is neither reached nor the
// smallest of a set.
constexpr real8 kNoChange = 1e30;

// The member t must stay before s: members are initialised in declaration order, and s binds to
// the simulation that t owns. prepare is static so that a test with a simulation of its own can
// apply the same setup.
struct Write6 : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Write6() { prepare(s); }

  static void prepare(Sim& s) {
    open_memory_units(s);
    allocate_end_of_run_arrays(s);
    auto& mcc = s.mcc;
    mcc.orenpr = 2;
    s.mcch.rxlbl = "X";
    s.mcv.itime = 1;
    s.mcv.time = 86400;
    s.mcv.deltim = 86400;
    mcc.timchg = kNoChange;
    // With these parked, only a step-count interval in prikd can make a listing due. A test of a
    // time trigger overwrites timprkd or timchg after prepare.
    for (real8* next : {&mcc.timprslm, &mcc.timprptc, &mcc.timprdv, &mcc.timprgfb, &mcc.timprbcf, &mcc.timprwel,
                        &mcc.timprkd, &mcc.timprvel, &mcc.timprpmap, &mcc.timprvmap, &mcc.timprcpd})
      *next = kNoChange;
  }
  Lines listing() { return memory_lines(s, Unit::Okd); }
};

// The captions of a listing, without their indent.
Lines captions(const Lines& lines) {
  Lines out;
  // rfind at position 0 is a starts-with test. Lines indented deeper than 25 blanks, such as the
  // step header, pass it as well, which is why "-direction" is also required.
  for (const std::string& l : lines)
    if (l.rfind(std::string(25, ' '), 0) == 0 && l.find("-direction") != std::string::npos) out.push_back(l.substr(25));
  return out;
}

TEST_F(Write6, FluidConductancesOfTheComingStepWithoutTheLastFaces) {
  // Code -1 excludes node 1, whose place stays blank in all three tables.
  s.mcb.ibc(1) = -1;
  s.mcp.cnvcni = 2;
  // The values grow with the node number and tenfold from axis to axis, so a printed number tells
  // its node and face. On this 3 x 2 x 2 grid m = i + 3(j - 1) + 6(k - 1): the X entry at i = 2, j
  // = 2, k = 1 is node 5, printed as 5 * 2 = 10.00 with the factor cnvcni.
  for (int4 m = 1; m <= 12; ++m) {
    s.mcp.tfx(m) = m;
    s.mcp.tfy(m) = 10.0 * m;
    s.mcp.tfz(m) = 100.0 * m;
  }
  s.mcc.prikd = -2;  // due before step 2
  write6(s);
  // Rows run from the highest J down to 1. The last node along an axis has no face beyond it, so X
  // shows two of three columns, Y only row 1 and Z only layer 1.
  const Lines want = {
      " ------------------------------------------------------------------------------------------------------------------------",
      "",
      "                                        *** Start of Simulation Time Step No.    2 ***",
      "",
      "                    Properties evaluated at time     8.640E+04  (s)",
      "",
      "                                        *** Intermediate Computed Data ***",
      "",
      "                         X-direction - Fluid Conductance between X(I) and X(I+1) (kg/s-Pa)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2",
      "  2   8.000       10.00",
      "  1               4.000",
      "",
      "                                                            K =  2",
      "",
      "           1           2",
      "  2   20.00       22.00",
      "  1   14.00       16.00",
      "",
      "",
      "",
      "                         Y-direction - Fluid Conductance between Y(J) and Y(J+1) (kg/s-Pa)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  1               40.00       60.00",
      "",
      "                                                            K =  2",
      "",
      "           1           2           3",
      "  1   140.0       160.0       180.0",
      "",
      "",
      "",
      "                         Z-direction - Fluid Conductance between Z(K) and Z(K+1) (kg/s-Pa)",
      "",
      "                    Areal Layers",
      "",
      "                                                            K =  1",
      "",
      "           1           2           3",
      "  2   800.0       1000.       1200.",
      "  1               400.0       600.0",
      "",
      "",
  };
  EXPECT_EQ(listing(), want);
}

TEST_F(Write6, EveryCaptionOfAHeatAndSoluteRunInOrderWithItsUnit) {
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.prikd = -1;
  write6(s);
  // A cross term takes its node pair from the first letter: XY names X(I) and X(I+1), YX names
  // Y(J) and Y(J+1).
  const Lines want = {
      "X-direction - Fluid Conductance between X(I) and X(I+1) (kg/s-Pa)",
      "Y-direction - Fluid Conductance between Y(J) and Y(J+1) (kg/s-Pa)",
      "Z-direction - Fluid Conductance between Z(K) and Z(K+1) (kg/s-Pa)",
      "X-direction - Thermal Dispersive Conductance between X(I) and X(I+1) (W/Deg.C)",
      "XY-direction - Thermal Dispersive Conductance between X(I) and X(I+1) (W/Deg.C)",
      "XZ-direction - Thermal Dispersive Conductance between X(I) and X(I+1) (W/Deg.C)",
      "YX-direction - Thermal Dispersive Conductance between Y(J) and Y(J+1) (W/Deg.C)",
      "Y-direction - Thermal Dispersive Conductance between Y(J) and Y(J+1) (W/Deg.C)",
      "YZ-direction - Thermal Dispersive Conductance between Y(J) and Y(J+1) (W/Deg.C)",
      "ZX-direction - Thermal Dispersive Conductance between Z(K) and Z(K+1) (W/Deg.C)",
      "ZY-direction - Thermal Dispersive Conductance between Z(K) and Z(K+1) (W/Deg.C)",
      "Z-direction - Thermal Dispersive Conductance between Z(K) and Z(K+1) (W/Deg.C)",
      "X-direction - Solute Dispersive Conductance between X(I) and X(I+1) (kg/s)",
      "XY-direction - Solute Dispersive Conductance between X(I) and X(I+1) (kg/s)",
      "XZ-direction - Solute Dispersive Conductance between X(I) and X(I+1) (kg/s)",
      "YX-direction - Solute Dispersive Conductance between Y(J) and Y(J+1) (kg/s)",
      "Y-direction - Solute Dispersive Conductance between Y(J) and Y(J+1) (kg/s)",
      "YZ-direction - Solute Dispersive Conductance between Y(J) and Y(J+1) (kg/s)",
      "ZX-direction - Solute Dispersive Conductance between Z(K) and Z(K+1) (kg/s)",
      "ZY-direction - Solute Dispersive Conductance between Z(K) and Z(K+1) (kg/s)",
      "Z-direction - Solute Dispersive Conductance between Z(K) and Z(K+1) (kg/s)",
  };
  EXPECT_EQ(captions(listing()), want);
}

TEST(Write6Cylindrical, OnlyTheRadialAndVerticalRows) {
  // The fixture's grid has two nodes in Y, so this test builds one with a single node there. Of
  // the 21 Cartesian captions the 11 that involve Y drop out, 1 fluid, 5 thermal and 5 solute,
  // which leaves 10.
  auto t = make_tiny_sim(TinyGrid{3, 1, 2});
  Sim& s = t->s;
  Write6::prepare(s);
  s.mcc.cylind = true;
  // Has to follow prepare, which sets the label to "X".
  s.mcch.rxlbl = "R";
  s.mcc.heat = s.mcc.solute = true;
  s.mcc.prikd = -1;
  write6(s);
  const Lines want = {
      "R-direction - Fluid Conductance between R(I) and R(I+1) (kg/s-Pa)",
      "Z-direction - Fluid Conductance between Z(K) and Z(K+1) (kg/s-Pa)",
      "R-direction - Thermal Dispersive Conductance between R(I) and R(I+1) (W/Deg.C)",
      "RZ-direction - Thermal Dispersive Conductance between R(I) and R(I+1) (W/Deg.C)",
      "ZR-direction - Thermal Dispersive Conductance between Z(K) and Z(K+1) (W/Deg.C)",
      "Z-direction - Thermal Dispersive Conductance between Z(K) and Z(K+1) (W/Deg.C)",
      "R-direction - Solute Dispersive Conductance between R(I) and R(I+1) (kg/s)",
      "RZ-direction - Solute Dispersive Conductance between R(I) and R(I+1) (kg/s)",
      "ZR-direction - Solute Dispersive Conductance between Z(K) and Z(K+1) (kg/s)",
      "Z-direction - Solute Dispersive Conductance between Z(K) and Z(K+1) (kg/s)",
  };
  EXPECT_EQ(captions(memory_lines(s, Unit::Okd)), want);
}

TEST_F(Write6, ThermalAndSoluteFactors) {
  s.mcc.heat = s.mcc.solute = true;
  s.mcp.cnvhfi = 6;
  s.mcp.cnvt1i = 1.5;  // per degree: the heat-rate factor over the temperature scale
  s.mcp.cnvmfi = 3;
  // Unit conductances make the printed numbers the factors themselves: 6 / 1.5 = 4 for heat and 3
  // for solute.
  s.mcp.thx.fill(1);
  s.mcp.tsx.fill(1);
  s.mcc.prikd = -1;
  write6(s);
  const Lines got = listing();
  // The search also matches inside "YX-direction" and "ZX-direction", but the plain X caption is
  // listed first and so is the first hit. Eight lines on come, in order: blank, layer title,
  // blank, K line, blank, column numbers, row 2, row 1.
  const auto row_after = [&](const std::string& caption) {
    for (std::size_t i = 0; i < got.size(); ++i)
      if (got[i].find(caption) != std::string::npos) return got.at(i + 8);  // row 1 of layer 1
    return std::string("missing");
  };
  EXPECT_EQ(row_after("X-direction - Thermal"), "  1   4.000       4.000");
  EXPECT_EQ(row_after("X-direction - Solute"), "  1   3.000       3.000");
}

TEST_F(Write6, StepCountIntervalHeadsTheListingWithTheComingStep) {
  s.mcc.prikd = -2;
  std::vector<std::string> headers;
  // The interval is held against itime + 1, so itime 1, 3 and 5 print while 0, 2 and 4 do not.
  for (int4 itime = 0; itime <= 5; ++itime) {
    s.mcv.itime = itime;
    // The text accumulates, so only growth shows that this call printed. The new part opens with a
    // rule and a blank line, which puts its step header at before + 2.
    const std::size_t before = listing().size();
    write6(s);
    const Lines got = listing();
    if (got.size() > before) headers.push_back(got[before + 2]);
  }
  const std::vector<std::string> want = {
      "                                        *** Start of Simulation Time Step No.    2 ***",
      "                                        *** Start of Simulation Time Step No.    4 ***",
      "                                        *** Start of Simulation Time Step No.    6 ***",
  };
  EXPECT_EQ(headers, want);
}

TEST_F(Write6, APrintTimeThatTheComingStepReachesIsDue) {
  auto& mcc = s.mcc;
  // A positive interval is a time. The listing is due once time + deltim reaches timprkd, which
  // then moves on by prikd, here from 100 to 150; a call that is not due leaves it alone.
  mcc.prikd = 50;
  mcc.timprkd = 100;
  s.mcv.deltim = 10;
  s.mcv.time = 80;  // the step ends at 90: not yet
  write6(s);
  EXPECT_EQ(s.io.memory_text(Unit::Okd), "");
  EXPECT_EQ(mcc.timprkd, 100);

  s.mcv.time = 90;  // the step ends on the print time; the listing shows its start
  write6(s);
  const Lines got = listing();
  ASSERT_GE(got.size(), 5u);
  EXPECT_EQ(got[4], "                    Properties evaluated at time      90.0      (s)");
  EXPECT_EQ(mcc.timprkd, 150);
}

// A coming step that ends beyond the print time at its current length is
// found due too, however far beyond; one that ends short of it is not.
TEST_F(Write6, APrintTimeThatTheComingStepPassesIsDue) {
  struct Row {
    real8 start;
    bool due;
  };
  // With a step of 10 these starts give ends of 99.5, 105 and 109.9 against the print time 100.
  const Row rows[] = {{89.5, false}, {95, true}, {99.9, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.start);
    // A due row moves timprkd and leaves text in the unit, so the rows cannot share a simulation.
    auto t2 = make_tiny_sim();
    Sim& s2 = t2->s;
    prepare(s2);
    s2.mcc.prikd = 50;
    s2.mcc.timprkd = 100;
    s2.mcv.deltim = 10;
    s2.mcv.time = r.start;
    write6(s2);
    EXPECT_EQ(s2.io.memory_text(Unit::Okd).empty(), !r.due);
    // The next time is counted from the old print time and not from the end of the step: 100 + 50,
    // even for an end at 109.9.
    EXPECT_EQ(s2.mcc.timprkd, r.due ? 150 : 100);
  }
}

TEST_F(Write6, DueWhenTheComingStepReachesTheChangeTime) {
  auto& mcc = s.mcc;
  mcc.prikd = -7;  // not a step of the count
  mcc.timchg = 100;
  mcc.timprkd = 100;  // step-count intervals hold the change time
  s.mcv.deltim = 10;
  s.mcv.time = 80;
  write6(s);
  EXPECT_EQ(s.io.memory_text(Unit::Okd), "");
  // 90 + 10 reaches the change time, while the step count gives no cause to print: the coming step
  // is 2 and the interval 7.
  s.mcv.time = 90;
  write6(s);
  EXPECT_NE(s.io.memory_text(Unit::Okd), "");
}

TEST_F(Write6, MaskAndEarliestDueTimeChangeWithoutAListing) {
  auto& mcc = s.mcc;
  mcc.prikd = 0;
  // 7 is neither of the expected values, so an entry that write6 left untouched would show.
  mcc.lprnt1.fill(7);
  s.mcb.ibc(3) = -1;
  mcc.timchg = 500;
  mcc.timprgfb = 300;
  // Starts below every candidate, so a minimum that took in the old value would stay at 0. The
  // expected 300 is the smallest of timchg, timprgfb and the parked times.
  mcc.timprtnxt = 0;
  s.mcv.itime = 0;  // also before the first step
  write6(s);
  EXPECT_EQ(s.io.memory_text(Unit::Okd), "");
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(mcc.lprnt1(m), m == 3 ? -1 : 1) << m;
  EXPECT_EQ(mcc.timprtnxt, 300);
}

}  // namespace
}  // namespace vorax::test
