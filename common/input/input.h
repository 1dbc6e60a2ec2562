// Input layer shared by the simulator and the post-processor: the pre-pass
// that makes the comment-free scratch copy, free-format records, whole text
// lines and the test for the END line of a list.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "common/array/types.h"
#include "common/input/read_fault.h"
#include "common/input/read_record.h"
#include "common/input/scratch_copy.h"

namespace vorax {

// Columns of an input line that the scratch copy keeps.
inline constexpr std::size_t kInputLineLength = 130;
// Length of the text buffer that holds the line of the list-end test.
inline constexpr std::size_t kListTestLength = 80;
// The list-end test looks for "END" in this many leading columns.
inline constexpr std::size_t kListEndColumns = 20;

// A message for the calculation log and the terminal, raised by the pre-pass.
struct InputWarning {
  int4 line = 0;  // input-file line number
  std::string text;
};

// Copies `in` line by line, dropping comment lines (C or c in column 1), a
// carriage return before the line end, columns beyond 130 and trailing blanks.
// Appends a warning for each line whose cut drops anything but blanks.
ScratchCopy prepass(std::istream& in, std::string file_name, std::vector<InputWarning>& warnings);

// The next line as a text of exactly `length` characters: blank-padded or cut.
std::string read_line(LineCursor& cursor, std::size_t length, std::string_view label);

// Reads the next line; true, with the line consumed, when "END" in any case
// lies within its first 20 columns; otherwise steps back so that the line is
// read as the next record of the list. `label` names the list's records.
bool end_of_list(LineCursor& cursor, std::string_view label);

}  // namespace vorax
