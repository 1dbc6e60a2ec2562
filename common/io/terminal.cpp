// Terminal: the program's dialogue lines, each flushed at once, and the replies it reads.
#include "common/io/terminal.h"

#include <istream>
#include <ostream>

namespace vorax {

// Every line is flushed: the terminal shows progress as it happens and a prompt
// before its reply is read.
void Terminal::line(std::string_view text) {
  *out_ << text << '\n';
  out_->flush();
}

void Terminal::list(std::string_view text) {
  *out_ << ' ' << text << '\n';
  out_->flush();
}

void Terminal::prompt(std::string_view text) { list(text); }

std::optional<std::string> Terminal::read_line() {
  std::string s;
  if (!std::getline(*in_, s)) return std::nullopt;
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

}  // namespace vorax
