#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/driver/read3.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::sim_reading;


TEST(Read3Calculation, IntervalsAreEchoedAsReadAndStoredWithTheirSignReversed) {
  auto t = sim_reading("F\n30.\n5 -2 0 0 0 10 -2.5 1\nT -5. F\nT F 3.\n");
  Sim& s = t->s;
  read3_calculation(s);
  const auto& mcc = s.mcc;
  EXPECT_EQ(mcc.prislm, -5);   // every 5 steps
  EXPECT_EQ(mcc.prikd, 2);     // every 2 time units
  EXPECT_EQ(mcc.priptc, -0.0);
  EXPECT_FALSE(std::signbit(mcc.priptc));  // zero stays a plain zero: no output by interval
  EXPECT_EQ(mcc.prigfb, -10);
  EXPECT_EQ(mcc.pribcf, 2.5);
  EXPECT_EQ(mcc.priwel, -1);
  EXPECT_EQ(mcc.pricpd, 5);
  EXPECT_EQ(mcc.primap, -3);
  EXPECT_TRUE(mcc.chkptd);
  EXPECT_FALSE(mcc.savldo);
  EXPECT_TRUE(mcc.cntmap);
  EXPECT_FALSE(mcc.vecmap);
  EXPECT_EQ(mcc.timchg, 30);
  const std::vector<std::string> want = {
      "     RDCALC,[3.8.1]",
      "         F",
      "     TIMCHG,[3.8.4]",
      "       30.000    ",
      "     PRISLM,PRIKD,PRIPTC,PRIDV,PRIVEL,PRIGFB,PRIBCF,PRIWEL,[3.9.1]",
      "        5.00      -2.00       0.00       0.00       0.00       10.0      -2.50       1.00    ",
      "     CHKPTD,PRICPD,SAVLDO [3.9.3]",
      "         T  -5.00        F",
      "     CNTMAP,VECMAP,PRIMAP,[3.10.1]",
      "         T    F   3.00    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  // PRIPTC 0: no IPRPTC record, so the next line was never read.
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Read3Calculation, IprptcIsReadOnlyForAPressureListingInterval) {
  for (const char* priptc : {"0", "4", "-1.5"}) {
    const bool listed = std::string(priptc) != "0";
    const std::string input = std::string("F\n30.\n0 0 ") + priptc + " 0 0 0 0 0\n" + (listed ? "210\n" : "") +
                              "F 0. F\nF F 0.\n";
    auto t = sim_reading(input);
    Sim& s = t->s;
    s.mcc.iprptc = 123;
    read3_calculation(s);
    EXPECT_EQ(s.mcc.iprptc, listed ? 210 : 123) << priptc;
    EXPECT_TRUE(s.scratch.at_end()) << priptc;
  }
}

TEST(Read3Calculation, TimeStepRecordsSetThePeriodPrintFlag) {
  struct Row {
    const char* input;
    bool prtslm, autots;
    real8 deltim, dctas;
  } rows[] = {
      {"F\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n", false, true, 7, 0.2},  // earlier settings stay
      {"T\nF\n100.\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n", true, false, 100, 0.2},
      {"T\nT\n1 2 0.05 10 1000\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n", true, true, 7, 0.05},
  };
  for (const Row& r : rows) {
    auto t = sim_reading(r.input);
    Sim& s = t->s;
    s.mcc.autots = true;
    s.mcv.deltim = 7;
    s.mcc.dctas = 0.2;
    read3_calculation(s);
    EXPECT_EQ(s.mcc.prtslm, r.prtslm) << r.input;
    EXPECT_EQ(s.mcc.rdcalc, r.prtslm) << r.input;
    EXPECT_EQ(s.mcc.autots, r.autots) << r.input;
    EXPECT_EQ(s.mcv.deltim, r.deltim) << r.input;
    EXPECT_EQ(s.mcc.dctas, r.dctas) << r.input;
    EXPECT_TRUE(s.scratch.at_end()) << r.input;
  }
}

// A value that a record leaves out keeps its earlier meaning: an interval
// installed as "every 5 steps" (-5) must not come back as "every 5 time units",
// a change time installed in seconds not be taken as days.
TEST(Read3Calculation, ValuesLeftOutKeepTheirEarlierMeaning) {
  auto t = sim_reading("T\nF\n/\n/\n/\nF /\nF F /\n");
  Sim& s = t->s;
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  mcp.cnvtm = 86400;
  mcp.cnvtmi = 1 / 86400.0;
  mcc.timchg = 30 * 86400.0;  // as installed: 30 days
  s.mcv.deltim = 43200;       // half a day
  mcc.prislm = -5;
  mcc.priwel = 2.5;
  mcc.pricpd = -1;
  mcc.primap = 10;
  read3_calculation(s);
  EXPECT_DOUBLE_EQ(mcc.timchg, 30);
  EXPECT_DOUBLE_EQ(s.mcv.deltim, 0.5);
  EXPECT_EQ(mcc.prislm, -5);
  EXPECT_EQ(mcc.priwel, 2.5);
  EXPECT_EQ(mcc.pricpd, -1);
  EXPECT_EQ(mcc.primap, 10);
  // The echo shows them as the input would have given them.
  const std::vector<std::string> rde = lines_of(s, Unit::Rde);
  ASSERT_EQ(rde.size(), 14u);
  EXPECT_EQ(rde[5], "      0.50000    ");
  EXPECT_EQ(rde[7], "       30.000    ");
  EXPECT_EQ(rde[9].substr(0, 16), "        5.00    ");
}

}  // namespace
}  // namespace vorax
