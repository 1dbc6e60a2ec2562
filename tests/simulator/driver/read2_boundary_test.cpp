/*
 * Feeds short text records to the boundary-condition readers on the twelve-node tiny grid and
 * checks what each leaves in the Sim. A test builds its Sim with sim_reading, sets the switches
 * and counts the reader depends on, calls one reader, then looks at the echo lines, the error
 * flags, the node arrays and the position in the scratch input. The switches must be set before
 * the call: the heat-conduction reader, for instance, takes the length of its first record from
 * nhcn. The position checks matter because a reader that takes one line too many or too few spoils
 * the sections after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;

// The tiny grid: x 0, 10, 20; y 0, 10; z 0, 5; node m = i + 3 (j - 1) + 6 (k - 1).

// The title lines of the echo headings ("** ... **" after five blanks) and the
// record labels, in order.
std::vector<std::string> titles(const Sim& s) {
  // Two kinds of echo line count: headings, known by their stars, and record labels, known by the
  // closing bracket. Headings end in a parenthesis, so the bracket test alone would miss them.
  // Both lose their five leading blanks; value lines match neither test and are passed over.
  std::vector<std::string> got;
  for (const std::string& l : lines_of(s, Unit::Rde)) {
    if (l.rfind("     **", 0) == 0) got.push_back(l.substr(5));
    else if (l.size() > 5 && l.back() == ']') got.push_back(l.substr(5));
  }
  return got;
}

const std::string kOff = "100. 200. 0. 10. 0. 5.\n";  // a box beyond the grid in x

// One row per section reader. The titles are compared in echo order, so a row fixes the sequence
// of the section's lists as well as their wording.
struct SectionCase {
  const char* name;
  std::function<void(Sim&)> read;
  std::string input;           // the section's records, each list with one faulty box
  std::vector<std::string> titles;
  std::vector<int4> flags;     // the flags its readers raise for those boxes
};

class Read2BoundarySections : public ::testing::TestWithParam<SectionCase> {};

// Each section calls its readers in order, with the heading of its data and
// the flag number of its records.
TEST_P(Read2BoundarySections, ReadersHeadingsAndFlags) {
  const SectionCase& c = GetParam();
  // NEXT stands for the first record of a following section. A reader that runs past its own data
  // would consume it, and one that stops early would leave more than this one line.
  auto t = sim_reading(c.input + "NEXT\n");
  Sim& s = t->s;
  // Set for each section, though the heat-conduction row is the one whose input relies on them:
  // its first record, "0. 10.", holds exactly the two values that nhcn = 2 asks for.
  s.mcc.heat = true;
  s.mcb.nhcn = 2;
  c.read(s);
  EXPECT_EQ(titles(s), c.titles);
  EXPECT_EQ(set_flags(s), c.flags);
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_EQ(s.scratch.position() + 1, s.scratch.copy().lines.size());  // in step: NEXT is left
}

// Each list holds one box that matches no node, so the number of flags equals the number of lists:
// one for specified value and flux, two for leakage (103 for the cells, 131 for the parameters),
// three for heat conduction. An error in one list must not stop the next from being read. The
// aquifer row ends with IAIF 0, so no function record follows it.
INSTANTIATE_TEST_SUITE_P(
    Sections, Read2BoundarySections,
    ::testing::Values(
        SectionCase{"specified_value", read2_sbc, kOff + "100\nEND\n",
                    {"** Specified Value B.C. Cells ** (read echo,[2.14])"}, {101}},
        SectionCase{"specified_flux", read2_fbc, kOff + "100200\nEND\n",
                    {"** Specified Flux B.C. Cells ** (read echo,[2.15])"}, {102}},
        SectionCase{"leakage", read2_leakage, kOff + "300300\nEND\n" + kOff + "1. 1 2. 1 3. 1\nEND\n",
                    {"** Aquifer and River Leakage B.C. Cells ** (read echo,[2.16.1])",
                     "** Aquifer Leakage Parameters  **  (read echo,[2.16.2])"},
                    {103, 131}},
        SectionCase{"evapotranspiration", read2_evapotranspiration,
                    kOff + "300700\nEND\n" + kOff + "1. 1 2. 1 3. 1\nEND\n",
                    {"** Evapotranspiration B.C. Cells ** (read echo,[2.17.1])",
                     "** Evapotranspiration Parameters  **(read echo,[2.17.2])"},
                    {107, 167}},
        SectionCase{"aquifer_influence", read2_aquifer_influence,
                    kOff + "100400\nEND\n" + kOff + "0.5 1\nEND\n0\n",
                    {"** Aquifer Influence Function B.C. Cells ** (read echo,[2.18.1])",
                     "** Aquifer Influence Functions ** (read echo,[2.18.2])", "IAIF,[2.18.3]"},
                    {104, 141}},
        SectionCase{"heat_conduction", read2_heat_conduction,
                    "0. 10.\n" + kOff + "300040\nEND\n" + kOff + "1.E-6 1\nEND\n" + kOff + "2. 1\nEND\n",
                    {"(ZHCBC(K),K=1,NHCN),[2.19.1]", "** Heat Conduction B.C. Cells ** (read echo,[2.19.1])",
                     "** Thermal Diffusivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.3])",
                     "** Thermal Conductivity for Heat Conduction B.C. at these Cells ** (read echo,[2.19.4])"},
                    {105, 151, 152}}),
    [](const ::testing::TestParamInfo<SectionCase>& i) { return std::string(i.param.name); });

// The cell box has z fixed at 5, which is the layer k = 2, nodes 7 to 12, and these get the code
// in ibc. The parameter box narrows x to 10 and 20, so two of the six cells keep zero parameters.
// The parameter line is a row of value and code pairs: 1.E-12, 2 and 4, each followed by 1.
TEST(Read2Boundary, LeakageArraysStartAtZeroAndTakeTheParametersByZones) {
  auto t = sim_reading("0. 20. 0. 10. 5. 5.\n300300\nEND\n10. 20. 0. 10. 5. 5.\n1.E-12 1 2. 1 4. 1\nEND\n");
  Sim& s = t->s;
  read2_leakage(s);
  const auto& mg2 = s.mg2;
  ASSERT_EQ(mg2.unrseg.size(), 12);
  for (int4 m = 1; m <= 12; ++m) {
    // With k = 2, i = 2 or 3 and j = 1 or 2, the node formula gives 2 + 6 = 8, 9, 2 + 3 + 6 = 11,
    // and 12.
    const bool given = m == 8 || m == 9 || m == 11 || m == 12;
    EXPECT_EQ(mg2.uklb(m), given ? 1e-12 : 0.0) << "node " << m;
    EXPECT_EQ(mg2.ubblb(m), given ? 2.0 : 0.0) << "node " << m;
    EXPECT_EQ(mg2.uzelb(m), given ? 4.0 : 0.0) << "node " << m;
    // The input has no value for this array, so it must be allocated for the twelve nodes and hold
    // zero.
    EXPECT_EQ(mg2.unrseg(m), 0);
    EXPECT_EQ(s.mcb.ibc(m), m > 6 ? 3000000 : 0) << "node " << m;
  }
  EXPECT_TRUE(set_flags(s).empty());
}

// The three values 5, 2 and 7 differ, so a swap between arrays would show. Node 12 is the corner x
// 20, y 10, z 5 inside the box; node 1 lies at z 0, outside it, and keeps zero.
TEST(Read2Boundary, EvapotranspirationParametersGoToTheirThreeArrays) {
  auto t = sim_reading("0. 20. 0. 10. 5. 5.\n300700\nEND\n0. 20. 0. 10. 5. 5.\n5. 1 2. 1 7. 1\nEND\n");
  Sim& s = t->s;
  read2_evapotranspiration(s);
  EXPECT_EQ(s.mg2.ulsetb(12), 5.0);
  EXPECT_EQ(s.mg2.ubetb(12), 2.0);
  EXPECT_EQ(s.mg2.uxx(12), 7.0);
  EXPECT_EQ(s.mg2.ulsetb(1), 0.0);
  EXPECT_EQ(s.mcb.ibc(12), 7000000);
}

struct AifCase {
  int4 iaif;
  std::string records;  // after IAIF
  std::vector<std::string> labels;
  real8 aboar, poroar, koar, voar;
};

class Read2BoundaryAif : public ::testing::TestWithParam<AifCase> {};

// IAIF 1 reads the pot aquifer, 2 the transient outer region, any other
// value nothing; ABOAR and POROAR keep their values when not read, the other
// outer-region values are reset.
TEST_P(Read2BoundaryAif, FunctionRecords) {
  const AifCase& c = GetParam();
  // The first END closes the cell list, which covers nodes 5 and 6; the second is an empty list of
  // weights. IAIF and its function records follow directly.
  auto t = sim_reading("10. 20. 10. 10. 0. 0.\n200400\nEND\nEND\n" + std::to_string(c.iaif) + "\n" + c.records +
                       "NEXT\n");
  Sim& s = t->s;
  auto& mcb = s.mcb;
  // Marker values that no row supplies, so that a value kept (7 or 8), a value reset (0) and a
  // value read can be told apart after the call.
  mcb.aboar = 7;
  mcb.poroar = 8;
  mcb.koar = mcb.voar = mcb.visoar = mcb.boar = mcb.rioar = mcb.angoar = 9;
  read2_aquifer_influence(s);
  std::vector<std::string> got;
  // Takes record labels and leaves out starred headings, since the headings are the same for each
  // row here.
  for (const std::string& l : lines_of(s, Unit::Rde))
    if (l.size() > 5 && l.back() == ']' && l[5] != '*') got.push_back(l.substr(5));
  EXPECT_EQ(got, c.labels);
  EXPECT_EQ(mcb.iaif, c.iaif);
  EXPECT_EQ(mcb.aboar, c.aboar);
  EXPECT_EQ(mcb.poroar, c.poroar);
  EXPECT_EQ(mcb.koar, c.koar);
  EXPECT_EQ(mcb.voar, c.voar);
  if (c.iaif != 2) {
    EXPECT_EQ(mcb.visoar, 0.0);
    EXPECT_EQ(mcb.angoar, 0.0);
  }
  EXPECT_EQ(s.scratch.position() + 1, s.scratch.copy().lines.size());
}

// The expected values stand in the order ABOAR, POROAR, KOAR, VOAR, which is not the order of the
// input. In the second row KOAR comes first in the record, so 1e-12 is the third number expected
// and 2e-9 the first.
INSTANTIATE_TEST_SUITE_P(
    Functions, Read2BoundaryAif,
    ::testing::Values(
        AifCase{1, "1.E-9 0.2 1.E8\n", {"IAIF,[2.18.3]", "ABOAR,POROAR,VOAR,[2.18.4A]"}, 1e-9, 0.2, 0.0, 1e8},
        AifCase{2,
                "1.E-12 2.E-9 0.001 0.3 10. 1000. 180.\n",
                {"IAIF,[2.18.3]", "KOAR,ABOAR,VISOAR,POROAR,BOAR,RIOAR,ANGOAR,[2.18.4B]"},
                2e-9,
                0.3,
                1e-12,
                0.0},
        AifCase{3, "", {"IAIF,[2.18.3]"}, 7, 8, 0.0, 0.0},
        AifCase{0, "", {"IAIF,[2.18.3]"}, 7, 8, 0.0, 0.0}));

// The cells are nodes 5 and 6, but the weight box holds just x 20, y 10, z 0, which is node 3 + 3
// = 6. Node 5 is therefore a cell with the default weight 1, as are the nodes that are no cells at
// all.
TEST(Read2Boundary, AquiferInfluenceWeightsNotGivenStayOne) {
  auto t = sim_reading("10. 20. 10. 10. 0. 0.\n200400\nEND\n20. 20. 10. 10. 0. 0.\n0.25 1\nEND\n2\n"
                       "1.E-12 1.E-9 0.001 0.2 10. 1000. 360.\n");
  Sim& s = t->s;
  read2_aquifer_influence(s);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(s.mg2.uvaifc(m), m == 6 ? 0.25 : 1.0) << "node " << m;
  EXPECT_EQ(s.mcb.ibc(5), 40000000);
  EXPECT_EQ(s.mcb.ibc(6), 40000000);
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  ASSERT_GE(rde.size(), 2u);
  // The echo ends with four lines: the IAIF label, its value, the label of the outer-region record
  // and its values. Counting back three from the size gives the IAIF value.
  EXPECT_EQ(rde[rde.size() - 3], "         2");
  EXPECT_EQ(rde.back(), "   1.00000E-12 1.00000E-09 1.00000E-03 0.20000      10.000      1000.0      360.00    ");
}

// The cells and the diffusivities cover the layer z 0, nodes 1 to 6. The conductivity box stops at
// x 10, so it reaches i = 1 and 2 in both rows, nodes 1, 2, 4 and 5, while nodes 3 and 6 stay at
// zero.
TEST(Read2Boundary, HeatConductionGridCellsAndOuterProperties) {
  auto t = sim_reading("0. 2. 10.\n0. 20. 0. 10. 0. 0.\n300040\nEND\n0. 20. 0. 10. 0. 0.\n1.E-6 1\nEND\n"
                       "0. 10. 0. 10. 0. 0.\n2.5 1\nEND\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcb.nhcn = 3;
  read2_heat_conduction(s);
  const auto& mcb = s.mcb;
  ASSERT_EQ(mcb.zhcbc.size(), 3);
  EXPECT_EQ(mcb.zhcbc(2), 2.0);
  EXPECT_EQ(mcb.zhcbc(3), 10.0);
  // Room for the initial temperature profile.
  EXPECT_EQ(mcb.zthc.size(), kProfilePoints);
  EXPECT_EQ(mcb.tvzhc.size(), kProfilePoints);
  for (int4 m = 1; m <= 12; ++m) {
    EXPECT_EQ(mcb.ibc(m), m <= 6 ? 4000 : 0) << "node " << m;
    EXPECT_EQ(s.mg2.udthhc(m), m <= 6 ? 1e-6 : 0.0) << "node " << m;
    EXPECT_EQ(s.mg2.ukhcbc(m), m == 1 || m == 2 || m == 4 || m == 5 ? 2.5 : 0.0) << "node " << m;
  }
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  ASSERT_GE(rde.size(), 2u);
  EXPECT_EQ(rde[0], "     (ZHCBC(K),K=1,NHCN),[2.19.1]");
  EXPECT_EQ(rde[1], "    0.0000      2.0000      10.000    ");
  EXPECT_TRUE(set_flags(s).empty());
}

// An NHCN that error1 refused sizes nothing: the grid keeps the nodes it has
// room for, and the values beyond them are read and dropped, so that the
// records after it are read in step (one more line, a repeat count of any
// size, or a slash).
TEST(Read2Boundary, HeatConductionGridOfARefusedCountKeepsItsRoomAndReadsInStep) {
  // The grid text is what the reader meets for the given nhcn, and kept is the whole of zhcbc
  // afterwards, its length included.
  struct Row {
    const char* what;
    int4 nhcn;
    std::string grid;
    std::vector<real8> kept;
  };
  const std::vector<real8> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // A negative count still uses up one line and keeps nothing. For 12, the values 11 and 12 come
  // from a second line and are dropped. In the third row the ten listed values and the repeat of
  // 99999990 make up exactly the 100000000 asked for. After the slash the eight nodes not given
  // are zero.
  const Row rows[] = {
      {"negative", -1, "0. 2. 10.\n", {}},
      {"two beyond the room on the next line", 12, "1. 2. 3. 4. 5. 6. 7. 8. 9. 10.\n11. 12.\n", ten},
      {"a hundred million from a repeat", 100000000, "1. 2. 3. 4. 5. 6. 7. 8. 9. 10. 99999990*0.\n", ten},
      {"a slash ends the record", 2147483647, "1. 2. /\n", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto t = sim_reading(r.grid + "0. 20. 0. 10. 0. 0.\n300040\nEND\n0. 20. 0. 10. 0. 0.\n1.E-6 1\nEND\n"
                         "0. 10. 0. 10. 0. 0.\n2.5 1\nEND\n");
    Sim& s = t->s;
    s.mcc.heat = true;
    s.mcb.nhcn = r.nhcn;
    read2_heat_conduction(s);
    EXPECT_EQ(std::vector<real8>(s.mcb.zhcbc.begin(), s.mcb.zhcbc.end()), r.kept);
    EXPECT_EQ(s.mcb.ibc(1), 4000);
    EXPECT_EQ(s.mg2.ukhcbc(1), 2.5);
    // There is no NEXT line here, so reading in step means that the whole input has been used.
    EXPECT_EQ(s.scratch.position(), s.scratch.copy().lines.size());
  }
}

}  // namespace
}  // namespace vorax
