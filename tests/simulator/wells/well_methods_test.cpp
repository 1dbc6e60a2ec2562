// Method codes: only those the well model has pass the checks after the
// initialisation; every other code is rejected with flag 53.

#include <gtest/gtest.h>

#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr int4 kFlagWellMethod = 53;

// The tiny 3x2x2 grid with one sound well of the given method in column
// (2, 1), completed over both layers.
bool rejected(int4 method) {
  auto t = test::make_tiny_sim({3, 2, 2});
  Sim& s = t->s;
  s.mcc.orenpr = 12;
  s.io.open_memory(Unit::Clog);
  auto& mcw = s.mcw;
  mcw.nwel = 1;
  mcw.iw.allocate(1, 2);
  mcw.jw.allocate(1, 1);
  mcw.lcbw.allocate(1, 1);
  mcw.lctw.allocate(1, 2);
  mcw.wqmeth.allocate(1, method);
  s.mg2.wcf.allocate(2, 1.0);
  error4(s);
  EXPECT_EQ(s.mcc.errexi, s.mcc.ierr(kFlagWellMethod)) << method;
  return s.mcc.ierr(kFlagWellMethod);
}

TEST(WellMethods, OnlyTheDefinedCodesPass) {
  for (const int4 m : {0, 10, 11, 12, 13, 20, 30, 40, 50}) EXPECT_FALSE(rejected(m)) << m;
  for (const int4 m : {-1, 1, 5, 9, 14, 19, 21, 25, 29, 31, 39, 41, 45, 49, 51, 60}) EXPECT_TRUE(rejected(m)) << m;
}

}  // namespace
}  // namespace vorax
