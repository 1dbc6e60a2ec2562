#include "plugin/dialog/StringGrid3d.h"

#include <algorithm>

#include "plugin/platform/exceptions.h"

namespace vorax_gui {

TQVNCustom3DGrid::TQVNCustom3DGrid(TComponent* owner) : TPageControl(owner) {}

TStringGrid* TQVNCustom3DGrid::GetGrid(int index) const {
  if (index < 0 || index >= GetGridCount()) throw EListError::IndexOutOfBounds(index);
  return grids_[static_cast<size_t>(index)];
}

void TQVNCustom3DGrid::SetGridCount(int count) {
  if (count == GetGridCount()) return;
  while (GetGridCount() > count && GetGridCount() > 0) DeleteGrid(GetGridCount() - 1);
  while (GetGridCount() < count) AddGrid();
}

void TQVNCustom3DGrid::ApplyFixedCounts(TStringGrid* grid) const {
  grid->SetFixedCols(std::min(fixed_col_, grid->ColCount() - 1));
  grid->SetFixedRows(std::min(fixed_row_, grid->RowCount() - 1));
}

void TQVNCustom3DGrid::ConfigureGrid(TStringGrid* grid) {
  grid->SetAlign(TAlign::alClient);
  ApplyFixedCounts(grid);
  grid->SetColCount(grid_col_count_);
  grid->SetRowCount(grid_row_count_);
  // A fixed count the fresh grid's counts could not take yet.
  ApplyFixedCounts(grid);
  grid->HelpContext = HelpContext;
  grid->SetOptions(options_);
  grid->OnColumnMoved = on_column_moved_;
  grid->OnDrawCell = on_draw_cell_;
  grid->OnGetEditMask = on_get_edit_mask_;
  grid->OnGetEditText = on_get_edit_text_;
  grid->OnRowMoved = on_row_moved_;
  grid->OnSelectCell = on_select_cell_;
  grid->OnSetEditText = on_set_edit_text_;
  grid->OnTopLeftChanged = on_top_left_changed_;
  grid->SetDefaultColWidth(default_col_width_);
  grid->SetDefaultRowHeight(default_row_height_);
}

void TQVNCustom3DGrid::Notification(TComponent* component, TOperation operation) {
  TPageControl::Notification(component, operation);
  if (operation == TOperation::opRemove) {
    grids_.erase(std::remove(grids_.begin(), grids_.end(), component), grids_.end());
  }
}

void TQVNCustom3DGrid::SetDefaultColWidth(int value) {
  if (value == default_col_width_) return;
  default_col_width_ = value;
  for (TStringGrid* grid : grids_) grid->SetDefaultColWidth(value);
}

void TQVNCustom3DGrid::SetDefaultRowHeight(int value) {
  if (value == default_row_height_) return;
  default_row_height_ = value;
  for (TStringGrid* grid : grids_) grid->SetDefaultRowHeight(value);
}

void TQVNCustom3DGrid::SetFixedCol(int value) {
  if (value == fixed_col_) return;
  fixed_col_ = value;
  for (TStringGrid* grid : grids_) ApplyFixedCounts(grid);
}

void TQVNCustom3DGrid::SetFixedRow(int value) {
  if (value == fixed_row_) return;
  fixed_row_ = value;
  for (TStringGrid* grid : grids_) ApplyFixedCounts(grid);
}

void TQVNCustom3DGrid::SetGridColCount(int value) {
  if (value == grid_col_count_) return;
  grid_col_count_ = value;
  for (TStringGrid* grid : grids_) {
    grid->SetColCount(value);
    ApplyFixedCounts(grid);
  }
  if (value < 2) SetFixedCol(1);
}

void TQVNCustom3DGrid::SetGridRowCount(int value) {
  if (value == grid_row_count_) return;
  grid_row_count_ = value;
  for (TStringGrid* grid : grids_) {
    grid->SetRowCount(value);
    ApplyFixedCounts(grid);
  }
  if (value < 2) SetFixedRow(1);
}

void TQVNCustom3DGrid::SetOptions(TGridOptions value) {
  if (value == options_) return;
  options_ = value;
  for (TStringGrid* grid : grids_) grid->SetOptions(value);
}

template <class Event>
void TQVNCustom3DGrid::Spread(Event TQVNCustom3DGrid::*own, Event TCustomGrid::*theirs, Event event) {
  this->*own = std::move(event);
  for (TStringGrid* grid : grids_) grid->*theirs = this->*own;
}

void TQVNCustom3DGrid::SetOnColumnMoved(TMovedEvent event) {
  Spread(&TQVNCustom3DGrid::on_column_moved_, &TStringGrid::OnColumnMoved, std::move(event));
}

void TQVNCustom3DGrid::SetOnDrawCell(TDrawCellEvent event) {
  Spread(&TQVNCustom3DGrid::on_draw_cell_, &TStringGrid::OnDrawCell, std::move(event));
}

void TQVNCustom3DGrid::SetOnGetEditMask(TGetEditEvent event) {
  Spread(&TQVNCustom3DGrid::on_get_edit_mask_, &TStringGrid::OnGetEditMask, std::move(event));
}

void TQVNCustom3DGrid::SetOnGetEditText(TGetEditEvent event) {
  Spread(&TQVNCustom3DGrid::on_get_edit_text_, &TStringGrid::OnGetEditText, std::move(event));
}

void TQVNCustom3DGrid::SetOnRowMoved(TMovedEvent event) {
  Spread(&TQVNCustom3DGrid::on_row_moved_, &TStringGrid::OnRowMoved, std::move(event));
}

void TQVNCustom3DGrid::SetOnSelectCell(TSelectCellEvent event) {
  Spread(&TQVNCustom3DGrid::on_select_cell_, &TStringGrid::OnSelectCell, std::move(event));
}

void TQVNCustom3DGrid::SetOnSetEditText(TSetEditEvent event) {
  Spread(&TQVNCustom3DGrid::on_set_edit_text_, &TStringGrid::OnSetEditText, std::move(event));
}

void TQVNCustom3DGrid::SetOnTopLeftChanged(TNotifyEvent event) {
  Spread(&TQVNCustom3DGrid::on_top_left_changed_, &TStringGrid::OnTopLeftChanged, std::move(event));
}

int TQVNStringGrid3d::AddGrid() {
  auto* page = Create<TTabSheet>(this);
  page->SetPageControl(this);
  page->HelpContext = HelpContext;
  auto* grid = Create<TStringGrid>(this);
  grid->SetParent(page);
  ConfigureGrid(grid);
  grids_.push_back(grid);
  return PageCount() - 1;
}

void TQVNStringGrid3d::DeleteGrid(int index) {
  TStringGrid* grid = GetGrid(index);
  TWinControl* page = grid->Parent();
  grids_.erase(grids_.begin() + index);
  grid->Free();
  if (page) page->Free();
}

}  // namespace vorax_gui
