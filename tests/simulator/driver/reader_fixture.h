// A tiny model set up as group 1 and init1 leave it, whose scratch unit holds a
// given input text and whose read echo, calculation log and main listing are
// memory units, for the tests of the group 2 readers.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/common/input/scratch_of.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

inline std::unique_ptr<TestSim> sim_reading(std::string_view input, TinyGrid g = {}) {
  auto t = make_tiny_sim(g);
  Sim& s = t->s;
  s.io.open_memory(Unit::Rde);
  s.io.open_memory(Unit::Clog);
  s.io.open_memory(Unit::Out);
  s.scratch = scratch_of(input);
  return t;
}

// The lines of a memory unit, without their line ends.
inline std::vector<std::string> lines_of(const Sim& s, Unit u) {
  std::vector<std::string> out;
  std::istringstream in(s.io.memory_text(u));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

inline std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The set flags, ascending.
inline std::vector<int4> set_flags(const Sim& s) {
  std::vector<int4> v;
  for (int4 n = 1; n <= 200; ++n)
    if (s.mcc.ierr(n)) v.push_back(n);
  return v;
}

}  // namespace vorax::test
