// run: the run sequence from the first prompt to the stop text, with its time loop.
#include <limits>
#include <string_view>

#include "simulator/driver/driver.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
constexpr std::string_view kStopText = "Simulation completed";

// 1 + 2^-52: a change time one unit in the last place above the time is reached.
constexpr real8 kChangeTimeFactor = 1.0000000000000002;

// The time loop: returns at the end of the run, normal or through an error.
void time_loop(Sim& s, const Stages& st) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  auto& mcp = s.mcp;
  for (;;) {
    st.coeff(s);
    st.write4(s);
    st.rhsn(s);
    if (mcc.timchg <= mcv.time * kChangeTimeFactor) {
      st.read3(s);
      if (mcc.thru) return;
      st.init3(s);
      st.error3(s);
      st.write3(s);
      if (mcc.errexi) return;
    }
    st.write6(s);
    if (s.mcw.nwel > 0) {
      if (mcc.cylind)
        st.wellsc(s);
      else
        st.wellsr(s);
    }
    st.aplbce(s);
    // The step number must not overflow, and every accepted step must move
    // the time: a run that cannot advance would otherwise go on for ever.
    if (mcv.itime == std::numeric_limits<int4>::max()) flag_execution_error(mcc, kFlagStepNumberLimit);
    if (mcc.errexe) {
      st.write5(s);
      return;
    }
    const real8 start = mcv.time;
    do {
      st.timestep(s);
      st.iter(s);
      st.sumcal(s);
    } while (mcc.tsfail && !mcc.errexe);
    if (!mcc.errexe && !(mcv.time > start)) flag_execution_error(mcc, kFlagStepNotAdvancing);
    st.write5(s);
    if (mcc.errexe) return;
    if (mcc.chkptd) {
      const real8 t = mcv.time * kPrintTimeFactor * mcp.cnvtmi;
      const real8 tchg = mcc.timchg * mcp.cnvtmi;
      if (st.print_control(s, mcc.pricpd, t, mcv.itime, tchg, mcc.timprcpd)) st.dump(s);
    }
  }
}
}  // namespace

int run(Sim& s, const Stages& st) {
  auto& mcc = s.mcc;
  s.mcch.version_name = release_name(revision_ident());
  mcc.errexi = false;
  mcc.errexe = false;

  st.openf(s);
  st.read1(s);
  if (!mcc.errexi) {
    if (!mcc.restrt) st.init1(s);
    st.error1(s);
    st.write1(s);
    if (!mcc.restrt) {
      st.read2(s);
      st.error2(s);
      // After a fault in groups 1 or 2 some input arrays may never have been
      // read (a group 2 cut short, counts that error1 rejected): initialisation
      // would work on them, so it is left out. The checks after it still run:
      // with the input error set they only print the index array as read.
      if (!mcc.errexi && !mcc.errexe) st.init2(s);
      st.error4(s);
      // The initial water table is input to the set-up and its checks only.
      s.mg2.hwt.deallocate();
    }
    st.write2(s);
    // An execution fault before the first step (init2 stopping early leaves its
    // later arrays unallocated) ends the run here too, before any stage of the
    // time loop meets the missing arrays.
    if (!mcc.errexi && !mcc.errexe) time_loop(s, st);
  }
  st.closef(s);
  s.term.list(kStopText);
  return mcc.errexi || mcc.errexe ? kStatusRunError : kStatusNormal;
}

}  // namespace vorax
