// Builds a line cursor over the scratch copy of an input text, as read1 would.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/input/input.h"

namespace vorax::test {

inline constexpr const char* kFile = "ex1.dat";

inline LineCursor scratch_of(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<InputWarning> warnings;
  return LineCursor(prepass(in, kFile, warnings));
}

}  // namespace vorax::test
