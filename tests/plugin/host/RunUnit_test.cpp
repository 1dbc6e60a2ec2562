/*
 * Drives TRunForm through a scripted desk and checks what it shares with the project dialog it is
 * attached to. The fixture writes two program files to a temporary folder, puts their paths into
 * the dialog and attaches the dialog to the form. A test then queues a script for the modal form,
 * shows it, and compares the controls on both sides with each other and with the driver's log.
 * Most scripts end in Cancel, so the values found in the dialog afterwards got there without the
 * form being accepted.
 */
#include "plugin/host/RunUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plugin/host/FormParts.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

namespace fs = std::filesystem;
using vorax::testing::read_file;
using vorax::testing::write_file;

// The controls of the project dialog the run form shares.
class Dialog : public TForm {
 public:
  explicit Dialog(TComponent* owner) : TForm(owner) {
    edPath = AddControl<TEdit>(this, this, "edPath");
    edTALVENPath = AddControl<TEdit>(this, this, "edTALVENPath");
    cbPauseDos = AddControl<TCheckBox>(this, this, "cbPauseDos");
    cbUseTALVEN = AddControl<TCheckBox>(this, this, "cbUseTALVEN");
    rgExportDecision = AddControl<TRadioGroup>(this, this, "rgExportDecision");
    // Four items have to exist because the tests read back the indexes 0 to 3; the texts
    // themselves are not compared.
    for (const char* item : {"a", "b", "c", "d"}) rgExportDecision->Items().Add(item);
  }
  TEdit* edPath;
  TEdit* edTALVENPath;
  TCheckBox* cbPauseDos;
  TCheckBox* cbUseTALVEN;
  TRadioGroup* rgExportDecision;
};

// Programs "vorax" and "talven" in a fresh folder, named by the dialog.
class RunFormTest : public vorax::testing::TempDirTest {
 protected:
  // The program files are empty since the form is only tested for whether they exist. The paths
  // are in the dialog before SetDialog, which hands them over to the form at once.
  RunFormTest() {
    write_file(dir_.path() / "vorax", "");
    write_file(dir_.path() / "talven", "");
    dialog_->edPath->SetText(path("vorax"));
    dialog_->edTALVENPath->SetText(path("talven"));
    form_->SetDialog(dialog_.get());
    form_->Host = host_.model;
  }
  std::string path(const char* name) const { return (dir_.path() / name).string(); }
  // The script must be queued before ShowModal, because the driver plays it while the form is
  // modal.
  TModalResult show(const std::string& script) {
    desk_.driver.AnswerModal("TRunForm", script);
    return form_->ShowModal();
  }

  // Members are destroyed in reverse order, so the form goes before the dialog it is attached to,
  // and both go before the desk and the host they use.
  testdesk::TestDesk desk_;
  RecordingHostFixture host_;
  Owned<Dialog> dialog_ = CreateOwned<Dialog>();
  Owned<TRunForm> form_ = CreateOwned<TRunForm>();
};

TEST_F(RunFormTest, OffersThePostProcessorOnlyWhenTheProjectUsesIt) {
  const std::vector<std::string> vorax = {"Create VORAX input files",
                                          "Create VORAX input files and run VORAX"};
  std::vector<std::string> both = vorax;
  both.push_back("Create TALVEN input files");
  both.push_back("Create TALVEN input files and run TALVEN");
  // Going back to true shows that the two TALVEN items return after being taken out, and that they
  // are not added twice.
  for (const bool use_talven : {true, false, true}) {
    dialog_->cbUseTALVEN->SetChecked(use_talven);
    // Index 3 is the TALVEN run, so finding 1 afterwards proves that showing the form resets the
    // choice to the VORAX run and passes it on to the dialog.
    dialog_->rgExportDecision->SetItemIndex(3);
    show("result Cancel");
    EXPECT_EQ(form_->rgRunChoice->Items().Lines(), use_talven ? both : vorax);
    EXPECT_EQ(form_->rgRunChoice->ItemIndex(), TRunForm::kRunVORAX);
    EXPECT_EQ(dialog_->rgExportDecision->ItemIndex(), 1);
  }
}

TEST_F(RunFormTest, ExportNeedsTheChosenProgram) {
  dialog_->cbUseTALVEN->SetChecked(true);
  // Choices 0 and 1 need "vorax", 2 and 3 need "talven", even where only input files are created.
  // Removing the program that the choice does not use must not stop the export.
  const struct {
    int choice;
    const char* missing;  // the program removed first, or null
    TModalResult result;
  } cases[] = {
      {0, nullptr, mrOk},    {1, nullptr, mrOk},      {2, nullptr, mrOk},
      {3, nullptr, mrOk},    {1, "talven", mrOk},     {3, "vorax", mrOk},
      {0, "vorax", mrCancel}, {2, "talven", mrCancel},
  };
  for (const auto& c : cases) {
    // An earlier row may have removed a program, so both are written again before this row takes
    // one away.
    write_file(dir_.path() / "vorax", "");
    write_file(dir_.path() / "talven", "");
    if (c.missing != nullptr) fs::remove(dir_.path() / c.missing);
    desk_.driver.ClearLog();
    const auto before = desk_.driver.Messages().size();
    EXPECT_EQ(show("set rgRunChoice " + std::to_string(c.choice) + "; click btnRun"), c.result)
        << c.choice;
    // The choice reaches the dialog even when the export was refused.
    EXPECT_EQ(dialog_->rgExportDecision->ItemIndex(), c.choice);
    if (c.missing == nullptr || c.result == mrOk) {
      EXPECT_EQ(desk_.driver.Messages().size(), before) << c.choice;
    } else {
      EXPECT_EQ(desk_.driver.Log({"message"}),
                std::vector<std::string>{"message error: " + path(c.missing) + " does not exist."});
    }
  }
}

TEST_F(RunFormTest, PathsAndThePauseBoxFollowTheDialogBothWays) {
  EXPECT_EQ(form_->edRunPath->Text(), path("vorax"));
  EXPECT_EQ(form_->edTALVENPath->Text(), path("talven"));
  EXPECT_FALSE(form_->cbPauseDos->Checked());  // the dialog's, not the form's own default
  // The script ends in Cancel, yet the dialog must hold the edits: they are not held back until
  // the form is accepted.
  show("set edRunPath /opt/v; set edTALVENPath /opt/t; click cbPauseDos; result Cancel");
  EXPECT_EQ(dialog_->edPath->Text(), "/opt/v");
  EXPECT_EQ(dialog_->edTALVENPath->Text(), "/opt/t");
  EXPECT_TRUE(form_->cbPauseDos->Checked());
  EXPECT_TRUE(dialog_->cbPauseDos->Checked());

  // A dialog made later hands its own values over at once.
  Owned<Dialog> other = CreateOwned<Dialog>();
  other->edPath->SetText("/x/vorax");
  form_->SetDialog(other.get());
  EXPECT_EQ(form_->edRunPath->Text(), "/x/vorax");
  EXPECT_FALSE(form_->cbPauseDos->Checked());
  // Destroying the dialog must clear the form's pointer to it, or the edit below would write to a
  // dead object.
  other.reset();
  EXPECT_EQ(form_->Dialog(), nullptr);
  show("set edRunPath /y; result Cancel");  // nobody to tell
}

TEST_F(RunFormTest, BrowseStartsFromThePathAndTakesTheChosenFile) {
  // An existing file is proposed by name, a folder becomes the starting folder, and a missing file
  // falls back to the folder that would contain it.
  const struct {
    std::string path;
    std::string file_name, initial_dir;
  } cases[] = {
      {path("vorax"), path("vorax"), ""},
      {dir_.path().string(), "", dir_.path().string()},
      {path("missing"), "", dir_.path().string()},
  };
  for (const auto& c : cases) {
    // The dialog component lives as long as the form, so without this a folder left by the second
    // row could satisfy the third.
    form_->OpenDialog1->InitialDir.clear();
    form_->edRunPath->SetText(c.path);
    // An answer of nullopt cancels the file dialog, after which the path must be unchanged.
    desk_.driver.AnswerDialog(CommonDialogKind::Open, std::nullopt);
    show("click btnBrowse; result Cancel");
    const CommonDialogRequest& request = desk_.driver.Dialogs().back();
    EXPECT_EQ(request.file_name, c.file_name) << c.path;
    EXPECT_EQ(request.initial_dir, c.initial_dir) << c.path;
    EXPECT_EQ(request.filter, "executables|*.exe|batch files|*.bat|All files|*.*");
    EXPECT_EQ(form_->edRunPath->Text(), c.path);
  }
  desk_.driver.AnswerDialog(CommonDialogKind::Open, "/chosen/talven");
  show("click btnBrowseTALVEN; result Cancel");
  EXPECT_EQ(form_->edTALVENPath->Text(), "/chosen/talven");
  EXPECT_EQ(dialog_->edTALVENPath->Text(), "/chosen/talven");
}

TEST_F(RunFormTest, EditParametersEditsTheProjectThenLetsTheHostCatchUp) {
  int edits = 0;
  // The callback runs before the host is told to process events, so the log is still empty here;
  // one such call follows when it has returned.
  form_->EditParameters = [&] {
    ++edits;
    EXPECT_TRUE(host_.log({"ProcessEvents"}).empty());
  };
  show("click btnEdParam; result Cancel");
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(host_.log({"ProcessEvents"}).size(), 1u);
}

TEST_F(RunFormTest, HelpOpensTheRunPage) {
  desk_.platform.SetExecutableFolder(dir_.path().string());
  // The path has no DatFiles part to cut at, so the help is looked for below the program's own
  // folder. It must exist, as the page is written into it.
  fs::create_directories(dir_.path() / "ArgusHelp/VORAX_Help");
  show("click BitBtn2; result Cancel");
  EXPECT_NE(read_file(dir_.path() / "ArgusHelp/VORAX_Help/lasthelp.htm")
                .find("<FRAME src=\"vorax_text/run.htm\" name=\"main\">"),
            std::string::npos);
  EXPECT_EQ(desk_.driver.Log({"shell"}).size(), 1u);
}

}  // namespace
}  // namespace vorax_gui
