// list_line: a terminal line of list-directed output, the text after one leading blank.
#include "common/format/format.h"

namespace vorax {

std::string list_line(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line += ' ';
  line += text;
  return line;
}

}  // namespace vorax
