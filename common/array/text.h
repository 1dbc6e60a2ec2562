// Fixed-length, blank-padded text fields: assignment pads or cuts, never overflows.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vorax {

template <std::size_t N>
class Text {
 public:
  Text() { c_.fill(' '); }
  Text(std::string_view s) { assign(s); }  // NOLINT: implicit like a character assignment
  Text& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  void assign(std::string_view s) {
    c_.fill(' ');
    std::copy_n(s.begin(), std::min(N, s.size()), c_.begin());
  }
  static constexpr std::size_t length() { return N; }
  std::string_view view() const { return {c_.data(), N}; }
  operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  // Without trailing blanks (what a trimmed length would give).
  std::string_view trimmed() const {
    std::size_t n = N;
    while (n > 0 && c_[n - 1] == ' ') --n;
    return {c_.data(), n};
  }
  char& operator[](std::size_t i) { return c_[i]; }
  char operator[](std::size_t i) const { return c_[i]; }
  char* data() { return c_.data(); }
  const char* data() const { return c_.data(); }
  bool operator==(const Text&) const = default;

 private:
  std::array<char, N> c_;
};

}  // namespace vorax
