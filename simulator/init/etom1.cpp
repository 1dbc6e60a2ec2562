// etom1: the static data of group 2 converted from input units to SI, in place.
#include <algorithm>
#include <initializer_list>

#include "simulator/init/etom.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// Whether one of positions first..last of the code holds one of the digits.
bool code_has(int4 ibc, int first, int last, std::initializer_list<int> digits) {
  for (int p = first; p <= last; ++p) {
    const int d = bc_digit(ibc, p);
    for (int want : digits)
      if (d == want) return true;
  }
  return false;
}

// Per-cell values at the cells whose code passes the test: v * f.
template <class Test>
void multiply_at(Array1<real8>& a, const Array1<int4>& ibc, int4 nxyz, real8 f, Test test) {
  if (!a.allocated() || !ibc.allocated()) return;
  const int4 hi = std::min({nxyz, a.ubound(), ibc.ubound()});
  for (int4 m = 1; m <= hi; ++m)
    if (test(ibc(m))) a(m) *= f;
}

}  // namespace

void etom1(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcb = s.mcb;
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  auto& mcw = s.mcw;
  auto& mg2 = s.mg2;
  const int4 nxyz = mcg.nxyz;
  const int4 npmz = mcg.npmz;
  const int4 nwel = mcw.nwel;

  // Heat-conduction boundary.
  if (mcc.heat && mcb.nhcbc >= 1) {
    multiply(mcb.zhcbc, mcb.nhcn, mcp.cnvl);
    multiply(mg2.ukhcbc, nxyz, mcp.cnvthc);
    multiply(mg2.udthhc, nxyz, mcp.cnvdf);
  }

  // Porous-media zones.
  if (npmz >= 1) {
    multiply(mcp.kxx, npmz, mcp.cnvl2);
    if (!mcc.cylind) multiply(mcp.kyy, npmz, mcp.cnvl2);
    multiply(mcp.kzz, npmz, mcp.cnvl2);
    divide(mcp.abpm, npmz, mcp.cnvp);
    if (mcc.heat || mcc.solute) {
      multiply(mcp.alphl, npmz, mcp.cnvl);
      multiply(mcp.alpht, npmz, mcp.cnvl);
    }
    if (mcc.heat) {
      multiply(mcp.kthxpm, npmz, mcp.cnvthc);
      multiply(mcp.kthypm, npmz, mcp.cnvthc);
      multiply(mcp.kthzpm, npmz, mcp.cnvthc);
      multiply(mcp.rcppm, npmz, mcp.cnvd * mcp.cnvhc);
    }
  }

  // Fluid.
  mcp.cpf *= mcp.cnvhc;
  mcp.kthf *= mcp.cnvthc;
  mcp.dm *= mcp.cnvdf;
  mcp.bt /= mcp.cnvt1;
  mcp.bp /= mcp.cnvp;
  mcp.declam /= mcp.cnvtm;
  mcp.denf0 *= mcp.cnvd;
  mcp.p0 *= mcp.cnvp;
  mcp.t0 = temperature_to_si(mcp, mcp.t0);
  if (mcc.solute) mcp.denf1 *= mcp.cnvd;
  if (mcp.visfac < 0) mcp.visfac *= mcp.cnvvs;  // a constant viscosity, not a factor

  // Wells and risers.
  if (nwel >= 1) {
    for (Array1<real8>* a : {&mcw.xw, &mcw.yw, &mcw.zwb, &mcw.zwt, &mcw.wbod}) multiply(*a, nwel, mcp.cnvl);
    if (mcw.wrcalc) {
      for (Array1<real8>* a : {&mcw.wrisl, &mcw.wrid, &mcw.wrruf}) multiply(*a, nwel, mcp.cnvl);
      if (mcc.heat) {
        multiply(mcw.htcwr, nwel, mcp.cnvhtc);
        multiply(mcw.kthwr, nwel, mcp.cnvthc);
        multiply(mcw.kthawr, nwel, mcp.cnvthc);
        multiply(mcw.dthawr, nwel, mcp.cnvdf);
        temperatures_to_si(mcw.tabwr, nwel, mcp);
        temperatures_to_si(mcw.tatwr, nwel, mcp);
      }
    }
    mcw.toldpw *= mcp.cnvp;
    mcw.tolqw *= mcp.cnvvf;
    mcw.dzmin *= mcp.cnvl;
  }

  // Leakage: cells with a 3 or a 5 in the flow triplet.
  if (mcb.nlbc >= 1) {
    auto leaky = [](int4 ibc) { return code_has(ibc, 1, 3, {3, 5}); };
    multiply_at(mg2.uklb, mcb.ibc, nxyz, mcp.cnvl2, leaky);
    multiply_at(mg2.ubblb, mcb.ibc, nxyz, mcp.cnvl, leaky);
    multiply_at(mg2.uzelb, mcb.ibc, nxyz, mcp.cnvl, leaky);
  }

  // Evapotranspiration: every cell with a 7 in the flow z place, in whatever
  // layer, so that no listed cell keeps input units.
  if (mcb.netbc >= 1) {
    auto evapo = [](int4 ibc) { return bc_digit(ibc, 3) == 7; };
    multiply_at(mg2.ubetb, mcb.ibc, nxyz, mcp.cnvl, evapo);
    multiply_at(mg2.ulsetb, mcb.ibc, nxyz, mcp.cnvl, evapo);
  }

  // Outer aquifer region. The pot aquifer's capacity (poroar bp + aboar) voar
  // needs aboar and voar in SI as much as the transient function does.
  if (mcb.naifc >= 1) {
    if (mcb.iaif == 2) {
      mcb.koar *= mcp.cnvl2;
      mcb.visoar *= mcp.cnvvs;
    }
    if (mcb.iaif == 1 || mcb.iaif == 2) {
      mcb.voar *= mcp.cnvl3;
      mcb.aboar /= mcp.cnvp;
    }
    if (mcb.iaif == 2) {
      mcb.boar *= mcp.cnvl;
      mcb.rioar *= mcp.cnvl;
    }
    if (mcb.iaif == 1) multiply(mg2.uvaifc, nxyz, mcp.cnvl3 / mcp.cnvp);
  }

  // Reference state of the enthalpy.
  mcp.paatm *= mcp.cnvp;
  mcp.p0h *= mcp.cnvp;
  mcp.t0h = temperature_to_si(mcp, mcp.t0h);

  // Initial condition.
  if (mcc.ichwt && mcb.fresur) {
    multiply(mg2.hwt, nxyz, mcp.cnvl);
  } else if (mcc.ichydp) {
    mcp.pinit *= mcp.cnvp;
    mcp.zpinit *= mcp.cnvl;
  } else {
    multiply(mcv.p, nxyz, mcp.cnvp);
  }
  if (mcc.heat && mcb.nhcbc >= 1 && mcb.nztphc >= 1) {
    multiply(mcb.zthc, mcb.nztphc, mcp.cnvl);
    temperatures_to_si(mcb.tvzhc, mcb.nztphc, mcp);
  }
  if (mcc.heat) temperatures_to_si(mcv.t, nxyz, mcp);
}

}  // namespace vorax
