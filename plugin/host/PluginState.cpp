#include "plugin/host/PluginState.h"

#include <utility>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {

TPIE_Data::TPIE_Data(std::unique_ptr<ProjectDialog> dialog) : dialog_(std::move(dialog)) {}

TPIE_Data::~TPIE_Data() = default;

PluginState& Plugin() {
  static PluginState state;
  return state;
}

TPIE_Data& BindProjectOfModel(ANE_HANDLE Host) {
  const auto project = ane::get_pie_project_handle(Host);
  if (!project || *project == nullptr) throw Exception("No VORAX project in this model.");
  PluginState& state = Plugin();
  state.PIEData = static_cast<TPIE_Data*>(*project);
  state.PIEData->VORAXForm().CurrentModelHandle = Host;
  return *state.PIEData;
}

}  // namespace vorax_gui
