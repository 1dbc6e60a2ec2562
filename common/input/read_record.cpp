// RecordParser: list-directed reading of one record's integers, reals and logicals across lines.
#include "common/input/read_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

#include "common/input/read_fault.h"

namespace vorax::detail {

namespace {

constexpr const char* kInteger = "an integer";
constexpr const char* kIntegerRange = "an integer from -2147483648 to 2147483647";
constexpr const char* kReal = "a real";
constexpr const char* kRealRange = "a real within the range of 64-bit reals";
constexpr const char* kLogical = "a logical (T or F)";
constexpr const char* kRepeat = "a repeat count from 1 to 2147483647";

enum class Parse { Ok, Bad, Range };

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool ends_value(char c) { return c == ' ' || c == ',' || c == '/' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

Parse parse_int(std::string_view t, int4& v) {
  const char* b = t.data();
  const char* e = b + t.size();
  if (b != e && *b == '+') ++b;  // from_chars takes '-' only
  if (b == e || (*b == '-' && b + 1 == e)) return Parse::Bad;
  for (const char* q = (*b == '-') ? b + 1 : b; q != e; ++q)
    if (!is_digit(*q)) return Parse::Bad;
  int4 out = 0;
  auto r = std::from_chars(b, e, out);
  if (r.ec == std::errc::result_out_of_range) return Parse::Range;
  if (r.ec != std::errc() || r.ptr != e) return Parse::Bad;
  v = out;
  return Parse::Ok;
}

// Powers of ten that are exact doubles.
constexpr std::array<real8, 23> kExactPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Accepts [sign] digits [. digits] [exponent], at least one digit, where the
// exponent is E, e, D or d with an optional sign, or a bare sign (1.0+5), and
// digits. Rounds as strtod does.
Parse parse_real(std::string_view t, real8& v) {
  const char* p = t.data();
  const char* const e = p + t.size();
  bool negative = false;
  if (p != e && (*p == '+' || *p == '-')) negative = *p++ == '-';
  const char* const mant_begin = p;

  // Up to 19 significant digits fit in 64 bits; more go to from_chars.
  std::uint64_t mant = 0;
  int taken = 0;
  int scale = 0;
  bool digits = false;
  bool exact = true;
  auto take = [&](int d) {
    if (mant == 0 && d == 0) return;
    if (taken < 19) {
      mant = mant * 10 + static_cast<std::uint64_t>(d);
      ++taken;
    } else {
      exact = false;
    }
  };
  for (; p != e && is_digit(*p); ++p) digits = true, take(*p - '0');
  if (p != e && *p == '.') {
    for (++p; p != e && is_digit(*p); ++p) digits = true, take(*p - '0'), --scale;
  }
  if (!digits) return Parse::Bad;
  const char* const mant_end = p;

  const char* exp_begin = e;  // sign or first digit of the exponent
  int exponent = 0;
  if (p != e) {
    if (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd') {
      ++p;
    } else if (*p != '+' && *p != '-') {
      return Parse::Bad;
    }
    exp_begin = p;
    bool exp_negative = false;
    if (p != e && (*p == '+' || *p == '-')) exp_negative = *p++ == '-';
    if (p == e) return Parse::Bad;
    for (; p != e; ++p) {
      if (!is_digit(*p)) return Parse::Bad;
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');  // beyond any double
    }
    if (exp_negative) exponent = -exponent;
  }

  // Clinger's fast path: the mantissa and the power of ten are exact doubles,
  // so one correctly rounded multiplication or division gives the value.
  if (exact) {
    const int pow10 = scale + exponent;
    if (mant == 0) {
      v = negative ? -0.0 : 0.0;
      return Parse::Ok;
    }
    if (mant <= (std::uint64_t{1} << 53) && pow10 >= -22 && pow10 <= 22) {
      real8 x = static_cast<real8>(mant);
      x = pow10 < 0 ? x / kExactPow10[-pow10] : x * kExactPow10[pow10];
      v = negative ? -x : x;
      return Parse::Ok;
    }
  }

  // Otherwise from_chars, on the text written as it wants it: no '+' lead, e
  // for the exponent letter.
  char small[160];  // lines are at most 130 characters
  std::string large;
  const std::size_t n = t.size() + 2;
  char* const out = n <= sizeof small ? small : (large.resize(n), large.data());
  char* o = out;
  if (negative) *o++ = '-';
  o = std::copy(mant_begin, mant_end, o);
  if (exp_begin != e) {
    *o++ = 'e';
    o = std::copy(exp_begin, e, o);
  }
  real8 x = 0;
  auto r = std::from_chars(out, o, x, std::chars_format::general);
  if (r.ptr != o) return Parse::Bad;
  if (r.ec == std::errc()) {
    v = x;
    return Parse::Ok;
  }
  if (r.ec != std::errc::result_out_of_range) return Parse::Bad;
  // An underflow becomes zero or a subnormal as strtod gives; an overflow is
  // refused rather than read as an infinity.
  const std::string z(out, o);
  const real8 s = std::strtod(z.c_str(), nullptr);
  if (std::isinf(s)) return Parse::Range;
  v = s;
  return Parse::Ok;
}

// An optional point, then T or F in either case; the rest is ignored.
Parse parse_logical(std::string_view t, bool& v) {
  std::size_t i = (!t.empty() && t[0] == '.') ? 1 : 0;
  if (i >= t.size()) return Parse::Bad;
  const char c = t[i];
  if (c == 'T' || c == 't') {
    v = true;
  } else if (c == 'F' || c == 'f') {
    v = false;
  } else {
    return Parse::Bad;
  }
  return Parse::Ok;
}

}  // namespace

RecordParser::RecordParser(LineCursor& cursor, std::string_view label) : cursor_(cursor), label_(label) {
  auto line = cursor_.next();
  if (!line) throw ReadFault(ReadFault::Kind::EndBeforeRecord, cursor_.file(), 0, std::string(label_), "", "");
  line_ = *line;
  value_line_ = cursor_.line_number();
}

void RecordParser::skip_blanks() {
  while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
}

void RecordParser::next_line(const char* expected) {
  auto line = cursor_.next();
  if (!line)
    throw ReadFault(ReadFault::Kind::EndInsideRecord, cursor_.file(), 0, std::string(label_), expected, "");
  line_ = *line;
  pos_ = 0;
}

// Stops at the first character of the next value, null comma or slash. An end
// of line is a separator; a comma that follows it, when no comma came before,
// belongs to the same separator.
void RecordParser::to_next_item(const char* expected) {
  skip_blanks();
  while (pos_ == line_.size()) {
    do {
      next_line(expected);
      skip_blanks();
    } while (pos_ == line_.size());
    if (line_[pos_] == ',' && !comma_) {
      ++pos_;
      comma_ = true;
      skip_blanks();
    }
  }
}

// The text of the next value, or false when the variable keeps its value
// (a null value, or the record already ended by a slash).
bool RecordParser::next_value(std::string_view& text, const char* expected) {
  if (repeat_left_ > 0) {
    --repeat_left_;
    text = repeat_text_;
    return !text.empty();
  }
  if (complete_) return false;
  to_next_item(expected);
  const char c = line_[pos_];
  if (c == ',') {
    ++pos_;
    comma_ = true;
    skip_blanks();
    return false;
  }
  if (c == '/') {
    complete_ = true;
    return false;
  }
  // Scan the value, noting where its leading digits stop (a repeat count).
  const char* const b = line_.data();
  const std::size_t n = line_.size();
  const std::size_t start = pos_;
  std::size_t p = pos_;
  while (p < n && is_digit(b[p])) ++p;
  const std::size_t digits_end = p;
  while (p < n && !ends_value(b[p])) ++p;
  text = std::string_view(b + start, p - start);
  value_line_ = cursor_.line_number();
  while (p < n && is_blank(b[p])) ++p;
  comma_ = p < n && b[p] == ',';
  if (comma_) {
    ++p;
    while (p < n && is_blank(b[p])) ++p;
  }
  pos_ = p;

  // r*v stands for r copies of v, r* for r null values.
  const std::size_t k = digits_end - start;
  if (k > 0 && k < text.size() && text[k] == '*') {
    int4 r = 0;
    auto res = std::from_chars(text.data(), text.data() + k, r);
    if (res.ec != std::errc() || r < 1) bad_value(kRepeat, text);
    repeat_text_ = text.substr(k + 1);
    repeat_left_ = r - 1;
    text = repeat_text_;
    return !text.empty();
  }
  return true;
}

void RecordParser::bad_value(const char* expected, std::string_view found) const {
  throw ReadFault(ReadFault::Kind::BadValue, cursor_.file(), value_line_, std::string(label_), expected,
                  std::string(found));
}

void RecordParser::read(int4& v) {
  std::string_view t;
  if (!next_value(t, kInteger)) return;
  switch (parse_int(t, v)) {
    case Parse::Ok:
      return;
    case Parse::Bad:
      bad_value(kInteger, t);
    case Parse::Range:
      bad_value(kIntegerRange, t);
  }
}

void RecordParser::read(real8& v) {
  std::string_view t;
  if (!next_value(t, kReal)) return;
  switch (parse_real(t, v)) {
    case Parse::Ok:
      return;
    case Parse::Bad:
      bad_value(kReal, t);
    case Parse::Range:
      bad_value(kRealRange, t);
  }
}

void RecordParser::read(bool& v) {
  std::string_view t;
  if (!next_value(t, kLogical)) return;
  if (parse_logical(t, v) != Parse::Ok) bad_value(kLogical, t);
}

void RecordParser::read(std::span<int4> v) {
  for (int4& x : v) read(x);
}

void RecordParser::read(std::span<real8> v) {
  for (real8& x : v) read(x);
}

void RecordParser::read(std::span<bool> v) {
  for (bool& x : v) read(x);
}

void RecordParser::skip_reals(std::int64_t n) {
  while (n > 0 && (repeat_left_ > 0 || !complete_)) {
    // The copies of a repeated value read alike: one read stands for them all,
    // so that a huge repeat count costs no more than one value.
    const std::int64_t copies = repeat_left_ > 0 ? std::min<std::int64_t>(n, repeat_left_) : 1;
    real8 v = 0;
    read(v);
    if (copies > 1) repeat_left_ -= static_cast<int4>(copies - 1);
    n -= copies;
  }
}

}  // namespace vorax::detail
