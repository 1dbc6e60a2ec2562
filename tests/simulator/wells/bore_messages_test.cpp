// The messages of the bore passes by caller: the well model writes a bore
// flow against the well's direction to the well file, the well balances to
// the calculation log as well, each in its own words; a bore temperature
// that cannot be found names the caller and stops with flag 129.
#include <gtest/gtest.h>

#include <string>

#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"
#include "tests/simulator/wells/well_fixture.h"

namespace vorax {
namespace {

constexpr BoreFlowWords kUp{"Injection Well No. ", "Injection well no. ", " has up bore flow from level ",
                            " Mass flow rate ="};

TEST(BoreMessages, UpBoreFlowByCaller) {
  struct Case {
    BoreCaller caller;
    const char* text;
    bool in_log;
  };
  const Case cases[] = {
      {BoreCaller::Wellsr,
       "          Injection Well No.    2 has up bore flow from level  1 to  2; Time plane N =   3\n"
       "                Mass flow rate =  0.50    \n",
       false},
      {BoreCaller::Wellsc,
       "          Injection Well No.    2 has up bore flow from level  1 to  2; Time plane N =   3\n"
       "                Mass flow rate =  0.50    \n",
       false},
      {BoreCaller::Wbbal,
       "          Injection well no.    2 has up bore flow from level  1 to  2; Time plane N =   3\n"
       "                Flow rate =  0.50    \n",
       true},
  };
  for (const Case& c : cases) {
    auto t = test::make_well_sim();
    Sim& s = t->s;
    bore_flow_message(s, c.caller, kUp, 2, 1, 2, 3, 0.5);
    EXPECT_EQ(test::owel(s), c.text);
    EXPECT_EQ(test::clog(s), c.in_log ? c.text : "");
  }
}

TEST(BoreMessages, TemperatureFailureByCaller) {
  struct Case {
    BoreCaller caller;
    const char* text;
  };
  const Case cases[] = {
      {BoreCaller::Wellsr, "          TOFEP interpolation error in WELLSR, Injection well no.    4\n"},
      {BoreCaller::Wellsc, "          TOFEP interpolation error in WELLSCInjection well no.    4\n"},
      {BoreCaller::Wbbal, "          TOFEP interpolation error in WBBALInjection well no.    4\n"},
  };
  for (const Case& c : cases) {
    auto t = test::make_well_sim();
    Sim& s = t->s;
    bore_temperature_failure(s, c.caller, "Injection well no. ", 4);
    EXPECT_EQ(test::clog(s), c.text);
    EXPECT_EQ(test::owel(s), "");
    EXPECT_TRUE(s.mcc.ierr(129));
    EXPECT_TRUE(s.mcc.errexe);
  }
}

}  // namespace
}  // namespace vorax
