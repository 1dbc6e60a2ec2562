// String grids with their in-place editor. Counts are at least 1, fixed
// counts stay below them; cells outside the grid read "" and are never
// written.
#ifndef VORAX_PLUGIN_PLATFORM_GRIDS_H
#define VORAX_PLUGIN_PLATFORM_GRIDS_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/controls.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

class EInvalidGridOperation : public Exception {
 public:
  using Exception::Exception;
};

using TGridOptions = int;
inline constexpr TGridOptions goFixedVertLine = 1;
inline constexpr TGridOptions goFixedHorzLine = 2;
inline constexpr TGridOptions goVertLine = 4;
inline constexpr TGridOptions goHorzLine = 8;
inline constexpr TGridOptions goRangeSelect = 16;
inline constexpr TGridOptions goDrawFocusSelected = 32;
inline constexpr TGridOptions goRowSizing = 64;
inline constexpr TGridOptions goColSizing = 128;
inline constexpr TGridOptions goRowMoving = 256;
inline constexpr TGridOptions goColMoving = 512;
inline constexpr TGridOptions goEditing = 1024;
inline constexpr TGridOptions goTabs = 2048;
inline constexpr TGridOptions goRowSelect = 4096;
inline constexpr TGridOptions goAlwaysShowEditor = 8192;
inline constexpr TGridOptions goThumbTracking = 16384;
// What a newly created grid has.
inline constexpr TGridOptions kDefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

using TGridDrawState = int;
inline constexpr TGridDrawState gdSelected = 1;
inline constexpr TGridDrawState gdFocused = 2;
inline constexpr TGridDrawState gdFixed = 4;

struct TGridCoord {
  int X = 0, Y = 0;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

using TSelectCellEvent = std::function<void(TObject* sender, int col, int row, bool& can_select)>;
using TDrawCellEvent =
    std::function<void(TObject* sender, int col, int row, TRect rect, TGridDrawState state)>;
using TGetEditEvent = std::function<void(TObject* sender, int col, int row, std::string& value)>;
using TSetEditEvent = std::function<void(TObject* sender, int col, int row, const std::string& value)>;
using TMovedEvent = std::function<void(TObject* sender, int from_index, int to_index)>;

class TCustomGrid;

// The editor a grid shows over its current cell. Every change the user
// makes goes to the grid's SetEditText at once.
class TInplaceEdit : public TCustomEdit {
 public:
  explicit TInplaceEdit(TCustomGrid* grid);
  std::string_view ClassName() const override { return "TInplaceEdit"; }
  TCustomGrid* Grid() const { return grid_; }

  // Takes the current cell's edit text (no OnSetEditText for that).
  virtual void UpdateContents();
  void Change() override;
  void KeyDown(Word& key, TShiftState shift) override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  bool WantsKey(Word key, TShiftState shift) const override;

 protected:
  // Keys the grid moves on rather than the editor.
  virtual bool PassesToGrid(Word key, TShiftState shift) const;
  bool updating_ = false;

 private:
  TCustomGrid* grid_;
};

class TCustomGrid : public TCustomControl {
 public:
  explicit TCustomGrid(TComponent* owner);
  std::string_view ClassName() const override { return "TCustomGrid"; }

  int ColCount() const { return col_count_; }
  int RowCount() const { return row_count_; }
  // Below 1 becomes 1; fixed counts that would reach the count drop to count - 1.
  void SetColCount(int count);
  void SetRowCount(int count);
  int FixedCols() const { return fixed_cols_; }
  int FixedRows() const { return fixed_rows_; }
  // EInvalidGridOperation when the value is negative or reaches the count.
  void SetFixedCols(int count);
  void SetFixedRows(int count);

  int DefaultColWidth() const { return default_col_width_; }
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  int ColWidths(int col) const;
  int RowHeights(int row) const;
  void SetColWidths(int col, int width);
  void SetRowHeights(int row, int height);
  int GridLineWidth = 1;

  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);
  TColor FixedColor = clBtnFace;
  bool DefaultDrawing = true;

  // The current cell. Moving it asks OnSelectCell, which may refuse.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void SetCol(int col) { FocusCell(col, row_); }
  void SetRow(int row) { FocusCell(col_, row); }
  // Returns whether the current cell is (col, row) afterwards; EInvalidGridOperation
  // for a cell outside the non-fixed part.
  bool FocusCell(int col, int row);

  // First non-fixed row and column shown.
  int TopRow() const { return top_row_; }
  int LeftCol() const { return left_col_; }
  void SetTopRow(int row);
  void SetLeftCol(int col);
  int VisibleRowCount() const;
  int VisibleColCount() const;

  // The cell's rectangle in client coordinates (empty when scrolled out).
  TRect CellRect(int col, int row) const;
  // The cell under a client point; -1, -1 outside the cells.
  TGridCoord MouseCoord(int x, int y) const;

  bool EditorMode() const { return editor_mode_; }
  void SetEditorMode(bool on);
  // Null until the editor is first shown.
  TInplaceEdit* InplaceEditor() const { return editor_; }
  void ShowEditor();
  void HideEditor();

  void MoveColumn(int from_index, int to_index);
  void MoveRow(int from_index, int to_index);
  virtual void DeleteColumn(int col);
  virtual void DeleteRow(int row);

  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
  TGetEditEvent OnGetEditText;
  TGetEditEvent OnGetEditMask;
  TSetEditEvent OnSetEditText;
  TMovedEvent OnColumnMoved;
  TMovedEvent OnRowMoved;
  TNotifyEvent OnTopLeftChanged;

  // Paints every cell shown; PaintCell one cell (its DrawCell).
  void Paint() override;
  void PaintCell(int col, int row);

  // Overridable pieces of the grid's behaviour.
  virtual bool SelectCell(int col, int row);
  virtual void DrawCell(int col, int row, const TRect& rect, TGridDrawState state);
  virtual std::string GetEditText(int col, int row);
  virtual std::string GetEditMask(int col, int row);
  virtual void SetEditText(int col, int row, const std::string& value);
  virtual bool CanEditShow() const;
  virtual bool CanEditModify() const { return (options_ & goEditing) != 0; }
  virtual void TopLeftChanged();
  virtual void ColumnMoved(int from_index, int to_index);
  virtual void RowMoved(int from_index, int to_index);
  // After the counts changed (from the old counts).
  virtual void SizeChanged(int old_col_count, int old_row_count) { (void)old_col_count, (void)old_row_count; }

  void DoExit() override;
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(char key) override;

 protected:
  virtual TInplaceEdit* CreateEditor();
  // Moves the current cell as a key would (row, column steps), asking OnSelectCell.
  void MoveCurrent(int col, int row);
  void ScrollToCurrent();

 private:
  void ClampCurrent();
  // Client position of a column's left edge (a row's top), -1 when scrolled out.
  int ColLeft(int col) const;
  int RowTop(int row) const;
  int col_count_ = 5, row_count_ = 5;
  int fixed_cols_ = 1, fixed_rows_ = 1;
  int default_col_width_ = 64, default_row_height_ = 24;
  std::vector<int> col_widths_, row_heights_;
  TGridOptions options_ = kDefaultGridOptions;
  int col_ = 1, row_ = 1;
  int top_row_ = 1, left_col_ = 1;
  bool editor_mode_ = false;
  TInplaceEdit* editor_ = nullptr;
};

class TStringGrid : public TCustomGrid {
 public:
  explicit TStringGrid(TComponent* owner);
  std::string_view ClassName() const override { return "TStringGrid"; }

  std::string Cells(int col, int row) const;
  // Outside the grid nothing is written.
  void SetCells(int col, int row, const std::string& text);
  TObject* Objects(int col, int row) const;
  void SetObjects(int col, int row, TObject* object);
  std::vector<std::string> Rows(int row) const;
  std::vector<std::string> Cols(int col) const;

  std::string GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const std::string& value) override;
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  void ColumnMoved(int from_index, int to_index) override;
  void RowMoved(int from_index, int to_index) override;
  void SizeChanged(int old_col_count, int old_row_count) override;

 private:
  struct Cell {
    std::string text;
    TObject* object = nullptr;
  };
  // cells_[row][col]
  std::vector<std::vector<Cell>> cells_;
};

}  // namespace vorax_gui

#endif
