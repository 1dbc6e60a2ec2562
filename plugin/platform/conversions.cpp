#include "plugin/platform/conversions.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  const char u = ToUpper(c);
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// The "C" locale, so that reading a number never depends on the process's locale.
locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c_locale;
}

// Checks the syntax and rewrites the number with "." and explicit parts, or
// returns false.
bool NormalizeReal(std::string_view text, char mark, RealSyntax syntax, std::string& normal) {
  size_t pos = 0;
  const size_t n = text.size();
  while (pos < n && IsBlank(text[pos])) ++pos;
  std::string sign;
  if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') sign = "-";
    ++pos;
  }
  std::string whole, fraction;
  while (pos < n && IsDigit(text[pos])) whole += text[pos++];
  bool has_mark = false;
  if (pos < n && text[pos] == mark) {
    has_mark = true;
    ++pos;
    while (pos < n && IsDigit(text[pos])) fraction += text[pos++];
  }
  const bool has_digits = !whole.empty() || !fraction.empty();
  if (!has_digits && !(syntax == RealSyntax::Entry && has_mark)) return false;
  std::string exponent_sign, exponent;
  if (pos < n && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
      if (text[pos] == '-') exponent_sign = "-";
      ++pos;
    }
    while (pos < n && IsDigit(text[pos])) exponent += text[pos++];
    if (exponent.empty() && syntax == RealSyntax::Strict) return false;
  }
  while (pos < n && IsBlank(text[pos])) ++pos;
  if (pos != n) return false;
  normal = sign + (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction) + "e" +
           exponent_sign + (exponent.empty() ? "0" : exponent);
  return true;
}

std::string NotValid(std::string_view text, const char* what) {
  return "'" + std::string(text) + "' is not a valid " + what;
}

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToUpper(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLower(c);
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToUpper(a[i]) != ToUpper(b[i])) return false;
  }
  return true;
}

std::string TrimLeft(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string IntToStr(long long value) { return std::to_string(value); }

IntegerScan ScanInteger(std::string_view text) {
  IntegerScan scan;
  size_t pos = 0;
  const size_t n = text.size();
  while (pos < n && IsBlank(text[pos])) ++pos;
  bool negative = false;
  if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int base = 10;
  if (pos < n && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
    base = 16;
    ++pos;
  } else if (pos + 1 < n && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  }
  const long long limit = negative ? 2147483648LL : 2147483647LL;
  long long magnitude = 0;
  size_t digits = 0;
  for (; pos < n; ++pos) {
    const int digit = base == 16 ? HexDigit(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
    if (digit < 0 || magnitude * base + digit > limit) {
      scan.failed_at = pos;
      return scan;
    }
    magnitude = magnitude * base + digit;
    ++digits;
  }
  if (digits == 0) {
    scan.failed_at = n;
    return scan;
  }
  scan.ok = true;
  scan.value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  scan.failed_at = n;
  return scan;
}

bool TryStrToInt(std::string_view text, int32_t& value) {
  const IntegerScan scan = ScanInteger(text);
  if (scan.ok) value = scan.value;
  return scan.ok;
}

int32_t StrToInt(std::string_view text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError(NotValid(text, "integer value"));
  return value;
}

bool TryTextToExtended(std::string_view text, char decimal_mark, RealSyntax syntax,
                       long double& value) {
  std::string normal;
  if (!NormalizeReal(text, decimal_mark, syntax, normal)) return false;
  errno = 0;
  const long double result = strtold_l(normal.c_str(), nullptr, CLocale());
  if (errno == ERANGE && std::isinf(result)) return false;
  value = result;
  return true;
}

bool TryStrToFloat(std::string_view text, char decimal_mark, double& value) {
  std::string normal;
  if (!NormalizeReal(text, decimal_mark, RealSyntax::Strict, normal)) return false;
  errno = 0;
  const double result = strtod_l(normal.c_str(), nullptr, CLocale());
  if (errno == ERANGE && std::isinf(result)) return false;
  value = result;
  return true;
}

bool TryStrToFloat(std::string_view text, double& value) {
  return TryStrToFloat(text, Platform::Current().settings().DecimalSeparator(), value);
}

double StrToFloat(std::string_view text, char decimal_mark) {
  double value = 0;
  if (!TryStrToFloat(text, decimal_mark, value)) {
    throw EConvertError(NotValid(text, "floating point value"));
  }
  return value;
}

double StrToFloat(std::string_view text) {
  return StrToFloat(text, Platform::Current().settings().DecimalSeparator());
}

std::string FloatToStr(long double value, char decimal_mark) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  constexpr int kDigits = 15;
  char buffer[64];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kDigits - 1);
  const std::string_view scientific(buffer, static_cast<size_t>(written.ptr - buffer));
  // "-d.ddddddddddddde+XX": the significant digits and the decimal exponent.
  const size_t e_pos = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e_pos)) {
    if (IsDigit(c)) digits += c;
  }
  const int exponent = std::atoi(std::string(scientific.substr(e_pos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= -5 && exponent < kDigits) {
    if (exponent >= 0) {
      const int whole = exponent + 1;
      if (count <= whole) {
        text += digits + std::string(static_cast<size_t>(whole - count), '0');
      } else {
        text += digits.substr(0, static_cast<size_t>(whole));
        text += decimal_mark;
        text += digits.substr(static_cast<size_t>(whole));
      }
    } else {
      text += '0';
      text += decimal_mark;
      text += std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
  } else {
    text += digits[0];
    if (count > 1) {
      text += decimal_mark;
      text += digits.substr(1);
    }
    text += "E" + std::to_string(exponent);
  }
  return text;
}

std::string FloatToStr(long double value) {
  return FloatToStr(value, Platform::Current().settings().DecimalSeparator());
}

}  // namespace vorax_gui
