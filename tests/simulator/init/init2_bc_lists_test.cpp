#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/io/stop.h"
#include "simulator/driver/driver.h"
#include "simulator/init/init.h"
#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "tests/simulator/support/bc_cells.h"
#include "tests/simulator/support/box_input.h"
#include "tests/simulator/support/init2_sections.h"
#include "tests/simulator/support/read_model.h"

namespace vorax {
namespace {

using test::allocate_bc_input;
using test::first;
using test::make_box_input;
using test::run_to_faces;
using test::set_all_counts;
using test::set_zones;

// One of the six types: a code that makes a cell of it, its count and its
// node-number list.
struct ListType {
  const char* name;
  int4 code;
  int4 Mcb::*count;
  Array1<int4> Mcb::*list;
};

const ListType kTypes[] = {
    {"specified value", 100000000, &Mcb::nsbc, &Mcb::msbc},
    {"flux", 200000000, &Mcb::nfbc, &Mcb::mfbc},
    {"leakage", 3000000, &Mcb::nlbc, &Mcb::mlbc},
    {"evapotranspiration", 7000000, &Mcb::netbc, &Mcb::metbc},
    {"aquifer influence", 400000000, &Mcb::naifc, &Mcb::maifc},
    {"heat conduction", 400000, &Mcb::nhcbc, &Mcb::mhcbc},
};

// The 3 x 3 x 3 box with every cell coded `code`, the per-cell input of
// group 2, the geometry of init2 done and the given counts of record 1.7.
struct Lists {
  explicit Lists(int4 code, int4 count, const std::vector<test::ZoneSpec>& zones = {}) : t(make_box_input()) {
    Sim& s = t->s;
    if (!zones.empty()) set_zones(s, zones);
    s.mcb.ibc.fill(code);
    allocate_bc_input(s);
    w = run_to_faces(s);
    set_all_counts(s, count);
  }
  Sim& s() { return t->s; }
  void build() { init2_bc_lists(t->s, *w); }
  std::unique_ptr<test::TestSim> t;
  std::unique_ptr<Init2Work> w;
};

TEST(Init2BcLists, ATypeSwitchedOffGetsNoArraysAndKeepsItsCount) {
  for (const ListType& type : kTypes) {
    for (int4 count : {0, -1}) {
      Lists l(type.code, 0);
      Mcb& mcb = l.s().mcb;
      mcb.*type.count = count;
      l.build();
      EXPECT_EQ(mcb.*type.count, count) << type.name;
      EXPECT_FALSE((mcb.*type.list).allocated()) << type.name;
    }
  }
  // Nor the arrays that go with the lists.
  Lists l(200000000, 0);
  l.build();
  EXPECT_FALSE(l.s().mcg.arxfbc.allocated());
  EXPECT_FALSE(l.s().mcb.denfbc.allocated());
  EXPECT_FALSE(l.s().mcb.klbc.allocated());
  EXPECT_FALSE(l.s().mcb.a1hc.allocated());
  // Leakage input stays for the closing stage to release.
  EXPECT_TRUE(l.s().mg2.uklb.allocated());
}

TEST(Init2BcLists, ASwitchedOnTypeWithoutCellsEndsWithCountZeroAndEmptyLists) {
  Lists l(0, 5);
  l.build();
  const Mcb& mcb = l.s().mcb;
  for (const ListType& type : kTypes) {
    EXPECT_EQ(mcb.*type.count, 0) << type.name;
    EXPECT_TRUE((mcb.*type.list).allocated()) << type.name;
    EXPECT_EQ((mcb.*type.list).size(), 0) << type.name;
  }
  EXPECT_EQ(mcb.lnz2, 1);
  EXPECT_EQ(mcb.lnz3, 1);
}

// Nodes of column i = 3 lie in no zone and are inactive; every cell carries a
// code of the type. The record count says 1.
TEST(Init2BcLists, EveryActiveCellListedOnceInAscendingOrderAndTheCountReplaced) {
  std::vector<int4> active;
  for (int4 m = 1; m <= 27; ++m)
    if (m % 3 != 0) active.push_back(m);
  for (const ListType& type : kTypes) {
    Lists l(type.code, 1, {{1, 2, 1, 3, 1, 3}});
    l.build();
    const Mcb& mcb = l.s().mcb;
    ASSERT_EQ(mcb.*type.count, 18) << type.name;
    EXPECT_EQ(first(mcb.*type.list, 18), active) << type.name;
  }
}

TEST(Init2BcLists, OneCellInSeveralLists) {
  Lists l(0, 1);
  Sim& s = l.s();
  const int4 a = s.mcg.cellno(1, 2, 2), b = s.mcg.cellno(2, 2, 3);
  s.mcb.ibc(a) = 214400000;  // flux and specified value in flow x, y; aquifer influence in z; heat conduction in x
  s.mcb.ibc(b) = 307000000;  // leakage in flow x, evapotranspiration
  l.build();
  const Mcb& mcb = s.mcb;
  EXPECT_EQ(first(mcb.msbc, mcb.nsbc), std::vector<int4>{a});
  EXPECT_EQ(first(mcb.mfbc, mcb.nfbc), std::vector<int4>{a});
  EXPECT_EQ(first(mcb.maifc, mcb.naifc), std::vector<int4>{a});
  EXPECT_EQ(first(mcb.mhcbc, mcb.nhcbc), std::vector<int4>{a});
  EXPECT_EQ(first(mcb.mlbc, mcb.nlbc), std::vector<int4>{b});
  EXPECT_EQ(first(mcb.metbc, mcb.netbc), std::vector<int4>{b});
}

TEST(Init2BcLists, LeakageInputMissingAtItsReleaseStopsWithItsNumber) {
  Lists l(3000000, 1);
  l.s().mg2.uzelb.deallocate();
  try {
    l.build();
    FAIL() << "no stop";
  } catch (const ProgramStop& e) {
    EXPECT_EQ(e.lines(), std::vector<std::string>{" Array deallocation failed, number 4"});
  }
}

// Zones that the checks after initialisation report (indices 0, beyond the
// grid, reversed, a single plane) and grids of one plane or one node, with
// cells of every type everywhere and a well: the lists and the well stay
// inside the arrays (checked in the sanitizer build) and hold finite values.
TEST(Init2BcLists, FaultyZonesAndFlatGridsStayInsideTheArrays) {
  struct Case {
    test::Box box;
    std::vector<test::ZoneSpec> zones;
  };
  const Case cases[] = {
      {{}, {{0, 0, 0, 0, 0, 0}}},
      {{}, {{0, 5, -1, 7, 0, 9}}},
      {{}, {{3, 1, 3, 1, 3, 1}}},
      {{}, {{2, 2, 1, 3, 1, 3}, {1, 3, 2, 2, 1, 3}}},
      {{.nx = 3, .ny = 1, .nz = 3}, {{1, 3, 1, 1, 1, 3}}},
      {{.nx = 1, .ny = 1, .nz = 1}, {{1, 1, 1, 1, 1, 1}}},
      {{.nx = 3, .ny = 1, .nz = 3, .cylind = true}, {{1, 3, 1, 2, 0, 3}}},
  };
  for (const Case& c : cases) {
    auto t = make_box_input(c.box);
    Sim& s = t->s;
    set_zones(s, c.zones);
    allocate_bc_input(s);
    s.mg2.ubblb.fill(1);
    s.mg2.unrseg.fill(2);
    for (int4 m = 1; m <= s.mcg.nxyz; ++m) s.mcb.ibc(m) = m % 2 ? 214402000 : 307000400;
    set_all_counts(s, 1);
    s.mcb.iaif = 2;
    auto& mcw = s.mcw;
    mcw.nwel = 1;
    for (Array1<real8>* a : {&mcw.xw, &mcw.yw, &mcw.zwb, &mcw.zwt, &mcw.wbod}) a->allocate(1, 0.0);
    for (Array1<int4>* a : {&mcw.wqmeth, &mcw.lcbw, &mcw.lctw}) a->allocate(1, 10);
    s.mg2.wcf.allocate(s.mcg.nz, 1.0);
    mcw.zwt(1) = 2;
    mcw.wbod(1) = 0.1;
    auto w = run_to_faces(s);
    init2_wells(s, *w);
    init2_bc_lists(s, *w);
    const auto& mcb = s.mcb;
    const std::pair<const Array1<real8>*, int4> values[] = {
        {&s.mcg.arxfbc, mcb.nfbc}, {&s.mcg.arzfbc, mcb.nfbc}, {&mcb.klbc, mcb.nlbc}, {&mcb.zelbc, mcb.nlbc},
        {&s.mcg.arzetb, mcb.netbc}, {&mcb.vaifc, mcb.naifc}, {&mcb.karhc, mcb.nhcbc}, {&mcw.wi, s.mcg.nz}};
    for (const auto& [a, n] : values)
      for (int4 l = 1; l <= n; ++l) EXPECT_TRUE(std::isfinite((*a)(l))) << l;
  }
}

// Position p holds the only 1 of the code.
TEST(Init2SbcList, OnlyTheFirstSevenPositionsMakeASpecifiedValueCell) {
  int4 code = 100000000;
  for (int p = 1; p <= 9; ++p, code /= 10) {
    Lists l(0, 0);
    Sim& s = l.s();
    s.mcb.nsbc = 1;
    test::set_code(s, 2, 2, 2, code);
    l.build();
    EXPECT_EQ(s.mcb.nsbc, p <= 7 ? 1 : 0) << p;
  }
}

// The input of every type on the box, one well, and the whole of init2: the
// list values that the periods fill are 0 until then, and the closing stage
// releases every array of the lists and the well without a message.
TEST(Init2BcLists, AfterInit2ValuesAreZeroAndTheClosingStageReleasesEveryList) {
  auto t = make_box_input();
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcp.t0h = 20;
  allocate_bc_input(s);
  s.mcb.nztphc = 2;
  s.mcb.zthc(2) = 10;
  s.mcb.tvzhc(1) = s.mcb.tvzhc(2) = 20;
  test::set_code(s, 1, 2, 2, 100000000);
  test::set_code(s, 3, 2, 2, 200000000);
  test::set_code(s, 2, 2, 3, 3000000);
  test::set_code(s, 2, 1, 3, 7000000);
  test::set_code(s, 2, 3, 2, 40000000);
  test::set_code(s, 2, 2, 1, 400000);
  s.mg2.ubblb.fill(1);
  set_all_counts(s, 1);
  auto& mcw = s.mcw;
  mcw.nwel = 1;
  for (Array1<real8>* a : {&mcw.xw, &mcw.yw, &mcw.zwb, &mcw.zwt, &mcw.wbod, &mcw.wrisl, &mcw.wrid, &mcw.wrruf,
                           &mcw.wrangl, &mcw.htcwr, &mcw.dthawr, &mcw.kthawr, &mcw.kthwr, &mcw.tabwr, &mcw.tatwr})
    a->allocate(1, 0.0);
  mcw.wqmeth.allocate(1, 10);
  mcw.lcbw.allocate(1, 0);
  mcw.lctw.allocate(1, 0);
  s.mg2.wcf.allocate(3, 1.0);
  mcw.wsf.allocate(3, 0.0);
  mcw.xw(1) = mcw.yw(1) = 1;
  mcw.zwt(1) = 2;
  mcw.wbod(1) = 0.1;
  for (const auto& [unit, binary] : std::initializer_list<std::pair<Unit, bool>>{
           {Unit::Scratch, false}, {Unit::Out, false},  {Unit::Plot, false}, {Unit::Rst, true},
           {Unit::Rde, false},     {Unit::Op, false},   {Unit::Oc, false},   {Unit::Ovel, false},
           {Unit::Owel, false},    {Unit::Obal, false}, {Unit::Okd, false},  {Unit::Obcf, false},
           {Unit::Ot, false},      {Unit::Od, false},   {Unit::Ovs, false},  {Unit::Pmap, false},
           {Unit::Pmap2, false},   {Unit::Vmap, false}, {Unit::Bcnfr, true}, {Unit::Pzon, false}}) {
    if (binary)
      s.io.open_memory_binary(unit);
    else
      s.io.open_memory(unit);
  }

  init2(s);
  const auto& mcb = s.mcb;
  ASSERT_EQ(mcb.nsbc, 1);
  ASSERT_EQ(mcb.nfbc, 1);
  ASSERT_EQ(mcb.nlbc, 1);
  ASSERT_EQ(mcb.netbc, 1);
  ASSERT_EQ(mcb.naifc, 1);
  ASSERT_EQ(mcb.nhcbc, 1);
  for (const Array1<real8>* a : {&mcb.psbc, &mcb.tsbc, &mcb.csbc, &mcb.qfsbc, &mcb.ccfsb, &mcb.fracnp, &mcb.qhfbc,
                                 &mcb.tflx, &mcb.cflx, &mcb.ccffb, &mcb.qflbc, &mcb.tlbc, &mcb.ccflb, &mcb.qetbc,
                                 &mcb.ccfetb, &mcb.caif, &mcb.taif, &mcb.wcaif, &mcb.ccfaif, &mcb.qhcbc, &mcb.cchhcb})
    EXPECT_EQ((*a)(1), 0.0);
  EXPECT_EQ(mcb.denfbc(1), s.mcp.den0);
  EXPECT_GT(s.mcw.wi(2), 0.0);

  closef(s);
  const std::string terminal = t->terminal_out.str();
  EXPECT_EQ(terminal.find("Array deallocation failed"), std::string::npos) << terminal;
  const Array1<int4>* lists[] = {&mcb.msbc, &mcb.mfbc, &mcb.mlbc, &mcb.metbc, &mcb.maifc, &mcb.mhcbc, &s.mcw.iw};
  for (const Array1<int4>* a : lists) EXPECT_FALSE(a->allocated());
}

// The simulator's input read through group 2 and its check.
struct ReadModel {
  explicit ReadModel(const std::string& input) : t(test::read_through_group_two(input)) {}
  Sim& s() { return t->s; }
  std::unique_ptr<test::TestSim> t;
};

using test::file_text;

TEST(Init2BcLists, ExamplesOneAndThreeHaveNoBoundaryCellsAndNoWells) {
  for (const char* example : {"ex1.dat", "ex3.dat"}) {
    const std::string input = file_text(std::string(VORAX_EXAMPLES_DIR) + "/" + example);
    ASSERT_FALSE(input.empty()) << example;
    ReadModel r(input);
    Sim& s = r.s();
    ASSERT_FALSE(s.mcc.errexi) << example;
    init2(s);
    const Mcb& mcb = s.mcb;
    for (const ListType& type : kTypes) {
      EXPECT_EQ(mcb.*type.count, 0) << example << " " << type.name;
      EXPECT_FALSE((mcb.*type.list).allocated()) << example << " " << type.name;
    }
    EXPECT_EQ(s.mcw.nwel, 0) << example;
    EXPECT_FALSE(s.mcw.wi.allocated()) << example;
    EXPECT_FALSE(s.mcc.errexi) << example;
  }
}

// Groups 1 and 2 of a 3 x 2 x 2 model with heat and solute (nodes at x 0, 10,
// 20, y 0, 10, z 0, 5 m): two wells listed as 2, 1, one region of every
// boundary-condition type and two river segments, the second drawn backwards.
constexpr const char* kModel =
    "Boundary cells of every type\nand two wells\nF 0.\nT T F F F\n1\n3 2 2 2\n1 1 1 1 1 1 2\n1\n"
    "F T T\n0. 10. 20.\n0. 10.\n0. 5.\n"
    "F\n4.4E-10\n0. 15. 0. 1000.\n0.05 1035.\n0.\n101325.\n0. 15.\n4182. 0.6 2.1E-4\n1.E-9 0.\n"
    "1 0. 20. 0. 10. 0. 5.\nEND\n1.E-12 1.E-12 1.E-13\n0.2\n1.E-9\n2.E6\n2. 2. 2.\n10. 1.\n0.\n"
    "2 15. 5. 0. 5. 0.2 40\n1.\n0.8\n100. 0.1 1.E-4 0.\n10. 1.E-6 2. 40. 15. 10.\n"
    "1 5. 5. 0. 5. 0.2 10\n0.5\n0.4\n50. 0.2 2.E-4 5.\n20. 2.E-6 3. 45. 16. 11.\nEND\n"
    "10 100. 0.001 0.001 0.5 0.1 1.E-5\n"
    "0. 0. 0. 10. 0. 0.\n100\nEND\n"
    "20. 20. 0. 0. 0. 0.\n100200\nEND\n"
    "20. 20. 0. 0. 5. 5.\n300300\nEND\n"
    "20. 20. 0. 0. 5. 5.\n1.E-12 1 1. 1 4. 1\nEND\n"
    "1. 1. 4. 4. 1.E-13 0.5 4.\n19. 9. 16. 1. 2.E-13 1. 4.5\nEND\n"
    "10. 10. 0. 10. 5. 5.\n300700\nEND\n"
    "10. 10. 0. 10. 5. 5.\n5. 1 2. 1 0. 1\nEND\n"
    "10. 20. 10. 10. 0. 0.\n200400\nEND\n"
    "10. 20. 10. 10. 0. 0.\n0.5 1\nEND\n"
    "2\n1.E-12 1.E-9 0.001 0.2 10. 1000. 360.\n"
    "0. 10.\n0. 20. 0. 10. 0. 0.\n300040\nEND\n"
    "0. 20. 0. 10. 0. 0.\n1.E-6 1\nEND\n"
    "0. 20. 0. 10. 0. 0.\n2. 1\nEND\n"
    "T\nF\nT\n0. 20. 0. 10. 0. 5.\n4.5 1\nEND\n"
    "0. 20. 0. 10. 0. 5.\n20. 1\nEND\n"
    "2 0. 20. 10. 15.\n"
    "0. 20. 0. 10. 0. 5.\n0. 1\nEND\n"
    "0.5 0.5\n0.001 5\nT T T T T T\n111 T\n13\nF\nF\n";

TEST(Init2BcLists, AModelReadThroughGroupTwoGetsItsCellsCountedAndItsWellIndices) {
  ReadModel r(kModel);
  Sim& s = r.s();
  // The checks of group 2 object to heat with a free surface; init2 runs all
  // the same.
  auto w = run_to_faces(s);
  init2_wells(s, *w);
  init2_bc_lists(s, *w);
  const Mcb& mcb = s.mcb;
  // Specified pressures at (1, 1..2, 1); a flux at (3, 1, 1); rivers at
  // (1, 1, 2) and, the second segment taken from its lower end, at (3, 1, 2)
  // on top of the leakage region there and at (3, 2, 2); evapotranspiration
  // at (2, 1..2, 2); aquifer influence at (2..3, 2, 1); heat conduction over
  // the bottom layer.
  EXPECT_EQ(first(mcb.msbc, mcb.nsbc), (std::vector<int4>{1, 4}));
  EXPECT_EQ(first(mcb.mfbc, mcb.nfbc), (std::vector<int4>{3}));
  EXPECT_EQ(first(mcb.mlbc, mcb.nlbc), (std::vector<int4>{7, 9, 12}));
  EXPECT_EQ(mcb.lnz3, 1);
  EXPECT_EQ(first(mcb.nlseg, mcb.nlbc), (std::vector<int4>{1, 1, 1}));
  EXPECT_EQ(first(mcb.bblbc, mcb.nlbc), (std::vector<real8>{0.5, 2, 1}));
  EXPECT_EQ(first(mcb.zelbc, mcb.nlbc), (std::vector<real8>{4, 8.5, 4.5}));
  // A quarter of a 10 x 10 m top face each.
  EXPECT_DOUBLE_EQ(mcb.klbc(1), 25 * 1e-13 / 0.5);
  EXPECT_DOUBLE_EQ(mcb.klbc(2), 25 * (1e-12 + 2e-13) / 2);
  EXPECT_DOUBLE_EQ(mcb.klbc(3), 25 * 2e-13 / 1);
  EXPECT_EQ(first(mcb.metbc, mcb.netbc), (std::vector<int4>{8, 11}));
  EXPECT_EQ(first(mcb.betbc, mcb.netbc), (std::vector<real8>{2, 2}));
  EXPECT_EQ(first(mcb.zlsetb, mcb.netbc), (std::vector<real8>{5, 5}));
  EXPECT_EQ(first(mcb.maifc, mcb.naifc), (std::vector<int4>{5, 6}));
  EXPECT_EQ(first(mcb.mhcbc, mcb.nhcbc), (std::vector<int4>{1, 2, 3, 4, 5, 6}));

  // Nearest nodes are found after moving the point toward the middle of the
  // axis: x = 5 and x = 15 both go to node 2, y = 5 to node 2 = ny. Both wells
  // stand at (2, 2) on the y boundary, screened over the two layers, in the
  // half of a 10 x 10 m cell.
  constexpr real8 kPi = 3.1415926535898, kTwoPi = 6.2831853071796;
  const real8 r2 = 4 * 100 / (kPi * 0.2 * 0.2);
  const real8 g = kTwoPi * 0.5 * (r2 - 1) / (0.5 * (1 - r2 + r2 * std::log(r2)));
  const auto& mcw = s.mcw;
  for (int4 l = 1; l <= 2; ++l) {
    EXPECT_EQ(mcw.iw(l), 2);
    EXPECT_EQ(mcw.jw(l), 2);
    EXPECT_EQ(mcw.lcbw(l), 1);
    EXPECT_EQ(mcw.lctw(l), 2);
    EXPECT_EQ(mcw.wfrac(l), 0.5);
  }
  const real8 perm = 1e-12;  // sqrt(kxx kyy)
  for (int4 k = 1; k <= 2; ++k) {
    EXPECT_NEAR(mcw.wi(k), 0.5 * g * 0.5 * perm * 5, 1e-12 * mcw.wi(k)) << k;
    EXPECT_NEAR(mcw.wi(2 + k), 0.5 * g * 1.0 * perm * 5, 1e-12 * mcw.wi(2 + k)) << k;
  }
  for (int4 n : {20, 137, kFlagDegenerateWell, kFlagBedThickness, kFlagHeatConductionNodes})
    EXPECT_FALSE(s.mcc.ierr(n)) << n;
}

// Example 2: nodes at x 0, 100, .., 400, y 0, 100, 200, z 0, 10, 20 m, node
// m = i + 5 (j - 1) + 15 (k - 1); three zones.
TEST(Init2BcLists, ExampleTwoRecountsItsCellsAndIndexesItsWell) {
  ReadModel r(file_text(std::string(VORAX_EXAMPLES_DIR) + "/ex2.dat"));
  Sim& s = r.s();
  init2(s);
  const Mcb& mcb = s.mcb;
  auto nodes = [](std::initializer_list<int4> l) { return std::vector<int4>(l); };
  // The left face.
  EXPECT_EQ(first(mcb.msbc, mcb.nsbc), nodes({1, 6, 11, 16, 21, 26, 31, 36, 41}));
  // Top cells at x = 100 with a flux in z, exposing 100 m by 50, 100, 50 m.
  EXPECT_EQ(first(mcb.mfbc, mcb.nfbc), nodes({32, 37, 42}));
  EXPECT_EQ(mcb.lnz2, 4);
  EXPECT_EQ(first(s.mcg.arzfbc, mcb.nfbc), (std::vector<real8>{5000, 10000, 5000}));
  // Leakage at x = 200, then the river along x = 300.
  EXPECT_EQ(first(mcb.mlbc, mcb.nlbc), nodes({33, 38, 43, 34, 39, 44}));
  EXPECT_EQ(mcb.lnz3, 4);
  EXPECT_EQ(first(mcb.nlseg, mcb.nlbc), (std::vector<int4>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(first(mcb.zelbc, mcb.nlbc), (std::vector<real8>{21, 21, 21, 19, 19, 19}));
  const std::vector<real8> k = first(mcb.klbc, mcb.nlbc);
  const real8 want[] = {5000e-13, 10000e-13, 5000e-13, 5000e-13, 10000e-13, 5000e-13};
  for (int4 l = 0; l < 6; ++l) EXPECT_DOUBLE_EQ(k[l], want[l]) << l;
  // Evapotranspiration at x = 400.
  EXPECT_EQ(first(mcb.metbc, mcb.netbc), nodes({35, 40, 45}));
  EXPECT_EQ(first(s.mcg.arzetb, mcb.netbc), (std::vector<real8>{2500, 5000, 2500}));
  // Aquifer influence on the right face of the lower zone: the high x faces of
  // zone 2 (kxx 5e-12) below z = 10 and of zone 3 (2e-13) above, 250 m^2 per
  // element corner.
  EXPECT_EQ(first(mcb.maifc, mcb.naifc), nodes({5, 10, 15, 20, 25, 30}));
  const real8 w[] = {1.25e-9, 2.5e-9, 1.25e-9, 1.25e-9 + 5e-11, 2.5e-9 + 1e-10, 1.25e-9 + 5e-11};
  const real8 total = w[0] + w[1] + w[2] + w[3] + w[4] + w[5];
  const real8 capacity = (0.2 * 4.4e-10 + 1e-9) * 1e8;
  for (int4 l = 1; l <= 6; ++l) {
    EXPECT_DOUBLE_EQ(s.mg2.uvaifc(mcb.maifc(l)), w[l - 1] / total) << l;
    EXPECT_DOUBLE_EQ(mcb.vaifc(l), capacity * w[l - 1] / total) << l;
  }
  // Heat conduction on the bottom from x = 100 on; its grid at 0, 1 and 5 m.
  EXPECT_EQ(first(mcb.mhcbc, mcb.nhcbc), nodes({2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15}));
  EXPECT_EQ(first(mcb.a1hc, 3), (std::vector<real8>{0, 2.0 / 5, 0}));
  EXPECT_EQ(first(mcb.a3hc, 3), (std::vector<real8>{0, 2.0 / 20, 0}));

  // The well at node column (3, 2) in zone 1 (kxx = kyy = 1e-12), screened
  // over the three layers, in a cell of 100 x 100 m.
  constexpr real8 kPi = 3.1415926535898, kTwoPi = 6.2831853071796;
  const real8 r2 = 4 * 100 * 100 / (kPi * 0.2 * 0.2);
  const real8 g = kTwoPi * (r2 - 1) / (0.5 * (1 - r2 + r2 * std::log(r2)));
  const auto& mcw = s.mcw;
  EXPECT_EQ(mcw.iw(1), 3);
  EXPECT_EQ(mcw.jw(1), 2);
  EXPECT_EQ(mcw.lcbw(1), 1);
  EXPECT_EQ(mcw.lctw(1), 3);
  EXPECT_EQ(mcw.wfrac(1), 1.0);
  EXPECT_DOUBLE_EQ(mcw.wi(1), 0.5 * g * 1e-12 * 10);
  EXPECT_DOUBLE_EQ(mcw.wi(2), 0.5 * g * (10 * 1e-12 + 10 * 1e-12));
  EXPECT_DOUBLE_EQ(mcw.wi(3), 0.5 * g * 1e-12 * 10);
  for (int4 n : {20, 137, kFlagDegenerateWell, kFlagBedThickness, kFlagHeatConductionNodes})
    EXPECT_FALSE(s.mcc.ierr(n)) << n;
}

}  // namespace
}  // namespace vorax
