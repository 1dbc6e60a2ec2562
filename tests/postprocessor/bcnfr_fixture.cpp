// Writes the flow-rate file of a whole-program case through the shared layout,
// as the simulator's writer would:
//   bcnfr_fixture talven_header|talven_zones <file>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/postprocessor/fixture.h"

namespace {

using talven::int4;
using talven::real8;
using talven::testing::BcnfrPlane;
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

// A 4 x 1 x 3 vertical section in metres and days with heat and solute:
// specified values on the west column, a flux on two top cells of which one
// also leaks (code 5), leakage on the two top cells to the east, conduction
// under the bottom layer; two planes at 10 and 1000 days.
BcnfrFixture talven_zones_static() {
  BcnfrFixture f = grid_fixture(4, 1, 3);
  f.header.title = std::string("Vertical section with four boundaries") + std::string(43, ' ') + "Two time planes";
  f.header.heat = true;
  f.header.solute = true;
  f.x = {0, 100, 200, 300};
  f.y = {0};
  f.z = {-20, -10, 0};
  const auto code = [&f](int4 m, int4 c) { f.ibc[static_cast<std::size_t>(m - 1)] = c; };
  code(1, 100100000);
  code(5, 100100000);
  code(9, 100000000);
  code(10, 200200000);
  code(11, 500000000);
  code(12, 300000000);
  for (int4 m : {2, 3, 4}) code(m, 400000);
  add_class(f, BcnfrClass::SpecifiedValue, {1, 5, 9});
  add_class(f, BcnfrClass::SpecifiedFlux, {10, 11});
  add_class(f, BcnfrClass::Leakage, {11, 12});
  add_class(f, BcnfrClass::HeatConduction, {2, 3, 4});
  return f;
}

// Plane k: the rates of plane 1 times k, the amounts times 100^(k-1).
BcnfrPlane talven_zones_plane(int4 itime, real8 time, real8 rate, real8 amount) {
  using Rows = std::vector<std::vector<real8>>;
  const auto scaled = [](Rows rows, std::size_t first_amount, real8 rate_factor, real8 amount_factor) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (real8& v : rows[r]) v *= r < first_amount ? rate_factor : amount_factor;
    return rows;
  };
  BcnfrPlane p;
  p.itime = itime;
  p.time = time;
  // Fluid, heat, solute rates; fluid mass, fluid volume, heat, solute amounts.
  p.rows[static_cast<int>(BcnfrClass::SpecifiedValue)] = scaled(
      {{2.5, 1.25, -0.5}, {1000, 500, -200}, {0.25, 0.125, 0}, {216000, 108000, -43200}, {216, 108, -43.2},
       {8.64e7, 4.32e7, -1.728e7}, {21600, 10800, 0}},
      3, rate, amount);
  // Fluid mass, advective heat and solute, specified heat and solute fluxes; amounts.
  p.rows[static_cast<int>(BcnfrClass::SpecifiedFlux)] = scaled(
      {{-1.5, 3.0}, {-600, 1200}, {-0.015, 0.03}, {50, 0}, {0.5, 0}, {-129600, 259200}, {-129.6, 259.2},
       {-5.184e7, 1.0368e8}, {-1296, 2592}},
      5, rate, amount);
  p.rows[static_cast<int>(BcnfrClass::Leakage)] = scaled(
      {{0.8, -0.3}, {320, -120}, {0.008, -0.003}, {69120, -25920}, {69.12, -25.92}, {2.7648e7, -1.0368e7},
       {691.2, -259.2}},
      3, rate, amount);
  p.rows[static_cast<int>(BcnfrClass::HeatConduction)] =
      scaled({{10, 20, 30}, {864000, 1728000, 2592000}}, 1, rate, amount);
  return p;
}

std::string talven_zones() {
  return talven::testing::bcnfr_bytes(talven_zones_static(), {talven_zones_plane(5, 10.0, 1, 1),
                                                                talven_zones_plane(12, 1000.0, 2, 100)});
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view which = argc == 3 ? argv[1] : "";
  if (which != "talven_header" && which != "talven_zones") {
    std::cerr << "usage: bcnfr_fixture talven_header|talven_zones <file>\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << (which == "talven_header" ? talven::testing::bcnfr_bytes(talven_header()) : talven_zones());
  out.close();
  if (!out) {
    std::cerr << "bcnfr_fixture: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
