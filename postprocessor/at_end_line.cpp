// at_end_line: whether the next zone-input line holds the end mark, else steps back.
#include <string>
#include <string_view>

#include "common/input/input.h"
#include "postprocessor/talven.h"

namespace talven {

bool at_end_line(vorax::LineCursor& in, std::string_view label) {
  auto line = in.next();
  if (!line) {
    throw vorax::ReadFault(vorax::ReadFault::Kind::EndInList, in.file(), 0, std::string(label), "an \"END\" line",
                           "");
  }
  if (holds_end(*line)) return true;
  in.back();
  return false;
}

}  // namespace talven
