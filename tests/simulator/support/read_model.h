// Test-side runs of the simulator's own input: a model text read through group 2 and its check.
#pragma once

#include <memory>
#include <string>

#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

// A new run of `input` through read1, init1, error1, read2 and error2, the
// input, echo, log and listing on memory units.
std::unique_ptr<TestSim> read_through_group_two(const std::string& input);

// The whole text of a file; empty when it cannot be read.
std::string file_text(const std::string& path);

}  // namespace vorax::test
