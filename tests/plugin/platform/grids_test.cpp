/*
 * Exercises the string grid: its counts and limits, cell storage, selection, in-place editing,
 * drawing, row moves and scrolling. The GridForm helper gives each test a desk, a form with a grid
 * and a second control, and a list for events. Some calls go to the grid directly, as program code
 * would make them, and others go through the user functions, which act as a person at the keyboard
 * and refuse what a person could not do. Handlers note what they were told, and the tests compare
 * these notes with the expected order.
 */
#include "plugin/platform/grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/forms.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// The desk is declared before the form, so it exists when the form is created and is still there
// when the form is destroyed. The form owns both controls; the pointers only refer to them.
struct GridForm {
  TestDesk desk;
  Owned<TForm> form = CreateOwned<TForm>();
  TStringGrid* grid = nullptr;
  TEdit* other = nullptr;
  std::vector<std::string> events;

  GridForm() {
    grid = new TStringGrid(form.get());
    grid->SetName("sg");
    grid->SetParent(form.get());
    other = new TEdit(form.get());
    other->SetName("other");
    other->SetParent(form.get());
  }
};

TEST(TStringGridTest, CountsStayAtLeastOneAndFixedCountsBelowThem) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.DefaultColWidth(), 64);
  EXPECT_EQ(grid.DefaultRowHeight(), 24);
  EXPECT_EQ(grid.Options(), kDefaultGridOptions);
  // A count below one is raised to one. With a single column the fixed count has to drop to zero,
  // as it must stay below the column count.
  grid.SetColCount(0);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.FixedCols(), 0);
  grid.SetRowCount(-3);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.FixedRows(), 0);
  try {
    grid.SetFixedCols(1);
    FAIL() << "no exception";
  } catch (const EInvalidGridOperation& e) {
    EXPECT_EQ(e.Message(), "Fixed column count must be less than column count");
  }
  EXPECT_THROW(grid.SetFixedRows(-1), EInvalidGridOperation);
  grid.SetColCount(4);
  grid.SetFixedCols(3);
  // With four columns and three of them fixed, column 3 is the only one left for the current cell,
  // so it moves there. Shrinking to two columns then pulls both the fixed count and the current
  // column back to 1.
  EXPECT_EQ(grid.Col(), 3);
  grid.SetColCount(2);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.Col(), 1);
}

TEST(TStringGridTest, CellsOutsideReadEmptyAndAreNeverWritten) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetCells(1, 1, "in");
  // One step past the right and bottom edges of the 2 by 2 grid, one before the left and top, and
  // one far outside. Such writes are dropped without an error and do not enlarge the grid.
  for (auto [c, r] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}, {100, 100}}) {
    grid.SetCells(c, r, "out");
    grid.SetObjects(c, r, &grid);
    EXPECT_EQ(grid.Cells(c, r), "") << c << "," << r;
    EXPECT_EQ(grid.Objects(c, r), nullptr);
  }
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 2);
  grid.SetColCount(3);
  EXPECT_EQ(grid.Cells(1, 1), "in");
  EXPECT_EQ(grid.Cells(2, 1), "");
  // Shrinking discards the text of the removed row, so row 1 is empty when it comes back. Adding a
  // column, as above, keeps what was there.
  grid.SetRowCount(1);
  grid.SetRowCount(2);
  EXPECT_EQ(grid.Cells(1, 1), "");
}

TEST(TStringGridTest, SelectCellMayRefuseAndTheCurrentCellStays) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  grid.OnSelectCell = [&](TObject*, int c, int r, bool& can) {
    f.events.push_back("select " + std::to_string(c) + "," + std::to_string(r));
    // The event is noted before the answer is given, so refused moves appear in the list too.
    // Column 3 is closed to selection.
    can = c != 3;
  };
  user::SelectCell(grid, 3, 2);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  user::SelectCell(grid, 2, 2);
  user::PressKey(grid, VK_DOWN);
  // From 2,3 this asks for 3,3 and is refused, so the current cell stays at 2,3.
  user::PressKey(grid, VK_RIGHT);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 3);
  // A change made by program code asks the handler as well, hence the last entry, 2,4.
  grid.SetRow(4);
  EXPECT_EQ(f.events, (std::vector<std::string>{"select 3,2", "select 2,2", "select 2,3", "select 3,3",
                                                "select 2,4"}));
  // Column 0 is fixed, so a user cannot select a cell in it.
  EXPECT_THROW(user::SelectCell(grid, 0, 1), user::EUserActionError);
  EXPECT_THROW(grid.SetCol(9), EInvalidGridOperation);
}

TEST(TStringGridTest, EditingSendsEveryChangeToOnSetEditTextAndLeavingHidesTheEditor) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  grid.SetCells(2, 1, "old");
  grid.OnSetEditText = [&](TObject*, int c, int r, const std::string& v) {
    // Reading the cell inside the handler shows that the new text is already stored when the event
    // fires.
    f.events.push_back(std::to_string(c) + "," + std::to_string(r) + " " + v + " cell " + f.grid->Cells(c, r));
  };
  grid.OnExit = [&](TObject*) { f.events.push_back("grid exit"); };
  EXPECT_THROW(user::EditCell(grid, 2, 1, "7"), user::EUserActionError);
  grid.SetOptions(grid.Options() | goEditing);
  user::EditCell(grid, 2, 1, "7e");
  EXPECT_TRUE(grid.EditorMode());
  EXPECT_EQ(f.form->ActiveControl(), grid.InplaceEditor());
  // The focus was in the in-place editor, yet leaving it counts as leaving the grid: the grid's
  // OnExit fires once and the editor closes.
  user::Focus(*f.other);
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(f.events, (std::vector<std::string>{"2,1 7 cell 7", "2,1 7e cell 7e", "grid exit"}));
  // Typing into the grid itself opens the editor over the cell's text.
  user::PressKey(grid, VK_DOWN);
  user::TypeText(grid, "x");
  EXPECT_EQ(grid.Cells(2, 2), "x");
  EXPECT_EQ(grid.Cells(2, 1), "7e");
}

TEST(TStringGridTest, OnGetEditTextGivesTheEditorsText) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  grid.SetOptions(grid.Options() | goEditing);
  grid.SetCells(1, 1, "12.50");
  // The handler changes only the text offered to the editor. The cell keeps "12.50" after the
  // editor opens.
  grid.OnGetEditText = [](TObject*, int, int, std::string& value) { value = "[" + value + "]"; };
  user::SelectCell(grid, 1, 1);
  grid.ShowEditor();
  EXPECT_EQ(grid.InplaceEditor()->Text(), "[12.50]");
  EXPECT_EQ(grid.Cells(1, 1), "12.50");
}

TEST(TStringGridTest, DrawingGoesThroughOnDrawCellOnTheRecordingCanvas) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  grid.SetCells(0, 0, "head");
  grid.SetCells(1, 1, "data");
  std::vector<std::string> drawn;
  grid.OnDrawCell = [&](TObject*, int c, int r, TRect rect, TGridDrawState state) {
    drawn.push_back(std::to_string(c) + "," + std::to_string(r) + " " + RectToString(rect) + " " +
                    std::to_string(state));
  };
  grid.PaintCell(0, 0);
  grid.PaintCell(1, 1);
  grid.DefaultDrawing = false;
  // With DefaultDrawing off the handler is still called, so it can paint the cell by itself.
  grid.PaintCell(2, 1);
  // Text starts two pixels inside the cell. Cell 1,1 begins at 65, one column of 64 plus a line of
  // one pixel, so its text is at 67,27. It is the current cell and therefore drawn highlighted.
  EXPECT_EQ(grid.Canvas().OpLines(),
            (std::vector<std::string>{"text (2,2) \"head\" clWindowText on clBtnFace",
                                      "text (67,27) \"data\" clHighlightText on clHighlight"}));
  // The last number is the draw state: 4 for the fixed cell, 1 for the current one and 0 for a
  // plain one.
  EXPECT_EQ(drawn, (std::vector<std::string>{"0,0 (0,0)-(64,24) 4", "1,1 (65,25)-(129,49) 1",
                                             "2,1 (130,25)-(194,49) 0"}));
}

TEST(TStringGridTest, MovingAndDeletingRowsCarriesTheirCells) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  for (int r = 0; r < 5; ++r) grid.SetCells(1, r, "r" + std::to_string(r));
  grid.OnRowMoved = [&](TObject*, int from, int to) {
    f.events.push_back("moved " + std::to_string(from) + " " + std::to_string(to));
  };
  // The row is taken out and put back so that it ends up at index 3, while r2 and r3 each move up
  // by one.
  grid.MoveRow(1, 3);
  EXPECT_EQ(grid.Cols(1), (std::vector<std::string>{"r0", "r2", "r3", "r1", "r4"}));
  // Deleting row 2, now r3, is also reported through OnRowMoved, as a move to the last index, 4,
  // before the count shrinks.
  grid.DeleteRow(2);
  EXPECT_EQ(grid.Cols(1), (std::vector<std::string>{"r0", "r2", "r1", "r4"}));
  EXPECT_EQ(f.events, (std::vector<std::string>{"moved 1 3", "moved 2 4"}));
  // Row 0 is fixed and cannot be moved.
  EXPECT_THROW(grid.MoveRow(0, 4), EInvalidGridOperation);
}

TEST(TStringGridTest, TheCurrentCellIsScrolledIntoView) {
  GridForm f;
  TStringGrid& grid = *f.grid;
  grid.SetRowCount(30);
  int moves = 0;
  grid.OnTopLeftChanged = [&](TObject*) { ++moves; };
  const int visible = grid.VisibleRowCount();
  ASSERT_GT(visible, 0);
  grid.SetRow(20);
  // The grid scrolls just far enough to make row 20 the last visible one. If four rows fit, the
  // top row becomes 17.
  EXPECT_EQ(grid.TopRow(), 20 - visible + 1);
  // Row 2 is now scrolled out of view, and such a cell has an empty rectangle.
  EXPECT_EQ(grid.CellRect(1, 2), TRect{});
  // The point 70,30 lies in column 1, which starts at 65, and in the first row below the fixed
  // one, which is whatever row is on top.
  EXPECT_EQ(grid.MouseCoord(70, 30), (TGridCoord{1, grid.TopRow()}));
  grid.SetTopRow(1);
  EXPECT_EQ(moves, 2);
}

}  // namespace
}  // namespace vorax_gui
