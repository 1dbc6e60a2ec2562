// Test support of the post-processor: flow-rate files written through the
// shared layout, and states with their files in memory.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/bcnfr/bcnfr.h"
#include "postprocessor/state.h"

namespace talven::testing {

// The static part of a flow-rate file. A class is written only when it is in
// `written` (its list may be empty); the simulator writes those with cells.
struct BcnfrFixture {
  vorax::BcnfrHeader header;
  std::vector<int4> ibc;
  std::vector<real8> x, y, z;
  std::array<std::vector<int4>, vorax::kBcnfrClasses> lists;
  std::array<bool, vorax::kBcnfrClasses> written{};
  std::string time_unit = "d";  // in the time label of every plane
};

// One time plane: per class, its value rows in record order (as many as
// bcnfr_value_rows), one value per cell; a class without rows has zeros. Rows
// that the header's heat and solute flags leave out are not written. A class
// appears in a plane when it was written with cells, as the simulator does.
struct BcnfrPlane {
  int4 itime = 0;
  real8 time = 0;
  std::array<std::vector<std::vector<real8>>, vorax::kBcnfrClasses> rows;
};
// A plane whose value of class c, row r (from 0) and cell l (from 1) is value(c, r, l).
BcnfrPlane plane_of(const BcnfrFixture& f, int4 itime, real8 time,
                    const std::function<real8(vorax::BcnfrClass, int, int4)>& value);

// A grid of nx by ny by nz with coordinates 0, 10, 20, ... along every axis,
// node codes 0, metric units, days, Cartesian, isothermal, no solute.
BcnfrFixture grid_fixture(int4 nx, int4 ny, int4 nz);
// Adds a class with its list.
void add_class(BcnfrFixture& f, vorax::BcnfrClass c, std::vector<int4> list);

// The bytes of the file as the simulator's writer lays them out.
std::string bcnfr_bytes(const BcnfrFixture& f);
// The same followed by time planes.
std::string bcnfr_bytes(const BcnfrFixture& f, const std::vector<BcnfrPlane>& planes);

// A state whose terminal, echo, listing and files are in memory.
struct MemoryRun {
  MemoryRun();
  std::istringstream in;
  std::ostringstream out;
  std::unique_ptr<State> s;

  // Opens the zone input file and the flow-rate file on their units.
  void open_inputs(const std::string& zone_input, const std::string& bcnfr);
  std::string echo() const;
  std::string listing() const;
};

// Sets up grid counts, coordinates and the work arrays of a state directly, as
// read1 would leave them: coordinates from the fixture.
void set_grid(State& s, const BcnfrFixture& f);

// Zones set directly, as read2 leaves them, with their totals at zero.
struct ZoneDef {
  std::string name;
  int4 type = 0;
  std::vector<int4> nodes;  // ascending
};
void set_zones(State& s, const std::vector<ZoneDef>& zones);

// The comment-free copy of a zone input text, as read1 leaves it.
vorax::LineCursor scratch_of(const std::string& text);

// Lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace talven::testing
