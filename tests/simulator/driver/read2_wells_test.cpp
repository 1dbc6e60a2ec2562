#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "simulator/model/errors.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;
using test::TinyGrid;

// The tiny grid has nx * ny = 6 well places and nz = 2 layers unless a case
// says otherwise.

void read_wells(Sim& s) {
  Read2Work w;
  for (Array1<int4>* a : {&w.i1z, &w.i2z, &w.j1z, &w.j2z, &w.k1z, &w.k2z}) a->allocate(s.mcg.nxyz, 0);
  read2_wells(s, w);
  // The zone work storage is freed with the well work storage.
  EXPECT_FALSE(w.i1z.allocated());
  EXPECT_FALSE(w.k2z.allocated());
}

// The labels of the records echoed, in order (lines that end with "]").
std::vector<std::string> labels(const Sim& s) {
  std::vector<std::string> got;
  for (const std::string& l : lines_of(s, Unit::Rde))
    if (l.size() > 5 && l.back() == ']') got.push_back(l.substr(5));
  return got;
}

const std::string kWell = "IWEL,XW(IWEL),YW(IWEL),ZWB(IWEL),ZWT(IWEL),WBOD(IWEL),WQMETH(IWEL),[2.13.1]";
const std::string kWcf = "(WCF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.2]";
const std::string kWsf = "(WSF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.3]";
const std::string kRiser = "WRISL(IWEL),WRID(IWEL),WRRUF(IWEL),WRANGL(IWEL),[2.13.4]";
const std::string kRiserHeat =
    "HTCWR(IWEL),DTHAWR(IWEL),KTHAWR(IWEL),KTHWR(IWEL),TABWR(IWEL),TATWR(IWEL),[2.13.5]";
const std::string kControl = "MXITQW,TOLDPW,TOLFPW,TOLQW,DAMWRC,DZMIN,EPSWR,[2.13.7]";

TEST(Read2Wells, WellsListedAsTwoThenOneAreStoredByNumber) {
  auto t = sim_reading(
      "2 15. 5. 0. 5. 0.2 11\n0.7\n0.6\n"
      "1 5. 2. 1. 4. 0.1 10\n0.5\n0.4\n"
      "END\nNEXT\n");
  Sim& s = t->s;
  s.mcw.nwel = 1;
  read_wells(s);
  const auto& mcw = s.mcw;
  ASSERT_EQ(mcw.nwel, 2);  // raised to the largest number
  ASSERT_EQ(mcw.xw.size(), 2);
  EXPECT_EQ(mcw.wqmeth(1), 10);
  EXPECT_EQ(mcw.wqmeth(2), 11);
  EXPECT_EQ(mcw.xw(1), 5.0);
  EXPECT_EQ(mcw.yw(1), 2.0);
  EXPECT_EQ(mcw.zwb(1), 1.0);
  EXPECT_EQ(mcw.zwt(1), 4.0);
  EXPECT_EQ(mcw.wbod(1), 0.1);
  EXPECT_EQ(mcw.xw(2), 15.0);
  // nz = 2: one completion interval per well, the top entry stays 0.
  ASSERT_EQ(s.mg2.wcf.size(), 4);
  EXPECT_EQ(s.mg2.wcf(1), 0.5);
  EXPECT_EQ(s.mg2.wcf(2), 0.0);
  EXPECT_EQ(s.mg2.wcf(3), 0.7);
  EXPECT_EQ(mcw.wsf(1), 0.4);
  EXPECT_EQ(mcw.wsf(3), 0.6);
  EXPECT_EQ(mcw.lcbw.size(), 2);
  EXPECT_EQ(mcw.lctw.size(), 2);
  EXPECT_FALSE(mcw.wrcalc);
  EXPECT_EQ(labels(s), (std::vector<std::string>{kWell, kWcf, kWsf, kWcf, kWsf}));
  EXPECT_TRUE(set_flags(s).empty());
  // END is consumed; no record 2.13.7 follows without a riser well.
  EXPECT_EQ(s.scratch.position(), 7u);
}

// error1 refuses more wells than the grid has columns; the reader then sizes
// the well arrays for the columns only, and wells the list leaves out get a
// method that error4 rejects.
TEST(Read2Wells, ALargerCountOfRecordOneSevenSizesOnlyTheColumnsAndUnlistedWellsGetAMethodError4Rejects) {
  struct Row {
    int4 nwel;
    int4 kept;
  };
  for (const Row& r : {Row{6, 6}, Row{8, 6}, Row{2147483647, 6}}) {
    SCOPED_TRACE(r.nwel);
    auto t = sim_reading("2 15. 5. 0. 5. 0.2 10\n1.\n1.\nEND\n");
    Sim& s = t->s;
    s.mcw.nwel = r.nwel;
    read_wells(s);
    const auto& mcw = s.mcw;
    ASSERT_EQ(mcw.nwel, r.kept);
    ASSERT_EQ(mcw.wqmeth.size(), r.kept);
    for (int4 w = 1; w <= r.kept; ++w) {
      if (w == 2) continue;
      EXPECT_LT(mcw.wqmeth(w), 0) << "well " << w;
      EXPECT_EQ(mcw.xw(w), 0.0) << "well " << w;
    }
    EXPECT_EQ(mcw.wqmeth(2), 10);
    EXPECT_EQ(s.mg2.wcf.size(), 2 * r.kept);
  }
}

TEST(Read2Wells, ThreeLayersGiveTwoFactorsPerWell) {
  auto t = sim_reading("1 5. 5. 0. 10. 0.2 10\n0.5 0.25\n1 2\nEND\n", TinyGrid{3, 2, 3});
  Sim& s = t->s;
  s.mcw.nwel = 1;
  read_wells(s);
  EXPECT_EQ(s.mg2.wcf(1), 0.5);
  EXPECT_EQ(s.mg2.wcf(2), 0.25);
  EXPECT_EQ(s.mg2.wcf(3), 0.0);
  EXPECT_EQ(s.mcw.wsf(2), 2.0);
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  ASSERT_EQ(rde.size(), 6u);
  EXPECT_EQ(rde[1], "         1  5.00      5.00      0.00      10.0     0.200       10");
  EXPECT_EQ(rde[3], "       0.50      0.25    ");
  EXPECT_EQ(rde[5], "        1.0       2.0    ");
}

struct RiserCase {
  const char* name;
  bool heat;
  std::vector<int4> methods;  // listed as wells 1, 2, ...
  std::vector<std::string> labels;
};

class Read2WellsRisers : public ::testing::TestWithParam<RiserCase> {};

// Every well brings 2.13.2 and 2.13.3; from the first well with a method of
// 40 or more on, every well brings 2.13.4 (and 2.13.5 with heat); 2.13.7
// follows the list then.
TEST_P(Read2WellsRisers, RiserRecordsFollowFromTheFirstRiserWellOn) {
  const RiserCase& c = GetParam();
  std::string input;
  bool riser = false;
  for (std::size_t n = 0; n < c.methods.size(); ++n) {
    const int4 w = static_cast<int4>(n) + 1;
    input += std::to_string(w) + " 5. 5. 0. 5. 0.2 " + std::to_string(c.methods[n]) + "\n1.\n1.\n";
    riser = riser || c.methods[n] >= 40;
    if (riser) input += std::to_string(100 * w) + ". 0.1 1.E-4 " + std::to_string(w) + ".\n";
    if (riser && c.heat) input += "10. 1.E-6 2. 40. 15. " + std::to_string(w) + ".\n";
  }
  input += "END\n";
  if (riser) input += "7 100. 0.001 0.002 0.5 0.1 1.E-5\n";
  auto t = sim_reading(input);
  Sim& s = t->s;
  s.mcc.heat = c.heat;
  s.mcw.nwel = 1;
  read_wells(s);
  EXPECT_EQ(labels(s), c.labels);
  EXPECT_TRUE(s.scratch.at_end());
  EXPECT_EQ(s.mcw.wrcalc, riser);

  // Only the wells of riser methods keep their riser values.
  const auto& mcw = s.mcw;
  for (std::size_t n = 0; n < c.methods.size(); ++n) {
    const int4 w = static_cast<int4>(n) + 1;
    const bool kept = c.methods[n] >= 40;
    EXPECT_EQ(mcw.wrisl(w), kept ? 100.0 * w : 0.0) << "well " << w;
    EXPECT_EQ(mcw.wrangl(w), kept ? 1.0 * w : 0.0) << "well " << w;
    EXPECT_EQ(mcw.tatwr(w), kept && c.heat ? 1.0 * w : 0.0) << "well " << w;
  }
  if (riser) {
    EXPECT_EQ(mcw.mxitqw, 7);
    EXPECT_EQ(mcw.toldpw, 100.0);
    EXPECT_EQ(mcw.tolfpw, 0.001);
    EXPECT_EQ(mcw.tolqw, 0.002);
    EXPECT_EQ(mcw.damwrc, 0.5);
    EXPECT_EQ(mcw.dzmin, 0.1);
    EXPECT_EQ(mcw.epswr, 1e-5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Read2WellsRisers,
    ::testing::Values(
        RiserCase{"no_riser", false, {10, 20}, {kWell, kWcf, kWsf, kWcf, kWsf}},
        RiserCase{"riser_then_plain", false, {40, 10}, {kWell, kWcf, kWsf, kRiser, kWcf, kWsf, kRiser, kControl}},
        RiserCase{"plain_riser_plain_heat",
                  true,
                  {10, 50, 10},
                  {kWell, kWcf, kWsf, kWcf, kWsf, kRiser, kRiserHeat, kWcf, kWsf, kRiser, kRiserHeat, kControl}},
        RiserCase{"method_39_is_no_riser", true, {39}, {kWell, kWcf, kWsf}}),
    [](const ::testing::TestParamInfo<RiserCase>& i) { return std::string(i.param.name); });

TEST(Read2Wells, RiserRecordsAreEchoedInTheirLayouts) {
  auto t = sim_reading("1 5. 5. 0. 5. 0.2 40\n1.\n1.\n100. 0.1 1.E-4 0.\n10. 1.E-6 2. 40. 15. 10.\nEND\n"
                       "10 100. 0.001 0.001 0.5 0.1 1.E-5\n");
  Sim& s = t->s;
  s.mcc.heat = true;
  s.mcw.nwel = 1;
  read_wells(s);
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  ASSERT_EQ(rde.size(), 12u);
  EXPECT_EQ(rde[7], "        100.0      0.1000      1.0000E-04   0.000    ");
  EXPECT_EQ(rde[9], "        10.00      1.0000E-06   2.000       40.00       15.00       10.00    ");
  EXPECT_EQ(rde[11], "        10   100.0      1.0000E-03  1.0000E-03  0.5000      0.1000      1.0000E-05");
}

class Read2WellsNumber : public ::testing::TestWithParam<int4> {};

// A number without a place in the list is refused with a log line and flag
// 51; its records are still read, so that the list goes on in step.
TEST_P(Read2WellsNumber, IsRefusedAndItsRecordsAreStillConsumed) {
  const int4 iwel = GetParam();
  auto t = sim_reading(std::to_string(iwel) +
                       " 5. 5. 0. 5. 0.2 40\n9.\n9.\n100. 0.1 1.E-4 0.\n"
                       "1 5. 5. 0. 5. 0.2 10\n0.5\n0.5\n50. 0.1 1.E-4 0.\nEND\n"
                       "10 100. 0.001 0.001 0.5 0.1 1.E-5\n");
  Sim& s = t->s;
  s.mcw.nwel = 1;
  read_wells(s);
  EXPECT_EQ(lines_of(s, Unit::Clog),
            std::vector<std::string>{"          Well identification number outside 1 to NX*NY in READ2: IWEL =" +
                                     std::string(12 - std::to_string(iwel).size(), ' ') + std::to_string(iwel)});
  EXPECT_EQ(set_flags(s), std::vector<int4>{kFlagWellColumn});
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_EQ(s.mcw.nwel, 1);
  EXPECT_EQ(s.mcw.wqmeth(1), 10);
  EXPECT_EQ(s.mg2.wcf(1), 0.5);
  // The refused well's riser method still brings the riser records of the
  // wells after it, and the riser control after the list.
  EXPECT_TRUE(s.mcw.wrcalc);
  EXPECT_EQ(s.mcw.mxitqw, 10);
  EXPECT_TRUE(s.scratch.at_end());
  // Its records are echoed as read.
  EXPECT_EQ(lines_of(s, Unit::Rde).size(), 17u);
}

INSTANTIATE_TEST_SUITE_P(Numbers, Read2WellsNumber, ::testing::Values(0, -3, 7, 1000000));

}  // namespace
}  // namespace vorax
