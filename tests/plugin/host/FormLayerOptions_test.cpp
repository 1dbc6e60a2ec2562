// The layer set read from the project dialog itself.
#include "plugin/host/FormLayerOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/stdctrls.h"
#include "tests/plugin/host/layer_set_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

class FormLayerOptionsTest : public ::testing::Test {
 protected:
  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }
  // Comes before the form, which is therefore created with the desk in place and destroyed while
  // the desk still exists.
  testdesk::TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();
  // Supplies the model handle that WriteTemplate needs.
  RecordingHostFixture host_{"4.20g"};
};

// Every option is a control of the dialog, and the plain values start where
// the dialog starts: both give the same template.
TEST_F(FormLayerOptionsTest, AFreshDialogGivesTheSetOfTheDefaultValues) {
  const TFormLayerOptions options(*form_);
  for (int b = 0; b < TLayerSetOptions::kBoxCount; ++b)
    EXPECT_FALSE(options.Checked(static_cast<Box>(b))) << ControlName(static_cast<Box>(b));
  TLayerOptionValues values;
  // The export lines are taken over from the dialog, so the template comparison at the end is
  // about the remaining options.
  values.node_export_lines = options.NodeExportLines();
  // Guards the comparison against two empty lists, which would agree as well.
  EXPECT_EQ(values.node_export_lines.size(), 34u);
  for (int c = 0; c < TLayerSetOptions::kChoiceCount; ++c)
    EXPECT_EQ(options.ItemIndex(static_cast<Choice>(c)), values.ItemIndex(static_cast<Choice>(c)))
        << ControlName(static_cast<Choice>(c));
  for (int e = 0; e < TLayerSetOptions::kEntryCount; ++e)
    EXPECT_EQ(options.Text(static_cast<Entry>(e)), values.Text(static_cast<Entry>(e)))
        << ControlName(static_cast<Entry>(e));
  TVORAXLayerStructure from_dialog(options);
  TVORAXLayerStructure from_values(values);
  // The checks above go control by control; this one also covers whatever the layer structure
  // derives from them.
  EXPECT_EQ(from_dialog.WriteTemplate(host_.model), from_values.WriteTemplate(host_.model));
}

// The period count is the period table's, whatever the count's edit says.
TEST_F(FormLayerOptionsTest, APeriodCountThatIsNoNumberLeavesThePeriodTableInCharge) {
  // Ticks the boxes first, so that the structure has boundary layers with time parameters to
  // count.
  for (const char* box :
       {"cbSpecFlow", "cbSpecPres", "cbRiver", "cbWells", "cbET", "cbLeakage", "cbAqInfl"})
    C<TCheckBox>(box).SetChecked(true);
  // Three columns mean two periods, the count expected of the layers below.
  C<TStringGrid>("sgSolver").SetColCount(3);
  C<TEdit>("edMaxTimes").SetText("abc");
  const auto structure = NewLayerStructure(*form_);
  // Looks at each layer that has time parameters, and at each one with Flux in its name even if it
  // has none. Without the second condition a flux layer that lost all its periods would be passed
  // over instead of failing.
  auto check = [&](const T_ANE_LayerList& list) {
    for (int i = 0; i < list.Count(); ++i) {
      // Entries that are not a T_ANE_Layer give null and are skipped, as is the grid.
      const auto* layer = dynamic_cast<const T_ANE_Layer*>(list.GetItem(i));
      if (layer == nullptr || layer->LayerName() == "VORAX Grid") continue;
      if (layer->TimeParamLists().Count() > 0 ||
          layer->LayerName().find("Flux") != std::string::npos) {
        EXPECT_EQ(layer->TimeParamLists().Count(), 2) << layer->FullName();
      }
    }
  };
  check(structure->PreUnitLayers());
  for (int u = 0; u < structure->UnitLayerLists().Count(); ++u)
    check(*structure->UnitLayerLists().GetItem(u));
  // The loops would also pass if no flux layer had been made, so one is asked for by name.
  EXPECT_NE(structure->UnitLayerLists().GetItem(0)->GetLayerByName(
                "Horizontal Specified Flux Boundary NL"),
            nullptr);
}

// Defaults and expressions read the controls when the template is written.
TEST_F(FormLayerOptionsTest, TemplatesReadTheControlsAsTheyAreThen) {
  // Built before the controls change, so the new values can appear in the template only if they
  // are read while it is written.
  const auto structure = NewLayerStructure(*form_);
  // The unit switch converts what the dialog holds: the values come after it.
  C<TRadioGroup>("rgUnits").SetItemIndex(1);
  C<TArgusDataEntry>("adeRefTemp").SetText("25");
  // In row 1, column 2 is the layer's top and column 3 its bottom; they come out as the elevations
  // of node layers 1 and 2.
  C<TStringGrid>("sgGeology").SetCells(2, 1, "12");
  C<TStringGrid>("sgGeology").SetCells(3, 1, "-3");
  const auto layers = testhost::parse_layer_template(structure->WriteTemplate(host_.model));
  std::map<std::string, std::string> values;
  for (const auto& l : layers)
    for (const auto& p : l.parameters)
      values[l.name + "." + p.name] = LayerSet::FieldOf(p.fields, "Value");
  EXPECT_EQ(values["VORAX Grid.T0"], "25");
  EXPECT_EQ(values["VORAX Grid.Elevation NL1"], "12");
  EXPECT_EQ(values["VORAX Grid.Elevation NL2"], "-3");
  // No line here sets the permeability: the figure is the dialog's own value after the unit switch
  // converted it.
  EXPECT_EQ(values["Permeability Element Layer1.kx"], "1.076391041671e-9");
}

// One option can cancel another: the wells box is ticked, yet with rgCoord at 1 there is no Wells
// layer. The second entry of comboAquiferInflZoneW is what brings in the weighting factor.
TEST_F(FormLayerOptionsTest, TheDialogsOptionsChooseTheLayers) {
  C<TCheckBox>("cbHeat").SetChecked(true);
  C<TCheckBox>("cbWells").SetChecked(true);
  C<TRadioGroup>("rgCoord").SetItemIndex(1);
  C<TCheckBox>("cbAqInfl").SetChecked(true);
  C<TComboBox>("comboAquiferInflZoneW").SetItemIndex(1);
  const auto structure = NewLayerStructure(*form_);
  const T_ANE_IndexedLayerList& unit1 = *structure->UnitLayerLists().GetItem(0);
  EXPECT_NE(unit1.GetLayerByName("Initial Temperature NL"), nullptr);
  EXPECT_EQ(structure->PreUnitLayers().GetLayerByName("Wells"), nullptr);
  const auto* influence = dynamic_cast<const T_ANE_Layer*>(
      unit1.GetLayerByName("Vertical Aquifer Influence Boundary NL"));
  // Stops the test here, because the next line dereferences the pointer.
  ASSERT_NE(influence, nullptr);
  EXPECT_NE(influence->ParamList().FindByName("Weighting Factor"), nullptr);
}

}  // namespace
}  // namespace vorax_gui
