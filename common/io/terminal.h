// The terminal of a program, injected so that tests drive its dialogue.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace vorax {

class Terminal {
 public:
  Terminal(std::istream& in, std::ostream& out) : in_(&in), out_(&out) {}

  // The text as given, as one line.
  void line(std::string_view text);
  // A list-directed line: one leading blank, then the text.
  void list(std::string_view text);
  // A question; the reply is read from the next line.
  void prompt(std::string_view text);
  // One line of input without its line end (and without a carriage return
  // before it); nullopt at the end of the input.
  std::optional<std::string> read_line();

  // For lines written through the formatting engine.
  std::ostream& out() { return *out_; }

 private:
  std::istream* in_;
  std::ostream* out_;
};

}  // namespace vorax
