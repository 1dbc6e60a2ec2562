// Digits are rounded from the exact binary value, ties to even, as the Fortran
// run-time library does: by round_scaled where it applies, else by std::to_chars.
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/format/edit.h"
#include "common/format/layout.h"

namespace vorax::detail {

namespace {

// Room for every digit string the limits on widths, decimals and scale allow.
constexpr int kDigitRoom = 2 * kMaxNumericWidth + 2 * kMaxScale + 64;

void stars(char* dst, int w) { std::memset(dst, '*', static_cast<std::size_t>(w)); }

void right_aligned(char* dst, int w, const char* s, int n) {
  std::memset(dst, ' ', static_cast<std::size_t>(w - n));
  std::memcpy(dst + w - n, s, static_cast<std::size_t>(n));
}

void not_finite(char* dst, int w, double v) {
  if (std::isnan(v)) {
    if (w >= 3)
      right_aligned(dst, w, "NaN", 3);
    else
      stars(dst, w);
  } else if (std::signbit(v)) {
    if (w >= 9)
      right_aligned(dst, w, "-Infinity", 9);
    else if (w >= 4)
      right_aligned(dst, w, "-Inf", 4);
    else
      stars(dst, w);
  } else {
    if (w >= 8)
      right_aligned(dst, w, "Infinity", 8);
    else if (w >= 3)
      right_aligned(dst, w, "Inf", 3);
    else
      stars(dst, w);
  }
}

// The `sig` significant digits of a > 0 after rounding, slow but for any size.
int significant_any(double a, int sig, char* digits) {
  char buf[kDigitRoom];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, sig - 1);
  const char* p = buf;
  int n = 0;
  digits[n++] = *p++;
  if (*p == '.')
    for (++p; *p != 'e'; ++p) digits[n++] = *p;
  ++p;
  const bool negative = *p++ == '-';
  int x = 0;
  for (; p < r.ptr; ++p) x = x * 10 + (*p - '0');
  return negative ? -x : x;
}

// 10^n for -23 <= n <= 22 at index n + 23, the nearest doubles: a first guess of
// the decimal exponent, checked afterwards.
constexpr double kNearTen[] = {1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12,
                               1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,
                               1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,
                               1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};

// e with a in [2^(e-1), 2^e), for finite a > 0.
int binary_exponent(double a) {
  const auto biased = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff);
  if (biased != 0) return biased - 1022;
  int e = 0;
  std::frexp(a, &e);
  return e;
}

constexpr std::uint64_t kTenInt[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull};

// The `sig` significant digits of a > 0 after rounding; returns the exponent X
// of the rounded value d.ddd * 10^X.
int significant(double a, int sig, char* digits) {
  if (sig <= 15) {
    // floor(log10(2^(e-1))): the decimal exponent of a or one less.
    int x = ((binary_exponent(a) - 1) * 78913) >> 18;
    if (x >= -23 && x <= 21 && a >= kNearTen[x + 24]) ++x;
    for (int tries = 0; tries < 3; ++tries) {
      std::uint64_t n = 0;
      if (!round_scaled(a, sig - 1 - x, n)) break;
      if (n >= kTenInt[sig]) {
        ++x;
      } else if (n < kTenInt[sig - 1]) {
        --x;
      } else {
        std::to_chars(digits, digits + sig, n);
        return x;
      }
    }
  }
  return significant_any(a, sig, digits);
}

// A fixed-point number right-aligned in w columns: `ni` integer digits (none for
// a zero integer part, which then shows as "0" when there is room) and d
// decimals. False when it does not fit.
bool put_fixed(char* dst, int w, bool negative, const char* idigits, int ni, const char* frac, int d) {
  int len = (negative ? 1 : 0) + ni + 1 + d;
  bool zero = false;
  if (ni == 0) {
    if (len + 1 <= w) {
      zero = true;
      ++len;
    } else if (d == 0) {
      return false;
    }
  }
  if (len > w) return false;
  char* p = dst;
  std::memset(p, ' ', static_cast<std::size_t>(w - len));
  p += w - len;
  if (negative) *p++ = '-';
  if (zero) *p++ = '0';
  std::memcpy(p, idigits, static_cast<std::size_t>(ni));
  p += ni;
  *p++ = '.';
  std::memcpy(p, frac, static_cast<std::size_t>(d));
  return true;
}

// Ew.d (letter E) or Dw.d under scale factor k. False when it does not fit or k
// is outside what the form allows.
bool put_exponent(char* dst, int w, int d, int k, bool negative, double a, char letter) {
  if (k <= 0 ? k <= -d : k >= d + 2) return false;
  const int sig = k <= 0 ? d + k : d + 1;
  char digits[kDigitRoom];
  int e = 0;
  if (a == 0)
    std::memset(digits, '0', static_cast<std::size_t>(sig));
  else
    e = significant(a, sig, digits) + 1 - k;
  char body[kDigitRoom];
  int n = 0;
  if (k > 0) {
    std::memcpy(body, digits, static_cast<std::size_t>(k));
    n = k;
    body[n++] = '.';
    std::memcpy(body + n, digits + k, static_cast<std::size_t>(sig - k));
    n += sig - k;
  } else {
    body[n++] = '.';
    std::memset(body + n, '0', static_cast<std::size_t>(-k));
    n += -k;
    std::memcpy(body + n, digits, static_cast<std::size_t>(sig));
    n += sig;
  }
  const int ae = std::abs(e);
  if (ae <= 99) {
    body[n++] = letter;
    body[n++] = e < 0 ? '-' : '+';
  } else {
    // Three exponent digits take the place of the letter.
    body[n++] = e < 0 ? '-' : '+';
    body[n++] = static_cast<char>('0' + ae / 100);
  }
  body[n++] = static_cast<char>('0' + ae / 10 % 10);
  body[n++] = static_cast<char>('0' + ae % 10);
  int len = n + (negative ? 1 : 0);
  bool zero = false;
  if (k <= 0 && len + 1 <= w) {
    zero = true;
    ++len;
  }
  if (len > w) return false;
  char* p = dst;
  std::memset(p, ' ', static_cast<std::size_t>(w - len));
  p += w - len;
  if (negative) *p++ = '-';
  if (zero) *p++ = '0';
  std::memcpy(p, body, static_cast<std::size_t>(n));
  return true;
}

// Digits of round(a / 10^q) for q >= 1 (ties to even), exactly: the integer part
// of a double and its remainder are both exact.
int round_to_tens(double a, int q, char* out) {
  const double ip = std::floor(a);
  const bool inexact = ip != a;
  char buf[kDigitRoom];
  const auto r = std::to_chars(buf, buf + sizeof buf, ip, std::chars_format::fixed, 0);
  int n = static_cast<int>(r.ptr - buf);
  // At least one digit kept.
  char s[kDigitRoom];
  int pad = q + 1 - n;
  if (pad < 0) pad = 0;
  std::memset(s, '0', static_cast<std::size_t>(pad));
  std::memcpy(s + pad, buf, static_cast<std::size_t>(n));
  n += pad;
  const int kept = n - q;
  const char first = s[kept];
  bool rest = inexact;
  for (int i = kept + 1; i < n && !rest; ++i) rest = s[i] != '0';
  const bool up = first > '5' || (first == '5' && (rest || (s[kept - 1] - '0') % 2 == 1));
  if (up) {
    int i = kept - 1;
    while (i >= 0 && s[i] == '9') s[i--] = '0';
    if (i >= 0) {
      ++s[i];
    } else {
      out[0] = '1';
      std::memcpy(out + 1, s, static_cast<std::size_t>(kept));
      return kept + 1;
    }
  }
  std::memcpy(out, s, static_cast<std::size_t>(kept));
  return kept;
}

// Fw.d under scale factor k: the value times 10^k with d decimals.
bool put_fixed_value(char* dst, int w, int d, int k, bool negative, double a) {
  // Digits of N with a * 10^k rounded = N * 10^-d.
  char s[kDigitRoom];
  int n = 0;
  if (a != 0) {
    // a >= 2^(e-1): at least that many integer digits means more than w columns.
    if ((binary_exponent(a) - 1) * 0.30102999 + k >= w) return false;
    const int p = d + k;
    std::uint64_t scaled = 0;
    if (round_scaled(a, p, scaled)) {
      n = static_cast<int>(std::to_chars(s, s + sizeof s, scaled).ptr - s);
    } else if (p >= 0) {
      char buf[kDigitRoom];
      const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, p);
      for (const char* c = buf; c < r.ptr; ++c)
        if (*c != '.') s[n++] = *c;
    } else {
      n = round_to_tens(a, -p, s);
    }
  }
  int lead = 0;
  while (lead < n && s[lead] == '0') ++lead;
  const char* digits = s + lead;
  n -= lead;
  if (n >= d) return put_fixed(dst, w, negative, digits, n - d, digits + n - d, d);
  char frac[kDigitRoom];
  std::memset(frac, '0', static_cast<std::size_t>(d - n));
  std::memcpy(frac + d - n, digits, static_cast<std::size_t>(n));
  return put_fixed(dst, w, negative, digits, 0, frac, d);
}

// 10^n by repeated multiplication, rounded as the Fortran library rounds it
// (exact up to 10^22, and 1/10 for n = -1).
double power_of_ten(int n) {
  static constexpr double kTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n >= 0 && n <= 22) return kTen[n];
  if (n == -1) return 0.1;
  double r = 1.0;
  for (int i = 0; i < (n >= 0 ? n : -n); ++i) r *= 10;
  return n >= 0 ? r : 1.0 / r;
}

// Gw.d: fixed point in w-4 columns and 4 blanks when the value rounded to d
// significant digits is zero or lies in [0.1, 10^d), else Ew.d under scale k.
// The range and the number of decimals are decided in binary floating point with
// the Fortran library's own bounds 10^(n-1) * (1 - 0.5 / 10^d), which put a value
// lying on a bound once rounded (0.95 for d = 1) into the upper decade.
bool put_general(char* dst, int w, int d, int k, bool negative, double a) {
  int decimals = d - 1;
  if (a != 0) {
    static constexpr auto kRsc = [] {
      std::array<double, 23> r{};
      double t = 1;
      for (int i = 0; i < 23; ++i, t *= 10) r[static_cast<std::size_t>(i)] = 1 - 0.5 / t;
      return r;
    }();
    const double exp_d = power_of_ten(d);
    const double r_sc = d <= 22 ? kRsc[static_cast<std::size_t>(d)] : 1 - 0.5 / exp_d;
    if (a < 0.1 * r_sc || 0.5 >= exp_d - a) return put_exponent(dst, w, d, k, negative, a, 'E');
    int mid = 0, low = 0, high = d + 1, lbound = 0, ubound = d + 1;
    while (low <= high) {
      mid = (low + high) / 2;
      const double bound = power_of_ten(mid - 1) * r_sc;
      if (a < bound) {
        ubound = mid;
        if (ubound == lbound + 1) break;
        high = mid - 1;
      } else if (a > bound) {
        lbound = mid;
        if (ubound == lbound + 1) {
          ++mid;
          break;
        }
        low = mid + 1;
      } else {
        ++mid;
        break;
      }
    }
    decimals = d + 1 - mid;
  }
  if (!put_fixed_value(dst, w - 4, decimals, 0, negative, a)) return false;
  std::memset(dst + w - 4, ' ', 4);
  return true;
}

}  // namespace

void edit_real(char* dst, char code, int w, int d, int k, double v) {
  if (!std::isfinite(v)) {
    not_finite(dst, w, v);
    return;
  }
  const bool negative = std::signbit(v);
  const double a = std::fabs(v);
  bool ok = false;
  switch (code) {
    case 'F':
      ok = put_fixed_value(dst, w, d, k, negative, a);
      break;
    case 'E':
    case 'D':
      ok = put_exponent(dst, w, d, k, negative, a, code);
      break;
    case 'G':
      ok = put_general(dst, w, d, k, negative, a);
      break;
    default:
      break;
  }
  if (!ok) stars(dst, w);
}

}  // namespace vorax::detail
