// A text file of numbers as the data import reads it: header lines first,
// then tokens separated by blanks, tabs and line ends (any character below
// code 33), whatever lines they stand on.
#ifndef VORAX_PLUGIN_HOST_DATATEXTFILE_H
#define VORAX_PLUGIN_HOST_DATATEXTFILE_H

#include <cstddef>
#include <optional>
#include <string>

namespace vorax_gui {

class TDataTextFile {
 public:
  // Reads the whole file at once, so it is closed on every way out; EFOpenError
  // when it cannot be read.
  explicit TDataTextFile(const std::string& Path);

  bool Eof() const { return at_ >= text_.size(); }
  // Skips the rest of the current line and its line end (CR, LF or both).
  void SkipLine();
  // The next token; nullopt when only separators are left.
  std::optional<std::string> ReadToken();

 private:
  std::string text_;
  std::size_t at_ = 0;
};

}  // namespace vorax_gui

#endif
