#include "plugin/platform/user_input.h"

#include "plugin/platform/platform.h"

namespace vorax_gui::user {

namespace {

std::string Label(const TComponent& component) {
  return component.Name().empty() ? std::string(component.ClassName()) : component.Name();
}

void CheckReachable(const TControl& control) {
  if (!control.VisibleInParents()) throw EUserActionError(Label(control) + " cannot be used: it is hidden");
  if (!control.EnabledInParents()) throw EUserActionError(Label(control) + " cannot be used: it is disabled");
}

// One event of the message loop.
template <class Action>
void AsEvent(Platform& platform, Action&& action) {
  try {
    action();
  } catch (const EUserActionError&) {
    throw;
  } catch (const std::exception& e) {
    platform.application().HandleException(e);
  }
}

// Focus to control unless it (or a child of it) has it; false when refused.
bool TakeFocus(TWinControl& control) {
  TCustomForm* form = control.ParentForm();
  if (!form || !control.CanFocus()) return true;
  for (TControl* up = form->ActiveControl(); up; up = up->Parent()) {
    if (up == &control) return true;
  }
  return form->FocusControl(&control);
}

// Where a key for control goes: the focused control inside it, or itself.
TWinControl& KeyTarget(TWinControl& control) {
  TCustomForm* form = control.ParentForm();
  TWinControl* active = form ? form->ActiveControl() : nullptr;
  for (TControl* up = active; up; up = up->Parent()) {
    if (up == &control) return *active;
  }
  return control;
}

char CharOfKey(Word key) {
  switch (key) {
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

Word KeyOfChar(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<Word>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<Word>(c);
  switch (c) {
    case '\b': return VK_BACK;
    case '\t': return VK_TAB;
    case '\r':
    case '\n': return VK_RETURN;
    case 27: return VK_ESCAPE;
    case ' ': return VK_SPACE;
    default: return 0;
  }
}

// One key stroke on the key's target; ch is the character the key types (0: none).
void Stroke(TWinControl& control, Word key, char ch, TShiftState shift) {
  TWinControl& target = KeyTarget(control);
  TCustomForm* form = target.ParentForm();
  Word k = key;
  if (k != 0) {
    if (form && form->KeyPreview) form->KeyDown(k, shift);
    if (k != 0) target.KeyDown(k, shift);
    if (k == 0) return;
  }
  const bool dialog_key = (k == VK_TAB || k == VK_RETURN || k == VK_ESCAPE) && !target.WantsKey(k, shift);
  if (k != 0) target.DefaultKeyDown(k, shift);
  if (ch != 0 && (shift & ssAlt) && !(shift & ssCtrl) && form) {
    // Alt + key: the control whose caption marks the key acts on it.
    for (TControl* candidate : ControlTree(form)) {
      if (candidate->VisibleInParents() && candidate->EnabledInParents() && candidate->DialogChar(ch)) break;
    }
  }
  if (!dialog_key && ch != 0 && !(shift & (ssCtrl | ssAlt))) {
    TWinControl& receiver = KeyTarget(control);
    char c = ch;
    if (form && form->KeyPreview) form->KeyPress(c);
    if (c != 0) receiver.KeyPress(c);
    if (c != 0) receiver.DefaultKeyPress(c);
  }
  if (k != 0) {
    Word up = k;
    KeyTarget(control).KeyUp(up, shift);
  }
}

}  // namespace

void Click(TControl& control) {
  CheckReachable(control);
  AsEvent(control.platform(), [&] {
    if (auto* win = dynamic_cast<TWinControl*>(&control); win && win->TabStop) {
      if (!TakeFocus(*win)) return;
    }
    control.UserClick();
  });
}

void DoubleClick(TControl& control) {
  CheckReachable(control);
  AsEvent(control.platform(), [&] { control.DblClick(); });
}

void ClickMenuItem(TMenuItem& item) {
  if (!item.Enabled || !item.Visible) throw EUserActionError(Label(item) + " cannot be chosen");
  AsEvent(item.platform(), [&] { item.Click(); });
}

void Focus(TWinControl& control) {
  CheckReachable(control);
  if (!control.ParentForm()) throw EUserActionError(Label(control) + " is on no form");
  AsEvent(control.platform(), [&] { TakeFocus(control); });
}

void LeaveFocus(TCustomForm& form) {
  AsEvent(form.platform(), [&] { form.FocusControl(nullptr); });
}

void PressKey(TWinControl& control, Word key, TShiftState shift) {
  CheckReachable(control);
  AsEvent(control.platform(), [&] {
    if (!TakeFocus(control)) return;
    char ch = CharOfKey(key);
    if (key >= 'A' && key <= 'Z') ch = static_cast<char>((shift & ssShift) ? key : key - 'A' + 'a');
    if (key >= '0' && key <= '9') ch = static_cast<char>(key);
    Stroke(control, key, ch, shift);
  });
}

void TypeText(TWinControl& control, std::string_view text) {
  CheckReachable(control);
  for (char c : text) {
    AsEvent(control.platform(), [&] {
      if (!TakeFocus(control)) return;
      Stroke(control, KeyOfChar(c), c == '\n' ? '\r' : c, 0);
    });
  }
}

void Paste(TCustomEdit& edit, std::string_view text) {
  CheckReachable(edit);
  AsEvent(edit.platform(), [&] {
    if (!TakeFocus(edit)) return;
    edit.PasteText(text);
  });
}

namespace {
// The user picks entry index of a control with items: the control takes
// the focus, then pick runs.
template <class Control, class Pick>
void PickEntry(Control& control, int index, Pick pick) {
  CheckReachable(control);
  if (index < 0 || index >= control.Items().Count()) {
    throw EUserActionError(Label(control) + " has no item " + std::to_string(index));
  }
  AsEvent(control.platform(), [&] {
    if (TakeFocus(control)) pick();
  });
}
}  // namespace

void ChooseItem(TRadioGroup& group, int index) {
  PickEntry(group, index, [&] { group.SetItemIndex(index); });
}

void ChooseItem(TCustomComboBox& combo, int index) {
  PickEntry(combo, index, [&] { combo.ChooseItem(index); });
}

void ChooseItem(TListBox& list, int index) {
  PickEntry(list, index, [&] { list.ChooseItem(index); });
}

void ToggleItem(TCheckListBox& list, int index) {
  if (!list.ItemEnabled(index))
    throw EUserActionError(Label(list) + " item " + std::to_string(index) + " is disabled");
  PickEntry(list, index, [&] { list.ToggleItem(index); });
}

void SelectPage(TPageControl& pages, TTabSheet& page) {
  CheckReachable(pages);
  if (page.PageControl() != &pages || !page.TabVisible()) {
    throw EUserActionError(Label(page) + " has no tab on " + Label(pages));
  }
  AsEvent(pages.platform(), [&] { pages.SelectPage(&page); });
}

void SelectCell(TCustomGrid& grid, int col, int row) {
  CheckReachable(grid);
  if (col < grid.FixedCols() || col >= grid.ColCount() || row < grid.FixedRows() || row >= grid.RowCount()) {
    throw EUserActionError(Label(grid) + " has no cell to choose at (" + std::to_string(col) + "," +
                           std::to_string(row) + ")");
  }
  AsEvent(grid.platform(), [&] {
    if (!TakeFocus(grid)) return;
    grid.FocusCell(col, row);
  });
}

void EditCell(TCustomGrid& grid, int col, int row, std::string_view text) {
  SelectCell(grid, col, row);
  if (grid.Col() != col || grid.Row() != row) return;
  if (!grid.CanEditShow()) {
    throw EUserActionError(Label(grid) + " cannot edit the cell (" + std::to_string(col) + "," +
                           std::to_string(row) + ")");
  }
  AsEvent(grid.platform(), [&] {
    grid.ShowEditor();
    TInplaceEdit* editor = grid.InplaceEditor();
    if (!editor || !grid.EditorMode()) return;
    editor->SelectAll();
    if (text.empty()) Stroke(grid, VK_DELETE, 0, 0);
  });
  for (char c : text) {
    AsEvent(grid.platform(), [&] {
      if (!grid.EditorMode()) return;
      Stroke(grid, KeyOfChar(c), c, 0);
    });
  }
}

void MouseMove(TControl& control, int x, int y, TShiftState shift) {
  AsEvent(control.platform(), [&] { control.MouseMove(shift, x, y); });
}

void MouseEnter(TControl& control) {
  AsEvent(control.platform(), [&] { control.MouseEnter(); });
}

void MouseLeave(TControl& control) {
  AsEvent(control.platform(), [&] { control.MouseLeave(); });
}

void ContextPopup(TControl& control, int x, int y) {
  CheckReachable(control);
  TPopupMenu* menu = nullptr;
  for (TControl* up = &control; up && !menu; up = up->Parent()) menu = up->PopupMenu();
  if (!menu || !menu->AutoPopup) throw EUserActionError(Label(control) + " has no popup menu");
  AsEvent(control.platform(), [&] {
    menu->SetPopupComponent(&control);
    menu->Popup(x, y);
  });
}

void CloseForm(TCustomForm& form) {
  AsEvent(form.platform(), [&] { form.Close(); });
}

}  // namespace vorax_gui::user
