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
