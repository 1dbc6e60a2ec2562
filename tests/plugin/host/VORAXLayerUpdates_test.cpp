// The dialog's options as the host sees them: a project's layers in the
// recording host, the dialog's controls changed as a user changes them,
// then the host update after OK.
#include "plugin/host/VORAXLayerUpdates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/FormLayerOptions.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

class LayerUpdatesTest : public ::testing::Test {
 protected:
  testdesk::TestDesk desk_;
  RecordingHostFixture host_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();

  TCheckBox& Box(std::string_view name) { return form_->Control<TCheckBox>(name); }

  // The options set before the project exists, then the project in the host.
  void Project(std::initializer_list<std::string_view> boxes, int mass_fraction = 1) {
    form_->Control<TRadioGroup>("rgMassFrac").SetItemIndex(mass_fraction);
    for (std::string_view box : boxes) Box(box).SetChecked(true);
    form_->LayerStructure = NewLayerStructure(*form_);
    BindLayerSetUpdates(*form_);
    std::string note;
    ASSERT_NE(host_.host.add_project_layers(host_.model, form_->LayerStructure->WriteTemplate(host_.model), note),
              0);
    ASSERT_EQ(note, "");
    form_->LayerStructure->SetStatus(kPresent);
    host_.host.clear_log();
  }
  // The calls that changed the host's layers at the update after OK, each
  // as "call name": the name of the layer or parameter added, removed or given its expression.
  std::vector<std::string> Update(const std::vector<std::string>& calls = {"LayerAddByTemplate",
                                                                           "LayerAddParametersByTemplate",
                                                                           "LayerRemove", "LayerRemoveParameter",
                                                                           "LayerRename", "LayerRenameParameter"}) {
    const std::vector<testhost::HostLayer> before = host_.host_model().layers;
    form_->LayerStructure->UpdateHost(host_.model);
    std::vector<std::string> names;
    for (const std::string& line : host_.log(calls)) {
      const std::string call = line.substr(0, line.find('('));
      if (call == "LayerRemoveParameter" || call == "LayerSetParameterExpression") {
        // (host, layer, index, ...): the parameter by its place, before the removal.
        long long handle = 0, index = 0;
        EXPECT_EQ(std::sscanf(line.c_str() + call.size(), "(%*d, %lld, %lld", &handle, &index), 2) << line;
        const auto& layers = call == "LayerRemoveParameter" ? before : host_.host_model().layers;
        for (const auto& layer : layers)
          if (static_cast<long long>(layer.handle) == handle)
            names.push_back(call + " " + layer.parameters.at(static_cast<size_t>(index)).name);
        continue;
      }
      const size_t open = line.find('"');
      names.push_back(call + " " + line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return names;
  }
  static int Count(const std::vector<std::string>& lines, std::string_view line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST_F(LayerUpdatesTest, CancelLeavesTheHostAlone) {
  Project({"cbLeakage"});
  Box("cbHeat").SetChecked(true);
  form_->LayerStructure->DiscardChanges();
  EXPECT_TRUE(Update().empty());
}

TEST_F(LayerUpdatesTest, TheMassFractionChoiceReplacesTheParameterWhereverItIs) {
  Project({"cbSpecFlow", "cbSolute", "cbLeakage", "cbRiver"}, 0);
  user::ChooseItem(form_->Control<TRadioGroup>("rgMassFrac"), 1);
  const std::vector<std::string> names = Update();
  // Two node layers, each with both flux and both leakage layers, and the
  // river; the initial mass fraction of both node layers follows too.
  EXPECT_EQ(Count(names, "LayerRemoveParameter Mass Fraction1"), 9);
  EXPECT_EQ(Count(names, "LayerAddParametersByTemplate Scaled Mass Fraction1"), 9);
  EXPECT_EQ(names.size(), 22u);
  for (const auto& layer : host_.layers())
    EXPECT_EQ(layer.find(", Mass Fraction1"), std::string::npos) << layer;
}

TEST_F(LayerUpdatesTest, TheRiverFollowsTheChoiceWithoutSolute) {
  Project({"cbRiver"}, 1);
  user::ChooseItem(form_->Control<TRadioGroup>("rgMassFrac"), 0);
  EXPECT_EQ(Update(), (std::vector<std::string>{"LayerRemoveParameter Scaled Mass Fraction1",
                                                        "LayerAddParametersByTemplate Mass Fraction1"}));
}

TEST_F(LayerUpdatesTest, SpecifiedPressureOffKeepsTheLayerOfSpecifiedTemperature) {
  Project({"cbHeat", "cbSolute", "cbSpecPres", "cbSpecTemp"}, 0);
  Box("cbSpecPres").SetChecked(false);
  std::vector<std::string> names = Update();
  std::sort(names.begin(), names.end());
  // In both node layers' specified-state layer.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "LayerRemoveParameter Mass Frac at Spec Pres1", "LayerRemoveParameter Mass Frac at Spec Pres1",
                       "LayerRemoveParameter Specified Pressure1", "LayerRemoveParameter Specified Pressure1",
                       "LayerRemoveParameter Temp at Spec Pres1", "LayerRemoveParameter Temp at Spec Pres1"}));
  for (const auto& layer : host_.layers()) {
    if (layer.starts_with("Specified State")) {
      EXPECT_NE(layer.find("Specified Temperature1"), std::string::npos);
    }
  }
}

TEST_F(LayerUpdatesTest, AZoneTypeAddsItsParameterOnly) {
  Project({"cbLeakage", "cbSpecPres", "cbUseTALVEN"});
  Box("cbTALVENUseLeakage").SetChecked(true);
  EXPECT_EQ(Update(), std::vector<std::string>{"LayerAddParametersByTemplate Sum Leakage"});
}

TEST_F(LayerUpdatesTest, AUnitSwitchSendsOnlyUnits) {
  Project({"cbHeat", "cbLeakage"});
  user::ChooseItem(form_->Control<TRadioGroup>("rgUnits"), 1);
  form_->LayerStructure->UpdateHost(host_.model);
  const std::vector<std::string> changes = host_.changes();
  ASSERT_FALSE(changes.empty());
  for (const std::string& line : changes) {
    EXPECT_TRUE(line.starts_with("LayerParameterPropertySet(")) << line;
    EXPECT_NE(line.find("Units"), std::string::npos) << line;
  }
}

TEST_F(LayerUpdatesTest, OKSendsTheElevationsAndReferencesAgain) {
  Project({});
  // Even an unused heat table that holds no number does not keep the marks back.
  form_->Control<TStringGrid>("sgHeatCondBoundNodeSpacing").SetCells(1, 2, "");
  user::Click(form_->Control<TBitBtn>("BitBtnOK"));
  EXPECT_TRUE(desk_.driver.Messages().empty());
  const std::vector<std::string> names = Update({"LayerSetParameterExpression"});
  EXPECT_EQ(names, (std::vector<std::string>{"LayerSetParameterExpression T0", "LayerSetParameterExpression W0",
                                             "LayerSetParameterExpression Elevation NL1",
                                             "LayerSetParameterExpression Elevation NL2"}));
}

}  // namespace
}  // namespace vorax_gui
