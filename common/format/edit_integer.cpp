// edit_integer: one Iw or Iw.m field; blanks for a zero under Iw.0, asterisks when too wide.
#include <charconv>
#include <cstring>

#include "common/format/edit.h"

namespace vorax::detail {

void edit_integer(char* dst, int w, int m, bool negative, std::uint64_t magnitude) {
  const auto width = static_cast<std::size_t>(w);
  // Iw.0 writes a zero as blanks only.
  if (m == 0 && magnitude == 0) {
    std::memset(dst, ' ', width);
    return;
  }
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
  const auto nd = static_cast<std::size_t>(r.ptr - digits);
  const std::size_t shown = m > 0 && static_cast<std::size_t>(m) > nd ? static_cast<std::size_t>(m) : nd;
  const std::size_t len = shown + (negative ? 1 : 0);
  if (len > width) {
    std::memset(dst, '*', width);
    return;
  }
  char* p = dst;
  std::memset(p, ' ', width - len);
  p += width - len;
  if (negative) *p++ = '-';
  std::memset(p, '0', shown - nd);
  p += shown - nd;
  std::memcpy(p, digits, nd);
}

}  // namespace vorax::detail
