/*
 * Reads the whole file into memory when constructed, then hands out tokens and skips lines from
 * one shared position that only moves forward.
 */
#include "plugin/host/DataTextFile.h"

#include <fstream>
#include <sstream>

#include "plugin/platform/exceptions.h"

namespace vorax_gui {
namespace {

// The cast keeps bytes above 127 from turning negative where char is signed and counting as
// separators.
bool Separator(char c) { return static_cast<unsigned char>(c) < 33; }

}  // namespace

TDataTextFile::TDataTextFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw EFOpenError("Cannot open file \"" + Path + "\"");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw EFOpenError("Cannot read file \"" + Path + "\"");
  text_ = s.str();
}

void TDataTextFile::SkipLine() {
  while (at_ < text_.size() && text_[at_] != '\r' && text_[at_] != '\n') ++at_;
  // Taking both in this order makes CR LF one line end.
  if (at_ < text_.size() && text_[at_] == '\r') ++at_;
  if (at_ < text_.size() && text_[at_] == '\n') ++at_;
}

std::optional<std::string> TDataTextFile::ReadToken() {
  while (at_ < text_.size() && Separator(text_[at_])) ++at_;
  if (at_ >= text_.size()) return std::nullopt;
  const std::size_t start = at_;
  while (at_ < text_.size() && !Separator(text_[at_])) ++at_;
  return text_.substr(start, at_ - start);
}

}  // namespace vorax_gui
