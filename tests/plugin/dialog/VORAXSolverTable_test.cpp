/*
 * Plays a user's work on the solver time table: typing durations, selecting cells, moving the
 * mouse and pressing the buttons that add, insert and delete periods. Column n of the grid is
 * period n and column 0 holds the row labels; row 1 is the duration and row 2 the computed end.
 * The periods form a chain in which each start is the end before it, so most checks read start,
 * duration and end of all periods after one change. The others cover which cells may be edited,
 * how they are drawn and which texts they accept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/plugin/dialog/table_test_support.h"

namespace vorax_gui {
namespace {

TEST_F(SolverTableTest, TypingADurationMovesEveryLaterStartAndEnd) {
  Durations({"1", "5", "7"});
  EXPECT_EQ(Periods(), (P{{"0", "1", "1"}, {"1", "5", "6"}, {"6", "7", "13"}}));
  // The new duration 10 pushes the chain along: 10 + 5 ends period 2 at 15, and 15 + 7 ends period
  // 3 at 22.
  Type("sgSolver", 1, 1, "10");
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "5", "15"}, {"15", "7", "22"}}));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(SolverTableTest, DurationsAreCleanedWhileTyped) {
  Durations({"10", "5", "0"});
  // A leading zero is dropped and a text that is no number turns into 0, in both cases without a
  // beep, unlike the negative duration in the next test.
  Type("sgSolver", 1, 1, "05");
  EXPECT_EQ(solver().Cells(1, 1), "5");
  Type("sgSolver", 1, 1, "abc");
  EXPECT_EQ(solver().Cells(1, 1), "0");
  EXPECT_EQ(Periods(), (P{{"0", "0", "0"}, {"0", "5", "5"}, {"5", "0", "5"}}));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(SolverTableTest, ANegativeDurationBeepsAndTheChainKeepsTheOldOne) {
  Durations({"10", "5", "0"});
  Put("sgSolver", 1, 1, "-5");
  EXPECT_EQ(Beeps(), 1);
  // The refused -5 leaves the duration at 10, so the ends stay at 10, 15 and 15.
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "5", "15"}, {"15", "0", "15"}}));
}

TEST_F(SolverTableTest, SumsCarryTheUsersDecimalMark) {
  // Set before the durations are entered, because they are read and the sums are written with this
  // mark: 2,5 + 0,25 gives 2,75.
  desk_.platform.settings().SetDecimalSeparator(',');
  Durations({"2,5", "0,25"});
  EXPECT_EQ(Periods(), (P{{"0", "2,5", "2,5"}, {"2,5", "0,25", "2,75"}}));
}

TEST_F(SolverTableTest, ToggleAndCycleCellsChangeWhenSelected) {
  user::SelectCell(solver(), 1, 3);
  EXPECT_EQ(solver().Cells(1, 3), "No");
  // Moving away first makes the return a new selection, and it is the selection that flips the
  // cell.
  user::SelectCell(solver(), 1, 1);
  user::SelectCell(solver(), 1, 3);
  EXPECT_EQ(solver().Cells(1, 3), "Yes");
  for (int row : {21, 23}) {
    user::SelectCell(solver(), 1, row);
    EXPECT_EQ(solver().Cells(1, row), "Yes") << row;
  }

  // Row 18 cycles only while PRIPTC prints.
  user::SelectCell(solver(), 1, 18);
  EXPECT_EQ(solver().Cells(1, 18), "No");
  // A value other than 0 in row 12 unlocks the cycle of row 18, which then goes through three
  // texts and is back at No.
  Put("sgSolver", 1, 12, "5");
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    user::SelectCell(solver(), 1, 18);
    seen.push_back(solver().Cells(1, 18));
    user::SelectCell(solver(), 1, 1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Pressure", "Pres & Head", "No"}));
  EXPECT_FALSE(Editable("sgSolver", 1, 19));
  EXPECT_EQ(solver().Cells(1, 19), "Temp.");
}

TEST_F(SolverTableTest, StepSettingsAreEditableByTheAutomaticChoice) {
  // "Yes" at creation: the step length is not used, the automatic limits are.
  EXPECT_FALSE(Editable("sgSolver", 1, 4));
  // Rows 5 to 9 and row 4 are opposites: whichever side the Yes or No in row 3 rules out is
  // locked, and its label turns into Not used.
  for (int row = 5; row <= 9; ++row) EXPECT_TRUE(Editable("sgSolver", 1, row)) << row;
  EXPECT_EQ(solver().Cells(0, 4), "Not used");
  EXPECT_EQ(solver().Cells(0, 5), "Max change in pres. (DPTAS) (F/L^2)");

  user::SelectCell(solver(), 1, 3);  // to "No"
  EXPECT_TRUE(Editable("sgSolver", 1, 4));
  for (int row = 5; row <= 9; ++row) EXPECT_FALSE(Editable("sgSolver", 1, row)) << row;
  EXPECT_EQ(solver().Cells(0, 4), "Time step length (DELTIM) (t)");
  EXPECT_EQ(solver().Cells(0, 5), "Not used");
  EXPECT_EQ(solver().Cells(0, 9), "Not used");
  // The end of a period is computed and stays locked under either choice.
  EXPECT_FALSE(Editable("sgSolver", 1, 2));
}

TEST_F(SolverTableTest, APeriodAfterAZeroDurationCannotBeUsed) {
  Durations({"10", "5", "5"});
  // Ending period 2 at its start makes it unusable along with period 3. Period 2 keeps its
  // duration cell open, so a new duration can still be typed there.
  Put("sgSolver", 2, 1, "0");
  for (int row = 1; row <= 26; ++row) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(Editable("sgSolver", 3, row));
    EXPECT_EQ(Background("sgSolver", 3, row), clBtnFace);
  }
  EXPECT_TRUE(Editable("sgSolver", 2, 1));
  for (int row : {4, 5, 10, 22, 26}) EXPECT_FALSE(Editable("sgSolver", 2, row)) << row;
  // A toggle of a period that cannot be used stays as it was.
  user::SelectCell(solver(), 2, 3);
  EXPECT_EQ(solver().Cells(2, 3), "Yes");
  // Period 1 is never greyed, whatever its duration.
  Put("sgSolver", 1, 1, "0");
  EXPECT_TRUE(Editable("sgSolver", 1, 10));
}

TEST_F(SolverTableTest, TheCurrentColumnIsDrawnAquaAndEveryCellFramed) {
  Durations({"10", "20"});
  user::SelectCell(solver(), 2, 10);
  // The current column is aqua only where a cell can be edited; row 4 of the same column stays
  // grey.
  EXPECT_EQ(Background("sgSolver", 2, 5), clAqua);
  EXPECT_EQ(Background("sgSolver", 1, 5), clWindow);
  EXPECT_EQ(Background("sgSolver", 2, 4), clBtnFace);   // AUTOTS "Yes"
  EXPECT_EQ(Background("sgSolver", 1, 2), clBtnFace);   // ends are computed
  EXPECT_EQ(Background("sgSolver", 1, 18), clBtnFace);  // PRIPTC 0
  // Drawn once more as the last cell, because the lines collected below are expected to be those
  // of this cell alone.
  EXPECT_EQ(Background("sgSolver", 1, 5), clWindow);
  const TRect rect = solver().CellRect(1, 5);
  std::vector<std::string> lines;
  for (const CanvasOp& op : solver().Canvas().Ops())
    if (op.kind == CanvasOp::Kind::Line) {
      EXPECT_EQ(op.pen.Color, clBlack);
      lines.push_back(std::to_string(op.points[0].X) + "," + std::to_string(op.points[0].Y) + "-" +
                      std::to_string(op.points[1].X) + "," + std::to_string(op.points[1].Y));
    }
  const auto r = [](int v) { return std::to_string(v); };
  // The frame is two strokes, down the right edge at Right - 1 and along the bottom edge at Bottom
  // - 1.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                r(rect.Right - 1) + "," + r(rect.Top) + "-" + r(rect.Right - 1) + "," + r(rect.Bottom - 1),
                r(rect.Left) + "," + r(rect.Bottom - 1) + "-" + r(rect.Right) + "," + r(rect.Bottom - 1)}));
}

TEST_F(SolverTableTest, CellsAreCheckedByTheirKindWhileTyped) {
  // The cases run in order on the same form, so a refused text must leave what the case before it
  // put in that row: 1.5 and $1F both fall back to 12. A lone minus is accepted in row 10, as the
  // start of a negative whole number, but not in row 5. Row 22 stops at 2147483647, the largest
  // signed 32-bit value.
  const struct {
    int row;
    std::string text;
    std::string kept;
    int beeps;
  } cases[] = {
      {10, "-", "-", 0},
      {10, "12", "12", 0},
      {10, "1.5", "12", 1},
      {10, "$1F", "12", 1},
      {5, "2e3", "2e3", 0},
      {5, "2a", "2e3", 1},
      {5, "-", "2e3", 1},
      {26, "-3", "-3", 0},
      {22, "2147483647", "2147483647", 0},
      {22, "2147483648", "2147483647", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Keeps the beeps of earlier cases out of this count.
    desk_.driver.ClearLog();
    Put("sgSolver", 1, c.row, c.text);
    EXPECT_EQ(solver().Cells(1, c.row), c.kept);
    EXPECT_EQ(Beeps(), c.beeps);
  }
}

TEST_F(SolverTableTest, LeavingTheTableWritesZeroIntoEmptyIntervals) {
  SetPeriods(2);
  const struct {
    int col, row;
    // Texts that amount to nothing or zero become a plain 0, a real value such as -2 is kept, and
    // the empty cell in row 5 stays empty because that row is no print interval.
    std::string text, left;
  } cases[] = {{1, 10, "-", "0"},  {1, 11, "", "0"},    {2, 22, "-0", "0"},
               {2, 26, "00", "0"}, {1, 17, "-2", "-2"}, {1, 5, "", ""}};
  // Written straight into the cells, past the checks made while typing, and all before the single
  // exit that cleans them together.
  for (const auto& c : cases) solver().SetCells(c.col, c.row, c.text);
  form_->sgSolverExit(nullptr);
  for (const auto& c : cases) EXPECT_EQ(solver().Cells(c.col, c.row), c.left) << c.row;
}

TEST_F(SolverTableTest, TheStatusBarNamesTheRowUnderTheMouse) {
  auto& bar = C<TStatusBar>("StatusBar1");
  const TRect rect = solver().CellRect(0, 10);
  // Three pixels in from the corner, so the pointer is inside the label cell and not on its
  // border.
  user::MouseMove(solver(), rect.Left + 3, rect.Top + 3);
  EXPECT_EQ(
      bar.SimpleText,
      "3.9.1, PRISLM; 0: no printout; +n: printout every n'th time step; -n: printout every n time units");
  const TRect row1 = solver().CellRect(0, 1);
  user::MouseMove(solver(), row1.Left + 3, row1.Top + 3);
  EXPECT_EQ(bar.SimpleText, " controls 3.8.4, TIMCHG");
  const TRect row22 = solver().CellRect(0, 22);
  user::MouseMove(solver(), row22.Left + 3, row22.Top + 3);
  EXPECT_EQ(
      bar.SimpleText,
      "3.9.3, PRICPD; 0: no printout; +n: printout every n'th time step; -n: printout every n time units");
}

// ---- the buttons

TEST_F(SolverTableTest, AddTimeAppendsAPeriod) {
  Durations({"10"});
  user::Click(C<TButton>("btnAddTime"));
  EXPECT_EQ(C<TEdit>("edMaxTimes").Text(), "2");
  // The new period begins where the last one ended and has duration 0, so the total time does not
  // change.
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "0", "10"}}));
}

TEST_F(SolverTableTest, InsertTimeSplitsTheCurrentPeriod) {
  Durations({"10", "20"});
  user::SelectCell(solver(), 1, 1);
  user::Click(C<TButton>("btnInsertTime"));
  // The inserted period repeats the current duration of 10, and the old second period moves on to
  // start at 20.
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "10", "20"}, {"20", "20", "40"}}));
  // A last period of duration 0 takes the shift without a new column.
  Durations({"10", "20", "0"});
  user::SelectCell(solver(), 2, 1);
  user::Click(C<TButton>("btnInsertTime"));
  // Duration 20 is repeated after period 2 and fills the place of the empty third one, so there
  // are still three periods.
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "20", "30"}, {"30", "20", "50"}}));
}

TEST_F(SolverTableTest, DeleteTimeAnsweredYesClosesTheGap) {
  Durations({"10", "10", "20"});
  user::SelectCell(solver(), 2, 1);
  desk_.driver.AnswerMessage(mrYes);
  user::Click(C<TButton>("btnDelTime"));
  ASSERT_EQ(desk_.driver.Messages().size(), 1u);
  EXPECT_EQ(desk_.driver.Messages()[0].text, "Are you sure you want to delete this time period?");
  EXPECT_EQ(desk_.driver.Messages()[0].buttons, mbYesNoCancel);
  // The 20 of period 3 moves into the place of period 2, and the freed last column stays with
  // duration 0, starting and ending at 30.
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "20", "30"}, {"30", "0", "30"}}));
  EXPECT_EQ(solver().ColCount(), 4);
  // The grid still has three period columns, but the emptied one is no longer counted.
  EXPECT_EQ(form_->GetMaxSolverTimes(), 2);
  EXPECT_EQ(solver().Col(), 1);
}

TEST_F(SolverTableTest, DeleteTimeAnsweredNoOnlyMovesToThePeriodBefore) {
  Durations({"10", "10", "20"});
  user::SelectCell(solver(), 3, 1);
  // Gives period 3 a setting that differs from its neighbours, so a shifted column would show up
  // in row 3.
  user::SelectCell(solver(), 3, 3);  // AUTOTS of period 3 to "No"
  const std::vector<std::vector<std::string>> before = {solver().Rows(1), solver().Rows(3)};
  desk_.driver.AnswerMessage(mrNo);
  user::Click(C<TButton>("btnDelTime"));
  EXPECT_EQ((std::vector<std::vector<std::string>>{solver().Rows(1), solver().Rows(3)}), before);
  // Even a No moves the selection one period back, from 3 to 2.
  EXPECT_EQ(solver().Col(), 2);
}

TEST_F(SolverTableTest, DeletingTheLastPeriodEndsItAtItsStart) {
  Durations({"10", "20"});
  user::SelectCell(solver(), 2, 1);
  desk_.driver.AnswerMessage(mrYes);
  user::Click(C<TButton>("btnDelTime"));
  // There is no later period to move up, so the last one only loses its duration: its column
  // remains, but the count falls to 1.
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "0", "10"}}));
  EXPECT_EQ(form_->GetMaxSolverTimes(), 1);
}

}  // namespace
}  // namespace vorax_gui
