// The desktop's services: clipboard, printer, the shell's open operation
// and the speaker. All go through the UI driver; nothing is started here.
#ifndef VORAX_PLUGIN_PLATFORM_SERVICES_H
#define VORAX_PLUGIN_PLATFORM_SERVICES_H

#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/graphics.h"

namespace vorax_gui {

class Platform;

class TClipboard {
 public:
  explicit TClipboard(Platform& platform) : platform_(platform) {}
  // "" when the clipboard holds no text.
  std::string AsText() const;
  bool HasText() const;
  void SetAsText(std::string_view text);
  // A picture goes on the clipboard as its content (pictures made here are
  // texts, such as SVG); the driver is told its format.
  void SetPicture(const TPicture& picture);

 private:
  Platform& platform_;
};
// The clipboard of the current platform.
TClipboard Clipboard();

// A printer that records its pages: one canvas per page.
class TPrinter {
 public:
  explicit TPrinter(Platform& platform) : platform_(platform) {}
  // Page size in printer pixels (A4 at 300 dpi).
  int PageWidth = 2480;
  int PageHeight = 3508;
  std::string Title;

  // Starts a job with one empty page; EndDoc tells the driver
  // ("print <title>: <n> page(s)"), Abort drops the job.
  void BeginDoc();
  void NewPage();
  void EndDoc();
  void Abort();
  bool Printing() const { return printing_; }
  int PageNumber() const { return static_cast<int>(pages_.size()); }
  // The current page's canvas (EInvalidOperation outside a job).
  TCanvas& Canvas();
  // The pages of the last finished job.
  const std::vector<TCanvas>& PrintedPages() const { return printed_; }

 private:
  Platform& platform_;
  bool printing_ = false;
  std::vector<TCanvas> pages_;
  std::vector<TCanvas> printed_;
};
// The printer of the current platform.
TPrinter& Printer();

// Opens a document, page or address the way the desktop does, the target
// handed over whole (never to a command interpreter); true on success.
bool ShellOpen(std::string_view target, std::string_view directory = "");
bool ShellOpen(Platform& platform, std::string_view target, std::string_view directory = "");

// The speaker.
void Beep();
void Beep(Platform& platform);

}  // namespace vorax_gui

#endif
