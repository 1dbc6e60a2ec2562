/*
 * Builds the small well model that the well tests run on and checks the outcomes they have in
 * common. The simulation must be made first, since that allocates the well arrays; placing a well
 * and giving it a riser then only fill entries of those arrays. The layer checks loop over the
 * completion range set by the placement, so a well has to be placed before them.
 */
#include "tests/simulator/wells/well_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/unit.h"

namespace vorax::test {

std::unique_ptr<TestSim> make_well_sim(const WellSetup& setup) {
  auto t = make_tiny_sim(setup.g);
  Sim& s = t->s;
  s.mcc.heat = setup.heat;
  s.mcc.solute = setup.solute;
  s.mcp.cpf = 4182;
  // Opened in memory so that owel() and clog() can read back what a test made the model write.
  for (Unit u : {Unit::Out, Unit::Owel, Unit::Clog}) s.io.open_memory(u);

  auto& w = s.mcw;
  const int4 n = setup.nwel;
  const int4 nz = s.mcg.nz;
  w.nwel = n;
  for (Array1<int4>* a : {&w.wqmeth, &w.iw, &w.jw, &w.lcbw, &w.lctw}) a->allocate(n, 0);
  for (Array1<real8>* a :
       {&w.xw,     &w.yw,     &w.zwb,    &w.zwt,    &w.wbod,   &w.wfrac,  &w.wrisl,  &w.wrid,  &w.wrruf,
        &w.wrangl, &w.htcwr,  &w.kthwr,  &w.kthawr, &w.dthawr, &w.tabwr,  &w.tatwr,  &w.qwv,   &w.pwsurs,
        &w.pwsur,  &w.pwkt,   &w.pwkts,  &w.dpwkt,  &w.twsrkt, &w.twkt,   &w.twsur,  &w.cwkt,  &w.cwkts,
        &w.ehwkt,  &w.ehwsur, &w.qwm,    &w.qhw,    &w.qsw,    &w.stfwi,  &w.sthwi,  &w.stswi, &w.stfwp,
        &w.sthwp,  &w.stswp,  &w.wficum, &w.whicum, &w.wsicum, &w.wfpcum, &w.whpcum, &w.wspcum})
    a->allocate(n, 0.0);
  // One block of nz entries per well, indexed through layer(): with nz = 3, layer 1 of well 2 is
  // entry 4.
  for (Array1<real8>* a :
       {&w.wi, &w.pwk, &w.twk, &w.cwk, &w.denwk, &w.ehwk, &w.qwlyr, &w.qflyr, &w.qhlyr, &w.qslyr, &w.dqwdpl, &w.wsf})
    a->allocate(nz * n, 0.0);
  for (Array1<real8>* a : {&w.udenw, &w.rhsw, &w.tfw}) a->allocate(nz, 0.0);
  w.vaw.allocate(7, nz);
  w.mxitqw = 20;
  w.tolfpw = 1e-3;
  w.toldpw = 10;
  w.tolqw = 0.1;
  w.damwrc = 2;
  w.epswr = 1e-6;
  w.dzmin = 0;

  // Taken once, from the cells' present temperatures and pressures; a test that changes those
  // later keeps these enthalpies unless it sets them again.
  if (setup.heat) {
    for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
      bool flag = false;
      s.mcv.eh(m) = ehoftp(s, s.mcv.t(m), s.mcv.p(m), flag);
    }
  }
  return t;
}

void place_well(Sim& s, int4 w, int4 i, int4 j, int4 kb, int4 kt, int4 method, real8 wi) {
  auto& mcw = s.mcw;
  mcw.iw(w) = i;
  mcw.jw(w) = j;
  mcw.lcbw(w) = kb;
  mcw.lctw(w) = kt;
  mcw.wqmeth(w) = method;
  mcw.wfrac(w) = 1;
  // Layers outside kb..kt keep the index 0 from the allocation.
  for (int4 k = kb; k <= kt; ++k) mcw.wi(layer(s, w, k)) = wi;
}

void set_riser(Sim& s, int4 w, real8 length, real8 d, real8 roughness, real8 angle) {
  auto& mcw = s.mcw;
  mcw.wrisl(w) = length;
  mcw.wrid(w) = d;
  mcw.wrruf(w) = roughness;
  mcw.wrangl(w) = angle;
  mcw.wbod(w) = 0.3;
  mcw.wfrac(w) = 1;
}

std::string owel(Sim& s) { return s.io.memory_text(Unit::Owel); }
std::string clog(Sim& s) { return s.io.memory_text(Unit::Clog); }

void expect_mass_fraction_watch(Sim& s, real8 limit) {
  const auto& w = s.mcw;
  // Searched for character for character, so the spacing and the time must match the written
  // report exactly.
  const std::string report =
      "\n\n                    Time = 7200.      (s  )\n"
      "          The following wells were shut in due to net flow \n"
      "                         reversal or due to reservoir pressure too\n"
      "                         low (high) relative to bore hole pressure for prodution (injection)\n"
      "                         or production concentration limit reached\n"
      "                                 1\n";
  // The produced fraction is 0.1, so a limit of 0.11 takes the first branch and 0.09, or exactly
  // 0.1, the second.
  if (limit > 0.1) {
    EXPECT_TRUE(w.cwatch);
    EXPECT_EQ(w.nshut, 0);
    EXPECT_NEAR(w.cwkt(1), 0.1, 1e-15);
    EXPECT_LT(w.qwm(1), 0);
    EXPECT_EQ(owel(s).find("shut in"), std::string::npos);
  } else {
    EXPECT_FALSE(w.cwatch);
    EXPECT_EQ(w.nshut, 1);
    EXPECT_EQ(w.qwv(1), 0);
    EXPECT_EQ(w.qwm(1), 0);
    for (int4 k = w.lcbw(1); k <= w.lctw(1); ++k) EXPECT_EQ(w.qflyr(layer(s, 1, k)), 0);
    EXPECT_NE(owel(s).find(report), std::string::npos) << owel(s);
    EXPECT_NE(clog(s).find(report), std::string::npos);
  }
}

void injected_at_last_step(Sim& s) {
  auto& w = s.mcw;
  const int4 n = w.lctw(1) - w.lcbw(1) + 1;
  // Cleared because the loop adds to it. With three layers each takes 1e-3 / 3 m^3/s, or 0.333
  // kg/s, and the sum is 1 kg/s.
  w.qwm(1) = 0;
  for (int4 k = w.lcbw(1); k <= w.lctw(1); ++k) {
    const int4 l = layer(s, 1, k);
    w.qwlyr(l) = 1e-3 / n;
    w.qflyr(l) = 1e3 * w.qwlyr(l);
    w.qhlyr(l) = 2.5e5 * w.qflyr(l);
    w.qslyr(l) = 0.01 * w.qflyr(l);
    w.qwm(1) += w.qflyr(l);
  }
}

void expect_no_layer_flows(const Sim& s) {
  const auto& w = s.mcw;
  // Compared exactly: the flows have to be set to 0, not merely become small.
  EXPECT_EQ(w.qwm(1), 0);
  for (int4 k = w.lcbw(1); k <= w.lctw(1); ++k) {
    const int4 l = layer(s, 1, k);
    EXPECT_EQ(w.qflyr(l), 0) << k;
    EXPECT_EQ(w.qhlyr(l), 0) << k;
    EXPECT_EQ(w.qslyr(l), 0) << k;
  }
}

}  // namespace vorax::test
