#include "plugin/platform/services.h"

#include "plugin/platform/controls.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

std::string TClipboard::AsText() const {
  return platform_.driver().ClipboardText().value_or("");
}

bool TClipboard::HasText() const { return platform_.driver().ClipboardText().has_value(); }

void TClipboard::SetAsText(std::string_view text) { platform_.driver().SetClipboardText(text); }

void TClipboard::SetPicture(const TPicture& picture) {
  platform_.driver().SetClipboardText(picture.Content);
  platform_.driver().Note("clipboard picture " + picture.Format);
}

TClipboard Clipboard() { return TClipboard(Platform::Current()); }

void TPrinter::BeginDoc() {
  if (printing_) throw EInvalidOperation("Printing in progress");
  printing_ = true;
  pages_.assign(1, TCanvas());
}

void TPrinter::NewPage() {
  if (!printing_) throw EInvalidOperation("Printer is not currently printing");
  pages_.emplace_back();
}

void TPrinter::EndDoc() {
  if (!printing_) throw EInvalidOperation("Printer is not currently printing");
  printing_ = false;
  printed_ = std::move(pages_);
  pages_.clear();
  const size_t count = printed_.size();
  platform_.driver().Note("print " + Title + ": " + std::to_string(count) + (count == 1 ? " page" : " pages"));
}

void TPrinter::Abort() {
  printing_ = false;
  pages_.clear();
}

TCanvas& TPrinter::Canvas() {
  if (!printing_) throw EInvalidOperation("Printer is not currently printing");
  return pages_.back();
}

TPrinter& Printer() { return Platform::Current().printer(); }

bool ShellOpen(Platform& platform, std::string_view target, std::string_view directory) {
  return platform.driver().ShellOpen(target, directory);
}

bool ShellOpen(std::string_view target, std::string_view directory) {
  return ShellOpen(Platform::Current(), target, directory);
}

void Beep(Platform& platform) { platform.driver().Beep(); }
void Beep() { Beep(Platform::Current()); }

}  // namespace vorax_gui
