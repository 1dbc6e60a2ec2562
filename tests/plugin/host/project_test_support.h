// What the project life cycle's tests share: the recording host with one
// model, a test desk, the plug-in's folder in a fresh directory, and dialog
// services of the tests' own: a state text of four controls and a test layer
// structure, so that what the callbacks do with them can be seen.
#ifndef VORAX_TESTS_PLUGIN_HOST_PROJECT_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_HOST_PROJECT_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/ProjectDialogBinding.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/string_list.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"
#include "tests/plugin/test_structure.h"

namespace vorax_gui {

// "edTitleLine1=...", "cbHeat=1", "rgCoord=0", "edNumLayers=1", one a line;
// a line "fail" makes reading raise.
inline std::string TestStateText(TVORAXForm& Dialog) {
  return "edTitleLine1=" + Dialog.Control<TEdit>("edTitleLine1").Text() + "\r\n" +
         "cbHeat=" + (Dialog.Control<TCheckBox>("cbHeat").Checked() ? "1" : "0") + "\r\n" +
         "rgCoord=" + IntToStr(Dialog.Control<TRadioGroup>("rgCoord").ItemIndex()) + "\r\n" +
         "edNumLayers=" + Dialog.Control<TEdit>("edNumLayers").Text() + "\r\n";
}

inline void ReadTestStateText(TVORAXForm& Dialog, std::string_view Text) {
  TStringList lines;
  lines.SetText(Text);
  for (const std::string& line : lines) {
    if (line == "fail") throw Exception("Unreadable project text");
    const size_t eq = line.find('=');
    const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    if (name == "cbHeat") Dialog.Control<TCheckBox>("cbHeat").SetChecked(value == "1");
    else if (name == "rgCoord") Dialog.Control<TRadioGroup>("rgCoord").SetItemIndex(StrToInt(value));
    else Dialog.Control<TEdit>(name).SetText(value);
  }
}

// The structure a project of the tests makes: the test structure with one
// element layer and two periods.
inline test_layers::TTestStructure& TestStructureOf(TVORAXForm& Dialog) {
  return dynamic_cast<test_layers::TTestStructure&>(Plugin().DialogServices.LayerStructure(Dialog));
}

// The test structures of the dialogs made, kept until the test ends.
using TestStructures = std::map<const TVORAXForm*, std::unique_ptr<TLayerStructure>>;

class ProjectTest : public vorax::testing::TempDirTest {
 protected:
  ProjectTest() {
    Plugin() = PluginState{};
    Plugin().PluginFolder = dir_.path().string();
    ProjectDialogServices& s = Plugin().DialogServices;
    s.WriteValues = TestStateText;
    s.ReadValues = ReadTestStateText;
    s.LoadValues = ReadTestStateText;
    s.FillTemplate = [](TVORAXForm& Dialog, TStringList& Lines) {
      for (int i = 0; i < Lines.Count(); ++i) {
        std::string line = Lines[i];
        const size_t at = line.find("@edTitleLine1@");
        if (at != std::string::npos)
          line.replace(at, 14, Dialog.Control<TEdit>("edTitleLine1").Text());
        Lines.Put(i, line);
      }
      return Lines.Text();
    };
    s.CreateLayerStructure = [this](TVORAXForm& Dialog) -> TLayerStructure& {
      return keep(Dialog, std::make_unique<test_layers::TTestStructure>(1, 2));
    };
    s.LayerStructure = [this](TVORAXForm& Dialog) -> TLayerStructure& {
      return *structures_.at(&Dialog);
    };
  }
  ~ProjectTest() override { Plugin() = PluginState{}; }

  std::string folder() const { return dir_.path().string(); }
  // A dialog's structure from now on.
  TLayerStructure& keep(TVORAXForm& Dialog, std::unique_ptr<TLayerStructure> Structure) {
    auto& kept = structures_[&Dialog];
    kept = std::move(Structure);
    return *kept;
  }
  // The host holds the project for its model, as after New.
  void hold(void* project) { host_.host.model(host_.model)->project = project; }
  std::vector<std::string> boxes() const {
    std::vector<std::string> texts;
    for (const auto& m : desk_.driver.Messages()) texts.push_back(m.text);
    return texts;
  }

  testdesk::TestDesk desk_;
  RecordingHostFixture host_;
  TestStructures structures_;
};

}  // namespace vorax_gui

#endif
