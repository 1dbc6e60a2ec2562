// Ends the program: thrown by a routine that cannot go on (a quit reply, the end
// of the input at a prompt, a failed allocation) and caught only in main, which
// writes the lines to the terminal and returns the status.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vorax {

class ProgramStop : public std::runtime_error {
 public:
  explicit ProgramStop(int status, std::vector<std::string> lines = {})
      : std::runtime_error(lines.empty() ? "program stop, status " + std::to_string(status) : lines.front()),
        status_(status),
        lines_(std::move(lines)) {}
  int status() const { return status_; }
  // Written as given, one terminal line each; may be empty.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  int status_;
  std::vector<std::string> lines_;
};

}  // namespace vorax
