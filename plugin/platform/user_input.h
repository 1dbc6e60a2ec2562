// What a user does at the desk, for form scripts and tests: each action is
// one event of the message loop, so an exception that a handler lets
// escape is shown in the error box (TApplication::HandleException) and the
// action returns. An action the user could not take at all (a hidden or
// disabled control, a cell that cannot be edited) raises EUserActionError
// before anything happens.
#ifndef VORAX_PLUGIN_PLATFORM_USER_INPUT_H
#define VORAX_PLUGIN_PLATFORM_USER_INPUT_H

#include <string>
#include <string_view>

#include "plugin/platform/comctrls.h"
#include "plugin/platform/controls.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui::user {

class EUserActionError : public Exception {
 public:
  using Exception::Exception;
};

// A click: a control that takes the focus gets it first (its exit handling
// may keep the focus elsewhere, and then nothing is clicked).
void Click(TControl& control);
void DoubleClick(TControl& control);
void ClickMenuItem(TMenuItem& item);
// Moves the focus to control; to nowhere on the form (the focused control is left).
void Focus(TWinControl& control);
void LeaveFocus(TCustomForm& form);
// A key goes to control (focused first) or, when it holds the focus in a
// child (a grid's editor), to that child: OnKeyDown, the control's own key
// handling (Tab, Enter and Esc go to the form when the control does not
// take them), then the key's character, OnKeyPress and the character's
// handling, OnKeyUp.
void PressKey(TWinControl& control, Word key, TShiftState shift = 0);
// Types every character of text into control, one key at a time.
void TypeText(TWinControl& control, std::string_view text);
// Pastes text into an edit at its caret, as one change.
void Paste(TCustomEdit& edit, std::string_view text);
// Chooses an entry as with the mouse.
void ChooseItem(TRadioGroup& group, int index);
void ChooseItem(TCustomComboBox& combo, int index);
void ChooseItem(TListBox& list, int index);
void ToggleItem(TCheckListBox& list, int index);
void SelectPage(TPageControl& pages, TTabSheet& page);
// Clicks cell (col, row): the grid takes the focus, OnSelectCell may refuse.
void SelectCell(TCustomGrid& grid, int col, int row);
// Selects the cell, opens its editor and types text over its content.
void EditCell(TCustomGrid& grid, int col, int row, std::string_view text);
void MouseMove(TControl& control, int x, int y, TShiftState shift = 0);
void MouseEnter(TControl& control);
void MouseLeave(TControl& control);
// A right click: the control's popup menu (or its parents') pops up.
void ContextPopup(TControl& control, int x = 0, int y = 0);
// The window's close box.
void CloseForm(TCustomForm& form);

}  // namespace vorax_gui::user

#endif
