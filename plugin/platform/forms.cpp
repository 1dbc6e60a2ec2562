/*
 * Runs the life of a form: creation, showing, modal closing and the keyboard focus. ShowModal
 * makes the form visible, hands control to the UI driver and settles the result through
 * ModalCanEnd and the close events. Focus moves pass through FocusControl, which runs the exit
 * handlers, and LandFocus, which stores the new control and runs the enter handlers. Handlers may
 * call back in at nearly every step, so flags such as exiting_ and close_handled_ record how far a
 * move or a closing has got.
 */
#include "plugin/platform/forms.h"

#include <algorithm>

#include "plugin/platform/platform.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

namespace {
constexpr int kFrameWidth = 8;    // 4 pixels each side
constexpr int kFrameHeight = 27;  // caption 23 and bottom border 4
constexpr int kDefaultClientWidth = 320;
constexpr int kDefaultClientHeight = 240;

std::string FocusName(const TControl* control) {
  if (!control) return "none";
  return control->Name().empty() ? std::string(control->ClassName()) : control->Name();
}
}  // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  SetLoading(true);
  SetVisible(false);
  // The bounds include the frame: 320 + 8 = 328 wide and 240 + 27 = 267 high, which ClientRect
  // turns back into 320 by 240.
  SetBounds(0, 0, kDefaultClientWidth + kFrameWidth, kDefaultClientHeight + kFrameHeight);
}

TCustomForm::~TCustomForm() {
  active_control_ = nullptr;
  refocus_ = nullptr;
}

void TCustomForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  SetLoading(false);
  // Set before OnCreate runs, so OnDestroy still fires for a form whose OnCreate threw, but not
  // for one that never got here.
  created_ = true;
  Fire(OnCreate, this);
}

void TCustomForm::BeforeDestruction() {
  if (!Destroying() && created_) Fire(OnDestroy, this);
  TWinControl::BeforeDestruction();
}

int TCustomForm::FrameWidth() const { return BorderStyle == TBorderStyle::bsNone ? 0 : kFrameWidth; }
int TCustomForm::FrameHeight() const { return BorderStyle == TBorderStyle::bsNone ? 0 : kFrameHeight; }

TRect TCustomForm::ClientRect() const {
  return Rect(0, 0, std::max(0, Width() - FrameWidth()), std::max(0, Height() - FrameHeight()));
}

void TCustomForm::PlaceOnScreen() {
  if (Position == TPosition::poDesigned || Position == TPosition::poDefault) return;
  const TScreen& screen = platform().screen();
  // Every position left over, the main form and owner form ones too, centres on the screen: 328 by
  // 267 on a 1920 by 1080 screen lands at (796, 406).
  SetBounds((screen.Width - Width()) / 2, (screen.Height - Height()) / 2, Width(), Height());
}

void TCustomForm::VisibleChanged() {
  TWinControl::VisibleChanged();
  if (Visible()) {
    // Placed before OnShow, so the handler sees the final position and may still change it.
    PlaceOnScreen();
    Fire(OnShow, this);
  } else {
    Fire(OnHide, this);
  }
}

void TCustomForm::Show() { SetVisible(true); }
void TCustomForm::Hide() { SetVisible(false); }

bool TCustomForm::CloseQuery() {
  bool can_close = true;
  if (OnCloseQuery) OnCloseQuery(this, can_close);
  return can_close;
}

void TCustomForm::Close() {
  if (modal_) {
    // Only the wish to close is noted; OnCloseQuery and OnClose run later, when ModalCanEnd looks
    // at the result.
    modal_result_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  // caFree and caMinimize just hide the form here, as caHide does.
  if (action != TCloseAction::caNone) Hide();
}

bool TCustomForm::ModalCanEnd() {
  if (!modal_ || modal_result_ == mrNone) return false;
  if (!CloseQuery()) {
    modal_result_ = mrNone;
    return false;
  }
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) {
    modal_result_ = mrNone;
    return false;
  }
  // Tells ShowModal that the close events have already run, so it does not fire them a second
  // time.
  close_handled_ = true;
  return true;
}

TModalResult TCustomForm::ShowModal() {
  if (modal_ || Visible()) throw EInvalidOperation("Cannot make a visible window modal");
  modal_ = true;
  close_handled_ = false;
  modal_result_ = mrNone;
  // A destructor does the cleanup, so the form also stops being modal and hides when the driver or
  // a handler throws.
  struct EndModal {
    TCustomForm& form;
    ~EndModal() {
      // Cleared before hiding, so OnDeactivate and OnHide handlers already see a form that is not
      // modal.
      form.modal_ = false;
      if (form.Visible()) {
        Fire(form.OnDeactivate, &form);
        form.Hide();
      }
    }
  } end_modal{*this};

  Show();
  Fire(OnActivate, this);
  TWinControl* first = active_control_;
  if (!first || !first->CanFocus()) {
    first = nullptr;
    for (TControl* control : ControlTree(this)) {
      auto* win = dynamic_cast<TWinControl*>(control);
      if (win && win != this && win->TabStop && win->CanFocus()) {
        first = win;
        break;
      }
    }
  }
  // Forgotten first, because FocusControl returns early for a control that is already active, and
  // its OnEnter would not run.
  active_control_ = nullptr;
  if (first) FocusControl(first);

  platform().driver().ShowModal(*this);
  // An answer that set a result without a script still asks OnCloseQuery;
  // whatever else happened, the showing ends here, cancelled.
  if (!close_handled_ && !(modal_result_ != mrNone && ModalCanEnd())) {
    // Also reached when ModalCanEnd refused. The action OnClose picks is not read here, so caNone
    // cannot keep the form open.
    modal_result_ = mrCancel;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
  }
  // The result is copied out before end_modal runs, so OnDeactivate and OnHide handlers cannot
  // change what the caller gets.
  return modal_result_;
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (!Visible()) {
    active_control_ = control;
    return;
  }
  if (control && !control->CanFocus()) {
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  }
  FocusControl(control);
}

namespace {
bool HoldsOrIs(const TControl* outer, const TControl* inner) {
  for (const TControl* up = inner; up; up = up->Parent()) {
    if (up == outer) return true;
  }
  return false;
}
}  // namespace

bool TCustomForm::FocusControl(TWinControl* control) {
  if (exiting_) {
    // A control being left asks for the focus (usually for itself).
    refocus_ = control;
    refocused_ = true;
    return false;
  }
  if (control == active_control_) return control != nullptr;
  TWinControl* old = active_control_;
  if (old) {
    // OnExit for the focused control and each parent that does not hold
    // the new one, innermost first; any of them may keep the focus.
    std::vector<TWinControl*> leaving;
    for (TControl* up = old; up && up != this; up = up->Parent()) {
      // Stops at the first common parent: moving between two edits on one panel leaves the first
      // edit but not the panel.
      if (HoldsOrIs(up, control)) break;
      if (auto* win = dynamic_cast<TWinControl*>(up)) leaving.push_back(win);
    }
    exiting_ = true;
    refocused_ = false;
    refocus_ = nullptr;
    for (TWinControl* win : leaving) {
      try {
        win->DoExit();
      } catch (...) {
        // Left set, this flag would turn each later focus move into a mere request.
        exiting_ = false;
        throw;
      }
      if (refocused_) break;
    }
    exiting_ = false;
    if (refocused_) {
      // Copied and cleared before landing, since OnEnter handlers may start another focus move
      // that uses the same fields.
      TWinControl* target = refocus_;
      refocused_ = false;
      refocus_ = nullptr;
      LandFocus(old, target);
      // If A's OnExit asks for A while the focus was going to B, A stays active and the answer is
      // false.
      return target == control && active_control_ == control;
    }
  }
  LandFocus(old, control);
  return active_control_ == control;
}

void TCustomForm::LandFocus(TWinControl* from, TWinControl* target) {
  active_control_ = target;
  platform().driver().Trace("focus " + FocusName(target));
  for (TControl* control : ControlTree(this)) control->FocusChanged(target);
  if (!target) return;
  // OnEnter for the parents that did not hold the focus before, outermost
  // first, then for the control.
  std::vector<TWinControl*> entering;
  for (TControl* up = target; up && up != this; up = up->Parent()) {
    // When a control kept its own focus, from equals target, the list stays empty and no OnEnter
    // fires.
    if (from && HoldsOrIs(up, from)) break;
    if (auto* win = dynamic_cast<TWinControl*>(up)) entering.push_back(win);
  }
  for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
    (*it)->DoEnter();
    // A handler moved the focus on; that nested move has run its own enter events, so the rest of
    // this list is dropped.
    if (active_control_ != target) return;
  }
}

void TCustomForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> order;
  for (TControl* control : ControlTree(this)) {
    auto* win = dynamic_cast<TWinControl*>(control);
    if (win && win != this && win->TabStop && win->CanFocus()) order.push_back(win);
  }
  if (order.empty()) return;
  const int n = static_cast<int>(order.size());
  const auto found = std::find(order.begin(), order.end(), current);
  int index = found == order.end() ? -1 : static_cast<int>(found - order.begin());
  if (index < 0) {
    // A control outside the tab order starts from an end: the first going forward, the last going
    // back.
    index = forward ? 0 : n - 1;
  } else {
    // Adding n keeps the dividend from going negative: with three controls, back from index 0
    // gives (0 - 1 + 3) % 3 = 2.
    index = forward ? (index + 1) % n : (index - 1 + n) % n;
  }
  FocusControl(order[static_cast<size_t>(index)]);
}

TButton* TCustomForm::FindButton(bool default_button) const {
  for (TControl* control : ControlTree(const_cast<TCustomForm*>(this))) {
    auto* button = dynamic_cast<TButton*>(control);
    if (!button || !button->CanFocus()) continue;
    if (default_button ? button->Default : button->Cancel) return button;
  }
  return nullptr;
}

void TCustomForm::ClickDefaultButton() {
  if (TButton* button = FindButton(true)) button->Click();
}

void TCustomForm::ClickCancelButton() {
  if (TButton* button = FindButton(false)) button->Click();
}

void TCustomForm::ControlDestroyed(TControl* control) {
  // Walks up from the focused control, so losing a panel also drops the focus held inside it. No
  // OnExit fires.
  for (TControl* up = active_control_; up; up = up->Parent()) {
    if (up == control) {
      active_control_ = nullptr;
      break;
    }
  }
  for (TControl* up = refocus_; up; up = up->Parent()) {
    if (up == control) {
      refocus_ = nullptr;
      break;
    }
  }
}

TCustomForm* GetParentForm(const TControl* control) { return control ? control->ParentForm() : nullptr; }

}  // namespace vorax_gui
