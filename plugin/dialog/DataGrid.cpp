/*
 * Gives a string grid per-column settings and an in-cell editor that can show a drop-down list or
 * an ellipsis button. One TColumn stands for one grid column: a change of the grid's size reaches
 * the collection through SyncColumns, a change of the collection reaches the grid through
 * SetColCountQuietly, and the grid's syncing_ flag stops the two from answering each other.
 * Setters end in Changed, which repaints the grid. The editor reads its column in UpdateContents,
 * passes edits to the grid's cell, and has ValidateCell check or restore that cell before the user
 * leaves it.
 */
#include "plugin/dialog/DataGrid.h"

#include <algorithm>
#include <utility>

#include "plugin/dialog/FormatMasks.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dates.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

namespace {

// In pixels. DropDown sizes the list from it: 8 rows give 8 * 11 + 4 = 92.
constexpr int kPickListItemHeight = 11;
// A key typed 1999 ms after the previous one extends the search text; one typed 2000 ms after it
// starts a new one.
constexpr int64_t kSearchPause = 2000;  // milliseconds
constexpr size_t kSearchLength = 32;

// Stores value; true when it changed.
template <class T>
bool Store(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

// The same for a value that follows the grid until it is assigned.
template <class T>
bool StoreAssigned(T& field, const T& value, TColumnValues& assigned, TColumnValues flag) {
  // While the flag is clear the stored value is not in effect, so assigning an equal value still
  // counts as a change: it pins the value, which from then on no longer follows the grid.
  if ((assigned & flag) && field == value) return false;
  field = value;
  assigned |= flag;
  return true;
}

// The cast keeps characters above 127 printable where char is signed; they would otherwise compare
// as negative and be refused.
bool IsPrintable(char key) { return static_cast<unsigned char>(key) >= 32 && key != 127; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int AlignmentFlag(TAlignment alignment) {
  return alignment == TAlignment::taRightJustify ? DT_RIGHT : alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// Adds the offset of the control and of each parent up to the root. A control at Left 10 in a form
// at Left 100 maps x = 5 to 115; a null control returns the point unchanged.
TPoint ClientToScreen(const TControl* control, TPoint point) {
  for (const TControl* c = control; c; c = c->Parent()) {
    point.X += c->Left();
    point.Y += c->Top();
  }
  return point;
}

// ------------------------------------------------------------- TColumnTitle

void TColumnTitle::Changed() { column_->Changed(); }

// An unassigned caption reads as empty, which DrawCell takes as the sign to show the text of the
// title cell itself. An empty caption that was assigned has the same effect there.
std::string TColumnTitle::Caption() const {
  return (column_->assigned_ & cvTitleCaption) ? caption_ : std::string();
}

void TColumnTitle::SetCaption(const std::string& value) {
  if ((column_->assigned_ & cvTitleCaption) && value == caption_) return;
  caption_ = value;
  column_->assigned_ |= cvTitleCaption;
  Changed();
}

TAlignment TColumnTitle::Alignment() const {
  return (column_->assigned_ & cvTitleAlignment) ? alignment_ : TAlignment::taLeftJustify;
}

void TColumnTitle::SetAlignment(TAlignment value) {
  if (StoreAssigned(alignment_, value, column_->assigned_, cvTitleAlignment)) Changed();
}

// An unassigned title font follows the grid's font through DefaultFont, not a font set on the
// column.
TFont TColumnTitle::Font() const {
  return (column_->assigned_ & cvTitleFont) ? font_ : column_->DefaultFont();
}

void TColumnTitle::SetFont(const TFont& value) {
  if (StoreAssigned(font_, value, column_->assigned_, cvTitleFont)) Changed();
}

void TColumnTitle::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  Changed();
}

// Clearing the flags is enough: the stored values stay but are no longer read. Word wrap has no
// flag and keeps its setting.
void TColumnTitle::RestoreDefaults() {
  column_->assigned_ &= ~(cvTitleCaption | cvTitleAlignment | cvTitleFont);
  Changed();
}

void TColumnTitle::Assign(const TColumnTitle& source) {
  const TColumnValues mask = cvTitleCaption | cvTitleAlignment | cvTitleFont;
  // Takes the three title flags from the source and leaves this column's other flags as they are.
  column_->assigned_ = (column_->assigned_ & ~mask) | (source.column_->assigned_ & mask);
  caption_ = source.caption_;
  alignment_ = source.alignment_;
  font_ = source.font_;
  word_wrap_ = source.word_wrap_;
  Changed();
}

// ------------------------------------------------------------------ TColumn

TColumn::TColumn(TDataGridColumns* collection)
    : collection_(collection), internal_col_(collection ? collection->Count() : 0) {
  // The initializer has read the count before this column joins the collection, so internal_col_
  // is the index Add is about to give it: 3 for the fourth column.
  title_ = CreateTitle();
}

std::unique_ptr<TColumnTitle> TColumn::CreateTitle() { return std::make_unique<TColumnTitle>(this); }

TDataGrid* TColumn::Grid() const { return collection_ ? collection_->Grid() : nullptr; }

int TColumn::Index() const { return collection_ ? collection_->IndexOf(this) : -1; }

// Reorders the column objects and repaints; cell contents are not moved here. A bad index makes
// Move throw EListError, while a column without a collection ignores the call.
void TColumn::SetIndex(int index) {
  if (collection_) collection_->Move(Index(), index);
}

void TColumn::Changed() {
  if (collection_) collection_->Update(this);
}

void TColumn::SetEditMask(const std::string& value) {
  if (Store(edit_mask_, value)) Changed();
}

void TColumn::SetMaxLength(int value) {
  // A negative length becomes 0, the value the editor also uses for a cell without a column.
  value = std::max(0, value);
  if (value == max_length_) return;
  max_length_ = value;
  Changed();
}

void TColumn::SetLimitToList(bool value) {
  if (Store(limit_to_list_, value)) Changed();
}

TAlignment TColumn::Alignment() const {
  return (assigned_ & cvAlignment) ? alignment_ : TAlignment::taLeftJustify;
}

void TColumn::SetAlignment(TAlignment value) {
  if (StoreAssigned(alignment_, value, assigned_, cvAlignment)) Changed();
}

void TColumn::SetButtonStyle(TColumnButtonStyle value) {
  if (Store(button_style_, value)) Changed();
}

void TColumn::SetFormat(TColumnFormat value) {
  if (value == format_) return;
  format_ = value;
  // A mask belongs to one format, so it is dropped with it. Callers must set the format first and
  // the display mask after it.
  display_mask_.clear();
  Changed();
}

TColor TColumn::DefaultColor() const {
  const TDataGrid* grid = Grid();
  return grid ? grid->Color() : clWindow;
}

TColor TColumn::Color() const { return (assigned_ & cvColor) ? color_ : DefaultColor(); }

void TColumn::SetColor(TColor value) {
  if (StoreAssigned(color_, value, assigned_, cvColor)) Changed();
}

void TColumn::SetDropDownRows(int value) {
  if (Store(drop_down_rows_, value)) Changed();
}

TFont TColumn::DefaultFont() const {
  const TDataGrid* grid = Grid();
  return grid ? grid->Font() : TFont{};
}

TFont TColumn::Font() const { return (assigned_ & cvFont) ? font_ : DefaultFont(); }

void TColumn::SetFont(const TFont& value) {
  if (StoreAssigned(font_, value, assigned_, cvFont)) Changed();
}

// The list is made on first access. RestoreDefaults, or Assign from a column without a list,
// destroys it, so a reference returned here must not be kept across those calls.
TStringList& TColumn::PickList() {
  if (!pick_list_) pick_list_ = std::make_unique<TStringList>();
  return *pick_list_;
}

void TColumn::SetPickList(const TStringList& value) {
  PickList().Assign(value);
  Changed();
}

void TColumn::SetPopupMenu(TPopupMenu* value) {
  if (value == popup_menu_) return;
  popup_menu_ = value;
  // Asks for the grid to be told when the menu is destroyed; TDataGrid::Notification then clears
  // the pointer held here.
  if (TDataGrid* grid = Grid(); grid && value) value->FreeNotification(grid);
  Changed();
}

// Follows the grid's goEditing option: a grid without it makes its unassigned columns read-only. A
// column without a grid counts as editable.
bool TColumn::DefaultReadOnly() const {
  const TDataGrid* grid = Grid();
  return grid ? (grid->Options() & goEditing) == 0 : false;
}

bool TColumn::ReadOnly() const { return (assigned_ & cvReadOnly) ? read_only_ : DefaultReadOnly(); }

void TColumn::SetReadOnly(bool value) {
  if (StoreAssigned(read_only_, value, assigned_, cvReadOnly)) Changed();
}

void TColumn::SetDisplayMask(const std::string& value) {
  if (Store(display_mask_, value)) Changed();
}

// Returns colour, font, alignment and read-only state to following their defaults. Edit mask,
// lengths, format, display mask, list limit, drop-down rows and popup menu are left as set.
void TColumn::RestoreDefaults() {
  assigned_ = 0;
  title_->RestoreDefaults();
  pick_list_.reset();
  button_style_ = TColumnButtonStyle::cbsAuto;
  Changed();
}

// Writes the fields directly instead of calling the setters: SetFormat would clear the display
// mask, and the flagged setters would mark values as assigned that the source merely inherits.
void TColumn::Assign(const TColumn& source) {
  edit_mask_ = source.edit_mask_;
  max_length_ = source.max_length_;
  limit_to_list_ = source.limit_to_list_;
  alignment_ = source.alignment_;
  button_style_ = source.button_style_;
  format_ = source.format_;
  color_ = source.color_;
  drop_down_rows_ = source.drop_down_rows_;
  font_ = source.font_;
  if (source.pick_list_) {
    PickList().Assign(*source.pick_list_);
  } else {
    pick_list_.reset();
  }
  // The setter is used here so that this column's grid, not just the source's, is registered for
  // the menu's destruction.
  SetPopupMenu(source.popup_menu_);
  read_only_ = source.read_only_;
  display_mask_ = source.display_mask_;
  // With the flags copied, a value that follows the grid in the source follows this column's own
  // grid here.
  assigned_ = source.assigned_;
  title_->Assign(*source.title_);
  Changed();
}

// --------------------------------------------------------- TDataGridColumns

TDataGridColumns::~TDataGridColumns() {
  // The grid may itself be under destruction at this point, so Update must not reach it while the
  // columns go.
  updating_ = true;
  items_.clear();
}

TColumn* TDataGridColumns::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return items_[static_cast<size_t>(index)].get();
}

int TDataGridColumns::IndexOf(const TColumn* column) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == column) return static_cast<int>(i);
  }
  return -1;
}

// The column is ignored: a change to one column repaints the whole grid. Nothing is repainted
// while Assign or the destructor has updating_ set.
void TDataGridColumns::Update(TColumn*) {
  if (grid_ && !updating_) grid_->Invalidate();
}

TColumn* TDataGridColumns::Add() {
  items_.push_back(std::make_unique<TColumn>(this));
  TColumn* column = items_.back().get();
  if (grid_ && !updating_) {
    // With three columns, an Add from outside makes four and raises the grid's count to 4. When
    // SyncColumns is the caller, syncing_ is already set and this does nothing, since the grid has
    // its new size.
    grid_->SetColCountQuietly(Count());
    grid_->Invalidate();
  }
  return column;
}

void TDataGridColumns::Delete(int index) {
  Items(index);  // range check
  items_.erase(items_.begin() + index);
  if (grid_ && !updating_) {
    // Lowers the grid's count along with the collection; like the call in Add, it has no effect
    // when SyncColumns does the deleting.
    grid_->SetColCountQuietly(grid_->ColCount() - 1);
    grid_->Invalidate();
  }
}

void TDataGridColumns::Clear() {
  while (Count() > 0) Delete(Count() - 1);
}

void TDataGridColumns::Assign(const TDataGridColumns& source) {
  // Clearing the items below would destroy the source if it were this same collection.
  if (&source == this) return;
  // Holds back the resize and repaint that each Add would cause; both are done once after the
  // loop.
  updating_ = true;
  items_.clear();
  for (const auto& column : source.items_) Add()->Assign(*column);
  updating_ = false;
  if (grid_) {
    grid_->SetColCountQuietly(Count());
    grid_->Invalidate();
  }
}

void TDataGridColumns::Move(int from_index, int to_index) {
  // Both indexes are checked before anything moves, so an exception leaves the order intact.
  Items(from_index);
  Items(to_index);
  if (from_index == to_index) return;
  std::unique_ptr<TColumn> moved = std::move(items_[static_cast<size_t>(from_index)]);
  items_.erase(items_.begin() + from_index);
  // to_index is the position after removal. Moving 0 to 2 in A B C D leaves B C D, then inserts at
  // 2 to give B C A D.
  items_.insert(items_.begin() + to_index, std::move(moved));
  if (grid_) grid_->Invalidate();
}

// ------------------------------------------------------------ TPopupListbox

TPopupListbox::TPopupListbox(TComponent* owner) : TListBox(owner) {
  ItemHeight = kPickListItemHeight;
  SetVisible(false);
}

void TPopupListbox::KeyPress(char& key) {
  TListBox::KeyPress(key);
  // Backspace drops the whole search text, not just its last character, and so does Escape (27).
  if (key == '\b' || key == 27) {
    search_text_.clear();
    key = 0;
    return;
  }
  if (!IsPrintable(key)) return;
  const int64_t now = platform().clock().TickMilliseconds();
  if (now - search_tick_ >= kSearchPause) search_text_.clear();
  search_tick_ = now;
  // Past 32 characters further keys are not added, but they still restart the pause and repeat the
  // search.
  if (search_text_.size() < kSearchLength) search_text_ += key;
  // With "Sand" and "Silt", typing s and then i searches for "s", then "si", and moves from the
  // first to the second. Without a match the selection stays, and the unmatched character remains
  // in the search text.
  for (int i = 0; i < Items().Count(); ++i) {
    if (StartsWithNoCase(Items()[i], search_text_)) {
      SetItemIndex(i);
      break;
    }
  }
  key = 0;
}

void TPopupListbox::DefaultKeyDown(Word key, TShiftState shift) {
  const int count = Items().Count();
  // An empty list must leave here: the clamp at the end would get an upper limit of -1, below its
  // lower limit, which is undefined.
  if (count == 0) return TListBox::DefaultKeyDown(key, shift);
  // Both limits keep the step at one entry or more and avoid a division by zero. A list 92 high
  // with entries of 11 pages by 8.
  const int page = std::max(1, Height() / std::max(1, ItemHeight));
  const int current = ItemIndex();
  int next = current;
  switch (key) {
    case VK_UP: next = current - 1; break;
    case VK_DOWN: next = current + 1; break;
    case VK_PRIOR: next = current - page; break;
    case VK_NEXT: next = current + page; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    default: return TListBox::DefaultKeyDown(key, shift);
  }
  // Without a selection the index is -1, so Up (-2) and Down (0) both land on the first entry.
  SetItemIndex(std::clamp(next, 0, count - 1));
}

int TPopupListbox::ItemAtPos(int x, int y) const {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) return -1;
  const int index = y / std::max(1, ItemHeight);
  // The list is 4 pixels higher than its rows. With 8 entries of 11 in a height of 92, y = 25
  // gives entry 2, and y = 90 gives 8, which is past the end and returns -1.
  return index < Items().Count() ? index : -1;
}

// ----------------------------------------------------- TDataGridInplaceEdit

TDataGridInplaceEdit::TDataGridInplaceEdit(TDataGrid* grid)
    : TInplaceEdit(grid), button_width_(platform().screen().ScrollBarWidth) {}

// The cast holds because the constructor accepts nothing but a TDataGrid.
TDataGrid* TDataGridInplaceEdit::DataGrid() const { return static_cast<TDataGrid*>(Grid()); }

void TDataGridInplaceEdit::SetButtonWidth(int value) {
  if (value == button_width_) return;
  button_width_ = value;
  Invalidate();
}

TPopupListbox* TDataGridInplaceEdit::PickList() {
  if (!pick_list_) pick_list_ = Create<TPopupListbox>(this);
  return pick_list_;
}

TRect TDataGridInplaceEdit::ButtonRect() const {
  if (edit_style_ == TEditStyle::esSimple) return {};
  return Rect(Width() - button_width_, 0, Width(), Height());
}

TRect TDataGridInplaceEdit::EditRect() const {
  const int button = edit_style_ == TEditStyle::esSimple ? 0 : button_width_;
  return Rect(2, 2, Width() - 2 - button, Height());
}

bool TDataGridInplaceEdit::OverButton(int x, int y) const {
  return edit_style_ != TEditStyle::esSimple && ButtonRect().Contains({x, y});
}

void TDataGridInplaceEdit::SetTextQuietly(const std::string& text) {
  updating_ = true;
  SetText(text);
  updating_ = false;
}

void TDataGridInplaceEdit::UpdateContents() {
  // The editor is about to show another cell, so an open list is closed without taking its choice.
  CloseUp(false);
  TDataGrid* grid = DataGrid();
  const TColumn* column = grid->ColumnOf(grid->Col());
  // Starts from a plain, writable editor, so a cell without a column does not keep the button,
  // read-only state or length of the previous one.
  edit_style_ = TEditStyle::esSimple;
  ReadOnly = false;
  SetMaxLength(0);
  if (column) {
    switch (column->ButtonStyle()) {
      case TColumnButtonStyle::cbsEllipsis: edit_style_ = TEditStyle::esEllipsis; break;
      case TColumnButtonStyle::cbsNone: break;
      case TColumnButtonStyle::cbsAuto:
        if (column->HasPickList() && !column->ReadOnly()) edit_style_ = TEditStyle::esPickList;
        break;
    }
    // A column limited to its list refuses typed text, but CloseUp and KeyPress can still put list
    // entries into the cell.
    ReadOnly = column->ReadOnly() || (edit_style_ == TEditStyle::esPickList && column->LimitToList());
    SetMaxLength(column->MaxLength());
  }
  TInplaceEdit::UpdateContents();
  // Kept as the text ValidateCell puts back when the new entry cannot be converted.
  old_text_ = grid->Cells(grid->Col(), grid->Row());
  Invalidate();
}

void TDataGridInplaceEdit::DropDown() {
  if (edit_style_ != TEditStyle::esPickList || list_visible_) return;
  TDataGrid* grid = DataGrid();
  TColumn* column = grid->ColumnOf(grid->Col());
  if (!column) return;
  TPopupListbox* list = PickList();
  list->SetColor(Color());
  list->SetFont(Font());
  list->Items().Assign(column->PickList());
  const int count = list->Items().Count();
  // Shows as many rows as there are entries, up to the column's limit.
  const int rows = count < column->DropDownRows() ? count : column->DropDownRows();
  int width = Width();
  for (const std::string& entry : list->Items()) width = std::max(width, TextWidth(Font(), entry) + 4);
  const int height = rows * list->ItemHeight + 4;
  // Preselects the entry equal to the current text, case included; without one the first entry is
  // chosen.
  int chosen = 0;
  for (int i = 0; i < count; ++i) {
    if (list->Items()[i] == Text()) {
      chosen = i;
      break;
    }
  }
  list->SetItemIndex(count > 0 ? chosen : -1);
  const TPoint origin = ClientToScreen(this, {0, 0});
  int top = origin.Y + Height();
  // A list that would pass the bottom of the screen opens above the editor. On a screen 768 high,
  // an editor 20 high at 700 with a list of 92 gives 720 + 92 = 812, so the top becomes 700 - 92 =
  // 608.
  if (top + height > platform().screen().Height) top = origin.Y - height;
  list->SetBounds(origin.X, top, width, height);
  list->SetVisible(true);  // shown without taking the focus
  list_visible_ = true;
  Invalidate();
}

void TDataGridInplaceEdit::CloseUp(bool accept) {
  // Makes the call harmless when no list is open, so UpdateContents and DoExit can call it
  // unconditionally.
  if (!list_visible_) return;
  StopTracking();
  TPopupListbox* list = PickList();
  const int index = list->ItemIndex();
  list->SetVisible(false);
  // Cleared before the grid is called below, so that a CloseUp reached from there returns at once.
  list_visible_ = false;
  Invalidate();
  TDataGrid* grid = DataGrid();
  if (!accept || index < 0 || !grid->CanEditModify()) return;
  const std::string entry = list->Items()[index];
  SetTextQuietly(entry);
  SelectAll();
  grid->UserChanged();
  // The text was set quietly, so the entry is handed to the grid explicitly. Modified then makes
  // ValidateCell check it like typed text.
  grid->SetEditText(grid->Col(), grid->Row(), entry);
  Modified = true;
}

void TDataGridInplaceEdit::ValidateCell() {
  if (!Modified) return;
  TDataGrid* grid = DataGrid();
  const int col = grid->Col();
  const int row = grid->Row();
  const TColumn* column = grid->ColumnOf(col);
  // The check works on the grid's cell, not on the editor's text, so edits must have reached the
  // cell by now. An empty cell passes under every format.
  const std::string cell = grid->Cells(col, row);
  if (column && !cell.empty()) {
    try {
      switch (column->Format()) {
        case TColumnFormat::cfString: break;
        case TColumnFormat::cfNumber:
          // Converts the text before the first carriage return, or all of it if there is none, and
          // stores the result in normal form: "007" becomes "7".
          grid->SetCells(col, row, FloatToStr(StrToFloat(cell.substr(0, cell.find('\r')))));
          break;
        case TColumnFormat::cfDate: {
          const std::string picture = platform().settings().ShortDateFormat();
          // Just the first character counts, in either case: "today" stores the current date
          // without the rest being looked at. Other texts must match the user's short date format.
          const bool now = std::string_view("NTHJD").find(Upper(cell[0])) != std::string_view::npos;
          grid->SetCells(col, row,
                         DateToStr(now ? platform().clock().Now() : StrToDate(cell, picture), picture));
          break;
        }
      }
    } catch (const EConvertError&) {
      Beep(platform());
      // Both the cell and the grid's edit text go back to what UpdateContents saved. Only
      // conversion errors are handled so; other exceptions pass on.
      grid->SetCells(col, row, old_text_);
      grid->SetEditText(col, row, old_text_);
      Modified = false;
    }
  }
  grid->UserChanged();
  // Reported once: further keys without a new edit report nothing.
  Modified = false;
}

void TDataGridInplaceEdit::KeyDown(Word& key, TShiftState shift) {
  TDataGrid* grid = DataGrid();
  const bool ctrl = (shift & ssCtrl) != 0;
  const bool alt = (shift & ssAlt) != 0;
  if (edit_style_ == TEditStyle::esEllipsis && key == VK_RETURN && ctrl) {
    grid->EditButtonClick();
    key = 0;  // a consumed key types no character
    return;
  }
  if (edit_style_ == TEditStyle::esPickList) {
    if ((key == VK_DOWN || key == VK_UP) && alt) {
      if (list_visible_) {
        // Closing with the same keys that open the list accepts the selected entry, as Enter does;
        // Escape closes without it.
        CloseUp(true);
      } else {
        DropDown();
      }
      key = 0;
      return;
    }
    if (list_visible_ && !alt) {
      if (key == VK_RETURN || key == VK_ESCAPE) {
        CloseUp(key == VK_RETURN);
        key = 0;
        return;
      }
      // Moving and deleting keys work the list; a character key goes on to
      // type its character, which the list takes as well.
      if (key == VK_DELETE || (key >= VK_PRIOR && key <= VK_DOWN)) {
        TPopupListbox* list = PickList();
        // The list's key handler runs first and may consume the key by setting it to 0; otherwise
        // the default handling moves the selection.
        list->KeyDown(key, shift);
        if (key != 0) list->DefaultKeyDown(key, shift);
        key = 0;
        return;
      }
    }
  }
  // Row keys work from inside the editor too. If the grid's options do not allow them, the call
  // returns false and the key is handled as usual below.
  if (ctrl && (key == VK_INSERT || key == VK_DELETE) && grid->RowKeyAllowed(key, shift)) return;
  if (key == VK_DELETE && !grid->CanEditModify()) {
    key = 0;
    return;
  }
  // These keys can leave the cell, so the entry is checked while the grid's Col and Row still
  // point at it.
  if (key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN)) ValidateCell();
  TInplaceEdit::KeyDown(key, shift);
}

void TDataGridInplaceEdit::KeyPress(char& key) {
  if (list_visible_) {
    PickList()->KeyPress(key);
    key = 0;
    return;
  }
  TDataGrid* grid = DataGrid();
  // In a list-only cell a character picks the first entry beginning with it. The search starts at
  // the top each time, so repeating the letter picks the same entry.
  if (edit_style_ == TEditStyle::esPickList && ReadOnly && IsPrintable(key)) {
    const TColumn* column = grid->ColumnOf(grid->Col());
    if (column && column->HasPickList()) {
      for (const std::string& entry : const_cast<TColumn*>(column)->PickList()) {
        if (!entry.empty() && Upper(entry[0]) == Upper(key)) {
          SetText(entry);  // through the grid's edit text into the cell
          Modified = true;
          SelectAll();
          key = 0;
          return;
        }
      }
    }
  }
  // The grid sees the character first and can consume it by setting it to 0.
  grid->KeyPress(key);
  if (key == 0) return;
  if (IsPrintable(key) && !grid->CanEditAcceptKey(key)) {
    key = 0;
    Beep(platform());
    return;
  }
  switch (key) {
    case '\t':
    case 27: key = 0; return;
    case '\r': {
      const int size = static_cast<int>(Text().size());
      // Enter toggles: with the whole text selected it puts the caret at the end, otherwise it
      // selects everything.
      if (SelStart() == 0 && SelLength() == size) {
        SetSelStart(size);
      } else {
        SelectAll();
      }
      key = 0;
      return;
    }
    case '\b':
    case 22:  // Ctrl+V
    case 24:  // Ctrl+X
      // Backspace, paste and cut change the text, so they need the grid's consent as printable
      // characters do. Other control characters, such as Ctrl+C, pass through.
      if (!grid->CanEditModify()) key = 0;
      break;
    default:
      if (IsPrintable(key) && !grid->CanEditModify()) key = 0;
      break;
  }
  if (key != 0) TInplaceEdit::KeyPress(key);
}

void TDataGridInplaceEdit::DoExit() {
  // The list is closed first, without accepting, so that ValidateCell judges the text as the user
  // left it.
  CloseUp(false);
  ValidateCell();
  TInplaceEdit::DoExit();
}

void TDataGridInplaceEdit::TrackButton(int x, int y) {
  // While the mouse is held the button looks pressed just as long as the pointer is over it.
  const bool over = OverButton(x, y);
  if (over != pressed_) {
    pressed_ = over;
    Invalidate();
  }
}

void TDataGridInplaceEdit::StopTracking() {
  if (!tracking_) return;
  tracking_ = false;
  if (pressed_) {
    pressed_ = false;
    Invalidate();
  }
}

bool TDataGridInplaceEdit::ToList(int x, int y, int& list_x, int& list_y) const {
  if (!pick_list_ || !list_visible_) return false;
  // The list's position is in screen coordinates, as DropDown set it. With the editor at (100,
  // 200) and the list at (100, 220), the editor point (5, 30) becomes (105, 230) and then (5, 10)
  // in the list.
  const TPoint screen = ClientToScreen(this, {x, y});
  if (!pick_list_->BoundsRect().Contains(screen)) return false;
  list_x = screen.X - pick_list_->Left();
  list_y = screen.Y - pick_list_->Top();
  return true;
}

void TDataGridInplaceEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft && OverButton(x, y)) {
    if (list_visible_) {
      CloseUp(false);
    } else {
      tracking_ = true;  // the mouse is captured until it is released
      TrackButton(x, y);
      // The list opens on the press, not the release, so one drag can go from the button straight
      // to an entry.
      if (edit_style_ == TEditStyle::esPickList) DropDown();
    }
  }
  TInplaceEdit::MouseDown(button, shift, x, y);
}

void TDataGridInplaceEdit::MouseMove(TShiftState shift, int x, int y) {
  Cursor = OverButton(x, y) ? crArrow : crIBeam;
  if (tracking_) {
    TrackButton(x, y);
    int list_x = 0, list_y = 0;
    if (ToList(x, y, list_x, list_y)) {
      // The press goes on to the list, which chooses the entry under the mouse.
      StopTracking();
      const int index = pick_list_->ItemAtPos(list_x, list_y);
      if (index >= 0) pick_list_->SetItemIndex(index);
      pick_list_->MouseDown(TMouseButton::mbLeft, shift | ssLeft, list_x, list_y);
    }
  }
  TInplaceEdit::MouseMove(shift, x, y);
}

void TDataGridInplaceEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Both states are read before StopTracking clears them; the tests below depend on how the press
  // began.
  const bool was_pressed = pressed_;
  const bool was_tracking = tracking_;
  StopTracking();
  // The ellipsis acts on release, and not if the mouse was dragged off the button first.
  if (button == TMouseButton::mbLeft && edit_style_ == TEditStyle::esEllipsis && was_pressed) {
    DataGrid()->EditButtonClick();
  }
  // Releasing right after pressing the button leaves the list open, because tracking was still on.
  // A drag into the list ended the tracking in MouseMove, so its release comes here.
  if (list_visible_ && !was_tracking) {
    // The list had the press: releasing closes it, accepting inside it.
    int list_x = 0, list_y = 0;
    const bool inside = ToList(x, y, list_x, list_y);
    if (inside) {
      const int index = pick_list_->ItemAtPos(list_x, list_y);
      if (index >= 0) pick_list_->SetItemIndex(index);
    }
    // A release inside the list but below its last entry keeps the earlier selection and accepts
    // that.
    CloseUp(inside);
  }
  TInplaceEdit::MouseUp(button, shift, x, y);
}

void TDataGridInplaceEdit::DblClick() {
  if (Cursor == crArrow) return;  // over the button
  if (edit_style_ == TEditStyle::esPickList && ReadOnly) {
    if (list_visible_) {
      CloseUp(false);
    } else {
      DropDown();
    }
    return;
  }
  TInplaceEdit::DblClick();
}

void TDataGridInplaceEdit::Paint() {
  if (edit_style_ == TEditStyle::esSimple) return;
  TCanvas& canvas = canvas_;
  const TRect button = ButtonRect();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(button);
  // Raised edge, or a flat pushed one while pressed.
  canvas.Brush.Color = pressed_ ? clBtnShadow : clBtnText;
  canvas.FrameRect(button);
  if (edit_style_ == TEditStyle::esEllipsis) {
    // Three square dots with gaps of the same size take five sides. A height of 20 gives a side of
    // 2, so 10 pixels are centred in the button; while pressed the dots move by one pixel.
    const int side = std::max(1, Height() / 8);
    const int shift = pressed_ ? 1 : 0;
    const int left = button.Left + (button.Width() - 5 * side) / 2 + shift;
    const int top = button.Top + (button.Height() - side) / 2 + shift;
    canvas.Brush.Color = clBlack;
    for (int i = 0; i < 3; ++i) canvas.FillRect(Bounds(left + 2 * side * i, top, side, side));
    return;
  }
  const int shift = pressed_ ? 1 : 0;
  const int middle = button.Left + button.Width() / 2 + shift;
  const int top = button.Top + button.Height() / 2 - 2 + shift;
  canvas.Pen.Color = pick_list_ ? clBtnText : clGrayText;  // inactive without a list
  canvas.Brush.Color = canvas.Pen.Color;
  canvas.Polygon({{middle - 4, top}, {middle + 4, top}, {middle, top + 4}});
}

// ---------------------------------------------------------------- TDataGrid

TDataGrid::TDataGrid(TComponent* owner) : TStringGrid(owner) {
  SetDefaultRowHeight(20);
  SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing | goEditing);
  columns_ = CreateColumns();
  // SyncColumns does nothing while columns_ is null, so this call gives the grid its first
  // columns.
  SyncColumns();
}

TDataGrid::~TDataGrid() = default;

std::unique_ptr<TDataGridColumns> TDataGrid::CreateColumns() { return std::make_unique<TDataGridColumns>(this); }

TInplaceEdit* TDataGrid::CreateEditor() { return new TDataGridInplaceEdit(this); }

// Null means no column, either because the index is out of range or because the collection does
// not exist yet. Callers then treat the cell as a plain one.
TColumn* TDataGrid::ColumnOf(int col) const {
  return columns_ && col >= 0 && col < columns_->Count() ? columns_->Items(col) : nullptr;
}

// Raises the row count when it is too small but does not lower it. 0 means no minimum; DeleteRow
// keeps to the limit.
void TDataGrid::SetRowCountMin(int value) {
  row_count_min_ = std::max(0, value);
  if (row_count_min_ > RowCount()) SetRowCount(row_count_min_);
}

void TDataGrid::SetBGImage(const TPicture& value) {
  bg_image_ = value;
  Invalidate();
}

bool TDataGrid::CanEditAcceptKey(char) const { return true; }

void TDataGrid::SyncColumns() {
  // Forms are built in code here, without a loading pass to wait for.
  if (syncing_ || !columns_) return;
  // Add and Delete try to resize the grid, which already has the wanted size; the flag makes
  // SetColCountQuietly return at once.
  syncing_ = true;
  while (columns_->Count() > ColCount()) columns_->Delete(columns_->Count() - 1);
  while (columns_->Count() < ColCount()) columns_->Add();
  syncing_ = false;
}

void TDataGrid::SetColCountQuietly(int count) {
  if (syncing_) return;
  // A resize leads through SizeChanged to SyncColumns, which must not add or delete columns while
  // the collection is the one making the change.
  syncing_ = true;
  SetColCount(count);
  syncing_ = false;
}

void TDataGrid::SizeChanged(int old_col_count, int old_row_count) {
  TStringGrid::SizeChanged(old_col_count, old_row_count);
  SyncColumns();
}

void TDataGrid::ColumnMoved(int from_index, int to_index) {
  TStringGrid::ColumnMoved(from_index, to_index);
  // The column's settings travel with the grid column that was moved.
  if (from_index < columns_->Count() && to_index < columns_->Count()) columns_->Move(from_index, to_index);
}

// Carries out the row operation itself rather than just permitting it; true means that one was
// done.
bool TDataGrid::RowKeyAllowed(Word& key, TShiftState shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  const bool last_row = Row() == RowCount() - 1;
  if ((data_grid_options_ & dgoAppendRow) && last_row &&
      ((key == VK_DOWN && !ctrl) || (key == VK_TAB && !(shift & ssShift) && Col() == ColCount() - 1))) {
    // The key is left as it is, so the normal handling of Down or Tab goes on and can move into
    // the new row. Inserting and deleting set it to 0 instead.
    AppendRow();
    return true;
  }
  if (ctrl && key == VK_INSERT && (data_grid_options_ & dgoInsertRow)) {
    InsertRow(Row());
    key = 0;
    return true;
  }
  if (ctrl && key == VK_DELETE && (data_grid_options_ & dgoDeleteRow)) {
    DeleteRow(Row());
    key = 0;
    return true;
  }
  return false;
}

void TDataGrid::DefaultKeyDown(Word key, TShiftState shift) {
  RowKeyAllowed(key, shift);
  // The result above is not needed: a consumed key has become 0, and an appended row still wants
  // its key handled.
  if (key != 0) TStringGrid::DefaultKeyDown(key, shift);
}

void TDataGrid::AppendRow() {
  Fire(BeforeInsert, this);
  SetRowCount(RowCount() + 1);
  Invalidate();
}

void TDataGrid::CopyRow(int from, int to) {
  for (int c = 0; c < ColCount(); ++c) {
    SetCells(c, to, Cells(c, from));
    SetObjects(c, to, Objects(c, from));
  }
}

// Clears texts and object references from first_col on; the objects themselves are not deleted
// here.
void TDataGrid::EmptyRow(int row, int first_col) {
  for (int c = first_col; c < ColCount(); ++c) {
    SetCells(c, row, "");
    SetObjects(c, row, nullptr);
  }
}

void TDataGrid::InsertRow(int row) {
  Fire(BeforeInsert, this);
  SetRowCount(RowCount() + 1);
  // Copies from the bottom up so that no row is overwritten before it has been read. Inserting at
  // 2 into 5 rows copies 4 to 5, 3 to 4 and 2 to 3, then empties row 2.
  for (int r = RowCount() - 1; r > row; --r) CopyRow(r - 1, r);
  EmptyRow(row, 0);
  Fire(AfterInsert, this);
}

void TDataGrid::DeleteRow(int row) {
  Fire(BeforeDelete, this);
  // The last row below the fixed ones, or a row of a grid at its minimum, is emptied instead of
  // removed, and its fixed columns keep their contents. With one fixed row and two in all, 2 - 1 =
  // 1 takes this branch.
  if (RowCount() - FixedRows() <= 1 || (row_count_min_ != 0 && RowCount() <= row_count_min_)) {
    EmptyRow(row, FixedCols());
  } else {
    // Runs downwards, the opposite of InsertRow, because the rows move up.
    for (int r = row; r < RowCount() - 1; ++r) CopyRow(r + 1, r);
    EmptyRow(RowCount() - 1, 0);
    SetRowCount(RowCount() - 1);
  }
  // The editor may still hold text of the deleted row; this loads the cell that now stands in its
  // place, along with a new text to restore.
  if (EditorMode()) InplaceEditor()->UpdateContents();
  Fire(AfterDelete, this);
}

std::string TDataGrid::GetEditMask(int col, int row) {
  const TColumn* column = ColumnOf(col);
  std::string mask = column ? column->EditMask() : std::string();
  // The handler starts from the column's mask and has the last word on it.
  if (OnGetEditMask) OnGetEditMask(this, col, row, mask);
  return mask;
}

void TDataGrid::DoEnter() {
  TStringGrid::DoEnter();
  // Brings back the always-shown editor that DoExit put away.
  if ((Options() & goEditing) && (Options() & goAlwaysShowEditor) && !EditorMode()) ShowEditor();
}

void TDataGrid::DoExit() {
  const TGridOptions options = Options();
  if (!(options & goEditing) || !(options & goAlwaysShowEditor)) return TStringGrid::DoExit();
  // The string grid puts its editor away on the way out, without moving the
  // focus again, unless the editor is always shown; here it goes too.
  SetOptions(options & ~goAlwaysShowEditor);
  TStringGrid::DoExit();
  // Restored after the exit so that DoEnter finds the option set and shows the editor again.
  SetOptions(options);
}

void TDataGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbRight) {
    const TGridCoord cell = MouseCoord(x, y);
    const TColumn* column = ColumnOf(cell.X);
    if (cell.Y >= 0 && column && column->PopupMenu() && column->PopupMenu()->AutoPopup) {
      const TPoint at = ClientToScreen(this, {x, y});
      column->PopupMenu()->SetPopupComponent(this);
      column->PopupMenu()->Popup(at.X, at.Y);
    }
  }
  TStringGrid::MouseUp(button, shift, x, y);
}

void TDataGrid::Notification(TComponent* component, TOperation operation) {
  TStringGrid::Notification(component, operation);
  if (operation != TOperation::opRemove || !columns_) return;
  for (int i = 0; i < columns_->Count(); ++i) {
    TColumn* column = columns_->Items(i);
    // Without this MouseUp would later use a destroyed menu. The field is set directly since
    // nothing visible changes.
    if (column->PopupMenu() == component) column->popup_menu_ = nullptr;
  }
}

void TDataGrid::TileBackground(const TRect& rect, bool inverted) {
  if (bg_image_.Empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  TPicture tile = bg_image_;
  if (inverted) tile.Format += " inverted";
  const int w = bg_image_.Width;
  const int h = bg_image_.Height;
  // Tiles lie on a lattice from the client origin.
  for (int y = rect.Top / h * h; y < rect.Bottom; y += h) {
    // With tiles 32 wide, a rect starting at 50 begins drawing at 32. Neighbouring cells therefore
    // show matching parts of one continuous pattern.
    for (int x = rect.Left / w * w; x < rect.Right; x += w) Canvas().Draw(x, y, tile);
  }
}

void TDataGrid::DrawCellText(const TRect& rect, const std::string& text, TAlignment alignment, bool word_wrap,
                             bool over_picture) {
  TCanvas& canvas = Canvas();
  // Filling the cell would cover the background tiles already drawn there.
  if (!over_picture) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(rect);
  }
  // The recording canvas shows every brush colour exactly, so the text is always written.
  TRect area = Rect(rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom);
  canvas.DrawText(text, area, AlignmentFlag(alignment) | DT_NOPREFIX | DT_EXPANDTABS | (word_wrap ? DT_WORDBREAK : 0));
}

void TDataGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  TCanvas& canvas = Canvas();
  std::string text = Cells(col, row);
  TAlignment alignment = TAlignment::taLeftJustify;
  bool word_wrap = false;
  const TColumn* column = ColumnOf(col);
  if (column) {
    alignment = column->Alignment();
    word_wrap = column->Title()->WordWrap();
    if ((state & gdFocused) || ((state & gdSelected) && (Options() & goRowSelect))) {
      // The highlighted cell takes the column's font but keeps the text colour already on the
      // canvas, which belongs to the highlight.
      const TColor kept = canvas.Font.Color;
      canvas.Font = column->Font();
      canvas.Font.Color = kept;
    } else if (!(state & gdSelected)) {
      canvas.Font = column->Font();
      canvas.Brush.Color = column->Color();
    }
    // The mask changes just the text that is drawn, not the cell. Text that does not convert is
    // shown as it stands.
    const std::string& mask = column->DisplayMask();
    if (!mask.empty()) {
      Settings& settings = platform().settings();
      if (column->Format() == TColumnFormat::cfNumber) {
        double value = 0;
        if (TryStrToFloat(text, settings.DecimalSeparator(), value)) {
          text = FormatFloat(mask, value, settings.DecimalSeparator());
        }
      } else if (column->Format() == TColumnFormat::cfDate) {
        DateTime value;
        if (TryStrToDate(text, settings.ShortDateFormat(), value)) {
          text = FormatDateTime(mask, value);
        }
      }
    }
  }
  // Holds for every fixed row, so with two of them a caption appears in both.
  const bool title_row = row < FixedRows();
  if (title_row) {
    if (column) {
      const std::string caption = column->Title()->Caption();
      if (!caption.empty()) text = caption;
      alignment = column->Title()->Alignment();
      canvas.Font = column->Title()->Font();
    }
  } else {
    // The column title's word wrap applies to title rows alone.
    word_wrap = false;
  }
  // Comes after the column's settings so that fixed cells keep the fixed colour whatever the
  // column's own is.
  if (title_row || col < FixedCols()) canvas.Brush.Color = FixedColor;
  if (!DefaultDrawing) {
    TStringGrid::DrawCell(col, row, rect, state);
    return;
  }
  const bool over_picture = !(state & gdFixed) && !bg_image_.Empty();
  if (over_picture) {
    TileBackground(rect, (state & gdSelected) != 0);
    canvas.Brush.Style = TBrushStyle::bsClear;
    // The tiles are inverted under a selection, so the text takes the highlight colour to match.
    if (state & (gdSelected | gdFocused)) canvas.Font.Color = clHighlightText;
  }
  DrawCellText(rect, text, alignment, word_wrap, over_picture);
  // Skips TStringGrid's own version, which runs in the DefaultDrawing branch above instead.
  TCustomGrid::DrawCell(col, row, rect, state);
}

void TDataGrid::Paint() {
  TStringGrid::Paint();
  if (bg_image_.Empty()) return;
  // The area right of the last column shown and below the last row shown.
  int right = 0, bottom = 0;
  for (int c = 0; c < ColCount(); ++c) right = std::max(right, CellRect(c, 0).Right);
  for (int r = 0; r < RowCount(); ++r) bottom = std::max(bottom, CellRect(0, r).Bottom);
  // The two strips do not overlap. With cells ending at 300 and 120 in a client area of 400 by
  // 200, the first covers (300, 0) to (400, 200) and the second (0, 120) to (300, 200).
  // TileBackground ignores a strip of no width or height.
  TileBackground(Rect(right, 0, ClientWidth(), ClientHeight()), false);
  TileBackground(Rect(0, bottom, right, ClientHeight()), false);
}

}  // namespace vorax_gui
