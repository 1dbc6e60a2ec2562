// What the tests of the project dialog's tables share: a new dialog on a
// test desk, typing into cells as a user would or as one change, and what a
// cell was drawn with.
#ifndef VORAX_TESTS_PLUGIN_DIALOG_TABLE_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_DIALOG_TABLE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {

class TableTest : public ::testing::Test {
 protected:
  testdesk::TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();

  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }
  TStringGrid& Grid(std::string_view name) { return C<TStringGrid>(name); }
  int Beeps() const { return static_cast<int>(desk_.driver.Log({"beep"}).size()); }

  // The cell selected and its whole text replaced in one change (a paste).
  void Put(std::string_view grid_name, int col, int row, const std::string& text) {
    TStringGrid& grid = Grid(grid_name);
    user::SelectCell(grid, col, row);
    ASSERT_EQ(grid.Col(), col);
    ASSERT_EQ(grid.Row(), row);
    grid.ShowEditor();
    ASSERT_TRUE(grid.EditorMode()) << "cell (" << col << "," << row << ") is read-only";
    grid.InplaceEditor()->SetText(text);
  }
  // Typed one key at a time.
  void Type(std::string_view grid_name, int col, int row, const std::string& text) {
    user::EditCell(Grid(grid_name), col, row, text);
  }
  // Whether the current cell takes typing.
  bool Editable(std::string_view grid_name, int col, int row) {
    TStringGrid& grid = Grid(grid_name);
    user::SelectCell(grid, col, row);
    return grid.Col() == col && grid.Row() == row && grid.CanEditShow();
  }
  // The background the cell was painted on.
  TColor Background(std::string_view grid_name, int col, int row) {
    TStringGrid& grid = Grid(grid_name);
    grid.Canvas().ClearOps();
    grid.PaintCell(col, row);
    for (const CanvasOp& op : grid.Canvas().Ops())
      if (op.kind == CanvasOp::Kind::FillRect) return op.brush.Color;
    ADD_FAILURE() << "nothing filled";
    return clNone;
  }
};

class SolverTableTest : public TableTest {
 protected:
  TStringGrid& solver() { return Grid("sgSolver"); }
  void SetPeriods(const std::string& count) {
    form_->edMaxTimesEnter(nullptr);
    C<TEdit>("edMaxTimes").SetText(count);
    form_->edMaxTimesExit(nullptr);
  }
  void SetPeriods(int count) { SetPeriods(std::to_string(count)); }
  // Start, duration and end of every period.
  std::vector<std::vector<std::string>> Periods() {
    std::vector<std::vector<std::string>> periods;
    for (int col = 1; col < solver().ColCount(); ++col)
      periods.push_back({solver().Cells(col, 0), solver().Cells(col, 1), solver().Cells(col, 2)});
    return periods;
  }
  using P = std::vector<std::vector<std::string>>;
  // Periods with these durations from 0 on, typed into the table.
  void Durations(const std::vector<std::string>& durations) {
    SetPeriods(static_cast<int>(durations.size()));
    for (size_t i = 0; i < durations.size(); ++i) Put("sgSolver", static_cast<int>(i) + 1, 1, durations[i]);
  }
};

class GeologyTableTest : public TableTest {
 protected:
  using Rows = std::vector<std::vector<std::string>>;
  TStringGrid& geology() { return Grid("sgGeology"); }
  Rows Layers() {
    Rows rows;
    for (int row = 1; row < geology().RowCount(); ++row) rows.push_back(geology().Rows(row));
    return rows;
  }
  void SetLayers(const Rows& rows) {
    C<TEdit>("edNumLayers").SetText(std::to_string(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (int col = 1; col <= 3; ++col) geology().SetCells(col, static_cast<int>(r) + 1, rows[r][col - 1]);
  }
};

}  // namespace vorax_gui

#endif
