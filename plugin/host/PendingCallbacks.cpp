// Callbacks whose commands are not built yet. The host may call them: each
// answers as a refused or empty command would. A command that is built moves
// its callback into its own unit and out of this file.
#include "plugin/host/EntryCallbacks.h"

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

void TimeSeriesCommand(ANE_HANDLE, void*, ANE_HANDLE) {}

}  // namespace vorax_gui
