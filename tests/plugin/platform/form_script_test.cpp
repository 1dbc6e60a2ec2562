/*
 * Runs short text scripts against a form full of controls and checks the state, the event log and
 * the modal result they leave behind. The path is the same in the tests that run a script: a
 * TestDesk is set up, the form is created, AnswerModal queues the script under the form's class
 * name, and ShowModal plays it. Faults in a script come back out of ShowModal as EFormScriptError.
 * The last two tests skip the modal run and check script splitting and the component search on
 * their own.
 */
#include "plugin/platform/form_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/comctrls.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/stdctrls.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// One control of every kind a script can reach, some on a second page.
class TScriptForm : public TForm {
 public:
  explicit TScriptForm(TComponent* owner) : TForm(owner) {
    pages = Add<TPageControl>("pages", this);
    auto* first = Add<TTabSheet>("tabFirst", pages);
    first->SetCaption("First");
    auto* second = Add<TTabSheet>("tabSecond", pages);
    second->SetCaption("Second");
    hidden = Add<TTabSheet>("tabHidden", pages);
    // Hiding the tab serves two fault rows: the edit on this page counts as hidden, and the page
    // itself cannot be picked through pages.
    hidden->SetTabVisible(false);
    edPath = Add<TEdit>("edPath", first);
    cbPause = Add<TCheckBox>("cbPause", first);
    rgChoice = Add<TRadioGroup>("rgChoice", first);
    // The ampersand marks an access key. The script writes "run" for this item, so matching must
    // ignore both the mark and the case.
    rgChoice->Items().SetText("Create input files\n&Run\n");
    comboList = Add<TComboBox>("comboList", second);
    comboList->SetStyle(TComboBoxStyle::csDropDownList);
    comboList->Items().SetText("don't print\npressure\n");
    comboEdit = Add<TComboBox>("comboEdit", second);
    clbPoints = Add<TCheckListBox>("clbPoints", second);
    clbPoints->Items().SetText("p0\np1\n");
    sgTable = Add<TStringGrid>("sgTable", second);
    // Cells take typed text only with goEditing, which the default options leave out.
    sgTable->SetOptions(sgTable->Options() | goEditing);
    memoNotes = Add<TMemo>("memoNotes", second);
    edSecret = Add<TEdit>("edSecret", hidden);
    btnRun = Add<TButton>("btnRun", this);
    // This result is what closes the form when a script clicks btnRun.
    btnRun->ModalResult = mrOk;
    btnOff = Add<TButton>("btnOff", this);
    btnOff->SetEnabled(false);
    menu = new TPopupMenu(this);
    help = new TMenuItem(this);
    // Scripts find the item by this component name, not by its caption "Help" or the member's
    // name.
    help->SetName("Help1");
    help->Caption = "Help";
    menu->Items()->Add(help);
    help->OnClick = [this](TObject*) { log.push_back("help"); };
    btnRun->OnClick = [this](TObject*) { log.push_back("run"); };
    // Fires for each change while a cell is edited, so the log shows the separate keystrokes and
    // not just the final text.
    sgTable->OnSetEditText = [this](TObject*, int c, int r, const std::string& v) {
      log.push_back("cell " + std::to_string(c) + "," + std::to_string(r) + " " + v);
    };
  }
  std::string_view ClassName() const override { return "TScriptForm"; }

  TPageControl* pages;
  TTabSheet* hidden;
  TEdit* edPath;
  TCheckBox* cbPause;
  TRadioGroup* rgChoice;
  TComboBox* comboList;
  TComboBox* comboEdit;
  TCheckListBox* clbPoints;
  TStringGrid* sgTable;
  TMemo* memoNotes;
  TEdit* edSecret;
  TButton* btnRun;
  TButton* btnOff;
  TPopupMenu* menu;
  TMenuItem* help;
  std::vector<std::string> log;

 private:
  // The form owns each control whatever its parent is, so the form frees it. The name must be set,
  // since that is how a script addresses the control.
  template <class T>
  T* Add(const char* name, TWinControl* parent) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetParent(parent);
    return control;
  }
};

TEST(FormScriptTest, SetsEveryKindOfControlAndClicksAsAUserWould) {
  TestDesk desk;
  auto form = CreateOwned<TScriptForm>();
  // The edit and the check box start with values the script has to change, so the checks below
  // cannot pass if an action is skipped.
  form->edPath->SetText("old text");
  form->cbPause->SetChecked(true);
  // The click on btnRun has to come last, because it closes the form and any action after it would
  // be an error. The quotes keep the semicolon in "a; b" from ending the action.
  desk.driver.AnswerModal("TScriptForm",
                          "set edPath /opt/vorax; set cbPause 0; set rgChoice run; set comboList 1;"
                          "set comboEdit \"a; b\"; set clbPoints[1] 1; set sgTable[2,3] 4.5;"
                          "set memoNotes \"x\\ny\"; set pages Second; click Help1; click btnRun");
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->edPath->Text(), "/opt/vorax");
  EXPECT_FALSE(form->cbPause->Checked());
  EXPECT_EQ(form->rgChoice->ItemIndex(), 1);
  EXPECT_EQ(form->comboList->Text(), "pressure");
  EXPECT_EQ(form->comboEdit->Text(), "a; b");
  EXPECT_FALSE(form->clbPoints->Checked(0));
  EXPECT_TRUE(form->clbPoints->Checked(1));
  EXPECT_EQ(form->sgTable->Cells(2, 3), "4.5");
  // The script itself holds a backslash and an n inside quotes, which are turned into a line break
  // and so give two lines.
  EXPECT_EQ(form->memoNotes->Lines().Lines(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(form->pages->ActivePage()->Name(), "tabSecond");
  // Typing 4.5 makes three changes, to 4, 4. and 4.5. The help and run entries show that clicks
  // reach the same handlers a user would trigger.
  EXPECT_EQ(form->log, (std::vector<std::string>{"cell 2,3 4", "cell 2,3 4.", "cell 2,3 4.5", "help", "run"}));
}

TEST(FormScriptTest, AnEmptyValueClearsAnEdit) {
  TestDesk desk;
  auto form = CreateOwned<TScriptForm>();
  form->edPath->SetText("old");
  // With nothing after the name the value is the empty text, and "result OK" ends the form without
  // going through a button.
  desk.driver.AnswerModal("TScriptForm", "set edPath; result OK");
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->edPath->Text(), "");
}

TEST(FormScriptTest, ResultClosesWithTheNamedResult) {
  TestDesk desk;
  auto form = CreateOwned<TScriptForm>();
  // The lower-case "cancel" shows that result names are matched without regard to case.
  for (const char* result : {"OK", "cancel", "Yes", "No"}) {
    desk.driver.AnswerModal("TScriptForm", std::string("result ") + result);
    // Wrapping the literal in std::string compares the characters and not the pointers.
    // ModalResultName gives the usual spelling, so "cancel" is expected back as "Cancel".
    EXPECT_EQ(ModalResultName(form->ShowModal()), std::string_view(result == std::string("cancel") ? "Cancel" : result));
  }
}

TEST(FormScriptTest, FaultsInAScriptAreReportedWithTheAction) {
  struct Row {
    const char* script;
    const char* message;
  };
  // Each row pairs a script with its full message: the form's class, the reason and the action as
  // written. In the last row the click succeeds and closes the form, so the fault is the action
  // left over.
  const Row rows[] = {
      {"set edMissing 1",
       "Form script for TScriptForm: no control named \"edMissing\" in \"set edMissing 1\""},
      {"press btnRun", "Form script for TScriptForm: unknown action \"press\" in \"press btnRun\""},
      {"result Maybe", "Form script for TScriptForm: \"Maybe\" is no result in \"result Maybe\""},
      {"set cbPause sometimes",
       "Form script for TScriptForm: \"sometimes\" is neither on nor off in \"set cbPause sometimes\""},
      {"set rgChoice 7", "Form script for TScriptForm: rgChoice has no item 7 in \"set rgChoice 7\""},
      {"click btnOff", "Form script for TScriptForm: btnOff cannot be used: it is disabled in \"click btnOff\""},
      {"set edSecret x",
       "Form script for TScriptForm: edSecret cannot be used: it is hidden in \"set edSecret x\""},
      {"set pages tabHidden",
       "Form script for TScriptForm: tabHidden has no tab on pages in \"set pages tabHidden\""},
      {"set btnRun 1", "Form script for TScriptForm: btnRun (TButton) takes no value in \"set btnRun 1\""},
      {"set edPath[1] x", "Form script for TScriptForm: edPath takes no index in \"set edPath[1] x\""},
      {"set comboEdit \"open", "Form script for TScriptForm: no closing quote in \"set comboEdit \"open\""},
      {"click btnRun; set edPath x",
       "Form script for TScriptForm: the form was closed before \"set edPath x\""},
  };
  for (const Row& row : rows) {
    // A new desk and form for each row keep one row's failure from affecting the next.
    TestDesk desk;
    auto form = CreateOwned<TScriptForm>();
    desk.driver.AnswerModal("TScriptForm", row.script);
    try {
      form->ShowModal();
      // ADD_FAILURE records the row and lets the loop go on to the remaining ones.
      ADD_FAILURE() << row.script << ": no error";
    } catch (const EFormScriptError& e) {
      EXPECT_EQ(e.Message(), row.message);
    }
    // The exception must not leave the form half shown: it has to be out of its modal state and
    // hidden again.
    EXPECT_FALSE(form->Modal()) << row.script;
    EXPECT_FALSE(form->Visible()) << row.script;
  }
}

TEST(FormScriptTest, SplitKeepsQuotedSeparators) {
  // Blanks around an action are trimmed and empty actions dropped, so ";;" and the closing
  // semicolon add no entries.
  EXPECT_EQ(SplitFormScript(" set a \"x;y\" ;; click b;"),
            (std::vector<std::string>{"set a \"x;y\"", "click b"}));
  // The script text is: set a "q\";"; result OK. The escaped quote does not end the quoted part,
  // so the first semicolon belongs to the value and the second one separates.
  EXPECT_EQ(SplitFormScript("set a \"q\\\";\"; result OK"),
            (std::vector<std::string>{"set a \"q\\\";\"", "result OK"}));
  EXPECT_TRUE(SplitFormScript("  ").empty());
}

TEST(FormScriptTest, ComponentsAreFoundAtAnyDepth) {
  TestDesk desk;
  auto form = CreateOwned<TForm>();
  // The edit is owned by holder and not by the form, so a search through the form's direct
  // components would miss it. The name also matches in another case.
  auto* holder = new TComponent(form.get());
  auto* deep = new TEdit(holder);
  deep->SetName("edDeep");
  EXPECT_EQ(FindComponentDeep(*form, "EDDEEP"), deep);
  EXPECT_EQ(FindComponentDeep(*form, "edNone"), nullptr);
}

}  // namespace
}  // namespace vorax_gui
