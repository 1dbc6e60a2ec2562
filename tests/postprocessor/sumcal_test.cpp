#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::add_class;
using testing::bcnfr_bytes;
using testing::BcnfrFixture;
using testing::grid_fixture;
using testing::MemoryRun;
using testing::plane_of;
using vorax::BcnfrClass;

// 3x2x2 grid, node m = i + 3 (j - 1) + 6 (k - 1), coordinates 0, 10, 20.
// Node 2 carries two flux cells; evapotranspiration is switched off.
BcnfrFixture cells(bool heat) {
  auto f = grid_fixture(3, 2, 2);
  f.header.heat = heat;
  f.header.solute = true;
  add_class(f, BcnfrClass::SpecifiedValue, {1, 4});
  add_class(f, BcnfrClass::SpecifiedFlux, {2, 2, 5});
  add_class(f, BcnfrClass::Leakage, {10});
  add_class(f, BcnfrClass::AquiferInfluence, {3, 6});
  add_class(f, BcnfrClass::HeatConduction, {12});
  return f;
}

const std::string kZones =
    "Title\nSecond\n1 1 1 0 1 1\n"
    "West\n0 0 0 10 0 0\n1 1\nEND\n"                  // 1: nodes 1, 4
    "Node 1 again\n0 0 0 0 0 0\n1 1\nEND\n"           // 2: node 1
    "Flux node 2\n10 10 0 0 0 0\n2 1\nEND\n"          // 3: node 2, two flux cells
    "Leakage row\n0 10 10 10 10 10\n3 1\nEND\n"       // 4: nodes 10, 11
    "ET switched off\n0 10 0 0 10 10\n7 1\nEND\n"     // 5: nodes 7, 8
    "Type six\n0 20 0 0 0 0\n6 1\nEND\n"              // 6: nodes 1, 2, 3
    "Heat conduction\n20 20 10 10 10 10\n5 1\nEND\n"  // 7: node 12
    "Aquifer node 3\n20 20 0 0 0 0\n4 1\nEND\n"       // 8: node 3
    "Flux without cells\n0 0 0 0 0 0\n2 1\nEND\n"     // 9: node 1
    "END\n";

// A value no other cell, row or class has: class c, row r (from 0), cell l.
real8 tagged(BcnfrClass c, int r, int4 l) { return 1000.0 * (static_cast<int>(c) + 1) + 10.0 * (r + 1) + l; }

struct Total {
  const char* name;
  Array1<real8> Mcb::*a;
};
const Total kTotals[] = {
    {"tzfsbc", &Mcb::tzfsbc},   {"tzhsbc", &Mcb::tzhsbc}, {"tzssbc", &Mcb::tzssbc}, {"czfsbc", &Mcb::czfsbc},
    {"czfvsb", &Mcb::czfvsb},   {"czhsbc", &Mcb::czhsbc}, {"czssbc", &Mcb::czssbc}, {"tzffbc", &Mcb::tzffbc},
    {"tzhfbc", &Mcb::tzhfbc},   {"tzsfbc", &Mcb::tzsfbc}, {"czffbc", &Mcb::czffbc}, {"czfvfb", &Mcb::czfvfb},
    {"czhfbc", &Mcb::czhfbc},   {"czsfbc", &Mcb::czsfbc}, {"tzflbc", &Mcb::tzflbc}, {"tzhlbc", &Mcb::tzhlbc},
    {"tzslbc", &Mcb::tzslbc},   {"czflbc", &Mcb::czflbc}, {"czfvlb", &Mcb::czfvlb}, {"czhlbc", &Mcb::czhlbc},
    {"czslbc", &Mcb::czslbc},   {"tzfetb", &Mcb::tzfetb}, {"tzhetb", &Mcb::tzhetb}, {"tzsetb", &Mcb::tzsetb},
    {"czfetb", &Mcb::czfetb},   {"czfveb", &Mcb::czfveb}, {"czhetb", &Mcb::czhetb}, {"czsetb", &Mcb::czsetb},
    {"tzfaif", &Mcb::tzfaif},   {"tzhaif", &Mcb::tzhaif}, {"tzsaif", &Mcb::tzsaif}, {"czfaif", &Mcb::czfaif},
    {"czfvaif", &Mcb::czfvaif}, {"czhaif", &Mcb::czhaif}, {"czsaif", &Mcb::czsaif}, {"tzhcbc", &Mcb::tzhcbc},
    {"czhcbc", &Mcb::czhcbc},
};

using Sums = std::map<std::string, real8>;

// The totals of each zone in plane 1, summed by hand from the tags; every
// total not named is 0. Heat totals only in a heat run.
std::vector<Sums> expected(bool heat) {
  const real8 h = heat ? 1.0 : 0.0;
  return {
      // West: both specified-value cells.
      {{"tzfsbc", 1011 + 1012},
       {"tzhsbc", h * (1021 + 1022)},
       {"tzssbc", 1031 + 1032},
       {"czfsbc", 1041 + 1042},
       {"czfvsb", 1051 + 1052},
       {"czhsbc", h * (1061 + 1062)},
       {"czssbc", 1071 + 1072}},
      // Node 1 again: its cell counts in this zone too.
      {{"tzfsbc", 1011},
       {"tzhsbc", h * 1021},
       {"tzssbc", 1031},
       {"czfsbc", 1041},
       {"czfvsb", 1051},
       {"czhsbc", h * 1061},
       {"czssbc", 1071}},
      // Flux node 2: flux cells 1 and 2; heat and solute rates from the
      // advective rows (2021.., 2031..), not the specified fluxes (2041.., 2051..).
      {{"tzffbc", 2011 + 2012},
       {"tzhfbc", h * (2021 + 2022)},
       {"tzsfbc", 2031 + 2032},
       {"czffbc", 2061 + 2062},
       {"czfvfb", 2071 + 2072},
       {"czhfbc", h * (2081 + 2082)},
       {"czsfbc", 2091 + 2092}},
      // Leakage row: node 10's cell; node 11 has none.
      {{"tzflbc", 3011},
       {"tzhlbc", h * 3021},
       {"tzslbc", 3031},
       {"czflbc", 3041},
       {"czfvlb", 3051},
       {"czhlbc", h * 3061},
       {"czslbc", 3071}},
      {},  // evapotranspiration switched off
      {},  // type 6 sums nothing
      // Heat conduction: heat only, read also without heat transport.
      {{"tzhcbc", 6011}, {"czhcbc", 6021}},
      // Aquifer node 3: the first aquifer cell, not node 6's.
      {{"tzfaif", 5011},
       {"tzhaif", h * 5021},
       {"tzsaif", 5031},
       {"czfaif", 5041},
       {"czfvaif", 5051},
       {"czhaif", h * 5061},
       {"czsaif", 5071}},
      {},  // a flux zone on a node without flux cells
  };
}

void check_plane(const State& s, const std::vector<Sums>& want, real8 factor) {
  ASSERT_EQ(s.mcg.nbcz, static_cast<int4>(want.size()));
  for (int4 z = 1; z <= s.mcg.nbcz; ++z) {
    SCOPED_TRACE("zone " + std::to_string(z));
    const Sums& w = want[static_cast<std::size_t>(z - 1)];
    for (const Total& t : kTotals) {
      const auto it = w.find(t.name);
      EXPECT_EQ((s.mcb.*t.a)(z), it == w.end() ? 0.0 : factor * it->second) << t.name;
    }
  }
}

TEST(Sumcal, EachZoneSumsItsCellsOfItsTypeForEveryPlane) {
  for (bool heat : {true, false}) {
    SCOPED_TRACE(heat ? "heat run" : "isothermal run");
    const auto f = cells(heat);
    // Plane 2 holds twice plane 1's values: a total carried over would show 3 times.
    const auto scaled = [](real8 k) { return [k](BcnfrClass c, int r, int4 l) { return k * tagged(c, r, l); }; };
    MemoryRun run;
    run.open_inputs(kZones, bcnfr_bytes(f, {plane_of(f, 1, 10.0, scaled(1)), plane_of(f, 2, 20.0, scaled(2))}));
    State& s = *run.s;
    read1(s);
    init1(s);
    read2(s);
    ASSERT_FALSE(s.mcc.errexi);
    const auto want = expected(heat);
    int planes = 0;
    for (;;) {
      read3(s);
      if (s.mcc.end_file) break;
      ++planes;
      init3(s);
      sumcal(s);
      SCOPED_TRACE("plane " + std::to_string(planes));
      check_plane(s, want, planes);
    }
    EXPECT_EQ(planes, 2);
  }
}

TEST(Sumcal, Init3ClearsEveryTotalOfEveryZone) {
  MemoryRun run;
  testing::set_grid(*run.s, grid_fixture(3, 2, 2));
  testing::set_zones(*run.s, {{"A", 1, {1}}});
  for (const Total& t : kTotals) (run.s->mcb.*t.a).fill(7.0);
  init3(*run.s);
  for (const Total& t : kTotals)
    for (real8 v : run.s->mcb.*t.a) EXPECT_EQ(v, 0.0) << t.name;
}

}  // namespace
}  // namespace talven
