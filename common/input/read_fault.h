// The one exception of the input layer: a read fault in the input data file.
// It stops the run; main prints what() and exits non-zero.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/array/types.h"

namespace vorax {

// `text` as a message shows it on one line: tabs, carriage returns, line ends
// and every other byte that is not printable ASCII are written as escapes
// ("\r", "\x00"), so that a stray byte of a file cannot move the cursor
// of the terminal or break the line.
std::string shown_text(std::string_view text);

class ReadFault : public std::runtime_error {
 public:
  enum class Kind {
    BadValue,         // a value that cannot be read as its variable's type
    EndInsideRecord,  // the scratch copy ends while a record still wants values
    EndBeforeRecord,  // the scratch copy ends where a record or a text line starts
    EndInList,        // the scratch copy ends where a list wants a record or its END line
    Unreadable,       // the input data file itself could not be read
  };

  // `line` is the input-file line number (0 when at the end of the file);
  // `expected` names what was wanted ("an integer"), `found` the text met.
  ReadFault(Kind kind, std::string file, int4 line, std::string label, std::string expected,
            std::string found);

  Kind kind() const { return kind_; }
  const std::string& file() const { return file_; }
  int4 line() const { return line_; }
  const std::string& label() const { return label_; }
  const std::string& expected() const { return expected_; }
  const std::string& found() const { return found_; }

 private:
  Kind kind_;
  std::string file_;
  int4 line_;
  std::string label_;
  std::string expected_;
  std::string found_;
};

}  // namespace vorax
