// Message boxes and the common dialogs; the UI driver answers them.
#ifndef VORAX_PLUGIN_PLATFORM_DIALOGS_H
#define VORAX_PLUGIN_PLATFORM_DIALOGS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/controls.h"
#include "plugin/platform/graphics.h"
#include "plugin/platform/ui_driver.h"

namespace vorax_gui {

class Platform;

// A message box of the current platform, captioned by its kind ("Error",
// "Warning", "Information", "Confirm", the application's title); returns
// the answer.
TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int help_context = 0);
TModalResult MessageDlg(Platform& platform, std::string_view text, TMsgDlgType type,
                        TMsgDlgButtons buttons, int help_context = 0);
// A plain box with OK, captioned by the application's title.
void ShowMessage(std::string_view text);
void ShowMessage(Platform& platform, std::string_view text);

// Font descriptions as dialogs exchange them: "Arial,11,bold italic,clBlack".
std::string FontToText(const TFont& font);
std::optional<TFont> FontFromText(std::string_view text);

class TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}
  std::string_view ClassName() const override { return "TCommonDialog"; }
  std::string Title;
  int HelpContext = 0;
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;
  // Shows the dialog; true when the user confirmed.
  virtual bool Execute();

 protected:
  virtual CommonDialogRequest Request() const = 0;
  // Takes the confirmed answer.
  virtual void Accept(const std::string& answer) = 0;
};

using TOpenOptions = int;
inline constexpr TOpenOptions ofReadOnly = 1;
inline constexpr TOpenOptions ofOverwritePrompt = 2;
inline constexpr TOpenOptions ofHideReadOnly = 4;
inline constexpr TOpenOptions ofNoChangeDir = 8;
inline constexpr TOpenOptions ofAllowMultiSelect = 16;
inline constexpr TOpenOptions ofPathMustExist = 32;
inline constexpr TOpenOptions ofFileMustExist = 64;
inline constexpr TOpenOptions ofOldStyleDialog = 128;
inline constexpr TOpenOptions ofEnableSizing = 256;

class TOpenDialog : public TCommonDialog {
 public:
  explicit TOpenDialog(TComponent* owner) : TCommonDialog(owner) {}
  std::string_view ClassName() const override { return "TOpenDialog"; }
  std::string FileName;
  // "Text files (*.txt)|*.txt|All files (*.*)|*.*"
  std::string Filter;
  int FilterIndex = 1;
  // Added (with ".") to a chosen name that has no extension.
  std::string DefaultExt;
  std::string InitialDir;
  TOpenOptions Options = ofHideReadOnly | ofEnableSizing;

 protected:
  virtual CommonDialogKind Kind() const { return CommonDialogKind::Open; }
  CommonDialogRequest Request() const override;
  void Accept(const std::string& answer) override;
};

class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}
  std::string_view ClassName() const override { return "TSaveDialog"; }

 protected:
  CommonDialogKind Kind() const override { return CommonDialogKind::Save; }
};

class TPrintDialog : public TCommonDialog {
 public:
  explicit TPrintDialog(TComponent* owner) : TCommonDialog(owner) {}
  std::string_view ClassName() const override { return "TPrintDialog"; }
  int Copies = 1;

 protected:
  CommonDialogRequest Request() const override;
  void Accept(const std::string& answer) override;
};

class TPrinterSetupDialog : public TCommonDialog {
 public:
  explicit TPrinterSetupDialog(TComponent* owner) : TCommonDialog(owner) {}
  std::string_view ClassName() const override { return "TPrinterSetupDialog"; }

 protected:
  CommonDialogRequest Request() const override;
  void Accept(const std::string&) override {}
};

class TFontDialog : public TCommonDialog {
 public:
  explicit TFontDialog(TComponent* owner) : TCommonDialog(owner) {}
  std::string_view ClassName() const override { return "TFontDialog"; }
  TFont Font;

 protected:
  CommonDialogRequest Request() const override;
  // An answer that is no font description leaves the font as it was.
  void Accept(const std::string& answer) override;
};

class TColorDialog : public TCommonDialog {
 public:
  explicit TColorDialog(TComponent* owner) : TCommonDialog(owner) {}
  std::string_view ClassName() const override { return "TColorDialog"; }
  TColor Color = clBlack;

 protected:
  CommonDialogRequest Request() const override;
  // The answer is the colour's number (decimal or "$" hexadecimal).
  void Accept(const std::string& answer) override;
};

}  // namespace vorax_gui

#endif
