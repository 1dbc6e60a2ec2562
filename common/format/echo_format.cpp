// echo_format: a layout with the 1P scale factor in front, for the echo of input records.
#include "common/format/format.h"

namespace vorax {

Format echo_format(std::string_view layout) {
  // Inside the outer parentheses when there are any, so that the layout keeps
  // its own groups; the scale factor then holds for the whole write.
  const auto first = layout.find_first_not_of(" \t");
  if (first != std::string_view::npos && layout[first] == '(') {
    std::string text(layout.substr(0, first + 1));
    text += "1P,";
    text += layout.substr(first + 1);
    return Format(text);
  }
  return Format("1P," + std::string(layout));
}

}  // namespace vorax
