// Single fields: each writes exactly w characters into dst.
#pragma once

#include <cstdint>

namespace vorax::detail {

// Iw (m < 0) or Iw.m of the integer with this sign and magnitude.
void edit_integer(char* dst, int w, int m, bool negative, std::uint64_t magnitude);

// Fw.d, Ew.d, Dw.d or Gw.d (code 'F', 'E', 'D', 'G') under scale factor k.
void edit_real(char* dst, char code, int w, int d, int k, double v);

// round(a * 10^q) to an integer, ties to even, from the exact binary value of
// a >= 0; false (n unchanged) when |q| > 22 or the result reaches 2^52.
bool round_scaled(double a, int q, std::uint64_t& n);

// Lw.
void edit_logical(char* dst, int w, bool v);

}  // namespace vorax::detail
