// The per-project object the host keeps a pointer to, and the state the
// library's callbacks share: the project being served, the busy flag, and
// the texts handed to the host.
#ifndef VORAX_PLUGIN_HOST_PLUGINSTATE_H
#define VORAX_PLUGIN_HOST_PLUGINSTATE_H

#include <memory>
#include <optional>
#include <string>

#include "plugin/host/ProjectDialog.h"
#include "plugin/host/ProjectDialogServices.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/controls.h"

namespace vorax_gui {

class TVORAXForm;
class TProgressForm;
class TRunForm;

class TPIE_Data {
 public:
  // A project with its three forms, freed with it: the project dialog, the
  // progress form of the template filling and the run form of the export.
  TPIE_Data();
  // A project whose dialog is given, without forms of its own.
  explicit TPIE_Data(std::unique_ptr<ProjectDialog> dialog);
  TPIE_Data(const TPIE_Data&) = delete;
  TPIE_Data& operator=(const TPIE_Data&) = delete;
  virtual ~TPIE_Data();

  // The project dialog, owned by the project.
  ProjectDialog& VORAXForm() { return *dialog_; }
  // The dialog as the form the user edits; null for a dialog that is none.
  TVORAXForm* Dialog() const { return form_; }
  TProgressForm* ProgressForm() const { return progress_form_.get(); }
  TRunForm* RunForm() const { return run_form_.get(); }

  // The model the current callback serves, for the dialog and its forms.
  void SetModelHandle(ANE_HANDLE Host);

 private:
  struct DialogDeleter {
    void operator()(ProjectDialog* dialog) const;
  };
  // The forms that refer to the dialog go first.
  std::unique_ptr<ProjectDialog, DialogDeleter> dialog_;
  TVORAXForm* form_ = nullptr;
  Owned<TProgressForm> progress_form_;
  Owned<TRunForm> run_form_;
};

struct PluginState {
  // The project the current callback serves; every callback binds it first.
  TPIE_Data* PIEData = nullptr;
  // Set while a command that opens modal forms or changes host layers runs.
  bool PIEBusy = false;
  // Texts handed to the host, which may read them until the next callback
  // that assigns them.
  std::string ProjectTextBuffer;
  std::string ExportTextBuffer;
  // What the project dialog's units give the project life cycle.
  ProjectDialogServices DialogServices = VORAXDialogServices();
  // The folder of the plug-in's defaults files, templates and programs when
  // one is named (tests); else the folder of the loaded library.
  std::optional<std::string> PluginFolder;
  // The last answers to "Layer Already Exists" for data and for chart
  // layers: 0 overwrite, 1 a new layer.
  int DataLayerAnswer = 1;
  int ChartAnswer = 1;
};

// The library's one instance: the host's callbacks carry no context.
PluginState& Plugin();

// Binds PIEData to the project the host holds for the model Host and records
// Host in its dialog. Exception "No VORAX project in this model." when the
// host holds none.
TPIE_Data& BindProjectOfModel(ANE_HANDLE Host);

}  // namespace vorax_gui

#endif
