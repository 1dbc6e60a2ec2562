// What the tests of the data import share: a recording host with one model
// holding a project whose dialog has edMaxTimes 30 and the time unit "days",
// whose layer structure is the simulator's set with specified pressure (and
// heat when asked) and 30 periods; the host layer "Specified State NL1" with
// each period's Time, Specified Pressure (and Temp at Spec Pres); two of its
// contours as the host copies them to the clipboard; files in a fresh folder.
#ifndef VORAX_TESTS_PLUGIN_HOST_IMPORT_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_HOST_IMPORT_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/LayerSetOptions.h"
#include "plugin/host/ParseContourUnit.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/platform/host_calls.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {

constexpr char kSpecifiedState[] = "Specified State NL1";

// The parameters of the layer, period after period, in the host's order.
inline std::vector<std::string> SpecifiedStateParameters(bool heat, int periods = 30) {
  std::vector<std::string> names;
  for (int p = 1; p <= periods; ++p) {
    names.push_back("Time" + std::to_string(p));
    names.push_back("Specified Pressure" + std::to_string(p));
    if (heat) names.push_back("Temp at Spec Pres" + std::to_string(p));
  }
  return names;
}

inline std::string LayerTemplate(const std::string& name, const std::vector<std::string>& parameters) {
  std::string text = "Layer:\n{\n\tName: \"" + name + "\"\n\tType: \"Information\"\n";
  for (const auto& p : parameters)
    text += "\tParameter:\n\t{\n\t\tName: \"" + p + "\"\n\t\tValue Type: Real\n\t\tValue: \"0\"\n\t}\n";
  return text + "}\n";
}

// Contours "A" and "B" of the layer, every value "old".
inline std::string ClipboardContours(const std::vector<std::string>& parameters) {
  std::string heading = "# Points Count", values;
  for (const auto& p : parameters) {
    heading += "\t" + p;
    values += "\told";
  }
  std::string text;
  for (const char* name : {"A", "B"})
    text += std::string("## Name: ") + name + "\r\n## Icon: 0\r\n" + heading + "\r\n1" + values +
            "\r\n# X pos\tY pos\r\n10\t20\r\n";
  return text;
}

class ImportTest : public vorax::testing::TempDirTest {
 protected:
  explicit ImportTest(bool heat = false) {
    Plugin() = PluginState{};
    options.Set(TLayerSetOptions::Box::cbSpecPres);
    if (heat) options.Set(TLayerSetOptions::Box::cbHeat);
    options.periods = 30;
    structure = std::make_unique<TVORAXLayerStructure>(options);
    Plugin().DialogServices.LayerStructure = [this](TVORAXForm&) -> TLayerStructure& {
      return *structure;
    };
    project = std::make_unique<TPIE_Data>();
    dialog().Control<TEdit>("edMaxTimes").SetText("30");
    dialog().Control<TRadioGroup>("rgTimeUnits").SetItemIndex(3);
    host.host.model(host.model)->project = project.get();
    parameters = SpecifiedStateParameters(heat);
    layer = ane::layer_add_by_template(host.model, LayerTemplate(kSpecifiedState, parameters), 0);
    desk.driver.SetClipboard(ClipboardContours(parameters));
  }
  ~ImportTest() override {
    project.reset();
    Plugin() = PluginState{};
  }

  TVORAXForm& dialog() { return *project->Dialog(); }
  // The host layer without that parameter; the clipboard follows.
  void drop(const std::string& name) {
    auto& host_parameters = host.host.layer(host.model, layer)->parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
      if (parameters[i] != name) continue;
      parameters.erase(parameters.begin() + static_cast<long>(i));
      host_parameters.erase(host_parameters.begin() + static_cast<long>(i));
      break;
    }
    desk.driver.SetClipboard(ClipboardContours(parameters));
  }
  std::string file(const std::string& name, const std::string& text) {
    vorax::testing::write_file(name, text);
    return (dir_.path() / name).string();
  }
  // The user chooses the data set, ticks the data sets to blank and picks the file.
  void answer(const std::string& data_set, const std::string& path, const std::string& ticks = "") {
    desk.driver.AnswerModal("TfrmImport", "set rgItems \"" + data_set + "\"; " + ticks + "click btnOK");
    desk.driver.AnswerDialog(CommonDialogKind::Open, path);
  }
  const std::vector<std::string>& imported() { return host.host.layer(host.model, layer)->imported; }
  // The value of a parameter in contour c of the one text imported.
  std::string value(int c, const std::string& name) {
    EXPECT_EQ(imported().size(), 1u);
    if (imported().empty()) return "(nothing imported)";
    TContourList contours;
    contours.ParseText(imported()[0]);
    for (size_t i = 0; i < parameters.size(); ++i)
      if (parameters[i] == name) return contours.Items(c).GetValue(static_cast<int>(i));
    ADD_FAILURE() << "no parameter " << name;
    return {};
  }
  std::vector<std::string> boxes() const { return box_texts(desk); }

  testdesk::TestDesk desk;
  RecordingHostFixture host;
  TLayerOptionValues options;
  std::unique_ptr<TVORAXLayerStructure> structure;
  std::unique_ptr<TPIE_Data> project;
  std::vector<std::string> parameters;
  ANE_HANDLE layer = 0;
};

}  // namespace vorax_gui

#endif
