// copy_first_record: the first line of a formatted write into a fixed text, blank padded.
#include <algorithm>

#include "common/format/format.h"

namespace vorax::detail {

void copy_first_record(std::span<char> dest, std::string_view lines) {
  const std::string_view first = lines.substr(0, lines.find('\n'));
  const std::size_t n = std::min(first.size(), dest.size());
  std::copy_n(first.begin(), n, dest.begin());
  std::fill(dest.begin() + static_cast<std::ptrdiff_t>(n), dest.end(), ' ');
}

}  // namespace vorax::detail
