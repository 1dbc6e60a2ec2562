#include "plugin/platform/grids.h"

#include <algorithm>

#include "plugin/platform/forms.h"

namespace vorax_gui {

namespace {
template <class T>
void MoveElement(std::vector<T>& items, int from_index, int to_index) {
  if (from_index == to_index) return;
  T moved = std::move(items[static_cast<size_t>(from_index)]);
  items.erase(items.begin() + from_index);
  items.insert(items.begin() + to_index, std::move(moved));
}

bool IsPrintable(char key) { return static_cast<unsigned char>(key) >= 32 && key != 127; }
}  // namespace

// ------------------------------------------------------------- TInplaceEdit

TInplaceEdit::TInplaceEdit(TCustomGrid* grid) : TCustomEdit(grid), grid_(grid) {
  TabStop = false;
  SetVisible(false);
  SetParent(grid);
}

void TInplaceEdit::UpdateContents() {
  updating_ = true;
  SetText(grid_->GetEditText(grid_->Col(), grid_->Row()));
  updating_ = false;
  Modified = false;
}

void TInplaceEdit::Change() {
  TCustomEdit::Change();
  if (!updating_) grid_->SetEditText(grid_->Col(), grid_->Row(), Text());
}

bool TInplaceEdit::PassesToGrid(Word key, TShiftState shift) const {
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: return true;
    case VK_TAB: return (grid_->Options() & goTabs) != 0;
    case VK_LEFT: return SelLength() == 0 && SelStart() == 0;
    case VK_RIGHT: return SelLength() == 0 && SelStart() >= static_cast<int>(Text().size());
    case VK_HOME:
    case VK_END: return (shift & ssCtrl) != 0;
    default: return false;
  }
}

void TInplaceEdit::KeyDown(Word& key, TShiftState shift) {
  TCustomEdit::KeyDown(key, shift);
  if (key == 0 || !PassesToGrid(key, shift)) return;
  grid_->KeyDown(key, shift);
  if (key != 0) grid_->DefaultKeyDown(key, shift);
  key = 0;
}

bool TInplaceEdit::WantsKey(Word key, TShiftState) const {
  return key == VK_RETURN || (key == VK_TAB && (grid_->Options() & goTabs));
}

void TInplaceEdit::DefaultKeyDown(Word key, TShiftState shift) {
  if (key == VK_RETURN) {
    if (grid_->Options() & goAlwaysShowEditor) {
      SelectAll();
    } else {
      grid_->HideEditor();
    }
    return;
  }
  TCustomEdit::DefaultKeyDown(key, shift);
}

// -------------------------------------------------------------- TCustomGrid

TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner), col_widths_(5, 64), row_heights_(5, 24) {
  TabStop = true;
  SetColor(clWindow);
  SetBounds(0, 0, 320, 120);
}

void TCustomGrid::ClampCurrent() {
  col_ = std::clamp(col_, fixed_cols_, col_count_ - 1);
  row_ = std::clamp(row_, fixed_rows_, row_count_ - 1);
  left_col_ = std::clamp(left_col_, fixed_cols_, col_count_ - 1);
  top_row_ = std::clamp(top_row_, fixed_rows_, row_count_ - 1);
}

void TCustomGrid::SetColCount(int count) {
  count = std::max(1, count);
  if (count == col_count_) return;
  const int old = col_count_;
  col_count_ = count;
  col_widths_.resize(static_cast<size_t>(count), default_col_width_);
  if (fixed_cols_ >= count) fixed_cols_ = count - 1;
  ClampCurrent();
  SizeChanged(old, row_count_);
  if (editor_mode_) editor_->UpdateContents();
  Invalidate();
}

void TCustomGrid::SetRowCount(int count) {
  count = std::max(1, count);
  if (count == row_count_) return;
  const int old = row_count_;
  row_count_ = count;
  row_heights_.resize(static_cast<size_t>(count), default_row_height_);
  if (fixed_rows_ >= count) fixed_rows_ = count - 1;
  ClampCurrent();
  SizeChanged(col_count_, old);
  if (editor_mode_) editor_->UpdateContents();
  Invalidate();
}

void TCustomGrid::SetFixedCols(int count) {
  if (count < 0 || count >= col_count_) {
    throw EInvalidGridOperation("Fixed column count must be less than column count");
  }
  fixed_cols_ = count;
  ClampCurrent();
  Invalidate();
}

void TCustomGrid::SetFixedRows(int count) {
  if (count < 0 || count >= row_count_) {
    throw EInvalidGridOperation("Fixed row count must be less than row count");
  }
  fixed_rows_ = count;
  ClampCurrent();
  Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int width) {
  default_col_width_ = width;
  std::fill(col_widths_.begin(), col_widths_.end(), width);
  Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int height) {
  default_row_height_ = height;
  std::fill(row_heights_.begin(), row_heights_.end(), height);
  Invalidate();
}

int TCustomGrid::ColWidths(int col) const {
  return col >= 0 && col < col_count_ ? col_widths_[static_cast<size_t>(col)] : default_col_width_;
}

int TCustomGrid::RowHeights(int row) const {
  return row >= 0 && row < row_count_ ? row_heights_[static_cast<size_t>(row)] : default_row_height_;
}

void TCustomGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= col_count_) return;
  col_widths_[static_cast<size_t>(col)] = width;
  Invalidate();
}

void TCustomGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= row_count_) return;
  row_heights_[static_cast<size_t>(row)] = height;
  Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions options) {
  options_ = options;
  if (!CanEditModify() && editor_mode_) HideEditor();
  Invalidate();
}

bool TCustomGrid::FocusCell(int col, int row) {
  if (col == col_ && row == row_) return true;
  if (col < fixed_cols_ || col >= col_count_ || row < fixed_rows_ || row >= row_count_) {
    throw EInvalidGridOperation("Grid index out of range");
  }
  if (!SelectCell(col, row)) return false;
  const bool editor_focused = editor_mode_ && editor_->Focused();
  if (editor_mode_) HideEditor();
  col_ = col;
  row_ = row;
  ScrollToCurrent();
  if ((options_ & goAlwaysShowEditor) && (Focused() || editor_focused)) ShowEditor();
  Invalidate();
  return true;
}

void TCustomGrid::MoveCurrent(int col, int row) {
  col = std::clamp(col, fixed_cols_, col_count_ - 1);
  row = std::clamp(row, fixed_rows_, row_count_ - 1);
  FocusCell(col, row);
}

bool TCustomGrid::SelectCell(int col, int row) {
  bool can_select = true;
  if (OnSelectCell) OnSelectCell(this, col, row, can_select);
  return can_select;
}

void TCustomGrid::SetTopRow(int row) {
  row = std::clamp(row, fixed_rows_, row_count_ - 1);
  if (row == top_row_) return;
  top_row_ = row;
  TopLeftChanged();
  Invalidate();
}

void TCustomGrid::SetLeftCol(int col) {
  col = std::clamp(col, fixed_cols_, col_count_ - 1);
  if (col == left_col_) return;
  left_col_ = col;
  TopLeftChanged();
  Invalidate();
}

void TCustomGrid::TopLeftChanged() { Fire(OnTopLeftChanged, this); }

int TCustomGrid::VisibleRowCount() const {
  int room = ClientHeight();
  for (int r = 0; r < fixed_rows_; ++r) room -= RowHeights(r) + GridLineWidth;
  int count = 0;
  for (int r = top_row_; r < row_count_; ++r) {
    room -= RowHeights(r) + GridLineWidth;
    if (room < 0) break;
    ++count;
  }
  return count;
}

int TCustomGrid::VisibleColCount() const {
  int room = ClientWidth();
  for (int c = 0; c < fixed_cols_; ++c) room -= ColWidths(c) + GridLineWidth;
  int count = 0;
  for (int c = left_col_; c < col_count_; ++c) {
    room -= ColWidths(c) + GridLineWidth;
    if (room < 0) break;
    ++count;
  }
  return count;
}

void TCustomGrid::ScrollToCurrent() {
  const int rows = std::max(1, VisibleRowCount());
  if (row_ < top_row_) {
    SetTopRow(row_);
  } else if (row_ >= top_row_ + rows) {
    SetTopRow(row_ - rows + 1);
  }
  const int cols = std::max(1, VisibleColCount());
  if (col_ < left_col_) {
    SetLeftCol(col_);
  } else if (col_ >= left_col_ + cols) {
    SetLeftCol(col_ - cols + 1);
  }
}

int TCustomGrid::ColLeft(int col) const {
  if (col < 0 || col >= col_count_ || (col >= fixed_cols_ && col < left_col_)) return -1;
  int x = 0;
  for (int c = 0; c < std::min(col, fixed_cols_); ++c) x += ColWidths(c) + GridLineWidth;
  for (int c = left_col_; c < col; ++c) x += ColWidths(c) + GridLineWidth;
  return x;
}

int TCustomGrid::RowTop(int row) const {
  if (row < 0 || row >= row_count_ || (row >= fixed_rows_ && row < top_row_)) return -1;
  int y = 0;
  for (int r = 0; r < std::min(row, fixed_rows_); ++r) y += RowHeights(r) + GridLineWidth;
  for (int r = top_row_; r < row; ++r) y += RowHeights(r) + GridLineWidth;
  return y;
}

TRect TCustomGrid::CellRect(int col, int row) const {
  const int x = ColLeft(col);
  const int y = RowTop(row);
  if (x < 0 || y < 0) return {};
  return Bounds(x, y, ColWidths(col), RowHeights(row));
}

TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
  TGridCoord found{-1, -1};
  for (int c = 0; c < col_count_ && found.X < 0; ++c) {
    const int left = ColLeft(c);
    if (left >= 0 && x >= left && x < left + ColWidths(c)) found.X = c;
  }
  for (int r = 0; r < row_count_ && found.Y < 0; ++r) {
    const int top = RowTop(r);
    if (top >= 0 && y >= top && y < top + RowHeights(r)) found.Y = r;
  }
  if (found.X < 0 || found.Y < 0) return {-1, -1};
  return found;
}

bool TCustomGrid::CanEditShow() const {
  return CanEditModify() && !(options_ & goRowSelect) && col_ >= fixed_cols_ && row_ >= fixed_rows_;
}

void TCustomGrid::SetEditorMode(bool on) {
  if (on) {
    ShowEditor();
  } else {
    HideEditor();
  }
}

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

void TCustomGrid::ShowEditor() {
  if (!CanEditShow()) return;
  if (editor_mode_) {
    TCustomForm* form = ParentForm();
    if (form && form->ActiveControl() == this) form->FocusControl(editor_);
    return;
  }
  if (!editor_) editor_ = CreateEditor();
  editor_mode_ = true;
  const TRect rect = CellRect(col_, row_);
  editor_->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  editor_->UpdateContents();
  editor_->SetVisible(true);
  editor_->SelectAll();
  TCustomForm* form = ParentForm();
  if (form && form->ActiveControl() == this) form->FocusControl(editor_);
}

void TCustomGrid::HideEditor() {
  if (!editor_mode_) return;
  if (editor_->Focused()) {
    if (TCustomForm* form = ParentForm()) form->FocusControl(this);
  }
  editor_mode_ = false;
  editor_->SetVisible(false);
}

void TCustomGrid::DoExit() {
  TCustomControl::DoExit();
  if (!(options_ & goAlwaysShowEditor) && editor_mode_) {
    // Focus is already on its way out: only put the editor away.
    editor_mode_ = false;
    editor_->SetVisible(false);
  }
}

void TCustomGrid::MoveColumn(int from_index, int to_index) {
  if (from_index < 0 || from_index >= col_count_ || to_index < 0 || to_index >= col_count_) {
    throw EInvalidGridOperation("Grid index out of range");
  }
  if (from_index == to_index) return;
  ColumnMoved(from_index, to_index);
  Invalidate();
}

void TCustomGrid::MoveRow(int from_index, int to_index) {
  if (from_index < 0 || from_index >= row_count_ || to_index < 0 || to_index >= row_count_) {
    throw EInvalidGridOperation("Grid index out of range");
  }
  if (from_index == to_index) return;
  RowMoved(from_index, to_index);
  Invalidate();
}

void TCustomGrid::ColumnMoved(int from_index, int to_index) {
  MoveElement(col_widths_, from_index, to_index);
  if (OnColumnMoved) OnColumnMoved(this, from_index, to_index);
}

void TCustomGrid::RowMoved(int from_index, int to_index) {
  MoveElement(row_heights_, from_index, to_index);
  if (OnRowMoved) OnRowMoved(this, from_index, to_index);
}

void TCustomGrid::DeleteColumn(int col) {
  MoveColumn(col, col_count_ - 1);
  SetColCount(col_count_ - 1);
}

void TCustomGrid::DeleteRow(int row) {
  MoveRow(row, row_count_ - 1);
  SetRowCount(row_count_ - 1);
}

std::string TCustomGrid::GetEditText(int col, int row) {
  std::string value;
  if (OnGetEditText) OnGetEditText(this, col, row, value);
  return value;
}

std::string TCustomGrid::GetEditMask(int col, int row) {
  std::string mask;
  if (OnGetEditMask) OnGetEditMask(this, col, row, mask);
  return mask;
}

void TCustomGrid::SetEditText(int col, int row, const std::string& value) {
  if (OnSetEditText) OnSetEditText(this, col, row, value);
}

void TCustomGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

void TCustomGrid::PaintCell(int col, int row) {
  const TRect rect = CellRect(col, row);
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  TGridDrawState state = 0;
  const bool focused = Focused() || (editor_mode_ && editor_->Focused());
  if (col < fixed_cols_ || row < fixed_rows_) {
    state |= gdFixed;
  } else if ((col == col_ || (options_ & goRowSelect)) && row == row_) {
    state |= gdSelected;
    if (focused && col == col_) state |= gdFocused;
  }
  TCanvas& canvas = Canvas();
  canvas.Font = Font();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  if (state & gdFixed) {
    canvas.Brush.Color = FixedColor;
  } else if ((state & gdSelected) && !((state & gdFocused) && !(options_ & goDrawFocusSelected))) {
    canvas.Brush.Color = clHighlight;
    canvas.Font.Color = clHighlightText;
  } else {
    canvas.Brush.Color = Color();
  }
  DrawCell(col, row, rect, state);
}

void TCustomGrid::Paint() {
  std::vector<int> rows, cols;
  for (int r = 0; r < fixed_rows_; ++r) rows.push_back(r);
  for (int r = top_row_, n = 0; r < row_count_ && n < std::max(1, VisibleRowCount()); ++r, ++n) rows.push_back(r);
  for (int c = 0; c < fixed_cols_; ++c) cols.push_back(c);
  for (int c = left_col_, n = 0; c < col_count_ && n < std::max(1, VisibleColCount()); ++c, ++n) cols.push_back(c);
  for (int r : rows) {
    for (int c : cols) PaintCell(c, r);
  }
}

bool TCustomGrid::WantsKey(Word key, TShiftState) const {
  return (key == VK_TAB && (options_ & goTabs)) || (key == VK_RETURN && CanEditModify());
}

void TCustomGrid::DefaultKeyDown(Word key, TShiftState shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  switch (key) {
    case VK_UP: MoveCurrent(col_, row_ - 1); return;
    case VK_DOWN: MoveCurrent(col_, row_ + 1); return;
    case VK_LEFT: MoveCurrent(col_ - 1, row_); return;
    case VK_RIGHT: MoveCurrent(col_ + 1, row_); return;
    case VK_HOME: MoveCurrent(ctrl ? col_ : fixed_cols_, ctrl ? fixed_rows_ : row_); return;
    case VK_END: MoveCurrent(ctrl ? col_ : col_count_ - 1, ctrl ? row_count_ - 1 : row_); return;
    case VK_PRIOR: MoveCurrent(col_, row_ - std::max(1, VisibleRowCount())); return;
    case VK_NEXT: MoveCurrent(col_, row_ + std::max(1, VisibleRowCount())); return;
    case VK_TAB:
      if (options_ & goTabs) {
        if (shift & ssShift) {
          if (col_ > fixed_cols_) {
            MoveCurrent(col_ - 1, row_);
          } else if (row_ > fixed_rows_) {
            MoveCurrent(col_count_ - 1, row_ - 1);
          }
        } else if (col_ < col_count_ - 1) {
          MoveCurrent(col_ + 1, row_);
        } else if (row_ < row_count_ - 1) {
          MoveCurrent(fixed_cols_, row_ + 1);
        }
        return;
      }
      break;
    case VK_RETURN:
      if (CanEditModify()) {
        if (editor_mode_ && !(options_ & goAlwaysShowEditor)) {
          HideEditor();
        } else {
          ShowEditor();
        }
        return;
      }
      break;
    default: break;
  }
  TCustomControl::DefaultKeyDown(key, shift);
}

void TCustomGrid::DefaultKeyPress(char key) {
  if (!IsPrintable(key) || !CanEditShow()) return;
  ShowEditor();
  if (!editor_mode_) return;
  editor_->KeyPress(key);
  if (key != 0) editor_->DefaultKeyPress(key);
}

// -------------------------------------------------------------- TStringGrid

TStringGrid::TStringGrid(TComponent* owner) : TCustomGrid(owner) {
  cells_.assign(static_cast<size_t>(RowCount()), std::vector<Cell>(static_cast<size_t>(ColCount())));
}

std::string TStringGrid::Cells(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return "";
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].text;
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].text = text;
  if (EditorMode() && col == Col() && row == Row()) InplaceEditor()->UpdateContents();
  Invalidate();
}

TObject* TStringGrid::Objects(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return nullptr;
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].object;
}

void TStringGrid::SetObjects(int col, int row, TObject* object) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].object = object;
}

std::vector<std::string> TStringGrid::Rows(int row) const {
  std::vector<std::string> texts;
  if (row < 0 || row >= RowCount()) return texts;
  for (const Cell& cell : cells_[static_cast<size_t>(row)]) texts.push_back(cell.text);
  return texts;
}

std::vector<std::string> TStringGrid::Cols(int col) const {
  std::vector<std::string> texts;
  if (col < 0 || col >= ColCount()) return texts;
  for (const auto& row : cells_) texts.push_back(row[static_cast<size_t>(col)].text);
  return texts;
}

std::string TStringGrid::GetEditText(int col, int row) {
  std::string value = Cells(col, row);
  if (OnGetEditText) OnGetEditText(this, col, row, value);
  return value;
}

void TStringGrid::SetEditText(int col, int row, const std::string& value) {
  if (col >= 0 && col < ColCount() && row >= 0 && row < RowCount()) {
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].text = value;
    Invalidate();
  }
  TCustomGrid::SetEditText(col, row, value);
}

void TStringGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  if (DefaultDrawing) Canvas().TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(col, row));
  TCustomGrid::DrawCell(col, row, rect, state);
}

void TStringGrid::ColumnMoved(int from_index, int to_index) {
  for (auto& row : cells_) MoveElement(row, from_index, to_index);
  TCustomGrid::ColumnMoved(from_index, to_index);
}

void TStringGrid::RowMoved(int from_index, int to_index) {
  MoveElement(cells_, from_index, to_index);
  TCustomGrid::RowMoved(from_index, to_index);
}

void TStringGrid::SizeChanged(int old_col_count, int old_row_count) {
  cells_.resize(static_cast<size_t>(RowCount()));
  for (auto& row : cells_) row.resize(static_cast<size_t>(ColCount()));
  TCustomGrid::SizeChanged(old_col_count, old_row_count);
}

}  // namespace vorax_gui
