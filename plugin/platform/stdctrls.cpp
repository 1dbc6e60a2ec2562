/*
 * Implements the behaviour of the standard controls on top of an in-memory state: text buffers,
 * item lists, chosen indexes and check states. Edits and combo boxes send keys through two shared
 * helpers to an EditBuffer, and fire their change events only after the buffer and its dependent
 * state are up to date. A memo keeps its lines as the master copy and synchronises the buffer
 * before use and after edits. Item lists can be altered directly through Items(), so a stored
 * index is checked against the current count whenever it is read. Setters generally return early
 * when nothing changes, which keeps events from firing twice.
 */
#include "plugin/platform/stdctrls.h"

#include <algorithm>

#include "plugin/platform/conversions.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

namespace {

// The cast makes bytes above 127 count as printable even where char is signed and they would
// compare as negative.
bool IsPrintable(char key) { return static_cast<unsigned char>(key) >= 32 && key != 127; }

// Caret keys and Delete on an edit buffer; returns whether the text changed.
bool ApplyEditKey(EditBuffer& buffer, Word key, bool read_only, bool& handled) {
  // Assumed true until the default case says otherwise, so Delete in a read-only buffer still
  // counts as handled although it changes nothing.
  handled = true;
  switch (key) {
    case VK_DELETE: return !read_only && buffer.DeleteForward();
    case VK_LEFT: buffer.MoveCaret(buffer.sel_start - 1); return false;
    // With a selection the caret goes to its end, without one it advances by one: start 2 and
    // length 3 give 5, start 2 and length 0 give 3. MoveCaret clamps at the end of the text.
    case VK_RIGHT: buffer.MoveCaret(buffer.sel_start + buffer.sel_length + (buffer.sel_length ? 0 : 1)); return false;
    case VK_HOME: buffer.MoveCaret(0); return false;
    case VK_END: buffer.MoveCaret(static_cast<int>(buffer.text.size())); return false;
    default: handled = false; return false;
  }
}

// A typed character on an edit buffer; returns whether the text changed.
bool ApplyEditChar(EditBuffer& buffer, char key, bool read_only) {
  if (read_only) return false;
  if (key == '\b') return buffer.Backspace();
  if (IsPrintable(key)) return buffer.Insert(std::string(1, key));
  return false;
}

}  // namespace

// --------------------------------------------------------------- EditBuffer

bool EditBuffer::Insert(std::string_view inserted) {
  const int size = static_cast<int>(text.size());
  // Callers can assign text directly, so caret and selection are brought back into range before
  // substr uses them; a start beyond the end would throw.
  sel_start = std::clamp(sel_start, 0, size);
  sel_length = std::clamp(sel_length, 0, size - sel_start);
  const std::string before = text.substr(0, static_cast<size_t>(sel_start));
  const std::string after = text.substr(static_cast<size_t>(sel_start + sel_length));
  std::string piece(inserted);
  if (max_length > 0) {
    // Selected text is about to go, so it does not use up room. With max_length 5 and "b" selected
    // in "abcd", "a" and "cd" remain, room is 2, and inserting "xyz" gives "axycd".
    const int room = std::max(0, max_length - static_cast<int>(before.size() + after.size()));
    if (static_cast<int>(piece.size()) > room) piece.resize(static_cast<size_t>(room));
  }
  const std::string updated = before + piece + after;
  // Compared before text is overwritten. Replacing a selection with identical text returns false,
  // yet the selection still collapses to a caret behind it.
  const bool changed = updated != text;
  if (piece.empty() && sel_length == 0) return false;
  text = updated;
  sel_start = static_cast<int>(before.size() + piece.size());
  sel_length = 0;
  return changed;
}

bool EditBuffer::Backspace() {
  // Inserting nothing over a selection deletes just the selection.
  if (sel_length > 0) return Insert("");
  if (sel_start <= 0) return false;
  // Pulls a caret that lies beyond a shortened text back to its end, so the erase position is
  // valid.
  sel_start = std::min(sel_start, static_cast<int>(text.size()));
  text.erase(static_cast<size_t>(sel_start - 1), 1);
  --sel_start;
  return true;
}

bool EditBuffer::DeleteForward() {
  if (sel_length > 0) return Insert("");
  if (sel_start >= static_cast<int>(text.size())) return false;
  text.erase(static_cast<size_t>(sel_start), 1);
  return true;
}

void EditBuffer::MoveCaret(int position) {
  sel_start = std::clamp(position, 0, static_cast<int>(text.size()));
  sel_length = 0;
}

void EditBuffer::SelectAll() {
  sel_start = 0;
  sel_length = static_cast<int>(text.size());
}

// ------------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 17); }

void TLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetAutoSize(bool auto_size) {
  if (auto_size == auto_size_) return;
  auto_size_ = auto_size;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool word_wrap) {
  if (word_wrap == word_wrap_) return;
  word_wrap_ = word_wrap;
  AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* control) {
  if (control == focus_control_) return;
  // Only the current focus control needs to report its destruction, so the old registration is
  // withdrawn before the pointer is replaced.
  if (focus_control_) RemoveFreeNotification(focus_control_);
  focus_control_ = control;
  if (control) FreeNotification(control);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // Clears the pointer when the focus control goes away; otherwise DialogChar would use a dangling
  // one.
  if (operation == TOperation::opRemove && component == focus_control_) focus_control_ = nullptr;
}

bool TLabel::DialogChar(char key) {
  if (!focus_control_ || !EnabledInParents() || !ShowAccelChar || !IsAccel(key, Caption())) return false;
  // A focus control that cannot take the focus is left alone, but the accelerator still counts as
  // used and the method returns true.
  if (TCustomForm* form = focus_control_->ParentForm(); form && focus_control_->CanFocus()) {
    form->FocusControl(focus_control_);
  }
  return true;
}

int TLabel::DrawFlags() const {
  int flags = DT_EXPANDTABS;
  if (alignment_ == TAlignment::taRightJustify) flags |= DT_RIGHT;
  if (alignment_ == TAlignment::taCenter) flags |= DT_CENTER;
  if (word_wrap_) flags |= DT_WORDBREAK;
  if (!ShowAccelChar) flags |= DT_NOPREFIX;
  return flags;
}

void TLabel::AdjustBounds() {
  if (!auto_size_) return;
  TCanvas measure;
  measure.Font = Font();
  // Wrapped text is measured within the present width. Otherwise 1 << 20 serves as a width large
  // enough that it does not constrain the line.
  TRect rect = Rect(0, 0, word_wrap_ ? Width() : 1 << 20, 0);
  // A blank stands in for an empty caption, so the label keeps the height of a line instead of
  // collapsing.
  const std::string caption = Caption().empty() ? std::string(" ") : Caption();
  measure.DrawText(caption, rect, DrawFlags() | DT_CALCRECT);
  int left = Left();
  // Right-aligned labels keep their right edge: with left 10, width 65 and a measured width of 40,
  // left becomes 35 and the edge stays at 75.
  if (alignment_ == TAlignment::taRightJustify) left = Left() + Width() - rect.Right;
  SetBounds(left, Top(), rect.Right, rect.Bottom);
}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Font = Font();
  if (!EnabledInParents()) canvas.Font.Color = clGrayText;
  if (!Transparent) {
    canvas.Brush.Color = Color();
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(ClientRect());
  }
  // Set after the optional fill, so the text is drawn without a background of its own.
  canvas.Brush.Style = TBrushStyle::bsClear;
  TRect rect = ClientRect();
  canvas.DrawText(Caption(), rect, DrawFlags());
}

// -------------------------------------------------------------- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::SetText(const std::string& text) {
  // Lets a derived class refresh the buffer first, so the comparison below sees the current text.
  PrepareBuffer();
  if (text == buffer_.text) return;
  buffer_.text = text;
  buffer_.sel_start = 0;
  buffer_.sel_length = 0;
  // Runs before Change, so that OnChange handlers already see derived state that matches the new
  // text.
  BufferChanged();
  Invalidate();
  Change();
}

void TCustomEdit::SetSelStart(int position) {
  PrepareBuffer();
  buffer_.MoveCaret(position);
  platform().driver().Trace("caret " + Name() + " " + std::to_string(buffer_.sel_start));
}

void TCustomEdit::SetSelLength(int length) {
  PrepareBuffer();
  // The selection may not run past the text: with 5 characters and the caret at 3, a requested
  // length of 10 becomes 2.
  buffer_.sel_length = std::clamp(length, 0, static_cast<int>(buffer_.text.size()) - buffer_.sel_start);
}

void TCustomEdit::SelectAll() {
  PrepareBuffer();
  buffer_.SelectAll();
}

std::string TCustomEdit::SelText() const {
  return buffer_.text.substr(static_cast<size_t>(std::min<int>(buffer_.sel_start, static_cast<int>(buffer_.text.size()))),
                             static_cast<size_t>(buffer_.sel_length));
}

void TCustomEdit::PasteText(std::string_view text) {
  PrepareBuffer();
  // ReadOnly is tested first, so a read-only edit never reaches Insert. A paste that leaves the
  // text equal fires nothing.
  if (!ReadOnly && buffer_.Insert(text)) UserEdited();
}

void TCustomEdit::Change() { Fire(OnChange, this); }

void TCustomEdit::DoEnter() {
  PrepareBuffer();
  if (AutoSelect) buffer_.SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::UserEdited() {
  // Set for user edits only; SetText does not touch it. It is set before Change so that an
  // OnChange handler can read it.
  Modified = true;
  BufferChanged();
  Invalidate();
  Change();
}

void TCustomEdit::DefaultKeyDown(Word key, TShiftState shift) {
  PrepareBuffer();
  bool handled = false;
  if (ApplyEditKey(buffer_, key, ReadOnly, handled)) UserEdited();
  // Keys the buffer did not take go on to the base class; handled ones stop here even when the
  // text stayed the same.
  if (!handled) TWinControl::DefaultKeyDown(key, shift);
}

void TCustomEdit::DefaultKeyPress(char key) {
  PrepareBuffer();
  if (ApplyEditChar(buffer_, key, ReadOnly)) UserEdited();
}

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}

// -------------------------------------------------------------------- TMemo

namespace {
// A memo's lines: every line break starts a line, so a text ending in a
// break ends with an empty line (the caret's line).
TStringList MemoLines(std::string_view text) {
  // Accepts CR, LF and CR LF as breaks: "a\r\nb\n" gives "a", "b" and "". An empty text gives no
  // lines at all, not one empty line.
  TStringList lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.Add(std::string(text.substr(start)));
      return lines;
    }
    lines.Add(std::string(text.substr(start, end - start)));
    start = end + 1;
    // Skips the LF of a CR LF pair, which would otherwise count as a second break and add an empty
    // line.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}
}  // namespace

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) { SetBounds(0, 0, 185, 89); }

std::string TMemo::Text() const {
  std::string text;
  for (int i = 0; i < lines_.Count(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

void TMemo::SetText(const std::string& text) {
  const std::string old = Text();
  lines_ = MemoLines(text);
  // The buffer takes the rejoined text, with breaks normalised to CR LF, so that PrepareBuffer
  // finds it equal to the lines.
  buffer_.text = Text();
  buffer_.sel_start = 0;
  buffer_.sel_length = 0;
  // Compares normalised texts: setting "a\nb" over "a\r\nb" fires no OnChange, though the caret
  // has already moved to the start.
  if (Text() == old) return;
  Invalidate();
  Change();
}

void TMemo::PrepareBuffer() {
  const std::string joined = Text();
  // The lines may have been changed through Lines() since the last use. If so, the buffer is
  // rebuilt from them, the caret is kept within the new text and the selection is dropped.
  if (joined == buffer_.text) return;
  buffer_.text = joined;
  buffer_.MoveCaret(buffer_.sel_start);
}

void TMemo::BufferChanged() { lines_ = MemoLines(buffer_.text); }

bool TMemo::WantsKey(Word key, TShiftState) const {
  return (key == VK_RETURN && WantReturns) || (key == VK_TAB && WantTabs);
}

void TMemo::DefaultKeyPress(char key) {
  PrepareBuffer();
  if (ReadOnly) return;
  // Return and tab are not printable, so the inherited handler would ignore them; they are
  // inserted here, and only when the memo wants them.
  if ((key == '\r' && WantReturns) || (key == '\t' && WantTabs)) {
    if (buffer_.Insert(key == '\r' ? "\r\n" : "\t")) UserEdited();
    return;
  }
  TCustomEdit::DefaultKeyPress(key);
}

// ------------------------------------------------------------------ TButton

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
  // The form gets the result before the click handlers run, so a handler can still replace it.
  if (TCustomForm* form = ParentForm(); form && ModalResult != mrNone) form->SetModalResult(ModalResult);
  TWinControl::Click();
}

// Claims Return for the button itself, which DefaultKeyDown then turns into a click.
bool TButton::WantsKey(Word key, TShiftState) const { return key == VK_RETURN; }

bool TButton::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  Click();
  return true;
}

void TButton::DefaultKeyDown(Word key, TShiftState shift) {
  if (key == VK_RETURN || key == VK_SPACE) {
    Click();
    return;
  }
  TWinControl::DefaultKeyDown(key, shift);
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
  struct KindInfo {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool is_default, is_cancel;
  };
  // bkCustom has no row, so choosing it leaves caption, result and roles as they were. bkClose
  // carries mrNone because Click closes the form directly.
  static const KindInfo kinds[] = {
      {TBitBtnKind::bkOK, "OK", mrOk, true, false},
      {TBitBtnKind::bkCancel, "Cancel", mrCancel, false, true},
      {TBitBtnKind::bkHelp, "&Help", mrNone, false, false},
      {TBitBtnKind::bkYes, "&Yes", mrYes, true, false},
      {TBitBtnKind::bkNo, "&No", mrNo, false, true},
      {TBitBtnKind::bkClose, "&Close", mrNone, false, false},
      {TBitBtnKind::bkAbort, "Abort", mrAbort, false, true},
      {TBitBtnKind::bkRetry, "&Retry", mrRetry, false, false},
      {TBitBtnKind::bkIgnore, "&Ignore", mrIgnore, false, false},
      {TBitBtnKind::bkAll, "&All", mrAll, true, false},
  };
  kind_ = kind;
  for (const KindInfo& info : kinds) {
    if (info.kind != kind) continue;
    SetCaption(info.caption);
    ModalResult = info.result;
    Default = info.is_default;
    Cancel = info.is_cancel;
  }
}

void TBitBtn::Click() {
  // Click handlers run first, and the parent form is looked up only afterwards.
  TButton::Click();
  if (kind_ == TBitBtnKind::bkClose) {
    if (TCustomForm* form = ParentForm()) form->Close();
  }
}

// ---------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetChecked(bool checked) {
  SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TCheckBox::SetState(TCheckBoxState state) {
  // An unchanged state ends here, so setting the same state again fires no click.
  if (state == state_) return;
  state_ = state;
  Invalidate();
  Click();
}

void TCheckBox::Toggle() {
  switch (state_) {
    case TCheckBoxState::cbUnchecked: SetState(TCheckBoxState::cbChecked); break;
    case TCheckBoxState::cbChecked:
      // With AllowGrayed the cycle is unchecked, checked, grayed, unchecked; without it the box
      // alternates between two states. A grayed box always goes to unchecked.
      SetState(AllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbUnchecked);
      break;
    case TCheckBoxState::cbGrayed: SetState(TCheckBoxState::cbUnchecked); break;
  }
}

bool TCheckBox::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !CanFocus()) return false;
  // Toggles only if the form could move the focus here; the accelerator counts as used either way.
  if (TCustomForm* form = ParentForm(); form && form->FocusControl(this)) Toggle();
  return true;
}

void TCheckBox::DefaultKeyPress(char key) {
  if (key == ' ') Toggle();
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Invalidate();
  // Unchecking ends here: no click fires and no sibling is touched, which also keeps the loop
  // below from recursing further.
  if (!checked) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
      // Siblings are cleared before this button's own click, so its handler sees a single checked
      // button among those sharing the parent.
      if (sibling && sibling != this) sibling->SetChecked(false);
    }
  }
  Click();
}

// ---------------------------------------------------------- TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
}

// Items may have been removed since the choice was made; an index beyond the list reads as -1.
int TCustomComboBox::ItemIndex() const { return item_index_ < items_.Count() ? item_index_ : -1; }

void TCustomComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) {
    item_index_ = -1;
    buffer_.text.clear();
  } else {
    item_index_ = index;
    buffer_.text = items_[index];
  }
  buffer_.sel_start = 0;
  buffer_.sel_length = 0;
  Invalidate();
}

void TCustomComboBox::SetText(const std::string& text) {
  if (!Editable()) {
    SetItemIndex(items_.IndexOf(text));
    return;
  }
  buffer_.text = text;
  buffer_.sel_start = 0;
  buffer_.sel_length = 0;
  item_index_ = -1;
  // An editable box links the typed text to the first item that equals it exactly, so duplicates
  // resolve to the lowest index.
  for (int i = 0; i < items_.Count(); ++i) {
    if (items_[i] == text) {
      item_index_ = i;
      break;
    }
  }
  Invalidate();
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  // A list style can show only an item's text, so free text is replaced by the chosen item's, or
  // cleared if none is chosen.
  if (!Editable()) SetItemIndex(ItemIndex());
  Invalidate();
}

bool TCustomComboBox::Editable() const {
  return style_ == TComboBoxStyle::csDropDown || style_ == TComboBoxStyle::csSimple;
}

void TCustomComboBox::SetSelStart(int position) {
  buffer_.MoveCaret(position);
  platform().driver().Trace("caret " + Name() + " " + std::to_string(buffer_.sel_start));
}

void TCustomComboBox::SelectAll() { buffer_.SelectAll(); }

void TCustomComboBox::Change() { Fire(OnChange, this); }

void TCustomComboBox::DoEnter() {
  if (AutoSelect) buffer_.SelectAll();
  TWinControl::DoEnter();
}

void TCustomComboBox::ChooseItem(int index) {
  // Checked before any state changes, so a bad index leaves text and choice untouched.
  if (index < 0 || index >= items_.Count()) throw EListError::IndexOutOfBounds(index);
  item_index_ = index;
  buffer_.text = items_[index];
  // Index, text and selection are settled before the first event, so the handlers for click,
  // select and change all see the new choice.
  buffer_.SelectAll();
  Invalidate();
  Click();
  Fire(OnSelect, this);
  Change();
}

void TCustomComboBox::DefaultKeyDown(Word key, TShiftState shift) {
  if ((key == VK_DOWN || key == VK_UP) && !(shift & ssAlt) && items_.Count() > 0) {
    const int current = ItemIndex();
    // With nothing chosen (-1) both keys land on item 0. At either end next equals current, so no
    // event fires, but the key is still consumed.
    const int next = key == VK_DOWN ? std::min(current + 1, items_.Count() - 1) : std::max(current - 1, 0);
    if (next != current) ChooseItem(next);
    return;
  }
  if (Editable()) {
    bool handled = false;
    if (ApplyEditKey(buffer_, key, false, handled)) {
      // Edited text no longer stands for the chosen item, even if it happens to match one.
      item_index_ = -1;
      Invalidate();
      Change();
    }
    if (handled) return;
  }
  TWinControl::DefaultKeyDown(key, shift);
}

void TCustomComboBox::DefaultKeyPress(char key) {
  if (Editable()) {
    if (ApplyEditChar(buffer_, key, false)) {
      item_index_ = -1;
      Invalidate();
      Change();
    }
    return;
  }
  if (!IsPrintable(key)) return;
  for (int i = 0; i < items_.Count(); ++i) {
    // Picks the first item starting with the typed letter, ignoring case; "b" over "Alpha",
    // "Beta", "Bravo" gives index 1. Typing it again keeps that choice and fires nothing.
    if (!items_[i].empty() && SameText(items_[i].substr(0, 1), std::string(1, key))) {
      if (i != ItemIndex()) ChooseItem(i);
      return;
    }
  }
}

// ----------------------------------------------------------------- TListBox

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
}

int TListBox::ItemIndex() const { return item_index_ < items_.Count() ? item_index_ : -1; }

void TListBox::SetItemIndex(int index) {
  item_index_ = index < 0 || index >= items_.Count() ? -1 : index;
  Invalidate();
}

void TListBox::ChooseItem(int index) {
  if (index < 0 || index >= items_.Count()) throw EListError::IndexOutOfBounds(index);
  // Stored before Click, so its handler reads the new index.
  item_index_ = index;
  Invalidate();
  Click();
}

bool TCheckListBox::Checked(int index) const {
  if (index < 0 || index >= items_.Count()) return false;
  // The marks are fitted to the item count on use, because items change through Items() without
  // notice. New positions start unchecked; the vector is mutable so that this const method can
  // resize it.
  checked_.resize(static_cast<size_t>(items_.Count()), false);
  return checked_[static_cast<size_t>(index)];
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (index < 0 || index >= items_.Count()) throw EListError::IndexOutOfBounds(index);
  checked_.resize(static_cast<size_t>(items_.Count()), false);
  checked_[static_cast<size_t>(index)] = checked;
  Invalidate();
}

bool TCheckListBox::ItemEnabled(int index) const {
  if (index < 0 || index >= items_.Count()) return true;
  disabled_.resize(static_cast<size_t>(items_.Count()), false);
  // The inverse is stored, so positions added by resize, which are false, count as enabled.
  return !disabled_[static_cast<size_t>(index)];
}

void TCheckListBox::SetItemEnabled(int index, bool enabled) {
  if (index < 0 || index >= items_.Count()) throw EListError::IndexOutOfBounds(index);
  disabled_.resize(static_cast<size_t>(items_.Count()), false);
  disabled_[static_cast<size_t>(index)] = !enabled;
  Invalidate();
}

void TCheckListBox::ToggleItem(int index) {
  // An index outside the items throws in SetChecked, before OnClickCheck can fire.
  SetChecked(index, !Checked(index));
  Fire(OnClickCheck, this);
}

// ----------------------------------------------------- group boxes, panels

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 105); }

TRect TCustomGroupBox::AlignRect() const {
  // The room for child controls inside the frame: 185 by 105 gives (2, 15, 183, 103). The max
  // calls keep a tiny box from producing a rectangle with right or bottom before its start.
  return Rect(2, 15, std::max(2, Width() - 2), std::max(15, Height() - 2));
}

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner) { TabStop = true; }

int TRadioGroup::ItemIndex() const { return item_index_ < items_.Count() ? item_index_ : -1; }

void TRadioGroup::SetItemIndex(int index) {
  // An empty list makes the upper bound -1 as well, so any index becomes -1.
  index = std::clamp(index, -1, items_.Count() - 1);
  if (index == ItemIndex()) return;
  item_index_ = index;
  Invalidate();
  Click();
}

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 185, 41); }

TRect TPanel::AlignRect() const {
  // Each visible bevel adds BevelWidth to the border. The defaults (border 0, outer bevel only,
  // width 1) inset by 1, so 185 by 41 gives (1, 1, 184, 40).
  int inset = BorderWidth;
  if (BevelOuter != TBevelCut::bvNone) inset += BevelWidth;
  if (BevelInner != TBevelCut::bvNone) inset += BevelWidth;
  return Rect(inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset));
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  Cursor = crHSplit;
  SetBounds(0, 0, 3, 100);
  SetAlign(TAlign::alLeft);
}

void TImage::Paint() {
  if (Picture.Empty()) return;
  if (Stretch) {
    Canvas().StretchDraw(ClientRect(), Picture);
  } else {
    // Stretch takes precedence over Center. A picture larger than the control gets a negative
    // offset and overlaps evenly: width 100 and picture width 140 give -20.
    const int x = Center ? (Width() - Picture.Width) / 2 : 0;
    const int y = Center ? (Height() - Picture.Height) / 2 : 0;
    Canvas().Draw(x, y, Picture);
  }
}

void TProgressBar::SetPosition(int position) {
  // std::clamp needs a lower bound no greater than the upper, so a Max below Min is treated as
  // Min. With the default range, stepping by 10 from 95 stops at 100.
  position = std::clamp(position, Min, std::max(Min, Max));
  if (position == position_) return;
  position_ = position;
  Invalidate();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 185, 19);
  SetAlign(TAlign::alBottom);
}

TApplicationEvents::TApplicationEvents(TComponent* owner) : TComponent(owner) {
  // The listener captures this, so it must not outlive the component; the subscription is a member
  // and unregisters the listener when the component is destroyed.
  subscription_ = platform().settings().OnChange([this] { Fire(OnSettingChange, this); });
}

}  // namespace vorax_gui
