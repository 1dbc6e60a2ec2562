// LineCursor: walks the comment-free scratch copy one line at a time, with one step back.
#include <stdexcept>
#include <utility>

#include "common/input/scratch_copy.h"

namespace vorax {

LineCursor::LineCursor(ScratchCopy copy) : copy_(std::move(copy)) {
  if (copy_.line_numbers.size() != copy_.lines.size())
    throw std::logic_error("scratch copy without a line number for each line");
}

std::optional<std::string_view> LineCursor::next() {
  if (at_end()) return std::nullopt;
  return std::string_view(copy_.lines[pos_++]);
}

void LineCursor::back() {
  if (pos_ == 0) throw std::logic_error("line cursor stepped back before the first line");
  --pos_;
}

}  // namespace vorax
