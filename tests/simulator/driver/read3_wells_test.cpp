#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/driver/read3.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;

struct Stored {
  real8 qwv, pwsurs, pwkt;
};

struct MethodCase {
  int4 method;
  Stored want;
};

class Read3WellMethod : public ::testing::TestWithParam<MethodCase> {};

// One record with every field given: the method decides what is kept.
TEST_P(Read3WellMethod, StoresWhatTheMethodUses) {
  const MethodCase& c = GetParam();
  auto t = sim_reading("T\n1 100. 1.e5 2.e6 20. 0.5\nEND\n");
  Sim& s = t->s;
  test::set_wells(s, {c.method});
  read3_wells(s);
  const auto& mcw = s.mcw;
  EXPECT_EQ(mcw.qwv(1), c.want.qwv);
  EXPECT_EQ(mcw.pwsurs(1), c.want.pwsurs);
  EXPECT_EQ(mcw.pwkt(1), c.want.pwkt);
  // Isothermal run without solute: no temperature, no mass fraction.
  EXPECT_EQ(mcw.twsrkt(1), 0);
  EXPECT_EQ(mcw.cwkt(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Methods, Read3WellMethod,
                         ::testing::Values(MethodCase{0, {0, 0, 0}}, MethodCase{10, {100, 0, 0}},
                                           MethodCase{13, {100, 0, 0}}, MethodCase{20, {0, 0, 2e6}},
                                           MethodCase{30, {100, 0, 2e6}}, MethodCase{40, {0, 1e5, 0}},
                                           MethodCase{50, {100, 1e5, 0}}));

TEST(Read3Wells, EchoesEachRecordAsReadUnderItsHeader) {
  auto t = sim_reading("T\n1 100. 1.e5 2.e6 20. 0.5\n2 -3.5 /\nEND\n");
  Sim& s = t->s;
  test::set_wells(s, {30, 10});
  read3_wells(s);
  const std::vector<std::string> want = {
      "     RDWTD,[3.2.1]",
      "         T",
      "     IWEL,QWV,PWSURS,PWKT,TWSRKT,CWKT,[3.2.2]",
      "         1     100.0      1.0000E+05  2.0000E+06   20.00      0.5000    ",
      "         2    -3.500       0.000       0.000       0.000       0.000    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  EXPECT_TRUE(s.mcc.prtwel);
  EXPECT_EQ(s.mcw.qwv(2), -3.5);
}

TEST(Read3Wells, InjectionAndProductionInAHeatAndScaledSoluteRun) {
  auto t = sim_reading("T\n1 100. 0. 0. 20. 0.5\n2 -50. 0. 0. 30. 0.2\n3 0. 0. 0. 40. 0.4\nEND\n");
  Sim& s = t->s;
  s.mcc.heat = s.mcc.solute = s.mcc.scalmf = true;
  s.mcp.w0 = 0;
  s.mcp.w1 = 0.035;
  test::set_wells(s, {10, 12, 10});
  read3_wells(s);
  const auto& mcw = s.mcw;
  // Injection: temperature and injected mass fraction, scaled onto w0..w1.
  EXPECT_EQ(mcw.twsrkt(1), 20);
  EXPECT_DOUBLE_EQ(mcw.cwkt(1), 0.0175);
  EXPECT_EQ(mcw.cwkts(1), 0);
  // Production: the limiting mass fraction only, never a temperature.
  EXPECT_EQ(mcw.twsrkt(2), 0);
  EXPECT_EQ(mcw.cwkt(2), 0);
  EXPECT_DOUBLE_EQ(mcw.cwkts(2), 0.2 * 0.035);
  // No flow: neither.
  EXPECT_EQ(mcw.twsrkt(3), 0);
  EXPECT_EQ(mcw.cwkt(3), 0);
  EXPECT_EQ(mcw.cwkts(3), 0);
  EXPECT_TRUE(set_flags(s).empty());
}

TEST(Read3Wells, USCustomaryValuesAreConvertedOnStoring) {
  auto t = sim_reading("T\n1 10. 100. 200. 212. 0.\nEND\n");
  Sim& s = t->s;
  auto& mcp = s.mcp;
  s.mcc.eeunit = s.mcc.heat = true;
  mcp.cnvvf = 0.25;
  mcp.cnvp = 8;
  mcp.cnvt1 = 0.5;
  mcp.cnvt2 = 32;
  test::set_wells(s, {30});
  read3_wells(s);
  EXPECT_EQ(s.mcw.qwv(1), 2.5);
  EXPECT_EQ(s.mcw.pwkt(1), 1600);
  EXPECT_EQ(s.mcw.twsrkt(1), 90);  // (212 - 32) x 0.5
}

// A record whose well number is not one of the run's wells stores nothing,
// raises flag 117 and the list goes on; a record without a number is one of them.
TEST(Read3Wells, WellNumbersOutsideOneToNwelAreRejected) {
  for (const char* record : {"0 100. 1.e5 2.e6 20. 0.5", "-1 100. 1.e5 2.e6 20. 0.5", "3 100. 1.e5 2.e6 20. 0.5",
                             "/"}) {
    auto t = sim_reading(std::string("T\n") + record + "\n2 7. /\nEND\n");
    Sim& s = t->s;
    test::set_wells(s, {30, 10});
    read3_wells(s);
    EXPECT_EQ(set_flags(s), std::vector<int4>{117}) << record;
    EXPECT_TRUE(s.mcc.errexi) << record;
    EXPECT_EQ(s.mcw.qwv(1), 0) << record;
    EXPECT_EQ(s.mcw.pwkt(1), 0) << record;
    EXPECT_EQ(s.mcw.qwv(2), 7) << record;  // the record after it still counts
    EXPECT_EQ(lines_of(s, Unit::Rde).size(), 5u) << record;
  }
}

// A datum pressure given to a well whose method does not use it would be lost
// without a word: flag 81.
TEST(Read3Wells, ADatumPressureForAMethodThatIgnoresItIsFlagged) {
  struct Row {
    int4 method;
    const char* pwkt;
    bool flagged;
  } rows[] = {{10, "2.e6", true}, {40, "2.e6", true}, {50, "1.", true}, {0, "1.", true},
              {10, "0.", false}, {20, "2.e6", false}, {30, "2.e6", false}};
  for (const Row& r : rows) {
    auto t = sim_reading(std::string("T\n1 5. 0. ") + r.pwkt + " 0. 0.\nEND\n");
    Sim& s = t->s;
    test::set_wells(s, {r.method});
    read3_wells(s);
    EXPECT_EQ(s.mcc.ierr(81), r.flagged) << r.method << " " << r.pwkt;
  }
}

TEST(Read3Wells, AnEmptyListChangesNothingButPrintsTheWells) {
  auto t = sim_reading("T\nEND\n");
  Sim& s = t->s;
  test::set_wells(s, {10});
  s.mcw.qwv(1) = 4;
  read3_wells(s);
  EXPECT_TRUE(s.mcc.prtwel);
  EXPECT_EQ(s.mcw.qwv(1), 4);
  EXPECT_EQ(lines_of(s, Unit::Rde).back(), "     IWEL,QWV,PWSURS,PWKT,TWSRKT,CWKT,[3.2.2]");
  EXPECT_TRUE(s.scratch.at_end());
}

TEST(Read3Wells, WithoutWellDataTheListIsAbsent) {
  auto t = sim_reading("F\nNEXT\n");
  Sim& s = t->s;
  test::set_wells(s, {10});
  read3_wells(s);
  EXPECT_FALSE(s.mcc.prtwel);
  EXPECT_EQ(*s.scratch.next(), "NEXT");
}

TEST(Read3Wells, NoWellsNoWellRecords) {
  auto t = sim_reading("F\nF\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n");
  Sim& s = t->s;
  read3(s);
  EXPECT_FALSE(s.mcc.rdwtd);
  EXPECT_TRUE(s.scratch.at_end());
}

}  // namespace
}  // namespace vorax
