#include "common/input/read_fault.h"

#include <utility>

namespace vorax {

static std::string fault_message(ReadFault::Kind kind, const std::string& file, int4 line,
                                 const std::string& label, const std::string& expected,
                                 const std::string& found) {
  std::string m = "Read error in file \"" + file + "\"";
  switch (kind) {
    case ReadFault::Kind::BadValue:
      m += ", line " + std::to_string(line) + ", record " + label + ": expected " + expected + ", found \"" +
           found + "\"";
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
