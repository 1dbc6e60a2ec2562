// Projects saved by earlier versions of the plug-in call element layers
// units, use a few other old names and lack some grid parameters. When such
// a project is restored, the host's layers and parameters are brought to the
// current names; the plug-in's own layer structure already uses them.
#ifndef VORAX_PLUGIN_HOST_OLDPROJECTMIGRATION_H
#define VORAX_PLUGIN_HOST_OLDPROJECTMIGRATION_H

#include <cstdint>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

// Renames, by name and on the host side only, what an old project holds for
// each of the ElementLayers element layers, gives renamed grid parameters
// their current expressions, adds the grid parameters of Structure's grid
// layer that the host lacks, and marks the host project as changed when an
// element layer's layers or grid parameters were renamed. A current project
// passes without any host change.
void MigrateOldProject(ANE_HANDLE Host, TLayerStructure& Structure, std::int32_t ElementLayers);

}  // namespace vorax_gui

#endif
