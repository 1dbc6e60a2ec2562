// uppercase: a copy of a text with a-z raised to A-Z, whatever the locale.
#include "common/grid/grid.h"

namespace vorax {

std::string uppercase(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - ('a' - 'A'));
  return out;
}

}  // namespace vorax
