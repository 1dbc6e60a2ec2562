// The plug-in library: its file name and its one export.
#ifndef VORAX_PLUGIN_HOST_VORAX_GUI_H
#define VORAX_PLUGIN_HOST_VORAX_GUI_H

#include <cstdint>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

// The file the plug-in is loaded from; its folder holds the defaults files,
// the export templates and the programs.
inline constexpr char kLibraryFileName[] = "VORAX_GUI.so";

// Entries of the table handed to the host, and the slots of its array.
inline constexpr std::int32_t kEntryCount = 52;
inline constexpr std::int32_t kEntrySlots = 53;

}  // namespace vorax_gui

extern "C" {
// Sets *count to the number of entries and stores the address of the array of
// entry pointers; the table is static and the same at every call.
__attribute__((visibility("default"))) void GetANEFunctions(std::int32_t* count,
                                                            ANE_Entry*** entries);
}

#endif
