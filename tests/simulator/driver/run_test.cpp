#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/model/errors.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using Names = std::vector<std::string>;
using Action = std::function<void(Sim&)>;

// Stages that only record their names, each with an optional action.
class Recorder {
 public:
  // Keyed by the stage name as it appears in the log; a stage without an entry is only logged.
  // Assigning to a key again replaces the action, which is how tests override one set by
  // `periods`.
  std::map<std::string, Action> act;
  Names log;
  // Arguments of each checkpoint question: time, step, change time.
  struct Question {
    real8 t;
    int4 step;
    real8 tchg;
  };
  std::vector<Question> questions;
  bool use_print_control = false;  // answer checkpoint questions with the real rule
  bool answer = false;             // otherwise this answer

  Stages stages() {
    Stages st;
    // The name is logged before the action runs, so a stage that raises an error still shows in
    // the log. Using `find` keeps a missing key from creating an empty `std::function`, whose call
    // would throw.
    auto rec = [this](const char* name) {
      return [this, name](Sim& s) {
        log.emplace_back(name);
        if (auto it = act.find(name); it != act.end()) it->second(s);
      };
    };
    st.openf = rec("openf");
    st.read1 = rec("read1");
    st.init1 = rec("init1");
    st.error1 = rec("error1");
    st.write1 = rec("write1");
    st.read2 = rec("read2");
    st.error2 = rec("error2");
    st.init2 = rec("init2");
    st.error4 = rec("error4");
    st.write2 = rec("write2");
    st.coeff = rec("coeff");
    st.write4 = rec("write4");
    st.rhsn = rec("rhsn");
    st.read3 = rec("read3");
    st.init3 = rec("init3");
    st.error3 = rec("error3");
    st.write3 = rec("write3");
    st.write6 = rec("write6");
    st.wellsc = rec("wellsc");
    st.wellsr = rec("wellsr");
    st.aplbce = rec("aplbce");
    st.timestep = rec("timestep");
    st.iter = rec("iter");
    st.sumcal = rec("sumcal");
    st.write5 = rec("write5");
    st.dump = rec("dump");
    st.closef = rec("closef");
    st.print_control = [this](const Sim& s, real8 p, real8 t, int4 step, real8 tchg, real8& tnext) {
      // Recorded before either way of answering, so `questions` counts the calls whatever the
      // reply. The fixed answer leaves `tnext` untouched.
      questions.push_back({t, step, tchg});
      if (use_print_control) return print_control(s, p, t, step, tchg, tnext);
      return answer;
    };
    return st;
  }
};

// The complete set-up of a new run without errors. Tests where a restart or an early fault drops
// one of these stages spell out their own list.
const Names kStart = {"openf", "read1", "init1", "error1", "write1", "read2", "error2", "init2", "error4", "write2"};

Names concat(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A run whose periods end at the given change times (s); after the last one the
// next group 3 is THRU. Each accepted step lasts `step` seconds.
void periods(Recorder& r, std::vector<real8> change_times, real8 step = 1) {
  // Shared because `read3` and `init3` need the same counter, and it has to outlive this function.
  auto next = std::make_shared<std::size_t>(0);
  r.act["read3"] = [change_times, next](Sim& s) { s.mcc.thru = *next >= change_times.size(); };
  r.act["init3"] = [change_times, next](Sim& s) { s.mcc.timchg = change_times[(*next)++]; };
  r.act["timestep"] = [](Sim& s) {
    // Clears the rejection of the previous try; otherwise a later accepted step would still look
    // rejected.
    s.mcc.tsfail = false;
    ++s.mcv.itime;
  };
  r.act["sumcal"] = [step](Sim& s) { s.mcv.time += step; };
}

// Owns the `Sim`, so its state can be set before `go` and inspected afterwards. The tests name
// their harness `run`, which hides the driver function there; `go` is where it is called.
struct Harness {
  std::unique_ptr<test::TestSim> t = test::make_tiny_sim();
  Sim& s() { return t->s; }
  int go(Recorder& r) { return run(t->s, r.stages()); }
  std::string terminal() const { return t->terminal_out.str(); }
};

TEST(Driver, NewRunWhoseFirstGroup3IsThru) {
  Recorder r;
  r.act["read3"] = [](Sim& s) { s.mcc.thru = true; };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusNormal);
  EXPECT_EQ(r.log, concat({kStart, {"coeff", "write4", "rhsn", "read3", "closef"}}));
  EXPECT_EQ(run.terminal(), " Simulation completed\n");
  EXPECT_TRUE(r.questions.empty());
}

// The initial water table serves the set-up and its checks, and goes before
// the output of the initial state.
TEST(Driver, TheInitialWaterTableGoesAfterTheChecksOfTheSetUp) {
  Recorder r;
  r.act["read2"] = [](Sim& s) { s.mg2.hwt.allocate(s.mcg.nxyz, 4.5); };
  r.act["error4"] = [](Sim& s) {
    // The assertion returns from this lambda only, not from the test; it guards the element access
    // below.
    ASSERT_TRUE(s.mg2.hwt.allocated());
    EXPECT_EQ(s.mg2.hwt(1), 4.5);
  };
  r.act["write2"] = [](Sim& s) { EXPECT_FALSE(s.mg2.hwt.allocated()); };
  r.act["read3"] = [](Sim& s) { s.mcc.thru = true; };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusNormal);
  EXPECT_EQ(run.terminal(), " Simulation completed\n");
}

TEST(Driver, ReleaseNameAndClearedFlagsBeforeTheFirstStage) {
  Recorder r;
  r.act["openf"] = [](Sim& s) {
    EXPECT_EQ(s.mcch.version_name.view(), "v2_2_16   ");
    EXPECT_FALSE(s.mcc.errexi);
    EXPECT_FALSE(s.mcc.errexe);
  };
  r.act["read3"] = [](Sim& s) { s.mcc.thru = true; };
  Harness run;
  // Set before the run so that the checks in `openf` prove the driver clears them itself.
  run.s().mcc.errexi = true;
  run.s().mcc.errexe = true;
  EXPECT_EQ(run.go(r), kStatusNormal);
}

TEST(Driver, RestartLeavesOutTheNewRunStages) {
  Recorder r;
  // Set inside `read1`, so the driver has to look at the flag after that stage, not before it.
  r.act["read1"] = [](Sim& s) { s.mcc.restrt = true; };
  r.act["read3"] = [](Sim& s) { s.mcc.thru = true; };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusNormal);
  EXPECT_EQ(r.log, (Names{"openf", "read1", "error1", "write1", "write2", "coeff", "write4", "rhsn", "read3", "closef"}));
}

TEST(Driver, FaultOfTheRestartLoaderEndsAfterRead1) {
  Recorder r;
  // The restart flag makes the difference: in a new run an input error raised in `error1` still
  // lets the set-up go on to `write2`, while here not even `error1` is called.
  r.act["read1"] = [](Sim& s) {
    s.mcc.restrt = true;
    s.mcc.errexi = true;
  };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusRunError);
  EXPECT_EQ(r.log, (Names{"openf", "read1", "closef"}));
  // The closing message is the same as for a successful run; only the status tells them apart.
  EXPECT_EQ(run.terminal(), " Simulation completed\n");
}

TEST(Driver, InputErrorInGroup1StillReadsGroup2AndEndsAfterWrite2) {
  Recorder r;
  r.act["error1"] = [](Sim& s) { s.mcc.errexi = true; };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusRunError);
  EXPECT_EQ(r.log,
            (Names{"openf", "read1", "init1", "error1", "write1", "read2", "error2", "error4", "write2", "closef"}));
  EXPECT_EQ(run.terminal(), " Simulation completed\n");
}

// Initialisation is left out, its checks are not: they print the index array.
TEST(Driver, FaultInGroup2SkipsInitialisationButNotItsChecks) {
  for (const char* stage : {"read2", "error2"}) {
    for (bool execution : {false, true}) {
      Recorder r;
      // The conditional yields a reference to one of the two flags, so a single assignment covers
      // both kinds of error.
      r.act[stage] = [execution](Sim& s) { (execution ? s.mcc.errexe : s.mcc.errexi) = true; };
      Harness run;
      EXPECT_EQ(run.go(r), kStatusRunError);
      EXPECT_EQ(r.log,
                (Names{"openf", "read1", "init1", "error1", "write1", "read2", "error2", "error4", "write2", "closef"}))
          << stage << " " << execution;
    }
  }
}

TEST(Driver, ExecutionErrorBeforeTheTimeLoopEndsAfterWrite2) {
  Recorder r;
  // `error4` and `write2` still follow the failed stage, but `coeff` is never reached.
  r.act["init2"] = [](Sim& s) { s.mcc.errexe = true; };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusRunError);
  EXPECT_EQ(r.log, concat({kStart, {"closef"}}));
}

TEST(Driver, InputErrorInAPeriodEndsAfterItsEcho) {
  Recorder r;
  r.act["error3"] = [](Sim& s) { s.mcc.errexi = true; };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusRunError);
  EXPECT_EQ(r.log, concat({kStart, {"coeff", "write4", "rhsn", "read3", "init3", "error3", "write3", "closef"}}));
}

TEST(Driver, ExecutionErrorAtTheWellStageWritesTheStepOutputOnceAndEnds) {
  for (bool cylind : {false, true}) {
    SCOPED_TRACE(cylind ? "cylindrical" : "Cartesian");
    const char* wells = cylind ? "wellsc" : "wellsr";
    Recorder r;
    r.act["read1"] = [cylind](Sim& s) {
      s.mcc.cylind = cylind;
      // Without a well the well stage would be left out; `cylind` then decides which of the two is
      // called.
      s.mcw.nwel = 1;
    };
    r.act["init3"] = [](Sim& s) { s.mcc.timchg = 10; };
    // `aplbce` still runs after the failure, but no time step is tried, and `write5` appears once.
    r.act[wells] = [](Sim& s) { s.mcc.errexe = true; };
    Harness run;
    EXPECT_EQ(run.go(r), kStatusRunError);
    EXPECT_EQ(r.log, concat({kStart, {"coeff", "write4", "rhsn", "read3", "init3", "error3", "write3", "write6", wells,
                                      "aplbce", "write5", "closef"}}));
  }
}

TEST(Driver, NoWellStageWithoutWells) {
  Recorder r;
  periods(r, {1});
  Harness run;
  EXPECT_EQ(run.go(r), kStatusNormal);
  EXPECT_EQ(r.log, concat({kStart,
                           {"coeff", "write4", "rhsn", "read3", "init3", "error3", "write3", "write6", "aplbce",
                            "timestep", "iter", "sumcal", "write5", "coeff", "write4", "rhsn", "read3", "closef"}}));
}

TEST(Driver, RejectedStepRepeatsTimestepIterSumcal) {
  Recorder r;
  periods(r, {1});
  // Two tries are rejected, at counts 2 and 1, and the third is accepted at 0. Each rejection
  // takes back the increment made by `timestep`, so the step number goes 1, 0, 1, 0, 1 and ends at
  // 1.
  auto rejections = std::make_shared<int>(2);
  r.act["sumcal"] = [rejections](Sim& s) {
    if ((*rejections)-- > 0) {
      s.mcc.tsfail = true;
      --s.mcv.itime;
    } else {
      s.mcv.time += 1;
    }
  };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusNormal);
  EXPECT_EQ(r.log, concat({kStart,
                           {"coeff", "write4", "rhsn", "read3", "init3", "error3", "write3", "write6", "aplbce",
                            "timestep", "iter", "sumcal", "timestep", "iter", "sumcal", "timestep", "iter", "sumcal",
                            "write5", "coeff", "write4", "rhsn", "read3", "closef"}}));
  EXPECT_EQ(run.s().mcv.itime, 1);
}

TEST(Driver, ExecutionErrorInARejectedStepEndsTheRepeats) {
  Recorder r;
  periods(r, {1});
  // This stage never accepts a step, so the repeats can end only because the error flag is looked
  // at as well as `tsfail`.
  r.act["sumcal"] = [](Sim& s) {
    s.mcc.tsfail = true;
    s.mcc.errexe = true;
  };
  Harness run;
  EXPECT_EQ(run.go(r), kStatusRunError);
  EXPECT_EQ(r.log, concat({kStart, {"coeff", "write4", "rhsn", "read3", "init3", "error3", "write3", "write6",
                                    "aplbce", "timestep", "iter", "sumcal", "write5", "closef"}}));
}

// A run that cannot advance ends through the execution-error path instead of
// going on for ever: a step accepted without moving the time, or a step
// number that has no successor.
TEST(Driver, ARunThatCannotAdvanceEndsWithAnExecutionError) {
  struct Row {
    const char* what;
    real8 step;   // of each accepted step
    int4 itime;   // at the start of the period
    int4 flag;
    Names loop;   // stages of the time loop after aplbce
  };
  const Names step = {"timestep", "iter", "sumcal", "write5", "closef"};
  const Row rows[] = {
      {"a step that leaves the time where it was", 0, 0, kFlagStepNotAdvancing, step},
      {"the step number at its largest value", 1, std::numeric_limits<int4>::max(), kFlagStepNumberLimit,
       {"write5", "closef"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Recorder r;
    // The change time is far beyond what one step can reach, so the end of the period cannot be
    // what stops the run.
    periods(r, {1e9}, row.step);
    const int4 itime = row.itime;
    r.act["read1"] = [itime](Sim& s) { s.mcv.itime = itime; };
    Harness run;
    EXPECT_EQ(run.go(r), kStatusRunError);
    EXPECT_EQ(r.log, concat({kStart, {"coeff", "write4", "rhsn", "read3", "init3", "error3", "write3", "write6",
                                      "aplbce"},
                             row.loop}));
    EXPECT_TRUE(run.s().mcc.ierr(row.flag));
    EXPECT_TRUE(run.s().mcc.errexe);
    // A two-stage list means `timestep` was never called, so the number stays at its maximum;
    // incrementing it would overflow. The other row makes one step, from 0 to 1.
    EXPECT_EQ(run.s().mcv.itime, row.loop.size() == 2 ? itime : itime + 1);
  }
}

TEST(Driver, CheckpointsWithIntervalZeroDumpOnlyAtChangeTimes) {
  Recorder r;
  r.use_print_control = true;
  periods(r, {3, 5});
  auto dumps = std::make_shared<std::vector<real8>>();
  r.act["dump"] = [dumps](Sim& s) { dumps->push_back(s.mcv.time); };
  Harness run;
  Sim& s = run.s();
  s.mcc.chkptd = true;
  s.mcc.pricpd = 0;
  // A factor of 1 keeps user units equal to seconds. Steps of 1 s give the times 1 to 5, of which
  // only 3 and 5 are change times.
  s.mcp.cnvtmi = 1;
  s.mcv.deltim = 1;
  EXPECT_EQ(run.go(r), kStatusNormal);
  EXPECT_EQ(*dumps, (std::vector<real8>{3, 5}));
  EXPECT_EQ(r.questions.size(), 5u);  // one after every accepted step
}

TEST(Driver, NoCheckpointQuestionWhenCheckpointsAreOff) {
  Recorder r;
  // A yes is kept ready, so a question asked despite the switch would not pass unnoticed.
  r.answer = true;
  periods(r, {3});
  Harness run;
  EXPECT_EQ(run.go(r), kStatusNormal);
  EXPECT_TRUE(r.questions.empty());
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "dump"), 0);
}

TEST(Driver, CheckpointQuestionTakesTheTimesInUserUnits) {
  // Values for which the three orders of the product all differ in the last bit.
  const real8 step = 12345.678;
  const real8 per_year = 1.0 / 31536000;
  // The comparison of `q.t` below is exact, so it can tell the order of multiplication only if the
  // other orders round differently. These assertions stop the test if they do not.
  ASSERT_NE(step * 1.0000000000001 * per_year, step * (1.0000000000001 * per_year));
  ASSERT_NE(step * 1.0000000000001 * per_year, step * per_year * 1.0000000000001);
  Recorder r;
  periods(r, {step}, step);
  Harness run;
  Sim& s = run.s();
  s.mcc.chkptd = true;
  s.mcp.cnvtmi = per_year;
  EXPECT_EQ(run.go(r), kStatusNormal);
  ASSERT_EQ(r.questions.size(), 1u);
  const auto& q = r.questions.front();
  EXPECT_EQ(q.t, step * 1.0000000000001 * per_year);
  EXPECT_EQ(q.step, 1);
  // Only the current time carries the factor just above 1; the change time is converted without
  // it.
  EXPECT_EQ(q.tchg, step * per_year);
}

TEST(Driver, ChangeTimeOneUlpAboveTheTimeCountsAsReached) {
  struct Case {
    real8 time;
    int ulps;  // change time this many units in the last place above the time
    bool read;
  };
  // 1024 (1 + 2^-52) is 1024 plus exactly one unit in the last place.
  for (const Case& c : {Case{0, 0, true}, Case{1024, 0, true}, Case{1024, 1, true}, Case{1024, 2, false},
                        Case{1000, 1, true}, Case{1000, 3, false}}) {
    SCOPED_TRACE(testing::Message() << c.time << " + " << c.ulps << " ulp");
    Recorder r;
    real8 tchg = c.time;
    for (int i = 0; i < c.ulps; ++i) tchg = std::nextafter(tchg, std::numeric_limits<real8>::infinity());
    auto passes = std::make_shared<int>(0);
    r.act["read1"] = [c, tchg](Sim& s) {
      s.mcv.time = c.time;
      s.mcc.timchg = tchg;
    };
    r.act["coeff"] = [passes](Sim& s) {
      // A second pass ends the run whatever the first one found.
      if (++*passes == 2) s.mcc.timchg = 0;
    };
    // The time has to move, or the driver would end the run with an execution error instead of
    // making the second pass.
    r.act["sumcal"] = [](Sim& s) { s.mcv.time += 1; };
    r.act["read3"] = [](Sim& s) { s.mcc.thru = true; };
    Harness run;
    EXPECT_EQ(run.go(r), kStatusNormal);
    // A change time that counts as reached leads to `read3`, and so to `thru`, in the first pass.
    // Otherwise a step is made first and `coeff` is called again.
    EXPECT_EQ(*passes, c.read ? 1 : 2);
  }
}

}  // namespace
}  // namespace vorax
