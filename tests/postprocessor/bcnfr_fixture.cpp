// Writes the flow-rate file of a whole-program case through the shared layout,
// as the simulator's writer would:
//   bcnfr_fixture <case> <file>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tests/postprocessor/fixture.h"

namespace {

using talven::int4;
using talven::testing::add_class;
using talven::testing::BcnfrFixture;
using talven::testing::grid_fixture;
using vorax::BcnfrClass;

// A 10 x 2 x 4 section in metres and days: specified values on the west face,
// five leakage cells in the top layer of the first row; no time plane.
BcnfrFixture talven_header() {
  BcnfrFixture f = grid_fixture(10, 2, 4);
  f.header.title = std::string("Ten-column section with a river") + std::string(49, ' ') + "Run one, static part only";
  f.x = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
  f.y = {0, 50};
  f.z = {-30, -20, -10, 0};
  auto node = [](int4 i, int4 j, int4 k) { return i + 10 * (j - 1) + 20 * (k - 1); };
  std::vector<int4> west, river;
  for (int4 k = 1; k <= 4; ++k)
    for (int4 j = 1; j <= 2; ++j) west.push_back(node(1, j, k));
  for (int4 i = 3; i <= 7; ++i) river.push_back(node(i, 1, 4));
  for (int4 m : west) f.ibc[static_cast<std::size_t>(m - 1)] = 100000000;
  for (int4 m : river) f.ibc[static_cast<std::size_t>(m - 1)] = 300000000;
  add_class(f, BcnfrClass::SpecifiedValue, west);
  add_class(f, BcnfrClass::Leakage, river);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "talven_header") {
    std::cerr << "usage: bcnfr_fixture talven_header <file>\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << talven::testing::bcnfr_bytes(talven_header());
  out.close();
  if (!out) {
    std::cerr << "bcnfr_fixture: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
