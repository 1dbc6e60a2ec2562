#include "plugin/dialog/FormatMasks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plugin/platform/conversions.h"

namespace vorax_gui {

namespace {

bool IsQuote(char c) { return c == '\'' || c == '"'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Padded(int value, int width) {
  const std::string text = std::to_string(value);
  const size_t size = static_cast<size_t>(width);
  return text.size() >= size ? text : std::string(size - text.size(), '0') + text;
}

// The quoted text starting at mask[i] (a quote); i ends on the closing quote.
std::string Quoted(std::string_view mask, size_t& i) {
  const char quote = mask[i];
  std::string text;
  for (++i; i < mask.size() && mask[i] != quote; ++i) text += mask[i];
  return text;
}

// ------------------------------------------------------------------ numbers

std::vector<std::string_view> Sections(std::string_view mask) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (IsQuote(mask[i])) {
      Quoted(mask, i);
    } else if (mask[i] == ';') {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(mask.substr(start));
  return sections;
}

struct Picture {
  std::string prefix, suffix;  // text before the first and after the last placeholder
  bool has_digits = false;
  int int_places = 0;          // placeholders before the decimal mark
  int int_min = 0;             // integer digits always shown (from the first "0")
  int frac_min = 0, frac_max = 0;
  bool thousands = false;
  bool exponent = false, exponent_plus = false;
  char exponent_char = 'E';
  int exponent_digits = 0;
};

Picture ParsePicture(std::string_view section) {
  Picture p;
  std::string pending;
  int first_zero = -1;
  bool point = false;
  auto placeholder_seen = [&] {
    if (!p.has_digits) p.prefix = pending;
    pending.clear();
    p.has_digits = true;
  };
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (IsQuote(c)) {
      pending += Quoted(section, i);
    } else if (c == '0' || c == '#') {
      placeholder_seen();
      if (p.exponent) {
        if (c == '0') ++p.exponent_digits;
      } else if (!point) {
        if (c == '0' && first_zero < 0) first_zero = p.int_places;
        ++p.int_places;
      } else {
        ++p.frac_max;
        if (c == '0') p.frac_min = p.frac_max;
      }
    } else if (c == '.' && !point && !p.exponent) {
      placeholder_seen();
      point = true;
    } else if (c == ',' && !point && !p.exponent) {
      p.thousands = true;
    } else if ((c == 'E' || c == 'e') && p.has_digits && !p.exponent && i + 1 < section.size() &&
               (section[i + 1] == '+' || section[i + 1] == '-')) {
      pending.clear();
      p.exponent = true;
      p.exponent_char = c;
      p.exponent_plus = section[i + 1] == '+';
      ++i;
    } else {
      pending += c;
    }
  }
  if (p.has_digits) p.suffix = pending;
  else p.prefix = pending;
  p.int_min = first_zero < 0 ? 0 : p.int_places - first_zero;
  return p;
}

std::string Group(const std::string& digits, char separator) {
  std::string grouped;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

// A non-negative value as its shortest decimal digits: value = 0.digits * 10^point.
struct Decimal {
  std::string digits;
  int point = 0;
};

Decimal ToDecimal(double value) {
  Decimal d;
  if (value == 0) return d;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string text(buffer, written.ptr);
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (IsDigit(c)) d.digits += c;
  }
  d.point = std::atoi(text.c_str() + e + 1) + 1;
  return d;
}

// Keeps count digits, rounding half away from zero as a reader of the
// decimal text expects (2.125 to two places is 2.13).
void RoundTo(Decimal& d, int count) {
  if (count < 0) {
    d.digits.clear();
    return;
  }
  if (static_cast<int>(d.digits.size()) <= count) return;
  const bool up = d.digits[static_cast<size_t>(count)] >= '5';
  d.digits.resize(static_cast<size_t>(count));
  if (!up) return;
  int i = count - 1;
  for (; i >= 0; --i) {
    if (d.digits[static_cast<size_t>(i)] != '9') {
      ++d.digits[static_cast<size_t>(i)];
      break;
    }
    d.digits[static_cast<size_t>(i)] = '0';
  }
  if (i < 0) {
    d.digits.insert(0, "1");
    ++d.point;
  }
}

// Digit i of the decimal (0 the first after the point's place 0), "0" outside.
char DigitAt(const Decimal& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

// Integer and fraction digits of value written with decimals places.
void FixedDigits(double value, int decimals, std::string& whole, std::string& fraction) {
  Decimal d = ToDecimal(value);
  RoundTo(d, d.point + decimals);
  whole.clear();
  fraction.clear();
  for (int i = 0; i < d.point; ++i) whole += DigitAt(d, i);
  if (whole.empty()) whole = "0";
  for (int i = 0; i < decimals; ++i) fraction += DigitAt(d, d.point + i);
}

std::string FormatWithPicture(const Picture& p, double value, char mark) {
  const char thousands = mark == ',' ? '.' : ',';
  std::string whole, fraction, exponent_text;
  if (!p.exponent) {
    FixedDigits(value, p.frac_max, whole, fraction);
  } else {
    const int before = std::max(1, p.int_places);
    Decimal d = ToDecimal(value);
    RoundTo(d, before + p.frac_max);
    const int exponent = value == 0 ? 0 : d.point - before;
    whole.clear();
    fraction.clear();
    for (int i = 0; i < before; ++i) whole += DigitAt(d, i);
    for (int i = 0; i < p.frac_max; ++i) fraction += DigitAt(d, before + i);
    const std::string magnitude = Padded(std::abs(exponent), p.exponent_digits);
    exponent_text = std::string(1, p.exponent_char) + (exponent < 0 ? "-" : p.exponent_plus ? "+" : "") + magnitude;
  }
  while (static_cast<int>(fraction.size()) > p.frac_min && !fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  size_t lead = 0;
  while (lead + 1 < whole.size() && whole[lead] == '0') ++lead;
  whole.erase(0, lead);
  if (whole == "0" && p.int_min == 0) whole.clear();
  if (static_cast<int>(whole.size()) < p.int_min) whole = std::string(static_cast<size_t>(p.int_min) - whole.size(), '0') + whole;
  if (p.thousands) whole = Group(whole, thousands);
  std::string number = whole;
  if (!fraction.empty()) number += mark + fraction;
  if (number.empty()) number = "0";
  return number + exponent_text;
}

}  // namespace

std::string FormatFloat(std::string_view mask, double value, char decimal_mark) {
  if (mask.empty() || !std::isfinite(value)) return FloatToStr(value, decimal_mark);
  const std::vector<std::string_view> sections = Sections(mask);
  size_t index = 0;
  if (value < 0 && sections.size() > 1 && !sections[1].empty()) index = 1;
  if (value == 0 && sections.size() > 2 && !sections[2].empty()) index = 2;
  const Picture picture = ParsePicture(sections[index]);
  if (!picture.has_digits) return picture.prefix;
  const std::string number = FormatWithPicture(picture, std::fabs(value), decimal_mark);
  // Section 0 shows a negative value with a sign, unless it rounds to zero.
  const bool signed_negative = value < 0 && index == 0 && number.find_first_of("123456789") != std::string::npos;
  return (signed_negative ? "-" : "") + picture.prefix + number + picture.suffix;
}

}  // namespace vorax_gui
