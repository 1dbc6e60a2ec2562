// read_line: the next input line as a fixed-length text, cut or blank padded.
#include <algorithm>
#include <string>

#include "common/input/input.h"

namespace vorax {

std::string read_line(LineCursor& cursor, std::size_t length, std::string_view label) {
  auto line = cursor.next();
  if (!line) throw ReadFault(ReadFault::Kind::EndBeforeRecord, cursor.file(), 0, std::string(label), "", "");
  std::string text(length, ' ');
  std::copy_n(line->begin(), std::min(length, line->size()), text.begin());
  return text;
}

}  // namespace vorax
