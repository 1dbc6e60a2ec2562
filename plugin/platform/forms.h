// Forms: the windows of the plug-in, shown modally through the UI driver.
#ifndef VORAX_PLUGIN_PLATFORM_FORMS_H
#define VORAX_PLUGIN_PLATFORM_FORMS_H

#include <functional>
#include <string>
#include <string_view>

#include "plugin/platform/controls.h"
#include "plugin/platform/ui_driver.h"

namespace vorax_gui {

enum class TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& can_close)>;

class TButton;

// A form is created hidden and "loading" (its controls' handlers should not
// act on focus) until AfterConstruction, which fires OnCreate: create forms
// with Create<T>(owner). Free them with Free() so OnDestroy fires.
class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;
  std::string_view ClassName() const override { return "TForm"; }
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TRect ClientRect() const override;

  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult result) { modal_result_ = result; }
  bool Modal() const { return modal_; }

  // Shows the form modally: it becomes visible (centred when asked), OnShow
  // and OnActivate fire and the focus goes to the first control that takes
  // it; then the UI driver answers. The form ends with the ModalResult an
  // action set (a button, Close, "result OK") or mrCancel when nobody closed
  // it; OnClose fires, the form is hidden and the result returned.
  virtual TModalResult ShowModal();
  // The modal showing may end now: a result is set, OnCloseQuery and
  // OnClose agree (else the result goes back to mrNone).
  bool ModalCanEnd();
  void Show();
  void Hide();
  // A modal form takes mrCancel; another asks OnCloseQuery, fires OnClose and hides.
  void Close();
  bool CloseQuery();

  TWinControl* ActiveControl() const { return active_control_; }
  // Moves the focus (while the form is hidden only remembers the control).
  void SetActiveControl(TWinControl* control);
  // Moves the focus to control (null: nowhere): OnExit runs for the focused
  // control and its parents that do not hold control (innermost first), and
  // any of them may keep the focus by asking for it; then OnEnter for
  // control's parents that did not hold the focus and for control. Returns
  // whether control has the focus afterwards.
  bool FocusControl(TWinControl* control);
  // Focus to the next (or previous) control that takes Tab, in tab order.
  void SelectNext(TWinControl* current, bool forward);
  // Enter and Esc outside controls that take them.
  void ClickDefaultButton();
  void ClickCancelButton();
  // A control left the form or is being freed.
  void ControlDestroyed(TControl* control);

  TPosition Position = TPosition::poDesigned;
  TBorderStyle BorderStyle = TBorderStyle::bsSizeable;
  bool KeyPreview = false;
  bool Scaled = true;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  int FrameWidth() const override;
  int FrameHeight() const override;
  void VisibleChanged() override;

 private:
  void LandFocus(TWinControl* from, TWinControl* target);
  void PlaceOnScreen();
  TButton* FindButton(bool default_button) const;

  TModalResult modal_result_ = mrNone;
  bool modal_ = false;
  TWinControl* active_control_ = nullptr;
  bool exiting_ = false;
  TWinControl* refocus_ = nullptr;
  bool refocused_ = false;
  bool created_ = false;
  bool close_handled_ = false;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

// The form of a control (null when it sits on none).
TCustomForm* GetParentForm(const TControl* control);

}  // namespace vorax_gui

#endif
