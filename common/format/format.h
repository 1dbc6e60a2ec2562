// Fortran-style formatted output: a layout in edit-descriptor notation, parsed once,
// and writes that lay out their items column for column as the Fortran run-time
// library (gfortran) does.
//
//   const Format kFmtDims{"(5I8)"};
//   write(os, kFmtDims, nx, ny, nz, nxy, nxyz);
//
// Layout texts: outer parentheses optional, lower case allowed, blanks outside
// literals ignored, commas between descriptors optional. Descriptors:
//   Iw Iw.m  Fw.d  Ew.d  Dw.d  Gw.d (d >= 1)  Lw  A Aw  nX  Tn TLn TRn  [r]/
//   kP (k may be negative)  'text' "text" (doubled quote inside)  r(...) nested.
// Not supported (the constructor throws): colon, Hollerith, Ee exponent widths,
// EN/ES, zero widths, zero repeat counts.
//
// Rules followed (as gfortran): the scale factor kP applies to every later F, E,
// D and G field of the write until another is given, reversion included; F fields
// are scaled by 10^k, the fixed-point branch of G ignores it. When the layout
// ends with items left, the line ends and the layout restarts at its last
// top-level group with that group's repeat count (at its start when it has no
// group). When the items end, output stops at the next data descriptor (or the
// layout's end), and the line ends there. nX, TRn, TLn and Tn only move the
// column: a line is as long as the last character written into it. A value too
// wide prints w asterisks, and so does an E or D field whose scale factor lies
// outside what the form allows (where gfortran stops the run); a three-digit
// exponent is written without its letter. NaN and infinities are written as
// gfortran writes them ("NaN", "Inf" or "Infinity", asterisks when too narrow).
//
// Item types: integral (Iw, or Gw.d as Iw), floating (F, E, D, G), bool (Lw, or
// Gw.d as Lw), anything convertible to std::string_view and char (A, or Gw.d as
// Aw), and ranges of those (flattened in order, like an implied-do list). Any
// other pairing of item and descriptor, and a layout without data descriptors for
// the items, throw std::invalid_argument naming the layout.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/array/text.h"

namespace vorax {

namespace detail {
struct Layout;
struct Op;
class Writer;
}  // namespace detail

class Format {
 public:
  // Throws std::invalid_argument naming the layout when it is malformed.
  explicit Format(std::string_view layout);
  // The layout exactly as given.
  const std::string& text() const;

 private:
  friend class detail::Writer;
  std::shared_ptr<const detail::Layout> layout_;
};

// The record-echo notation, where Gw.d always has one digit before the point in
// exponent form: the layout with a 1P scale factor in front ("(G11.3)" becomes
// "(1P,G11.3)"). Callers use this rather than writing "1P," themselves.
Format echo_format(std::string_view layout);

// A terminal line of list-directed output: one leading blank, then the text.
std::string list_line(std::string_view text);

namespace detail {

// One formatted write in progress: items are handed over one by one, each takes
// the next data descriptor of the layout; finish() ends the last line.
class Writer {
 public:
  Writer(const Format& f, std::string& out);
  Writer(const Format& f, std::ostream& os);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void put_integer(std::int64_t v);
  void put_unsigned(std::uint64_t v);
  void put_real(double v);
  void put_logical(bool v);
  void put_text(std::string_view v);
  void finish();

 private:
  struct Frame {
    std::int32_t begin;
    std::int32_t left;
  };
  static constexpr int kMaxDepth = 16;

  static constexpr std::size_t kSmall = 512;

  const Op* next_data();
  bool advance(bool have_item);
  char* field(std::size_t n);
  void place(const char* s, std::size_t n);
  void end_record();
  void flush();
  void grow(std::size_t need);
  void put_integer_magnitude(bool negative, std::uint64_t magnitude);
  [[noreturn]] void mismatch(const Op& op, const char* item_kind) const;

  const Layout& lay_;
  std::string* str_ = nullptr;
  std::ostream* os_ = nullptr;
  // Lines not yet handed to the destination; a write of a few lines stays in small_.
  char small_[kSmall];
  std::unique_ptr<char[]> heap_;
  char* buf_ = small_;
  std::size_t cap_ = kSmall;
  std::size_t size_ = 0;
  std::size_t rec_ = 0;  // start of the current line in buf_
  std::size_t pos_ = 0;  // current column, 0-based
  std::int32_t idx_ = 0;
  std::int32_t rep_left_ = 0;
  const Op* cur_ = nullptr;
  int depth_ = 0;
  int scale_ = 0;
  std::int64_t item_no_ = 0;
  Frame stack_[kMaxDepth];
};

template <class T>
inline constexpr bool kUnsupportedItem = false;

template <class T>
void put_item(Writer& w, const T& x) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    w.put_logical(x);
  } else if constexpr (std::is_same_v<U, char>) {
    w.put_text(std::string_view(&x, 1));
  } else if constexpr (std::is_integral_v<U>) {
    if constexpr (std::is_unsigned_v<U>)
      w.put_unsigned(static_cast<std::uint64_t>(x));
    else
      w.put_integer(static_cast<std::int64_t>(x));
  } else if constexpr (std::is_floating_point_v<U>) {
    w.put_real(static_cast<double>(x));
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    w.put_text(x ? std::string_view(x) : std::string_view());
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    w.put_text(std::string_view(x));
  } else if constexpr (std::ranges::input_range<const U>) {
    for (const auto& e : x) put_item(w, e);
  } else {
    static_assert(kUnsupportedItem<U>, "item type cannot be written by a Format");
  }
}

// The first line of `lines` into `dest`, cut at its length, blank padded.
void copy_first_record(std::span<char> dest, std::string_view lines);

}  // namespace detail

// One Fortran WRITE: all its lines, each ended with '\n'.
template <class... Items>
void write(std::ostream& os, const Format& f, const Items&... items) {
  detail::Writer w(f, os);
  (detail::put_item(w, items), ...);
  w.finish();
}

// The same text as a string.
template <class... Items>
std::string format_lines(const Format& f, const Items&... items) {
  std::string out;
  detail::Writer w(f, out);
  (detail::put_item(w, items), ...);
  w.finish();
  return out;
}

// A write into a fixed-length text: the first line only, cut at the length of
// `dest` and padded with blanks.
template <class... Items>
void write_internal(std::span<char> dest, const Format& f, const Items&... items) {
  detail::copy_first_record(dest, format_lines(f, items...));
}

template <std::size_t N, class... Items>
void write_internal(Text<N>& dest, const Format& f, const Items&... items) {
  write_internal(std::span<char>(dest.data(), N), f, items...);
}

}  // namespace vorax
