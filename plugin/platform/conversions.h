// Number and text conversions of the plug-in's run time. Number texts use
// the decimal mark of the platform's settings unless a mark is given; the
// C library's locale is never consulted.
#ifndef VORAX_PLUGIN_PLATFORM_CONVERSIONS_H
#define VORAX_PLUGIN_PLATFORM_CONVERSIONS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorax_gui {

// ASCII case and blanks (space, tab).
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

std::string IntToStr(long long value);

// Integer syntax: leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x" or "0x" (either case), nothing else;
// the value must fit 32 bits signed. failed_at is the position of the first
// character that does not fit (the digit that would overflow counts), or the
// text's length when the text ends before a digit.
struct IntegerScan {
  bool ok = false;
  int32_t value = 0;
  size_t failed_at = 0;
};
IntegerScan ScanInteger(std::string_view text);
bool TryStrToInt(std::string_view text, int32_t& value);
// EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(std::string_view text);

// Real syntax: optional blanks, an optional sign, digits with at most one
// decimal mark, an optional exponent ("e" or "E", optional sign, digits),
// optional blanks, nothing else.
//   Strict: at least one mantissa digit; an exponent needs its digits.
//   Entry:  a lone mark is a mantissa (0) and the exponent's digits may be
//           missing (exponent 0), as a field being typed into needs.
// The value must lie within the range of long double (x86-64: 80 bits).
enum class RealSyntax { Strict, Entry };
bool TryTextToExtended(std::string_view text, char decimal_mark, RealSyntax syntax,
                       long double& value);

// Strict syntax, the value within double range.
bool TryStrToFloat(std::string_view text, char decimal_mark, double& value);
bool TryStrToFloat(std::string_view text, double& value);
// EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text, char decimal_mark);
double StrToFloat(std::string_view text);

// The one general form: at most 15 significant digits, trailing zeros
// dropped; fixed notation when 0.00001 <= |x| and the integer part has at
// most 15 digits, else mantissa + "E" + exponent ("1E-7", "-2.5E20").
std::string FloatToStr(long double value, char decimal_mark);
std::string FloatToStr(long double value);

}  // namespace vorax_gui

#endif
