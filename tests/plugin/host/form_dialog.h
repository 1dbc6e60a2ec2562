// A project whose dialog is a form, as the plug-in's is, answering the
// getters as the stand-in does: for commands that hang their own forms on
// the dialog. The host's model holds it as its project.
#ifndef VORAX_TESTS_PLUGIN_HOST_FORM_DIALOG_H
#define VORAX_TESTS_PLUGIN_HOST_FORM_DIALOG_H

#include <memory>

#include "plugin/host/PluginState.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/host/stand_in_dialog.h"

namespace vorax_gui {

class FormDialog : public TForm, public StandInDialog {
 public:
  FormDialog() : TForm(nullptr) { SetName("VORAXForm"); }
  std::string_view ClassName() const override { return "TVORAXForm"; }
};

// The recording host with one model whose project has a form dialog.
class ProjectOnHost : public RecordingHostFixture {
 public:
  ProjectOnHost() {
    auto owned = std::make_unique<FormDialog>();
    dialog = owned.get();
    project = std::make_unique<TPIE_Data>(std::move(owned));
    host.model(model)->project = project.get();
    Plugin() = PluginState{};
  }
  ~ProjectOnHost() { Plugin() = PluginState{}; }

  FormDialog* dialog = nullptr;
  std::unique_ptr<TPIE_Data> project;
};

}  // namespace vorax_gui

#endif
