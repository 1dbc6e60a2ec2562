// closef: the closing lines (abort or completion, dumps, warnings), then files and arrays released.
#include <algorithm>
#include <cmath>
#include <exception>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "simulator/model/allocation.h"
#include "simulator/model/captions.h"
#include "simulator/model/errors.h"
#include "simulator/output/output.h"

namespace vorax {

namespace {

const Format kFmtInputAbortOut{
    "(//,30X,'*** Simulation Aborted Due to Input Errors ***',/,40X,'Please examine Clog file and Rde file')"};
const Format kFmtInputAbortClog{"(//,10X,'*** Simulation Aborted Due to Input Errors ***',/,15X,'Please examine Rde file')"};
const Format kFmtInputAbortTerminal{
    "(//,10X,'*** Simulation Aborted Due To Input Errors ***',/,15X,'Please examine Clog file and Rde file')"};
const Format kFmtExecutionAbortOut{
    "(//,30X,'*** Simulation Aborted Due To Execution Errors ***',/,40X,'Time - ',1P,G12.6,A,//)"};
const Format kFmtExecutionAbortLog{
    "(//,10X,'*** Simulation Aborted Due To Execution Errors ***',/,15X,'Time - ',1P,G12.6,A,/)"};

const Format kFmtCompleted{
    "(//,40X,'***** Simulation Completed ***** ',/,15X,A70,1P,G11.4,0P,2X,A,/,15X,A70,I8)"};
const Format kFmtCount{"(15X,A70,I8)"};
const Format kFmtDumpHeading{"(15X,'Check-point dump made at ','the following times (',A,')')"};
const Format kFmtDumpSteps{"(5X,10I10)"};
const Format kFmtDumpTimes{"(5X,1P,10G12.5)"};
const Format kFmtEmptyLine{"()"};
const Format kFmtDumpAtLastStep{"(15X,'Check-point dump made at last time step')"};
const Format kFmtOnlyLastDump{"(15X,'Only the most recent dump has been saved')"};

constexpr int4 kFirstFlag = 1;
constexpr int4 kLastFlag = 200;
constexpr int4 kDumpsPerBlock = 10;
constexpr std::string_view kDeallocationFailed = "Array deallocation failed: closef, number ";

bool requested(real8 interval) { return std::abs(interval) > 0; }

void input_error_abort(Sim& s) {
  write(s.io.out(Unit::Out), kFmtInputAbortOut);
  write(s.io.out(Unit::Clog), kFmtInputAbortClog);
  write(s.term.out(), kFmtInputAbortTerminal);
  errprt(s, kFirstFlag, kLastFlag);
}

void execution_error_abort(Sim& s) {
  const real8 time = s.mcv.time * s.mcp.cnvtmi;
  const std::string unit = time_unit_in_parentheses(s.mcch);
  write(s.io.out(Unit::Out), kFmtExecutionAbortOut, time, unit);
  write(s.io.out(Unit::Clog), kFmtExecutionAbortLog, time, unit);
  write(s.term.out(), kFmtExecutionAbortLog, time, unit);
  errprt(s, kFirstFlag, kLastFlag);
}

void write_completion(Sim& s) {
  const auto& mcch = s.mcch;
  const real8 time = s.mcv.time * s.mcp.cnvtmi;
  const std::string unit = time_unit_in_parentheses(mcch);
  const std::string last_time = dotted(mcch, "Last time value calculated ", 70);
  const std::string last_step = dotted(mcch, "Last time step index ", 70);
  for (Unit u : {Unit::Op, Unit::Oc, Unit::Ovel, Unit::Owel, Unit::Obal, Unit::Okd, Unit::Obcf, Unit::Clog, Unit::Ot,
                 Unit::Od, Unit::Ovs, Unit::Out})
    write(s.io.out(u), kFmtCompleted, last_time, time, unit, last_step, s.mcv.itime);
}

// One write to the main listing and then the same to the calculation log.
template <class... Items>
void to_out_and_log(Sim& s, const Format& f, const Items&... items) {
  write(s.io.out(Unit::Out), f, items...);
  write(s.io.out(Unit::Clog), f, items...);
}

// The dump tables hold the first dumps only; mcv.nrsttp counts them all.
void write_checkpoint_report(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const int4 capacity = static_cast<int4>(mcc.idmptm.size());
  const int4 listed = std::clamp(mcv.nrsttp, 0, capacity);
  if (requested(mcc.pricpd)) {
    to_out_and_log(s, kFmtDumpHeading, s.mcch.unittm.trimmed());
    std::vector<int4> steps;
    std::vector<real8> times;
    int4 last = 0;
    for (int4 first = 1; first == 1 || last < listed; first += kDumpsPerBlock) {
      last = std::min(first + kDumpsPerBlock - 1, listed);
      steps.clear();
      times.clear();
      for (int4 k = first; k <= last; ++k) {
        steps.push_back(mcc.idmptm(k));
        times.push_back(mcc.dmptm(k));
      }
      to_out_and_log(s, kFmtDumpSteps, steps);
      to_out_and_log(s, kFmtDumpTimes, times);
      if (last - first + 1 == kDumpsPerBlock) to_out_and_log(s, kFmtEmptyLine);
    }
  }
  if (listed > 0 && mcc.idmptm(listed) == mcv.itime) to_out_and_log(s, kFmtDumpAtLastStep);
  to_out_and_log(s, kFmtCount, dotted(s.mcch, "Number of restart time planes written ", 70), mcv.nrsttp);
  if (mcc.savldo) to_out_and_log(s, kFmtOnlyLastDump);
}

// Closes every unit in the order given, keeping or deleting its file; a unit
// that fails does not keep the others from being closed. The first failure is
// handed back.
class Disposal {
 public:
  explicit Disposal(Sim& s) : s_(s) {}
  void operator()(Unit u, bool keep) {
    try {
      s_.io.close(u, keep ? Disposition::Keep : Disposition::Delete);
    } catch (const UnitFault&) {
      if (!first_failure_) first_failure_ = std::current_exception();
    }
  }
  std::exception_ptr first_failure() const { return first_failure_; }

 private:
  Sim& s_;
  std::exception_ptr first_failure_;
};

void dispose_of_files(Sim& s, Disposal& close) {
  const auto& mcc = s.mcc;
  const bool ptc = requested(mcc.priptc);
  close(Unit::Rde, true);
  close(Unit::Rst, s.mcv.nrsttp != 0);
  close(Unit::Out, true);
  close(Unit::Op, ptc);
  close(Unit::Oc, ptc && mcc.solute);
  close(Unit::Ovel, requested(mcc.privel));
  close(Unit::Owel, requested(mcc.priwel));
  close(Unit::Obal, requested(mcc.prigfb));
  close(Unit::Okd, requested(mcc.prikd) || mcc.prtpmp);
  close(Unit::Obcf, requested(mcc.pribcf));
  close(Unit::Clog, true);
  close(Unit::Ot, ptc && mcc.heat);
  close(Unit::Od, requested(mcc.pridv));
  close(Unit::Ovs, requested(mcc.pridv));
  close(Unit::Plot, mcc.plttem);
  close(Unit::Pmap, mcc.cntmap);
  close(Unit::Pmap2, mcc.cntmap);
  close(Unit::Vmap, mcc.vecmap);
  close(Unit::Pzon, mcc.pltzon);
  // A record file ends after the last record written.
  close(Unit::Bcnfr, requested(mcc.pribcf));
}

// Releases one group of arrays; a group that cannot be released whole is
// reported on the terminal by its number.
template <class... A>
void release_group(Sim& s, std::string_view number, A&... arrays) {
  if (!release(arrays...)) s.term.list(std::string(kDeallocationFailed) + std::string(number));
}

void release_new_run(Sim& s) {
  auto& mcb = s.mcb;
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcm = s.mcm;
  auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  auto& mcs = s.mcs;
  auto& mcs2 = s.mcs2;
  auto& mct = s.mct;
  auto& mcv = s.mcv;
  auto& mcw = s.mcw;
  auto& mg2 = s.mg2;
  release_group(s, "1", mcc.lprnt1, mcc.lprnt2, mcc.lprnt3, mct.aprnt1, mct.aprnt2, mct.aprnt3, mct.aprnt4,
                mct.aprnt5, mcn.rm, mcn.x, mcn.y, mcn.z, mcb.ibc);
  release_group(s, "2", mcv.dc, mcv.dfrac, mcv.dp, mcv.dt, mcv.sxx, mcv.syy, mcv.szz, mcv.vxx, mcv.vyy, mcv.vzz,
                mcm.rf, mcm.rh, mcm.rh1, mcm.rs, mcm.rs1, mcv.c, mcv.den, mcv.eh, mcv.frac, mcv.p, mcv.t, mcv.vis);
  release(mg2.hwt);  // unnumbered: a failure is not reported
  release_group(s, "3", mcp.abpm, mcp.alphl, mcp.alpht, mcp.poros, mcp.dbkd, mcp.kthx, mcp.kthy, mcp.kthz,
                mcp.kthxpm, mcp.kthypm, mcp.kthzpm, mcp.kxx, mcp.kyy, mcp.kzz, mcp.rcppm, mcg.i1z, mcg.i2z, mcg.j1z,
                mcg.j2z, mcg.k1z, mcg.k2z);
  release_group(s, "4", mcp.tx, mcp.ty, mcp.tz, mcg.arx, mcg.ary, mcg.arz, mg2.qfbcv, mcb.isd, mcp.pv, mcp.pmcv,
                mcp.pmhv, mcp.pmchv, mcp.pvk, mcp.tfx, mcp.tfy, mcp.tfz, mcp.thx, mcp.thy, mcp.thz, mcp.thxy, mcp.thxz,
                mcp.thyx, mcp.thyz, mcp.thzx, mcp.thzy, mcp.tsx, mcp.tsy, mcp.tsz, mcp.tsxy, mcp.tsxz, mcp.tsyx,
                mcp.tsyz, mcp.tszx, mcp.tszy);
  if (mcw.nwel > 0) {
    release_group(s, "5", mcw.xw, mcw.yw, mcw.zwb, mcw.zwt, mcw.wbod, mcw.wqmeth, mcw.wrisl, mcw.wrid, mcw.wrruf,
                  mcw.wrangl, mcw.htcwr, mcw.dthawr, mcw.kthawr, mcw.kthwr, mcw.tabwr, mcw.tatwr, mcw.wfrac, mcw.lcbw,
                  mcw.lctw);
    release_group(s, "6", mcw.iw, mcw.jw, mcw.wi, mg2.wcf, mcw.wsf, mcw.wficum, mcw.wfpcum, mcw.whicum, mcw.whpcum,
                  mcw.wsicum, mcw.wspcum, mcw.qwlyr, mcw.qflyr, mcw.qhlyr, mcw.qslyr, mcw.dqwdpl, mcw.denwk, mcw.pwk,
                  mcw.cwk, mcw.ehwk, mcw.twk, mcw.udenw, mcw.dpwkt, mcw.qwm, mcw.qwv, mcw.qhw, mcw.qsw, mcw.rhsw,
                  mcw.vaw, mcw.stfwp, mcw.sthwp, mcw.stswp, mcw.stfwi, mcw.sthwi, mcw.stswi, mcw.pwsur, mcw.pwsurs,
                  mcw.pwkt, mcw.pwkts, mcw.ehwkt, mcw.ehwsur, mcw.twsrkt, mcw.twsur, mcw.cwkt, mcw.cwkts, mcw.twkt);
  }
  if (mcb.nsbc > 0)
    release_group(s, "7", mcb.msbc, mcb.fracnp, mcb.qfsbc, mcb.qhsbc, mcb.qssbc, mcb.sfsb, mcb.sfvsb, mcb.shsb,
                  mcb.sssb, mcb.csbc, mcb.psbc, mcb.tsbc, mcb.ccfsb, mcb.ccfvsb, mcb.cchsb, mcb.ccssb, mcm.vafsbc,
                  mcm.rhfsbc, mcm.vahsbc, mcm.rhhsbc, mcm.vassbc, mcm.rhssbc);
  if (mcb.nfbc > 0)
    release_group(s, "8", mcb.mfbc, mcb.sffb, mcb.sfvfb, mcb.shfb, mcb.ssfb, mcb.cflx, mcb.denfbc, mcb.qffbc,
                  mcb.qhfbc, mcb.qsfbc, mcb.tflx, mcb.ccffb, mcb.ccfvfb, mcb.cchfb, mcb.ccsfb, mcg.arxfbc, mcg.aryfbc,
                  mcg.arzfbc);
  if (mcb.nlbc > 0)
    release_group(s, "9", mcb.mlbc, mcb.qflbc, mcb.qhlbc, mcb.qslbc, mcb.sflb, mcb.sfvlb, mcb.shlb, mcb.sslb,
                  mcb.albc, mcb.bblbc, mcb.blbc, mcb.clbc, mcb.denlbc, mcb.klbc, mcb.nlseg, mcb.philbc, mcb.tlbc,
                  mcb.vislbc, mcb.zelbc, mcb.ccflb, mcb.ccfvlb, mcb.cchlb, mcb.ccslb);
  if (mcb.netbc > 0)
    release_group(s, "11", mcb.metbc, mcg.arzetb, mcb.qfetbc, mcb.qhetbc, mcb.qsetbc, mcb.sfetb, mcb.sfvetb,
                  mcb.shetb, mcb.ssetb, mcb.a1etbc, mcb.a2etbc, mcb.betbc, mcb.qetbc, mcb.zlsetb, mcb.ccfetb,
                  mcb.ccfvetb, mcb.cchetb, mcb.ccsetb, mg2.ulsetb, mg2.ubetb, mg2.uxx);
  if (mcb.naifc > 0)
    release_group(s, "12", mcb.maifc, mcb.qfaif, mcb.qhaif, mcb.qsaif, mcb.sfaif, mcb.sfvaif, mcb.shaif, mcb.ssaif,
                  mcb.aaif, mcb.baif, mcb.caif, mcb.denoar, mcb.paif, mcb.taif, mcb.vaifc, mcb.wcaif, mcb.ccfaif,
                  mcb.ccfvaif, mcb.cchaif, mcb.ccsaif, mg2.uvaifc);
  if (mcb.nhcbc > 0)
    release_group(s, "13", mcb.zhcbc, mcb.mhcbc, mcb.shhcb, mcb.a1hc, mcb.a2hc, mcb.a3hc, mcb.cchhcb, mcb.dqhcdt,
                  mcb.dthhc, mcb.karhc, mcb.qhcbc, mcb.thcbc, mcb.tphcbc);
  release_group(s, "14", mcs.cin);
  if (mcc.slmeth == 1) {
    release_group(s, "15", mcs.ind, mcs.mrno, mcs.mord, mcs.ci, mcs.cir, mcs.cirh, mcs.cirl, mcs.ip1, mcs.ip1r,
                  mcs.ipenv);
    release_group(s, "16", mcs2.diagra, mcs2.envlra, mcs2.envura);
  }
  if (mcc.slmeth == 3 || mcc.slmeth == 5) {
    release_group(s, "17", mcs.ind, mcs.mrno, mcs.mord, mcs.ci, mcs.cir, mcs.cirh, mcs.cirl);
    release_group(s, "18", mcs2.ap, mcs2.bbp, mcs2.ra, mcs2.rr, mcs2.sss, mcs2.xx, mcs2.ww, mcs2.zz, mcs2.sumfil);
  }
  release_group(s, "19", mcm.va, mcm.rhs, mcm.cc24, mcm.cc34, mcm.cc35);
  release_group(s, "20", mcb.mfsbc, mg2.hdprnt);
}

void release_restart(Sim& s) {
  auto& mcb = s.mcb;
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcm = s.mcm;
  auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  auto& mcs = s.mcs;
  auto& mcs2 = s.mcs2;
  auto& mct = s.mct;
  auto& mcv = s.mcv;
  auto& mcw = s.mcw;
  auto& mg2 = s.mg2;
  release_group(s, "1R", mcc.lprnt1, mcc.lprnt2, mcc.lprnt3, mct.aprnt1, mct.aprnt2, mct.aprnt3, mct.aprnt4,
                mct.aprnt5, mcn.rm, mcn.x, mcn.y, mcn.z, mcb.ibc);
  release_group(s, "2R", mcv.dc, mcv.dfrac, mcv.dp, mcv.dt, mcv.sxx, mcv.syy, mcv.szz, mcv.vxx, mcv.vyy, mcv.vzz,
                mcm.rf, mcm.rh, mcm.rh1, mcm.rs, mcm.rs1, mcv.c, mcv.den, mcv.eh, mcv.frac, mcv.p, mcv.t, mcv.vis);
  release_group(s, "3R", mcp.abpm, mcp.alphl, mcp.alpht, mcp.poros, mcp.dbkd, mcp.kthx, mcp.kthy, mcp.kthz,
                mcp.kthxpm, mcp.kthypm, mcp.kthzpm, mcp.kxx, mcp.kyy, mcp.kzz, mcp.rcppm, mcg.i1z, mcg.i2z, mcg.j1z,
                mcg.j2z, mcg.k1z, mcg.k2z);
  release_group(s, "6R", mcg.xd_mask);
  release_group(s, "7R", mcp.tx, mcp.ty, mcp.tz, mcg.arx, mcg.ary, mcg.arz, mg2.qfbcv, mcb.isd, mcp.pv, mcp.pmcv,
                mcp.pmhv, mcp.pmchv, mcp.pvk, mcp.tfx, mcp.tfy, mcp.tfz, mcp.thx, mcp.thy, mcp.thz, mcp.thxy, mcp.thxz,
                mcp.thyx, mcp.thyz, mcp.thzx, mcp.thzy, mcp.tsx, mcp.tsy, mcp.tsz, mcp.tsxy, mcp.tsxz, mcp.tsyx,
                mcp.tsyz, mcp.tszx, mcp.tszy);
  if (mcw.nwel > 0) {
    release_group(s, "4R", mcw.xw, mcw.yw, mcw.zwb, mcw.zwt, mcw.wbod, mcw.wqmeth, mcw.wrisl, mcw.wrid, mcw.wrruf,
                  mcw.wrangl, mcw.htcwr, mcw.dthawr, mcw.kthawr, mcw.kthwr, mcw.tabwr, mcw.tatwr, mcw.wfrac, mcw.lcbw,
                  mcw.lctw);
    // The one message of the table written with a colon after the routine's name.
    if (!release(mcw.iw, mcw.jw, mcw.wi, mg2.wcf, mcw.wsf, mcw.wficum, mcw.wfpcum, mcw.whicum, mcw.whpcum, mcw.wsicum,
                 mcw.wspcum, mcw.qwlyr, mcw.qflyr, mcw.qhlyr, mcw.qslyr, mcw.dqwdpl, mcw.denwk, mcw.pwk, mcw.cwk,
                 mcw.ehwk, mcw.twk, mcw.udenw, mcw.dpwkt, mcw.tfw, mcw.qwm, mcw.qwv, mcw.qhw, mcw.qsw, mcw.rhsw,
                 mcw.vaw, mcw.stfwp, mcw.sthwp, mcw.stswp, mcw.stfwi, mcw.sthwi, mcw.stswi, mcw.pwsur, mcw.pwsurs,
                 mcw.pwkt, mcw.pwkts, mcw.ehwkt, mcw.ehwsur, mcw.twsrkt, mcw.twsur, mcw.cwkt, mcw.cwkts, mcw.twkt))
      s.term.list("Array deallocation failed: closef: number 8R");
  }
  if (mcb.nsbc > 0)
    release_group(s, "9R", mcb.msbc, mcb.fracnp, mcb.qfsbc, mcb.qhsbc, mcb.qssbc, mcb.sfsb, mcb.sfvsb, mcb.shsb,
                  mcb.sssb, mcb.csbc, mcb.psbc, mcb.tsbc, mcb.ccfsb, mcb.ccfvsb, mcb.cchsb, mcb.ccssb, mcm.vafsbc,
                  mcm.rhfsbc, mcm.vahsbc, mcm.rhhsbc, mcm.vassbc, mcm.rhssbc);
  if (mcb.nfbc > 0)
    release_group(s, "10R", mcb.mfbc, mcb.sffb, mcb.sfvfb, mcb.shfb, mcb.ssfb, mcb.cflx, mcb.denfbc, mcb.qffbc,
                  mcb.qhfbc, mcb.qsfbc, mcb.tflx, mcb.ccffb, mcb.ccfvfb, mcb.cchfb, mcb.ccsfb, mcg.arxfbc, mcg.aryfbc,
                  mcg.arzfbc);
  if (mcb.nlbc > 0)
    release_group(s, "11R", mcb.mlbc, mcb.qflbc, mcb.qhlbc, mcb.qslbc, mcb.sflb, mcb.sfvlb, mcb.shlb, mcb.sslb,
                  mcb.albc, mcb.bblbc, mcb.blbc, mcb.clbc, mcb.denlbc, mcb.klbc, mcb.nlseg, mcb.philbc, mcb.tlbc,
                  mcb.vislbc, mcb.zelbc, mcb.ccflb, mcb.ccfvlb, mcb.cchlb, mcb.ccslb);
  if (mcb.netbc > 0)
    release_group(s, "12R", mcb.metbc, mcg.arzetb, mcb.qfetbc, mcb.qhetbc, mcb.qsetbc, mcb.sfetb, mcb.sfvetb,
                  mcb.shetb, mcb.ssetb, mcb.a1etbc, mcb.a2etbc, mcb.betbc, mcb.qetbc, mcb.zlsetb, mcb.ccfetb,
                  mcb.ccfvetb, mcb.cchetb, mcb.ccsetb);
  if (mcb.naifc > 0)
    release_group(s, "13R", mcb.maifc, mcb.qfaif, mcb.qhaif, mcb.qsaif, mcb.sfaif, mcb.sfvaif, mcb.shaif,
                  mcb.ssaif, mcb.aaif, mcb.baif, mcb.caif, mcb.denoar, mcb.paif, mcb.taif, mcb.vaifc, mcb.wcaif,
                  mcb.ccfaif, mcb.ccfvaif, mcb.cchaif, mcb.ccsaif);
  if (mcb.nhcbc > 0)
    release_group(s, "14R", mcb.mhcbc, mcb.shhcb, mcb.a1hc, mcb.a2hc, mcb.a3hc, mcb.cchhcb, mcb.dqhcdt, mcb.dthhc,
                  mcb.karhc, mcb.qhcbc, mcb.thcbc, mcb.tphcbc);
  release_group(s, "15R", mcs.cin);
  if (mcc.slmeth == 1) {
    release_group(s, "16R", mcs.ind, mcs.mrno, mcs.mord, mcs.ci, mcs.cir, mcs.cirh, mcs.cirl, mcs.ip1, mcs.ip1r,
                  mcs.ipenv);
    release_group(s, "17R", mcs2.diagra, mcs2.envlra, mcs2.envura);
  }
  if (mcc.slmeth == 3 || mcc.slmeth == 5) {
    release_group(s, "18R", mcs.ind, mcs.mrno, mcs.mord, mcs.ci, mcs.cir, mcs.cirh, mcs.cirl);
    release_group(s, "19R", mcs2.ap, mcs2.bbp, mcs2.ra, mcs2.rr, mcs2.sss, mcs2.xx, mcs2.ww, mcs2.zz, mcs2.sumfil);
  }
  release_group(s, "20R", mcm.va, mcm.rhs, mcm.cc24, mcm.cc34, mcm.cc35);
  release_group(s, "21R", mcb.mfsbc, mg2.hdprnt);
}

}  // namespace

void closef(Sim& s) {
  Disposal close(s);
  close(Unit::Scratch, false);
  if (s.mcc.errexi) {
    // Every other file stays open, and is kept, until the program ends.
    input_error_abort(s);
  } else if (s.mcc.errexe) {
    execution_error_abort(s);
  } else {
    write_completion(s);
    if (s.mcv.nmapr >= 1)
      to_out_and_log(s, kFmtCount, dotted(s.mcch, "Number of map records written ", 70), s.mcv.nmapr);
    if (s.mcc.chkptd) write_checkpoint_report(s);
    errprt(s, kFirstFlag, kLastFlag);  // the warnings of a run that ended normally, once
    dispose_of_files(s, close);
    if (s.mcc.restrt)
      release_restart(s);
    else
      release_new_run(s);
  }
  if (close.first_failure()) std::rethrow_exception(close.first_failure());
}

}  // namespace vorax
