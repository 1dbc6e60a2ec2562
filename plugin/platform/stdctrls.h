// The standard controls: labels, edits, memos, buttons, check boxes, radio
// buttons and groups, combo boxes, list boxes, check lists, panels and
// group boxes, and the small ones (scroll box, splitter, bevel, image,
// progress bar, status bar), plus the settings-change listener.
//
// Events: an edit's OnChange fires on every real change of its text, by
// typing or by code; a check box's and a radio group's OnClick only when
// the state really changes (by a click or by code); a combo box or list
// box changed by code stays silent, a user's choice fires OnClick and
// OnChange.
#ifndef VORAX_PLUGIN_PLATFORM_STDCTRLS_H
#define VORAX_PLUGIN_PLATFORM_STDCTRLS_H

#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/controls.h"
#include "plugin/platform/settings.h"
#include "plugin/platform/string_list.h"
#include "plugin/platform/ui_driver.h"

namespace vorax_gui {

// The text, caret and selection of a one-line (or memo) editor.
struct EditBuffer {
  std::string text;
  int sel_start = 0;
  int sel_length = 0;
  int max_length = 0;  // 0: no limit

  // Replaces the selection by inserted text (cut to the free room);
  // returns whether anything changed.
  bool Insert(std::string_view inserted);
  bool Backspace();
  bool DeleteForward();
  void MoveCaret(int position);
  void SelectAll();
};

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  std::string_view ClassName() const override { return "TLabel"; }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout = TTextLayout::tlTop;
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);
  bool Transparent = false;
  bool ShowAccelChar = true;
  TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TWinControl* control);

 public:
  // Its accelerator focuses the focus control.
  bool DialogChar(char key) override;

 protected:
  void Paint() override;
  void TextChanged() override { AdjustBounds(); }
  void FontChanged() override { AdjustBounds(); }
  void Notification(TComponent* component, TOperation operation) override;
  // The caption's extent: width = widest line, height = lines.
  virtual void AdjustBounds();
  int DrawFlags() const;

 private:
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool auto_size_ = true;
  bool word_wrap_ = false;
  TWinControl* focus_control_ = nullptr;
};

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);
  std::string_view ClassName() const override { return "TCustomEdit"; }

  std::string Text() const override { return buffer_.text; }
  // A real change fires OnChange; the caret goes to the start.
  void SetText(const std::string& text) override;

  int MaxLength() const { return buffer_.max_length; }
  void SetMaxLength(int max_length) { buffer_.max_length = max_length < 0 ? 0 : max_length; }
  bool ReadOnly = false;
  bool Modified = false;
  // Entering the edit selects its whole text.
  bool AutoSelect = true;

  int SelStart() const { return buffer_.sel_start; }
  int SelLength() const { return buffer_.sel_length; }
  // Caret and selection set by code; the driver sees the caret ("caret NAME 3").
  void SetSelStart(int position);
  void SetSelLength(int length);
  void SelectAll();
  std::string SelText() const;

  // Pastes text at the caret, as one change (cut to MaxLength).
  void PasteText(std::string_view text);

  TNotifyEvent OnChange;
  // Fires OnChange.
  virtual void Change();

  void DoEnter() override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(char key) override;

 protected:
  // The user changed the buffer: the new text takes effect.
  void UserEdited();
  // Before the buffer is used, after it changed (a memo keeps lines).
  virtual void PrepareBuffer() {}
  virtual void BufferChanged() {}
  EditBuffer buffer_;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner);
  std::string_view ClassName() const override { return "TEdit"; }
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TCustomEdit {
 public:
  explicit TMemo(TComponent* owner);
  std::string_view ClassName() const override { return "TMemo"; }

  // The lines; changed through this reference they fire no OnChange.
  TStringList& Lines() { return lines_; }
  const TStringList& Lines() const { return lines_; }
  // Lines joined by CR LF (no line end after the last).
  std::string Text() const override;
  void SetText(const std::string& text) override;

  bool WordWrap = true;
  bool WantReturns = true;
  bool WantTabs = false;
  TScrollStyle ScrollBars = TScrollStyle::ssNone;

  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyPress(char key) override;

 protected:
  void PrepareBuffer() override;
  void BufferChanged() override;

 private:
  TStringList lines_;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  std::string_view ClassName() const override { return "TButton"; }

  TModalResult ModalResult = mrNone;
  bool Default = false;
  bool Cancel = false;

  // A modal result goes to the form before OnClick fires.
  void Click() override;
  bool DialogChar(char key) override;
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);
  std::string_view ClassName() const override { return "TBitBtn"; }

  TBitBtnKind Kind() const { return kind_; }
  // Sets the kind's caption, modal result and default or cancel role.
  void SetKind(TBitBtnKind kind);
  // OnClick; a close button then closes its form.
  void Click() override;

 private:
  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);
  std::string_view ClassName() const override { return "TCheckBox"; }

  bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
  // OnClick fires when the state changes.
  void SetChecked(bool checked);
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool AllowGrayed = false;
  TAlignment Alignment = TAlignment::taRightJustify;

  // The user clicks: the state turns over.
  void Toggle();
  bool DialogChar(char key) override;
  void UserClick() override { Toggle(); }
  void DefaultKeyPress(char key) override;

 private:
  TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner);
  std::string_view ClassName() const override { return "TRadioButton"; }

  bool Checked() const { return checked_; }
  // Checking one unchecks its siblings; OnClick fires when it becomes checked.
  void SetChecked(bool checked);
  void UserClick() override { SetChecked(true); }

 private:
  bool checked_ = false;
};

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
 public:
  explicit TCustomComboBox(TComponent* owner);
  std::string_view ClassName() const override { return "TCustomComboBox"; }

  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  // -1 when nothing is chosen (or the choice is no longer among the items).
  int ItemIndex() const;
  // Silent; the text becomes the item's (empty for -1 and indexes outside).
  virtual void SetItemIndex(int index);

  std::string Text() const override { return buffer_.text; }
  // Silent. A drop-down list takes only an item's text (case ignored): that
  // item is chosen; any other text leaves nothing chosen and no text.
  void SetText(const std::string& text) override;

  TComboBoxStyle Style() const { return style_; }
  virtual void SetStyle(TComboBoxStyle style);
  bool Editable() const;
  int DropDownCount = 8;
  int MaxLength() const { return buffer_.max_length; }
  void SetMaxLength(int max_length) { buffer_.max_length = max_length < 0 ? 0 : max_length; }
  int SelStart() const { return buffer_.sel_start; }
  int SelLength() const { return buffer_.sel_length; }
  void SetSelStart(int position);
  void SelectAll();
  // Entering the box selects its whole text.
  bool AutoSelect = true;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  // Fires OnChange.
  virtual void Change();
  // The user chooses item index: OnClick, then OnChange (and OnSelect).
  void ChooseItem(int index);

  void DoEnter() override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(char key) override;

 protected:
  EditBuffer buffer_;
  TStringList items_;
  int item_index_ = -1;
  TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
  std::string_view ClassName() const override { return "TComboBox"; }
};

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* owner);
  std::string_view ClassName() const override { return "TListBox"; }

  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  int ItemIndex() const;
  // Silent.
  void SetItemIndex(int index);
  int ItemHeight = 13;
  bool MultiSelect = false;
  bool Sorted = false;

  // The user selects item index: OnClick.
  void ChooseItem(int index);

 protected:
  TStringList items_;
  int item_index_ = -1;
};

class TCheckListBox : public TListBox {
 public:
  explicit TCheckListBox(TComponent* owner) : TListBox(owner) {}
  std::string_view ClassName() const override { return "TCheckListBox"; }

  // Check marks by item position; false for positions outside the items.
  bool Checked(int index) const;
  // Silent; positions outside the items raise the list index error.
  void SetChecked(int index, bool checked);
  // Items are enabled until told otherwise; a user cannot toggle a disabled
  // one. True for positions outside the items.
  bool ItemEnabled(int index) const;
  // Positions outside the items raise the list index error.
  void SetItemEnabled(int index, bool enabled);

  TNotifyEvent OnClickCheck;
  // The user toggles item index: its mark turns over, OnClickCheck fires.
  void ToggleItem(int index);

 private:
  mutable std::vector<bool> checked_;
  mutable std::vector<bool> disabled_;
};

class TCustomGroupBox : public TWinControl {
 public:
  explicit TCustomGroupBox(TComponent* owner);
  std::string_view ClassName() const override { return "TCustomGroupBox"; }
  TRect AlignRect() const override;
};

class TGroupBox : public TCustomGroupBox {
 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
  std::string_view ClassName() const override { return "TGroupBox"; }
};

class TRadioGroup : public TCustomGroupBox {
 public:
  explicit TRadioGroup(TComponent* owner);
  std::string_view ClassName() const override { return "TRadioGroup"; }

  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  int ItemIndex() const;
  // Indexes below -1 become -1, above the items the last; OnClick fires
  // when the choice changes.
  void SetItemIndex(int index);
  int Columns = 1;

 private:
  TStringList items_;
  int item_index_ = -1;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* owner);
  std::string_view ClassName() const override { return "TPanel"; }
  TBevelCut BevelOuter = TBevelCut::bvRaised;
  TBevelCut BevelInner = TBevelCut::bvNone;
  int BevelWidth = 1;
  int BorderWidth = 0;
  TAlignment Alignment = TAlignment::taCenter;
  TRect AlignRect() const override;
};

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner) : TWinControl(owner) {}
  std::string_view ClassName() const override { return "TScrollBox"; }
};

class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* owner);
  std::string_view ClassName() const override { return "TSplitter"; }
  int MinSize = 30;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* owner) : TGraphicControl(owner) {}
  std::string_view ClassName() const override { return "TBevel"; }
  TBevelShape Shape = TBevelShape::bsBox;
  TBevelStyle Style = TBevelStyle::bsLowered;
};

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner) : TGraphicControl(owner) {}
  std::string_view ClassName() const override { return "TImage"; }
  TPicture Picture;
  bool Stretch = false;
  bool Center = false;

 protected:
  void Paint() override;
};

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* owner) : TWinControl(owner) {}
  std::string_view ClassName() const override { return "TProgressBar"; }
  int Min = 0;
  int Max = 100;
  int Step = 10;
  int Position() const { return position_; }
  // Held between Min and Max.
  void SetPosition(int position);
  void StepIt() { StepBy(Step); }
  void StepBy(int delta) { SetPosition(position_ + delta); }

 private:
  int position_ = 0;
};

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
  std::string_view ClassName() const override { return "TStatusBar"; }
  bool SimplePanel = false;
  std::string SimpleText;
  // Texts of the panels, left to right.
  std::vector<std::string> Panels;
};

// Hears the user's settings change (the decimal mark) for as long as it lives.
class TApplicationEvents : public TComponent {
 public:
  explicit TApplicationEvents(TComponent* owner);
  std::string_view ClassName() const override { return "TApplicationEvents"; }
  TNotifyEvent OnSettingChange;

 private:
  Settings::Subscription subscription_;
};

}  // namespace vorax_gui

#endif
