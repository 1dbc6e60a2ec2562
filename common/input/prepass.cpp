// prepass: the input file's comment-free scratch copy; text past column 130 cut, with a warning.
#include <string>
#include <utility>

#include "common/input/input.h"

namespace vorax {

static std::string long_line_warning(int4 line) {
  return "Input line " + std::to_string(line) + " is longer than 130 characters; columns beyond 130 are ignored";
}

ScratchCopy prepass(std::istream& in, std::string file_name, std::vector<InputWarning>& warnings) {
  ScratchCopy copy;
  copy.file = std::move(file_name);
  std::string buf;
  int4 number = 0;
  while (std::getline(in, buf)) {
    ++number;
    std::size_t n = buf.size();
    if (n > 0 && buf[n - 1] == '\r') --n;  // line written on Windows
    if (n > 0 && (buf[0] == 'C' || buf[0] == 'c')) continue;
    if (n > kInputLineLength) {
      // Stored files rely on the cut, but losing data must not go unnoticed.
      for (std::size_t k = kInputLineLength; k < n; ++k) {
        if (buf[k] != ' ' && buf[k] != '\t') {
          warnings.push_back({number, long_line_warning(number)});
          break;
        }
      }
      n = kInputLineLength;
    }
    while (n > 0 && buf[n - 1] == ' ') --n;
    copy.lines.emplace_back(buf, 0, n);
    copy.line_numbers.push_back(number);
  }
  if (in.bad()) throw ReadFault(ReadFault::Kind::Unreadable, copy.file, number + 1, "", "", "");
  return copy;
}

}  // namespace vorax
