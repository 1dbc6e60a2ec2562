// Callbacks whose commands are not built yet. The host may call them: each
// answers as a refused or empty command would. A command that is built moves
// its callback into its own unit and out of this file.
#include "plugin/host/EntryCallbacks.h"

#include "plugin/host/PluginState.h"
#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

ANE_BOOL ProjectNew(ANE_HANDLE, void**, const char**) { return ANE_FALSE; }
ANE_BOOL ProjectEdit(ANE_HANDLE, void*) { return ANE_FALSE; }
void ProjectRelease(ANE_HANDLE, void*) {}

void ProjectSave(ANE_HANDLE, void*, const char** project_text) {
  if (project_text == nullptr) return;
  Plugin().ProjectTextBuffer.clear();
  *project_text = Plugin().ProjectTextBuffer.c_str();
}

void ProjectLoad(ANE_HANDLE, void**, const char*) {}

void RunExportTemplate(ANE_HANDLE, const char** export_text) {
  if (export_text != nullptr) *export_text = nullptr;
}

void ImportMonthlyCommand(ANE_HANDLE, void*, ANE_HANDLE) {}
void ImportTemporalCommand(ANE_HANDLE, void*, ANE_HANDLE) {}
void CreateObservationGridCommand(ANE_HANDLE, void*, ANE_HANDLE) {}
void TimeSeriesCommand(ANE_HANDLE, void*, ANE_HANDLE) {}

}  // namespace vorax_gui
