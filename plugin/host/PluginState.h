// The per-project object the host keeps a pointer to, and the state the
// library's callbacks share: the project being served, the busy flag, and
// the texts handed to the host.
#ifndef VORAX_PLUGIN_HOST_PLUGINSTATE_H
#define VORAX_PLUGIN_HOST_PLUGINSTATE_H

#include <memory>
#include <string>

#include "plugin/host/ProjectDialog.h"
#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

class TPIE_Data {
 public:
  explicit TPIE_Data(std::unique_ptr<ProjectDialog> dialog);
  TPIE_Data(const TPIE_Data&) = delete;
  TPIE_Data& operator=(const TPIE_Data&) = delete;
  virtual ~TPIE_Data();

  // The project dialog, owned by the project.
  ProjectDialog& VORAXForm() { return *dialog_; }

 private:
  std::unique_ptr<ProjectDialog> dialog_;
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
