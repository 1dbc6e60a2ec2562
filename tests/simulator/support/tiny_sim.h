// Test-side builder: a simulation state for a tiny grid, set up directly
// without parsing an input file.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "common/array/types.h"
#include "simulator/model/sim.h"

namespace vorax::test {

// A Sim whose terminal reads `terminal_in` and writes into `terminal_out`.
// Not movable: the terminal refers to the two streams.
struct TestSim {
  explicit TestSim(std::string terminal_input = {});
  TestSim(const TestSim&) = delete;
  TestSim& operator=(const TestSim&) = delete;

  std::istringstream terminal_in;
  std::ostringstream terminal_out;
  Sim s;  // declared last: built on the two streams
};

struct TinyGrid {
  int4 nx = 3;
  int4 ny = 2;
  int4 nz = 2;
};

// Node spacings of the tiny grid, m: x(i) = kDx (i - 1), and so on.
inline constexpr real8 kDx = 10;
inline constexpr real8 kDy = 10;
inline constexpr real8 kDz = 5;

// A new run on a Cartesian grid in metric units and seconds, isothermal and
// without solute, one porous-media zone covering the grid, no boundary
// conditions, no wells, solver method 1. Set: the grid counts, node
// coordinates, zone and zone mask, unit labels and conversion factors (all 1,
// the temperature offsets 0), fluid and zone properties, and the per-cell
// arrays that exist before the time loop: the state of mcv at rest
// (hydrostatic pressure from 0 at the top layer, 15 deg C, no solute, density
// from the equation of state, viscosity 0.001 Pa s, saturated), its changes,
// flows and velocities at 0, the boundary codes 0, the right-hand sides,
// matrix and print work at 0. Solver tables, face areas, conductances and
// volumes are left unallocated.
std::unique_ptr<TestSim> make_tiny_sim(TinyGrid g = {});

}  // namespace vorax::test
