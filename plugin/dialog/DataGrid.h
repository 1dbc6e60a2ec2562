// A string grid whose columns are objects: each column carries its title,
// colour, font and alignment, a pick list with a drop-down editor or an
// ellipsis button, an edit mask, a maximum length, a read-only switch, a
// popup menu and a value format. Rows can be appended, inserted and deleted
// from the keyboard, a minimum row count kept, and a picture tiled behind
// the cells.
#ifndef VORAX_PLUGIN_DIALOG_DATAGRID_H
#define VORAX_PLUGIN_DIALOG_DATAGRID_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/graphics.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

class TColumn;
class TDataGrid;
class TDataGridColumns;

enum class TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };
enum class TColumnFormat { cfString, cfNumber, cfDate };

using TDataGridOptions = int;
inline constexpr TDataGridOptions dgoAppendRow = 1;
inline constexpr TDataGridOptions dgoInsertRow = 2;
inline constexpr TDataGridOptions dgoDeleteRow = 4;

// Which of a column's values were set explicitly (the others follow the grid).
using TColumnValues = int;
inline constexpr TColumnValues cvColor = 1;
inline constexpr TColumnValues cvFont = 2;
inline constexpr TColumnValues cvAlignment = 4;
inline constexpr TColumnValues cvReadOnly = 8;
inline constexpr TColumnValues cvTitleCaption = 16;
inline constexpr TColumnValues cvTitleAlignment = 32;
inline constexpr TColumnValues cvTitleFont = 64;

class TColumnTitle {
 public:
  explicit TColumnTitle(TColumn* column) : column_(column) {}
  TColumnTitle(const TColumnTitle&) = delete;
  TColumnTitle& operator=(const TColumnTitle&) = delete;
  virtual ~TColumnTitle() = default;
  void Assign(const TColumnTitle& source);

  TColumn* Column() const { return column_; }
  // Empty unless assigned.
  std::string Caption() const;
  virtual void SetCaption(const std::string& value);
  // Left unless assigned.
  TAlignment Alignment() const;
  void SetAlignment(TAlignment value);
  // The grid's font unless assigned.
  TFont Font() const;
  void SetFont(const TFont& value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  virtual void RestoreDefaults();

 private:
  void Changed();
  TColumn* column_;
  std::string caption_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TFont font_;
  bool word_wrap_ = false;
};

class TColumn {
 public:
  explicit TColumn(TDataGridColumns* collection);
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;
  virtual ~TColumn() = default;
  void Assign(const TColumn& source);

  TDataGridColumns* Collection() const { return collection_; }
  TDataGrid* Grid() const;
  int Index() const;
  // Moves the column object within its collection.
  void SetIndex(int index);

  const std::string& EditMask() const { return edit_mask_; }
  void SetEditMask(const std::string& value);
  // 0: no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value);
  bool LimitToList() const { return limit_to_list_; }
  void SetLimitToList(bool value);
  TAlignment Alignment() const;
  virtual void SetAlignment(TAlignment value);
  TColumnButtonStyle ButtonStyle() const { return button_style_; }
  void SetButtonStyle(TColumnButtonStyle value);
  TColumnFormat Format() const { return format_; }
  // A new format clears the display mask.
  void SetFormat(TColumnFormat value);
  TColor Color() const;
  void SetColor(TColor value);
  int DropDownRows() const { return drop_down_rows_; }
  void SetDropDownRows(int value);
  TFont Font() const;
  void SetFont(const TFont& value);
  // Made on first use.
  TStringList& PickList();
  bool HasPickList() const { return pick_list_ && !pick_list_->Empty(); }
  void SetPickList(const TStringList& value);
  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* value);
  // Unless assigned: exactly when the grid does not allow editing.
  bool ReadOnly() const;
  virtual void SetReadOnly(bool value);
  TColumnTitle* Title() const { return title_.get(); }
  const std::string& DisplayMask() const { return display_mask_; }
  virtual void SetDisplayMask(const std::string& value);
  // The column's index when it was made.
  int InternalCol() const { return internal_col_; }

  TColumnValues AssignedValues() const { return assigned_; }
  // Values follow the grid again; the title too; no pick list; cbsAuto.
  virtual void RestoreDefaults();

  // What the unassigned values are.
  TColor DefaultColor() const;
  TFont DefaultFont() const;
  bool DefaultReadOnly() const;

 protected:
  virtual std::unique_ptr<TColumnTitle> CreateTitle();

 private:
  friend class TColumnTitle;
  friend class TDataGridColumns;
  friend class TDataGrid;
  void Changed();

  TDataGridColumns* collection_;
  std::string edit_mask_;
  int max_length_ = 0;
  bool limit_to_list_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TColumnButtonStyle button_style_ = TColumnButtonStyle::cbsAuto;
  TColumnFormat format_ = TColumnFormat::cfString;
  TColor color_ = clWindow;
  int drop_down_rows_ = 7;
  TFont font_;
  std::unique_ptr<TStringList> pick_list_;
  TPopupMenu* popup_menu_ = nullptr;
  bool read_only_ = false;
  std::unique_ptr<TColumnTitle> title_;
  std::string display_mask_;
  int internal_col_ = 0;
  TColumnValues assigned_ = 0;
};

// The columns of a grid, one per grid column.
class TDataGridColumns {
 public:
  explicit TDataGridColumns(TDataGrid* grid) : grid_(grid) {}
  TDataGridColumns(const TDataGridColumns&) = delete;
  TDataGridColumns& operator=(const TDataGridColumns&) = delete;
  virtual ~TDataGridColumns();

  TDataGrid* Grid() const { return grid_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0..Count-1.
  TColumn* Items(int index) const;
  TColumn* operator[](int index) const { return Items(index); }
  // A new column at the end; the grid gets a column more.
  TColumn* Add();
  // Frees a column; the grid gets a column less.
  void Delete(int index);
  void Clear();
  // Copies of the source's columns; the grid's column count follows once.
  void Assign(const TDataGridColumns& source);
  void Move(int from_index, int to_index);
  int IndexOf(const TColumn* column) const;

 private:
  friend class TColumn;
  void Update(TColumn* column);
  TDataGrid* grid_;
  std::vector<std::unique_ptr<TColumn>> items_;
  bool updating_ = false;
};

enum class TEditStyle { esSimple, esEllipsis, esPickList };

// The drop-down pick list of the cell editor.
class TPopupListbox : public TListBox {
 public:
  explicit TPopupListbox(TComponent* owner);
  std::string_view ClassName() const override { return "TPopupListbox"; }

  // Characters typed within 2 s of each other form a prefix (at most 32)
  // that selects the first entry beginning with it; Backspace and Esc clear it.
  void KeyPress(char& key) override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  const std::string& SearchText() const { return search_text_; }
  // The entry under a client point, -1 for none.
  int ItemAtPos(int x, int y) const;
  // Whole entries only.
  bool IntegralHeight = true;

 private:
  std::string search_text_;
  int64_t search_tick_ = 0;
};

class TDataGridInplaceEdit : public TInplaceEdit {
 public:
  explicit TDataGridInplaceEdit(TDataGrid* grid);
  std::string_view ClassName() const override { return "TDataGridInplaceEdit"; }
  TDataGrid* DataGrid() const;

  TEditStyle EditStyle() const { return edit_style_; }
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int value);
  // The cell's text when the editor took it.
  const std::string& OldText() const { return old_text_; }
  bool ListVisible() const { return list_visible_; }
  bool Tracking() const { return tracking_; }
  bool Pressed() const { return pressed_; }
  // Made on first use, hidden.
  TPopupListbox* PickList();

  // The button at the right edge (empty without one) and the text area.
  TRect ButtonRect() const;
  TRect EditRect() const;
  bool OverButton(int x, int y) const;

  // Takes the current cell and its column's editor style.
  void UpdateContents() override;
  void DropDown();
  void CloseUp(bool accept);
  // Normalises a modified cell text by its column's format.
  void ValidateCell();
  // Another control asks the list to close.
  void CancelMode() { CloseUp(false); }

  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void DoExit() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void DblClick() override;

  // Draws the button.
  void Paint();
  TCanvas& Canvas() { return canvas_; }

 private:
  void TrackButton(int x, int y);
  void StopTracking();
  // A point of the editor's client area on the list, or false when it lies outside.
  bool ToList(int x, int y, int& list_x, int& list_y) const;
  void SetTextQuietly(const std::string& text);

  TEditStyle edit_style_ = TEditStyle::esSimple;
  int button_width_;  // a vertical scroll bar's
  std::string old_text_;
  bool list_visible_ = false;
  bool tracking_ = false;
  bool pressed_ = false;
  TPopupListbox* pick_list_ = nullptr;
  TCanvas canvas_;
};

class TDataGrid : public TStringGrid {
 public:
  explicit TDataGrid(TComponent* owner);
  ~TDataGrid() override;
  std::string_view ClassName() const override { return "TDataGrid"; }

  TDataGridColumns& Columns() { return *columns_; }
  const TDataGridColumns& Columns() const { return *columns_; }
  void SetColumns(const TDataGridColumns& value) { columns_->Assign(value); }
  // The column object of a grid column, or null.
  TColumn* ColumnOf(int col) const;

  TDataGridOptions DataGridOptions() const { return data_grid_options_; }
  void SetDataGridOptions(TDataGridOptions value) { data_grid_options_ = value; }
  int RowCountMin() const { return row_count_min_; }
  // Negative values become 0; the row count rises to a larger minimum.
  void SetRowCountMin(int value);
  const TPicture& BGImage() const { return bg_image_; }
  void SetBGImage(const TPicture& value);
  int SelectedIndex() const { return Col(); }
  void SetSelectedIndex(int value) { SetCol(value); }
  std::string Version() const { return "2.0"; }
  void SetVersion(const std::string&) {}

  TNotifyEvent BeforeInsert;
  TNotifyEvent AfterInsert;
  TNotifyEvent BeforeDelete;
  TNotifyEvent AfterDelete;
  TNotifyEvent OnEditButtonClick;
  TNotifyEvent OnUserChanged;

  // The row action of a key (append on Down or Tab past the end, Ctrl+Insert,
  // Ctrl+Delete) when the options allow it; true when one ran. The insert and
  // delete keys are consumed, the others move on into the new row.
  bool RowKeyAllowed(Word& key, TShiftState shift);
  void AppendRow();
  void InsertRow(int row);
  void DeleteRow(int row) override;
  // Whether the editor takes a printable character (all of them here).
  virtual bool CanEditAcceptKey(char key) const;
  void EditButtonClick() { Fire(OnEditButtonClick, this); }
  void UserChanged() { Fire(OnUserChanged, this); }

  // Columns follow the column count, and the other way round.
  void SyncColumns();
  void SetColCountQuietly(int count);

  std::string GetEditMask(int col, int row) override;
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state) override;
  void Paint() override;
  void ColumnMoved(int from_index, int to_index) override;
  void SizeChanged(int old_col_count, int old_row_count) override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  // Lays the background picture into rect (inverted for a selected cell).
  void TileBackground(const TRect& rect, bool inverted);

 protected:
  virtual std::unique_ptr<TDataGridColumns> CreateColumns();
  TInplaceEdit* CreateEditor() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TColumn;
  void DrawCellText(const TRect& rect, const std::string& text, TAlignment alignment, bool word_wrap,
                    bool over_picture);
  void CopyRow(int from, int to);
  void EmptyRow(int row, int first_col);

  std::unique_ptr<TDataGridColumns> columns_;
  TDataGridOptions data_grid_options_ = 0;
  int row_count_min_ = 0;
  TPicture bg_image_;
  bool syncing_ = false;
};

// The point of a control's client area on the screen.
TPoint ClientToScreen(const TControl* control, TPoint point);

}  // namespace vorax_gui

#endif
