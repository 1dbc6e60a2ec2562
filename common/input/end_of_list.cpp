// end_of_list: whether the next line ends a list (END in its first 20 columns), else steps back.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/input/input.h"

namespace vorax {

// Only a-z change: the test must not depend on the locale.
static char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool end_of_list(LineCursor& cursor, std::string_view label) {
  auto line = cursor.next();
  if (!line) throw ReadFault(ReadFault::Kind::EndInList, cursor.file(), 0, std::string(label), "an \"END\" line", "");
  // The line goes into an 80-column buffer, but only its first 20 columns count.
  std::array<char, kListEndColumns> head;
  head.fill(' ');
  const std::size_t n = std::min({line->size(), kListEndColumns, kListTestLength});
  std::transform(line->begin(), line->begin() + n, head.begin(), upper_ascii);
  if (std::string_view(head.data(), head.size()).find("END") != std::string_view::npos) return true;
  cursor.back();
  return false;
}

}  // namespace vorax
