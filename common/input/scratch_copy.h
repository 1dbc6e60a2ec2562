// The comment-free copy of the input data file that every reader reads, and
// the cursor that walks it one line at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/array/types.h"

namespace vorax {

struct ScratchCopy {
  std::string file;                // name of the input data file, for messages
  std::vector<std::string> lines;  // at most 130 characters, no trailing blanks
  std::vector<int4> line_numbers;  // input-file line number of each line, from 1
};

// Walks the scratch copy forward; only the list-end test steps back.
class LineCursor {
 public:
  LineCursor() = default;
  explicit LineCursor(ScratchCopy copy);

  // The next line, or nothing at the end of the copy. The view stays valid
  // as long as the cursor lives.
  std::optional<std::string_view> next();
  // Steps back over the line last read by next().
  void back();

  bool at_end() const { return pos_ >= copy_.lines.size(); }
  // Lines consumed so far: the index of the next line to read.
  std::size_t position() const { return pos_; }
  // Input-file line number of the line last read; 0 before the first.
  int4 line_number() const { return pos_ == 0 ? 0 : copy_.line_numbers[pos_ - 1]; }
  const std::string& file() const { return copy_.file; }
  const ScratchCopy& copy() const { return copy_; }

 private:
  ScratchCopy copy_;
  std::size_t pos_ = 0;
};

}  // namespace vorax
