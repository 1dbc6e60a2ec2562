// rstart_allocate: every array of a restarted model allocated, groups 1R to 21R.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "simulator/driver/rstart.h"
#include "simulator/model/allocation.h"

namespace vorax {

namespace {

// One group: the watch sees it first, then its arrays are allocated in order.
template <class F>
void group(std::string_view name, const AllocationWatch& watch, F&& arrays) {
  const std::string where = "read1, number " + std::string(name);
  allocate_or_stop(where, [&] {
    if (watch) watch(name);
    AllocationGroup g{where};
    arrays(g, where);
  });
}

// An upper bound that is a product of two counts; one that does not fit a
// 32-bit bound cannot be allocated.
int4 product(int4 a, int4 b, const std::string& where) {
  const std::int64_t n = std::int64_t{a} * b;
  if (n > std::numeric_limits<int4>::max()) stop_allocation_failed(where);
  return static_cast<int4>(n);
}

}  // namespace

void rstart_allocate(Sim& s, int4 envelope, const AllocationWatch& watch) {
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
  const int4 nx = mcg.nx;
  const int4 ny = mcg.ny;
  const int4 nz = mcg.nz;
  const int4 nxy = mcg.nxy;
  const int4 n = mcg.nxyz;
  const int4 nh = mcg.nxyzh;
  const int4 npmz = mcg.npmz;
  const int4 nwel = mcw.nwel;
  const int4 nbn = mcs.nbn;
  const int4 nrn = mcs.nrn;
  const int4 nsdr = mcs.nsdr;

  group("1R", watch, [&](AllocationGroup& g, const std::string&) {
    g(mcc.lprnt1, n)(mcc.lprnt2, n)(mcc.lprnt3, n);
    g(mct.aprnt1, n)(mct.aprnt2, n)(mct.aprnt3, n)(mct.aprnt4, n)(mct.aprnt5, n);
    g(mcn.rm, nx)(mcn.x, nx)(mcn.y, ny)(mcn.z, nz)(mcb.ibc, n);
  });
  group("2R", watch, [&](AllocationGroup& g, const std::string&) {
    g(mcv.dc, {0, n})(mcv.dfrac, n)(mcv.dp, {0, n})(mcv.dt, {0, n});
    g(mcv.sxx, n)(mcv.syy, n)(mcv.szz, n)(mcv.vxx, n)(mcv.vyy, n)(mcv.vzz, n);
    g(mcm.rf, n)(mcm.rh, n)(mcm.rh1, n)(mcm.rs, n)(mcm.rs1, n);
    g(mcv.c, n)(mcv.den, n)(mcv.eh, n)(mcv.frac, n)(mcv.p, n)(mcv.t, n)(mcv.vis, n);
  });
  group("3R", watch, [&](AllocationGroup& g, const std::string&) {
    for (Array1<real8>* a : {&mcp.abpm, &mcp.alphl, &mcp.alpht, &mcp.poros, &mcp.dbkd, &mcp.kthx, &mcp.kthy,
                             &mcp.kthz, &mcp.kthxpm, &mcp.kthypm, &mcp.kthzpm, &mcp.kxx, &mcp.kyy, &mcp.kzz,
                             &mcp.rcppm})
      g(*a, npmz);
    for (Array1<int4>* a : {&mcg.i1z, &mcg.i2z, &mcg.j1z, &mcg.j2z, &mcg.k1z, &mcg.k2z}) g(*a, npmz);
  });
  group("6R", watch, [&](AllocationGroup& g, const std::string&) {
    g(mcg.xd_mask, {0, nx + 1}, {0, ny + 1}, {0, nz + 1});
  });
  group("7R", watch, [&](AllocationGroup& g, const std::string&) {
    g(mcp.tx, n)(mcp.ty, n)(mcp.tz, n)(mcg.arx, n)(mcg.ary, n)(mcg.arz, n)(mg2.qfbcv, n)(mcb.isd, n);
    for (Array1<real8>* a : {&mcp.pv,   &mcp.pmcv, &mcp.pmhv, &mcp.pmchv, &mcp.pvk,  &mcp.tfx,  &mcp.tfy,
                             &mcp.tfz,  &mcp.thx,  &mcp.thy,  &mcp.thz,   &mcp.thxy, &mcp.thxz, &mcp.thyx,
                             &mcp.thyz, &mcp.thzx, &mcp.thzy, &mcp.tsx,   &mcp.tsy,  &mcp.tsz,  &mcp.tsxy,
                             &mcp.tsxz, &mcp.tsyx, &mcp.tsyz, &mcp.tszx,  &mcp.tszy})
      g(*a, n);
  });
  if (nwel > 0) {
    group("4R", watch, [&](AllocationGroup& g, const std::string& where) {
      const int4 layers = product(nz, nwel, where);
      g(mcw.xw, nwel)(mcw.yw, nwel)(mcw.zwb, nwel)(mcw.zwt, nwel)(mcw.wbod, nwel)(mcw.wqmeth, nwel);
      g(mg2.wcf, layers)(mcw.wsf, layers);
      for (Array1<real8>* a : {&mcw.wrisl, &mcw.wrid, &mcw.wrruf, &mcw.wrangl, &mcw.htcwr, &mcw.dthawr, &mcw.kthawr,
                               &mcw.kthwr, &mcw.tabwr, &mcw.tatwr, &mcw.wfrac})
        g(*a, nwel);
      g(mcw.lcbw, nwel)(mcw.lctw, nwel);
    });
    group("8R", watch, [&](AllocationGroup& g, const std::string& where) {
      const int4 layers = product(nz, nwel, where);
      g(mcw.iw, nwel)(mcw.jw, nwel)(mcw.wi, layers);
      for (Array1<real8>* a : {&mcw.wficum, &mcw.wfpcum, &mcw.whicum, &mcw.whpcum, &mcw.wsicum, &mcw.wspcum})
        g(*a, nwel);
      for (Array1<real8>* a : {&mcw.qwlyr, &mcw.qflyr, &mcw.qhlyr, &mcw.qslyr, &mcw.dqwdpl, &mcw.denwk, &mcw.pwk,
                               &mcw.cwk, &mcw.ehwk, &mcw.twk})
        g(*a, layers);
      g(mcw.udenw, nz)(mcw.dpwkt, nwel)(mcw.tfw, nz);
      g(mcw.qwm, nwel)(mcw.qwv, nwel)(mcw.qhw, nwel)(mcw.qsw, nwel);
      g(mcw.rhsw, nz)(mcw.vaw, 7, nz);
      for (Array1<real8>* a : {&mcw.stfwp, &mcw.sthwp, &mcw.stswp, &mcw.stfwi, &mcw.sthwi, &mcw.stswi, &mcw.pwsur,
                               &mcw.pwsurs, &mcw.pwkt, &mcw.pwkts, &mcw.ehwkt, &mcw.ehwsur, &mcw.twsrkt, &mcw.twsur,
                               &mcw.cwkt, &mcw.cwkts, &mcw.twkt})
        g(*a, nwel);
    });
  }
  if (const int4 nsbc = mcb.nsbc; nsbc > 0) {
    group("9R", watch, [&](AllocationGroup& g, const std::string&) {
      g(mcb.msbc, nsbc);
      for (Array1<real8>* a : {&mcb.fracnp, &mcb.qfsbc, &mcb.qhsbc, &mcb.qssbc, &mcb.sfsb, &mcb.sfvsb, &mcb.shsb,
                               &mcb.sssb, &mcb.csbc, &mcb.psbc, &mcb.tsbc, &mcb.ccfsb, &mcb.ccfvsb, &mcb.cchsb,
                               &mcb.ccssb})
        g(*a, nsbc);
      // The saved right-hand sides start at 0.
      g(mcm.vafsbc, 7, nsbc)(mcm.rhfsbc, nsbc, 0.0)(mcm.vahsbc, 7, nsbc)(mcm.rhhsbc, nsbc, 0.0);
      g(mcm.vassbc, 7, nsbc)(mcm.rhssbc, nsbc);
    });
  }
  if (const int4 nfbc = mcb.nfbc; nfbc > 0) {
    group("10R", watch, [&](AllocationGroup& g, const std::string&) {
      g(mcb.mfbc, nfbc);
      for (Array1<real8>* a : {&mcb.sffb, &mcb.sfvfb, &mcb.shfb, &mcb.ssfb, &mcb.cflx, &mcb.denfbc, &mcb.qffbc,
                               &mcb.qhfbc, &mcb.qsfbc, &mcb.tflx, &mcb.ccffb, &mcb.ccfvfb, &mcb.cchfb, &mcb.ccsfb,
                               &mcg.arxfbc, &mcg.aryfbc, &mcg.arzfbc})
        g(*a, nfbc);
    });
  }
  if (const int4 nlbc = mcb.nlbc; nlbc > 0) {
    group("11R", watch, [&](AllocationGroup& g, const std::string&) {
      g(mcb.mlbc, nlbc);
      for (Array1<real8>* a : {&mcb.qflbc, &mcb.qhlbc, &mcb.qslbc, &mcb.sflb, &mcb.sfvlb, &mcb.shlb, &mcb.sslb,
                               &mcb.albc, &mcb.bblbc, &mcb.blbc, &mcb.clbc, &mcb.denlbc, &mcb.klbc})
        g(*a, nlbc);
      g(mcb.nlseg, nlbc);
      for (Array1<real8>* a : {&mcb.philbc, &mcb.tlbc, &mcb.vislbc, &mcb.zelbc, &mcb.ccflb, &mcb.ccfvlb,
                               &mcb.cchlb, &mcb.ccslb})
        g(*a, nlbc);
    });
  }
  if (const int4 netbc = mcb.netbc; netbc > 0) {
    group("12R", watch, [&](AllocationGroup& g, const std::string&) {
      g(mcb.metbc, netbc);
      for (Array1<real8>* a : {&mcg.arzetb, &mcb.qfetbc, &mcb.qhetbc, &mcb.qsetbc, &mcb.sfetb, &mcb.sfvetb,
                               &mcb.shetb, &mcb.ssetb, &mcb.a1etbc, &mcb.a2etbc, &mcb.betbc, &mcb.qetbc,
                               &mcb.zlsetb, &mcb.ccfetb, &mcb.ccfvetb, &mcb.cchetb, &mcb.ccsetb})
        g(*a, netbc);
    });
  }
  if (const int4 naifc = mcb.naifc; naifc > 0) {
    group("13R", watch, [&](AllocationGroup& g, const std::string&) {
      g(mcb.maifc, naifc);
      for (Array1<real8>* a : {&mcb.qfaif, &mcb.qhaif, &mcb.qsaif, &mcb.sfaif, &mcb.sfvaif, &mcb.shaif, &mcb.ssaif,
                               &mcb.aaif, &mcb.baif, &mcb.caif, &mcb.denoar, &mcb.paif, &mcb.taif, &mcb.vaifc,
                               &mcb.wcaif, &mcb.ccfaif, &mcb.ccfvaif, &mcb.cchaif, &mcb.ccsaif})
        g(*a, naifc);
    });
  }
  if (const int4 nhcbc = mcb.nhcbc; nhcbc > 0) {
    const int4 nhcn = mcb.nhcn;
    group("5R", watch, [&](AllocationGroup& g, const std::string&) { g(mcb.zhcbc, nhcn); });
    group("14R", watch, [&](AllocationGroup& g, const std::string& where) {
      const int4 grid = product(nhcbc, nhcn, where);
      g(mcb.mhcbc, nhcbc)(mcb.shhcb, nhcbc)(mcb.a1hc, nhcn)(mcb.a2hc, nhcn)(mcb.a3hc, nhcn);
      for (Array1<real8>* a : {&mcb.cchhcb, &mcb.dqhcdt, &mcb.dthhc, &mcb.karhc, &mcb.qhcbc}) g(*a, nhcbc);
      g(mcb.thcbc, grid)(mcb.tphcbc, grid);
    });
  }
  group("15R", watch, [&](AllocationGroup& g, const std::string&) { g(mcs.cin, 6, n); });
  // The orderings of the two solver families are the same arrays.
  const auto orderings = [&](AllocationGroup& g) {
    g(mcs.ind, n)(mcs.mrno, n)(mcs.mord, n)(mcs.ci, 6, n)(mcs.cir, 19, nh)(mcs.cirh, 10, nh)(mcs.cirl, 10, nh);
  };
  if (mcc.slmeth == 1) {
    group("16R", watch, [&](AllocationGroup& g, const std::string&) {
      orderings(g);
      g(mcs.ip1, nh)(mcs.ip1r, nh)(mcs.ipenv, nh + 2);
    });
    group("17R", watch, [&](AllocationGroup& g, const std::string&) {
      g(mcs2.diagra, nbn)(mcs2.envlra, envelope)(mcs2.envura, envelope);
    });
  } else if (mcc.slmeth == 3 || mcc.slmeth == 5) {
    group("18R", watch, [&](AllocationGroup& g, const std::string&) { orderings(g); });
    group("19R", watch, [&](AllocationGroup& g, const std::string&) {
      g(mcs2.ap, nrn, {0, nsdr})(mcs2.bbp, nbn, {0, nsdr})(mcs2.ra, 19, nbn)(mcs2.rr, nrn)(mcs2.sss, nbn);
      g(mcs2.xx, n)(mcs2.ww, nrn)(mcs2.zz, nbn)(mcs2.sumfil, nbn);
    });
  }
  group("20R", watch, [&](AllocationGroup& g, const std::string&) {
    g(mcm.va, 7, n)(mcm.rhs, n)(mcm.cc24, n)(mcm.cc34, n)(mcm.cc35, n);
  });
  group("21R", watch, [&](AllocationGroup& g, const std::string&) { g(mcb.mfsbc, nxy)(mg2.hdprnt, n); });
}

}  // namespace vorax
