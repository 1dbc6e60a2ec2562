#include "plugin/platform/dates.h"

#include <cstdio>
#include <vector>

#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

namespace {

std::string Padded(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// The length of the run of letter c at pos (case ignored).
size_t RunLength(std::string_view text, size_t pos, char c) {
  size_t n = 0;
  while (pos + n < text.size() && (text[pos + n] == c || text[pos + n] == c - 'a' + 'A')) ++n;
  return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

namespace {

// Months from 1 (the monthly data import's function of that name counts them from 0).
int DaysOfMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsValidDateTime(const DateTime& v) {
  return v.year >= 1 && v.year <= 9999 && v.month >= 1 && v.month <= 12 && v.day >= 1 &&
         v.day <= DaysOfMonth(v.year, v.month) && v.hour >= 0 && v.hour < 24 && v.minute >= 0 &&
         v.minute < 60 && v.second >= 0 && v.second < 60 && v.millisecond >= 0 && v.millisecond < 1000;
}

std::string FormatDateTime(std::string_view picture, const DateTime& v) {
  std::string text;
  size_t pos = 0;
  while (pos < picture.size()) {
    const char c = picture[pos];
    if (c == '"' || c == '\'') {
      const size_t close = picture.find(c, pos + 1);
      const size_t end = close == std::string_view::npos ? picture.size() : close;
      text += picture.substr(pos + 1, end - pos - 1);
      pos = end + 1;
      continue;
    }
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const size_t run = RunLength(picture, pos, lower);
    switch (run == 0 ? '\0' : lower) {
      case 'y':
        text += run >= 3 ? Padded(v.year, 4) : Padded(v.year % 100, 2);
        break;
      case 'm': text += run >= 2 ? Padded(v.month, 2) : std::to_string(v.month); break;
      case 'd': text += run >= 2 ? Padded(v.day, 2) : std::to_string(v.day); break;
      case 'h': text += run >= 2 ? Padded(v.hour, 2) : std::to_string(v.hour); break;
      case 'n': text += run >= 2 ? Padded(v.minute, 2) : std::to_string(v.minute); break;
      case 's': text += run >= 2 ? Padded(v.second, 2) : std::to_string(v.second); break;
      case 'z': text += run >= 3 ? Padded(v.millisecond, 3) : std::to_string(v.millisecond); break;
      default:
        text += c;
        pos += 1;
        continue;
    }
    pos += run;
  }
  return text;
}

std::string DateToStr(const DateTime& value, std::string_view picture) {
  return FormatDateTime(picture, value);
}

std::string DateToStr(const DateTime& value) {
  return DateToStr(value, Platform::Current().settings().ShortDateFormat());
}

bool TryStrToDate(std::string_view text, std::string_view picture, DateTime& value) {
  std::vector<char> order;
  for (char c : LowerCase(picture)) {
    if ((c == 'y' || c == 'm' || c == 'd') && (order.empty() || order.back() != c)) order.push_back(c);
  }
  if (order.size() != 3) return false;
  std::vector<std::string> numbers;
  std::string current;
  for (char c : Trim(text)) {
    if (IsDigit(c)) {
      current += c;
      continue;
    }
    // Anything but a digit or a letter separates the numbers.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return false;
    if (current.empty() && numbers.empty()) return false;
    if (!current.empty()) numbers.push_back(current);
    current.clear();
  }
  if (!current.empty()) numbers.push_back(current);
  if (numbers.size() != 3) return false;
  DateTime date{};
  date.hour = date.minute = date.second = date.millisecond = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (numbers[i].size() > 4) return false;
    const int n = std::stoi(numbers[i]);
    if (order[i] == 'y') {
      date.year = numbers[i].size() <= 2 ? (n < 50 ? 2000 + n : 1900 + n) : n;
    } else if (order[i] == 'm') {
      date.month = n;
    } else {
      date.day = n;
    }
  }
  if (!IsValidDateTime(date)) return false;
  value = date;
  return true;
}

DateTime StrToDate(std::string_view text, std::string_view picture) {
  DateTime value;
  if (!TryStrToDate(text, picture, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid date");
  }
  return value;
}

DateTime StrToDate(std::string_view text) {
  return StrToDate(text, Platform::Current().settings().ShortDateFormat());
}

}  // namespace vorax_gui
