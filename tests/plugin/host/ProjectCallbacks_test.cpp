/*
 * Drives the host-facing project callbacks (ProjectNew, ProjectEdit, ProjectSave, ProjectLoad,
 * ProjectRelease, RunExportTemplate) with scripted modal forms and a recording host. The fixtures
 * stack up: ProjectNewTest makes a project and owns it, HeldProjectTest also puts its layers and
 * the project into the host model, and ExportTest adds answers for the run form. Answers to a
 * modal form are queued on desk_.driver before the callback that shows it. The tests share the
 * state behind Plugin(): the busy flag, the current project, the text buffer handed to the host,
 * and the replaceable dialog services through which failures are injected.
 */
#include "plugin/host/ProjectCallbacks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "plugin/host/CoordUnit.h"
#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/ProjectDialogServices.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/host/RunUnit.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/host/project_test_support.h"

namespace vorax_gui {
namespace {

namespace fs = std::filesystem;
using test_layers::Dump;
using test_layers::TTestStructure;
using vorax::testing::read_file;
using vorax::testing::write_file;

// What ProjectNew hands back, as the host would receive it. dialog() dereferences the project, so
// it may be used only after a successful call. layer_template points into
// Plugin().ProjectTextBuffer, which ProjectEdit writes as well, so copy the text if it has to
// outlive another callback.
struct NewProject {
  ANE_BOOL ok = ANE_FALSE;
  void* project = nullptr;
  const char* layer_template = nullptr;
  TPIE_Data* data() const { return static_cast<TPIE_Data*>(project); }
  TVORAXForm& dialog() const { return *data()->Dialog(); }
};

// Takes the host's place as owner of the project, because ProjectNew hands it out as a bare
// pointer.
class ProjectNewTest : public ProjectTest {
 protected:
  // Both form answers are queued first because ProjectNew shows the coordinate form and the
  // project dialog within the one call. The default scripts accept both. An earlier project in
  // owned_ is destroyed only after the new one exists, so a test that calls this twice resets
  // owned_ in between.
  NewProject make(const std::string& coord_script = "click BitBtn1",
                  const std::string& dialog_script = "click BitBtnOK") {
    desk_.driver.AnswerModal("TCoordForm", coord_script);
    desk_.driver.AnswerModal("TVORAXForm", dialog_script);
    NewProject p;
    p.ok = ProjectNew(host_.model, &p.project, &p.layer_template);
    owned_.reset(p.data());
    return p;
  }
  // As a member of the derived fixture it is destroyed before the desk and host of the base class,
  // so the project never outlives them.
  std::unique_ptr<TPIE_Data> owned_;
};

TEST_F(ProjectNewTest, OkHandsOutTheProjectAndTheTemplateOfItsLayers) {
  const NewProject p = make();
  ASSERT_EQ(p.ok, ANE_TRUE);
  ASSERT_NE(p.project, nullptr);
  EXPECT_EQ(Plugin().PIEData, p.data());
  TTestStructure expected(1, 2);
  EXPECT_EQ(std::string(p.layer_template), expected.WriteTemplate(host_.model));
  // Compares the pointers, not the texts: the host is given the plug-in's own buffer and must not
  // free it.
  EXPECT_EQ(p.layer_template, Plugin().ProjectTextBuffer.c_str());
  // Everything counts as present in the host now.
  expected.SetStatus(kPresent);
  EXPECT_EQ(Dump(TestStructureOf(p.dialog())), Dump(expected));
  EXPECT_EQ(p.dialog().Control<TEdit>("edPath").Text(), folder() + "/vorax");
  EXPECT_EQ(p.dialog().Control<TEdit>("edTALVENPath").Text(), folder() + "/talven");
  EXPECT_EQ(p.data()->RunForm()->edRunPath->Text(), folder() + "/vorax");
  EXPECT_EQ(p.dialog().CurrentModelHandle, host_.model);
  EXPECT_EQ(p.data()->VORAXForm().CurrentModelHandle, host_.model);
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

// Puts the two real layer services in place of the fixture's small test structure; the other
// dialog services stay as the fixture set them.
TEST_F(ProjectNewTest, TheStructureIsTheSimulatorsLayerSetForTheDialogsOptions) {
  const ProjectDialogServices plugin = VORAXDialogServices();
  Plugin().DialogServices.CreateLayerStructure = plugin.CreateLayerStructure;
  Plugin().DialogServices.LayerStructure = plugin.LayerStructure;
  const NewProject p = make();
  ASSERT_EQ(p.ok, ANE_TRUE);
  ASSERT_NE(p.dialog().LayerStructure, nullptr);
  const std::string layer_template = p.layer_template;
  // The search includes both quotation marks, so "Element Layer1" is not found inside a longer
  // name such as "Storage Element Layer1".
  for (const char* layer : {"Domain Outline", "VORAX Grid", "Element Layer1", "Initial Pressure NL2",
                            "VORAX Output"})
    EXPECT_NE(layer_template.find("Name: \"" + std::string(layer) + "\""), std::string::npos) << layer;
}

TEST_F(ProjectNewTest, TheCartesianDefaultsFileIsAppliedWhenThereIsOne) {
  // No defaults file exists yet, so the title is the built-in one. The reference from dialog()
  // stays valid after the temporary NewProject is gone, since owned_ holds the project.
  EXPECT_EQ(make().dialog().Control<TEdit>("edTitleLine1").Text(), "Title Line 1");
  owned_.reset();
  // The two files give the title different values, so the result tells which of them was read.
  write_file(dir_.path() / "VoraxCartesian.val", "edTitleLine1=From defaults\ncbHeat=1");
  write_file(dir_.path() / "VoraxCylindrical.val", "edTitleLine1=Cylindrical");
  const NewProject p = make();
  EXPECT_EQ(p.dialog().Control<TEdit>("edTitleLine1").Text(), "From defaults");
  EXPECT_TRUE(p.dialog().Control<TCheckBox>("cbHeat").Checked());
}

// Index 1 in rgCoord asks for cylindrical coordinates. The refusal is a message, not a failure:
// the project is still made with index 0, and the title stays built-in, which shows that the
// cylindrical defaults file was not applied either.
TEST_F(ProjectNewTest, CylindricalCoordinatesAreRefusedAndCartesianKept) {
  write_file(dir_.path() / "VoraxCylindrical.val", "edTitleLine1=Cylindrical");
  const NewProject p = make("set rgCoord 1; click BitBtn1");
  ASSERT_EQ(p.ok, ANE_TRUE);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Sorry, cylindrical coordinates aren't supported yet."});
  EXPECT_EQ(p.dialog().Control<TRadioGroup>("rgCoord").ItemIndex(), 0);
  EXPECT_EQ(p.dialog().Control<TEdit>("edTitleLine1").Text(), "Title Line 1");
}

TEST_F(ProjectNewTest, CancelLeavesNoProjectBehind) {
  // A non-null start value tells "left alone" apart from "set to null"; the address is merely
  // compared and never used as a project.
  void* project = &desk_;
  const char* layer_template = "untouched";
  desk_.driver.AnswerModal("TCoordForm", "click BitBtn1");
  desk_.driver.AnswerModal("TVORAXForm", "result Cancel");
  EXPECT_EQ(ProjectNew(host_.model, &project, &layer_template), ANE_FALSE);
  EXPECT_EQ(project, &desk_);
  EXPECT_STREQ(layer_template, "untouched");
  EXPECT_EQ(Plugin().PIEData, nullptr);
}

// The flag is still set afterwards: a refused call must not clear it, because it belongs to the
// operation already running.
TEST_F(ProjectNewTest, WhileBusyNothingIsMade) {
  Plugin().PIEBusy = true;
  void* project = nullptr;
  const char* layer_template = nullptr;
  EXPECT_EQ(ProjectNew(host_.model, &project, &layer_template), ANE_FALSE);  // no form shown
  EXPECT_EQ(project, nullptr);
  EXPECT_EQ(Plugin().PIEData, nullptr);
  EXPECT_TRUE(Plugin().PIEBusy);
}

// A missing folder costs the user a message and the preset paths, but ProjectNew still succeeds.
TEST_F(ProjectNewTest, WithoutTheLibrarysFolderThePathsStayAndTheUserIsTold) {
  Plugin().PluginFolder.reset();  // the test program is not the plug-in library
  const NewProject p = make();
  ASSERT_EQ(p.ok, ANE_TRUE);
  EXPECT_EQ(boxes(), std::vector<std::string>{"File VORAX_GUI.so not found"});
  EXPECT_EQ(p.dialog().Control<TEdit>("edPath").Text().find("/vorax"), std::string::npos);
}

// A layer whose status cannot be set once its template was written: the
// failure comes after the template, when the project is all but made.
class TFailingLayer : public T_ANE_InfoLayer {
 public:
  static const TLayerClass Class;
  using T_ANE_InfoLayer::T_ANE_InfoLayer;
  // Notes that the template text has been asked for, which arms the failure in
  // SetParametersStatus.
  std::string ParametersText(ANE_HANDLE Host) override {
    written = true;
    return T_ANE_InfoLayer::ParametersText(Host);
  }
  void SetParametersStatus(TStatus S) override {
    // Calls made before the text was written pass through, so the layer can be set up normally and
    // the exception strikes only when the finished structure is marked as present.
    if (written) throw Exception("injected");
    T_ANE_InfoLayer::SetParametersStatus(S);
  }
  bool written = false;
};
// The name given here is the one that has to be in AllowedNames of the list that receives the
// layer.
const TLayerClass TFailingLayer::Class{"Failing", &T_ANE_InfoLayer::Class,
                                       ConstructLayer<TFailingLayer>};

// Calls ProjectNew directly instead of through make(), as there is no project to own afterwards.
// Both outputs must still be null although the template was already complete, and no message box
// may appear.
TEST_F(ProjectNewTest, AFailureAfterTheTemplateFreesEverythingOnceAndSaysNothing) {
  Plugin().DialogServices.CreateLayerStructure = [this](TVORAXForm& Dialog) -> TLayerStructure& {
    auto structure = std::make_unique<TTestStructure>(1, 2);
    structure->PostUnitLayers().AllowedNames.Add("Failing");
    TFailingLayer::Class.Create(&structure->PostUnitLayers());
    // Ownership of the structure moves into keep(); the service itself returns just a reference.
    return keep(Dialog, std::move(structure));
  };
  void* project = nullptr;
  const char* layer_template = nullptr;
  desk_.driver.AnswerModal("TCoordForm", "click BitBtn1");
  desk_.driver.AnswerModal("TVORAXForm", "click BitBtnOK");
  EXPECT_EQ(ProjectNew(host_.model, &project, &layer_template), ANE_FALSE);
  EXPECT_EQ(project, nullptr);
  EXPECT_EQ(layer_template, nullptr);
  EXPECT_EQ(Plugin().PIEData, nullptr);
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

// ---- a project the host holds, made by New and taken in as the host does

class HeldProjectTest : public ProjectNewTest {
 protected:
  // Follows the host's own order: make the project, add the layers of its template, then let the
  // model hold the project. Both logs are cleared last, so the tests count only calls and messages
  // they cause themselves.
  HeldProjectTest() {
    const NewProject p = make();
    std::string note;
    host_.host.add_project_layers(host_.model, p.layer_template, note);
    EXPECT_EQ(note, "");
    hold(p.project);
    data = p.data();
    dialog = &p.dialog();
    desk_.driver.ClearLog();
    host_.host.clear_log();
  }
  TTestStructure& structure() const { return TestStructureOf(*dialog); }

  // data and dialog are plain observers of the project in owned_; they dangle once that project is
  // released or replaced.
  TPIE_Data* data = nullptr;
  TVORAXForm* dialog = nullptr;
};

TEST_F(HeldProjectTest, EditCancelledPutsTheDialogAndTheLayersBackAsTheyWere) {
  const std::string text_before = TestStateText(*dialog);
  const std::string dump_before = Dump(structure());
  // The handler changes a layer, a check box and a text but never clicks OK, so the dialog ends as
  // cancelled and all three kinds of change have to be undone.
  desk_.driver.AnswerModal("TVORAXForm", [&](TCustomForm&) {
    EXPECT_TRUE(Plugin().PIEBusy);
    structure().InsertElementLayer(0);
    dialog->Control<TCheckBox>("cbHeat").SetChecked(true);
    dialog->Control<TEdit>("edTitleLine1").SetText("changed");
  });
  EXPECT_EQ(ProjectEdit(host_.model, data), ANE_FALSE);
  EXPECT_EQ(TestStateText(*dialog), text_before);
  EXPECT_EQ(Dump(structure()), dump_before);
  // The text taken before the dialog opened is still in the buffer, and it equals the restored
  // state.
  EXPECT_EQ(Plugin().ProjectTextBuffer, text_before);
  EXPECT_EQ(host_.changes(), std::vector<std::string>{});
  EXPECT_FALSE(Plugin().PIEBusy);
}

TEST_F(HeldProjectTest, EditAcceptedHandsTheChangesToTheHost) {
  desk_.driver.AnswerModal("TVORAXForm", [&](TCustomForm&) {
    // Index 1 lies behind the one existing element layer, so the new pair is numbered 2 and stands
    // between the first pair and "Data" in the host.
    structure().InsertElementLayer(1);
    user::Click(dialog->Control<TBitBtn>("BitBtnOK"));
  });
  EXPECT_EQ(ProjectEdit(host_.model, data), ANE_TRUE);
  EXPECT_EQ(host_.log({"LayerAddByTemplate"}).size(), 2u);  // the new element layer's two layers
  EXPECT_EQ(host_.layers(),
            (std::vector<std::string>{"Domain Outline", "Test Grid[Grid Top, Test Param1, Test Param2]",
                                      "Element Layer1", "Storage Element Layer1[Storage, Head1, Head2]",
                                      "Element Layer2", "Storage Element Layer2[Storage, Head1, Head2]",
                                      "Data"}));
  EXPECT_FALSE(Plugin().PIEBusy);
}

TEST_F(HeldProjectTest, EditRefusesWhileBusyAndFailsQuietly) {
  Plugin().PIEBusy = true;
  EXPECT_EQ(ProjectEdit(host_.model, data), ANE_FALSE);  // no dialog shown
  Plugin().PIEBusy = false;
  // The values are written before the dialog is shown, to have something to go back to. Throwing
  // there ends the edit early, which is why no answer for TVORAXForm is queued.
  Plugin().DialogServices.WriteValues = [](TVORAXForm&) -> std::string { throw Exception("x"); };
  EXPECT_EQ(ProjectEdit(host_.model, data), ANE_FALSE);
  EXPECT_FALSE(Plugin().PIEBusy);
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

TEST_F(HeldProjectTest, SaveReleaseLoadSaveGivesTheSameText) {
  dialog->Control<TEdit>("edTitleLine1").SetText("Stored");
  dialog->Control<TCheckBox>("cbHeat").SetChecked(true);
  const char* text = nullptr;
  ProjectSave(host_.model, data, &text);
  // A copy is needed: text points to memory of the plug-in, and the project is released and other
  // callbacks run before the string is used again.
  const std::string saved = text;
  EXPECT_EQ(saved, "edTitleLine1=Stored\r\ncbHeat=1\r\nrgCoord=0\r\nedNumLayers=1\r\n");
  // The model has to let go of the project before it is freed, or it would keep a dangling
  // pointer.
  hold(nullptr);
  // release() passes ownership to ProjectRelease; with get(), owned_ would delete the same project
  // a second time.
  ProjectRelease(host_.model, owned_.release());
  EXPECT_EQ(Plugin().PIEData, nullptr);

  void* restored = nullptr;
  ProjectLoad(host_.model, &restored, saved.c_str());
  ASSERT_NE(restored, nullptr);
  owned_.reset(static_cast<TPIE_Data*>(restored));
  EXPECT_EQ(Plugin().PIEData, restored);
  ProjectSave(host_.model, restored, &text);
  EXPECT_EQ(std::string(text), saved);
  // The restored structure is the host's as it stands.
  TTestStructure expected(1, 2);
  expected.SetStatus(kPresent);
  EXPECT_EQ(Dump(TestStructureOf(*owned_->Dialog())), Dump(expected));
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

TEST_F(HeldProjectTest, AnUnreadableTextIsReportedOnceAndTheProjectStaysUsable) {
  void* restored = nullptr;
  // Reading stops at the line "fail": the title before it is kept, while cbHeat=1 after it is
  // never reached and is saved as 0 below.
  ProjectLoad(host_.model, &restored, "edTitleLine1=Partly\nfail\ncbHeat=1\n");
  ASSERT_NE(restored, nullptr);
  // Held apart from owned_, which still owns the fixture's project; both projects are alive until
  // the test ends.
  std::unique_ptr<TPIE_Data> loaded(static_cast<TPIE_Data*>(restored));
  EXPECT_EQ(boxes(), std::vector<std::string>{"Unreadable project text"});
  const char* text = nullptr;
  ProjectSave(host_.model, restored, &text);
  EXPECT_EQ(std::string(text), "edTitleLine1=Partly\r\ncbHeat=0\r\nrgCoord=0\r\nedNumLayers=1\r\n");
  // Still one box, so saving the partly read project did not repeat the complaint.
  EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(HeldProjectTest, AFailedSaveIsReportedAndHandsOutAnEmptyText) {
  Plugin().DialogServices.WriteValues = [](TVORAXForm&) -> std::string {
    throw Exception("Cannot write the project");
  };
  const char* text = nullptr;
  ProjectSave(host_.model, data, &text);
  // After a failed save the host gets an empty string rather than null, so it can read the result
  // without a check.
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(boxes(), std::vector<std::string>{"Cannot write the project"});
}

TEST_F(ProjectNewTest, LoadMigratesTheHostsOldNames) {
  std::string note;
  // The host starts with a single layer under an old name and no project, hence ProjectNewTest as
  // the fixture. Loading must rename that layer to "Element Layer1" and then mark the model as
  // changed.
  host_.host.add_project_layers(host_.model, "Layer:\n{\n\tName: \"Unit1\"\n}\n", note);
  void* restored = nullptr;
  ProjectLoad(host_.model, &restored, "edNumLayers=1\n");
  owned_.reset(static_cast<TPIE_Data*>(restored));
  EXPECT_EQ(host_.log({"LayerRename", "MakeDirty"}),
            (std::vector<std::string>{"LayerRename(1, 10001, \"Element Layer1\") = true",
                                      "MakeDirty(1)"}));
}

// ---- the export command

class ExportTest : public HeldProjectTest {
 protected:
  // The returned text, the run form answered by script.
  std::string run(const std::string& script) {
    desk_.driver.AnswerModal("TRunForm", script);
    // The start value shows whether the callback wrote the pointer at all. Null is turned into
    // "(null)" because a std::string cannot be built from a null pointer.
    const char* text = "untouched";
    RunExportTemplate(host_.model, &text);
    return text == nullptr ? "(null)" : text;
  }
  // Empty files are enough, as the run form asks only whether the programs exist.
  void programs() {
    write_file(dir_.path() / "vorax", "");
    write_file(dir_.path() / "talven", "");
  }
};

TEST_F(ExportTest, FillsTheSimulatorsTemplateAndKeepsTheFilledCopy) {
  programs();
  // The name between the @ signs is that of a dialog control, whose text takes its place. The
  // template has bare line feeds; the result and the saved copy have CR LF.
  write_file(dir_.path() / "vorax.met", "# @edTitleLine1@\nEnd file\n");
  dialog->Control<TEdit>("edTitleLine1").SetText("Run 1");
  EXPECT_EQ(run("click btnRun"), "# Run 1\r\nEnd file\r\n");
  EXPECT_EQ(read_file(dir_.path() / "LastTemplate.met"), "# Run 1\r\nEnd file\r\n");
  EXPECT_EQ(dialog->Control<TRadioGroup>("rgExportDecision").ItemIndex(), 1);
  EXPECT_FALSE(Plugin().PIEBusy);
  EXPECT_EQ(Plugin().PIEData, data);
}

TEST_F(ExportTest, ThePostProcessorsChoicesLoadItsTemplate) {
  programs();
  write_file(dir_.path() / "vorax.met", "vorax\n");
  write_file(dir_.path() / "talven.met", "talven\n");
  dialog->Control<TCheckBox>("cbUseTALVEN").SetChecked(true);
  EXPECT_EQ(run("set rgRunChoice 2; click btnRun"), "talven\r\n");
  EXPECT_EQ(run("set rgRunChoice 3; click btnRun"), "talven\r\n");
  // Going back to choice 0 after 2 and 3 shows that the template is picked anew for every export.
  EXPECT_EQ(run("set rgRunChoice 0; click btnRun"), "vorax\r\n");
}

TEST_F(ExportTest, AMissingTemplateIsReportedAndGivesAnEmptyText) {
  programs();
  write_file(dir_.path() / "vorax.met", "vorax\n");
  // This first export leaves a filled LastTemplate.met, so the last check proves that the failed
  // export emptied it instead of leaving the old text.
  EXPECT_EQ(run("click btnRun"), "vorax\r\n");
  fs::remove(dir_.path() / "vorax.met");
  EXPECT_EQ(run("click btnRun"), "");
  EXPECT_EQ(boxes(), std::vector<std::string>{"Unable to load vorax.met"});
  EXPECT_EQ(read_file(dir_.path() / "LastTemplate.met"), "");
}

TEST_F(ExportTest, AMissingProgramLeavesTheFormOpenUntilCancel) {
  // programs() is not called here, so the click on btnRun meets a missing file and no text is
  // exported.
  EXPECT_EQ(run("click btnRun"), "(null)");
  EXPECT_EQ(boxes(), std::vector<std::string>{folder() + "/vorax does not exist."});
}

TEST_F(ExportTest, ACopyThatCannotBeWrittenIsReportedAndTheTextStillReturned) {
  programs();
  write_file(dir_.path() / "vorax.met", "vorax\n");
  // A directory of the same name makes opening the file for writing fail whatever rights the test
  // runs with.
  fs::create_directory(dir_.path() / "LastTemplate.met");
  EXPECT_EQ(run("click btnRun"), "vorax\r\n");
  EXPECT_EQ(boxes(), std::vector<std::string>{"Unable to write " + folder() + "/LastTemplate.met."});
}

TEST_F(ExportTest, CancelBusyAndAModelWithoutProjectExportNothing) {
  EXPECT_EQ(run("result Cancel"), "(null)");
  Plugin().PIEBusy = true;
  const char* text = "untouched";
  RunExportTemplate(host_.model, &text);  // no form shown
  EXPECT_EQ(text, nullptr);
  Plugin().PIEBusy = false;
  hold(nullptr);
  // Set again so that the null below must come from this second call. owned_ still has the
  // project; only the model no longer holds it.
  text = "untouched";
  RunExportTemplate(host_.model, &text);
  EXPECT_EQ(text, nullptr);
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

TEST_F(ExportTest, EditParametersEditsTheProjectFromTheRunForm) {
  // Both answers are queued up front, since btnEdParam opens the project dialog while the run form
  // is still showing. The nested edit is never accepted, so the inserted layer and the title are
  // rolled back and no layer reaches the host.
  desk_.driver.AnswerModal("TRunForm", "click btnEdParam; result Cancel");
  desk_.driver.AnswerModal("TVORAXForm", [&](TCustomForm&) {
    structure().InsertElementLayer(1);
    dialog->Control<TEdit>("edTitleLine1").SetText("abandoned");
  });
  const std::string text_before = TestStateText(*dialog);
  const char* text = nullptr;
  RunExportTemplate(host_.model, &text);
  EXPECT_EQ(TestStateText(*dialog), text_before);
  EXPECT_EQ(host_.log({"LayerAddByTemplate"}).size(), 0u);
  EXPECT_EQ(host_.log({"ProcessEvents"}).size(), 1u);
}

}  // namespace
}  // namespace vorax_gui
