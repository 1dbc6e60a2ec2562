// The template language's file renaming: a file of the host's current
// directory takes another name, replacing a file of that name.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/paths.h"

namespace vorax_gui {

namespace {

// The host pads its directory buffer; whatever lies at or below the blank
// at either end is not part of the directory.
std::string TrimControls(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return std::string(text.substr(first, last - first));
}

const char* TextArgument(const void* const* args, int i) {
  if (args == nullptr || args[i] == nullptr) throw Exception("A file name is missing.");
  return static_cast<const char*>(args[i]);
}

void ShowError(const std::string& text) noexcept {
  try {
    MessageDlg(text, TMsgDlgType::mtError, mbOK);
  } catch (...) {
    // The host must get its answer even when no box can be shown.
  }
}

}  // namespace

void VORAX_RenameFiles(void*, void*, void*, const void* const* args, ANE_HANDLE host,
                       void* result) {
  bool renamed = false;
  try {
    const std::string directory = TrimControls(ane::directory_get_current(host).value_or(""));
    const std::string old_path = directory + TextArgument(args, 0);
    const std::string new_path = directory + TextArgument(args, 1);
    // One rename replaces an existing target: a failure never leaves the
    // user without either file.
    if (FileExists(old_path))
      renamed = std::rename(old_path.c_str(), new_path.c_str()) == 0;
    if (!renamed) ShowError("Unable to rename " + old_path + " to " + new_path + ".");
  } catch (...) {
    renamed = false;
    ShowError("Unknown Error while renaming file in VORAX GUI PIE.");
  }
  if (result != nullptr) {
    const std::int32_t word = renamed ? ANE_TRUE : ANE_FALSE;
    std::memcpy(result, &word, sizeof word);
  }
}

}  // namespace vorax_gui
