// Pieces of the listing captions shared by the output routines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "simulator/model/mcch.h"

namespace vorax {

// A dotted caption: the caption followed by the dots of mcch.dots, cut to `width`.
inline std::string dotted(const Mcch& mcch, std::string_view caption, std::size_t width) {
  std::string s(caption);
  s += mcch.dots.view();
  s.resize(width, '.');
  return s;
}

// "(" + the trimmed time-unit label + ")".
inline std::string time_unit_in_parentheses(const Mcch& mcch) {
  return "(" + std::string(mcch.unittm.trimmed()) + ")";
}

}  // namespace vorax
