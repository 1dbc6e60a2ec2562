// Whole layouts against what gfortran wrote for the same items (tools/fortran_format).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/format/format.h"

namespace vorax {
namespace {

struct LayoutCase {
  std::string name, layout, items, expected;
};

// Reads blocks that open with @case and close with @end. A line matching no keyword belongs to the
// expected output, blank lines included, and gets back the newline that getline removed. A block
// without @end is not stored.
std::vector<LayoutCase> read_layout_cases() {
  std::ifstream in(std::string(VORAX_FORMAT_DATA_DIR) + "/layouts.txt");
  std::vector<LayoutCase> cases;
  std::string line;
  LayoutCase c;
  while (std::getline(in, line)) {
    if (line.rfind("@case ", 0) == 0) {
      // Clears the expected text of the previous case, which would otherwise keep growing.
      c = LayoutCase{};
      c.name = line.substr(6);
    } else if (line.rfind("@layout ", 0) == 0) {
      c.layout = line.substr(8);
    } else if (line.rfind("@items ", 0) == 0) {
      c.items = line.substr(7);
    } else if (line == "@end") {
      cases.push_back(c);
    } else {
      c.expected += line + "\n";
    }
  }
  return cases;
}

// Items "i:1|r:1.5|l:T|a:text" handed to a writer one by one.
std::string written(const LayoutCase& c) {
  const Format f(c.layout);
  std::string out;
  // The number and types of the items are known only at run time, so the writer is driven
  // directly.
  detail::Writer w(f, out);
  std::size_t at = 0;
  while (at < c.items.size()) {
    // For "i:1|r:1.5" the first bar is at 3, the value is "1" and the next item starts at 4. A
    // text item therefore cannot contain a bar.
    std::size_t bar = c.items.find('|', at);
    if (bar == std::string::npos) bar = c.items.size();
    const std::string item = c.items.substr(at, bar - at);
    const std::string value = item.substr(2);
    switch (item[0]) {
      case 'i':
        w.put_integer(std::stoll(value));
        break;
      case 'r':
        w.put_real(std::stod(value));
        break;
      case 'l':
        w.put_logical(value == "T");
        break;
      case 'a':
        w.put_text(value);
        break;
      default:
        ADD_FAILURE() << c.name << ": unknown item " << item;
    }
    at = bar + 1;
  }
  // Has to come after the last item and before the text is used, since it completes the output.
  w.finish();
  return out;
}

TEST(FormatLayouts, EveryLayoutAsTheFortranLibraryWritesIt) {
  const std::vector<LayoutCase> cases = read_layout_cases();
  ASSERT_GE(cases.size(), 60u) << "reference layouts missing or cut short";
  for (const LayoutCase& c : cases) EXPECT_EQ(written(c), c.expected) << c.name << ": " << c.layout;
}

}  // namespace
}  // namespace vorax
