// ReadFault: the message of a read fault in the input data file, unprintable bytes escaped.
#include "common/input/read_fault.h"

#include <utility>

namespace vorax {

// Composes the message of a ReadFault once, at construction: the constructor hands its arguments
// to fault_message, which words them by kind and passes the offending input text through
// shown_text. The separate fields are kept unescaped for the accessors.
std::string shown_text(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // char may be signed; without the cast a byte such as 0xe9 could be negative and index outside
    // kHex.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f) {
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += "\\x";
      // High half first: byte 0xe9 gives digits 14 and 9, written as \xe9.
      out += kHex[b >> 4];
      out += kHex[b & 0xf];
    }
  }
  return out;
}

static std::string fault_message(ReadFault::Kind kind, const std::string& file, int4 line,
                                 const std::string& label, const std::string& expected,
                                 const std::string& found) {
  std::string m = "Read error in file \"" + file + "\"";
  // The three end-of-file kinds name no line, since their line number is 0.
  switch (kind) {
    case ReadFault::Kind::BadValue:
      m += ", line " + std::to_string(line) + ", record " + label + ": expected " + expected + ", found \"" +
           shown_text(found) + "\"";
      break;
    case ReadFault::Kind::EndInsideRecord:
      m += ": end of file inside record " + label;
      break;
    case ReadFault::Kind::EndBeforeRecord:
      m += ": end of file before record " + label;
      break;
    case ReadFault::Kind::EndInList:
      m += ": end of file in list " + label + ", expected " + expected;
      break;
    case ReadFault::Kind::Unreadable:
      m += ", line " + std::to_string(line) + ": the file cannot be read";
      break;
  }
  return m;
}

// The base class is initialised before the members, so fault_message reads the strings before they
// are moved from.
ReadFault::ReadFault(Kind kind, std::string file, int4 line, std::string label, std::string expected,
                     std::string found)
    : std::runtime_error(fault_message(kind, file, line, label, expected, found)),
      kind_(kind),
      file_(std::move(file)),
      line_(line),
      label_(std::move(label)),
      expected_(std::move(expected)),
      found_(std::move(found)) {}

}  // namespace vorax
