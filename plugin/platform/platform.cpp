#include "plugin/platform/platform.h"

#include "plugin/platform/exceptions.h"
#include "plugin/platform/paths.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

namespace {
// What stands in for the operating system is the one process-wide thing.
Platform* g_current = nullptr;
}  // namespace

Platform::Platform() : default_driver_(MakeDefaultDriver()), printer_(std::make_unique<TPrinter>(*this)) {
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

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  platform_.driver().Trace("cursor " + CursorName(cursor));
}

void TApplication::HandleException(const std::exception& e) {
  platform_.driver().MessageBox(TMsgDlgType::mtError, Title, ExceptionMessage(e), mbOK);
}

TCursorGuard::TCursorGuard(TCursor cursor) : TCursorGuard(Platform::Current(), cursor) {}

TCursorGuard::TCursorGuard(Platform& platform, TCursor cursor)
    : screen_(platform.screen()), saved_(screen_.Cursor()) {
  screen_.SetCursor(cursor);
}

TCursorGuard::~TCursorGuard() { screen_.SetCursor(saved_); }

ScopedPlatform::ScopedPlatform(Platform& platform) : previous_(g_current) { g_current = &platform; }

ScopedPlatform::~ScopedPlatform() { g_current = previous_; }

}  // namespace vorax_gui
