/*
 * Checks what a call of write5 at the end of a time step sends to the terminal and to the
 * in-memory output units, and how it moves the next print times. The fixture builds a small
 * simulation whose print times and change time lie out of reach; a test then sets intervals, times
 * and flags in that shared state, calls write5, and compares text or times. An interval of zero
 * prints nothing, a negative one counts steps and a positive one counts time. Tests that loop over
 * rows build a new simulation for each row, because output accumulates and print times move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// Later than the largest time set in these tests (86400), so a print or change time holding this
// value does not come due.
constexpr real8 kNoChange = 1e30;

struct Write5 : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  // A reference into what t owns. Members are initialised in declaration order, so t has to stay
  // declared before s.
  Sim& s = t->s;
  Write5() {
    // Sends the output units to memory, where memory_text and memory_lines can read them back.
    open_memory_units(s);
    s.mcc.orenpr = 2;
    s.mcch.mflbl = "mass";
    s.mcch.rxlbl = "X";
    s.mcv.itime = 1;
    s.mcv.time = 86400;
    s.mcv.deltim = 86400;
    s.mcc.timchg = kNoChange;
    // A time left at a small value could come due in a test that is about another category, or
    // become the earliest one in timprtnxt.
    for (real8* next : {&s.mcc.timprslm, &s.mcc.timprptc, &s.mcc.timprdv, &s.mcc.timprgfb, &s.mcc.timprbcf,
                        &s.mcc.timprwel, &s.mcc.timprkd, &s.mcc.timprvel, &s.mcc.timprpmap, &s.mcc.timprvmap,
                        &s.mcc.timprcpd})
      *next = kNoChange;
    s.mcc.lprnt1.fill(1);  // as the step's velocity output leaves it
  }
  // Element 0 is the blank line that write5 puts first, so the progress line is terminal()[1].
  Lines terminal() { return lines_of(t->terminal_out.str()); }
  std::size_t size(Unit u) { return s.io.memory_text(u).size(); }
};

// The largest changes of a heat and solute step, at cells with distinct coordinates.
void set_changes(Sim& s) {
  auto& mcv = s.mcv;
  // Lowers layer 1 so that the coordinates tell the axes apart: cell (2, 1, 1) prints as 10, 0, -5
  // and cell (3, 2, 2) as 20, 10, 5.
  s.mcn.z(1) = -5;
  mcv.dpmax = 1234.5;
  mcv.ipmax = 2, mcv.jpmax = 1, mcv.kpmax = 1;
  mcv.dtmax = -2.5;
  mcv.itmax = 3, mcv.jtmax = 2, mcv.ktmax = 2;
  mcv.dcmax = 0.02;
  mcv.icmax = 1, mcv.jcmax = 2, mcv.kcmax = 1;
}

TEST_F(Write5, ProgressLineAndStepSummaryOfAHeatAndScaledSoluteStep) {
  auto& mcc = s.mcc;
  // Each flag brings its own line: heat the temperature change, solute the fraction change, either
  // of them the loop count, and autots with a nonzero ntsfal the repeat count. With scalmf the
  // solute change is divided by w1 - w0, here 0.02 / 0.2.
  mcc.heat = mcc.solute = mcc.scalmf = mcc.autots = true;
  s.mcch.mflbl = "scaled mass";
  // w0 above zero: the change over the range is 0.1; with the offset it would be -0.4.
  s.mcp.w0 = 0.1;
  s.mcp.w1 = 0.3;
  mcc.itrn = 3;
  mcc.ntsfal = 2;
  // A step count of one: the summary is due at every step, whatever timprslm holds.
  mcc.prislm = -1;
  set_changes(s);
  write5(s);

  // The terminal repeats the change lines of the log but not its heading, loop count or repeat
  // count, and its captions run two dots longer.
  const Lines term = {
      "",
      " Finished time step no.      1; Time ..............................  86400.0      (s)",
      "     Maximum change in pressure ................  1.2345E+03    (Pa) at location (  10.0    ,  0.00    , -5.00    )(m)",
      "     Maximum change in temperature ............. -2.5000E+00 (Deg.C) at location (  20.0    ,  10.0    ,  5.00    )(m)",
      "     Maximum change in scaled mass fraction ....  1.0000E-01     (-) at location (  0.00    ,  10.0    , -5.00    )(m)",
  };
  EXPECT_EQ(terminal(), term);
  const Lines log = {
      "",
      "",
      "                              *** Output at End of Time Step No.     1 ***",
      "",
      "     Time .......................................................  86400.0      (s)",
      "",
      "     No. of P,T,C loop iterations used ..........................   3",
      "",
      "     Number of repeats of time step to achieve truncation error.......   2",
      "     Maximum change in pressure ..............  1.2345E+03    (Pa) at location (  10.0    ,  0.00    , -5.00    )(m)",
      "     Maximum change in temperature ........... -2.5000E+00 (Deg.C) at location (  20.0    ,  10.0    ,  5.00    )(m)",
      "     Maximum change in scaled mass fraction ..  1.0000E-01     (-) at location (  0.00    ,  10.0    , -5.00    )(m)",
  };
  EXPECT_EQ(memory_lines(s, Unit::Clog), log);
}

TEST_F(Write5, PressureLineOverwritesTheCaptionFromColumn47) {
  set_changes(s);
  s.mcc.prislm = -1;
  write5(s);
  const Lines log = memory_lines(s, Unit::Clog);
  // Two blanks, the heading, a blank, the time and the pressure change. Without heat and solute
  // there is no loop count line. The assertion stops the test before log[5] could be read past the
  // end.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[5],
            "     Maximum change in pressure ..............  1.2345E+03    (Pa) at location (  10.0    ,  0.00    , "
            "-5.00    )(m)");
  // The caption keeps 46 columns, the number takes 12, the unit field 8 and a blank one more,
  // which puts the location at index 67.
  EXPECT_EQ(log[5].find("at location ("), 67u);
}

TEST_F(Write5, IterationAndRepeatLinesOnlyWhenTheyMeanSomething) {
  struct Row {
    bool heat, solute, autots;
    int4 ntsfal;
    bool iterations, repeats;
  };
  // The loop count is expected when heat or solute is solved; the repeat count needs both autots
  // and a nonzero ntsfal. The second and third rows each withhold one of those two.
  const Row rows[] = {
      {false, false, true, 2, false, true},  // flow only: one equation, no outer loop
      {true, false, false, 2, true, false},  // fixed steps are never repeated
      {false, true, true, 0, true, false},   // no repeat needed
      {true, true, true, 1, true, true},
  };
  for (const Row& r : rows) {
    auto t2 = make_tiny_sim();
    Sim& s2 = t2->s;
    open_memory_units(s2);
    s2.mcch.mflbl = "mass";
    s2.mcc.heat = r.heat;
    s2.mcc.solute = r.solute;
    s2.mcc.autots = r.autots;
    s2.mcc.ntsfal = r.ntsfal;
    s2.mcc.prislm = -1;
    s2.mcc.timchg = kNoChange;
    s2.mcv.deltim = 1;
    write5(s2);
    const std::string log = s2.io.memory_text(Unit::Clog);
    SCOPED_TRACE(testing::Message() << "heat " << r.heat << " solute " << r.solute << " autots " << r.autots
                                    << " ntsfal " << r.ntsfal);
    EXPECT_EQ(log.find("No. of P,T,C loop iterations used") != std::string::npos, r.iterations);
    EXPECT_EQ(log.find("Number of repeats of time step") != std::string::npos, r.repeats);
    EXPECT_EQ(log.find("Maximum change in temperature") != std::string::npos, r.heat);
    EXPECT_EQ(log.find("Maximum change in mass fraction") != std::string::npos, r.solute);
  }
}

TEST_F(Write5, StepNumbersTooWideForTheirFieldsPrintAsterisks) {
  s.mcc.prislm = -1;
  // Seven digits fit neither the six-column field of the terminal line nor the five-column one of
  // the log heading. Asterisks fill the field, so the text after it keeps its column.
  s.mcv.itime = 1000000;
  write5(s);
  EXPECT_EQ(terminal()[1].substr(0, 30), " Finished time step no. ******");
  EXPECT_EQ(memory_lines(s, Unit::Clog)[2], "                              *** Output at End of Time Step No. ***** ***");
}

// An execution error found before the first step is solved leaves no cell of
// a largest change; a cell index outside the grid must not be read either.
TEST_F(Write5, ChangeLinesOfACellOutsideTheGridShowCoordinateZero) {
  struct Row {
    const char* what;
    int4 i, j, k;
  };
  // Nodes count from 1, so index 0 lies before the first one. The two rows cover both ends of the
  // range.
  const Row rows[] = {
      {"no step solved yet", 0, 0, 0},
      {"beyond the last node", 4, 3, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto t2 = make_tiny_sim();
    Sim& s2 = t2->s;
    open_memory_units(s2);
    s2.mcch.mflbl = "mass";
    s2.mcc.heat = s2.mcc.solute = true;
    // The error alone makes the summary print here, since prislm is not set.
    s2.mcc.errexe = true;
    s2.mcv.itime = 0;
    s2.mcv.time = 0;
    s2.mcv.ipmax = s2.mcv.itmax = s2.mcv.icmax = r.i;
    s2.mcv.jpmax = s2.mcv.jtmax = s2.mcv.jcmax = r.j;
    s2.mcv.kpmax = s2.mcv.ktmax = s2.mcv.kcmax = r.k;
    write5(s2);
    const Lines log = memory_lines(s2, Unit::Clog);
    // Heat and solute add a blank line and the loop count at indices 5 and 6, which leaves the
    // three change lines at 7 to 9.
    ASSERT_EQ(log.size(), 10u);
    const std::string origin = "at location (  0.00    ,  0.00    ,  0.00    )(m)";
    for (std::size_t l = 7; l < 10; ++l) EXPECT_EQ(log[l].substr(67), origin) << log[l];
  }
}

// The printed time is the time itself: the relative lift that makes a time
// meet its print time does not enter what is shown. 1.000005 less a few
// units in the last place shows 1.00000; lifted, it would show 1.00001.
TEST_F(Write5, ProgressLineAndStepHeadingShowTheTimeWithoutTheLift) {
  s.mcc.prislm = -1;
  s.mcv.time = 1.000005 * (1 - 1e-15);
  write5(s);
  EXPECT_EQ(terminal()[1], " Finished time step no.      1; Time ..............................  1.00000      (s)");
  EXPECT_EQ(memory_lines(s, Unit::Clog)[4],
            "     Time .......................................................  1.00000      (s)");
}

// One category's print decision over a series of steps, seen in the file it writes.
struct DueRow {
  const char* what;
  real8 interval;
  real8 next;               // next print time as the period installed it
  real8 change;             // change time
  std::vector<real8> times;  // time at steps 1, 2, ...
  // These are step numbers, not times: the entry 3 stands for the third element of times.
  std::vector<int4> due;    // steps that print
};

// Pointers to members let one loop drive the four categories. The unit is the one whose growth
// shows that the category printed.
struct Category {
  const char* name;
  real8 Mcc::*interval;
  real8 Mcc::*next;
  Unit unit;
};

TEST_F(Write5, DueTableOfEachCategory) {
  std::vector<real8> steps_1_to_10;
  for (int4 i = 1; i <= 10; ++i) steps_1_to_10.push_back(i);
  // With -3, steps 3, 6 and 9 are multiples of three and step 10 prints through the change time.
  // With 4, printing at time 4 moves the next time to 8, and 10 is again the change time. In the
  // last row the distances from 4 are 0.02, 0.011 and 0.009, and only the last is within 0.01.
  const DueRow rows[] = {
      {"interval 0: never, change time included", 0, 10, 10, steps_1_to_10, {}},
      {"every third step and at the change time", -3, 10, 10, steps_1_to_10, {3, 6, 9, 10}},
      {"every 4 time units and at the change time", 4, 4, 10, steps_1_to_10, {4, 8, 10}},
      // 0.01 x dt either side of the next print time, dt = 1.
      {"within 0.01 dt of the next print time", 4, 4, 100, {3.98, 4.011, 4.009}, {3}},
  };
  const Category categories[] = {
      {"step summary", &Mcc::prislm, &Mcc::timprslm, Unit::Clog},
      {"dependent variables", &Mcc::priptc, &Mcc::timprptc, Unit::Op},
      {"density and viscosity", &Mcc::pridv, &Mcc::timprdv, Unit::Od},
      {"global balance", &Mcc::prigfb, &Mcc::timprgfb, Unit::Obal},
  };
  for (const Category& c : categories) {
    for (const DueRow& r : rows) {
      SCOPED_TRACE(testing::Message() << c.name << ": " << r.what);
      auto t2 = make_tiny_sim();
      Sim& s2 = t2->s;
      open_memory_units(s2);
      s2.mcc.orenpr = 2;
      s2.mcc.iprptc = 100;
      s2.mcc.lprnt1.fill(1);
      for (real8* next : {&s2.mcc.timprslm, &s2.mcc.timprptc, &s2.mcc.timprdv, &s2.mcc.timprgfb, &s2.mcc.timprbcf,
                          &s2.mcc.timprwel, &s2.mcc.timprkd, &s2.mcc.timprvel, &s2.mcc.timprpmap,
                          &s2.mcc.timprvmap, &s2.mcc.timprcpd})
        *next = r.change;
      s2.mcc.*c.interval = r.interval;
      // Has to follow the loop above, which has just given this category the change time as well.
      s2.mcc.*c.next = r.next;
      s2.mcc.timchg = r.change;
      // Stays at 1 even where the listed times lie closer together, so the window around a print
      // time is 0.01 throughout.
      s2.mcv.deltim = 1;
      std::vector<int4> printed;
      for (std::size_t i = 0; i < r.times.size(); ++i) {
        s2.mcv.itime = static_cast<int4>(i) + 1;
        s2.mcv.time = r.times[i];
        // The unit keeps the text of earlier steps, so a print shows as growth and not as mere
        // presence.
        const std::size_t before = s2.io.memory_text(c.unit).size();
        write5(s2);
        if (s2.io.memory_text(c.unit).size() > before) printed.push_back(s2.mcv.itime);
      }
      EXPECT_EQ(printed, r.due);
    }
  }
}

TEST_F(Write5, APositiveIntervalAdvancesItsNextPrintTimeWhenDue) {
  // Entry i here belongs with entry i of nexts; keep both lists in the same order.
  real8 Mcc::*const intervals[] = {&Mcc::prislm, &Mcc::priptc, &Mcc::pridv,
                                   &Mcc::prigfb, &Mcc::pribcf, &Mcc::priwel};
  real8 Mcc::*const nexts[] = {&Mcc::timprslm, &Mcc::timprptc, &Mcc::timprdv,
                               &Mcc::timprgfb, &Mcc::timprbcf, &Mcc::timprwel};
  s.mcv.deltim = 1;
  s.mcv.time = 4;
  for (int i = 0; i < 6; ++i) {
    s.mcc.*intervals[i] = 4;
    s.mcc.*nexts[i] = 4;
  }
  write5(s);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.mcc.*nexts[i], 8) << "category " << i;
}

TEST_F(Write5, EarliestDueTimeAfterThePassesAdvances) {
  auto& mcc = s.mcc;
  s.mcv.deltim = 1;
  s.mcv.time = 4;
  mcc.timchg = 40;
  // Due now with interval 4: moves to 8, which is then the earliest.
  mcc.prislm = 4;
  mcc.timprslm = 4;
  mcc.timprgfb = 50;
  mcc.timprcpd = 9;  // the checkpoint's time counts too
  write5(s);
  // The candidates are 8, 9, 40 and 50. Taking the minimum before the summary's time moved would
  // have given 4.
  EXPECT_EQ(mcc.timprtnxt, 8);

  // At time 5 a print time of 30 is not due, so nothing moves, and the checkpoint's 12 is the
  // earliest.
  mcc.timprslm = 30;
  mcc.timprcpd = 12;
  s.mcv.time = 5;
  write5(s);
  EXPECT_EQ(mcc.timprtnxt, 12);

  // The balance time is still 50, which lies beyond the change time of 40.
  mcc.timprcpd = kNoChange;
  mcc.timprslm = kNoChange;
  write5(s);
  EXPECT_EQ(mcc.timprtnxt, 40);  // the change time when nothing comes before it
}

TEST_F(Write5, AfterAnExecutionErrorOnlyTheSummaryAndTheStateListingsAndNothingMoves) {
  auto& mcc = s.mcc;
  mcc.errexe = true;
  mcc.iprptc = 100;
  // Nothing would be due by its interval, except the balance, which must still stay silent.
  mcc.prislm = mcc.priptc = mcc.pridv = 0;
  mcc.prigfb = mcc.pribcf = mcc.priwel = -1;
  mcc.timchg = 0;  // even at a change time
  // A marker that none of the candidate times equals, so any update of it would show.
  mcc.timprtnxt = 123;
  s.mcv.deltim = 1;
  write5(s);

  EXPECT_EQ(terminal()[1].substr(0, 30), " Finished time step no.      1");
  EXPECT_NE(s.io.memory_text(Unit::Clog).find("Maximum change in pressure"), std::string::npos);
  EXPECT_NE(s.io.memory_text(Unit::Op).find("Pressure   (Pa)"), std::string::npos);
  EXPECT_NE(s.io.memory_text(Unit::Od).find("Density (kg/m^3)"), std::string::npos);
  EXPECT_NE(s.io.memory_text(Unit::Ovs).find("Viscosity   (Pa-s)"), std::string::npos);
  // These units belong to output that an execution error suppresses, although the balance,
  // boundary flow and well intervals of -1 would otherwise make their categories due at this step.
  for (Unit u : {Unit::Obal, Unit::Owel, Unit::Obcf, Unit::Pmap, Unit::Pmap2, Unit::Plot})
    EXPECT_EQ(s.io.memory_text(u), "") << static_cast<int>(u);
  EXPECT_EQ(s.io.memory_bytes(Unit::Bcnfr), "");
  EXPECT_EQ(mcc.timprtnxt, 123);
  EXPECT_EQ(mcc.timprslm, kNoChange);
  EXPECT_EQ(mcc.timprgfb, kNoChange);
}

TEST_F(Write5, AfterAnExecutionErrorAPositiveIntervalKeepsItsNextTime) {
  auto& mcc = s.mcc;
  mcc.errexe = true;
  s.mcv.deltim = 1;
  s.mcv.time = 4;
  // At time 4 all three are due. A normal pass would move them to 8, but after an error they stay
  // at 4.
  mcc.prislm = mcc.priptc = mcc.pridv = 4;
  mcc.timprslm = mcc.timprptc = mcc.timprdv = 4;
  write5(s);
  EXPECT_EQ(mcc.timprslm, 4);
  EXPECT_EQ(mcc.timprptc, 4);
  EXPECT_EQ(mcc.timprdv, 4);
}

TEST_F(Write5, ANormalPassWritesTheBalanceAfterTheListings) {
  s.mcc.iprptc = 100;
  s.mcc.priptc = s.mcc.pridv = s.mcc.prigfb = -1;
  write5(s);
  EXPECT_NE(size(Unit::Op), 0u);
  EXPECT_NE(size(Unit::Od), 0u);
  EXPECT_NE(s.io.memory_text(Unit::Obal).find("*** Global Flow Balance Summary ***"), std::string::npos);
  // No step summary: its interval is 0.
  EXPECT_EQ(size(Unit::Clog), 0u);
  // The blank line and the progress line appear at every step; the change lines join them on the
  // terminal only when the summary is printed.
  EXPECT_EQ(terminal().size(), 2u);
}

}  // namespace
}  // namespace vorax::test
