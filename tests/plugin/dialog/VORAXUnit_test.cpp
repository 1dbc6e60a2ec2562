/*
 * Drives a real project dialog on a scripted desk and checks what it holds when created and how
 * its handlers react to a user. A base fixture owns the desk and the form; a derived one also
 * shows the form and clears the log, and a third adds a folder on disk for the browse buttons.
 * Actions go through the user helpers, and their effects are read back from the controls and from
 * the beeps, messages and dialog requests the desk's driver recorded. Answers to dialogs have to
 * be queued before the click that opens them.
 */
#include "plugin/dialog/VORAXUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "plugin/anecb/ane_host.h"
#include "plugin/dialog/Strset.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// The desk is declared before the form, so it is there while the form is created and still there
// while the form is destroyed.
class DialogTest : public ::testing::Test {
 protected:
  TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();

  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }
  TStringGrid& Grid(std::string_view name) { return C<TStringGrid>(name); }
  // Rows and columns come back whole, with the cells of the fixed header row or label column
  // included, so the expected lists begin with those.
  std::vector<std::string> Row(std::string_view grid, int row) { return Grid(grid).Rows(row); }
  std::vector<std::string> Col(std::string_view grid, int col) { return Grid(grid).Cols(col); }
  // Since the log was last cleared.
  int Beeps() const { return static_cast<int>(desk_.driver.Log({"beep"}).size()); }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : desk_.driver.Messages()) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(DialogTest, IsCreatedWithItsCaptionSizeVersionAndTabs) {
  EXPECT_EQ(form_->Caption(), "VORAX 2.0");
  EXPECT_EQ(form_->ClientWidth(), 606);
  EXPECT_EQ(form_->ClientHeight(), 426);
  EXPECT_EQ(C<TLabel>("lblVersion").Caption(), "Version 1.73");

  // In page order, so the index of a caption is the index of its page.
  const std::vector<std::string> captions = {"About",
                                             "Unread Data",
                                             "Project",
                                             "Elements",
                                             "Processes/Boundary",
                                             "Interpolation",
                                             "Fluid Properties",
                                             "Ref. Cond./Thermal/Solute Prop.",
                                             "Wells",
                                             "Well-Riser",
                                             "Aquifer Influence",
                                             "Heat Conduction B.C.",
                                             "Initial Conditions",
                                             "Calculation",
                                             "Output",
                                             "Time",
                                             "TALVEN"};
  // Component names, not captions: these five pages exist from the start but their tabs are not
  // shown.
  const std::vector<std::string> hidden = {"tabProblem", "tabWells", "tabWellRiser", "tabAqInfl", "tabHeat"};
  auto& pages = C<TPageControl>("PageControl1");
  // The loop below indexes the captions by page, so a wrong page count has to end the test here.
  ASSERT_EQ(pages.PageCount(), 17);
  for (int i = 0; i < pages.PageCount(); ++i) {
    const TTabSheet* page = pages.Pages(i);
    SCOPED_TRACE(page->Name());
    EXPECT_EQ(page->Caption(), captions[static_cast<size_t>(i)]);
    const bool starts_hidden = std::find(hidden.begin(), hidden.end(), page->Name()) != hidden.end();
    EXPECT_EQ(page->TabVisible(), !starts_hidden);
  }
}

TEST_F(DialogTest, FillsItsTablesWhenCreated) {
  EXPECT_EQ(Row("sgWellTime", 0), (std::vector<std::string>{"Time", "Flow Rate", "Land Surface Pressure",
                                                              "Datum Pressure", "Fluid Temperature",
                                                              "Scaled Mass Fraction"}));
  EXPECT_EQ(Row("sgWellTime", 1), (std::vector<std::string>{"0", "0", "0", "0", "20", "0"}));
  EXPECT_EQ(Row("sgWellCompletion", 0), (std::vector<std::string>{"Element Layer Number", "Element Layer Name",
                                                                    "Well Completion", "Well Skin Factor"}));
  // The layer number and name are still blank here, although the geology table already has its
  // first layer.
  EXPECT_EQ(Row("sgWellCompletion", 1), (std::vector<std::string>{"", "", "0", "0"}));

  EXPECT_EQ(Row("sgGeology", 0), (std::vector<std::string>{"Element Layer Number", "Element Layer Name",
                                                             "Top Elevation", "Bottom Elevation"}));
  EXPECT_EQ(Row("sgGeology", 1), (std::vector<std::string>{"1", "Element Layer1", "1", "0"}));
  EXPECT_EQ(Grid("sgGeology").Row(), 1);
  // The form keeps a copy of the selected cell's text and of the count edits. A new dialog must
  // have them filled to match what its controls show.
  EXPECT_EQ(form_->GeologyCellText, "Element Layer1");
  EXPECT_EQ(form_->SavedLayerCountText, "1");

  auto& solver = Grid("sgSolver");
  ASSERT_EQ(solver.ColCount(), 2);
  ASSERT_EQ(solver.RowCount(), 27);
  // Column 1 is the first period and the position in the list is the row: row 3 holds "Yes" for
  // automatic steps, row 4 the fixed step 1, row 5 the pressure change 5000.
  EXPECT_EQ(Col("sgSolver", 1),
            (std::vector<std::string>{"0",  "0", "0", "Yes", "1",  "5000", "5",  "0.25", "10000",
                                      "10000000", "1", "0", "0", "0",   "0",  "0",    "0",  "0",
                                      "No", "No", "No", "No",  "0",  "No",   "Yes", "Yes",  "0"}));
  EXPECT_EQ(solver.Col(), 1);
  EXPECT_EQ(form_->SavedMaxTimesText, "1");
  // Every period steps automatically: the fixed step's row is not used, the others are.
  EXPECT_EQ(solver.Cells(0, 0), "Start Time (TIMCHG) (t)");
  EXPECT_EQ(solver.Cells(0, 3), "Automatic time step (AUTOTS)");
  EXPECT_EQ(solver.Cells(0, 4), "Not used");
  EXPECT_EQ(solver.Cells(0, 5), "Max change in pres. (DPTAS) (F/L^2)");
  EXPECT_EQ(solver.Cells(0, 9), "Max time step (DTIMMX) (t)");
  EXPECT_EQ(solver.Cells(0, 15), "Flow-,Heat, and Solute-Balance Printout Interval (PRIGFB)");
  EXPECT_EQ(solver.Cells(0, 26), "Map Printout Interval (PRIMAP)");

  EXPECT_EQ(Col("sgHeatCondBoundNodeSpacing", 0), (std::vector<std::string>{"", "Node 1", "Node 2", "Node 3"}));
  EXPECT_EQ(Col("sgHeatCondBoundNodeSpacing", 1),
            (std::vector<std::string>{"Nodal Locations (ZHCBC) (L)", "0", "1", "2"}));
  EXPECT_EQ(Col("sgHeatCondBoundInitialCond", 0), (std::vector<std::string>{"", "Node 1", "Node 2", "Node 3"}));
  EXPECT_EQ(Col("sgHeatCondBoundInitialCond", 1),
            (std::vector<std::string>{"Nodal Locations (ZTHC) (L)", "0", "1", "2"}));
  EXPECT_EQ(Col("sgHeatCondBoundInitialCond", 2),
            (std::vector<std::string>{"Initial Temperature (TVZHC) (T)", "20", "20", "20"}));
  // Both node counts agree with the three node rows of their tables.
  EXPECT_EQ(form_->SavedNodeCountText, "3");
  EXPECT_EQ(form_->SavedInitNodeCountText, "3");
  EXPECT_EQ(form_->HeatGridCellText, "0");
}

// One table's expected look. The widths may cover fewer columns than the table has, and an empty
// list leaves the widths unchecked.
struct GridShape {
  const char* grid;
  bool editable;
  std::vector<int> widths;  // of the first columns
};

TEST_F(DialogTest, TablesAreEditableWhereTheUserTypesAndHaveTheirWidths) {
  const GridShape shapes[] = {
      {"sgGeology", true, {134, 181, 128, 131}},
      {"sgWellCompletion", true, {}},
      {"sgWellTime", false, {}},
      {"sgHeatCondBoundNodeSpacing", true, {50, 369}},
      {"sgHeatCondBoundInitialCond", true, {60, 170, 185}},
      {"sgSolver", true, {298, 90}},
  };
  for (const GridShape& shape : shapes) {
    SCOPED_TRACE(shape.grid);
    auto& grid = Grid(shape.grid);
    // Options is a set of bits, so the editing flag is masked out before it is compared.
    EXPECT_EQ((grid.Options() & goEditing) != 0, shape.editable);
    for (size_t col = 0; col < shape.widths.size(); ++col)
      EXPECT_EQ(grid.ColWidths(static_cast<int>(col)), shape.widths[col]) << col;
  }
  EXPECT_NE(Grid("sgGeology").Options() & goColSizing, 0);
  EXPECT_EQ(Grid("sgSolver").RowHeights(26), 24);
}

TEST_F(DialogTest, TheFixedStepRowIsUsedOnceAPeriodStepsByHand) {
  // The cell is set by the test and not typed, so the labels are refreshed with an explicit call.
  // With "No" in the only period, row 4 comes into use and rows 5 to 9, which serve automatic
  // steps, drop out.
  Grid("sgSolver").SetCells(1, 3, "No");
  form_->SetSolverRowLabels();
  EXPECT_EQ(Grid("sgSolver").Cells(0, 4), "Time step length (DELTIM) (t)");
  for (int row = 5; row <= 9; ++row) EXPECT_EQ(Grid("sgSolver").Cells(0, row), "Not used") << row;
}

TEST_F(DialogTest, KeepsTheNodeExportTemplateLines) {
  const TStringList& lines = C<TStrSet>("StrSet1").Strings();
  // The count includes the empty last line, index 33, so 33 lines carry text.
  ASSERT_EQ(lines.Count(), 34);
  EXPECT_EQ(lines[0], "# ");
  EXPECT_EQ(lines[12], "\t\tLoop for: Variable ColumnIndex from: 0 to: NumColumns() step: 1");
  EXPECT_EQ(lines[21].substr(0, 6), "\t\t\t\t\tS");
  EXPECT_EQ(lines[28], "\t\t\t\tEnd if");
  EXPECT_EQ(lines[32], "End file");
  EXPECT_EQ(lines[33], "");
}

TEST_F(DialogTest, HasItsFileDialogsAndPopupMenu) {
  for (const char* name : {"OpenDialog1", "SaveDialog1"}) {
    auto& dialog = C<TOpenDialog>(name);
    EXPECT_EQ(dialog.Filter, "Val Files|*.val|All Files|*.*") << name;
    EXPECT_EQ(dialog.DefaultExt, "val") << name;
  }
  // The lookup by the open dialog type also finds the save dialog, so the cast is needed to tell
  // that the object really is one.
  EXPECT_NE(dynamic_cast<TSaveDialog*>(&C<TOpenDialog>("SaveDialog1")), nullptr);
  auto& popup = C<TPopupMenu>("PopupMenu1");
  ASSERT_EQ(popup.Items()->Count(), 1);
  EXPECT_EQ(popup.Items()->Items(0)->Caption, "Help");
  // Walks the whole control tree. The form itself is part of that tree and is passed over, since
  // the menu is expected on the controls inside it.
  for (TControl* control : ControlTree(form_.get())) {
    if (control == form_.get()) continue;
    EXPECT_EQ(control->PopupMenu(), &popup) << control->Name();
  }
  EXPECT_EQ(C<TBitBtn>("BitBtnOK").ModalResult, mrOk);
  EXPECT_EQ(C<TBitBtn>("BitBtnOK").Hint, "Accept all changes");
  EXPECT_EQ(C<TBitBtn>("BitBtnCancel").ModalResult, mrCancel);
  EXPECT_EQ(C<TBitBtn>("BitBtnCancel").Hint, "Reject all changes");
  EXPECT_EQ(C<TBitBtn>("bitbtnHelp").Caption(), "&Help");
  EXPECT_EQ(C<TButton>("btnLoad").Caption(), "Load From \"Val\" File");
  EXPECT_EQ(C<TButton>("btnSaveDefault").Caption(), "Save to \"Val\" file");
}

// ---- handlers of the edits

class ShownDialog : public DialogTest {
 protected:
  // Showing the form may itself leave entries in the log, so the log is cleared afterwards and
  // Beeps() starts at zero in each test.
  ShownDialog() {
    form_->Show();
    desk_.driver.ClearLog();
  }
  // Compares addresses, so the control must be the very one that is active and not one of equal
  // content.
  bool HasFocus(std::string_view name) { return form_->ActiveControl() == &C<TWinControl>(name); }
};

TEST_F(ShownDialog, TitleLinesHoldSeventyNineCharacters) {
  auto& title = C<TEdit>("edTitleLine1");
  title.SetText("");
  // A paste that is too long is cut, not refused: 79 of the 100 characters stay, and the cut gives
  // one beep.
  user::Paste(title, std::string(100, 'x'));
  EXPECT_EQ(title.Text(), std::string(79, 'x'));
  EXPECT_EQ(Beeps(), 1);

  auto& second = C<TEdit>("edTitleLine2");
  second.SetText("");
  user::TypeText(second, std::string(79, 'y'));
  EXPECT_EQ(second.Text(), std::string(79, 'y'));
  // Still the beep of the paste above: filling the edit exactly to its limit of 79 is silent. The
  // 80th character is then dropped with a second beep.
  EXPECT_EQ(Beeps(), 1);
  user::TypeText(second, "z");
  EXPECT_EQ(second.Text(), std::string(79, 'y'));
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(ShownDialog, TheOutputIdHoldsFourteenCharacters) {
  auto& extension = C<TEdit>("edExtension");
  extension.SetText("");
  user::TypeText(extension, "abcdefghijklmn");
  EXPECT_EQ(Beeps(), 0);
  user::TypeText(extension, "o");
  EXPECT_EQ(extension.Text(), "abcdefghijklmn");
  EXPECT_EQ(Beeps(), 1);
}

// One attempt to leave an edit: what is put in, what the edit holds afterwards, and the message
// that keeps the focus there.
struct LeaveCase {
  const char* edit;
  const char* typed;
  const char* text;
  const char* message;  // null: none, the focus moves on
};

TEST_F(ShownDialog, AnEmptyOutputIdOrInputNameIsRefusedWhenLeft) {
  // The text is trimmed before it is judged, so blanks alone count as empty, while " run1 " and a
  // leading tab are accepted and stored without the white space.
  const LeaveCase cases[] = {
      {"edExtension", "  ", "", "Please enter an extension for output files"},
      {"edInput", "   ", "", "Please enter a name for the VORAX input file."},
      {"edInput", " run1 ", "run1", nullptr},
      {"edExtension", "\tx ", "x", nullptr},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " \"" + c.typed + "\"");
    auto& edit = C<TEdit>(c.edit);
    user::Focus(edit);
    // The focus is already in the edit, so nothing is checked until the focus moves to edPath
    // below.
    edit.SetText(c.typed);
    desk_.driver.ClearLog();
    // Messages are compared with this count, so those of earlier cases do not matter.
    const size_t messages = desk_.driver.Messages().size();
    user::Focus(C<TEdit>("edPath"));
    EXPECT_EQ(edit.Text(), c.text);
    if (c.message) {
      EXPECT_EQ(Beeps(), 1);
      ASSERT_EQ(desk_.driver.Messages().size(), messages + 1);
      EXPECT_EQ(desk_.driver.Messages().back().text, c.message);
      EXPECT_TRUE(HasFocus(c.edit));
      // Only a text lets the focus go.
      edit.SetText("ok");
      user::Focus(C<TEdit>("edPath"));
      EXPECT_TRUE(HasFocus("edPath"));
    } else {
      EXPECT_EQ(Beeps(), 0);
      EXPECT_EQ(desk_.driver.Messages().size(), messages);
      EXPECT_TRUE(HasFocus("edPath"));
    }
  }
}

// ---- showing, resizing, the host's events, destruction

TEST_F(DialogTest, ShowingOpensOnProjectOrOnUnreadData) {
  // Both turns first spoil what showing has to restore: another page is active, the period table
  // is scrolled to row 10, and the form is moved to 3 and cut to a height of 200.
  for (bool unread : {false, true}) {
    SCOPED_TRACE(unread ? "unread data" : "none");
    C<TTabSheet>("tabProblem").SetTabVisible(unread);
    C<TPageControl>("PageControl1").SetActivePage(&C<TTabSheet>("tabTime"));
    Grid("sgSolver").SetTopRow(10);
    form_->SetBounds(form_->Left(), 3, form_->Width(), 200);
    form_->Show();
    EXPECT_EQ(C<TPageControl>("PageControl1").ActivePage()->Name(), unread ? "tabProblem" : "tabProject");
    EXPECT_EQ(Grid("sgSolver").TopRow(), 1);
    EXPECT_EQ(form_->Height(), form_->CreatedHeight);
    EXPECT_EQ(form_->Top(), form_->CreatedTop);
    // Hidden again so that the second turn is a new showing.
    form_->Hide();
  }
  // The height kept at creation is that of the whole window: the client height of 426 plus the
  // frame.
  EXPECT_EQ(form_->CreatedHeight, 426 + (form_->Height() - form_->ClientHeight()));
}

TEST_F(DialogTest, HalvesTheHeatAndWellTabsOnEveryResize) {
  // The half may be off by 0.5 because heights are whole numbers: a tab of 301 gives 150 or 151
  // against 150.5. The check that the tab is higher than 100 keeps two zero heights from passing.
  auto check = [&] {
    const int heat = C<TTabSheet>("tabHeat").Height();
    const int wells = C<TTabSheet>("tabWells").Height();
    EXPECT_GT(heat, 100);
    EXPECT_NEAR(C<TPanel>("pnlInitialHeatCondBoundNodeN").Height(), heat / 2.0, 0.5);
    EXPECT_NEAR(Grid("sgWellTime").Height(), wells / 2.0, 0.5);
  };
  check();
  form_->SetBounds(form_->Left(), form_->Top(), form_->Width(), form_->Height() + 201);
  check();
}

// Lives outside the test because the callback below captures nothing and so can reach only names
// of this scope or its own arguments.
std::vector<ANE_HANDLE> g_events;

TEST_F(DialogTest, MouseMovesLetTheHostProcessItsEventsWhenAModelIsServed) {
  // The braces zero the table, so entries the test does not set are null.
  ANE_HostTable host{};
  host.size = sizeof host;
  host.process_events = [](void*, ANE_HANDLE model) { g_events.push_back(model); };
  ANE_InstallHost(&host);
  g_events.clear();
  // The host is installed but the form serves no model yet, so the move must not reach it. Once
  // the handle is 5, the next move passes exactly that handle on.
  user::MouseMove(*form_, 10, 10);
  EXPECT_TRUE(g_events.empty());
  form_->CurrentModelHandle = 5;
  user::MouseMove(*form_, 11, 10);
  EXPECT_EQ(g_events, std::vector<ANE_HANDLE>{5});
  // The table is a local of this test, so the host is taken out before it goes out of scope, and
  // later tests do not find it installed.
  ANE_InstallHost(nullptr);
}

TEST_F(DialogTest, FreesItsLayerStructureWithItself) {
  bool freed = false;
  // A shared_ptr made from a null pointer and a deleter still runs the deleter when its last owner
  // goes. The release can thus be seen without building a real structure.
  form_->LayerStructure = std::shared_ptr<TVORAXLayerStructure>(nullptr, [&](TVORAXLayerStructure*) { freed = true; });
  form_.reset();
  EXPECT_TRUE(freed);
}

// ---- the run form's mirrors

TEST_F(DialogTest, MirrorsPathsAndPauseIntoAnAttachedRunForm) {
  auto& path = C<TEdit>("edPath");
  path.SetText("/opt/a/vorax");  // no run form yet: nothing to copy to
  // A plain form is enough here: it only needs controls with the names given below. Note that
  // edPath is copied to edRunPath, while the other two have the same name on both forms.
  Owned<TForm> run = CreateOwned<TForm>();
  auto* run_path = Create<TEdit>(run.get());
  run_path->SetName("edRunPath");
  auto* run_talven = Create<TEdit>(run.get());
  run_talven->SetName("edTALVENPath");
  auto* run_pause = Create<TCheckBox>(run.get());
  run_pause->SetName("cbPauseDos");
  form_->SetRunForm(run.get());

  path.SetText("/opt/b/vorax");
  C<TEdit>("edTALVENPath").SetText("/opt/b/talven");
  // Both directions are checked, so a mirror that merely clears the box would not pass.
  C<TCheckBox>("cbPauseDos").SetChecked(false);
  EXPECT_EQ(run_path->Text(), "/opt/b/vorax");
  EXPECT_EQ(run_talven->Text(), "/opt/b/talven");
  EXPECT_FALSE(run_pause->Checked());
  C<TCheckBox>("cbPauseDos").SetChecked(true);
  EXPECT_TRUE(run_pause->Checked());

  run.reset();
  // The dialog has let go of the run form by itself, with no call of SetRunForm(nullptr).
  // Otherwise the next change of the path would write to a destroyed form.
  EXPECT_EQ(form_->RunForm(), nullptr);
  path.SetText("/opt/c/vorax");  // the run form is gone: nothing to copy to
  EXPECT_EQ(path.Text(), "/opt/c/vorax");
}

// ---- browsing for the programs

class Browsing : public ShownDialog {
 protected:
  // The folder name carries the seed and the test's name, so the tests of this fixture do not
  // share a folder.
  Browsing() {
    dir_ = std::filesystem::temp_directory_path() /
           ("vorax_dialog_browse_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // The stream is a temporary that closes at the end of the statement, so the program file is on
    // disk before a test starts.
    std::ofstream(dir_ / "vorax") << "#!/bin/sh\n";
  }
  ~Browsing() override {
    // With an error code the removal reports a failure instead of throwing, which a destructor
    // must not do.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string In(const std::string& name) const { return (dir_ / name).string(); }
  // Puts a path in the edit, queues the answer, clicks, and returns the request the dialog was
  // opened with. An answer of nullopt stands for a cancelled dialog.
  const CommonDialogRequest& Browse(const char* button, const char* edit, const std::string& path,
                                    std::optional<std::string> answer) {
    C<TEdit>(edit).SetText(path);
    desk_.driver.AnswerDialog(CommonDialogKind::Open, std::move(answer));
    user::Click(C<TButton>(button));
    // Browsing shares OpenDialog1 with the loading of "Val" files but asks with a program filter,
    // so the shared dialog must have its own filter back afterwards.
    EXPECT_EQ(C<TOpenDialog>("OpenDialog1").Filter, "Val Files|*.val|All Files|*.*");
    return desk_.driver.Dialogs().back();
  }
  std::filesystem::path dir_;
};

constexpr const char* kProgramFilter = "Executable files (*.exe, *.bat)|*.exe;*.bat|All Files (*.*)|*.*";

TEST_F(Browsing, AnExistingProgramIsProposed) {
  const CommonDialogRequest& r = Browse("btnBrowseVORAX", "edPath", In("vorax"), std::nullopt);
  EXPECT_EQ(r.filter, kProgramFilter);
  EXPECT_EQ(r.file_name, In("vorax"));
  // The dialog was cancelled, so the path stays as it was.
  EXPECT_EQ(C<TEdit>("edPath").Text(), In("vorax"));
}

TEST_F(Browsing, AMissingProgramOpensItsFolder) {
  // gone.exe is not in the folder, so no file name is proposed; its folder becomes the starting
  // point, and the chosen file replaces the path.
  const CommonDialogRequest& r = Browse("btnBrowseVORAX", "edPath", In("gone.exe"), In("vorax"));
  EXPECT_EQ(r.filter, kProgramFilter);
  EXPECT_EQ(r.file_name, "");
  EXPECT_EQ(r.initial_dir, dir_.string());
  EXPECT_EQ(C<TEdit>("edPath").Text(), In("vorax"));
}

TEST_F(Browsing, AFolderOpensThatFolder) {
  // The path names the folder itself, so that folder is opened and not the one above it.
  const CommonDialogRequest& r = Browse("btnBrowseVORAX", "edPath", dir_.string(), std::nullopt);
  EXPECT_EQ(r.file_name, "");
  EXPECT_EQ(r.initial_dir, dir_.string());
  EXPECT_EQ(C<TEdit>("edPath").Text(), dir_.string());
}

TEST_F(Browsing, ThePostProcessorsPathIsProposedEvenWhenMissing) {
  // No file talven is created by the fixture, yet its full path is proposed, unlike the missing
  // program above, where the name is left empty.
  const CommonDialogRequest& r = Browse("btnBrowseTALVEN", "edTALVENPath", In("talven"), std::nullopt);
  EXPECT_EQ(r.filter, kProgramFilter);
  EXPECT_EQ(r.file_name, In("talven"));
  EXPECT_EQ(C<TEdit>("edTALVENPath").Text(), In("talven"));
  Browse("btnBrowseTALVEN", "edTALVENPath", In("talven"), In("vorax"));
  EXPECT_EQ(C<TEdit>("edTALVENPath").Text(), In("vorax"));
}

}  // namespace
}  // namespace vorax_gui
