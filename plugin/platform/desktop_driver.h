// The driver every platform starts with: it forwards to the desktop that
// whoever hosts the plug-in installed in the callback library, and acts as
// nobody at the desk (Cancel, No, nothing shown) while none is installed.
#ifndef VORAX_PLUGIN_PLATFORM_DESKTOP_DRIVER_H
#define VORAX_PLUGIN_PLATFORM_DESKTOP_DRIVER_H

#include "plugin/platform/ui_driver.h"

namespace vorax_gui {

class DesktopDriver : public UiDriver {
 public:
  // The desktop's script for the form, run by RunFormScript; none: Cancel.
  void ShowModal(TCustomForm& form) override;
  // The desktop's answer when it is one of the buttons, else Cancel, No or OK.
  TModalResult MessageBox(TMsgDlgType type, std::string_view caption, std::string_view text,
                          TMsgDlgButtons buttons) override;
  std::optional<std::string> CommonDialog(const CommonDialogRequest& request) override;
  bool ShellOpen(std::string_view target, std::string_view directory) override;
  void Beep() override;
  std::optional<std::string> ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void Note(std::string_view line) override;
  std::optional<std::string> Setting(std::string_view name) override;
};

}  // namespace vorax_gui

#endif
