// The fast rounding path against exact references: std::to_chars for scaling up,
// integer division with the fraction as a sticky bit for scaling down.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/format/edit.h"

namespace vorax::detail {
namespace {

std::uint64_t reference_up(double a, int q) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, q);
  std::string digits;
  for (const char* c = buf; c < r.ptr; ++c)
    if (*c != '.') digits += *c;
  return std::stoull(digits);
}

std::uint64_t reference_down(double a, int q) {
  const double whole = std::floor(a);
  const bool fraction = whole != a;
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
  std::string digits(buf, r.ptr);
  digits.insert(0, static_cast<std::size_t>(q) + 1, '0');
  const std::string kept = digits.substr(0, digits.size() - static_cast<std::size_t>(q));
  const std::string dropped = digits.substr(kept.size());
  const std::string half = "5" + std::string(static_cast<std::size_t>(q) - 1, '0');
  std::uint64_t n = std::stoull(kept);
  if (dropped > half || (dropped == half && (fraction || (n & 1) != 0))) ++n;
  return n;
}

TEST(RoundScaled, MatchesExactRounding) {
  std::mt19937_64 rng(2024);
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const int q = static_cast<int>(rng() % 45) - 22;
    double a;
    switch (i % 3) {
      case 0:  // any magnitude the fast path may take
        a = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 110) - 90);
        break;
      case 1:  // halves and quarters: exact ties after scaling
        a = static_cast<double>(rng() % 100000000) / static_cast<double>(1u << (rng() % 4));
        break;
      default:  // integers whose last digits are a tie when scaled down
        a = static_cast<double>((rng() % 1000000) * 1000 + 500);
    }
    std::uint64_t n = 0;
    if (!round_scaled(a, q, n)) continue;
    ++checked;
    const std::uint64_t want = q >= 0 ? reference_up(a, q) : reference_down(a, -q);
    ASSERT_EQ(n, want) << "a=" << a << " q=" << q;
  }
  EXPECT_GT(checked, 100000);
}

TEST(RoundScaled, DeclinesWhatItCannotDoExactly) {
  std::uint64_t n = 7;
  EXPECT_FALSE(round_scaled(1.0, 23, n));
  EXPECT_FALSE(round_scaled(1.0, -23, n));
  EXPECT_FALSE(round_scaled(4503599627370496.0, 0, n));
  EXPECT_FALSE(round_scaled(1e300, 0, n));
  EXPECT_FALSE(round_scaled(std::nan(""), 0, n));
  EXPECT_EQ(n, 7u);
  EXPECT_TRUE(round_scaled(0.5, 0, n));
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(round_scaled(2.5, 0, n));
  EXPECT_EQ(n, 2u);
  EXPECT_TRUE(round_scaled(0.125, 2, n));
  EXPECT_EQ(n, 12u);
}

}  // namespace
}  // namespace vorax::detail
