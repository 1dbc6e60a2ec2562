#include "plugin/dialog/DataGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/forms.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// A shown form with a 3 x 4 grid (a fixed row and column) whose events are logged.
class DataGridTest : public ::testing::Test {
 protected:
  DataGridTest() {
    grid_ = Create<TDataGrid>(form_.get());
    grid_->SetName("dg");
    grid_->SetParent(form_.get());
    grid_->SetBounds(0, 0, 400, 200);
    grid_->SetColCount(3);
    grid_->SetRowCount(4);
    for (int r = 0; r < 4; ++r) {
      grid_->SetCells(0, r, "r" + std::to_string(r));
      grid_->SetCells(1, r, std::string(1, static_cast<char>('a' + r)));
    }
    grid_->BeforeInsert = [this](TObject*) { Record("before insert"); };
    grid_->AfterInsert = [this](TObject*) { Record("after insert"); };
    grid_->BeforeDelete = [this](TObject*) { Record("before delete"); };
    grid_->AfterDelete = [this](TObject*) { Record("after delete"); };
    grid_->OnUserChanged = [this](TObject*) { Record("user changed"); };
    grid_->OnEditButtonClick = [this](TObject*) { Record("button"); };
    grid_->OnSetEditText = [this](TObject*, int col, int row, const std::string& value) {
      Record("set edit " + std::to_string(col) + "," + std::to_string(row) + " " + value);
    };
    form_->Show();
    desk_.driver.ClearLog();
  }

  void Record(const std::string& line) { desk_.driver.Record(line); }
  std::vector<std::string> Events() const {
    return desk_.driver.Log({"before", "after", "user", "button", "set edit", "beep"});
  }
  std::vector<std::string> Column(int col) const {
    std::vector<std::string> texts;
    for (int r = 0; r < grid_->RowCount(); ++r) texts.push_back(grid_->Cells(col, r));
    return texts;
  }
  TColumn& Col(int col) { return *grid_->Columns()[col]; }
  TDataGridInplaceEdit& Editor() { return *static_cast<TDataGridInplaceEdit*>(grid_->InplaceEditor()); }
  // The cell's editor, open over its text.
  TDataGridInplaceEdit& OpenEditor(int col, int row) {
    user::SelectCell(*grid_, col, row);
    grid_->ShowEditor();
    desk_.driver.ClearLog();
    return Editor();
  }

  TestDesk desk_;
  Owned<TForm> form_ = CreateOwned<TForm>();
  TDataGrid* grid_ = nullptr;
};

TEST_F(DataGridTest, CreationValues) {
  Owned<TDataGrid> fresh = CreateOwned<TDataGrid>();
  EXPECT_EQ(fresh->DefaultRowHeight(), 20);
  EXPECT_EQ(fresh->Options(),
            goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing | goEditing);
  EXPECT_EQ(fresh->Columns().Count(), fresh->ColCount());
  EXPECT_EQ(fresh->DataGridOptions(), 0);
  EXPECT_EQ(fresh->RowCountMin(), 0);
  fresh->SetVersion("9.9");
  EXPECT_EQ(fresh->Version(), "2.0");
}

TEST_F(DataGridTest, ColumnObjectsFollowTheColumnCountAndTheOtherWayRound) {
  EXPECT_EQ(grid_->Columns().Count(), 3);
  TColumn* fourth = grid_->Columns().Add();
  EXPECT_EQ(grid_->ColCount(), 4);
  EXPECT_EQ(fourth->InternalCol(), 3);
  EXPECT_EQ(fourth->Index(), 3);
  grid_->Columns().Delete(0);
  EXPECT_EQ(grid_->ColCount(), 3);
  EXPECT_EQ(grid_->Columns().Count(), 3);
  grid_->SetColCount(6);
  EXPECT_EQ(grid_->Columns().Count(), 6);
  grid_->SetColCount(2);
  EXPECT_EQ(grid_->Columns().Count(), 2);
}

TEST_F(DataGridTest, AMovedGridColumnTakesItsColumnObject) {
  Col(0).Title()->SetCaption("A");
  Col(1).Title()->SetCaption("B");
  grid_->MoveColumn(0, 2);
  EXPECT_EQ(Col(2).Title()->Caption(), "A");
  EXPECT_EQ(Col(0).Title()->Caption(), "B");
  EXPECT_EQ(grid_->Cells(2, 1), "r1");
}

TEST_F(DataGridTest, AssigningColumnsCopiesThem) {
  Owned<TDataGrid> other = CreateOwned<TDataGrid>();
  other->SetColCount(2);
  other->Columns()[1]->Title()->SetCaption("Symbol");
  other->Columns()[1]->PickList().Add("Circle");
  grid_->SetColumns(other->Columns());
  EXPECT_EQ(grid_->ColCount(), 2);
  other->Columns()[1]->Title()->SetCaption("changed");
  EXPECT_EQ(Col(1).Title()->Caption(), "Symbol");
  EXPECT_EQ(Col(1).PickList().Lines(), (std::vector<std::string>{"Circle"}));
  EXPECT_EQ(grid_->Cells(1, 1), "b");
}

TEST_F(DataGridTest, DownOnTheLastRowAppendsOnlyWhenAllowed) {
  for (bool append : {false, true}) {
    SCOPED_TRACE(append);
    grid_->SetRowCount(4);
    grid_->SetDataGridOptions(append ? dgoAppendRow : 0);
    user::SelectCell(*grid_, 1, 3);
    desk_.driver.ClearLog();
    user::PressKey(*grid_, VK_DOWN);
    EXPECT_EQ(grid_->RowCount(), append ? 5 : 4);
    EXPECT_EQ(grid_->Row(), append ? 4 : 3);
    EXPECT_EQ(Events(), append ? std::vector<std::string>{"before insert"} : std::vector<std::string>{});
  }
}

TEST_F(DataGridTest, TabPastTheLastCellAppendsARow) {
  grid_->SetOptions(grid_->Options() | goTabs);
  grid_->SetDataGridOptions(dgoAppendRow);
  user::SelectCell(*grid_, 2, 3);
  user::PressKey(*grid_, VK_TAB);
  EXPECT_EQ(grid_->RowCount(), 5);
  EXPECT_EQ(grid_->Row(), 4);
  EXPECT_EQ(grid_->Col(), 1);
}

TEST_F(DataGridTest, CtrlInsertMovesTheRowsDownAndEmptiesTheCurrentOne) {
  grid_->SetDataGridOptions(dgoInsertRow);
  user::SelectCell(*grid_, 1, 2);
  desk_.driver.ClearLog();
  user::PressKey(*grid_, VK_INSERT, ssCtrl);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"r0", "r1", "", "r2", "r3"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "", "c", "d"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"before insert", "after insert"}));
  // Without the option the key inserts nothing.
  grid_->SetDataGridOptions(0);
  user::PressKey(*grid_, VK_INSERT, ssCtrl);
  EXPECT_EQ(grid_->RowCount(), 5);
}

TEST_F(DataGridTest, CtrlDeleteMovesTheRowsBelowUp) {
  grid_->SetDataGridOptions(dgoDeleteRow);
  user::SelectCell(*grid_, 1, 1);
  desk_.driver.ClearLog();
  user::PressKey(*grid_, VK_DELETE, ssCtrl);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"r0", "r2", "r3"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"before delete", "after delete"}));
}

TEST_F(DataGridTest, DeletingTheLastDataRowOrDownToTheMinimumEmptiesIt) {
  struct Case {
    int rows, minimum;
  };
  for (const Case& c : {Case{2, 0}, Case{3, 3}, Case{3, 4}}) {
    SCOPED_TRACE(c.rows);
    grid_->SetRowCount(c.rows);
    grid_->SetRowCountMin(c.minimum);
    const int rows = grid_->RowCount();
    grid_->SetCells(1, 1, "b");
    grid_->SetCells(2, 1, "x");
    grid_->DeleteRow(1);
    EXPECT_EQ(grid_->RowCount(), rows);
    EXPECT_EQ(grid_->Cells(0, 1), "r1");  // the fixed column keeps its text
    EXPECT_EQ(grid_->Cells(1, 1), "");
    EXPECT_EQ(grid_->Cells(2, 1), "");
  }
}

TEST_F(DataGridTest, RowCountMinRaisesTheRowCount) {
  grid_->SetRowCount(3);
  grid_->SetRowCountMin(5);
  EXPECT_EQ(grid_->RowCount(), 5);
  grid_->SetRowCountMin(-1);
  EXPECT_EQ(grid_->RowCountMin(), 0);
  EXPECT_EQ(grid_->RowCount(), 5);
}

struct ValidationCase {
  TColumnFormat format;
  const char* typed;
  const char* cell;
  bool beep;
};

TEST_F(DataGridTest, LeavingAModifiedCellNormalisesItByItsFormat) {
  desk_.clock.SetNow(DateTime{2024, 3, 9, 14, 30});
  const ValidationCase cases[] = {
      {TColumnFormat::cfNumber, "5.50", "5.5", false},
      {TColumnFormat::cfNumber, "1e3", "1000", false},
      {TColumnFormat::cfNumber, "abc", "old", true},
      {TColumnFormat::cfNumber, "1,5", "old", true},
      {TColumnFormat::cfDate, "t", "2024-03-09", false},
      {TColumnFormat::cfDate, "Now", "2024-03-09", false},
      {TColumnFormat::cfDate, "2023-7-4", "2023-07-04", false},
      {TColumnFormat::cfDate, "2023-2-30", "old", true},
      {TColumnFormat::cfDate, "May 3", "old", true},
      {TColumnFormat::cfDate, "Jetzt", "2024-03-09", false},
      {TColumnFormat::cfString, " as typed", " as typed", false},
  };
  grid_->SetOptions(grid_->Options() | goTabs);
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Col(1).SetFormat(c.format);
    grid_->SetCells(1, 1, "old");
    user::EditCell(*grid_, 1, 1, c.typed);
    desk_.driver.ClearLog();
    user::PressKey(*grid_, VK_TAB);
    EXPECT_EQ(grid_->Cells(1, 1), c.cell);
    std::vector<std::string> expected;
    if (c.beep) expected = {"beep", "set edit 1,1 old"};
    expected.push_back("user changed");
    EXPECT_EQ(Events(), expected);
  }
}

TEST_F(DataGridTest, AnUnmodifiedCellIsNotValidated) {
  Col(1).SetFormat(TColumnFormat::cfNumber);
  grid_->SetCells(1, 1, "abc");
  OpenEditor(1, 1);
  user::PressKey(*grid_, VK_DOWN);
  EXPECT_EQ(grid_->Cells(1, 1), "abc");
  EXPECT_TRUE(Events().empty());
}

TEST_F(DataGridTest, TheShortDateFormatOfThePlatformIsUsed) {
  desk_.platform.settings().SetShortDateFormat("dd/mm/yyyy");
  desk_.clock.SetNow(DateTime{2024, 3, 9});
  Col(1).SetFormat(TColumnFormat::cfDate);
  for (const char* typed : {"d", "9/3/2024", "09/03/24"}) {
    SCOPED_TRACE(typed);
    user::EditCell(*grid_, 1, 1, typed);
    user::PressKey(*grid_, VK_DOWN);
    EXPECT_EQ(grid_->Cells(1, 1), "09/03/2024");
  }
}

struct StyleCase {
  TColumnButtonStyle button;
  bool pick_list;
  bool read_only;
  bool limit;
  TEditStyle style;
  bool editor_read_only;
};

TEST_F(DataGridTest, TheColumnChoosesTheEditorStyle) {
  const StyleCase cases[] = {
      {TColumnButtonStyle::cbsAuto, false, false, false, TEditStyle::esSimple, false},
      {TColumnButtonStyle::cbsAuto, true, false, false, TEditStyle::esPickList, false},
      {TColumnButtonStyle::cbsAuto, true, false, true, TEditStyle::esPickList, true},
      {TColumnButtonStyle::cbsAuto, true, true, false, TEditStyle::esSimple, true},
      {TColumnButtonStyle::cbsEllipsis, false, false, false, TEditStyle::esEllipsis, false},
      {TColumnButtonStyle::cbsEllipsis, false, false, true, TEditStyle::esEllipsis, false},
      {TColumnButtonStyle::cbsNone, true, false, true, TEditStyle::esSimple, false},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    TColumn& column = Col(1);
    column.RestoreDefaults();
    column.SetButtonStyle(c.button);
    if (c.pick_list) column.PickList().Add("one");
    column.SetReadOnly(c.read_only);
    column.SetLimitToList(c.limit);
    column.SetMaxLength(4);
    TDataGridInplaceEdit& editor = OpenEditor(1, 1);
    EXPECT_EQ(editor.EditStyle(), c.style);
    EXPECT_EQ(editor.ReadOnly, c.editor_read_only);
    EXPECT_EQ(editor.MaxLength(), 4);
    EXPECT_EQ(editor.OldText(), "b");
    const int button = c.style == TEditStyle::esSimple ? 0 : editor.ButtonWidth();
    EXPECT_EQ(editor.EditRect(), Rect(2, 2, editor.Width() - 2 - button, editor.Height()));
    grid_->HideEditor();
  }
}

TEST_F(DataGridTest, ThePickListOpensAtMostDropDownRowsHigh) {
  struct Case {
    int entries, height;
  };
  for (const Case& c : {Case{9, 81}, Case{3, 37}, Case{7, 81}}) {
    SCOPED_TRACE(c.entries);
    Col(1).PickList().Clear();
    for (int i = 0; i < c.entries; ++i) Col(1).PickList().Add("entry " + std::to_string(i));
    TDataGridInplaceEdit& editor = OpenEditor(1, 1);
    user::PressKey(*grid_, VK_DOWN, ssAlt);
    ASSERT_TRUE(editor.ListVisible());
    TPopupListbox* list = editor.PickList();
    EXPECT_EQ(list->Height(), c.height);
    EXPECT_EQ(list->Width(), editor.Width());
    EXPECT_EQ(list->Top(), ClientToScreen(&editor, {0, 0}).Y + editor.Height());
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(form_->ActiveControl(), &editor);
    user::PressKey(*grid_, VK_ESCAPE);
    EXPECT_FALSE(editor.ListVisible());
    grid_->HideEditor();
  }
}

TEST_F(DataGridTest, AListThatWouldPassTheScreensBottomOpensAboveTheEditor) {
  for (int i = 0; i < 9; ++i) Col(1).PickList().Add("entry " + std::to_string(i));
  form_->SetTop(desk_.platform.screen().Height - 60);
  TDataGridInplaceEdit& editor = OpenEditor(1, 1);
  editor.DropDown();
  EXPECT_EQ(editor.PickList()->Top(), ClientToScreen(&editor, {0, 0}).Y - 81);
}

TEST_F(DataGridTest, AcceptingTheListWritesTheEntryIntoTheCell) {
  Col(2).PickList().SetText("Rectangle\nCircle\nTriangle\n");
  grid_->SetCells(2, 1, "Circle");
  TDataGridInplaceEdit& editor = OpenEditor(2, 1);
  user::PressKey(*grid_, VK_DOWN, ssAlt);
  EXPECT_EQ(editor.PickList()->ItemIndex(), 1);
  user::PressKey(*grid_, VK_DOWN);
  user::PressKey(*grid_, VK_RETURN);
  EXPECT_FALSE(editor.ListVisible());
  EXPECT_EQ(grid_->Cells(2, 1), "Triangle");
  EXPECT_EQ(editor.Text(), "Triangle");
  EXPECT_TRUE(editor.Modified);
  EXPECT_EQ(Events(), (std::vector<std::string>{"user changed", "set edit 2,1 Triangle"}));
  // Escape closes without a change, and so does the focus leaving.
  user::PressKey(*grid_, VK_DOWN, ssAlt);
  user::PressKey(*grid_, VK_UP);
  user::PressKey(*grid_, VK_ESCAPE);
  EXPECT_EQ(grid_->Cells(2, 1), "Triangle");
}

TEST_F(DataGridTest, TypingIntoAListLimitedColumnPicksByFirstLetter) {
  Col(2).PickList().SetText("Rectangle\nCircle\nCross\nDiamond\n");
  Col(2).SetLimitToList(true);
  user::SelectCell(*grid_, 2, 1);
  desk_.driver.ClearLog();
  user::TypeText(*grid_, "c");
  EXPECT_EQ(grid_->Cells(2, 1), "Circle");
  EXPECT_EQ(Editor().Text(), "Circle");
  user::TypeText(*grid_, "D");
  EXPECT_EQ(grid_->Cells(2, 1), "Diamond");
  user::TypeText(*grid_, "x");
  EXPECT_EQ(grid_->Cells(2, 1), "Diamond");
  EXPECT_EQ(Events(), (std::vector<std::string>{"set edit 2,1 Circle", "set edit 2,1 Diamond"}));
}

TEST_F(DataGridTest, TypingInTheListSearchesByPrefixUntilAPause) {
  Col(1).PickList().SetText("avocado\napple\nbanana\n");
  TDataGridInplaceEdit& editor = OpenEditor(1, 1);
  user::PressKey(*grid_, VK_DOWN, ssAlt);
  TPopupListbox* list = editor.PickList();
  user::TypeText(*grid_, "b");
  EXPECT_EQ(list->ItemIndex(), 2);
  desk_.clock.Advance(2000);
  user::TypeText(*grid_, "a");
  EXPECT_EQ(list->ItemIndex(), 0);
  desk_.clock.Advance(1999);
  user::TypeText(*grid_, "p");
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(list->SearchText(), "ap");
  desk_.clock.Advance(2000);
  user::TypeText(*grid_, "a");
  EXPECT_EQ(list->ItemIndex(), 0);
  user::PressKey(*grid_, VK_BACK);
  EXPECT_EQ(list->SearchText(), "");
  EXPECT_EQ(editor.Text(), "b");  // the editor's text stays while the list is searched
}

TEST_F(DataGridTest, TheEllipsisButtonFiresOnEditButtonClick) {
  Col(1).SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
  TDataGridInplaceEdit& editor = OpenEditor(1, 1);
  user::PressKey(*grid_, VK_RETURN, ssCtrl);
  EXPECT_EQ(Events(), (std::vector<std::string>{"button"}));
  const TRect button = editor.ButtonRect();
  ASSERT_EQ(button.Width(), editor.ButtonWidth());
  desk_.driver.ClearLog();
  editor.MouseDown(TMouseButton::mbLeft, ssLeft, button.Left + 2, 3);
  EXPECT_TRUE(editor.Pressed());
  editor.MouseUp(TMouseButton::mbLeft, 0, button.Left + 2, 3);
  // Released away from the button: nothing.
  editor.MouseDown(TMouseButton::mbLeft, ssLeft, button.Left + 2, 3);
  editor.MouseMove(ssLeft, 1, 3);
  EXPECT_FALSE(editor.Pressed());
  editor.MouseUp(TMouseButton::mbLeft, 0, 1, 3);
  EXPECT_EQ(Events(), (std::vector<std::string>{"button"}));
}

TEST_F(DataGridTest, AMousePressOnTheListButtonOpensItAndAReleaseInItChooses) {
  Col(1).PickList().SetText("one\ntwo\nthree\n");
  TDataGridInplaceEdit& editor = OpenEditor(1, 1);
  const TRect button = editor.ButtonRect();
  editor.MouseDown(TMouseButton::mbLeft, ssLeft, button.Left + 2, 3);
  ASSERT_TRUE(editor.ListVisible());
  TPopupListbox* list = editor.PickList();
  // Down onto the second entry, 11 pixels a row, and let go there.
  const TPoint origin = ClientToScreen(&editor, {0, 0});
  const int x = list->Left() - origin.X + 5;
  const int y = list->Top() - origin.Y + 11 + 5;
  editor.MouseMove(ssLeft, x, y);
  editor.MouseUp(TMouseButton::mbLeft, 0, x, y);
  EXPECT_FALSE(editor.ListVisible());
  EXPECT_EQ(grid_->Cells(1, 1), "two");
}

TEST_F(DataGridTest, ARightClickPopsUpTheColumnsMenu) {
  auto* menu = Create<TPopupMenu>(form_.get());
  int popups = 0;
  menu->OnPopup = [&](TObject*) { ++popups; };
  Col(2).SetPopupMenu(menu);
  const TRect cell = grid_->CellRect(2, 1);
  grid_->MouseUp(TMouseButton::mbRight, 0, cell.Left + 3, cell.Top + 3);
  const TRect other = grid_->CellRect(1, 1);
  grid_->MouseUp(TMouseButton::mbRight, 0, other.Left + 3, other.Top + 3);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(menu->PopupComponent(), grid_);
  menu->Free();
  EXPECT_EQ(Col(2).PopupMenu(), nullptr);
}

TEST_F(DataGridTest, ATitleCellShowsItsCaptionAndADataCellItsTextInsetByTwo) {
  Col(1).Title()->SetCaption("Series");
  TFont bold = grid_->Font();
  bold.Style = fsBold;
  Col(1).Title()->SetFont(bold);
  Col(1).SetColor(clYellow);
  grid_->Canvas().ClearOps();
  grid_->PaintCell(1, 0);
  grid_->PaintCell(1, 2);
  std::vector<CanvasOp> texts, fills;
  for (const CanvasOp& op : grid_->Canvas().Ops()) {
    if (op.kind == CanvasOp::Kind::Text) texts.push_back(op);
    if (op.kind == CanvasOp::Kind::FillRect) fills.push_back(op);
  }
  ASSERT_EQ(texts.size(), 2u);
  ASSERT_EQ(fills.size(), 2u);
  const TRect title = grid_->CellRect(1, 0);
  const TRect data = grid_->CellRect(1, 2);
  EXPECT_EQ(texts[0].text, "Series");
  EXPECT_EQ(texts[0].points[0], (TPoint{title.Left + 2, title.Top + 2}));
  EXPECT_EQ(texts[0].font.Style, fsBold);
  EXPECT_EQ(fills[0].brush.Color, grid_->FixedColor);
  EXPECT_EQ(texts[1].text, "c");
  EXPECT_EQ(texts[1].points[0], (TPoint{data.Left + 2, data.Top + 2}));
  EXPECT_EQ(fills[1].brush.Color, clYellow);
  EXPECT_EQ(fills[1].rect, data);
}

TEST_F(DataGridTest, AlignmentAndDisplayMasksShapeTheShownText) {
  Col(1).SetAlignment(TAlignment::taRightJustify);
  Col(1).SetFormat(TColumnFormat::cfNumber);
  Col(1).SetDisplayMask("0.00");
  grid_->SetCells(1, 2, "3.14159");
  grid_->SetCells(1, 3, "n/a");
  grid_->Canvas().ClearOps();
  grid_->PaintCell(1, 2);
  grid_->PaintCell(1, 3);
  std::vector<CanvasOp> texts;
  for (const CanvasOp& op : grid_->Canvas().Ops()) {
    if (op.kind == CanvasOp::Kind::Text) texts.push_back(op);
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "3.14");
  const TRect cell = grid_->CellRect(1, 2);
  EXPECT_EQ(texts[0].points[0].X, cell.Right - 2 - TextWidth(grid_->Font(), "3.14"));
  EXPECT_EQ(texts[1].text, "n/a");
  Col(1).SetFormat(TColumnFormat::cfDate);
  EXPECT_EQ(Col(1).DisplayMask(), "");
}

TEST_F(DataGridTest, OnDrawCellFollowsTheDefaultDrawing) {
  std::vector<std::string> drawn;
  grid_->OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState) {
    drawn.push_back(std::to_string(col) + "," + std::to_string(row));
  };
  grid_->DefaultDrawing = false;
  grid_->Canvas().ClearOps();
  grid_->PaintCell(1, 1);
  EXPECT_EQ(drawn, (std::vector<std::string>{"1,1"}));
  for (const CanvasOp& op : grid_->Canvas().Ops()) EXPECT_NE(op.kind, CanvasOp::Kind::Text);
}

TEST_F(DataGridTest, ABackgroundPictureIsTiledFromTheClientOrigin) {
  grid_->SetBGImage(TPicture{50, 30, "bitmap", "tile"});
  grid_->Canvas().ClearOps();
  grid_->PaintCell(1, 2);
  const TRect cell = grid_->CellRect(1, 2);
  std::vector<TRect> tiles;
  bool text_opaque = true;
  for (const CanvasOp& op : grid_->Canvas().Ops()) {
    if (op.kind == CanvasOp::Kind::Picture) tiles.push_back(op.rect);
    if (op.kind == CanvasOp::Kind::Text) text_opaque = op.opaque;
  }
  ASSERT_FALSE(tiles.empty());
  for (const TRect& tile : tiles) {
    EXPECT_EQ(tile.Left % 50, 0);
    EXPECT_EQ(tile.Top % 30, 0);
    EXPECT_LT(tile.Left, cell.Right);
    EXPECT_GT(tile.Right, cell.Left);
  }
  EXPECT_FALSE(text_opaque);
}

TEST_F(DataGridTest, UnassignedColumnValuesFollowTheGrid) {
  TColumn& column = Col(1);
  grid_->SetColor(clAqua);
  EXPECT_EQ(column.Color(), clAqua);
  EXPECT_FALSE(column.ReadOnly());
  grid_->SetOptions(grid_->Options() & ~goEditing);
  EXPECT_TRUE(column.ReadOnly());
  column.SetColor(clRed);
  column.SetReadOnly(false);
  column.Title()->SetCaption("T");
  column.PickList().Add("x");
  column.SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
  EXPECT_EQ(column.AssignedValues(), cvColor | cvReadOnly | cvTitleCaption);
  column.RestoreDefaults();
  EXPECT_EQ(column.AssignedValues(), 0);
  EXPECT_EQ(column.Color(), clAqua);
  EXPECT_TRUE(column.ReadOnly());
  EXPECT_EQ(column.Title()->Caption(), "");
  EXPECT_FALSE(column.HasPickList());
  EXPECT_EQ(column.ButtonStyle(), TColumnButtonStyle::cbsAuto);
}

TEST_F(DataGridTest, TheEditMaskComesFromTheColumnThenTheEvent) {
  Col(1).SetEditMask("999");
  EXPECT_EQ(grid_->GetEditMask(1, 1), "999");
  grid_->OnGetEditMask = [](TObject*, int, int row, std::string& mask) { mask += std::to_string(row); };
  EXPECT_EQ(grid_->GetEditMask(1, 2), "9992");
  EXPECT_EQ(grid_->GetEditMask(2, 2), "2");
}

TEST_F(DataGridTest, AnAlwaysShownEditorComesAndGoesWithTheFocus) {
  grid_->SetOptions(grid_->Options() | goAlwaysShowEditor);
  auto* other = Create<TEdit>(form_.get());
  other->SetParent(form_.get());
  user::Focus(*grid_);
  EXPECT_TRUE(grid_->EditorMode());
  EXPECT_EQ(form_->ActiveControl(), grid_->InplaceEditor());
  user::Focus(*other);
  EXPECT_EQ(form_->ActiveControl(), other);
  EXPECT_FALSE(grid_->EditorMode());
  EXPECT_FALSE(grid_->InplaceEditor()->Visible());
}

}  // namespace
}  // namespace vorax_gui
