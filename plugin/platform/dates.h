// Dates as texts: the short-date setting's picture, or any picture of
// "yyyy", "yy", "mm", "m", "dd", "d", "hh", "h", "nn", "n", "ss", "s", "zzz"
// with other characters (and quoted texts) written as they stand.
#ifndef VORAX_PLUGIN_PLATFORM_DATES_H
#define VORAX_PLUGIN_PLATFORM_DATES_H

#include <string>
#include <string_view>

#include "plugin/platform/settings.h"

namespace vorax_gui {

bool IsLeapYear(int year);
// A real calendar day with a time within the day.
bool IsValidDateTime(const DateTime& value);

std::string FormatDateTime(std::string_view picture, const DateTime& value);
// The date in the current platform's short-date picture (or the given one).
std::string DateToStr(const DateTime& value);
std::string DateToStr(const DateTime& value, std::string_view picture);

// Reads the year, month and day in the order the picture names them, as
// numbers separated by anything that is no digit ("2024-2-9" under
// "yyyy-mm-dd"); a two-digit year lies in 1950-2049. The time is 0:00.
bool TryStrToDate(std::string_view text, std::string_view picture, DateTime& value);
// EConvertError "'<text>' is not a valid date".
DateTime StrToDate(std::string_view text, std::string_view picture);
DateTime StrToDate(std::string_view text);

}  // namespace vorax_gui

#endif
