// The test host's structure command: the simulator's layer set built for
// options given on the command line, its template printed and taken into the
// model as the host takes a new project's template, then the host's layers.
// The plug-in library exports only its entry table, so the test host links
// the layer set's code for this.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "plugin/host/LayerSetOptions.h"
#include "plugin/testhost/testhost_cli.h"

namespace vorax_gui::testhost {

// "structure [SETTING...]", each SETTING one of
//   cbNAME                   the dialog's check box of that name ticked
//   rgMassFrac=I, rgUnits=I, rgCoord=I, comboAquiferInflZoneW=I   an item index
//   adeRefTemp=TEXT, adeRefMassFrac=TEXT                           an entry text
//   layers=N                 N element layers, 1 thick, the first from N down
//   elevations=Z1,Z2,...     the tops of the element layers, then the bottom of the last
//   periods=N                N period columns
// Without settings: the dialog's creation defaults. The grid layer's template
// lines are the dialog's.
std::span<const Command> structure_commands();

// The options of the settings; CommandError for a setting it does not know.
TLayerOptionValues structure_options(const std::vector<std::string>& settings);

}  // namespace vorax_gui::testhost
