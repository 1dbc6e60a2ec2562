// Test-side bytes of framed records, built and split by hand so that tests do
// not read a file through the layout they check. Header only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vorax::test {

// Little-endian items.
inline std::string le32(std::int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}
inline std::string le64(double v) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &v, 8);
  return s;
}

// A payload between its two byte counts.
inline std::string framed(const std::string& payload) {
  const std::string n = le32(static_cast<std::int32_t>(payload.size()));
  return n + payload + n;
}

// The payloads of the records of a file, split by their own byte counts; a
// count that overruns the file or disagrees with its twin fails the test.
inline std::vector<std::string> record_payloads(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at + 4 <= bytes.size()) {
    std::int32_t n = 0;
    std::memcpy(&n, bytes.data() + at, 4);
    const std::size_t end = at + 8 + static_cast<std::size_t>(n);
    EXPECT_LE(end, bytes.size());
    if (n < 0 || end > bytes.size()) break;
    out.push_back(bytes.substr(at + 4, static_cast<std::size_t>(n)));
    std::int32_t tail = 0;
    std::memcpy(&tail, bytes.data() + at + 4 + n, 4);
    EXPECT_EQ(tail, n);
    at = end;
  }
  EXPECT_EQ(at, bytes.size());
  return out;
}

}  // namespace vorax::test
