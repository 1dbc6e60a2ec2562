// holds_end: whether END or end stands in the first 20 characters of a zone-input line.
#include <algorithm>
#include <string_view>

#include "postprocessor/talven.h"

namespace talven {

namespace {
// Columns of a line searched for the end mark.
constexpr std::size_t kEndColumns = 20;
}  // namespace

// Only the two spellings count, not a mix of cases: a zone may be named "Endicott".
bool holds_end(std::string_view line) {
  const std::string_view head = line.substr(0, std::min(line.size(), kEndColumns));
  return head.find("END") != std::string_view::npos || head.find("end") != std::string_view::npos;
}

}  // namespace talven
