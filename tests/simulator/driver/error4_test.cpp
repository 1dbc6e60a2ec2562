#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/box_input.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr const char* kIndexHeading = "                                        Boundary Condition Index Array";

// The tiny 3x2x2 grid (z = 0, 5) with its one zone over every node, all
// codes 0, one well in column (2, 1) completed over layers 1..2 with
// method 10 and factor 1, and the calculation log in memory.
std::unique_ptr<test::TestSim> make_checked_model(test::TinyGrid g = {3, 2, 2}) {
  auto t = test::make_tiny_sim(g);
  Sim& s = t->s;
  s.mcc.orenpr = 12;
  s.io.open_memory(Unit::Clog, "Clog.test");
  auto& mcw = s.mcw;
  mcw.nwel = 1;
  mcw.iw.allocate(1, 2);
  mcw.jw.allocate(1, 1);
  mcw.lcbw.allocate(1, 1);
  mcw.lctw.allocate(1, 2);
  mcw.wqmeth.allocate(1, 10);
  s.mg2.wcf.allocate(2, 1.0);  // element layer 1 only; entry 2 is the top node layer
  return t;
}

std::set<int4> set_flags(const Sim& s) {
  std::set<int4> f;
  for (int4 n = 1; n <= 200; ++n)
    if (s.mcc.ierr(n)) f.insert(n);
  return f;
}

TEST(Error4, CaseTable) {
  struct Case {
    const char* what;
    std::function<void(Sim&)> change;
    std::set<int4> flags;
  };
  const std::vector<Case> cases = {
      {"a sound model", [](Sim&) {}, {}},
      {"water table above the uppermost half cell",
       [](Sim& s) {
         s.mcc.ichwt = true;
         s.mg2.hwt.allocate(12, 0.0);
         s.mg2.hwt(9) = 7.6;
       },
       {45}},
      {"water table at the top of the uppermost half cell",
       [](Sim& s) {
         s.mcc.ichwt = true;
         s.mg2.hwt.allocate(12, 7.5);
       },
       {}},
      {"water table above the limit below the top plane only",
       [](Sim& s) {
         s.mcc.ichwt = true;
         s.mg2.hwt.allocate(12, 0.0);
         for (int4 m = 1; m <= 6; ++m) s.mg2.hwt(m) = 100;
       },
       {}},
      {"zone of one x plane", [](Sim& s) { s.mcg.i1z(1) = s.mcg.i2z(1) = 2; }, {64, 63}},
      {"zone of one z plane", [](Sim& s) { s.mcg.k2z(1) = 1; }, {64, 63}},
      {"zone reversed in y", [](Sim& s) { std::swap(s.mcg.j1z(1), s.mcg.j2z(1)); }, {64, 63}},
      {"zone beyond the grid", [](Sim& s) { s.mcg.i2z(1) = 4; }, {66}},
      {"cylindrical zone beyond the first y plane",
       [](Sim& s) {
         s.mcc.cylind = true;
         s.mcg.j1z(1) = 1;
         s.mcg.j2z(1) = 2;
       },
       {65}},
      {"inactive cell inside the zone", [](Sim& s) { s.mcb.ibc(4) = -1; }, {63}},
      {"active cell outside every zone", [](Sim& s) { s.mcg.i2z(1) = 2; }, {63}},
      {"well column outside in x", [](Sim& s) { s.mcw.iw(1) = 4; }, {51}},
      {"well column outside in y", [](Sim& s) { s.mcw.jw(1) = 0; }, {51}},
      {"well screen within one layer", [](Sim& s) { s.mcw.lctw(1) = 1; }, {52}},
      {"well screen upside down", [](Sim& s) { s.mcw.lcbw(1) = 2, s.mcw.lctw(1) = 1; }, {52, 55}},
      {"well screen above the grid", [](Sim& s) { s.mcw.lctw(1) = 3; }, {52}},
      {"well screen below the grid", [](Sim& s) { s.mcw.lcbw(1) = 0; }, {52}},
      {"well method 50", [](Sim& s) { s.mcw.wqmeth(1) = 50; }, {}},
      {"well method between the defined ones", [](Sim& s) { s.mcw.wqmeth(1) = 15; }, {53}},
      {"well method beyond 50", [](Sim& s) { s.mcw.wqmeth(1) = 51; }, {53}},
      {"well method negative", [](Sim& s) { s.mcw.wqmeth(1) = -1; }, {53}},
      {"zero end completion factor", [](Sim& s) { s.mg2.wcf(1) = 0; }, {56, 62}},
      {"negative completion factor", [](Sim& s) { s.mg2.wcf(1) = -1; }, {56, 61, 62}},
      {"idle well: factors not checked",
       [](Sim& s) {
         s.mcw.wqmeth(1) = 0;
         s.mg2.wcf(1) = -1;
       },
       {}},
      {"aquifer cells without a function", [](Sim& s) { s.mcb.naifc = 2; }, {34}},
      {"aquifer cells with a function",
       [](Sim& s) {
         s.mcb.naifc = 2;
         s.mcb.iaif = 2;
       },
       {}},
      {"water-table fault skips the zone and well checks",
       [](Sim& s) {
         s.mcc.ichwt = true;
         s.mg2.hwt.allocate(12, 8.0);
         s.mcg.i2z(1) = 4;
         s.mcw.iw(1) = 9;
       },
       {45}},
      {"zone fault skips the well checks",
       [](Sim& s) {
         s.mcg.i2z(1) = 4;
         s.mcw.iw(1) = 9;
         s.mcb.naifc = 1;
       },
       {66}},
  };
  for (const Case& c : cases) {
    auto t = make_checked_model();
    Sim& s = t->s;
    c.change(s);
    error4(s);
    EXPECT_EQ(set_flags(s), c.flags) << c.what;
    EXPECT_EQ(s.mcc.errexi, !c.flags.empty()) << c.what;
    EXPECT_FALSE(s.mcc.errexe) << c.what;
    const auto lines = test::clog_lines(s);
    bool heading = false;
    for (const std::string& l : lines) heading = heading || l == kIndexHeading;
    EXPECT_TRUE(heading) << c.what;
  }
}

// Completion factors of the second of two wells on a grid of three element
// layers (nz = 4): entry (w - 1) nz + k belongs to element layer k, entry
// w nz to no layer. The first well is sound, with 0 in its unused entry.
TEST(Error4, CompletionFactorsOfTheSecondWell) {
  struct Case {
    const char* what;
    int4 lcbw, lctw;
    real8 wcf[4];  // element layers 1 to 3, then the unused entry
    std::set<int4> flags;
  };
  const std::vector<Case> cases = {
      {"all positive", 1, 4, {1, 1, 1, 0}, {}},
      {"zero below the screen", 2, 4, {0, 1, 1, 0}, {}},
      {"zero above the screen", 1, 3, {1, 1, 0, 0}, {}},
      {"zero inside the screen", 1, 4, {1, 0, 1, 0}, {}},
      {"zero in the lowest interval", 2, 4, {1, 0, 1, 0}, {56}},
      {"zero in the highest interval", 1, 3, {1, 0, 1, 0}, {56}},
      {"negative outside the screen", 2, 3, {-1, 1, 1, 0}, {61}},
      {"unused entry negative", 1, 4, {1, 1, 1, -1}, {}},
      {"none positive", 1, 4, {0, 0, 0, 1}, {56, 62}},
  };
  for (const Case& c : cases) {
    auto t = make_checked_model({3, 2, 4});
    Sim& s = t->s;
    auto& mcw = s.mcw;
    mcw.nwel = 2;
    mcw.iw.allocate(2, 2);
    mcw.iw(1) = 1;
    mcw.jw.allocate(2, 1);
    mcw.lcbw.allocate(2, 1);
    mcw.lcbw(2) = c.lcbw;
    mcw.lctw.allocate(2, 4);
    mcw.lctw(2) = c.lctw;
    mcw.wqmeth.allocate(2, 10);
    s.mg2.wcf.allocate(8, 1.0);
    s.mg2.wcf(4) = 0;
    for (int4 k = 1; k <= 4; ++k) s.mg2.wcf(4 + k) = c.wcf[k - 1];
    error4(s);
    EXPECT_EQ(set_flags(s), c.flags) << c.what;
    EXPECT_EQ(s.mcc.errexi, !c.flags.empty()) << c.what;
  }
}

// On a cylindrical grid the well stands on the axis: its y index is not
// checked, and its cells are those of the only y plane.
TEST(Error4, CylindricalWellColumn) {
  for (int4 jw : {1, 0, 5}) {
    auto t = make_checked_model({3, 1, 2});
    Sim& s = t->s;
    s.mcc.cylind = true;
    s.mcw.iw(1) = 1;
    s.mcw.jw(1) = jw;
    error4(s);
    EXPECT_EQ(set_flags(s), std::set<int4>{}) << jw;
    EXPECT_FALSE(s.mcc.errexi) << jw;
  }
  auto t = make_checked_model({3, 1, 2});
  Sim& s = t->s;
  s.mcc.cylind = true;
  s.mcw.iw(1) = 1;
  s.mcw.jw(1) = 5;
  s.mcg.i1z(1) = 2;               // the well's column lies outside the zone
  s.mcb.ibc(1) = s.mcb.ibc(4) = -1;  // and is inactive
  error4(s);
  EXPECT_EQ(set_flags(s), (std::set<int4>{54, 55}));
}

// A well completed only in inactive cells; the zone leaves them out so that
// the zone check passes.
TEST(Error4, WellInInactiveCells) {
  auto t = make_checked_model();
  Sim& s = t->s;
  s.mcg.i2z(1) = 2;  // nodes i = 3 lie in no zone
  s.mcw.iw(1) = 3;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    int4 i, j, k;
    mtoijk(m, i, j, k, 3, 2);
    if (i == 3) s.mcb.ibc(m) = -1;
  }
  error4(s);
  EXPECT_EQ(set_flags(s), (std::set<int4>{54, 55}));
  EXPECT_TRUE(s.mcc.errexi);
}

TEST(Error4, UncoveredCellsAreListed) {
  auto t = make_checked_model();
  Sim& s = t->s;
  s.mcg.i2z(1) = 2;  // nodes i = 3 stay active outside the zone
  s.mcb.ibc(1) = -1;  // an inactive node inside it
  error4(s);
  const auto lines = test::clog_lines(s);
  std::vector<std::string> listed;
  for (size_t n = 0; n < lines.size(); ++n)
    if (lines[n].find("Active Cell") != std::string::npos) {
      listed.push_back(lines[n]);
      ASSERT_GT(n, 0u);
      EXPECT_EQ(lines[n - 1], "");
    }
  const std::vector<std::string> want = {
      "          ** Active Cell Not In Defined Zone; Cell I,J,K:M -    1    1    1    1",
      "          ** Active Cell Not In Defined Zone; Cell I,J,K:M -    3    1    1    3",
      "          ** Active Cell Not In Defined Zone; Cell I,J,K:M -    3    2    1    6",
      "          ** Active Cell Not In Defined Zone; Cell I,J,K:M -    3    1    2    9",
      "          ** Active Cell Not In Defined Zone; Cell I,J,K:M -    3    2    2   12",
  };
  EXPECT_EQ(listed, want);
}

// An input error found earlier skips every check, but the array is printed.
TEST(Error4, EarlierInputErrorStillPrintsTheIndexArray) {
  auto t = make_checked_model();
  Sim& s = t->s;
  s.mcc.errexi = true;
  s.mcw.iw(1) = 9;
  s.mcg.i2z(1) = 4;
  error4(s);
  EXPECT_TRUE(set_flags(s).empty());
  const auto lines = test::clog_lines(s);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], kIndexHeading);
}

// A run whose input failed is not initialised, which turns a cylindrical
// grid to vertical slices, and may not have read the orientation at all:
// the array is printed all the same.
TEST(Error4, IndexArrayOfAnUninitialisedRun) {
  struct Case {
    bool cylind;
    int4 orenpr;
    const char* orientation;
  };
  for (const Case& c : {Case{true, 0, "Vertical Slices"}, Case{false, 0, "Areal Layers"},
                        Case{false, 13, "Vertical Slices"}, Case{false, -12, "Areal Layers"}}) {
    SCOPED_TRACE(testing::Message() << c.cylind << " " << c.orenpr);
    auto t = make_checked_model(c.cylind ? test::TinyGrid{3, 1, 2} : test::TinyGrid{3, 2, 2});
    Sim& s = t->s;
    s.mcc.cylind = c.cylind;
    s.mcc.orenpr = c.orenpr;
    s.mcc.errexi = true;
    s.mcb.ibc(2) = 100000000;
    error4(s);
    const auto lines = test::clog_lines(s);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[1], kIndexHeading);
    EXPECT_EQ(lines[3], std::string(20, ' ') + c.orientation);
    const std::string log = s.io.memory_text(Unit::Clog);
    EXPECT_NE(log.find("  100000000."), std::string::npos) << log;
  }
}

// Group 1 counts that error1 rejected leave no grid: nothing is printed, not
// even the heading.
TEST(Error4, NoGridPrintsNoIndexArray) {
  auto t = make_checked_model();
  Sim& s = t->s;
  s.mcc.errexi = true;
  s.mcg.nx = 0;
  s.mcg.nxy = 0;
  s.mcg.nxyz = 0;
  error4(s);
  EXPECT_EQ(s.io.memory_text(Unit::Clog), "");
}

// A well that initialisation could give no index (flag 148, not yet an
// input error) hides none of the faults the checks find; once they have run
// it stops the run too.
TEST(Error4, WellWithoutIndexStopsTheRunAfterTheChecks) {
  struct Case {
    const char* what;
    std::function<void(Sim&)> change;
    std::set<int4> flags;
  };
  const std::vector<Case> cases = {
      {"no other fault", [](Sim&) {}, {148}},
      {"a well column outside the grid", [](Sim& s) { s.mcw.iw(1) = 9; }, {51, 148}},
      {"a zone beyond the grid", [](Sim& s) { s.mcg.i2z(1) = 4; }, {66, 148}},
  };
  for (const Case& c : cases) {
    auto t = make_checked_model();
    Sim& s = t->s;
    s.mcc.ierr(148) = true;
    c.change(s);
    error4(s);
    EXPECT_EQ(set_flags(s), c.flags) << c.what;
    EXPECT_TRUE(s.mcc.errexi) << c.what;
  }
}

// The viscosity warnings stop no run: the checks go on and the input-error
// flag stays clear.
TEST(Error4, ViscosityWarningsAreNotInputErrors) {
  auto t = make_checked_model();
  Sim& s = t->s;
  s.mcc.ierr(67) = true;
  s.mcc.ierr(68) = true;
  s.mcw.iw(1) = 9;
  error4(s);
  EXPECT_EQ(set_flags(s), (std::set<int4>{51, 67, 68}));
  EXPECT_TRUE(s.mcc.errexi);

  auto t2 = make_checked_model();
  Sim& s2 = t2->s;
  s2.mcc.ierr(67) = true;
  error4(s2);
  EXPECT_FALSE(s2.mcc.errexi);
}

// Every node's code as a whole number, areal layers from the top; a
// specified pressure prints as 100000000.
TEST(Error4, IndexArrayLayout) {
  auto t = make_checked_model();
  Sim& s = t->s;
  s.mcb.ibc(1) = 100000000;
  s.mcb.ibc(8) = 200;
  s.mcb.ibc(12) = -1;  // inside the zone: flag 63, and the array is printed all the same
  error4(s);
  const std::string log = s.io.memory_text(Unit::Clog);
  const size_t at = log.find(kIndexHeading);
  ASSERT_NE(at, std::string::npos);
  const std::string table = log.substr(at + std::string(kIndexHeading).size());
  EXPECT_NE(table.find("  100000000."), std::string::npos) << table;
  EXPECT_NE(table.find("        200."), std::string::npos) << table;
  EXPECT_NE(table.find("         -1."), std::string::npos) << table;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    EXPECT_EQ(s.mcc.lprnt1(m), 1);
    EXPECT_EQ(s.mct.aprnt1(m), s.mcb.ibc(m));
  }
}

}  // namespace
}  // namespace vorax
