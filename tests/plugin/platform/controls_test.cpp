/*
 * Checks component ownership, naming, layout, fonts, focus and accelerators by building small
 * forms and acting on them through the user:: helpers. Each test holds a TestDesk, directly or
 * inside FocusForm, and declares it before any component so that it outlives them. Controls are
 * made with plain new and left for their owner or parent to free. Focus tests build on FocusForm,
 * whose handlers append to one event list; comparing that list whole checks the order and also
 * that nothing extra ran.
 */
#include "plugin/platform/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/forms.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// A component that writes its name into a list when it is destroyed.
class Recorded : public TComponent {
 public:
  Recorded(TComponent* owner, std::vector<std::string>& gone, std::string name)
      : TComponent(owner), gone_(gone) {
    SetName(std::move(name));
  }
  // The body runs before the base destructor, which frees the owned components, so Name() is still
  // valid here and an owner is noted ahead of what it owns.
  ~Recorded() override { gone_.push_back(Name()); }

 private:
  // Held by reference, so the vector must outlive each Recorded. The test declares it before the
  // owner for that reason.
  std::vector<std::string>& gone_;
};

// With c already gone, Free takes b and then a, and a1 follows a because a owns it.
TEST(TComponentTest, OwnerFreesWhatItOwnsLastFirstAndListsItInCreationOrder) {
  TestDesk desk;
  std::vector<std::string> gone;
  {
    auto* owner = new TComponent(nullptr);
    auto* a = new Recorded(owner, gone, "a");
    new Recorded(owner, gone, "b");
    auto* c = new Recorded(owner, gone, "c");
    // Owned by a, not by owner, so it does not add to the count of 3 and the lookup of "a1" below
    // fails: FindComponent searches one level only.
    new Recorded(a, gone, "a1");
    EXPECT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(owner->Components(2), c);
    EXPECT_EQ(c->ComponentIndex(), 2);
    EXPECT_EQ(owner->FindComponent("B")->Name(), "b");
    EXPECT_EQ(owner->FindComponent("a1"), nullptr);
    EXPECT_EQ(owner->FindComponent(""), nullptr);
    // Deleting by hand has to take c off the owner's list, or Free would delete it a second time.
    delete c;
    EXPECT_EQ(owner->ComponentCount(), 2);
    owner->Free();
  }
  // Each records at the start of its destruction, before what it owns.
  EXPECT_EQ(gone, (std::vector<std::string>{"c", "b", "a", "a1"}));
}

TEST(TComponentTest, NamesAreUniqueAmongOneOwnersComponentsCaseIgnored) {
  TestDesk desk;
  TComponent owner(nullptr);
  // Destroyed before owner, being declared after it, so it leaves the list while the owner is
  // still alive. The second component stays on the heap for the owner to free.
  TComponent first(&owner);
  first.SetName("edPath");
  auto* second = new TComponent(&owner);
  try {
    second->SetName("EDPATH");
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "A component named EDPATH already exists");
  }
  // A refused name leaves the old one in place, here the empty one, and the component can still be
  // named afterwards.
  EXPECT_EQ(second->Name(), "");
  second->SetName("edPath2");
  TComponent other_owner(nullptr);
  TComponent elsewhere(&other_owner);
  elsewhere.SetName("edPath");
  EXPECT_EQ(elsewhere.Name(), "edPath");
}

TEST(TComponentTest, FreedComponentsVanishFromWhatPointsAtThem) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* label = new TLabel(form.get());
  label->SetParent(form.get());
  auto* edit = new TEdit(form.get());
  edit->SetParent(form.get());
  auto* menu = new TPopupMenu(form.get());
  label->SetFocusControl(edit);
  edit->SetPopupMenu(menu);
  // Opening the context menu is what makes the menu remember edit as its PopupComponent.
  user::ContextPopup(*edit);
  EXPECT_EQ(menu->PopupComponent(), edit);
  // The menu goes first so that edit is still alive to show that its own pointer was cleared.
  // Deleting edit then does the same for the label's focus target.
  delete menu;
  EXPECT_EQ(edit->PopupMenu(), nullptr);
  delete edit;
  EXPECT_EQ(label->FocusControl(), nullptr);
  // Only the label is left: edit took itself off its parent, and the menu is owned by the form but
  // is not one of its controls.
  EXPECT_EQ(form->ControlCount(), 1);
}

TEST(TWinControlTest, FreeingAParentFreesItsChildControls) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  // Owner and parent differ here: the form owns edit, the panel holds it. Deleting the panel must
  // therefore also take edit off the form's component list and clear ActiveControl, or both would
  // keep a dangling pointer.
  auto* edit = new TEdit(form.get());
  edit->SetName("ed");
  edit->SetParent(panel);
  user::Focus(*edit);
  EXPECT_EQ(form->ActiveControl(), edit);
  delete panel;
  EXPECT_EQ(form->FindComponent("ed"), nullptr);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(form->ControlCount(), 0);
}

TEST(TWinControlTest, AlignedChildrenShareTheClientArea) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  form->SetClientWidth(606);
  form->SetClientHeight(426);
  auto* bottom = new TPanel(form.get());
  bottom->SetParent(form.get());
  bottom->SetHeight(41);
  bottom->SetAlign(TAlign::alBottom);
  auto* left = new TPanel(form.get());
  left->SetParent(form.get());
  left->SetWidth(100);
  left->SetAlign(TAlign::alLeft);
  auto* rest = new TPanel(form.get());
  rest->SetParent(form.get());
  rest->SetAlign(TAlign::alClient);
  EXPECT_EQ(form->ClientWidth(), 606);
  EXPECT_EQ(form->ClientHeight(), 426);
  // The bottom panel takes the full width first, with its top at 426 - 41 = 385. The left panel
  // gets the 385 above it, and the client panel the remaining 606 - 100 = 506 across.
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 385, 606, 426));
  EXPECT_EQ(left->BoundsRect(), Rect(0, 0, 100, 385));
  EXPECT_EQ(rest->BoundsRect(), Rect(100, 0, 606, 385));
  // A new client size lays the children out again: 300 - 41 = 259 is both the bottom panel's top
  // and the height left for the others.
  form->SetClientHeight(300);
  EXPECT_EQ(bottom->Top(), 259);
  EXPECT_EQ(rest->Height(), 259);
  // A hidden control gives up its strip, so the client panel grows from 259 to the full 300.
  bottom->SetVisible(false);
  EXPECT_EQ(rest->Height(), 300);
}

TEST(TControlTest, ChildrenFollowTheParentsFontUntilGivenTheirOwn) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto* own = new TLabel(form.get());
  auto* follows = new TLabel(form.get());
  own->SetParent(form.get());
  follows->SetParent(form.get());
  TFont bold = own->Font();
  bold.Style = fsBold;
  // Setting a font cuts the link to the parent for the whole font, not just for the changed field.
  // Only Style differs here, yet the height stays 11 when the form goes to 13.
  own->SetFont(bold);
  TFont big = form->Font();
  big.Height = 13;
  form->SetFont(big);
  EXPECT_EQ(follows->Font().Height, 13);
  EXPECT_EQ(own->Font().Height, 11);
  EXPECT_EQ(own->Font().Style, fsBold);
}

// The focus log of a small form: what enters and leaves in which order.
struct FocusForm {
  // First member, so it is destroyed last and the form can still reach its platform while it is
  // torn down.
  TestDesk desk;
  Owned<TForm> form = CreateOwned<TForm>();
  std::vector<std::string> events;
  TPanel* panel = nullptr;
  TEdit* inner = nullptr;
  TEdit* outer = nullptr;

  // inner lies inside the panel and outer beside it, so a move between the two crosses the panel's
  // edge. The creation order also serves as the tab order.
  FocusForm() {
    panel = Add<TPanel>("panel", form.get());
    inner = Add<TEdit>("inner", panel);
    outer = Add<TEdit>("outer", form.get());
  }

  template <class T>
  T* Add(const char* name, TWinControl* parent) {
    auto* control = new T(form.get());
    control->SetName(name);
    control->SetParent(parent);
    // The handlers keep this and the bare name pointer, so a FocusForm must not be copied or
    // moved, and names must outlive it, as string literals do.
    control->OnEnter = [this, name](TObject*) { events.push_back(std::string("enter ") + name); };
    control->OnExit = [this, name](TObject*) { events.push_back(std::string("exit ") + name); };
    return control;
  }
};

// Exits run from the inside out and enters from the outside in. The driver, however, is told only
// of the control that finally gets the focus, never of the panel.
TEST(FocusTest, EnterAndExitRunForEveryParentCrossed) {
  FocusForm f;
  user::Focus(*f.inner);
  user::Focus(*f.outer);
  user::Focus(*f.inner);
  EXPECT_EQ(f.events, (std::vector<std::string>{"enter panel", "enter inner", "exit inner", "exit panel",
                                                "enter outer", "exit outer", "enter panel", "enter inner"}));
  EXPECT_EQ(f.desk.driver.Log({"focus"}), (std::vector<std::string>{"focus inner", "focus outer", "focus inner"}));
}

TEST(FocusTest, AnExitHandlerThatTakesTheFocusBackKeepsIt) {
  FocusForm f;
  int refusals = 2;
  // Replaces the handler set by Add. The count goes 2, 1, 0, so the click and the move to outer
  // are both refused and only the second click gets through.
  f.inner->OnExit = [&](TObject*) {
    f.events.push_back("exit inner");
    if (refusals-- > 0) f.inner->SetFocus();
  };
  auto* button = new TButton(f.form.get());
  button->SetParent(f.form.get());
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  user::Focus(*f.inner);
  user::Click(*button);
  user::Focus(*f.outer);
  // The first click is dropped because the focus never reached the button. Taking the focus back
  // adds no new "enter inner" to the events either.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(f.form->ActiveControl(), f.inner);
  // Third time the edit lets go.
  user::Click(*button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.events, (std::vector<std::string>{"enter panel", "enter inner", "exit inner", "exit inner",
                                                "exit inner", "exit panel"}));
}

TEST(FocusTest, HiddenOrDisabledControlsCannotTakeTheFocus) {
  FocusForm f;
  f.panel->SetEnabled(false);
  // Enabled() reports the control's own flag only; CanFocus() also takes the parents into account.
  EXPECT_TRUE(f.inner->Enabled());
  EXPECT_FALSE(f.inner->CanFocus());
  EXPECT_THROW(f.inner->SetFocus(), EInvalidOperation);
  EXPECT_THROW(user::Focus(*f.inner), user::EUserActionError);
  f.panel->SetEnabled(true);
  f.panel->SetVisible(false);
  EXPECT_THROW(user::TypeText(*f.inner, "x"), user::EUserActionError);
  EXPECT_TRUE(f.events.empty());
}

TEST(FocusTest, TabMovesInCreationOrderAndWraps) {
  FocusForm f;
  user::Focus(*f.inner);
  user::PressKey(*f.inner, VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), f.outer);
  user::PressKey(*f.outer, VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), f.inner);
  // With two stops, going back from the first wraps to the last. The panel was created before both
  // but is no stop itself.
  user::PressKey(*f.inner, VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), f.outer);
  EXPECT_EQ(f.inner->Text(), "");
}

}  // namespace
}  // namespace vorax_gui

namespace vorax_gui {
namespace {

// Notes every focus change of its form.
class FocusWatcher : public TGraphicControl {
 public:
  explicit FocusWatcher(TComponent* owner, std::vector<std::string>& seen) : TGraphicControl(owner), seen_(seen) {}
  // A null control means that the focus left the form, which is noted as "none".
  void FocusChanged(TWinControl* focused) override { seen_.push_back(focused ? focused->Name() : "none"); }

 private:
  std::vector<std::string>& seen_;
};

// The watcher sits in the panel and can't take the focus itself, yet it also hears about outer,
// which lies outside its parent.
TEST(FocusTest, EveryControlOfTheFormHearsWhereTheFocusWent) {
  FocusForm f;
  std::vector<std::string> seen;
  (new FocusWatcher(f.form.get(), seen))->SetParent(f.panel);
  user::Focus(*f.inner);
  user::Focus(*f.outer);
  user::LeaveFocus(*f.form);
  EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer", "none"}));
}

TEST(AcceleratorTest, AltAndAMarkedLetterActsOnTheControlItMarks) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  auto add = [&](TControl* control, const char* name, const char* caption) {
    control->SetName(name);
    control->SetCaption(caption);
    control->SetParent(form.get());
  };
  auto* edit = new TEdit(form.get());
  add(edit, "edName", "");
  auto* label = new TLabel(form.get());
  add(label, "lblName", "&Name");
  label->SetFocusControl(edit);
  auto* help = new TButton(form.get());
  add(help, "bitbtnHelp", "&Help");
  auto* plain = new TButton(form.get());
  add(plain, "btnHints", "Hints && tips");
  auto* pause = new TCheckBox(form.get());
  add(pause, "cbPause", "&Pause when done");
  int helps = 0, hints = 0;
  help->OnClick = [&](TObject*) { ++helps; };
  plain->OnClick = [&](TObject*) { ++hints; };
  auto* other = new TEdit(form.get());
  add(other, "edOther", "");
  // A label can't take the focus, so its accelerator hands it to the FocusControl, edName.
  user::PressKey(*other, 'N', ssAlt);
  EXPECT_EQ(form->ActiveControl(), edit);
  user::PressKey(*edit, 'H', ssAlt);
  // A doubled ampersand stands for a literal one and marks no letter, so Alt+T clicks nothing.
  user::PressKey(*edit, 'T', ssAlt);
  user::PressKey(*edit, 'P', ssAlt);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(hints, 0);
  EXPECT_TRUE(pause->Checked());
  EXPECT_EQ(form->ActiveControl(), pause);
  // Letters pressed with Alt are not typed into the edit, not even the T that no control claimed.
  EXPECT_EQ(edit->Text(), "");
  EXPECT_FALSE(IsAccel('t', "Hints && tips"));
  EXPECT_TRUE(IsAccel('P', "&pause"));
}

}  // namespace
}  // namespace vorax_gui
