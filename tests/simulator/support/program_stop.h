// Test-side catch of a program stop: the ProgramStop a call ends with.
#pragma once

#include <gtest/gtest.h>

#include "common/io/stop.h"

namespace vorax::test {

// The stop the call ends with; fails the test when it returns normally.
template <class F>
ProgramStop stop_of(F&& f) {
  try {
    f();
  } catch (const ProgramStop& e) {
    return e;
  }
  ADD_FAILURE() << "no stop";
  return ProgramStop(0);
}

}  // namespace vorax::test
