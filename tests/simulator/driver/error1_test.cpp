#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

struct Case {
  int4 nx, ny, nz, nhcn, slmeth, tmunit;
  std::set<int4> flags;
  bool heat = false;  // with heat-conduction cells switched on (NHCBC 1)
  int4 nwel = 0;
};

std::set<int4> set_flags(const Mcc& mcc) {
  std::set<int4> out;
  for (int4 n = 1; n <= 200; ++n)
    if (mcc.ierr(n)) out.insert(n);
  return out;
}

class Error1Cases : public ::testing::TestWithParam<Case> {};

TEST_P(Error1Cases, FlagsAndSummary) {
  const Case& c = GetParam();
  test::TestSim t;
  t.s.io.open_memory(Unit::Clog);
  t.s.mcg.nx = c.nx;
  t.s.mcg.ny = c.ny;
  t.s.mcg.nz = c.nz;
  t.s.mcb.nhcn = c.nhcn;
  t.s.mcc.slmeth = c.slmeth;
  t.s.mcc.tmunit = c.tmunit;
  t.s.mcc.heat = c.heat;
  t.s.mcb.nhcbc = c.heat ? 1 : 0;
  t.s.mcw.nwel = c.nwel;
  t.s.mcc.errexi = c.flags.empty();  // the opposite of the outcome: replaced
  t.s.mcc.ierr(150) = true;          // cleared

  error1(t.s);

  EXPECT_EQ(set_flags(t.s.mcc), c.flags);
  EXPECT_EQ(t.s.mcc.errexi, !c.flags.empty());
  // The report is printed exactly when a flag is set.
  EXPECT_EQ(t.s.io.memory_text(Unit::Clog).empty(), c.flags.empty());
  EXPECT_EQ(t.terminal_out.str().empty(), c.flags.empty());
}

constexpr int4 kBig = 2000;  // kBig^3 = 8e9 nodes

INSTANTIATE_TEST_SUITE_P(
    Table, Error1Cases,
    ::testing::Values(
        // nx, ny, nz, nhcn, slmeth, tmunit
        Case{2, 1, 2, 0, 1, 1, {}},                              // smallest grid
        Case{3, 1, 3, 0, 3, 4, {}},                              //
        Case{3, 2, 2, 10, 5, 6, {}},                             // nhcn at its limit
        Case{1, 1, 2, 0, 1, 1, {1}},                             // nx too small
        Case{2, 0, 2, 0, 1, 1, {1}},                             // ny too small
        Case{2, 1, 1, 0, 1, 1, {1}},                             // nz too small
        Case{-5, -5, 2, 0, 1, 1, {1}},                           // negative counts
        Case{2, 1, 2, 11, 1, 1, {5}},                            // nhcn above 10
        Case{2, 1, 2, 0, 2, 1, {9}},                             // SOR withdrawn: 9 only
        Case{2, 1, 2, 0, 4, 1, {7}},                             // 4 unknown: 7 only
        Case{2, 1, 2, 0, 0, 1, {7}},                             //
        Case{2, 1, 2, 0, -1, 1, {7}},                            //
        Case{2, 1, 2, 0, 6, 1, {7}},                             //
        Case{2, 1, 2, 0, 1, 0, {}},                              // 0 and below mean seconds
        Case{2, 1, 2, 0, 1, -3, {}},                             //
        Case{2, 1, 2, 0, 1, 5, {kFlagTimeUnit}},                 // 5 has no unit
        Case{2, 1, 2, 0, 1, 7, {kFlagTimeUnit}},                 // nor anything above 6
        Case{kBig, kBig, kBig, 0, 1, 1, {kFlagGridCount}},       // node count overflows
        Case{46341, 46341, 2, 0, 1, 1, {kFlagGridCount}},        // already nx*ny does
        Case{1073741823, 1, 2, 0, 1, 1, {}},                     // 2147483646 nodes fit
        Case{1073741824, 1, 2, 0, 1, 1, {kFlagGridCount}},       // 2147483648 do not
        Case{1, 0, 1, 11, 2, 5, {1, kFlagTimeUnit, 5, 9}},       // several at once
        Case{2, 1, 2, -1, 1, 1, {kFlagNegativeNhcn}},            // a negative count
        Case{2, 1, 2, -1, 1, 1, {kFlagNegativeNhcn}, true},      // with cells: that fault alone
        Case{2, 1, 2, 0, 1, 1, {kFlagHeatConductionGrid}, true}, // cells without an outer grid
        Case{2, 1, 2, 1, 1, 1, {kFlagHeatConductionGrid}, true}, // nor with the cell's own node only
        Case{2, 1, 2, 2, 1, 1, {}, true},                        // two nodes give a gradient
        Case{2, 1, 2, 11, 1, 1, {5}, true},                      //
        Case{3, 2, 2, 0, 1, 1, {}, false, 6},                    // a well in every column
        Case{3, 2, 2, 0, 1, 1, {kFlagWellCount}, false, 7},      // more wells than columns
        Case{3, 2, 2, 0, 1, 1, {kFlagWellCount}, false, 2147483647}));

TEST(Error1, ReportListsTheTextsOnTheLogAndTheTerminal) {
  test::TestSim t;
  t.s.io.open_memory(Unit::Clog);
  t.s.mcg.nx = 3;
  t.s.mcg.ny = 1;
  t.s.mcg.nz = 3;
  t.s.mcc.tmunit = 1;
  t.s.mcc.slmeth = 2;
  error1(t.s);
  const std::string text = "     9   - READ1 -  Solution method SOR is no longer supported\n";
  EXPECT_EQ(t.terminal_out.str(), text);
  EXPECT_EQ(t.s.io.memory_text(Unit::Clog),
            "\n\n" + std::string(40, ' ') + "**** The Following Errors Were Detected ****\n" + text);
}

}  // namespace
}  // namespace vorax
