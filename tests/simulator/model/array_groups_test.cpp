// The array groups against the stages: a new run and its restart hold the same arrays, the close frees them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/io/stop.h"
#include "simulator/driver/rstart.h"
#include "simulator/init/init.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "tests/simulator/support/checkpoint_sim.h"
#include "tests/simulator/support/module_members.h"
#include "tests/simulator/support/program_stop.h"
#include "tests/simulator/support/read_model.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {
namespace {

using Shape = std::vector<std::pair<std::int32_t, std::int32_t>>;  // (lo, hi) per dimension
using Shapes = std::map<std::string, Shape>;
using Names = std::set<std::string>;

template <class T>
struct IsArray : std::false_type {};
template <class T, int R>
struct IsArray<Array<T, R>> : std::true_type {};

// The module arrays allocated in s, with their bounds, but for those a fresh
// state holds already (the fixed tables).
Shapes allocated_arrays(Sim& s) {
  TestSim fresh;
  Shapes shapes;
  for_each_module_member([&](const char* name, auto get) {
    auto& member = get(s);
    if constexpr (IsArray<std::remove_cvref_t<decltype(member)>>::value) {
      if (!member.allocated() || get(fresh.s).allocated()) return;
      Shape shape;
      for (const Bounds& b : member.bounds()) shape.emplace_back(b.lo, b.hi);
      shapes[name] = shape;
    }
  });
  return shapes;
}

Names names_of(const Shapes& shapes) {
  Names names;
  for (const auto& [name, shape] : shapes) names.insert(name);
  return names;
}

Names without(const Names& a, const Names& b) {
  Names d;
  for (const std::string& n : a)
    if (b.count(n) == 0) d.insert(n);
  return d;
}

void replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// An example with the direct solver, or with the iterative solver of method 5.
std::string model(const std::string& example, bool iterative) {
  std::string text = file_text(std::string(VORAX_EXAMPLES_DIR) + "/" + example);
  if (iterative) {
    replace(text, "C 1.8 SLMETH: direct D4 solver\n1\n", "5\n");
    replace(text, "C 2.23.1 PRTPMP", "1 2 30 1.E-13 500\nC 2.23.1 PRTPMP");
  }
  return text;
}

// Example 2 (heat, solute, a well and every boundary type).
std::string model(bool iterative) { return model("ex2.dat", iterative); }

// A new run of the model through the initialisation.
std::unique_ptr<TestSim> new_run(const std::string& text) {
  auto t = read_through_group_two(text);
  init2(t->s);
  return t;
}
std::unique_ptr<TestSim> new_run(bool iterative) { return new_run(model(iterative)); }

// A restart of a run with these counts, as the loader allocates it.
std::unique_ptr<TestSim> restart_of(const Sim& run) {
  auto t = std::make_unique<TestSim>();
  Sim& s = t->s;
  s.mcg.nx = run.mcg.nx;
  s.mcg.ny = run.mcg.ny;
  s.mcg.nz = run.mcg.nz;
  s.mcg.nxy = run.mcg.nxy;
  s.mcg.nxyz = run.mcg.nxyz;
  s.mcg.nxyzh = run.mcg.nxyzh;
  s.mcg.npmz = run.mcg.npmz;
  s.mcb.nsbc = run.mcb.nsbc;
  s.mcb.nfbc = run.mcb.nfbc;
  s.mcb.nlbc = run.mcb.nlbc;
  s.mcb.netbc = run.mcb.netbc;
  s.mcb.naifc = run.mcb.naifc;
  s.mcb.nhcbc = run.mcb.nhcbc;
  s.mcb.nhcn = run.mcb.nhcn;
  s.mcw.nwel = run.mcw.nwel;
  s.mcc.slmeth = run.mcc.slmeth;
  s.mcs.nbn = run.mcs.nbn;
  s.mcs.nrn = run.mcs.nrn;
  s.mcs.nsdr = run.mcs.nsdr;
  s.mcc.restrt = true;
  rstart_allocate(s, run.mcc.slmeth == 1 ? run.mcs.ipenv(run.mcs.nbn + 1) : 0);
  return t;
}

// What a new run has that a restart does not: its input and the work of
// its initialisation.
const Names kNewRunOnly = {"mcb.tvzhc",  "mcb.zthc", "mcg.ktr",    "mg2.hwt",   "mg2.ubetb",
                           "mg2.udthhc", "mg2.ukhcbc", "mg2.ulsetb", "mg2.uvaifc", "mg2.uxx"};
// What a new run keeps after the close: the zone mask and the surface layers
// to the end of the program; the heat-conduction input goes with its listing.
const Names kKeptByANewRun = {"mcb.tvzhc", "mcb.zthc", "mcg.ktr", "mcg.xd_mask", "mg2.udthhc", "mg2.ukhcbc"};

// The pattern of the iterative solvers' 19-point rows, which only the plan
// of their factors reads: a new run lets it go after its plan in init2, the
// restart loader after its own (the restart tests show that).
const Names kPatternOfTheReducedRows = {"mcs.cir", "mcs.cirh", "mcs.cirl"};

class ArrayGroupsOfARun : public ::testing::TestWithParam<bool> {};

TEST_P(ArrayGroupsOfARun, ANewRunAndItsRestartHoldTheSameArraysAndTheCloseReleasesThem) {
  auto run = new_run(GetParam());
  Sim& s = run->s;
  ASSERT_FALSE(s.mcc.errexi);
  ASSERT_GT(s.mcw.nwel, 0);
  for (int4 count : {s.mcb.nsbc, s.mcb.nfbc, s.mcb.nlbc, s.mcb.netbc, s.mcb.naifc, s.mcb.nhcbc}) ASSERT_GT(count, 0);
  const Shapes made = allocated_arrays(s);
  auto restart = restart_of(s);
  const Shapes loaded = allocated_arrays(restart->s);

  EXPECT_EQ(without(names_of(made), names_of(loaded)), kNewRunOnly);
  EXPECT_EQ(without(names_of(loaded), names_of(made)), GetParam() ? kPatternOfTheReducedRows : Names{});
  EXPECT_EQ(s.mcs2.packed.planned, GetParam());
  for (const auto& [name, shape] : loaded) {
    if (made.count(name)) {
      EXPECT_EQ(made.at(name), shape) << name;
    }
  }

  release_array_groups(s);
  EXPECT_EQ(names_of(allocated_arrays(s)), kKeptByANewRun);
  release_array_groups(restart->s);
  EXPECT_EQ(names_of(allocated_arrays(restart->s)), Names{});
  EXPECT_EQ(run->terminal_out.str(), "");
  EXPECT_EQ(restart->terminal_out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Solvers, ArrayGroupsOfARun, ::testing::Values(false, true),
                         [](const auto& row) { return std::string(row.param ? "Iterative" : "Direct"); });

// The arrays that only some runs need: of heat, of solute, of either (the
// elimination's coupling copies), and the search directions of the
// iterative solvers.
const Names kOfHeat = {"mcm.rh",   "mcm.rh1",  "mcp.thx",  "mcp.thxy", "mcp.thxz", "mcp.thy",
                       "mcp.thyx", "mcp.thyz", "mcp.thz",  "mcp.thzx", "mcp.thzy"};
const Names kOfSolute = {"mcm.rs",   "mcm.rs1",  "mcp.tsx",  "mcp.tsxy", "mcp.tsxz", "mcp.tsy",
                         "mcp.tsyx", "mcp.tsyz", "mcp.tsz",  "mcp.tszx", "mcp.tszy"};
const Names kOfTransport = {"mcm.cc24", "mcm.cc34", "mcm.cc35"};
const Names kOfIterativeSolvers = {"mcs2.ap", "mcs2.bbp"};
// The specified-flux rates, by flux cell.
const Names kOfFluxCells = {"mg2.qfbcv"};

struct NeedCase {
  const char* name;
  const char* example;
  bool iterative;
  bool transport;  // heat and solute
  bool fluxes;     // specified-flux cells
};

class ArrayGroupsByNeed : public ::testing::TestWithParam<NeedCase> {};

TEST_P(ArrayGroupsByNeed, ANewRunHoldsTheArraysOfItsEquationsAndSolverOnlyAndReleasesThem) {
  const NeedCase& c = GetParam();
  auto run = new_run(model(c.example, c.iterative));
  Sim& s = run->s;
  ASSERT_FALSE(s.mcc.errexi);
  ASSERT_EQ(s.mcc.heat, c.transport);
  ASSERT_EQ(s.mcc.solute, c.transport);
  ASSERT_EQ(s.mcb.nfbc > 0, c.fluxes);
  const Names held = names_of(allocated_arrays(s));
  const auto holds = [&](const Names& some) { return without(some, held).empty(); };
  const auto lacks = [&](const Names& some) { return without(some, held) == some; };
  EXPECT_TRUE(c.transport ? holds(kOfHeat) : lacks(kOfHeat));
  EXPECT_TRUE(c.transport ? holds(kOfSolute) : lacks(kOfSolute));
  EXPECT_TRUE(c.transport ? holds(kOfTransport) : lacks(kOfTransport));
  EXPECT_TRUE(c.iterative ? holds(kOfIterativeSolvers) : lacks(kOfIterativeSolvers));
  // Planned, the iterative solvers' factors need their pattern no more.
  EXPECT_EQ(s.mcs2.packed.planned, c.iterative);
  EXPECT_TRUE(lacks(kPatternOfTheReducedRows));
  EXPECT_TRUE(c.fluxes ? holds(kOfFluxCells) : lacks(kOfFluxCells));
  // What every run has stays.
  EXPECT_TRUE(holds({"mcm.rf", "mcm.va", "mcp.tfx", "mcs.ci"}));

  release_array_groups(s);
  EXPECT_EQ(without(names_of(allocated_arrays(s)), kKeptByANewRun), Names{});
  EXPECT_EQ(run->terminal_out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Runs, ArrayGroupsByNeed,
                         ::testing::Values(NeedCase{"flow_direct", "ex1.dat", false, false, false},
                                           NeedCase{"flow_iterative", "ex1.dat", true, false, false},
                                           NeedCase{"transport_direct", "ex2.dat", false, true, true},
                                           NeedCase{"transport_iterative", "ex2.dat", true, true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

constexpr int4 kHalfOfA32BitProduct = 65536;  // its square does not fit a 32-bit bound
constexpr int4 kLargestBound = std::numeric_limits<int4>::max() - 1;

TEST(ArrayGroups, AGroupThatCannotBeAllocatedStopsWithItsLineOfTheRun) {
  struct Case {
    const char* what;
    void (*counts)(Sim&);
    std::function<void(Sim&)> allocate;
    const char* line;
  };
  const auto wells = [](Sim& s) {
    s.mcg.nz = kHalfOfA32BitProduct;
    s.mcw.nwel = kHalfOfA32BitProduct;
  };
  const auto heat_conduction = [](Sim& s) {
    s.mcb.nhcbc = kHalfOfA32BitProduct;
    s.mcb.nhcn = kHalfOfA32BitProduct;
  };
  const auto restart = [](Sim& s) { rstart_allocate(s, 9); };
  const Case cases[] = {
      {"new run, layers of all wells", wells, [](Sim& s) { allocate_new_run(s, ArrayGroup::Wells); },
       " Array allocation failed: read2"},
      {"new run, well-bore layers", wells, [](Sim& s) { allocate_new_run(s, ArrayGroup::WellFlows); },
       " Array allocation failed: init2, number 3"},
      {"new run, outer profiles", heat_conduction,
       [](Sim& s) { allocate_new_run(s, ArrayGroup::HeatConduction); }, " Array allocation failed: init2, number 15"},
      {"new run, a zone mask beyond memory",
       [](Sim& s) { s.mcg.nx = s.mcg.ny = s.mcg.nz = kLargestBound; },
       [](Sim& s) { allocate_new_run(s, ArrayGroup::ZoneMask); }, " Array allocation failed: init2, number 1"},
      {"restart, layers of all wells", wells, restart, " Array allocation failed: read1, number 4R"},
      {"restart, outer profiles", heat_conduction, restart, " Array allocation failed: read1, number 14R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = make_checkpoint_sim();
    c.counts(t->s);
    const ProgramStop stop = stop_of([&] { c.allocate(t->s); });
    EXPECT_EQ(stop.status(), kAllocationStopStatus);
    EXPECT_EQ(stop.lines(), std::vector<std::string>{c.line});
  }
}

// Every group of the tiny grid with a well, one cell of each type and the
// direct solver, as the run allocates it.
std::unique_ptr<TestSim> with_every_group(bool restart) {
  CheckpointCase c;
  c.nwel = c.nsbc = c.nfbc = c.nlbc = c.netbc = c.naifc = c.nhcbc = 1;
  c.nhcn = 2;
  auto t = make_checkpoint_sim(c);
  Sim& s = t->s;
  s.mcc.restrt = restart;
  rstart_allocate(s, 9);
  if (!restart)
    for (ArrayGroup g : {ArrayGroup::InitialWaterTable, ArrayGroup::TopLayers, ArrayGroup::EvapotranspirationInput,
                         ArrayGroup::AquiferInfluenceFactors})
      allocate_new_run(s, g);
  return t;
}

// A group is released up to its first missing array and reported by the
// number of the run; the groups after it are released all the same.
TEST(ArrayGroups, AGroupThatCannotBeReleasedWholeIsReportedByItsNumberOfTheRun) {
  struct Case {
    const char* what;
    bool restart;
    Array1<real8>& (*missing)(Sim&);
    std::vector<std::string> lines;
    Array1<real8>& (*left)(Sim&);  // an array of the group after the missing one
  };
  const Case cases[] = {
      {"new run: the outer grid opens group 13", false, [](Sim& s) -> Array1<real8>& { return s.mcb.zhcbc; },
       {" Array deallocation failed: closef, number 13"}, [](Sim& s) -> Array1<real8>& { return s.mcb.dqhcdt; }},
      {"new run: the evapotranspiration input closes group 11", false,
       [](Sim& s) -> Array1<real8>& { return s.mg2.ulsetb; }, {" Array deallocation failed: closef, number 11"},
       [](Sim& s) -> Array1<real8>& { return s.mg2.uxx; }},
      {"new run: completion factors in group 5", false, [](Sim& s) -> Array1<real8>& { return s.mg2.wcf; },
       {" Array deallocation failed: closef, number 5"}, [](Sim& s) -> Array1<real8>& { return s.mcw.wrisl; }},
      {"restart: the outer grid is group 5R", true, [](Sim& s) -> Array1<real8>& { return s.mcb.zhcbc; },
       {" Array deallocation failed: closef, number 5R"}, nullptr},
      {"restart: the well fractions in group 8R", true, [](Sim& s) -> Array1<real8>& { return s.mcw.wfrac; },
       {" Array deallocation failed: closef: number 8R"}, [](Sim& s) -> Array1<real8>& { return s.mcw.wficum; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = with_every_group(c.restart);
    Sim& s = t->s;
    c.missing(s).deallocate();
    release_array_groups(s);
    std::istringstream out(t->terminal_out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
    if (c.left) {
      EXPECT_TRUE(c.left(s).allocated());
    }
    // The groups after it are released.
    EXPECT_FALSE(s.mcs.cin.allocated());
    EXPECT_FALSE(s.mg2.hdprnt.allocated());
  }
}

}  // namespace
}  // namespace vorax::test
