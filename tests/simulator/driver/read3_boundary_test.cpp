/*
 * Runs the boundary condition readers of group 3 on short in-memory input over the tiny grid, then
 * checks which arrays they allocate, which nodes they fill and which flags they raise. A test
 * builds its Sim from the input text, sets the switches and cell counts, calls allocate_period and
 * only then the reader. Untouched nodes hold kMarker, which is how a value that was read is told
 * from one that was not. Where the input ends in NEXT, finding that line next shows that the
 * reader took exactly its own records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simulator/driver/read3.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::allocate_period;
using test::kMarker;
using test::set_flags;
using test::sim_reading;

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5; node m = i + 3 (j - 1) + 6 (k - 1).
// A box over the nodes of x = 0 in the bottom layer: nodes 1 and 4.
constexpr const char* kLeftBottom = "0. 0. 0. 10. 0. 0.\n";

// Lists, in rising order, the nodes whose value differs from kMarker. A zero that was read
// therefore counts as given. Node numbers start at 1, so the loop includes the upper bound.
std::vector<int4> nodes_given(const Array1<real8>& a) {
  std::vector<int4> v;
  for (int4 m = 1; m <= a.ubound(); ++m)
    if (a(m) != kMarker) v.push_back(m);
  return v;
}

TEST(Read3SpecifiedValue, APartialBlockGivesOnlyItsNodesTheOthersKeepTheMarkerExactly) {
  auto t = sim_reading(std::string("T F F\n") + kLeftBottom + "5.e5 1\nEND\n" + kLeftBottom + "12. 1\nEND\nNEXT\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcb.nsbc = 1;
  allocate_period(s);
  read3_sbc(s);
  EXPECT_TRUE(s.mcc.prtbc);
  ASSERT_TRUE(s.mg3.pnp.allocated());
  EXPECT_EQ(nodes_given(s.mg3.pnp), (std::vector<int4>{1, 4}));
  EXPECT_EQ(s.mg3.pnp(4), 5e5);
  // The inflow temperatures of the specified-pressure cells.
  EXPECT_EQ(nodes_given(s.mg3.utbc), (std::vector<int4>{1, 4}));
  EXPECT_EQ(s.mg3.utbc(1), 12);
  // Solute is not switched on, so no mass fraction block follows the temperatures and this array
  // keeps its markers throughout.
  EXPECT_TRUE(nodes_given(s.mg3.ucbc).empty());
  EXPECT_EQ(*s.scratch.next(), "NEXT");
}

// Both temperature blocks go into one array: the inflow temperatures first,
// then the specified temperatures, which win where both give a value.
TEST(Read3SpecifiedValue, PressuresAndTemperaturesReadTwoTemperatureBlocks) {
  auto t = sim_reading(std::string("T T F\n") + kLeftBottom + "5.e5 1\nEND\n" + "0. 20. 0. 0. 0. 0.\n12. 1\nEND\n" +
                       kLeftBottom + "40. 1\nEND\nNEXT\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcb.nsbc = 1;
  allocate_period(s);
  read3_sbc(s);
  // The inflow box along y = 0 gives 12 to nodes 1, 2 and 3, then the specified box gives 40 to
  // nodes 1 and 4. Node 1 lies in both and ends at 40, while node 2 keeps 12.
  EXPECT_EQ(nodes_given(s.mg3.utbc), (std::vector<int4>{1, 2, 3, 4}));
  EXPECT_EQ(s.mg3.utbc(1), 40);
  EXPECT_EQ(s.mg3.utbc(2), 12);
  EXPECT_EQ(s.mg3.utbc(4), 40);
  EXPECT_EQ(*s.scratch.next(), "NEXT");
}

// Which arrays a block allocates and whether the boundary conditions are
// printed, by type and flags; every block list is empty.
struct FlagCase {
  const char* name;
  const char* input;
  bool heat, solute;
  void (*read)(Sim&);
  // Pointers to members, because the table is built before any Sim exists; the test applies them
  // to its own s.mg3.
  std::vector<Array1<real8> Mg3::*> allocated;
  bool prtbc;
};

// Gives read3_leakage the plain void (Sim&) form that FlagCase::read can hold.
void read_leakage(Sim& s) { read3_leakage(s); }

class Read3Flags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(Read3Flags, AllocateWhatTheFlagsAskForAndReadTheirBlocks) {
  const FlagCase& c = GetParam();
  auto t = sim_reading(std::string(c.input) + "NEXT\n");
  Sim& s = t->s;
  s.mcc.heat = c.heat;
  s.mcc.solute = c.solute;
  allocate_period(s);
  c.read(s);
  std::vector<Array1<real8> Mg3::*> all = {&Mg3::pnp,  &Mg3::qffx,   &Mg3::qffy,   &Mg3::qffz,   &Mg3::qhfx,
                                           &Mg3::qhfy, &Mg3::qhfz,   &Mg3::qsfx,   &Mg3::qsfy,   &Mg3::qsfz,
                                           &Mg3::uphilb, &Mg3::udenlb, &Mg3::uvislb, &Mg3::uqetb};
  for (auto p : all) {
    const bool want = std::find(c.allocated.begin(), c.allocated.end(), p) != c.allocated.end();
    // Checked both ways: an array that the flags did not ask for must stay unallocated. The list
    // leaves out udenbc, utbc and ucbc, so these cases say nothing about them.
    EXPECT_EQ((s.mg3.*p).allocated(), want);
    if (want) {
      // An empty block still allocates its arrays, with the marker at every node.
      EXPECT_TRUE(nodes_given(s.mg3.*p).empty());
    }
  }
  EXPECT_EQ(s.mcc.prtbc, c.prtbc);
  EXPECT_TRUE(set_flags(s).empty());
  // One block read too few would leave an END here, and one too many would swallow NEXT.
  EXPECT_EQ(*s.scratch.next(), "NEXT");
}

// Each END closes one empty block, so their number is the number of blocks the reader must take:
// two for fluid fluxes with flow only, four with heat and solute. The name becomes part of the
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, Read3Flags,
    ::testing::Values(
        FlagCase{"specified_none", "F F F\n", true, true, read3_sbc, {}, false},
        FlagCase{"specified_temperatures_only", "F T F\nEND\n", true, false, read3_sbc, {}, true},
        FlagCase{"specified_pressures_heat_and_solute", "T F F\nEND\nEND\nEND\n", true, true, read3_sbc,
                 {&Mg3::pnp}, true},
        FlagCase{"fluid_flux_flow_only", "T F F\nEND\nEND\n", false, false, read3_fbc,
                 {&Mg3::qffx, &Mg3::qffy, &Mg3::qffz}, true},
        FlagCase{"fluid_flux_heat_and_solute", "T F F\nEND\nEND\nEND\nEND\n", true, true, read3_fbc,
                 {&Mg3::qffx, &Mg3::qffy, &Mg3::qffz}, true},
        // Heat and solute fluxes are read whatever is simulated, and do not
        // print the boundary conditions by themselves.
        FlagCase{"heat_and_solute_flux_alone", "F T T\nEND\nEND\n", false, false, read3_fbc,
                 {&Mg3::qhfx, &Mg3::qhfy, &Mg3::qhfz, &Mg3::qsfx, &Mg3::qsfy, &Mg3::qsfz}, false},
        FlagCase{"leakage_without_rivers", "T\nEND\nEND\nEND\nEND\n", true, true, read_leakage,
                 {&Mg3::uphilb, &Mg3::udenlb, &Mg3::uvislb}, true},
        FlagCase{"leakage_unchanged", "F\n", true, true, read_leakage, {}, false},
        FlagCase{"evapotranspiration", "T\nEND\n", false, false, read3_evapotranspiration, {&Mg3::uqetb}, true},
        FlagCase{"aquifer_influence_heat_and_solute", "T\nEND\nEND\nEND\n", true, true, read3_aquifer_influence, {},
                 true},
        FlagCase{"aquifer_influence_flow_only", "T\nEND\n", false, false, read3_aquifer_influence, {}, true}),
    [](const ::testing::TestParamInfo<FlagCase>& i) { return i.param.name; });

TEST(Read3SpecifiedFlux, FluxComponentsAndInflowPropertiesGoToTheirArrays) {
  auto t = sim_reading(std::string("T F F\n") + "0. 20. 0. 10. 5. 5.\n0. 1 0. 1 -1.e-8 1\nEND\n" + kLeftBottom +
                       "1010. 1\nEND\nNEXT\n");
  Sim& s = t->s;
  s.mcb.nfbc = 1;
  allocate_period(s);
  read3_fbc(s);
  // The flux box spans the whole plane z = 5, so k = 2 and the nodes are 7 to 12. The density box
  // lies in the bottom layer and shares no node with it.
  EXPECT_EQ(nodes_given(s.mg3.qffz), (std::vector<int4>{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(s.mg3.qffz(9), -1e-8);
  // The zero x component was read from the record, so it replaces the marker.
  EXPECT_EQ(s.mg3.qffx(9), 0);
  EXPECT_EQ(nodes_given(s.mg3.udenbc), (std::vector<int4>{1, 4}));
  EXPECT_EQ(*s.scratch.next(), "NEXT");
}

// A faulty zone of a block raises the block's own flag.
TEST(Read3SpecifiedValue, AZoneOffTheGridRaisesTheBlocksFlag) {
  auto t = sim_reading("T F F\n100. 200. 0. 10. 0. 0.\n5.e5 1\nEND\n");
  Sim& s = t->s;
  s.mcb.nsbc = 1;
  allocate_period(s);
  read3_sbc(s);
  // The box starts at x = 100 while the grid ends at 20. The whole list is compared, so a second
  // flag would fail the test too.
  EXPECT_EQ(set_flags(s), std::vector<int4>{106});
}

}  // namespace
}  // namespace vorax
