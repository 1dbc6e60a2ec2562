// What the tests of the post-processing command share: a recording host
// with one model that holds a project, whose dialog answers the cell tops and
// bottoms by node layer and has the element-layer count and the observation
// box; a test desk; files in a fresh folder.
#ifndef VORAX_TESTS_PLUGIN_HOST_POST_TEST_SUPPORT_H
#define VORAX_TESTS_PLUGIN_HOST_POST_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "plugin/anecb/ane_host.h"
#include "plugin/host/PluginState.h"
#include "plugin/platform/controls.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/testhost/recording_host.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/host/stand_in_dialog.h"

namespace vorax_gui {

// The project dialog as a form: its getters and the two controls the
// post-processing reads.
class PostDialog : public StandInDialog, public TComponent {
 public:
  PostDialog() : TComponent(nullptr) {
    edNumLayers = new TEdit(this);
    edNumLayers->SetName("edNumLayers");
    edNumLayers->SetText("1");
    cbObsElev = new TCheckBox(this);
    cbObsElev->SetName("cbObsElev");
  }
  // By node layer, from 1.
  std::vector<double> tops, bottoms;
  double GetCellTop(std::int32_t NodeLayer) override { return tops.at(NodeLayer - 1); }
  double GetCellBottom(std::int32_t NodeLayer) override { return bottoms.at(NodeLayer - 1); }

  TEdit* edNumLayers;
  TCheckBox* cbObsElev;
};

class PostTest : public ::testing::Test {
 protected:
  PostTest() {
    auto owned = std::make_unique<PostDialog>();
    dialog = owned.get();
    project = std::make_unique<TPIE_Data>(std::move(owned));
    model = host.add_model();
    host.model(model)->project = project.get();
    const ANE_HostTable table = host.table();
    ANE_InstallHost(&table);
    Plugin() = PluginState{};
    Plugin().PIEData = project.get();
    dialog->CurrentModelHandle = model;
    folder = std::filesystem::temp_directory_path() /
             ("vorax_post_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~PostTest() override {
    ANE_InstallHost(nullptr);
    Plugin() = PluginState{};
    std::filesystem::remove_all(folder);
  }

  // A file of these lines, each ending with a line feed, in the test's folder.
  std::string write_file(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = (folder / name).string();
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : lines) out << line << "\n";
    return path;
  }

  // A layer of the model, by name; the test fails without it.
  const testhost::HostLayer& layer(const std::string& name) {
    const testhost::HostLayer* l = host.layer_named(model, name);
    if (l == nullptr) {
      ADD_FAILURE() << "no layer " << name;
      static const testhost::HostLayer none;
      return none;
    }
    return *l;
  }
  std::vector<std::string> layer_names() {
    std::vector<std::string> names;
    for (const auto& l : host.model(model)->layers) names.push_back(l.name);
    return names;
  }

  testdesk::TestDesk desk;
  testhost::RecordingHost host;
  ANE_HANDLE model = 0;
  PostDialog* dialog;
  std::unique_ptr<TPIE_Data> project;
  std::filesystem::path folder;
};

}  // namespace vorax_gui

#endif
