// The callbacks of the entry table that belong to the project life cycle, the
// export command and the menu commands. Each is called by the host through
// the C convention and lets nothing escape.
#ifndef VORAX_PLUGIN_HOST_ENTRYCALLBACKS_H
#define VORAX_PLUGIN_HOST_ENTRYCALLBACKS_H

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

// The project type.
ANE_BOOL ProjectNew(ANE_HANDLE host, void** project, const char** layer_template);
ANE_BOOL ProjectEdit(ANE_HANDLE host, void* project);
void ProjectRelease(ANE_HANDLE host, void* project);
void ProjectSave(ANE_HANDLE host, void* project, const char** project_text);
void ProjectLoad(ANE_HANDLE host, void** project, const char* project_text);

// The export command; a null text exports nothing.
void RunExportTemplate(ANE_HANDLE host, const char** export_text);

// Renames a file in the host's current directory.
void VORAX_RenameFiles(void* reserved1, void* reserved2, void* reserved3,
                       const void* const* args, ANE_HANDLE host, void* result);

// Menu commands.
void PostProcessCommand(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);
void ImportMonthlyCommand(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);
void ImportTemporalCommand(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);
void ShowHelpCommand(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);
void CalculateCoordinateCommand(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);
void CreateObservationGridCommand(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);
void TimeSeriesCommand(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);

}  // namespace vorax_gui

#endif
