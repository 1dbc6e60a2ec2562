#include "plugin/platform/platform.h"

#include "plugin/platform/paths.h"

namespace vorax_gui {

namespace {
// What stands in for the operating system is the one process-wide thing.
Platform* g_current = nullptr;
}  // namespace

Platform::Platform() : default_driver_(MakeDefaultDriver()) {
  settings_.SetSource([this](std::string_view name) { return driver().Setting(name); });
}

Platform::~Platform() = default;

Platform& Platform::Current() {
  if (g_current) return *g_current;
  static Platform process_platform;
  return process_platform;
}

std::string Platform::ExecutableFolder() {
  if (executable_folder_) return IncludeTrailingPathDelimiter(*executable_folder_);
  if (std::optional<std::string> folder = driver().Setting("executable-folder")) {
    if (!folder->empty()) return IncludeTrailingPathDelimiter(*folder);
  }
  return IncludeTrailingPathDelimiter(ProcessExecutableFolder());
}

ScopedPlatform::ScopedPlatform(Platform& platform) : previous_(g_current) { g_current = &platform; }

ScopedPlatform::~ScopedPlatform() { g_current = previous_; }

}  // namespace vorax_gui
