// Free-format (list-directed) record input: one call reads one record into a
// fixed list of variables, the way a Fortran list-directed READ does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "common/array/array.h"
#include "common/array/types.h"
#include "common/input/scratch_copy.h"

namespace vorax {

namespace detail {

// State of one read: the current line and column, a pending repeat count,
// whether the last separator held a comma and whether a slash ended the record.
class RecordParser {
 public:
  // Starts the record on the next unread line.
  RecordParser(LineCursor& cursor, std::string_view label);

  void read(int4& v);
  void read(real8& v);
  void read(bool& v);
  void read(std::span<int4> v);
  void read(std::span<real8> v);
  void read(std::span<bool> v);
  // Reads n more reals and keeps none: the values of a counted list beyond
  // the room kept for it, read so that the next record starts in step.
  // Stops early when a slash has ended the record.
  void skip_reals(std::int64_t n);

 private:
  bool next_value(std::string_view& text, const char* expected);
  void to_next_item(const char* expected);
  void next_line(const char* expected);
  void skip_blanks();
  [[noreturn]] void bad_value(const char* expected, std::string_view found) const;

  LineCursor& cursor_;
  std::string_view label_;
  std::string_view line_;
  std::size_t pos_ = 0;
  int4 value_line_ = 0;  // input-file line of the last value text
  int4 repeat_left_ = 0;
  std::string_view repeat_text_;  // empty: the repeat stands for nulls
  bool comma_ = false;
  bool complete_ = false;
};

inline void read_item(RecordParser& p, int4& v) { p.read(v); }
inline void read_item(RecordParser& p, real8& v) { p.read(v); }
inline void read_item(RecordParser& p, bool& v) { p.read(v); }
inline void read_item(RecordParser& p, std::span<int4> v) { p.read(v); }
inline void read_item(RecordParser& p, std::span<real8> v) { p.read(v); }
inline void read_item(RecordParser& p, std::span<bool> v) { p.read(v); }
template <class T, int R>
void read_item(RecordParser& p, Array<T, R>& a) {
  p.read(a.flat());  // storage order, first index fastest
}

}  // namespace detail

// Reads one record from the next unread line of `cursor` into `items`, in
// order: int4, real8 or bool variables, std::span of them, or whole arrays.
// Variables left without a value (null values, a slash) keep what they held.
// The rest of the last line used is ignored. Throws ReadFault naming `label`.
template <class... Items>
void read_record(LineCursor& cursor, std::string_view label, Items&&... items) {
  detail::RecordParser p(cursor, label);
  (detail::read_item(p, std::forward<Items>(items)), ...);
}

}  // namespace vorax
