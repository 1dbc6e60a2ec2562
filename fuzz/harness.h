// What every harness shares: the outcomes a damaged input may have, and the
// ones that are faults of the program.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <new>
#include <stdexcept>

#include "common/binary/records.h"
#include "common/input/read_fault.h"
#include "common/io/stop.h"
#include "common/io/units.h"

namespace vorax::fuzz {

// An input the harness leaves alone: a model larger than the harness gives
// memory to, which a run would allocate as it asks.
struct Skipped {};

// Runs `f`; the ways a run stops on bad input are outcomes, a logic error
// (an index out of bounds, an impossible branch) is a finding.
inline void run_guarded(const std::function<void()>& f) {
  try {
    f();
  } catch (const Skipped&) {
  } catch (const ProgramStop&) {
  } catch (const ReadFault&) {
  } catch (const RecordFault&) {
  } catch (const UnitFault&) {
  } catch (const std::logic_error& e) {
    std::fprintf(stderr, "logic error: %s\n", e.what());
    std::abort();
  }
}

// The largest model a harness runs: nodes, and search directions times nodes.
inline constexpr long long kMostNodes = 4000;
inline constexpr long long kMostDirectionEntries = 4000000;

}  // namespace vorax::fuzz
