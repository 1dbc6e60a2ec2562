// The plug-in's stand-in for the operating system: one object holding the
// UI driver, the user's settings and the clock. Forms reach it through
// their owner; code without a form asks Platform::Current().
#ifndef VORAX_PLUGIN_PLATFORM_PLATFORM_H
#define VORAX_PLUGIN_PLATFORM_PLATFORM_H

#include <memory>
#include <optional>
#include <string>

#include "plugin/platform/graphics.h"
#include "plugin/platform/settings.h"
#include "plugin/platform/ui_driver.h"

namespace vorax_gui {

class Platform;
class TPrinter;

// The screen the forms would be shown on.
class TScreen {
 public:
  explicit TScreen(Platform& platform) : platform_(platform) {}
  int Width = 1280;
  int Height = 1024;
  int PixelsPerInch = 96;
  // Width of a vertical scroll bar (and of a drop-down button).
  int ScrollBarWidth = 17;
  TCursor Cursor() const { return cursor_; }
  // The driver sees every change ("cursor crHourGlass").
  void SetCursor(TCursor cursor);

 private:
  Platform& platform_;
  TCursor cursor_ = crDefault;
};

// The application the forms belong to.
class TApplication {
 public:
  explicit TApplication(Platform& platform) : platform_(platform) {}
  std::string Title = "VORAX_GUI";
  // An exception a handler let escape: shown in an error box.
  void HandleException(const std::exception& e);
  // Lets pending events run; headless there are none.
  void ProcessMessages() {}

 private:
  Platform& platform_;
};

class Platform {
 public:
  // Uses the default driver (the host's desktop when one is installed) and
  // the system clock.
  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  // The platform in force: the innermost ScopedPlatform's, else the
  // process's own, created at first use.
  static Platform& Current();

  UiDriver& driver() { return driver_ ? *driver_ : *default_driver_; }
  // A driver the caller keeps alive; null goes back to the default.
  void SetDriver(UiDriver* driver) { driver_ = driver; }

  Settings& settings() { return settings_; }
  TScreen& screen() { return screen_; }
  TApplication& application() { return application_; }
  TPrinter& printer() { return *printer_; }

  const Clock& clock() const { return clock_ ? *clock_ : system_clock_; }
  // A clock the caller keeps alive; null goes back to the system clock.
  void SetClock(const Clock* clock) { clock_ = clock; }

  // The folder of the running program, with a trailing "/": the override,
  // else the driver's "executable-folder", else the folder of /proc/self/exe.
  std::string ExecutableFolder();
  void SetExecutableFolder(std::optional<std::string> folder) { executable_folder_ = std::move(folder); }

 private:
  std::unique_ptr<UiDriver> default_driver_;
  UiDriver* driver_ = nullptr;
  Settings settings_;
  TScreen screen_{*this};
  TApplication application_{*this};
  std::unique_ptr<TPrinter> printer_;
  SystemClock system_clock_;
  const Clock* clock_ = nullptr;
  std::optional<std::string> executable_folder_;
};

// Shows the wait cursor for a scope and puts the cursor before it back on
// every way out.
class TCursorGuard {
 public:
  explicit TCursorGuard(TCursor cursor = crHourGlass);
  TCursorGuard(Platform& platform, TCursor cursor = crHourGlass);
  TCursorGuard(const TCursorGuard&) = delete;
  TCursorGuard& operator=(const TCursorGuard&) = delete;
  ~TCursorGuard();

 private:
  TScreen& screen_;
  TCursor saved_;
};

// Makes a platform the current one for a scope (tests, a host's call).
class ScopedPlatform {
 public:
  explicit ScopedPlatform(Platform& platform);
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;
  ~ScopedPlatform();

 private:
  Platform* previous_;
};

}  // namespace vorax_gui

#endif
