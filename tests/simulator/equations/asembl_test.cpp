#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "simulator/equations/assembly.h"
#include "tests/simulator/equations/assembly_fixture.h"

namespace vorax {
namespace {

using test::AssemblySetup;
using test::make_assembly_sim;

// Sum over the rows of the coefficients that multiply the change of node q.
real8 column_sum(const Sim& s, int4 q) {
  const auto& mcs = s.mcs;
  real8 sum = s.mcm.va(7, mcs.mrno(q));
  for (int4 m = 1; m <= s.mcg.nxyz; ++m)
    for (int d = 1; d <= 6; ++d)
      if (std::abs(mcs.cin(d, m)) == q) sum += s.mcm.va(d, mcs.mrno(m));
  return sum;
}

void fill(Array1<real8>& a, std::mt19937& rng, real8 lo, real8 hi) {
  std::uniform_real_distribution<real8> u(lo, hi);
  for (int4 m = a.lbound(); m <= a.ubound(); ++m) a(m) = u(rng);
}

TEST(Asembl, InactiveCellGetsIdentityRowInEveryEquation) {
  auto t = make_assembly_sim({.g = {}, .heat = true, .solute = true});
  Sim& s = t->s;
  const int4 off = 2;
  s.mcb.ibc(off) = -1;
  test::build_cin(s);
  test::set_conductances(s, 2e-9, 3e-9, 5e-9, 4.0, 1e-6);
  std::mt19937 rng(7);
  fill(s.mcm.rf, rng, -1, 1);
  fill(s.mcm.rh, rng, -1, 1);
  fill(s.mcm.rs, rng, -1, 1);
  fill(s.mcv.dp, rng, -100, 100);
  fill(s.mcv.dt, rng, -1, 1);
  fill(s.mcv.dc, rng, -0.01, 0.01);
  s.mcv.dp(0) = s.mcv.dt(0) = s.mcv.dc(0) = 0;
  for (int4 ieq = 1; ieq <= 3; ++ieq) {
    SCOPED_TRACE(ieq);
    s.mcc.ieq = ieq;
    asembl(s);
    const int4 r = s.mcs.mrno(off);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(s.mcm.va(d, r), 0);
    EXPECT_EQ(s.mcm.va(7, r), 1);
    EXPECT_EQ(s.mcm.rhs(r), 0);
    // Its neighbours do not couple to it: cell 1 (its i-1) and 3 (i+1), 5 (j+1), 8 (k+1).
    EXPECT_EQ(s.mcm.va(4, s.mcs.mrno(1)), 0);
    EXPECT_EQ(s.mcm.va(3, s.mcs.mrno(3)), 0);
    EXPECT_EQ(s.mcm.va(2, s.mcs.mrno(5)), 0);
    EXPECT_EQ(s.mcm.va(1, s.mcs.mrno(8)), 0);
  }
}

// Corner cells of the 3x2x2 grid: the faces beyond the grid stay 0 and add
// nothing to the diagonal.
TEST(Asembl, MissingNeighboursLeaveTheirPositionsZero) {
  auto t = make_assembly_sim({});
  Sim& s = t->s;
  const real8 tfx = 2e-9;
  const real8 tfy = 3e-9;
  const real8 tfz = 5e-9;
  test::set_conductances(s, tfx, tfy, tfz);
  s.mcm.rf(1) = 0.25;
  s.mcm.rf(12) = -0.5;
  s.mcc.ieq = 1;
  asembl(s);
  const real8 dt = s.mcv.deltim;
  struct Corner {
    int4 m;
    std::vector<real8> off;  // positions 1..6
  };
  const Corner corners[] = {{1, {0, 0, 0, -tfx, -tfy, -tfz}}, {12, {-tfz, -tfy, -tfx, 0, 0, 0}}};
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.m);
    const int4 r = s.mcs.mrno(c.m);
    for (int d = 1; d <= 6; ++d) EXPECT_DOUBLE_EQ(s.mcm.va(d, r), c.off[d - 1]) << d;
    const real8 c33 = s.mcv.den(c.m) * 1e-7 / dt + s.mcp.denp * 50 / dt;
    EXPECT_DOUBLE_EQ(s.mcm.va(7, r), c33 + tfx + tfy + tfz);
    EXPECT_DOUBLE_EQ(s.mcm.rhs(r), s.mcm.rf(c.m));
  }
}

// fdsmth = 0: the face value of the coupled mass fraction is the lower cell's
// for a flow of 0 or more and the upper cell's for a negative one; read back
// from the flow equation's coefficient tf (1 + c34 C) theta at both cells.
TEST(Asembl, UpstreamFaceValueIncludesZeroFlowAsForward) {
  struct Case {
    real8 s;
    bool lower;
  };
  const Case cases[] = {{1e-3, true}, {0.0, true}, {-1e-3, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.s);
    auto t = make_assembly_sim({.g = {2, 1, 1}, .solute = true});
    Sim& s = t->s;
    s.mcp.denc = 700;
    s.mcv.c(1) = 0.1;
    s.mcv.dc(1) = 0.01;
    s.mcv.c(2) = 0.3;
    s.mcv.dc(2) = 0.02;
    const real8 tf = 4e-9;
    test::set_conductances(s, tf, 0, 0);
    s.mcv.sxx(1) = k.s;
    s.mcc.ieq = 1;
    asembl(s);
    const real8 want = k.lower ? 0.11 : 0.32;
    const real8 from_lower = (-s.mcm.va(4, s.mcs.mrno(1)) / tf - 1) / s.mcm.cc34(1);
    const real8 from_upper = (-s.mcm.va(3, s.mcs.mrno(2)) / tf - 1) / s.mcm.cc34(2);
    EXPECT_NEAR(from_lower, want, 1e-9);
    EXPECT_NEAR(from_upper, want, 1e-9);
  }
}

// A closed box without storage, elimination off: every row is transport only,
// so each change appears with coefficients that sum to zero over the rows and
// the right-hand sides (the transport of the latest changes) sum to zero.
TEST(Asembl, TransportIsConservedOnAClosedBox) {
  auto t = make_assembly_sim({.g = {}, .heat = true, .solute = true});
  Sim& s = t->s;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  s.mcc.gausel = false;
  s.mcb.ibc(5) = -1;
  test::build_cin(s);
  mcp.fdsmth = 0.3;
  mcp.fdtmth = 0.7;
  mcp.dent = -0.3;
  mcp.denc = 600;
  for (Array1<real8>* a : {&mcp.pv, &mcp.pvk, &mcp.pmcv, &mcp.pmhv, &mcp.pmchv}) a->fill(0);
  std::mt19937 rng(11);
  for (Array1<real8>* a : {&mcp.tfx, &mcp.tfy, &mcp.tfz}) fill(*a, rng, 1e-9, 5e-9);
  for (Array1<real8>* a : {&mcp.thx, &mcp.thy, &mcp.thz}) fill(*a, rng, 1, 5);
  for (Array1<real8>* a : {&mcp.tsx, &mcp.tsy, &mcp.tsz}) fill(*a, rng, 1e-7, 5e-7);
  for (Array1<real8>* a : {&mcv.sxx, &mcv.syy, &mcv.szz}) fill(*a, rng, -1e-3, 1e-3);
  fill(mcv.t, rng, 10, 30);
  fill(mcv.c, rng, 0, 0.1);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) mcv.eh(m) = mcp.cpf * mcv.t(m);
  fill(mcv.dp, rng, -500, 500);
  fill(mcv.dt, rng, -2, 2);
  fill(mcv.dc, rng, -0.01, 0.01);
  mcv.dp(0) = mcv.dt(0) = mcv.dc(0) = 0;
  const real8 scale[] = {0, 5e-9, 5 + 4180 * 1e-3, 5e-7 + 1e-3};
  for (int4 ieq = 1; ieq <= 3; ++ieq) {
    SCOPED_TRACE(ieq);
    s.mcc.ieq = ieq;
    asembl(s);
    real8 rhs = 0;
    for (int4 q = 1; q <= s.mcg.nxyz; ++q) {
      if (s.mcb.ibc(q) == -1) continue;
      EXPECT_NEAR(column_sum(s, q), 0, 1e-12 * scale[ieq]) << q;
      rhs += s.mcm.rhs(s.mcs.mrno(q));
    }
    EXPECT_NEAR(rhs, 0, 1e-12 * scale[ieq] * 1e3);
    // The box is not trivial: some right-hand side carries transport.
    if (ieq > 1) {
      EXPECT_GT(std::abs(s.mcm.rhs(s.mcs.mrno(1))), 1e-9);
    }
  }
}

// Where a temperature or a mass fraction is specified, that equation's row
// is replaced at the cell, so no other row there may be combined with it by
// the elimination: the flow row of a cell with a specified temperature (5)
// or mass fraction (8), and the heat row of the latter, are the rows without
// elimination; an ordinary cell's are not.
TEST(Asembl, NoEliminationThroughARowThatASpecifiedValueReplaces) {
  auto t = make_assembly_sim({.g = {}, .heat = true, .solute = true});
  Sim& s = t->s;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  mcp.dent = -0.3;
  mcp.denc = 600;
  mcp.fdtmth = 0.7;
  std::mt19937 rng(5);
  for (Array1<real8>* a : {&mcp.tfx, &mcp.tfy, &mcp.tfz}) fill(*a, rng, 1e-9, 5e-9);
  for (Array1<real8>* a : {&mcp.thx, &mcp.thy, &mcp.thz}) fill(*a, rng, 1, 5);
  for (Array1<real8>* a : {&mcp.tsx, &mcp.tsy, &mcp.tsz}) fill(*a, rng, 1e-7, 5e-7);
  for (Array1<real8>* a : {&mcv.sxx, &mcv.syy, &mcv.szz}) fill(*a, rng, -1e-3, 1e-3);
  fill(mcv.dp, rng, -500, 500);
  fill(mcv.dt, rng, -2, 2);
  fill(mcv.dc, rng, -0.01, 0.01);
  mcv.dp(0) = mcv.dt(0) = mcv.dc(0) = 0;
  s.mcb.ibc(5) = 100000;  // temperature specified
  s.mcb.ibc(8) = 100;     // mass fraction specified
  auto rows = [&](bool gausel, int4 ieq) {
    s.mcc.gausel = gausel;
    s.mcc.ieq = ieq;
    asembl(s);
    std::vector<std::vector<real8>> v;
    for (int4 m : {2, 5, 8}) {
      std::vector<real8> r;
      for (int d = 1; d <= 7; ++d) r.push_back(s.mcm.va(d, s.mcs.mrno(m)));
      r.push_back(s.mcm.rhs(s.mcs.mrno(m)));
      v.push_back(r);
    }
    return v;
  };
  for (int4 ieq = 1; ieq <= 2; ++ieq) {
    SCOPED_TRACE(ieq);
    const auto plain = rows(false, ieq);
    const auto eliminated = rows(true, ieq);
    EXPECT_NE(eliminated[0], plain[0]);
    if (ieq == 1) {
      EXPECT_EQ(eliminated[1], plain[1]);
    }
    EXPECT_EQ(eliminated[2], plain[2]);
  }
}

struct CalccTest : ::testing::Test {
  void SetUp() override {
    t = make_assembly_sim({.g = {}, .heat = true, .solute = true});
    Sim& s = t->s;
    s.mcp.dent = -0.3;
    s.mcp.denc = 700;
    s.mcp.declam = 1e-8;
    s.mcp.fdtmth = 0.6;
    cell.c = 0.05;
    cell.dc = 0.002;
    cell.den = 1035;
    cell.dp = 300;
    cell.dt = 0.4;
    cell.frac = 1;
    cell.fraca = 1;
    cell.k = 1;
    cell.p = 49000;
    cell.pmchv = 0.02;
    cell.pmcv = 1e-7;
    cell.pmhv = 2e6;
    cell.pv = 50;
    cell.pvk = 3;
    cell.t = 20;
    cell.zk = 0;
    cell.zkp = 5;
  }
  Sim& sim() { return t->s; }
  std::unique_ptr<test::TestSim> t;
  CalccCell cell;
  Capacitance cap;
};

TEST_F(CalccTest, FlowStorageOfARegularCell) {
  Sim& s = sim();
  s.mcc.heat = false;
  s.mcc.solute = false;
  s.mcp.dent = 0;
  s.mcp.denc = 0;
  calcc(s, cell, cap);
  const real8 dt = s.mcv.deltim;
  const real8 rhon = 1035 + s.mcp.denp * 300;
  EXPECT_DOUBLE_EQ(cap.c33, rhon * 1e-7 / dt + s.mcp.denp * 50 / dt);
  EXPECT_EQ(cap.c34, 0);
  EXPECT_EQ(cap.c35, 0);
  EXPECT_EQ(cap.cfp, 0);
}

// The elimination coefficients remove the mass-fraction and temperature
// changes from the combined flow row flow + c34 solute + c35 heat, and the
// mass-fraction change from heat + c24 solute.
TEST_F(CalccTest, EliminationRemovesTheCouplingOfTheChanges) {
  Sim& s = sim();
  s.mcc.gausel = false;
  calcc(s, cell, cap);
  const Capacitance raw = cap;
  s.mcc.gausel = true;
  calcc(s, cell, cap);
  const Capacitance& e = cap;
  ASSERT_NE(e.c34, 0);
  ASSERT_NE(e.c35, 0);
  const real8 tol = 1e-12;
  EXPECT_NEAR(raw.c31 + e.c34 * raw.c11 + e.c35 * raw.c21, 0, tol * std::abs(raw.c31));
  EXPECT_NEAR(raw.c32 + e.c34 * raw.c12 + e.c35 * raw.c22, 0, tol * std::abs(raw.c35 * raw.c22 + raw.c32));
  EXPECT_NEAR(raw.c33 + e.c34 * raw.c13 + e.c35 * raw.c23, e.c33, tol * std::abs(e.c33));

  cell.ieq = 2;
  calcc(s, cell, cap);
  EXPECT_NEAR(raw.c21 + cap.c24 * raw.c11, 0, tol * std::abs(raw.c21));
  EXPECT_NEAR(raw.c22 + cap.c24 * raw.c12, cap.c22, tol * std::abs(cap.c22));
  EXPECT_EQ(cap.c34, 0);
  EXPECT_EQ(cap.c35, 0);
}

// Without elimination the capacitance rows are the exact changes of the
// cell's contents over the step, the new level taken at the iterate (density
// by the linear equation of state, pore volume pv + pmcv dp): fluid rho pv,
// solute rho c (pv + pvk) with its decay weighted by theta, heat cpf rho t pv
// plus the rock's pmhv t less pmchv t for the pore volume it gives up.
TEST_F(CalccTest, RegularCellStorageIsTheChangeOfTheCellsContents) {
  Sim& s = sim();
  s.mcc.gausel = false;
  calcc(s, cell, cap);
  const Capacitance& m = cap;
  const real8 dt = s.mcv.deltim;
  const real8 theta = s.mcp.fdtmth;
  const real8 lambda = s.mcp.declam;
  const CalccCell& a = cell;
  const real8 rhon = a.den + s.mcp.denp * a.dp + s.mcp.dent * a.dt + s.mcp.denc * a.dc;
  const real8 tn = a.t + a.dt;
  const real8 cn = a.c + a.dc;
  const real8 pvn = a.pv + a.pmcv * a.dp;
  const real8 fluid = (rhon * pvn - a.den * a.pv) / dt;
  const real8 solute = (1 / dt + theta * lambda) * (rhon * cn * (pvn + a.pvk) - a.den * a.c * (a.pv + a.pvk));
  const real8 cpf = s.mcp.cpf;
  const real8 heat =
      (cpf * rhon * tn * pvn + a.pmhv * tn - a.pmchv * a.dp * tn - cpf * a.den * a.t * a.pv - a.pmhv * a.t) / dt;
  auto row = [&](real8 x_dc, real8 x_dt, real8 x_dp) { return x_dc * a.dc + x_dt * a.dt + x_dp * a.dp; };
  EXPECT_NEAR(row(m.c31, m.c32, m.c33), fluid, 1e-10 * std::abs(fluid));
  EXPECT_NEAR(row(m.c11, m.c12, m.c13), solute, 1e-10 * std::abs(solute));
  EXPECT_NEAR(row(m.c21, m.c22, m.c23), heat, 1e-10 * std::abs(heat));
  // The coupling terms weigh far more than the tolerances: a wrong one shows.
  EXPECT_GT(std::abs(m.c31 * a.dc), 1e-6 * std::abs(fluid));
  EXPECT_GT(std::abs(m.c32 * a.dt), 1e-6 * std::abs(fluid));
  EXPECT_GT(std::abs(m.c12 * a.dt), 1e-6 * std::abs(solute));
  EXPECT_GT(std::abs(m.c13 * a.dp), 1e-6 * std::abs(solute));
  EXPECT_GT(std::abs(m.c21 * a.dc), 1e-6 * std::abs(heat));
  EXPECT_GT(std::abs(m.c23 * a.dp), 1e-6 * std::abs(heat));
}

TEST_F(CalccTest, SpecifiedValueCellIsNotEliminated) {
  Sim& s = sim();
  s.mcc.gausel = false;
  calcc(s, cell, cap);
  const real8 storage = cap.c33;
  s.mcc.gausel = true;
  cell.svbc = true;
  calcc(s, cell, cap);
  EXPECT_EQ(cap.c34, 0);
  EXPECT_EQ(cap.c35, 0);
  EXPECT_EQ(cap.c33, storage);
}

// The water table of a top-layer cell from the pressure line through it and
// the cell below, with frac 1 too; and equal pressures, which give that line
// no zero, leave finite coefficients.
TEST_F(CalccTest, FreeSurfaceTopCell) {
  Sim& s = sim();
  s.mcc.heat = false;
  s.mcc.gausel = false;
  s.mcb.fresur = true;
  s.mcp.dent = 0;
  s.mcp.declam = 0;
  cell.dt = 0;
  cell.k = 2;
  cell.zk = 5;
  cell.zkm = 0;
  cell.zkp = 0;
  cell.fraca = 0;
  cell.ibcb = 0;
  cell.p = 2000;
  cell.dp = 0;
  cell.pb = 51000;
  cell.dpb = 0;
  calcc(s, cell, cap);
  const real8 rhon = cell.den + s.mcp.denc * cell.dc;
  const real8 S = cell.pv / s.mcv.deltim;
  const real8 d = (cell.p - cell.pb) * (cell.p - cell.pb);
  EXPECT_DOUBLE_EQ(cap.c33, 2 * cell.pb / d * rhon * S);
  EXPECT_DOUBLE_EQ(cap.cfp, rhon * (-2 * cell.p / d) * S);
  EXPECT_DOUBLE_EQ(cap.c31, s.mcp.denc * S);

  cell.pb = cell.p;
  cell.frac = 0.4;
  calcc(s, cell, cap);
  EXPECT_EQ(cap.c33, 0);
  EXPECT_EQ(cap.cfp, 0);
  EXPECT_EQ(cap.csp, 0);
  // With no decay c11 = (c frac denc + f rhon) V: the fraction stays frac.
  const real8 V = (cell.pv + cell.pvk) / s.mcv.deltim;
  const real8 f = (cap.c11 / V - cell.c * cell.frac * s.mcp.denc) / rhon;
  EXPECT_NEAR(f, 0.4, 1e-12);
  for (real8 v : {cap.c11, cap.c13, cap.c31, cap.c33}) EXPECT_TRUE(std::isfinite(v));
}

// The saturated-fraction estimate f of a free-surface cell and its slopes ab
// (by the cell's pressure) and aa (by the pressure of the cell below), read
// back from the storage terms c33 = ab rhon S, cfp = rhon aa S and, without
// decay, c11 = (frac c denc + f rhon) V, c13 = ab rhon V c, csp = rhon V aa c;
// for every place of the cell in its column.
TEST(Calcc, FreeSurfaceEstimateByThePlaceInTheColumn) {
  struct Case {
    const char* name;
    int4 k;
    int4 ibcb;  // code of the cell below, -1 inactive or none
    int4 ibca;  // code of the cell above
    real8 p;
    real8 f, ab, aa;  // expected
  };
  const real8 den = 1000;
  const real8 g = 9.80665;
  const real8 z[] = {0, 0, 4, 10, 18};  // z(1..4): layers of unequal height
  const real8 dp = 30;
  const real8 pb = 52000;
  const real8 dpb = -20;
  const real8 epsfs = 1e-5;
  const real8 rhon = den + 4.5e-7 * dp;  // denp is set to 4.5e-7 below
  // Where the pressure line through the cell (k) and the cell below (k - 1)
  // crosses zero at the new level.
  auto z0 = [&](int4 k, real8 p) {
    const real8 pn = p + dp;
    const real8 pnb = pb + dpb;
    return (z[k] * pnb - z[k - 1] * pn) / (pnb - pn);
  };
  const real8 p = 9000;
  const real8 d2 = (p - pb) * (p - pb);
  const Case cases[] = {
      {"bottom_layer", 1, -1, 0, p, 2 * (p + dp) / (g * rhon * 4), 2 / (den * g * 4), 0},
      {"bottom_layer_without_pressure", 1, -1, 0, -50, epsfs, 0, 0},
      {"top_layer", 4, 0, -1, p, std::max(epsfs, (2 * z0(4, p) - z[3] - z[4]) / (z[4] - z[3])), 2 * pb / d2,
       -2 * p / d2},
      {"over_an_inactive_cell", 2, -1, 0, p, 2 * (p + dp) / (g * rhon * (z[3] - z[2])),
       2 / (den * g * (z[3] - z[2])), 0},
      {"under_an_inactive_cell", 3, 0, -1, p, std::max(epsfs, (2 * z0(3, p) - z[2] - z[3]) / (z[3] - z[2])),
       2 * pb / d2, -2 * p / d2},
      {"between_active_cells", 3, 0, 0, p,
       std::max(epsfs, (2 * z0(3, p) - z[2] - z[3]) / (z[4] - z[2])),
       2 * (z[3] - z[2]) * pb / (d2 * (z[4] - z[2])), -2 * (z[3] - z[2]) * p / (d2 * (z[4] - z[2]))},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto t = make_assembly_sim({.g = {3, 2, 4}, .solute = true});
    Sim& s = t->s;
    s.mcb.fresur = true;
    s.mcc.gausel = false;
    s.mcc.epsfs = epsfs;
    s.mcp.gz = g;
    s.mcp.denp = 4.5e-7;
    s.mcp.dent = 0;
    s.mcp.denc = 650;
    s.mcp.declam = 0;
    CalccCell cell;
    cell.c = 0.04;
    cell.den = den;
    cell.dp = dp;
    cell.frac = 0.6;
    cell.fraca = 0;
    cell.k = k.k;
    cell.p = k.p;
    cell.pv = 20;
    cell.pvk = 2;
    cell.ibcb = k.ibcb;
    cell.ibca = k.ibca;
    if (k.ibcb != -1) {
      cell.pb = pb;
      cell.dpb = dpb;
    }
    cell.zk = z[k.k];
    cell.zkm = k.k > 1 ? z[k.k - 1] : 0;
    cell.zkp = k.k < 4 ? z[k.k + 1] : 0;
    Capacitance cap;
    calcc(s, cell, cap);
    const real8 S = cell.pv / s.mcv.deltim;
    const real8 V = (cell.pv + cell.pvk) / s.mcv.deltim;
    const real8 f = (cap.c11 / V - cell.frac * cell.c * s.mcp.denc) / rhon;
    ASSERT_GT(k.f, 0);
    EXPECT_NEAR(f, k.f, 1e-12 * k.f);
    EXPECT_NEAR(cap.c33, k.ab * rhon * S, 1e-12 * std::abs(k.ab * rhon * S));
    EXPECT_NEAR(cap.cfp, rhon * k.aa * S, 1e-12 * std::abs(rhon * k.aa * S) + 1e-300);
    EXPECT_NEAR(cap.c13, k.ab * rhon * V * cell.c, 1e-12 * std::abs(k.ab * rhon * V * cell.c));
    EXPECT_NEAR(cap.csp, rhon * V * k.aa * cell.c, 1e-12 * std::abs(rhon * V * k.aa * cell.c) + 1e-300);
    EXPECT_DOUBLE_EQ(cap.c31, cell.frac * s.mcp.denc * S);
    EXPECT_EQ(cap.c32, 0);
    EXPECT_EQ(cap.c12, 0);
  }
}

// The assembly hands calcc one set of coefficients for all the cells of a
// thread: whatever the set held before, every coefficient comes out as from
// a fresh one, in each case calcc tells apart.
TEST(Calcc, SetsEveryCoefficientWhateverTheSetHeld) {
  struct Case {
    const char* name;
    bool heat, solute, fresur, gausel, svbc, eliminate;
    int4 ieq;
    real8 frac;
  };
  const Case cases[] = {
      {"flow_only", false, false, false, true, false, true, 1, 1},
      {"flow_with_heat_and_solute", true, true, false, true, false, true, 1, 1},
      {"flow_without_elimination", true, true, false, false, false, true, 1, 1},
      {"flow_specified", true, true, false, true, true, true, 1, 1},
      {"flow_next_to_a_replaced_row", true, true, false, true, false, false, 1, 1},
      {"heat", true, true, false, true, false, true, 2, 1},
      {"heat_alone", true, false, false, true, false, true, 2, 1},
      {"solute", true, true, false, true, false, true, 3, 1},
      {"free_surface_flow", false, true, true, true, false, true, 1, 0.6},
      {"free_surface_solute", false, true, true, true, false, true, 3, 0.6},
      {"free_surface_flow_only", false, false, true, true, false, true, 1, 0.6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto t = make_assembly_sim({.g = {3, 2, 4}, .heat = k.heat, .solute = k.solute});
    Sim& s = t->s;
    s.mcb.fresur = k.fresur;
    s.mcc.gausel = k.gausel;
    s.mcp.dent = k.heat ? -0.3 : 0;
    s.mcp.denc = k.solute ? 650 : 0;
    CalccCell cell;
    cell.svbc = k.svbc;
    cell.eliminate = k.eliminate;
    cell.ieq = k.ieq;
    cell.c = 0.04;
    cell.dc = 0.002;
    cell.den = 1030;
    cell.dp = 250;
    cell.dt = 0.3;
    cell.frac = k.frac;
    cell.fraca = 0;
    cell.k = 2;
    cell.p = 9000;
    cell.pb = 30000;
    cell.dpb = 40;
    cell.ibcb = 0;
    cell.ibca = 0;
    cell.pmchv = 0.02;
    cell.pmcv = 1e-7;
    cell.pmhv = 2e6;
    cell.pv = 20;
    cell.pvk = 2;
    cell.t = 15;
    cell.zkm = 0;
    cell.zk = 2;
    cell.zkp = 4;
    Capacitance fresh;
    calcc(s, cell, fresh);
    Capacitance used;
    real8* const first = &used.c11;
    std::fill(first, first + sizeof(Capacitance) / sizeof(real8), std::nan(""));
    calcc(s, cell, used);
    EXPECT_EQ(std::memcmp(&fresh, &used, sizeof(Capacitance)), 0);
    // asembl fetches the pressures, elevations and neighbours of a cell only
    // with a free surface, its mass fraction only with solute and its
    // temperature and rock heat terms only with heat: the record keeps the
    // last cell's values of the others, which must not change a coefficient.
    CalccCell stale = cell;
    const real8 nan = std::nan("");
    if (!k.fresur) {
      stale.p = stale.pb = stale.pa = stale.dpb = stale.dpa = stale.fraca = nan;
      stale.zk = stale.zkm = stale.zkp = nan;
      stale.ibcb = stale.ibca = -1;
    }
    if (!k.solute) stale.c = nan;
    if (!k.heat) stale.t = stale.pmhv = stale.pmchv = nan;
    Capacitance from_stale;
    calcc(s, stale, from_stale);
    EXPECT_EQ(std::memcmp(&fresh, &from_stale, sizeof(Capacitance)), 0);
  }
}

}  // namespace
}  // namespace vorax
