// Parsed form of a layout text: a flat list of operations that the writer steps
// through, groups as matching begin/end entries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorax::detail {

enum class OpKind : std::uint8_t {
  Data,        // code I F E D G L A: w, d (m for I, -1 when absent), repeat
  Literal,     // n = offset into Layout::literals, len
  Right,       // nX and TRn: n columns to the right
  Left,        // TLn
  Column,      // Tn: n is the 1-based column
  Slash,       // repeat slashes
  Scale,       // kP: n = k
  GroupBegin,  // repeat, n = index of the matching GroupEnd
  GroupEnd,    // n = index of the matching GroupBegin
  End,
};

struct Op {
  OpKind kind = OpKind::End;
  char code = 0;
  std::int32_t w = 0;
  std::int32_t d = 0;
  std::int32_t repeat = 1;
  std::int32_t n = 0;
  std::int32_t len = 0;
};

// Widths and decimals of numeric fields, and scale factors, stay within these.
inline constexpr std::int32_t kMaxNumericWidth = 255;
inline constexpr std::int32_t kMaxScale = 99;

struct Layout {
  std::string text;
  std::vector<Op> ops;  // ends with OpKind::End
  std::string literals;
  std::int32_t reversion = 0;        // where the layout restarts when items remain
  bool has_data = false;             // any data descriptor at all
  bool reversion_has_data = false;   // a data descriptor from `reversion` on
};

// Throws std::invalid_argument naming the layout when it is malformed.
std::shared_ptr<const Layout> parse_layout(std::string_view text);

}  // namespace vorax::detail
