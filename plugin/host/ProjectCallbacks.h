// The project life cycle: a new project, its dialog, storing and restoring
// it, and the export command, behind the callbacks of EntryCallbacks.h.
#ifndef VORAX_PLUGIN_HOST_PROJECTCALLBACKS_H
#define VORAX_PLUGIN_HOST_PROJECTCALLBACKS_H

#include <optional>
#include <string>

#include "plugin/host/PluginState.h"

namespace vorax_gui {

// The folder of the plug-in's defaults files, templates and programs;
// nullopt when the library cannot be found.
std::optional<std::string> PluginFolder();

// Shows the project's dialog. OK hands every change to the host; anything
// else discards the layer changes and puts the dialog's state back as it
// was. With KeepSnapshotForHost the state taken before goes into
// ProjectTextBuffer, as the Edit callback hands it out. Returns whether OK.
bool EditProjectInDialog(TPIE_Data& Project, bool KeepSnapshotForHost);

}  // namespace vorax_gui

#endif
