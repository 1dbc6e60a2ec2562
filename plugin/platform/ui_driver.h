// The seam between the headless forms and whoever answers them: the desktop
// of the host (the default driver) or a test's scripted driver.
#ifndef VORAX_PLUGIN_PLATFORM_UI_DRIVER_H
#define VORAX_PLUGIN_PLATFORM_UI_DRIVER_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vorax_gui {

class TCustomForm;

// How a modal form or a message box was closed.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message box, any sum.
using TMsgDlgButtons = int;
inline constexpr TMsgDlgButtons mbOK = 1;
inline constexpr TMsgDlgButtons mbCancel = 2;
inline constexpr TMsgDlgButtons mbYes = 4;
inline constexpr TMsgDlgButtons mbNo = 8;
inline constexpr TMsgDlgButtons mbAbort = 16;
inline constexpr TMsgDlgButtons mbRetry = 32;
inline constexpr TMsgDlgButtons mbIgnore = 64;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// "error", "warning", "information", "confirmation", "message".
std::string_view MessageKindName(TMsgDlgType type);
// "OK", "Cancel", "Yes", ... ("None" for mrNone); the inverse gives mrNone
// for an unknown name (case ignored).
std::string_view ModalResultName(TModalResult result);
TModalResult ModalResultFromName(std::string_view name);

enum class CommonDialogKind { Open, Save, Print, PrinterSetup, Font, Color };
// "open", "save", "print", "printer-setup", "font", "color".
std::string_view CommonDialogKindName(CommonDialogKind kind);

// What a common dialog shows when it opens.
struct CommonDialogRequest {
  CommonDialogKind kind = CommonDialogKind::Open;
  std::string title;
  // The value the dialog starts from: a file dialog's file name (else its
  // initial folder), a font's description, a colour's number.
  std::string initial;
  // File dialogs.
  std::string filter;
  int filter_index = 1;
  std::string default_ext;
  std::string initial_dir;
  std::string file_name;
};

class UiDriver {
 public:
  virtual ~UiDriver() = default;
  // Answers a modal showing of form: acts on its controls (usually through
  // a form script, RunFormScript) and returns when it is done. The form
  // takes mrCancel when no action closed it.
  virtual void ShowModal(TCustomForm& form) = 0;
  // The answer (an mr* value) of a message box with these buttons.
  virtual TModalResult MessageBox(TMsgDlgType type, std::string_view caption,
                                  std::string_view text, TMsgDlgButtons buttons) = 0;
  // The chosen value (path, colour number, ...) or nullopt for Cancel.
  virtual std::optional<std::string> CommonDialog(const CommonDialogRequest& request) = 0;
  // Opens a document, page or address; true on success. Never runs a command line.
  virtual bool ShellOpen(std::string_view target, std::string_view directory) = 0;
  virtual void Beep() = 0;
  virtual std::optional<std::string> ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  // Anything else worth showing (a print job, a picture written).
  virtual void Note(std::string_view line) = 0;
  // A user setting ("decimal-separator", "short-date-format",
  // "executable-folder") or nullopt for the platform's default.
  virtual std::optional<std::string> Setting(std::string_view name) = 0;
  // What a user would notice without a window (focus, caret, cursor,
  // repaints): tests watch it, desktops may ignore it.
  virtual void Trace(std::string_view line) { (void)line; }
};

// Nobody at the desk: forms and questions answer Cancel or No, dialogs are
// cancelled, nothing is shown, opened or kept.
class NullDriver : public UiDriver {
 public:
  void ShowModal(TCustomForm&) override {}
  TModalResult MessageBox(TMsgDlgType, std::string_view, std::string_view,
                          TMsgDlgButtons buttons) override;
  std::optional<std::string> CommonDialog(const CommonDialogRequest&) override;
  bool ShellOpen(std::string_view, std::string_view) override { return false; }
  void Beep() override {}
  std::optional<std::string> ClipboardText() override { return std::nullopt; }
  void SetClipboardText(std::string_view) override {}
  void Note(std::string_view) override {}
  std::optional<std::string> Setting(std::string_view) override { return std::nullopt; }
};

// The driver a platform starts with: it forwards to the host's desktop and
// behaves as the NullDriver while none is installed.
std::unique_ptr<UiDriver> MakeDefaultDriver();

// The answer of a box nobody answers: Cancel when offered, else No, else OK.
TModalResult UnansweredResult(TMsgDlgButtons buttons);

}  // namespace vorax_gui

#endif
