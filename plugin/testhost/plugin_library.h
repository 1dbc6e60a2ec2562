// Loading a plug-in the way the host does: open the shared library, ask its
// one export for the entry table, read the entries.
#pragma once

#include <string>
#include <vector>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui::testhost {

class PluginLibrary {
 public:
  // Throws std::runtime_error when the library or its export cannot be found.
  explicit PluginLibrary(const std::string& path);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;
  ANE_GetFunctions entry_point() const { return entry_point_; }

 private:
  void* handle_ = nullptr;
  ANE_GetFunctions entry_point_ = nullptr;
};

// The entries the export hands over, in table order; throws std::runtime_error
// for a count or table that cannot be read.
std::vector<const ANE_Entry*> read_entries(ANE_GetFunctions entry_point);

// "3 function "F" real (Period:integer) v2 flags 9 group "G"" and its kin.
std::string describe_entry(int number, const ANE_Entry* entry);

}  // namespace vorax_gui::testhost
