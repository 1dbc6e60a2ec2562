/*
 * Checks how the import dialog decides which data sets a host layer can receive, and how its form
 * then behaves. A layer's parameter names lead to a probe, the probe and the project's structure
 * lead to a template layer, and the time-varying names that template and layer share become the
 * choices. The probe tests build layers and option sets by hand, so options must be set before the
 * structure is built from them. The form tests start from a form already filled for one layer and
 * drive it through scripted clicks and dialog answers.
 */
#include "plugin/host/MonthlyDataImportUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/host/import_test_support.h"

namespace vorax_gui {
namespace {

using Box = TLayerSetOptions::Box;

// A host layer with these parameter names only, the project's structure for these options.
class ProbeTest : public ::testing::Test {
 protected:
  ANE_HANDLE add_layer(const std::string& name, const std::vector<std::string>& parameters) {
    return ane::layer_add_by_template(host.model, LayerTemplate(name, parameters), 0);
  }
  // Adds to the boxes already set and then rebuilds the structure, so a test that wants fewer
  // options has to assign fresh option values first. An empty list still matters: it rebuilds the
  // structure from the options as they now stand.
  void set(std::initializer_list<Box> boxes) {
    for (Box b : boxes) options.Set(b);
    structure = std::make_unique<TVORAXLayerStructure>(options);
  }
  // The choices offered for the layer, or the message shown.
  std::vector<std::string> choices(ANE_HANDLE layer) {
    Owned<TfrmImport> form(Create<TfrmImport>(nullptr));
    // On refusal this returns every message the desk has kept, not just the newest. A test that
    // asks twice therefore looks at the last entry or at the count.
    if (!FillImportChoices(*form, host.model, layer, *structure)) return box_texts(desk);
    EXPECT_EQ(form->rgItems->Items().Lines(), form->clbReset->Items().Lines());
    // The radio group grows with its entries: two choices give 23 * 2 + 15 = 61.
    EXPECT_EQ(form->rgItems->Height(), 23 * form->rgItems->Items().Count() + 15);
    return form->rgItems->Items().Lines();
  }

  testdesk::TestDesk desk;
  RecordingHostFixture host;
  TLayerOptionValues options;
  // Built from the options, so it has to be declared after them; members are initialised in the
  // order of declaration.
  std::unique_ptr<TVORAXLayerStructure> structure = std::make_unique<TVORAXLayerStructure>(options);
};

constexpr char kNotImportable[] = "You can not import temporal data for this layer";

// The order of the probe table decides, not the order of the layer's parameters: "Specified
// Pressure1" comes first on the layer, yet the active area wins.
TEST_F(ProbeTest, TheFirstParameterFoundInTableOrderDecides) {
  // A specified-state layer that also has an element layer's active area.
  const ANE_HANDLE both = add_layer("L", {"Specified Pressure1", "Active Area Element Layer1"});
  EXPECT_EQ(FindImportProbe(host.model, both)->Parameter, "Active Area Element Layer1");
  const ANE_HANDLE state = add_layer("S", {"Time1", "Specified Temperature1"});
  // The probe holds the name without its digit, and "Time1", though first on the layer, does not
  // decide.
  EXPECT_EQ(FindImportProbe(host.model, state)->Parameter, "Specified Temperature");
  // "+1" rows need the digit; the others take the name as it is.
  EXPECT_EQ(FindImportProbe(host.model, add_layer("P", {"Specified Pressure"})), nullptr);
  EXPECT_EQ(FindImportProbe(host.model, add_layer("K", {"kx"}))->Parameter, "kx");
  EXPECT_EQ(ImportProbes().size(), 27u);
}

TEST_F(ProbeTest, LayersOfNoImportableKind) {
  set({Box::cbSpecPres});
  // The active area does have a probe, as the test above shows, so finding one is not enough for a
  // layer to be importable.
  EXPECT_EQ(choices(add_layer("Active Area", {"Active Area Element Layer1"})),
            std::vector<std::string>{kNotImportable});
  // The second refusal in this test, hence the last message here and two in total below.
  EXPECT_EQ(choices(add_layer("Nothing", {"Something"})).back(), kNotImportable);
  EXPECT_EQ(box_texts(desk).size(), 2u);
}

TEST_F(ProbeTest, OffersTheTemplatesTimeVaryingNamesTheLayerHas) {
  set({Box::cbSpecPres, Box::cbSpecTemp, Box::cbHeat});
  // The names carry the digit of their element layer or time; the choices come back without it.
  const ANE_HANDLE layer = add_layer(kSpecifiedState, {"Time1", "Specified Pressure1", "Temp at Spec Pres1",
                                                       "Specified Temperature1", "Time2"});
  // In the template's order, "Time" never.
  EXPECT_EQ(choices(layer), (std::vector<std::string>{"Specified Pressure", "Temp at Spec Pres",
                                                      "Specified Temperature"}));
}

TEST_F(ProbeTest, DensityIsLeakageWhenTheProjectHasItElseInfluence) {
  // Viscosity is a leakage layer's only.
  const std::vector<std::string> influence = {"Time1", "Density1", "Temperature1", "Viscosity1"};
  // The layer is named for influence throughout. The template found for it follows the project's
  // options instead, so the same handle gives three different results below.
  const ANE_HANDLE layer = add_layer("Horizontal Aquifer Influence Boundary NL1", influence);
  set({Box::cbLeakage, Box::cbAqInfl, Box::cbHeat});
  EXPECT_EQ(FindImportProbe(host.model, layer)->Parameter, "Density");
  EXPECT_EQ(ImportTemplateLayer(*FindImportProbe(host.model, layer), *structure)->LayerName(),
            "Horizontal Aquifer Leakage Boundary NL");
  // Viscosity precedes Temperature although the layer has them the other way round, because the
  // template sets the order.
  EXPECT_EQ(choices(layer), (std::vector<std::string>{"Density", "Viscosity", "Temperature"}));

  // Fresh values drop the leakage box, which would otherwise still take precedence over influence.
  options = TLayerOptionValues{};
  set({Box::cbAqInfl});
  EXPECT_EQ(ImportTemplateLayer(*FindImportProbe(host.model, layer), *structure)->LayerName(),
            "Horizontal Aquifer Influence Boundary NL");
  // The layer still has "Viscosity1", but a name the template lacks is not offered.
  EXPECT_EQ(choices(layer), (std::vector<std::string>{"Density", "Temperature"}));

  options = TLayerOptionValues{};
  set({});
  // The probe is still found, since it depends on the layer alone; with neither option set there
  // is no template for it, and the result is null.
  EXPECT_EQ(ImportTemplateLayer(*FindImportProbe(host.model, layer), *structure), nullptr);
  EXPECT_EQ(choices(layer), std::vector<std::string>{kNotImportable});
}

TEST_F(ProbeTest, AnyOtherMissingTemplateIsNotImportable) {
  // A river layer in a project without the river option.
  const ANE_HANDLE river = add_layer("River Leakage", {"River Bed Permeability", "Head1"});
  EXPECT_EQ(choices(river), std::vector<std::string>{kNotImportable});
  set({Box::cbRiver});
  // The bed permeability is on the layer too, but only the head is offered.
  EXPECT_EQ(choices(river), std::vector<std::string>{"Head"});
}

TEST_F(ProbeTest, PreUnitTemplates) {
  set({Box::cbET, Box::cbWells});
  EXPECT_EQ(choices(add_layer("Horizontal Evapotranspiration Boundary", {"Max Evapotranspiration1"})),
            std::vector<std::string>{"Max Evapotranspiration"});
}

class ImportFormTest : public ImportTest {
 protected:
  // The form is filled before each test body runs. EXPECT is used because the ASSERT macros return
  // from the function, which a constructor does not allow.
  ImportFormTest() : ImportTest(true) {
    form.reset(Create<TfrmImport>(nullptr));
    EXPECT_TRUE(FillImportChoices(*form, host.model, layer, *structure));
  }
  Owned<TfrmImport> form;
};

TEST_F(ImportFormTest, LaidOutAsTheUserSeesIt) {
  EXPECT_EQ(form->Caption(), "Import Data");
  EXPECT_EQ(form->ClientWidth(), 449);
  EXPECT_EQ(form->ClientHeight(), 323);
  EXPECT_EQ(form->rgItems->Caption(), "Data set to import");
  EXPECT_EQ(form->GroupBox1->Caption(), "Data sets to set to $N/A");
  EXPECT_EQ(form->BitBtn1->Caption(), "&Help");
  EXPECT_EQ(form->dlgOpenImport->Filter, "txt files|*.txt|All files|*.*");
  EXPECT_EQ(form->rgItems->Items().Lines(),
            (std::vector<std::string>{"Specified Pressure", "Temp at Spec Pres"}));
}

// Choosing a data set unchecks and disables its entry in the reset list, so one set cannot be both
// imported and blanked. Moving the choice from 0 to 1 enables entry 0 again and takes entry 1 out.
TEST_F(ImportFormTest, TheChosenDataSetCannotBeBlanked) {
  form->clbReset->SetChecked(0, true);
  form->clbReset->SetChecked(1, true);
  form->rgItems->SetItemIndex(0);
  EXPECT_FALSE(form->clbReset->ItemEnabled(0));
  EXPECT_FALSE(form->clbReset->Checked(0));
  EXPECT_TRUE(form->clbReset->ItemEnabled(1));
  EXPECT_TRUE(form->clbReset->Checked(1));
  form->rgItems->SetItemIndex(1);
  EXPECT_TRUE(form->clbReset->ItemEnabled(0));
  EXPECT_FALSE(form->clbReset->ItemEnabled(1));
  EXPECT_FALSE(form->clbReset->Checked(1));
}

TEST_F(ImportFormTest, OKWithoutAFileKeepsTheFormOpen) {
  // The handler runs inside ShowModal, after both file dialog answers are queued. The first OK
  // uses up the cancelled dialog and leaves the form open; the second gets a file name and closes
  // it.
  desk.driver.AnswerModal("TfrmImport", [](TCustomForm& f) {
    auto& import = dynamic_cast<TfrmImport&>(f);
    user::Click(*import.btnOK);
    EXPECT_EQ(f.ModalResult(), mrNone);
    user::Click(*import.btnOK);
  });
  desk.driver.AnswerDialog(CommonDialogKind::Open, std::nullopt);
  desk.driver.AnswerDialog(CommonDialogKind::Open, "data");
  EXPECT_EQ(form->ShowModal(), mrOk);
  // The answer was "data"; the extension is added to a name given without one.
  EXPECT_EQ(form->dlgOpenImport->FileName, "data.txt");
  EXPECT_EQ(desk.driver.Dialogs().at(0).filter, "txt files|*.txt|All files|*.*");
}

TEST_F(ImportFormTest, HelpOpensTheImportPage) {
  // The help folder is reached from two levels above the executable's folder. Only the help folder
  // is created on disk; bin is just a path handed to the platform.
  const auto bin = dir_.path() / "Argus/DatFiles/bin";
  const auto help = dir_.path() / "Argus/ArgusHelp/VORAX_Help";
  std::filesystem::create_directories(help);
  desk.platform.SetExecutableFolder(bin.string());
  user::Click(*form->BitBtn1);
  EXPECT_NE(vorax::testing::read_file(help / "lasthelp.htm").find("vorax_text/import.htm"),
            std::string::npos);
}

}  // namespace
}  // namespace vorax_gui
