/*
 * Checks a form's life from creation through modal runs to its end, and the cursor guard beside
 * it. TTestForm writes its events to a log that the test owns, while the TestDesk driver plays
 * queued answers and records focus changes, message boxes and cursors. Comparing the two logs with
 * the expected lines fixes the order of events. An answer is either script text or a function that
 * receives the shown form, and it must be queued before ShowModal.
 */
#include "plugin/platform/forms.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/platform.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// A small dialog: an edit, OK and Cancel, and a log of its events.
class TTestForm : public TForm {
 public:
  // The scripts are queued under the class name TTestForm; the component name TestForm set here is
  // a different thing. Without a log the handlers still run but write nothing.
  explicit TTestForm(TComponent* owner, std::vector<std::string>* log = nullptr) : TForm(owner), log_(log) {
    SetName("TestForm");
    edName = Add<TEdit>("edName");
    btnOK = Add<TButton>("btnOK");
    btnOK->ModalResult = mrOk;
    btnOK->Default = true;
    btnCancel = Add<TButton>("btnCancel");
    btnCancel->ModalResult = mrCancel;
    btnCancel->Cancel = true;
    OnCreate = [this](TObject*) { Log("create"); };
    OnDestroy = [this](TObject*) { Log("destroy"); };
    OnShow = [this](TObject*) { Log("show"); };
    // Reads the result at the moment of closing, so the log shows which result the form closed
    // with.
    OnClose = [this](TObject*, TCloseAction&) { Log("close " + std::string(ModalResultName(ModalResult()))); };
    // Logging the result from inside the click shows that it was already set when the handler
    // started.
    btnOK->OnClick = [this](TObject*) { Log("ok click, result " + std::string(ModalResultName(ModalResult()))); };
  }
  std::string_view ClassName() const override { return "TTestForm"; }

  TEdit* edName;
  TButton* btnOK;
  TButton* btnCancel;

 private:
  template <class T>
  T* Add(const char* name) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetParent(this);
    return control;
  }
  void Log(std::string line) {
    if (log_) log_->push_back(std::move(line));
  }
  // Not owned. It must outlive the form, because OnDestroy still writes to it, which is why the
  // tests declare the log before the form.
  std::vector<std::string>* log_;
};

TEST(TFormTest, CreationFinishesWithOnCreateAndFreeFiresOnDestroy) {
  TestDesk desk;
  std::vector<std::string> log;
  auto* form = Create<TTestForm>(nullptr, &log);
  EXPECT_FALSE(form->Loading());
  EXPECT_FALSE(form->edName->Loading());
  EXPECT_FALSE(form->Visible());
  form->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "destroy"}));
  // Built by its constructor alone, without Create, the form's controls stay in the loading state.
  // Finishing the load and firing OnCreate is the work of Create.
  TTestForm loading(nullptr);
  EXPECT_TRUE(loading.edName->Loading());
}

TEST(TFormTest, ShowModalRunsTheScriptAndTheButtonsResultIsSetBeforeItsOnClick) {
  TestDesk desk;
  std::vector<std::string> log;
  auto form = CreateOwned<TTestForm>(&log);
  desk.driver.AnswerModal("TTestForm", "set edName run1; click btnOK");
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->edName->Text(), "run1");
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->Modal());
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "ok click, result OK", "close OK"}));
  // The driver's log is filtered to two kinds of entry. The first edit gets the focus before the
  // script starts, and the scripted click moves it to the button as a real click would.
  EXPECT_EQ(desk.driver.Log({"modal", "focus"}),
            (std::vector<std::string>{"focus edName", "modal TTestForm: set edName run1; click btnOK",
                                      "focus btnOK"}));
}

TEST(TFormTest, AFormNobodyAnswersEndsWithCancelAndCanBeShownAgain) {
  Platform platform;  // its default driver: no desktop installed
  ScopedPlatform scope(platform);
  std::vector<std::string> log;
  auto form = CreateOwned<TTestForm>(&log);
  form->Position = TPosition::poScreenCenter;
  form->SetBounds(0, 0, 400, 300);
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // The second run adds another show and close to the log but no second create, so one form object
  // can be reused.
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // Centring uses the size given by SetBounds, half of what the screen leaves around 400 by 300.
  EXPECT_EQ(form->Left(), (platform.screen().Width - 400) / 2);
  EXPECT_EQ(form->Top(), (platform.screen().Height - 300) / 2);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "close Cancel", "show", "close Cancel"}));
}

TEST(TFormTest, AnUnscriptedModalFormFailsTheTest) {
  // The macro passes only if the block yields exactly one non-fatal failure containing this text.
  // The EXPECT_EQ inside must therefore hold, as its own failure would be a second one.
  EXPECT_NONFATAL_FAILURE(
      {
        TestDesk desk;
        auto form = CreateOwned<TTestForm>();
        EXPECT_EQ(form->ShowModal(), mrCancel);
      },
      "unscripted modal form TTestForm");
}

TEST(TFormTest, OnCloseQueryCanKeepTheFormOpen) {
  TestDesk desk;
  auto form = CreateOwned<TTestForm>();
  int asked = 0;
  // The first question gets false and the second true. The click on btnOK thus leaves the form
  // open, the script goes on to set the edit, and the click on btnCancel closes it.
  form->OnCloseQuery = [&](TObject*, bool& can_close) { can_close = ++asked > 1; };
  desk.driver.AnswerModal("TTestForm", "click btnOK; set edName later; click btnCancel");
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(form->edName->Text(), "later");
}

TEST(TFormTest, EnterAndEscClickTheDefaultAndCancelButtonsWithoutLeavingTheEdit) {
  TestDesk desk;
  auto form = CreateOwned<TTestForm>();
  int exits = 0;
  form->edName->OnExit = [&](TObject*) { ++exits; };
  // The cast relies on the answer being queued under the class name of the form that is shown.
  desk.driver.AnswerModal("TTestForm", [](TCustomForm& shown) {
    auto& f = static_cast<TTestForm&>(shown);
    // The carriage return stands for Enter, which clicks btnOK because that is the Default button.
    user::TypeText(*f.edName, "x\r");
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  desk.driver.AnswerModal("TTestForm", [](TCustomForm& shown) {
    user::PressKey(*static_cast<TTestForm&>(shown).edName, VK_ESCAPE);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // No exit in either run: the buttons were clicked by key while the focus stayed in the edit.
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(form->edName->Text(), "x");
}

TEST(TFormTest, AHandlersEscapingExceptionGoesToAnErrorBoxAndTheFormGoesOn) {
  TestDesk desk;
  auto form = CreateOwned<TTestForm>();
  form->btnOK->OnClick = [](TObject*) { throw EConvertError("'abc' is not a valid floating point value"); };
  // An exception with an empty text is shown as "Unknown error", so the box is not blank.
  form->btnCancel->OnClick = [](TObject*) { throw std::runtime_error(""); };
  // The button's result was set before its handler failed: the form closes with it.
  desk.driver.AnswerModal("TTestForm", "set edName a; click btnOK");
  EXPECT_EQ(form->ShowModal(), mrOk);
  // ShowModal has already returned, so this error box comes from handling the click itself and not
  // from the modal run. The typing after it shows that input still works.
  user::Click(*form->btnCancel);
  user::TypeText(*form->edName, "b");
  EXPECT_EQ(desk.driver.Log({"message"}),
            (std::vector<std::string>{"message error: 'abc' is not a valid floating point value",
                                      "message error: Unknown error"}));
  EXPECT_EQ(form->edName->Text(), "b");
}

TEST(TFormTest, ShowingAVisibleFormModallyIsRefused) {
  TestDesk desk;
  auto form = CreateOwned<TTestForm>();
  // A form that is already visible cannot be turned modal; ShowModal throws.
  form->Show();
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST(TCursorGuardTest, TheCursorComesBackOnEveryWayOut) {
  TestDesk desk;
  TScreen& screen = desk.platform.screen();
  auto fail_inside = [] {
    // The guard's destructor runs while the exception unwinds, which is what restores the cursor.
    TCursorGuard wait;
    throw Exception("failed");
  };
  EXPECT_THROW(fail_inside(), Exception);
  EXPECT_EQ(screen.Cursor(), crDefault);
  {
    TCursorGuard outer;
    {
      // The inner guard goes back to the cursor it found, the hourglass of the outer one, and not
      // to the default.
      TCursorGuard inner(crHandPoint);
      EXPECT_EQ(screen.Cursor(), crHandPoint);
    }
    EXPECT_EQ(screen.Cursor(), crHourGlass);
  }
  EXPECT_EQ(screen.Cursor(), crDefault);
  // The first two entries come from the lambda that throws, the other four from the nested guards.
  EXPECT_EQ(desk.driver.Log({"cursor"}),
            (std::vector<std::string>{"cursor crHourGlass", "cursor crDefault", "cursor crHourGlass",
                                      "cursor crHandPoint", "cursor crHourGlass", "cursor crDefault"}));
}

}  // namespace
}  // namespace vorax_gui
